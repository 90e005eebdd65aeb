/*
 * Turns the JSON text of a world file into a checked `World`, or throws a `WorldError` at the
 * first thing wrong, so no half-read world gets out. `ParseWorld` first lets `LineFinder` look for
 * faults, then runs the JSON parser, then hands the tree to `WorldReader`. The reader checks each
 * part while copying it and asks a `LineFinder` of its own for the line to blame. The two meet
 * only through path texts such as "version.forced[1]", so both must spell paths the same way.
 */
#include "localcloud/world.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/time/date_time.h"
#include "framework/core/json.h"

namespace yx::localcloud {
namespace {

constexpr int kRedeemCode = 1;
// This and `kRedeemCode` must agree with their rows in `kFunctions`, because switches are compared
// by number.
constexpr int kAds = 7;
// Keeps each part below the 10000 by which `VersionNumber` multiplies, so that one part cannot
// spill into the next.
constexpr int kMaxVersionPart = 9999;

// A file may give either the name or the number. `Named` quotes the second row as its example, so
// a list passed to it needs at least two rows.
const std::vector<std::pair<std::string, int64_t>> kFunctions = {
    {"None", 0}, {"RedeemCode", 1},      {"Pay", 2},          {"IOSPay", 3}, {"AndroidPay", 4}, {"MonthCard", 6},
    {"Ads", 7},  {"ThirdPartyLogin", 8}, {"AppStoreAudit", 9}};

/// The line on which each value of a JSON text begins, by its path ("version.forced[1]"), and the first fault that the
/// parser lets pass: a text with a raw line break or another control character in it, or a key that an object holds
/// twice. It reads any text without failing; where the text does not parse, the parser names the fault.
class LineFinder {
 public:
  // The whole text is walked here, once; later calls only look up what was stored. The root has
  // the empty path.
  explicit LineFinder(std::string_view text) : text_(text) { Value(""); }

