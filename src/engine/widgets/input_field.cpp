#include "engine/widgets/input_field.h"

#include "engine/core/utf8.h"
#include "engine/platform/platform.h"
#include "engine/templates/template_binder.h"
#include "engine/time/time.h"
#include "engine/ui/presence.h"
#include "engine/ui/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace yx {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 3;

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }

void Cover(Node* mark, const Rect& rect) {
  mark->SetSize(rect.Size());
  mark->SetLocalPosition(rect.Center());
}

}  // namespace

std::string InputField::GetText() const { return utf8::Encode(value_); }

void InputField::Replace(std::string_view text, bool notify) {
  // A listener that puts back the same text must not move the caret.
  if (text != GetText()) Splice(0, value_.size(), text, notify);
}

void InputField::Splice(size_t first, size_t last, std::string_view text, bool notify) {
  std::u32string added = utf8::Decode(text);
  std::erase_if(added, [this](char32_t character) {
    return IsControl(character) || (contentType == ContentType::Digits && (character < U'0' || character > U'9'));
  });
  if (characterLimit > 0) {
    const size_t kept = value_.size() - (last - first), limit = characterLimit;
    added.resize(std::min(added.size(), limit > kept ? limit - kept : 0));
  }
  const bool changed = value_.compare(first, last - first, added) != 0;
  value_.replace(first, last - first, added);
  MoveCaret(first + added.size());
  if (changed && notify) onValueChanged.Invoke(GetText());
}

void InputField::MoveCaret(size_t to) {
  caret_ = std::min(to, value_.size());
  allSelected_ = false;
  lastEdit_ = Time::Now(Clock::Real);
  ShowText();
}

void InputField::Focus() {
  if (IsFocused() || !IsRunning()) return;
  Input::SetFocus(this);
  MoveCaret(value_.size());
  announcedCaret_ = Screen::BoundsOf(GetNode());
  Platform::Current().SetTextInput(announcedCaret_);
}

void InputField::OnPointerDown(const PointerData& pointer) {
  // The first press leaves the caret at the end, where typing most often goes on.
  if (!IsFocused()) return Focus();
  if (composition_.empty())
    MoveCaret(text_->CurrentLayout().IndexAt(Screen::ScreenToLocal(text_->GetNode(), pointer.position)));
}

void InputField::OnText(std::string_view text) {
  composition_.clear();
  allSelected_ ? Splice(0, value_.size(), text) : Splice(caret_, caret_, text);
}

void InputField::OnComposition(std::string_view text) {
  if (allSelected_ && !text.empty()) OnText("");
  composition_ = utf8::Decode(text);
  ShowText();
}

void InputField::OnKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  if (allSelected_ && (key == Key::Backspace || key == Key::Delete)) return OnText("");
  const size_t before = caret_ > 0 ? caret_ - 1 : 0, after = std::min(caret_ + 1, value_.size());
  switch (key) {
    case Key::Backspace:
      return Splice(before, caret_, "");
    case Key::Delete:
      return Splice(caret_, after, "");
    case Key::Left:
      return MoveCaret(before);
    case Key::Right:
      return MoveCaret(after);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(value_.size());
    case Key::Enter:
    case Key::Escape:
      return Input::SetFocus(nullptr);
    case Key::Paste:
      return OnText(Platform::Current().Clipboard());
    case Key::Copy:
      if (contentType != ContentType::Password) Platform::Current().SetClipboard(GetText());
      return;
    case Key::SelectAll:
      allSelected_ = !value_.empty();
      return;
    case Key::None:
      return;
  }
}

void InputField::OnFocusLost() {
  Platform::Current().SetTextInput(std::nullopt);
  composition_.clear();
  MoveCaret(0);
  ShowCaret();
  if (!disabling_) onEndEdit.Invoke(GetText());
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (!IsFocused()) return;
  disabling_ = true;
  Input::SetFocus(nullptr);
  disabling_ = false;
}

void InputField::LateUpdate() {
  if (IsFocused()) ShowCaret();
}

void InputField::ShowText() {
  std::u32string shown = value_;
  shown.insert(caret_, composition_);
  if (contentType == ContentType::Password) std::ranges::fill(shown, U'*');
  text_->SetText(utf8::Encode(shown));
  if (placeholder_) placeholder_->SetActive(shown.empty());
}

void InputField::ShowCaret() {
  // The caret stays lit while the player is away, as other idle animation rests.
  const bool lit =
      Presence::IsPlayerAway() || std::fmod(Time::Now(Clock::Real) - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2;
  caretMark_->SetActive(IsFocused() && lit && !allSelected_);
  selectionMark_->SetActive(allSelected_);
  Node* line = text_->GetNode();
  if (!IsFocused()) return line->SetAnchoredPosition({});

  const TextLayout& layout = text_->CurrentLayout();
  Rect caret = layout.CaretAt(caret_ + composition_.size());
  caret.width = kCaretWidth;
  Cover(caretMark_->GetNode(), caret);
  Cover(selectionMark_->GetNode(), Rect::Between(layout.CaretAt(0).Min(), layout.CaretAt(value_.size()).Max()));
  // A text that is longer than the field slides to keep the caret in view.
  line->SetAnchoredPosition({std::min(0.f, line->GetRect().Max().x - caret.Max().x), 0});

  const Rect onScreen = Screen::BoundsOf(caretMark_->GetNode());
  if (std::exchange(announcedCaret_, onScreen) != onScreen) Platform::Current().SetTextInput(onScreen);
}

void InputField::Bind(TemplateBinder& binder) {
  Selectable::Bind(binder);
  binder.Read("limit", characterLimit);
  using enum ContentType;
  binder.ReadChoice("type", contentType, {{"text", Standard}, {"digits", Digits}, {"password", Password}});
  text_ = binder.Part<Text>("text");
  placeholder_ = binder.Part<Text>("placeholder");
  caretMark_ = binder.Part<Image>("caret");
  selectionMark_ = binder.Part<Image>("selection");
  if (!text_ || !caretMark_ || !selectionMark_) binder.Fail("a field needs its parts: text, caret and selection");

  TextStyle style = text_->Style();
  style.wrap = style.markup = false;
  style.typedByPlayer = true;
  text_->SetStyle(style);
  value_ = utf8::Decode(text_->GetText());
  ShowText();
  ShowCaret();
}

}  // namespace yx
