#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/widgets/selectable.h"

namespace yx {

class Image;
class Text;

/// One line of text that the player types, through an input method or not, or pastes. The input method's unfinished
/// text is shown underlined at the caret, and is committed when the field loses the focus.
class InputField : public Selectable, public KeyboardHandler {
 public:
  /// A name takes only characters that the font can draw, and loses the white space at its ends when its edit ends.
  enum class ContentType { Standard, Digits, Password, Name };
  /// Why some of what the player typed or pasted was not taken.
  enum class Refusal { TooLong, Undrawable };

  /// Every field's refusals, once for each kind in each piece of input, so that one place can tell the player.
  static Event<const InputField&, Refusal>& Refusals();

  Event<std::string> onValueChanged;
  /// On Enter or Escape, and on a press elsewhere, before that press is delivered.
  Event<std::string> onEndEdit;
  /// In characters; 0 for no limit.
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;

  std::string GetText() const;
  /// The limit and the content type apply to this too.
  void SetText(std::string_view text) { Replace(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }
  bool IsFocused() const { return Input::Focus() == this; }
  void Focus();

  void Bind(TemplateBinder& binder) override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnKey(Key key) override;
  void OnText(std::string_view text) override;
  void OnComposition(std::string_view text, int caret) override;
  void OnFocusLost() override;

 protected:
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void Replace(std::string_view text, bool notify);
  /// Puts what is acceptable of `text` in place of the characters from `first` up to `last`, and tells the player's own
  /// input why some was not.
  void Splice(size_t first, size_t last, std::string_view text, bool notify = true, bool typed = false);
  void Commit(std::string_view text);
  void MoveCaret(size_t to);
  void ShowText();
  void ShowCaret();

  std::u32string value_, composition_;
  size_t caret_ = 0, compositionCaret_ = 0;
  bool allSelected_ = false, disabling_ = false;
  Rect announcedCaret_;
  double lastEdit_ = 0;
  Ref<Text> text_, placeholder_;
  Ref<Image> caretMark_, selectionMark_, compositionMark_;
};

}  // namespace yx