  int LineOf(const std::string& path) const {
    const auto found = lines_.find(path);
    return found == lines_.end() ? 1 : found->second;
  }
  /// The line and the reason.
  const std::optional<std::pair<int, std::string>>& Fault() const { return fault_; }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  // The zero at the end matches none of the characters looked for, so callers need no end check of
  // their own.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void SkipSpace() {
    for (; !AtEnd() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos; ++at_) {
      if (text_[at_] == '\n') ++line_;
    }
  }
  // Only the first fault is kept; later ones are often just its consequences.
  void Note(std::string reason) {
    if (!fault_) fault_.emplace(line_, std::move(reason));
  }
  // Starts on the opening quote, which it steps over unchecked, and ends behind the closing one.
  std::string String() {
    std::string text;
    for (++at_; !AtEnd() && text_[at_] != '"'; ++at_) {
      // The character after a backslash is taken as it stands, so an escaped quote does not end
      // the text. Escapes are not decoded.
      if (text_[at_] == '\\') ++at_;
      if (AtEnd()) break;
      if (static_cast<unsigned char>(text_[at_]) < 0x20) {
        // The text runs on past the end of its line: its closing quote is missing, or it needs "\n".
        Note(text_[at_] == '\n' ? "a text is not closed on its line (a line break inside a text is written \\n)"
                                : "a text holds a control character");
        // Counted only after the fault is noted, so that the fault carries the line on which the
        // text was left open.
        if (text_[at_] == '\n') ++line_;
      }
      text += text_[at_];
    }
    ++at_;
    return text;
  }
  /// Steps over the separator after a member or an item; tells whether another follows.
  bool Next() {
    SkipSpace();
    const bool more = Peek() == ',';
    // Steps on whatever stands here, be it a comma, a closing bracket or something misplaced. That
    // way the loops in `Value` advance even through a malformed text.
    ++at_;
    return more;
  }
  void Value(const std::string& path) {
    SkipSpace();
    // Recorded after the white space, so it is the line of the value itself, even when its key
    // stands on an earlier one.
    lines_.emplace(path, line_);
    if (Peek() == '{') {
      ++at_;
      SkipSpace();
      if (Peek() == '}') return void(++at_);
      std::set<std::string> keys;
      do {
        SkipSpace();
        const int line = line_;
        const std::string key = String();
        if (!keys.insert(key).second && !fault_) fault_.emplace(line, "\"" + key + "\" is given twice in one object");
        SkipSpace();
        ++at_;  // The colon.
        // Under "version" the key "forced" becomes "version.forced"; at the root the key stands
        // alone, without a leading dot.
        Value(path.empty() ? key : path + "." + key);
      } while (Next() && !AtEnd());
    } else if (Peek() == '[') {
      ++at_;
      SkipSpace();
      if (Peek() == ']') return void(++at_);
      int index = 0;
      do {
        Value(path + "[" + std::to_string(index++) + "]");
      } while (Next() && !AtEnd());
    } else if (Peek() == '"') {
      // The text itself is not needed, but reading it keeps commas and brackets inside it from
      // being taken for structure.
      String();
    } else {
      while (!AtEnd() && std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos) ++at_;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  std::map<std::string, int> lines_;
  std::optional<std::pair<int, std::string>> fault_;
};

/// Of "2027-02-01", "2027-02-01T08:00:00" or either with "Z" or an offset such as "+08:00": a time without a zone is
/// Greenwich's. The server may run without a clock of local time, so this needs none.
std::optional<int64_t> UnixSeconds(std::string_view text) {
  // What the text leaves out stays zero, so a bare date means midnight at Greenwich.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, zone_hours = 0, zone_minutes = 0;
  char sign = '+';
  int read = 0;
  // `sscanf` needs a terminating zero, which a view does not promise.
  const std::string copy(text);
  // `%n` stores how many characters were read but does not count towards the result, hence 3 and
  // not 4.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &read) != 3) return std::nullopt;
  std::string_view rest = text.substr(read);
  if (rest.starts_with('T')) {
    const std::string time(rest.substr(1));
    if (std::sscanf(time.c_str(), "%2d:%2d:%2d%n", &hour, &minute, &second, &read) != 3) return std::nullopt;
    // The count began behind the "T", hence the 1. Of "T08:00:00+08:00" 9 characters go and
    // "+08:00" is left.
    rest.remove_prefix(1 + read);
  }
  if (rest == "Z") {
    rest = "";
  } else if (!rest.empty()) {
    const std::string zone(rest);
    // The zone must be used up to its last character, so anything trailing "+08:00" makes the time
    // unreadable.
    if (std::sscanf(zone.c_str(), "%c%2d:%2d%n", &sign, &zone_hours, &zone_minutes, &read) != 3 ||
        static_cast<size_t>(read) != zone.size() || (sign != '+' && sign != '-')) {
      return std::nullopt;
    }
    rest = "";
  }
  try {
    // "+08:00" gives 28800, which is taken off below: 2027-02-01T00:00:00 is 1801440000 at
    // Greenwich and 1801411200 with that zone. A negative zone is added instead.
    const int64_t offset = (sign == '-' ? -1 : 1) * (zone_hours * 3600 + zone_minutes * 60);
    return (DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc) - DateTime::UnixEpoch()).Ticks() /
               TimeSpan::kTicksPerSecond -
           offset;
  } catch (const std::out_of_range&) {
    // A field out of range is answered like any other unreadable text, so that the caller can
    // report it with its line.
    return std::nullopt;
  }
}

/// Reads the parts of the file, and names the line of whatever is wrong.
class WorldReader {
 public:
  // `text` must be the one from which the tree given to `Read` was parsed, or the messages name
  // wrong lines.
  WorldReader(std::string_view text, std::string file) : lines_(text), file_(std::move(file)) {}

