/*
 * Checks helpers around the system: running processes, reading values from text, logging and
 * network addresses. The process tests start real programs in the test's data folder, while the
 * public address comes from a scripted transport.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "framework/services/settings/settings.h"
#include "framework/services/utilities/debugger.h"
#include "framework/services/utilities/net_util.h"
#include "framework/services/utilities/process_util.h"
#include "framework/services/utilities/string_converter.h"
#include "support/engine_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

using testing::MatchesRegex;

class UtilitiesTest : public EngineTest {
 protected:
  std::optional<std::string> Shell(const std::string& arguments) {
    // Stays empty unless the callback runs, which tells "no report" from a report of empty text.
    std::optional<std::string> output;
    ProcessUtil::RunShell(arguments, DataFolder(), [&](const std::string& text) { output = text; });
    return output;
  }
};

TEST_F(UtilitiesTest, AProcessGetsItsWordsAndFolder) {
  WriteFileAtomically(DataFolder() / "note", "here");
  // The words are split by their quotes but not expanded, so $HOME arrives as written and "" stays
  // a word. After -c the shell takes `name` as $0, which "$@" leaves out.
  EXPECT_EQ(Shell(R"(-c "cat note; printf '[%s]' \"$@\"" name  "a b" "" $HOME)"), "here[a b][][$HOME]");
  // Output of nothing but blanks is not reported, and neither is the error text.
  EXPECT_EQ(Shell(R"(-c "echo ' '; echo error >&2")"), std::nullopt);
  EXPECT_THROW(ProcessUtil::RunProcess(DataFolder() / "no-such-program", ""), std::system_error);
}

TEST_F(UtilitiesTest, AProcessThatFillsBothPipesStillEnds) {
  // 300,000 bytes are more than a pipe usually holds. Reading one pipe to its end before the other
  // would leave the program blocked on the full one.
  EXPECT_EQ(Shell(R"(-c "head -c 300000 /dev/zero >&2; head -c 300000 /dev/zero")"), std::string(300000, '\0'));
}

TEST_F(UtilitiesTest, ConvertersReportWhatTheyCannotRead) {
  Rect rect;
  EXPECT_TRUE(StringConverterExtension::TryConvert("1, 2,3.5,4,x", rect));
  EXPECT_EQ(rect, (Rect{1, 2, 3.5f, 4}));
  for (const char* bad : {"1,2,3", "1,,3,4", ""}) EXPECT_FALSE(StringConverterExtension::TryConvert(bad, rect)) << bad;
  // A failed conversion also resets the target, so the earlier values are gone.
  EXPECT_EQ(rect, Rect());
  bool flag = false;
  EXPECT_TRUE(StringConverterExtension::TryConvert(" tRue ", flag) && flag);
  EXPECT_FALSE(StringConverterExtension::TryConvert("1", flag));
}

TEST_F(UtilitiesTest, TheDebuggerAddsNothingToAnEntry) {
  Scope listening;
  std::vector<std::pair<LogLevel, std::string>> lines;
  Log::OnLine().AddListener(
      {&listening, [&](LogLevel level, std::string_view text) { lines.emplace_back(level, text); }});
  Debugger::LogWarningFormat(&listening, "{0} of {1}", 1, "two");
  Debugger::Assert(false, "never shown");
  // Exactly one line is expected, so the failed Assert must not have logged any.
  EXPECT_THAT(lines, testing::ElementsAre(testing::Pair(LogLevel::Warning, "1 of two")));
}

TEST_F(UtilitiesTest, ThePublicAddressComesAsItWasAnswered) {
  const auto service = ScriptedTransport::Install();
  Web::Route(LoadSetting<NetSetting>("NetSetting").publicIPUrl, service);
  service->Answer("GET", "203.0.113.7\n");
  EXPECT_EQ(Await(NetUtil::GetPublicIP()), "203.0.113.7\n");
  // Given later, this rule comes before the one that answers with the address.
  service->Answer("GET", "", 503);
  EXPECT_THROW(Await(NetUtil::GetPublicIP()), std::runtime_error);
}

TEST_F(UtilitiesTest, KnowsTheLocalAddresses) {
  EXPECT_THAT(NetUtil::GetMacAddress(), MatchesRegex("[0-9A-F]{12}"));
  char host[256] = {};
  // Leaves the last byte zero, since a name that is cut short may come without an end mark.
  gethostname(host, sizeof(host) - 1);
  const std::string known_hosts = ReadWholeFile("/etc/hosts").value_or("");
  if (known_hosts.find(host) == std::string::npos) GTEST_SKIP() << "this host's name would be asked of a name server";
  EXPECT_THAT(NetUtil::GetLocalIPv4(), MatchesRegex("[0-9]+(\\.[0-9]+){3}"));
  // A machine without IPv6 gives an empty text, which is accepted.
  EXPECT_THAT(NetUtil::GetLocalIPv6(), MatchesRegex("(.*:.*)?"));
}

}  // namespace
}  // namespace yx
