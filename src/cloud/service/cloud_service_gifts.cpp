/*
 * Redeems gift codes through a signed and enciphered exchange, and forwards notice and gift pack
 * requests as ordinary calls. ApplyRedeemCode signs and enciphers its request, and ReadRedeemReply
 * deciphers the answer and checks its signature. ParseRedeemRewards then turns an accepted reply
 * into rewards. The cipher and both signatures draw on one secret from the settings, so the game
 * and the backend must change it together.
 */
#include "cloud/platform/plugin_bridge_service.h"
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"
#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"
#include "framework/services/settings/settings.h"

namespace yx {
namespace {

using Tarn::Service::ErrorCode;

/// What the game and the backend have agreed on for redeem codes.
struct RedeemCodeSetting {
  std::string secret;

  RECORD_FIELDS(secret)
};

// Hashes the text with the secret appended. Requests and replies both use it, so the order in
// which callers join their fields is part of the agreement with the backend.
std::string Signature(const std::string& text) {
  return SHA::GetSHA1Hash(text + CloudService::_REDEEM_CODE_SECRET(), true);
}

/// Throws when the text is neither plain JSON nor an enciphered reply.
ApplyRedeemCodeResp ReadRedeemReply(const std::string& text) {
  const auto rejected = FailedReply<ApplyRedeemCodeResp>(ErrorCode::Fail, "校验失败");
  // Failures, the client's own among them, may come in the clear. A success in the clear is a forgery.
  if (const auto plain = JsonMapper::TryToObject<ResponseBase>(text)) {
    // A plain failure keeps its own code and message, so the player sees the real reason.
    return plain->IsSuccess() ? rejected : FailedReply<ApplyRedeemCodeResp>(plain->errorCode, plain->errorMessage);
  }
  const std::string& secret = CloudService::_REDEEM_CODE_SECRET();
  // Text that did not parse as a plain response is taken for cipher text. An exception from here
  // is caught in ApplyRedeemCode.
  auto reply = JsonMapper::ToObject<ApplyRedeemCodeResp>(AES::Decrypt(text, secret, secret));
  // The fields are joined without separators: id 7, rewards "a" and timestamp "100" give "7a100",
  // to which Signature adds the secret.
  const bool is_signed = reply.sig == Signature(std::to_string(reply.id) + reply.rewards + reply.timestamp);
  // The signature decides about successes alone; a deciphered failure is returned with its own
  // error.
  return reply.IsSuccess() && !is_signed ? rejected : reply;
}

}  // namespace

const std::string& CloudService::_REDEEM_CODE_SECRET() {
  return LoadSetting<RedeemCodeSetting>("RedeemCodeSetting").secret;
}

// Exceptions from signing, sending or reading end up as a ClientException reply, so a caller
// checks the response and needs no try block.
Task<ApplyRedeemCodeResp> CloudService::ApplyRedeemCode(int userId, std::string code, GameChannel channel) {
  try {
    ApplyRedeemCodeReq request{userId, code, channel, std::to_string(DateTime::UtcNow().ToUnixSeconds())};
    // The signature has to be set before the request is turned into JSON, or it would be sent
    // empty. It covers the same timestamp text that the request carries.
    request.sig = Signature(std::to_string(userId) + code + EnumName(channel) + request.timestamp);
    const std::string sealed = AES::Encrypt(JsonMapper::ToJson(request), _REDEEM_CODE_SECRET(), _REDEEM_CODE_SECRET());
    // Goes to CallFunc directly because the payload is already cipher text and the reply has to be
    // deciphered here.
    co_return ReadRedeemReply(co_await Tarn::Service::TapTapService::CallFunc("ApplyRedeemCode", sealed));
  } catch (const std::exception& error) {
    co_return FailedReply<ApplyRedeemCodeResp>(ErrorCode::ClientException, error.what());
  }
}

std::optional<std::vector<RewardsInfo>> CloudService::ParseRedeemRewards(const ApplyRedeemCodeResp& resp) {
  // The rewards text of a failed reply is not parsed; the result is then empty.
  return resp.IsSuccess() ? RewardsInfo::StringToList(resp.rewards) : std::nullopt;
}

Task<ResponseBase> CloudService::CreateRedeemCode(CreateRedeemCodeReq req) {
  return CallFunction("CreateRedeemCode", req);
}

Task<GetUserRedeemCodeResp> CloudService::GetUserRedeemCode(GetUserRedeemCodeReq req) {
  return CallFunction<GetUserRedeemCodeResp>("GetUserRedeemCode", req);
}

Task<GetNoticeResp> CloudService::GetNotice(GameChannel channel) {
  return CallFunction<GetNoticeResp>("GetNotice", GetNoticeReq{channel});
}

// Asks for the notice of the channel the game is running on.
Task<GetNoticeResp> CloudService::GetNotice() { return GetNotice(PluginBridgeService::GetChannel()); }

Task<GetAllNoticeResp> CloudService::GetAllNotice() {
  return CallFunction<GetAllNoticeResp>("GetAllNotice", GetAllNoticeReq{});
}

Task<ResponseBase> CloudService::CreateOrUpdateNotice(NoticeInfo info) {
  return CallFunction("CreateOrUpdateNotice", CreateOrUpdateNoticeReq{std::move(info)});
}

Task<ResponseBase> CloudService::DeleteNotice(std::string objectId) {
  return CallFunction("DeleteNotice", DeleteNoticeReq{std::move(objectId)});
}

Task<GetGiftPackResp> CloudService::GetGiftPack(int id) {
  return CallFunction<GetGiftPackResp>("GetGiftPack", GetGiftPackReq{id});
}

Task<GetAllGiftPackResp> CloudService::GetAllGiftPack() {
  return CallFunction<GetAllGiftPackResp>("GetAllGiftPack", GetAllGiftPackReq{});
}

Task<ResponseBase> CloudService::CreateOrUpdateGiftPack(GiftPackInfo info) {
  return CallFunction("CreateOrUpdateGiftPack", CreateOrUpdateGiftPackReq{std::move(info)});
}

// Takes the string object id, not the number by which GetGiftPack looks a pack up.
Task<ResponseBase> CloudService::DeleteGiftPack(std::string objectId) {
  return CallFunction("DeleteGiftPack", DeleteGiftPackReq{std::move(objectId)});
}

}  // namespace yx