  World Read(const Json& root) {
    // Comes first because it also makes sure that the root is an object before its members are
    // asked for.
    Members(root, "", {"version", "notices", "switches", "giftCodes"});
    World world;
    if (root.Contains("version")) world.version = Version(root.Get("version"), "version");
    if (root.Contains("notices")) {
      // Set before the loop, so that an empty list in the file stays distinct from a missing one,
      // which leaves the optional unset.
      world.notices.emplace();
      ForEach(root, "notices", [&](const Json& item, const std::string& path) {
        Members(item, path, {"title", "content"});
        world.notices->push_back({Text(item, path, "title"), Text(item, path, "content")});
      });
    }
    ForEach(root, "switches", [&](const Json& item, const std::string& path) {
      Members(item, path, {"function", "blacklist", "debugBlacklist"});
      const int64_t function = Named(item, path, "function", kFunctions);
      // Compares numbers, so "Ads" and 7 count as the same function.
      for (const WorldSwitch& earlier : world.switches) {
        if (earlier.function == function) Fail(PathOf(path, "function"), "is given twice");
      }
      // The blacklist of ads names the players who see none, by their ids.
      const bool versions = function != kAds;
      world.switches.push_back(
          {function, Blacklist(item, path, "blacklist", versions), Blacklist(item, path, "debugBlacklist", versions)});
    });
    if (root.Contains("giftCodes")) {
      world.giftCodes.emplace();
      ForEach(root, "giftCodes", [&](const Json& item, const std::string& path) {
        // The codes read so far go along, so that the new one can be checked for a repeat before
        // it is added.
        world.giftCodes->push_back(GiftCode(item, path, *world.giftCodes));
      });
    }
    return world;
  }

 private:
  // Gives messages such as "world.json:12: version.minimum: is newer than the latest version". As
  // it never returns, the checks that call it need no branch for what follows.
  [[noreturn]] void Fail(const std::string& path, const std::string& reason) const {
    throw WorldError(file_ + ":" + std::to_string(lines_.LineOf(path)) + ": " + (path.empty() ? "" : path + ": ") +
                     reason);
  }
  static std::string PathOf(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
  }

