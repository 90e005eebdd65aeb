/*
 * Turns a line of text into a call on the driver, and its outcome into JSON. RunCommand takes the
 * first word, finds its function in a table, and passes on the driver, the remaining words and the
 * answer to fill in. A function reports failure by throwing, so a bad line gives an error answer
 * instead of ending the program. The words are views into the line, which must outlive the call.
 */
#include "drive/commands.h"

#include <map>

#include "drive/driver.h"
#include "engine/core/number_parsing.h"

namespace yx {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// The words of a command that have not been used yet. A label may hold spaces, so numbers are taken from the end.
class Words {
 public:
  explicit Words(std::string_view text) { Keep(text); }

  std::string_view Rest() const { return text_; }

  std::string_view Name() const {
    if (text_.empty()) throw DriveError("a name is missing");
    return text_;
  }

  std::string_view TakeFirst() {
    const std::string_view word = text_.substr(0, text_.find_first_of(kBlanks));
    Keep(text_.substr(word.size()));
    return word;
  }

  std::optional<float> TryTakeLastNumber() {
    // Without a blank, find_last_of gives npos and adding 1 wraps to 0, so the whole text is the
    // word. "Buy all 1.5" yields 1.5 and leaves "Buy all"; a last word that is no number stays in
    // place.
    const std::string_view word = text_.substr(text_.find_last_of(kBlanks) + 1);
    const std::optional<float> number = TryParseNumber<float>(word);
    if (number) Keep(text_.substr(0, text_.size() - word.size()));
    return number;
  }

  float TakeLastNumber() {
    if (const std::optional<float> number = TryTakeLastNumber()) return *number;
    throw DriveError("a number is missing");
  }

  float TakeSeconds() {
    const float seconds = TakeLastNumber();
    if (seconds < 0) throw DriveError("time does not run backwards");
    return seconds;
  }

 private:
  // Trims both ends, which the methods that take words rely on: a blank left at either end would
  // make them find an empty word. For text of blanks alone, min holds the npos down to the size,
  // and the result is empty.
  void Keep(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text_ = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  }

  std::string_view text_;
};

Json ToArray(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

void DescribeScreen(Driver& driver, Words, Json& answer) {
  answer["views"] = ToArray(driver.Views());
  answer["texts"] = ToArray(driver.Texts());
  // Set before the loop, so a screen without buttons answers with an empty list and not without
  // the key.
  Json& buttons = answer["buttons"] = Json::Array();
  for (const Reachable& button : driver.Buttons()) {
    buttons.Add(Json::Object({{"name", button.name}, {"label", button.label}}));
  }
}

void Locate(Driver& driver, Words words, Json& answer) {
  const Vector2 point = driver.Where(words.Name());
  answer["x"] = static_cast<int>(point.x);
  answer["y"] = static_cast<int>(point.y);
}

void Tap(Driver& driver, Words words, Json&) {
  // Tries the numbers on a copy, because the words may turn out to be a label. "120 300" is a
  // point. "Level 3" has only one number and "Floor 3 4" has text left over, so both are tapped by
  // name.
  Words point = words;
  const std::optional<float> y = point.TryTakeLastNumber(), x = point.TryTakeLastNumber();
  if (x && y && point.Rest().empty()) return driver.TapAt(*x, *y);
  driver.Tap(words.Name());
}

void Hold(Driver& driver, Words words, Json&) {
  const float seconds = words.TakeSeconds();
  driver.Hold(words.Name(), seconds);
}

void Drag(Driver& driver, Words words, Json&) {
  // Numbers come off the end, so dy must be taken before dx: "list 0 -200" gives dy -200, then dx
  // 0.
  const float dy = words.TakeLastNumber(), dx = words.TakeLastNumber();
  driver.Drag(words.Name(), dx, dy);
}

void Type(Driver& driver, Words words, Json&) {
  // The field is one word here, as what follows it is the text to type: "nameField Li Bai" types
  // "Li Bai". Going through Name makes a missing field an error. The view points into the command
  // line, so it outlives the temporary Words.
  const std::string_view field = Words(words.TakeFirst()).Name();
  driver.Type(field, words.Rest());
}

void SwitchNetwork(Driver& driver, Words words, Json&) {
  if (words.Rest() != "on" && words.Rest() != "off") throw DriveError("net takes on or off");
  driver.SetNetwork(words.Rest() == "on");
}

// Words go by value, so a function may use them up freely.
const std::map<std::string_view, void (*)(Driver&, Words, Json&)> kCommands = {
    {"wait", [](Driver& driver, Words words, Json&) { driver.Wait(words.TakeSeconds()); }},
    {"until", [](Driver& driver, Words words, Json&) { driver.Until(words.Name()); }},
    {"screen", &DescribeScreen},
    {"where", &Locate},
    {"tap", &Tap},
    {"hold", &Hold},
    {"drag", &Drag},
    {"type", &Type},
    {"shot", [](Driver& driver, Words words, Json&) { driver.Shot(words.Name()); }},
    {"record", [](Driver& driver, Words words, Json& answer) { answer["record"] = driver.Record(words.Name()); }},
    {"open", [](Driver& driver, Words words, Json&) { driver.Open(words.Name()); }},
    {"net", &SwitchNetwork},
    {"quit", [](Driver& driver, Words, Json&) { driver.CloseWindow(); }},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
  try {
    Words words(line);
    const std::string_view name = words.TakeFirst();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw DriveError("there is no command \"" + std::string(name) + "\"");
    // If the function throws, this answer is dropped with whatever it held, so an error never
    // carries half a result or an ok of true.
    Json answer = Json::Object({{"ok", true}});
    command->second(driver, words, answer);
    return answer;
  } catch (const std::exception& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace yx
