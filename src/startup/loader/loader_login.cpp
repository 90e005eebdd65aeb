/*
 * Gives the player an account, confirms it with the backend and leads on into the game. CheckLogin
 * accepts a stored user id or shows the login view until LoginAs has saved a record and set
 * loggedIn_. OnAfterLogin then refreshes that record, starts the services, waits for leave to play
 * and goes on to the content and the game scene. The saved LoaderInfo carries the account between
 * these steps, so it must be written before loggedIn_ lets the chain continue.
 */
#include "cloud/compliance/anti_addiction.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/platform/preferences.h"
#include "engine/tasks/completion.h"
#include "framework/services/clock/time_util.h"
#include "monetisation/analytics/analytics_service.h"
#include "monetisation/payment/sdk_managers.h"
#include "startup/loader/loader.h"
#include "startup/loader/loader_setting.h"

namespace yx {
namespace {

using Tarn::Service::ErrorCode;

std::string Describe(const ResponseBase& reply) {
  return Format("{0}: {1}", EnumName(reply.errorCode), reply.errorMessage);
}

/// Moves the user id of an older version into the login record.
void MigrateOldUserId() {
  const std::string& key = LoaderSetting::Instance().oldUidKey;
  // A missing or malformed value becomes 0, and then nothing is moved.
  const int oldId = TryParseInt(Preferences::GetString(key)).value_or(0);
  if (oldId <= 0) return;
  const LoaderInfo stored = LoaderInfo::TryLoad().value_or(LoaderInfo());
  // Without this the old id would overwrite the record at each launch.
  Preferences::DeleteKey(key);
  Loader::SaveLoaderInfo({.userId = oldId, .authId = stored.authId.value_or(""), .authSource = stored.authSource});
}

LoaderInfo Completed(LoaderInfo info, const QueryUserResp& reply) {
  info.authId = reply.authId;
  // A union id already on record is kept; the reply only fills a gap.
  if (IsBlank(info.unionId.value_or(""))) info.unionId = reply.unionId;
  info.authSource = reply.authSource;
  info.createAtChannel = reply.channel;
  info.createAtUnixTime = reply.createAtUnixTime;
  return info;
}

}  // namespace

Task<> Loader::CheckLogin() {
  MigrateOldUserId();
  loggedIn_ = LoaderInfo::TryLoad().value_or(LoaderInfo()).userId > 0;
  _txtTips->SetText("");
  if (loggedIn_) co_return;
  // Each press starts its own request, so replies can overlap; LoginAs ignores those that come
  // after a success.
  _btnLoginVisitor->onClick.SetListener([this] { Spawn(this, LoginAs(AuthSource::Visitor, "")); });
  _btnLoginWechat->onClick.SetListener({this, &Loader::OnWeChatClick});
  _btnLoginWechat->SetActive(false);
  _btnLoginTapTap->SetActive(false);
  _loginView->SetActive(true);
  co_await WaitUntil([this] { return loggedIn_; });
}

void Loader::OnWeChatClick() {
  WeChatSDKManager& weChat = WeChatSDKManager::Instance();
  if (!weChat.IsWeChatInstalled()) return Spawn(this, Acknowledge("手机尚未安装微信", ""));
  // The answer may come after another login has succeeded. A missing open id becomes an empty one,
  // which OnWeChatLogin reports as a failure.
  weChat.wechatLoginCallback = {this, [this](const std::optional<std::string>& openId) {
                                  if (!loggedIn_) Spawn(this, OnWeChatLogin(openId.value_or("")));
                                }};
  weChat.WeChatLogin();
}

Task<> Loader::OnWeChatLogin(std::string openId) {
  return IsBlank(openId) ? Acknowledge("微信登录失败", "") : LoginAs(AuthSource::WeChat, std::move(openId));
}

Task<> Loader::LoginAs(AuthSource authSource, std::string authId) {
  const CreateUserResp reply = co_await CloudService::CreateUser(authSource, authId, "");
  // The reply to a second press must disturb neither the record nor the dialog of a later step.
  if (loggedIn_) co_return;
  // A success without a positive id is refused too, since CheckLogin would not take it for a login
  // at the next launch.
  if (!reply.IsSuccess() || reply.userId <= 0) {
    co_await Acknowledge(Describe(reply), "");
    co_return;
  }
  SaveLoaderInfo({.userId = reply.userId, .authId = authId, .authSource = authSource});
  _loginView->SetActive(false);
  // An earlier failed press may have left its message open.
  _confirmView->SetActive(false);
  loggedIn_ = true;
}

Task<> Loader::OnAfterLogin() {
  co_await CheckUserStatus();

  _txtTips->SetText("正在初始化服务");
  // Read only after the status check, which has saved the backend's auth source and creation time.
  const LoaderInfo info = Info();
  const std::string userId = std::to_string(info.userId);
  PluginBridgeService::InitBugly(userId);
  co_await AnalyticsService::Instance().Startup();
  const Completion<> mayPlay;
  AntiAddictionService::Instance().Startup(userId, info.authSource == AuthSource::TapTap,
                                           [mayPlay] { mayPlay.Complete(); });
  co_await mayPlay.Wait();
  ReportEvent();

  co_await CheckRes();
  co_await EnterGame();
}

Task<> Loader::CheckUserStatus() {
  _txtTips->SetText("数据校验中...");
  const LoaderInfo info = Info();
  for (;;) {
    const QueryUserResp reply =
        co_await CloudService::QueryUser({info.userId, info.authId, info.unionId, PluginBridgeService::GetPlatform()});
    // StopWith never returns, so these cases cannot fall through to the retry below. Other errors
    // ask again with the same record.
    if (reply.errorCode == ErrorCode::Fail) co_await StopWith("检验失败");
    if (reply.errorCode == ErrorCode::NotFound) co_await StopWith("Not Found");
    if (reply.IsSuccess()) {
      if (reply.freezing) co_await StopWith(Format("账号（{0}）已冻结", info.userId));
      SaveLoaderInfo(Completed(info, reply));
      co_return;
    }
    co_await OfferRetry(Describe(reply));
  }
}

void Loader::ReportEvent() {
  AnalyticsService& analytics = AnalyticsService::Instance();
  analytics.TrackLogin();
  const double now = TimeUtil::CurrentUnixTime();
  // The login above is tracked at each launch, but the milestones below are skipped if the last
  // report fell on the same local day.
  if (TimeUtil::IsLocalSameDay(Preferences::GetFloat(kReportTimeKey), now)) return;
  Preferences::SetFloat(kReportTimeKey, static_cast<float>(now));
  Preferences::Save();
  const int day = TimeUtil::GetCrossDaysSpan(static_cast<double>(Info().createAtUnixTime), now, /*useUtc=*/false);
  // Only an exact match reports: a span of 5 sends none of the three.
  if (day == 2) analytics.TrackTwice();
  if (day == 3) analytics.TrackThrice();
  if (day == 7) analytics.TrackSevenTimes();
}

}  // namespace yx
