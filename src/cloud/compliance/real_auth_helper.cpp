/*
 * Asks a web service whether a name and an ID-card number belong together, and separately checks
 * the form of a name on the device. `VerifyIdCard` reads the reply into the records below and
 * gives true for a code of 0 alone; a reply that cannot be read or holds no code counts as not
 * verified.
 */
#include "cloud/compliance/real_auth_helper.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/web/url.h"
#include "engine/web/web_request.h"
#include "framework/services/settings/settings.h"

namespace yx {
namespace {

struct CodeInfo {
  // Optional, so that a reply without a code cannot pass for a match.
  std::optional<int> code;  ///< 0 when the name and the number belong together.
  std::string desc;

  RECORD_FIELDS(code, desc)
};

struct DetailInfo {
  std::string sex, address, birthday;

  RECORD_FIELDS(sex, address, birthday)
};

struct AuthResult {
  std::optional<CodeInfo> resp;
  std::optional<DetailInfo> data;

  RECORD_FIELDS(resp, data)
};

}  // namespace

RealAuthSetting& RealAuthSetting::Instance() { return LoadSetting<RealAuthSetting>("RealAuthSetting"); }

// Bodies, headers and transport errors may all repeat the holder's details, so only numbers are logged.
Task<bool> RealAuthHelper::VerifyIdCard(std::string idNumber, std::string name) {
  const RealAuthSetting& setting = RealAuthSetting::Instance();
  // The number and the name travel in the query, so an empty host or one without TLS is turned
  // down before any request is built.
  if (!setting.host.starts_with("https://")) {
    Log::Error("RealAuthSetting names no HTTPS address");
    co_return false;
  }
  const WebResponse response =
      co_await Web::Send({method,
                          setting.host + path + "?cardno=" + EscapeUrl(idNumber) + "&name=" + EscapeUrl(name),
                          {{"Authorization", "APPCODE " + setting.appcode}}});
  Log::Info(Format("{0} {1}: status {2}", method, path, response.status));
  const auto result = JsonMapper::TryToObject<AuthResult>(response.body);
  if (!result || !result->resp || !result->resp->code) {
    Log::Error("the verification service gave no verdict");
    co_return false;
  }
  Log::Info(Format("实名认证结果：{0}", *result->resp->code));
  co_return *result->resp->code == 0;
}

bool RealAuthHelper::RegexName(std::string_view str) {
  // Decoded first, because the limits count characters and not bytes: two Chinese characters
  // already take six bytes in UTF-8.
  const std::u32string name = utf8::Decode(str);
  return name.size() >= 2 && name.size() <= 6 &&
         std::ranges::all_of(name, [](char32_t character) { return character >= U'\u4E00' && character <= U'\u9FA5'; });
}

}  // namespace yx
