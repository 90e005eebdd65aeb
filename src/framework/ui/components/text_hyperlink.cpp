/*
 * Rewrites link tags as colour tags for the label and remembers which shown characters belong to
 * each address. A click is then matched against the boxes of those characters.
 */
#include "framework/ui/components/text_hyperlink.h"

#include "engine/scene/node.h"
#include "engine/text/markup.h"
#include "engine/ui/screen.h"
#include "engine/widgets/text.h"
#include "framework/services/files/game_util.h"

namespace yx {
namespace {

constexpr std::string_view kOpenTag = "<a href=", kCloseTag = "</a>";
constexpr std::string_view kLinkColor = "<color=#2b6cb0>";

}  // namespace

void TextHyperlink::SetText(std::string_view source) {
  links_.clear();
  std::string shown;
  for (;;) {
    // Each search starts where the last one ended, and one that fails makes the later ones fail
    // too, so checking close is enough.
    const size_t open = source.find(kOpenTag), words = source.find('>', open), close = source.find(kCloseTag, words);
    if (close == std::string_view::npos) break;
    const size_t address = open + kOpenTag.size();
    shown.append(source.substr(0, open));
    // Positions count characters without markup, to match the quads: in "See <a href=x>here</a>"
    // the link runs from 4 up to, not including, 8.
    Link link{std::string(source.substr(address, words - address)), ParseMarkup(shown).size()};
    shown.append(kLinkColor).append(source.substr(words + 1, close - words - 1)).append("</color>");
    link.end = ParseMarkup(shown).size();
    links_.push_back(std::move(link));
    source.remove_prefix(close + kCloseTag.size());
  }
  Label().SetText(shown.append(source));
  // Without links the label lets pointer input pass.
  Label().raycastTarget = !links_.empty();
}

void TextHyperlink::OnPointerClick(const PointerData& pointer) {
  const Vector2 point = Screen::ScreenToLocal(GetNode(), pointer.position);
  const std::vector<Rect> quads = Label().CharacterQuads();
  for (const Link& link : links_) {
    // The label may have fewer quads than the link expects.
    for (size_t i = link.first; i < std::min(link.end, quads.size()); ++i) {
      if (quads[i].Contains(point)) return GameUtil::OpenURL(link.address);
    }
  }
}

Text& TextHyperlink::Label() const { return *Ref(GetNode()->GetComponent<Text>()); }

}  // namespace yx
