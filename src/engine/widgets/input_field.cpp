/*
 * Edits a line of text held as code points in value_, with a caret, a selection of all or nothing,
 * and the input method's unfinished composition_. Typing, pasting, deleting and setting the text
 * from code all end in Splice, which filters, cuts to the limit, moves the caret and reports.
 * ShowText rebuilds the visible string whenever the caret or the composition changes, and
 * ShowCaret lays the marks over it in each late update while the field is focused. Losing the
 * focus commits the composition and ends the edit.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/platform/platform.h"
#include "engine/templates/template_binder.h"
#include "engine/text/font.h"
#include "engine/time/time.h"
#include "engine/ui/presence.h"
#include "engine/ui/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace yx {
namespace {

// One whole blink: the caret is lit for 0.55 seconds after an edit or a move, then dark for as
// long.
constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 3;
/// The underline of the input method's text, as shares of the line's height: its thickness, and its rise above the
/// line's foot.
constexpr float kUnderlineThickness = 0.05f, kUnderlineRise = 0.02f;

bool IsControl(char32_t character) { return character < U' ' || (character >= 0x7f && character < 0xa0); }
bool IsNameSpace(char32_t character) { return character == U' ' || character == U'\u3000'; }
/// Marks that are drawn as nothing: joiners, direction marks, variation selectors.
bool IsFormat(char32_t c) {
  return (c >= 0x200b && c <= 0x200f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2060 && c <= 0x206f) ||
         (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff || c >= 0xe0000;
}
/// A character that does not draw would stand in a name as a box, on every screen, for the whole run; an invisible one
/// would make two names that look the same differ.
bool IsDrawable(char32_t character) { return IsNameSpace(character) || (!IsFormat(character) && Font::Has(character)); }

std::u32string TrimSpaces(std::u32string text) {
  const auto isSpace = [](char32_t character) { return IsNameSpace(character) || character <= U' '; };
  while (!text.empty() && isSpace(text.back())) text.pop_back();
  // The spaces at the end are gone by now, so a text of nothing but spaces is already empty here.
  const auto first = std::ranges::find_if_not(text, isSpace);
  return {first, text.end()};
}

void Cover(Node* mark, const Rect& rect) {
  mark->SetSize(rect.Size());
  mark->SetLocalPosition(rect.Center());
}

}  // namespace

Event<const InputField&, InputField::Refusal>& InputField::Refusals() {
  return Global<Event<const InputField&, Refusal>>();
}

std::string InputField::GetText() const { return utf8::Encode(value_); }

void InputField::Replace(std::string_view text, bool notify) {
  // A listener that puts back the same text must not move the caret.
  if (text != GetText()) Splice(0, value_.size(), text, notify);
}

// Needs first <= last <= the size of value_. The caret ends up behind what was put in, even when
// nothing was accepted.
void InputField::Splice(size_t first, size_t last, std::string_view text, bool notify, bool typed) {
  std::u32string added = utf8::Decode(text);
  // Control characters, line breaks among them, and non-digits in a digits field go without a
  // refusal: "12 a3" becomes 123 there.
  std::erase_if(added, [this](char32_t character) {
    return IsControl(character) || (contentType == ContentType::Digits && (character < U'0' || character > U'9'));
  });
  const bool undrawable =
      contentType == ContentType::Name && std::erase_if(added, [](char32_t each) { return !IsDrawable(each); }) > 0;
  bool cut = false;
  if (characterLimit > 0) {
    // The replaced characters give back their places: with a limit of 10 and 9 characters held,
    // replacing 2 leaves room for 3.
    const size_t kept = value_.size() - (last - first), limit = characterLimit;
    // These are unsigned, so a value already over the limit must be caught here, or the room would
    // wrap round to a huge number.
    const size_t room = limit > kept ? limit - kept : 0;
    cut = added.size() > room;
    added.resize(std::min(added.size(), room));
  }
  const bool changed = value_.compare(first, last - first, added) != 0;
  value_.replace(first, last - first, added);
  MoveCaret(first + added.size());
  // The value and the caret are settled before any listener runs, so a listener that reads or sets
  // the text works on the new state.
  if (changed && notify) onValueChanged.Invoke(GetText());
  if (typed && undrawable) Refusals().Invoke(*this, Refusal::Undrawable);
  if (typed && cut) Refusals().Invoke(*this, Refusal::TooLong);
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
  // ShowCaret has not placed the caret yet, so the bounds of the whole field are announced first;
  // it replaces them with the caret's own.
  announcedCaret_ = Screen::BoundsOf(GetNode());
  Platform::Current().SetTextInput(announcedCaret_);
}

void InputField::OnPointerDown(const PointerData& pointer) {
  // The first press leaves the caret at the end, where typing most often goes on.
  if (!IsFocused()) return Focus();
  // A press during a composition is ignored: the index found in the shown text would count the
  // composition's characters, which value_ does not hold.
  if (composition_.empty())
    MoveCaret(text_->CurrentLayout().IndexAt(Screen::ScreenToLocal(text_->GetNode(), pointer.position)));
}

void InputField::OnText(std::string_view text) {
  // Cleared first, because the committed text takes the composition's place; ShowText would
  // otherwise show both.
  composition_.clear();
  Commit(text);
}

void InputField::Commit(std::string_view text) {
  allSelected_ ? Splice(0, value_.size(), text, true, true) : Splice(caret_, caret_, text, true, true);
}

void InputField::OnComposition(std::string_view text, int caret) {
  // Composing over a selection deletes the selected text first, just as typing over it replaces
  // it.
  if (allSelected_ && !text.empty()) OnText("");
  composition_ = utf8::Decode(text);
  // A negative caret stands for the end of the composition, and one beyond the end is brought back
  // to it.
  compositionCaret_ = caret < 0 ? composition_.size() : std::min<size_t>(caret, composition_.size());
  ShowText();
}

void InputField::OnKey(Key key) {
  // While it composes, the keys are the input method's.
  if (!composition_.empty()) return;
  if (allSelected_ && (key == Key::Backspace || key == Key::Delete)) return OnText("");
  // At either end of the text one of these equals caret_, so Backspace or Delete there replaces
  // nothing with nothing and raises no event.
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
      // Copies the whole value, selected or not.
      if (contentType != ContentType::Password) Platform::Current().SetClipboard(GetText());
      return;
    case Key::SelectAll:
      // An empty field has nothing to select, so allSelected_ implies a value that is not empty;
      // MoveCaret clears it after each edit.
      allSelected_ = !value_.empty();
      return;
    case Key::None:
      return;
  }
}

void InputField::OnFocusLost() {
  Platform::Current().SetTextInput(std::nullopt);
  // What the input method still holds is what the player meant: a tap on a button acts on it.
  if (!composition_.empty()) OnText(utf8::Encode(std::exchange(composition_, {})));
  // Comes after the commit, so that spaces the composition brought in are trimmed too.
  if (contentType == ContentType::Name) Replace(utf8::Encode(TrimSpaces(value_)), true);
  MoveCaret(0);
  ShowCaret();
  if (!disabling_) onEndEdit.Invoke(GetText());
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (!IsFocused()) return;
  // Stands only while SetFocus runs, so that an OnFocusLost called from it still commits the text
  // but does not raise onEndEdit.
  disabling_ = true;
  Input::SetFocus(nullptr);
  disabling_ = false;
}

void InputField::LateUpdate() {
  if (IsFocused()) ShowCaret();
}

void InputField::ShowText() {
  std::u32string shown = value_;
  // The composition joins only the shown string; value_, its limit and its listeners learn of it
  // when it is committed.
  shown.insert(caret_, composition_);
  // Done after the insertion, so that unfinished text is masked too. One star for each code point
  // keeps the caret's indices right.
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
  if (compositionMark_) compositionMark_->SetActive(IsFocused() && !composition_.empty());
  Node* line = text_->GetNode();
  // A field without the focus slides its text back, undoing the shift that kept the caret in view.
  if (!IsFocused()) return line->SetAnchoredPosition({});

  const TextLayout& layout = text_->CurrentLayout();
  // Indices here count the shown text: while composing, a caret_ of 3 and an input method's caret
  // of 2 give place 5.
  Rect caret = layout.CaretAt(caret_ + compositionCaret_);
  caret.width = kCaretWidth;
  Cover(caretMark_->GetNode(), caret);
  if (compositionMark_ && !composition_.empty()) {
    const Rect from = layout.CaretAt(caret_), to = layout.CaretAt(caret_ + composition_.size());
    Cover(compositionMark_->GetNode(), {from.x, from.y + from.height * kUnderlineRise, to.x - from.x,
                                        std::max(2.f, from.height * kUnderlineThickness)});
  }
  Cover(selectionMark_->GetNode(), Rect::Between(layout.CaretAt(0).Min(), layout.CaretAt(value_.size()).Max()));
  // A text that is longer than the field slides to keep the caret in view.
  line->SetAnchoredPosition({std::min(0.f, line->GetRect().Max().x - caret.Max().x), 0});

  const Rect onScreen = Screen::BoundsOf(caretMark_->GetNode());
  // Tells the platform only when the caret's place on the screen has changed, whether by typing,
  // by the text's sliding or because the field itself moved.
  if (std::exchange(announcedCaret_, onScreen) != onScreen) Platform::Current().SetTextInput(onScreen);
}

void InputField::Bind(TemplateBinder& binder) {
  Selectable::Bind(binder);
  binder.Read("limit", characterLimit);
  using enum ContentType;
  binder.ReadChoice("type", contentType,
                    {{"text", Standard}, {"digits", Digits}, {"password", Password}, {"name", Name}});
  text_ = binder.Part<Text>("text");
  placeholder_ = binder.Part<Text>("placeholder");
  caretMark_ = binder.Part<Image>("caret");
  selectionMark_ = binder.Part<Image>("selection");
  compositionMark_ = binder.Part<Image>("composition");
  // The placeholder and the composition mark may be absent and are checked wherever they are used.
  if (!text_ || !caretMark_ || !selectionMark_) binder.Fail("a field needs its parts: text, caret and selection");

  TextStyle style = text_->Style();
  style.wrap = style.markup = false;
  style.typedByPlayer = true;
  text_->SetStyle(style);
  // The template's text is taken as it stands, without Splice's filter, limit or event.
  value_ = utf8::Decode(text_->GetText());
  ShowText();
  ShowCaret();
}

}  // namespace yx
