/*
 * Holds the data exchanged when a player logs in through an outside platform, along with text
 * moderation and one advertising query. A login code goes out in a session or token request, and
 * the reply brings back the player's ids there. For the WeChat SDK a second step follows: the
 * `access_token` and `openid` of the first reply fill the profile request.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cloud/protocol/response_base.h"

namespace yx {

// Login sessions of outside platforms. The member names are those platforms' own.

struct GetWeChatSessionReq {
  std::string js_code;
  std::string dummyName;

  RECORD_FIELDS(js_code, dummyName)
};

struct GetWeChatSessionResp : ResponseBase {
  std::string openid;
  std::string unionid;
  // The platform's own error number, apart from the inherited `errorCode`. `IsSuccess` looks at
  // `errorCode` alone, so a reply can pass it and still carry a non-zero value here.
  int errcode = 0;
  std::string errmsg;

  RECORD_FIELDS(errorCode, errorMessage, openid, unionid, errcode, errmsg)
};

// The QQ records add nothing and inherit the field list of the WeChat ones. A member added here
// would need a `RECORD_FIELDS` of its own that repeats the inherited names.
struct GetQQSessionReq : GetWeChatSessionReq {};
struct GetQQSessionResp : GetWeChatSessionResp {};

struct GetByteSessionReq {
  std::string code;
  // Optional, so that a missing anonymous code differs from an empty one.
  std::optional<std::string> anonymous_code;

  RECORD_FIELDS(code, anonymous_code)
};

struct GetByteSessionResp : ResponseBase {
  std::string openid;
  std::string anonymous_openid;
  std::string unionid;
  // Wider than the `int` that the WeChat replies use for `errcode`.
  int64_t error = 0;
  int64_t errcode = 0;
  std::string errmsg;
  std::string message;

  RECORD_FIELDS(errorCode, errorMessage, openid, anonymous_openid, unionid, error, errcode, errmsg, message)
};

/// Exchanges a login code for tokens.
struct WeChatSdkDataReq {
  std::string code;

  RECORD_FIELDS(code)
};

struct WeChatSdkDataResp : ResponseBase {
  std::string access_token;
  // Held as text, so it must be parsed before any arithmetic.
  std::string expires_in;
  std::string refresh_token;
  std::string openid;
  std::string scope;
  std::string unionid;
  int errcode = 0;
  std::string errmsg;

  RECORD_FIELDS(errorCode, errorMessage, access_token, expires_in, refresh_token, openid, scope, unionid, errcode,
                errmsg)
};

/// Asks for a profile.
struct WeChatSdkUserDataReq {
  // Both values come from `WeChatSdkDataResp`, so the token exchange has to succeed first.
  std::string access_token;
  std::string openid;

  RECORD_FIELDS(access_token, openid)
};

struct WeChatSdkUserDataResp : ResponseBase {
  std::string openid;
  std::string nickname;
  int sex = 0;
  std::string province;
  std::string city;
  std::string country;
  std::string headimgurl;
  std::vector<std::string> privilege;
  std::string unionid;
  int errcode = 0;
  std::string errmsg;

  RECORD_FIELDS(errorCode, errorMessage, openid, nickname, sex, province, city, country, headimgurl, privilege, unionid,
                errcode, errmsg)
};

/// Submits a text for moderation.
struct WechatMsgSecCheckReq {
  std::string dummyName;
  std::string openid;
  std::string content;
  int scene = 1;

  RECORD_FIELDS(dummyName, openid, content, scene)
};

struct WechatMsgSecCheckResult {
  std::string suggest;
  // Text in this summary, but a number in each `WechatMsgSecCheckDetail`. The two cannot be
  // compared without a conversion.
  std::string label;

  RECORD_FIELDS(suggest, label)
};

struct WechatMsgSecCheckDetail {
  std::string strategy;
  // Text here, whereas the enclosing reply has an `int` of the same name.
  std::string errcode;
  std::string suggest;
  int label = 0;
  int prob = 0;
  std::string keyword;

  RECORD_FIELDS(strategy, errcode, suggest, label, prob, keyword)
};

struct WechatMsgSecCheckResp : ResponseBase {
  std::string trace_id;
  // Absent when no verdict was filled in, so test it before reading `suggest`.
  std::optional<WechatMsgSecCheckResult> result;
  std::vector<WechatMsgSecCheckDetail> detail;
  int errcode = 0;
  std::string errmsg;

  RECORD_FIELDS(errorCode, errorMessage, trace_id, result, detail, errcode, errmsg)
};

struct GetByteEcpmReq {
  std::string openId;

  RECORD_FIELDS(openId)
};

struct GetByteEcpmResp : ResponseBase {
  std::string jsonResult;  ///< The answer, as JSON text.

  RECORD_FIELDS(errorCode, errorMessage, jsonResult)
};

/// The login result of a mini-game platform.
struct WeChatCodeInfo {
  std::string code;

  RECORD_FIELDS(code)
};

/// The login result of a mini-game platform.
struct ByteCodeInfo {
  std::string code;
  // Spelled differently from `anonymous_code` in `GetByteSessionReq`, so the value has to be
  // copied across by hand.
  std::string anonymousCode;
  std::string errMsg;
  bool isLogin = false;

  RECORD_FIELDS(code, anonymousCode, errMsg, isLogin)
};

}  // namespace yx
