/*
 * Sets out plain records for channels, mail, notices, redeem codes and version updates, grouped as
 * pairs of request and reply. Several requests differ in type only and inherit their fields from a
 * sibling. Codes and states travel as `int`, so the enums at the top serve as a key to the
 * numbers, and the compiler does not check one against the other.
 */
#pragma once

#include <string>
#include <vector>

#include "cloud/protocol/web_game_records.h"
#include "framework/core/record_fields.h"

namespace yx::web {

// The older protocol's administration and mail records. The backend knows them; the game exchanges none.

enum class ErrorCode {
  // The numbers are explicit and leave gaps, so an entry can be added without moving the others.
  // This enum is a separate type from `Tarn::OldService::ErrorCode`, and converting between them
  // takes a cast.
  Succ = 1000,
  ServerException = 1001,
  ExpireMailDelete = 1002,
  Fail = 1004,
  RedeemCodeUsed = 2001,
  RedeemCodeExisted = 2002,
  RedeemCodeNotExist = 2003,
  RedeemCodeInvalid = 2004,
  RedeemCodeLimit = 2005,
  ChannelInfoExist = 3001,
  UpdateVersionExist = 4001,
};

// Joins two facts in one number: whether the mail was read and whether its items were taken. 3,
// for example, is unread but taken. Counting starts at 1, so the default 0 of the `stateMailUser`
// fields matches no enumerator.
enum class stateMailUser { UnReadAndUnGet = 1, ReadAndUnGet = 2, UnReadAndGet = 3, ReadAndGet = 4 };
enum class StateGMMail { CreateAndUnSend = 0, Send = 1 };

struct ErrorInfo {
  // A plain number, to be compared with `ErrorCode` through a cast.
  int errorCode = 0;
  std::string errorInfo;

  RECORD_FIELDS(errorCode, errorInfo)
};

struct ChannelProtoResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

struct GetAllChannelRequest {
  RECORD_FIELDS()
};

struct GetAllChannelResponse {
  std::vector<ChannelCommom> allChannelInfo;

  RECORD_FIELDS(allChannelInfo)
};

/// An item attached to a mail.
struct Accessorie {
  // Text, unlike the numeric `itemId` of `RewardsInfo`.
  std::string idGood;
  int count = 0;

  RECORD_FIELDS(idGood, count)
};

struct MailInfo {
  int idMail = 0;
  int stateMailUser = 0;

  RECORD_FIELDS(idMail, stateMailUser)
};

/// A mail.
struct MailProtoCommonRequest {
  // Despite the type's name this is also the mail that replies carry, since both list replies hold
  // a vector of it. A field added here changes those replies too.
  int idMail = 0;
  std::string title;
  std::string content;
  std::vector<Accessorie> accessorie;
  int daysExists = 0;
  int sendTime = 0;
  int expireTime = 0;
  int state = 0;
  bool isToEach = false;
  std::vector<int> ToUser;
  // Shares its name with the enum, which it hides inside this struct; write `web::stateMailUser`
  // to name the enum here.
  int stateMailUser = 0;
  int updateTimestamp = 0;

  RECORD_FIELDS(idMail, title, content, accessorie, daysExists, sendTime, expireTime, state, isToEach, ToUser,
                stateMailUser, updateTimestamp)
};

struct MailProtoCommonResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

struct MailProtoGMCreateResponse {
  int idMail = 0;
  int expireTime = 0;

  RECORD_FIELDS(idMail, expireTime)
};

struct MailProtoGMQueryAllResonse {
  std::vector<MailProtoCommonRequest> MailProtoCommonRequests;

  RECORD_FIELDS(MailProtoCommonRequests)
};

struct MailProtoGMSendRequest {
  // Repeats the recipient fields of `MailProtoCommonRequest`, so that sending needs the mail's id
  // and not its contents.
  int idMail = 0;
  bool isToEach = false;
  std::vector<int> ToUser;

  RECORD_FIELDS(idMail, isToEach, ToUser)
};

struct MailProtoGMDeleteRequest {
  int idMail = 0;

  RECORD_FIELDS(idMail)
};

struct MailProtoGetMailListRequest {
  int userId = 0;

  RECORD_FIELDS(userId)
};

struct MailProtoGetMailListReponse {
  std::vector<MailProtoCommonRequest> MailProtoCommonRequests;

  RECORD_FIELDS(MailProtoCommonRequests)
};

struct MailProtoDeleteMailRequest {
  int userId = 0;
  int idMail = 0;

  RECORD_FIELDS(userId, idMail)
};

// These two have the same fields as the delete request, a user and a mail, yet stay distinct
// types. They also convert implicitly to that base, so a function that takes a delete request
// accepts them.
struct MailProtoReadMailRequest : MailProtoDeleteMailRequest {};
struct MailProtoGetMailAccessorieRequest : MailProtoDeleteMailRequest {};

struct MailProtoMailOneKeyReceiveRequest {
  int userId = 0;

  RECORD_FIELDS(userId)
};

struct MailProtoMailOneKeyDeleteRequest : MailProtoMailOneKeyReceiveRequest {};

struct MailProtoMailOneKeyDeleteListGetRequest {
  int userId = 0;
  // Names the mails one by one, where `MailProtoMailOneKeyDeleteRequest` carries the user id
  // alone.
  std::vector<int> listIdMail;

  RECORD_FIELDS(userId, listIdMail)
};

struct NoticeProtoGMSaveRequest {
  std::string title;
  std::string content;

  RECORD_FIELDS(title, content)
};

struct NoticeProtoGMSaveResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

struct RedeemCodeCreateRequest {
  int giftPackId = 0;
  std::string code;
  int useCount = 0;
  int maxTimes = 0;
  // The period is given as numbers and the channel as text, while `CreateRedeemCodeReq` uses
  // `DateTime` and `GameChannel`. Values need converting between the two.
  int startTime = 0;
  int endTime = 0;
  std::string channel;
  std::string subChannel;

  RECORD_FIELDS(giftPackId, code, useCount, maxTimes, startTime, endTime, channel, subChannel)
};

struct RedeemCodeCreateResponse {
  std::string code;

  RECORD_FIELDS(code)
};

struct RedeemCodeUserGetRequest {
  int userId = 0;

  RECORD_FIELDS(userId)
};

struct RedeemCodeUserGetResponse {
  int userId = 0;
  // One string for the codes, where `GetUserRedeemCodeResp` has a list.
  std::string codeUsed;
  std::string giftPackUsed;

  RECORD_FIELDS(userId, codeUsed, giftPackUsed)
};

struct SpecialVersionForceUpdateGMSaveResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

struct SpecialVersionForceUpdateLowAndUrlGMSaveRequest {
  std::string versionTextLow;
  std::string urlDefaultDownload;

  RECORD_FIELDS(versionTextLow, urlDefaultDownload)
};

struct SpecialVersionForceUpdateLowAndUrlGMSaveResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

struct VersionInfoProtoGMSaveRequest {
  std::string VersionText;
  int VersionCode = 0;
  bool isOldCanUse = false;
  std::string downLoadUrl;

  RECORD_FIELDS(VersionText, VersionCode, isOldCanUse, downLoadUrl)
};

// The reply has the shape of the save request, so a field added to that request appears here as
// well.
struct VersionInfoProtoResponse : VersionInfoProtoGMSaveRequest {};

struct VersionInfoProtoGMSaveResponse {
  std::string resultInfo;

  RECORD_FIELDS(resultInfo)
};

}  // namespace yx::web
