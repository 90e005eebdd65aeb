/*
 * Implements the small helpers that the tower's screens share, for the online check, foreign text
 * and pictures, and animations that run once.
 */
#include "tower/tower_widgets.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/utf8.h"
#include "engine/figure/figure.h"
#include "engine/widgets/image.h"
#include "game/model/game_toast.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

constexpr size_t kLongestText = 48;
constexpr const char* kBlankEmblem = "tower/emblem_blank";

}  // namespace

bool RequireNetwork() {
  if (StaticHelper::GetNetworkStatus()) return true;
  ShowGameToast(kPoorNetwork);
  return false;
}

std::string PlainText(std::string_view text) {
  // Cutting after decoding makes the limit 48 characters instead of bytes, so a multi-byte
  // character is not split.
  std::u32string characters = utf8::Decode(text).substr(0, kLongestText);
  for (char32_t& character : characters) {
    if (character == U'<') character = U'＜';
    if (character < U' ') character = U' ';
  }
  return utf8::Encode(characters);
}

void ShowIcon(Image& image, const std::string& key) {
  image.SetSprite(Assets::Exists<Sprite>(key) ? key : kBlankEmblem);
}

void PlayOnce(Figure& figure, std::string_view animation, Action<> then) {
  figure.SetActive(true);
  // The figure is captured by reference and must outlive the run. It is hidden before the
  // callback, which may therefore show it again.
  figure.onComplete.SetListener([&figure, then] {
    figure.SetActive(false);
    then();
  });
  figure.Play(animation);
}

}  // namespace yx
