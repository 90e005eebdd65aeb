// What the backend tells every player: versions, switches, settings, the notice and redeem codes.

#include "localcloud/call.h"

namespace yx::localcloud {
namespace {

constexpr int kRedeemCodeUsed = 2001;
constexpr int kRedeemCodeNotExist = 2003;
constexpr int kRedeemCodeFunction = 1;
// No build is older than this, so none is asked to update.
constexpr const char* kFirstVersion = "1.0.0";

Json GetVersion(Call&, const Json& arguments) {
  return Json::Object({{"info", Json::Object({{"channel", arguments.Get("channel").AsInt()},
                                              {"versionName", kFirstVersion},
                                              {"minVersion", kFirstVersion},
                                              {"forceUpdateList", Json::Array()}})}});
}

Json GetAllNewVersionInfo(Call&, const Json&) {
  Json versions = Json::Object({{"urlDefaultDownload", ""},
                                {"listUrlTargetChannel", Json::Array()},
                                {"listNewVersionInfoProtoGMSaveRequests", Json::Array()}});
  for (const char* name :
       {"versionTextLow", "versionTextLast", "iosVersion", "iosMinVersion", "googleVersion", "googleMinVersion"}) {
    versions[name] = kFirstVersion;
  }
  return versions;
}

Json GetAllFunction(Call&, const Json&) {
  const Json redeem = Json::Object({{"gameFunc", kRedeemCodeFunction},
                                    {"desc", "兑换码"},
                                    {"blacklist", Json::Array()},
                                    {"debugBlacklist", Json::Array()}});
  Json infos = Json::Array();
  infos.Add(redeem);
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

Json GetNoticeInfo(Call& call, const Json&) {
  const Row world = call.db.First("SELECT notice_title, notice FROM world").value();
  return Json::Object({{"title", world.Text(0)}, {"content", world.Text(1)}});
}

Json UseRedeemCode(Call& call, const Json& arguments) {
  const int64_t user = RequireInt(arguments, "userId", 1);
  const std::optional<Row> code =
      call.db.First("SELECT id, name, reward FROM redeem_codes WHERE code = trim(?)", {RequireText(arguments, "code")});
  if (!code) throw Refusal(kRedeemCodeNotExist, "兑换码不存在");
  if (call.db.Run("INSERT OR IGNORE INTO redemptions VALUES (?, ?)", {code->Int(0), user}) == 0) {
    throw Refusal(kRedeemCodeUsed, "兑换码已使用");
  }
  return Json::Object(
      {{"id", code->Int(0)}, {"privilegeId", 0}, {"maxTimes", 1}, {"name", code->Text(1)}, {"reward", code->Text(2)}});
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
