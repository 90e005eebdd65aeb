/*
 * Types a text into a label with a coroutine. SetText stores the full text without speed tags for
 * SkipTyping, then starts Type, which consumes the source piece by piece: tags are taken whole and
 * without a pause, and each letter updates the label and waits. Only one routine may write to the
 * label, so both SetText and SkipTyping cancel the running one first.
 */
#include "framework/ui/components/typewriter.h"

#include "engine/core/number_parsing.h"
#include "engine/core/utf8.h"
#include "engine/widgets/text.h"
#include "framework/core/extensions/node_extensions.h"

namespace yx {
namespace {

constexpr std::string_view kSpeedTag = "[speed=", kColorTag = "<color=#", kSizeTag = "<size=";
constexpr size_t kColorTagLength = std::string_view("<color=#rrggbb>").size();
constexpr float kFallbackSpeed = 0.05f;

/// Takes all up to and including the next "]" off the text, or all of it.
std::string_view TakeBracket(std::string_view& text) {
  // Without a "]" the search returns the largest number, so the minimum picks the last index and
  // everything is taken. In "[speed=0.2]ab" the bracket is found at 10, and 11 characters go.
  const std::string_view bracket = text.substr(0, std::min(text.find(']'), text.size() - 1) + 1);
  text.remove_prefix(bracket.size());
  return bracket;
}

float SpeedOf(std::string_view tag) {
  tag.remove_prefix(kSpeedTag.size());
  // The bracket is missing when the text ended before the tag was closed. What does not parse as a
  // number gives the fallback speed.
  if (tag.ends_with(']')) tag.remove_suffix(1);
  return TryParseNumber<float>(tag).value_or(kFallbackSpeed);
}

struct RichTag {
  size_t length;
  std::string_view opens;  ///< Empty for a closing tag.
};

// Recognises a tag only in the forms listed here; anything else yields nothing, and Type then
// shows it letter by letter.
std::optional<RichTag> RichTagAtStart(std::string_view text) {
  if (text.starts_with("<b>")) return RichTag{3, "b"};
  if (text.starts_with("<i>")) return RichTag{3, "i"};
  const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = text.substr(0, end + 1);
  // Only the length is checked, not the digits: six of them fit, eight do not.
  if (tag.starts_with(kColorTag) && tag.size() == kColorTagLength) return RichTag{tag.size(), "color"};
  // In "<size=20>" the ">" is at 8 and the prefix takes 6, which leaves the two digits.
  if (tag.starts_with(kSizeTag) && TryParseNumber<float>(tag.substr(kSizeTag.size(), end - kSizeTag.size()))) {
    return RichTag{tag.size(), "size"};
  }
  if (tag == "</b>" || tag == "</i>" || tag == "</size>" || tag == "</color>") return RichTag{tag.size(), {}};
  return std::nullopt;
}

Typewriter& TypewriterOf(Text* text) { return *SceneObjectExtension::GetOrAddComponent<Typewriter>(text->GetNode()); }

}  // namespace

void Typewriter::Init() {
  // SetText and SkipTyping call this too, so they do not depend on Awake having run.
  if (!_text) _text = GetNode()->GetComponent<Text>();
}

void Typewriter::SetText(std::string content, float speed, Action<> onComplete) {
  Init();
  if (speed > 0) _defaultSpeed = speed;
  _onComplete = std::move(onComplete);
  _finalContent = RemoveSpeedTag(content);
  _text->SetText("");
  routine_.Cancel();
  Spawn(&routine_, [this, content] { return Type(content); });
}

Task<> Typewriter::Type(std::string content) {
  typing_ = true;
  _currentContent.clear();
  float speed = _defaultSpeed;
  std::string openTag;
  for (std::string_view rest = content; !rest.empty();) {
    // Must be tested before the plain bracket, which would match as well and show the speed tag.
    if (rest.starts_with(kSpeedTag)) {
      speed = SpeedOf(TakeBracket(rest));
    } else if (rest.starts_with('[')) {
      _currentContent += TakeBracket(rest);
    } else if (const auto tag = RichTagAtStart(rest)) {
      _currentContent += rest.substr(0, tag->length);
      rest.remove_prefix(tag->length);
      openTag = tag->opens;
    } else {
      // Takes a whole UTF-8 character, so the label never receives half of one.
      utf8::Append(_currentContent, utf8::Pop(rest));
      // The closing tag is added only for display: while "<b>Hi" is being typed, the label gets
      // "<b>H</b>", and _currentContent stays open for the next letter.
      _text->SetText(openTag.empty() ? _currentContent : _currentContent + "</" + openTag + ">");
      co_await Delay(speed, IgnoreTimeScale ? Clock::Real : Clock::Game);
    }
  }
  // Nothing may follow the completion, which can start another text.
  typing_ = false;
  _onComplete();
}

void Typewriter::SkipTyping() {
  Init();
  routine_.Cancel();
  // Cleared before the completion, which may start another text and set it again.
  typing_ = false;
  _text->SetText(_finalContent);
  _onComplete();
}

std::string Typewriter::RemoveSpeedTag(std::string_view content) {
  std::string kept;
  // The loop keeps what precedes each tag and then drops the tag with the same helper as Type, so
  // both agree on where it ends: "a[speed=0.2]b" becomes "ab".
  for (size_t tag; (tag = content.find(kSpeedTag)) != std::string_view::npos; TakeBracket(content)) {
    kept += content.substr(0, tag);
    content.remove_prefix(tag);
  }
  return kept.append(content);
}

void TypewriterExtension::SetTypingText(Text* text, std::string content, float speed, Action<> onComplete) {
  TypewriterOf(text).SetText(std::move(content), speed, std::move(onComplete));
}

bool TypewriterExtension::IsSkippable(Text* text) { return TypewriterOf(text).IsSkippable(); }

void TypewriterExtension::SkipTyping(Text* text) { TypewriterOf(text).SkipTyping(); }

}  // namespace yx
