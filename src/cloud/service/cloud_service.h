#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/protocol/account_records.h"
#include "cloud/protocol/function_records.h"
#include "cloud/protocol/gift_records.h"
#include "cloud/protocol/notice_records.h"
#include "cloud/protocol/pay_records.h"
#include "cloud/protocol/save_records.h"
#include "cloud/protocol/session_records.h"
#include "cloud/protocol/version_records.h"
#include "engine/tasks/task.h"
#include "framework/core/bytes.h"

namespace yx {

struct GameSaveInfo;

/// The verdict of the update check. A forced update counts only together with `hasUpdate`.
struct VersionUpdate {
  bool hasUpdate = false;
  bool forceUpdate = false;
  std::optional<VersionInfo> info;
};

/// A downloaded set of save records: each record's JSON text by its name.
struct DownloadedSave {
  ResponseBase reply;
  std::optional<std::map<std::string, std::string>> files;
};

/// A downloaded save of the second format.
struct DownloadedSaveV2 {
  ResponseBase reply;
  std::optional<Bytes> bytes;
};

/// The cloud functions of the newer protocol, one method each. None throws: a failure is a reply with its code.
class CloudService {
 public:
  using ProgressCallback = std::function<void(float fraction)>;

  // Accounts and sessions (cloud_service_accounts.cpp).
  /// A visitor without an `authId` is known by the device's identifier.
  static Task<CreateUserResp> CreateUser(AuthSource authSource, std::string authId, std::string unionId);
  static Task<BindUserAuthSourceResp> BindUserAuthSource(int userId, AuthSource authSource, std::string authId,
                                                         std::string unionId);
  static Task<QueryUserResp> QueryUser(QueryUserReq req);
  static Task<ResponseBase> DeleteUser(int userId);
  static Task<QueryGravityUserResp> QueryGravityUser(QueryUserReq req);
  static Task<GetWeChatSessionResp> GetWeChatSession(std::string code);
  static Task<GetByteSessionResp> GetByteSession(std::string code);
  static Task<WeChatSdkDataResp> GetWeChatSdkData(std::string code);
  static Task<WeChatSdkUserDataResp> GetWeChatSdkUserData(std::string accessToken, std::string openid);
  static Task<WechatMsgSecCheckResp> WechatMsgSecCheck(std::string openid, std::string content);
  static Task<GetByteEcpmResp> GetByteEcpm(std::string openId);
  /// This build runs on no mini-game platform: both succeed at once, without a session.
  static void OnWeChatLogin(const std::function<void(bool, const GetWeChatSessionResp*)>& callback);
  static void OnByteLogin(const std::function<void(bool, const GetByteSessionResp*)>& callback);

  // Versions (cloud_service_versions.cpp).
  /// A number that orders versions of the form a.b.c; 0 for any other text.
  static int64_t ParseVersion(std::string_view version);
  /// A failed check reports no update.
  static Task<VersionUpdate> CheckVersionUpdate();
  static Task<GetVersionResp> GetVersion();
  static Task<GetAllVersionResp> GetAllVersion();
  static Task<ResponseBase> CreateOrUpdateVersion(VersionInfo info);
  static Task<ResponseBase> DeleteVersion(std::string objectId);

  // Switches (cloud_service_switches.cpp). The three questions share one cached list, and answer false without it.
  static Task<bool> CanUnlockFunction(GameFunction func, bool debug = false, bool forceUpdate = false);
  static Task<bool> CanSkipAd(std::string userId, bool debug = false, bool forceUpdate = false);
  static Task<bool> CanPay();
  static Task<GetFunctionResp> GetFunction(GameFunction func);
  static Task<GetAllFunctionResp> GetAllFunction();
  static Task<ResponseBase> CreateOrUpdateFunction(FunctionInfo info);
  static Task<ResponseBase> DeleteFunction(std::string objectId);

  // Notices, gift packs and redeem codes (cloud_service_gifts.cpp).
  static Task<GetNoticeResp> GetNotice(GameChannel channel);
  static Task<GetNoticeResp> GetNotice();
  static Task<GetAllNoticeResp> GetAllNotice();
  static Task<ResponseBase> CreateOrUpdateNotice(NoticeInfo info);
  static Task<ResponseBase> DeleteNotice(std::string objectId);
  static Task<GetGiftPackResp> GetGiftPack(int id);
  static Task<GetAllGiftPackResp> GetAllGiftPack();
  static Task<ResponseBase> CreateOrUpdateGiftPack(GiftPackInfo info);
  static Task<ResponseBase> DeleteGiftPack(std::string objectId);
  static Task<ResponseBase> CreateRedeemCode(CreateRedeemCodeReq req);
  static Task<GetUserRedeemCodeResp> GetUserRedeemCode(GetUserRedeemCodeReq req);
  /// A success counts only when it came enciphered and signed.
  static Task<ApplyRedeemCodeResp> ApplyRedeemCode(int userId, std::string code, GameChannel channel);
  static std::optional<std::vector<RewardsInfo>> ParseRedeemRewards(const ApplyRedeemCodeResp& resp);
  /// The 16 characters, from the settings, that sign and encipher the redeem exchange.
  static const std::string& _REDEEM_CODE_SECRET();

  // Payments (cloud_service_payments.cpp).
  static Task<GetAllProductsResp> GetAllProducts(GetAllProductsReq req);
  static Task<BuyProductResp> BuyProduct(BuyProductReq req);
  static Task<GetUserPayTransactionResp> GetUserPayTransaction(GetUserPayTransactionReq req);
  static Task<GetAllPayTransactionResp> GetAllPayTransaction(GetAllPayTransactionReq req);
  static Task<VerifyTransactionResp> VerifyPay(VerifyTransactionReq req);
  static Task<DoRewardResp> DoReward(DoRewardReq req);
  static Task<CompletePayResp> CompletePay(CompletePayReq req);
  static Task<ResponseBase> CreateOrUpdateProduct(CreateOrUpdateProductReq req);
  static Task<ResponseBase> CreateOrUpdatePackage(CreateOrUpdatePackageReq req);
  static Task<QueryTotalRechargeResp> QueryTotalRecharge(int userId, int startUnixTime, int endUnixTime);

  // Cloud saves (cloud_service_saves.cpp). The info functions answer `FileNotExist` when there is no save.
  static Task<ResponseBase> UploadGameSave(int uid, std::vector<GameSaveInfo> data, int progress);
  static Task<GetGameSaveInfoResp> GetGameSaveInfo(int uid);
  static Task<DownloadedSave> DownloadGameSave(GetGameSaveInfoResp resp, ProgressCallback onProgress = {});
  static Task<ResponseBase> UploadGameSaveV2(int uid, Bytes bytes, int progress);
  static Task<GetGameSaveInfoResp> GetGameSaveInfoV2(int uid);
  static Task<DownloadedSaveV2> DownloadGameSaveV2(GetGameSaveInfoResp resp, ProgressCallback onProgress = {});
};

}  // namespace yx