  /// The object may hold only these members.
  void Members(const Json& object, const std::string& path, std::initializer_list<std::string_view> known) const {
    if (!object.IsObject()) Fail(path, "must be an object");
    for (const JsonMember& member : object.Members()) {
      // A misspelt name is refused here; otherwise the setting would be dropped without a word.
      if (std::ranges::find(known, member.name) == known.end()) Fail(PathOf(path, member.name), "is not a setting");
    }
  }
  // Serves lists at the root only, since the path starts from the empty one. A missing list is no
  // error and calls nothing.
  template <class Each>
  void ForEach(const Json& object, std::string_view name, Each each) const {
    if (!object.Contains(name)) return;
    const std::string path = PathOf("", name);
    const Json& list = object.Get(name);
    if (!list.IsArray()) Fail(path, "must be a list");
    for (size_t i = 0; i < list.Items().size(); ++i) each(list.Items()[i], path + "[" + std::to_string(i) + "]");
  }
  std::string Text(const Json& object, const std::string& path, std::string_view name, bool required = true) const {
    const std::string at = PathOf(path, name);
    if (!object.Contains(name)) {
      // Blames the object, because a missing member has no line of its own.
      if (required) Fail(path, "needs \"" + std::string(name) + "\"");
      return "";
    }
    if (!object.Get(name).IsString()) Fail(at, "must be a text");
    return object.Get(name).AsString();
  }
  std::string VersionText(const Json& value, const std::string& path) const {
    if (!value.IsString()) Fail(path, "must be a text");
    const std::string text = value.AsString();
    const std::vector<std::string> parts = Split(text, '.');
    // Exactly three parts of plain digits, each at most 9999: "1.2" and "1.2.10000" are both
    // refused. The digit test holds whatever other spellings `TryParseInt` may take.
    const bool numbers = parts.size() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
                           const std::optional<int> number = TryParseInt(part);
                           return number && *number >= 0 && *number <= kMaxVersionPart &&
                                  std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
                         });
    if (!numbers) Fail(path, "\"" + text + "\" is not a version of three numbers, such as 1.2.0");
    return text;
  }
  // Makes versions comparable as numbers: "1.2.0" gives 100020000 and "1.10.0" gives 100100000,
  // though as text the latter would sort first. Only for texts that passed `VersionText`, since
  // the parsed parts are used unchecked.
  static int64_t VersionNumber(const std::string& text) {
    int64_t number = 0;
    for (const std::string& part : Split(text, '.')) number = number * 10000 + *TryParseInt(part);
    return number;
  }
  WorldVersion Version(const Json& object, const std::string& path) const {
    Members(object, path, {"latest", "minimum", "forced", "download", "message"});
    WorldVersion version;
    for (const auto& [name, field] : {std::pair{"latest", &version.latest}, {"minimum", &version.minimum}}) {
      if (!object.Contains(name)) Fail(path, std::string("needs \"") + name + "\"");
      *field = VersionText(object.Get(name), PathOf(path, name));
    }
    // Needs both fields checked by the loop above. Equal versions are allowed.
    if (VersionNumber(version.minimum) > VersionNumber(version.latest)) {
      Fail(PathOf(path, "minimum"), "is newer than the latest version");
    }
    if (object.Contains("forced")) {
      const std::string at = PathOf(path, "forced");
      if (!object.Get("forced").IsArray()) Fail(at, "must be a list");
      for (size_t i = 0; i < object.Get("forced").Items().size(); ++i) {
        const std::string item = at + "[" + std::to_string(i) + "]";
        version.forced.push_back(VersionText(object.Get("forced").Items()[i], item));
        // The game offers an update only to a version below the latest.
        if (VersionNumber(version.forced.back()) >= VersionNumber(version.latest)) {
          Fail(item, "is not below the latest version, so nothing would be offered to it");
        }
      }
    }
    // The game's own check offers nothing without an address.
    version.download = Text(object, path, "download");
    // Trimmed for this check only; the address is stored as written.
    if (Trim(version.download).empty()) Fail(PathOf(path, "download"), "must not be empty");
    version.message = Text(object, path, "message", false);
    return version;
  }
  /// A name of `names` or its number.
  int64_t Named(const Json& object, const std::string& path, std::string_view name,
                const std::vector<std::pair<std::string, int64_t>>& names, std::optional<int64_t> fallback = {}) const {
    const std::string at = PathOf(path, name);
    if (!object.Contains(name)) {
      // The fallback covers a missing member only. One that is present but unknown still fails.
      if (fallback) return *fallback;
      Fail(path, "needs \"" + std::string(name) + "\"");
    }
    const Json& value = object.Get(name);
    for (const auto& [known, number] : names) {
      if ((value.IsString() && value.AsString() == known) || (value.IsInteger() && value.AsInt64() == number)) {
        return number;
      }
    }
    // The first row is "None" in both lists used here, so the second makes the better example.
    Fail(at, "names nothing known, such as \"" + names[1].first + "\"");
  }
  std::vector<WorldBlacklistEntry> Blacklist(const Json& object, const std::string& path, std::string_view name,
                                             bool versions_are_versions) const {
    std::vector<WorldBlacklistEntry> entries;
    if (!object.Contains(name)) return entries;
    const std::string at = PathOf(path, name);
    if (!object.Get(name).IsArray()) Fail(at, "must be a list");
    const std::vector<Json>& items = object.Get(name).Items();
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string item = at + "[" + std::to_string(i) + "]";
      Members(items[i], item, {"channel", "versions"});
      // An entry without a channel gets 0, which stands for every channel.
      WorldBlacklistEntry entry{Named(items[i], item, "channel", ChannelNames(), 0)};
      if (items[i].Contains("versions")) {
        const std::string versions = PathOf(item, "versions");
        if (!items[i].Get("versions").IsArray()) Fail(versions, "must be a list");
        for (size_t v = 0; v < items[i].Get("versions").Items().size(); ++v) {
          const Json& version = items[i].Get("versions").Items()[v];
          const std::string at_version = versions + "[" + std::to_string(v) + "]";
          if (!version.IsString()) Fail(at_version, "must be a text");
          // For ads the texts are player ids, which need not look like versions, so they are taken
          // as they are.
          entry.versions.push_back(versions_are_versions ? VersionText(version, at_version) : version.AsString());
        }
      }
      entries.push_back(std::move(entry));
    }
    return entries;
  }
  WorldGiftCode GiftCode(const Json& object, const std::string& path, const std::vector<WorldGiftCode>& earlier) const {
    Members(object, path, {"code", "name", "rewards", "uses", "until"});
    // The code is trimmed before it is checked, compared and stored, so one of blanks alone counts
    // as empty.
    WorldGiftCode gift{std::string(Trim(Text(object, path, "code"))), Text(object, path, "name"),
                       Text(object, path, "rewards")};
    if (gift.code.empty()) Fail(PathOf(path, "code"), "must not be empty");
    for (const WorldGiftCode& other : earlier) {
      // Case is ignored, so "Gift1" and "GIFT1" cannot both be given.
      if (strcasecmp(other.code.c_str(), gift.code.c_str()) == 0) Fail(PathOf(path, "code"), "is given twice");
    }
    const std::vector<std::string> pieces = Split(gift.rewards, '|');
    // "10001,1000|10002,100" splits into two pieces of two numbers each. A zero id or count is
    // refused, as is an empty text, whatever `Split` makes of it.
    const bool pairs = !gift.rewards.empty() && std::ranges::all_of(pieces, [](const std::string& piece) {
      const std::vector<std::string> parts = Split(piece, ',');
      return parts.size() == 2 && std::ranges::all_of(parts, [](const std::string& part) {
               const std::optional<int> number = TryParseInt(part);
               return number && *number > 0;
             });
    });
    if (!pairs) Fail(PathOf(path, "rewards"), "must be item id and count pairs, such as \"10001,1000|10002,100\"");
    if (object.Contains("uses")) {
      const Json& uses = object.Get("uses");
      if (!uses.IsInteger() || uses.AsInt64() < 1) Fail(PathOf(path, "uses"), "must be a whole number above 0");
      gift.uses = uses.AsInt64();
    }
    if (object.Contains("until")) {
      const std::string until = Text(object, path, "until");
      // Not compared with the clock: a code whose time has passed still loads.
      gift.until = UnixSeconds(until);
      if (!gift.until)
        Fail(PathOf(path, "until"), "\"" + until + "\" is not a time, such as 2027-02-01T00:00:00+08:00");
    }
    return gift;
  }

  LineFinder lines_;
  std::string file_;
};

}  // namespace

