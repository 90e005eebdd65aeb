// What the backend tells every player: versions, switches, settings, the notice and redeem codes.

#include <strings.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "localcloud/call.h"

namespace yx::localcloud {
namespace {

constexpr int kRedeemCodeUsed = 2001;
constexpr int kRedeemCodeNotExist = 2003;
constexpr int kRedeemCodeInvalid = 2004;
constexpr int kRedeemCodeLimit = 2005;
// No build is older than this, so none is asked to update.
constexpr const char* kFirstVersion = "1.0.0";

/// The world's version record, or one that asks nobody to update.
WorldVersion Versions(const Call& call) {
  return call.world->version.value_or(WorldVersion{kFirstVersion, kFirstVersion});
}

Json GetVersion(Call& call, const Json& arguments) {
  const WorldVersion version = Versions(call);
  Json forced = Json::Array();
  for (const std::string& text : version.forced) forced.Add(text);
  return Json::Object({{"info", Json::Object({{"channel", arguments.Get("channel").AsInt()},
                                              {"versionName", version.latest},
                                              {"minVersion", version.minimum},
                                              {"url", version.download},
                                              {"forceUpdateList", forced},
                                              {"content", version.message}})}});
}

Json GetAllNewVersionInfo(Call& call, const Json&) {
  const WorldVersion version = Versions(call);
  // The older list names a channel with each version; a forced version is forced on all of them.
  Json forced = Json::Array();
  for (const std::string& text : version.forced) {
    for (const auto& [channel, number] : ChannelNames()) {
      forced.Add(Json::Object({{"nameChannel", channel}, {"VersionText", text}, {"remarkInfo", ""}}));
    }
  }
  Json versions = Json::Object({{"urlDefaultDownload", version.download},
                                {"listUrlTargetChannel", Json::Array()},
                                {"listNewVersionInfoProtoGMSaveRequests", forced}});
  for (const char* name : {"versionTextLow", "iosMinVersion", "googleMinVersion"}) versions[name] = version.minimum;
  for (const char* name : {"versionTextLast", "iosVersion", "googleVersion"}) versions[name] = version.latest;
  return versions;
}

Json BlacklistJson(const std::vector<WorldBlacklistEntry>& entries) {
  Json list = Json::Array();
  for (const WorldBlacklistEntry& entry : entries) {
    Json versions = Json::Array();
    for (const std::string& version : entry.versions) versions.Add(version);
    list.Add(Json::Object({{"channel", entry.channel}, {"versionList", versions}}));
  }
  return list;
}

Json GetAllFunction(Call& call, const Json&) {
  Json infos = Json::Array();
  for (const WorldSwitch& entry : call.world->Switches()) {
    infos.Add(Json::Object({{"gameFunc", entry.function},
                            {"desc", ""},
                            {"blacklist", BlacklistJson(entry.blacklist)},
                            {"debugBlacklist", BlacklistJson(entry.debugBlacklist)}}));
  }
  return Json::Object({{"infos", infos}});
}

Json GetGameSetting(Call& call, const Json&) {
  const Row world = call.db.First("SELECT rank_start, rank_days, contact FROM world").value();
  // A date without a zone: each player's cycles then begin at his own midnight of that day.
  const DateTime first_day = DateTime::FromUnixSeconds(world.Int(0) + call.local_offset_seconds).Date();
  return Json::Object({{"rankStartTime", first_day.ToString("yyyy-MM-dd'T'HH:mm:ss")},
                       {"rankLastDay", world.Int(1)},
                       {"contactInfo", world.Text(2)}});
}

/// The game shows one notice: the world's first, or the store's own.
Json GetNoticeInfo(Call& call, const Json&) {
  if (const auto& notices = call.world->notices) {
    return notices->empty() ? Json::Object({{"title", ""}, {"content", ""}})
                            : Json::Object({{"title", notices->front().title}, {"content", notices->front().content}});
  }
  const Row world = call.db.First("SELECT notice_title, notice FROM world").value();
  return Json::Object({{"title", world.Text(0)}, {"content", world.Text(1)}});
}

Json Redeemed(const Row& code, int64_t max_times) {
  return Json::Object({{"id", code.Int(0)},
                       {"privilegeId", 0},
                       {"maxTimes", max_times},
                       {"name", code.Text(1)},
                       {"reward", code.Text(2)}});
}

void Redeem(Call& call, int64_t code_id, int64_t user) {
  if (call.db.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?)", {code_id, user}) == 0) {
    throw Refusal(kRedeemCodeUsed, "兑换码已使用");
  }
}

/// A code of the world's list, whose redemptions the store counts.
Json UseGiftCode(Call& call, const std::vector<WorldGiftCode>& gifts, const std::string& text, int64_t user) {
  const auto gift = std::ranges::find_if(
      gifts, [&](const WorldGiftCode& gift) { return strcasecmp(gift.code.c_str(), text.c_str()) == 0; });
  if (gift == gifts.end()) throw Refusal(kRedeemCodeNotExist, "兑换码不存在");
  if (gift->until && call.Now() > *gift->until) throw Refusal(kRedeemCodeInvalid, "兑换码已过期");
  // The store counts the world's codes under rows of their own, which give nothing once the world no longer names them.
  call.db.Run("INSERT OR IGNORE INTO redeem_codes (code, name, reward, from_world) VALUES (?, '', '', 1)",
              {gift->code});
  const int64_t id = call.db.First("SELECT id FROM redeem_codes WHERE code = ?", {gift->code})->Int(0);
  if (call.db.First("SELECT 1 FROM redemptions WHERE code_id = ? AND user_id = ?", {id, user})) {
    throw Refusal(kRedeemCodeUsed, "兑换码已使用");
  }
  if (gift->uses && call.db.First("SELECT count(*) FROM redemptions WHERE code_id = ?", {id})->Int(0) >= *gift->uses) {
    throw Refusal(kRedeemCodeLimit, "兑换码已领完");
  }
  Redeem(call, id, user);
  return Redeemed(Row({id, gift->name, gift->rewards}), gift->uses.value_or(1));
}

Json UseRedeemCode(Call& call, const Json& arguments) {
  const int64_t user = RequireInt(arguments, "userId", 1);
  CheckPlayer(call, std::to_string(user));
  const std::string text(Trim(RequireText(arguments, "code")));
  if (call.world->giftCodes) return UseGiftCode(call, *call.world->giftCodes, text, user);
  const std::optional<Row> code =
      call.db.First("SELECT id, name, reward, from_world FROM redeem_codes WHERE code = ?", {text});
  if (!code) throw Refusal(kRedeemCodeNotExist, "兑换码不存在");
  // A code of a world that has taken its codes back: it stays used, and gives no more.
  if (code->Int(3) != 0) {
    if (call.db.First("SELECT 1 FROM redemptions WHERE code_id = ? AND user_id = ?", {code->Int(0), user})) {
      throw Refusal(kRedeemCodeUsed, "兑换码已使用");
    }
    throw Refusal(kRedeemCodeInvalid, "兑换码已过期");
  }
  Redeem(call, code->Int(0), user);
  return Redeemed(*code, 1);
}

}  // namespace

std::span<const Function> BulletinFunctions() {
  static constexpr Function kFunctions[] = {
      {"GetVersion", Protocol::Newer, GetVersion},
      {"GetAllFunction", Protocol::Newer, GetAllFunction},
      {"GetAllNewVersionInfo", Protocol::Older, GetAllNewVersionInfo},
      {"GetGameSetting", Protocol::Older, GetGameSetting},
      {"GetNoticeInfo", Protocol::Older, GetNoticeInfo},
      {"UseRedeemCode", Protocol::Older, UseRedeemCode},
  };
  return kFunctions;
}

}  // namespace yx::localcloud
