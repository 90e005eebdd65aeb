/*
 * Sends account and third-party login requests to the backend. A typical method packs its
 * arguments into a request record and returns the task that CallFunction starts under the backend
 * function's name, so failures reach the caller in the awaited response. The channel, platform,
 * device id and dummy name are read at the time of the call, and nothing is kept between calls.
 * The two login hooks at the end make no request and answer their callback directly.
 */
#include "cloud/client/service_setting.h"
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/strings.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

// Compared with the platform's device id: a device that reports this text has no id that could
// tell it from another.
constexpr std::string_view kNoDeviceId = "n/a";

// Gives an empty name when there is no settings instance, so the requests that carry it are still
// sent.
std::string DummyName() {
  const TapTapServiceSetting* setting = TapTapServiceSetting::Instance();
  return setting ? setting->dummyName : "";
}

}  // namespace

Task<CreateUserResp> CloudService::CreateUser(AuthSource authSource, std::string authId, std::string unionId) {
  const std::string device = Platform::Current().DeviceId();
  // A visitor without an id is identified by the device. With authId "" and device "abc" the
  // request carries "abc"; with device "n/a" it stays blank, or such devices would all ask for the
  // same account. Other sources keep a blank id as it is.
  if (authSource == AuthSource::Visitor && IsBlank(authId) && device != kNoDeviceId) authId = device;
  return CallFunction<CreateUserResp>("CreateUser",
                                      CreateUserReq{authSource, authId, unionId, PluginBridgeService::GetChannel(),
                                                    PluginBridgeService::GetPlatform()});
}

Task<BindUserAuthSourceResp> CloudService::BindUserAuthSource(int userId, AuthSource authSource, std::string authId,
                                                              std::string unionId) {
  return CallFunction<BindUserAuthSourceResp>("BindUserAuthSource",
                                              BindUserAuthSourceReq{userId, authSource, authId, unionId});
}

Task<QueryUserResp> CloudService::QueryUser(QueryUserReq req) { return CallFunction<QueryUserResp>("QueryUser", req); }

Task<ResponseBase> CloudService::DeleteUser(int userId) {
  // Borrows the query request and names just the user id; its other fields keep their defaults.
  // Without a template argument the reply is a plain ResponseBase.
  return CallFunction("DeleteUser", QueryUserReq{.userId = userId});
}

Task<QueryGravityUserResp> CloudService::QueryGravityUser(QueryUserReq req) {
  return CallFunction<QueryGravityUserResp>("QueryGravityUser", req);
}

Task<GetWeChatSessionResp> CloudService::GetWeChatSession(std::string code) {
  return CallFunction<GetWeChatSessionResp>("GetWeChatSession", GetWeChatSessionReq{code, DummyName()});
}

Task<GetByteSessionResp> CloudService::GetByteSession(std::string code) {
  return CallFunction<GetByteSessionResp>("GetByteSession", GetByteSessionReq{code});
}

Task<WeChatSdkDataResp> CloudService::GetWeChatSdkData(std::string code) {
  return CallFunction<WeChatSdkDataResp>("GetWeChatSdkData", WeChatSdkDataReq{code});
}

Task<WeChatSdkUserDataResp> CloudService::GetWeChatSdkUserData(std::string accessToken, std::string openid) {
  return CallFunction<WeChatSdkUserDataResp>("GetWeChatSdkUserData", WeChatSdkUserDataReq{accessToken, openid});
}

Task<WechatMsgSecCheckResp> CloudService::WechatMsgSecCheck(std::string openid, std::string content) {
  return CallFunction<WechatMsgSecCheckResp>("WechatMsgSecCheck", WechatMsgSecCheckReq{DummyName(), openid, content});
}

Task<GetByteEcpmResp> CloudService::GetByteEcpm(std::string openId) {
  return CallFunction<GetByteEcpmResp>("GetByteEcpm", GetByteEcpmReq{openId});
}

// The callback runs before this returns and gets true with a null session, so it must test the
// pointer before reading it. An empty callback is allowed.
void CloudService::OnWeChatLogin(const std::function<void(bool, const GetWeChatSessionResp*)>& callback) {
  if (callback) callback(true, nullptr);
}

void CloudService::OnByteLogin(const std::function<void(bool, const GetByteSessionResp*)>& callback) {
  if (callback) callback(true, nullptr);
}

}  // namespace yx
