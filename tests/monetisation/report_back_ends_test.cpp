/*
 * Checks the requests that two reporting back ends send, down to the encoding and the signature.
 * Both are given their addresses through the shared AnalyticsSetting before Startup, and the
 * scripted cloud answers for those hosts and records what arrives.
 */
#include "monetisation/analytics/report_back_ends.h"

#include "framework/services/clock/time_util.h"
#include "framework/services/security/digests.h"
#include "monetisation/analytics/analytics_setting.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using ReportBackEndsTest = CloudTest;

TEST_F(ReportBackEndsTest, FormsAreSignedOverTheirSortedFields) {
  AnalyticsSetting& setting = AnalyticsSetting::Instance();
  setting.plinthUrl = "http://reports.test";
  setting.plinthAppIdForAndroid = "app";
  setting.plinthSecretKeyForAndroid = "key";
  cloud->Answer("reports.test", "");
  cloud->AnswerFunction("QueryGravityUser", R"({"data":{"adPlatform":"tencent"}})");
  PlinthAnalytics plinth({.userId = 7});
  Await(plinth.Startup());

  // The half second is cut: the form carries timestamp 1000.
  TimeUtil::SetServerTime(1000.5);
  plinth.Track("a b");
  Wait(61);

  // The body keeps its own field order and encodes the space as %20. The signature is taken over
  // the fields sorted by name, with the plain space, and with the secret key appended at the end;
  // signing the encoded text would give another hash.
  EXPECT_EQ(cloud->Requests("/custom_event").at(0).body,
            "appid=app&userId=7&platform=1&source=3&node=1&timestamp=1000&event=a%20b&sign=" +
                MD5::GetHash("appid=app&event=a b&node=1&platform=1&source=3&timestamp=1000&userId=7&key"));
  EXPECT_EQ(cloud->Requests("/online_time").size(), 2);
}

TEST_F(ReportBackEndsTest, AttributionIsSilentUntilTheServerKnowsThePlayer) {
  AnalyticsSetting::Instance().attributionUrl = "http://clues.test/";
  cloud->Answer("clues.test", R"({"code":0})");
  ByteAdClueAnalytics clues("a&b");
  Await(clues.Startup());
  // Before the login has succeeded the call is dropped without any request.
  clues.TrackTwice();
  Wait(1);
  EXPECT_TRUE(cloud->Requests().empty());

  Await(clues.OnLoginSuccess("code", "", true));
  clues.TrackTwice();
  Wait(1);
  EXPECT_THAT(cloud->Requests().at(1).url, HasSubstr("zjRegister"));
  // The & in the player's id must be encoded, or it would split the query into another parameter.
  EXPECT_THAT(cloud->Requests().at(2).url, EndsWith("/adZhiTou?openid=a%26b&eventType=next_day_open"));
}

}  // namespace
}  // namespace yx