std::vector<WorldSwitch> World::Switches() const {
  std::vector<WorldSwitch> all = switches;
  // An entry for redeem codes in the file is kept as it is. Only without one is an entry with
  // empty blacklists put in front.
  if (std::ranges::none_of(all, [](const WorldSwitch& entry) { return entry.function == kRedeemCode; })) {
    all.insert(all.begin(), WorldSwitch{kRedeemCode});
  }
  return all;
}

const std::vector<std::pair<std::string, int64_t>>& ChannelNames() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::pair<std::string, int64_t>> names = [] {
    std::vector<std::pair<std::string, int64_t>> list;
    const char* named[] = {"None",
                           "Channel_Editor",
                           "Channel_WeChat",
                           "Channel_ByteDance",
                           "Channel_AppStore",
                           "Channel_GooglePlay",
                           "Channel_4399",
                           "Channel_TapTap",
                           "Channel_KuaiShou",
                           "Channel_DouYin",
                           "Channel_MoMoYu",
                           "Channel_3839",
                           "Channel_QQ"};
    // The position is the number, "Channel_Editor" being 1, so a name inserted in the middle would
    // renumber those behind it.
    for (int64_t number = 0; const char* name : named) list.emplace_back(name, number++);
    for (int64_t number = 1000; number <= 1030; ++number)
      list.emplace_back("Channel_" + std::to_string(number), number);
    return list;
  }();
  return names;
}

World ParseWorld(std::string_view text, const std::string& file) {
  // The parser takes both of these in silence, and a text left open would be blamed on a later line.
  const LineFinder lines(text);
  if (const auto& fault = lines.Fault()) {
    throw WorldError(file + ":" + std::to_string(fault->first) + ": not JSON: " + fault->second);
  }
  Json root;
  try {
    root = Json::Parse(text);
  } catch (const JsonError& error) {
    // The parser tells the byte; a person looks for the line.
    const std::string message = error.what();
    const size_t at = message.find("at byte ");
    size_t byte = 0;
    if (at != std::string::npos) std::from_chars(message.data() + at + 8, message.data() + message.size(), byte);
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(byte, text.size()), '\n');
    throw WorldError(file + ":" + std::to_string(line) + ": not JSON: " + message);
  }
  return WorldReader(text, file).Read(root);
}

World ReadWorld(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / World::kFileName;
  std::error_code unknown;
  // No file is a normal case and gives an empty `World`; the error code keeps `exists` from
  // throwing.
  if (!std::filesystem::exists(file, unknown)) return {};
  const std::optional<std::string> text = ReadWholeFile(file);
  // A file that exists but cannot be read must not pass for a missing one.
  if (!text) throw WorldError(file.string() + ": cannot be read");
  return ParseWorld(*text, file.string());
}

}  // namespace yx::localcloud
