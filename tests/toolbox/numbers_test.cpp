/*
 * Checks helpers that need no engine: large numbers and byte sizes as short text, easing curves,
 * and geometry and type names as JSON. Where a conversion has a way back, the result is also read
 * in again.
 */
#include <gtest/gtest.h>

#include "framework/services/geometry/json_type_register.h"
#include "framework/services/numbers/big_number.h"
#include "framework/services/numbers/ease_provider.h"
#include "framework/services/utilities/byte_util.h"

namespace yx {
namespace {

TEST(BigNumber, GoesToItsUnitAndBack) {
  // From 10^15 on, a unit repeats one letter, and each letter is three powers further: aa is 15
  // and zz, 25 letters on, is 90. Capitals then come in from the left, Aa at 93 and AA at 171.
  // After ZZ at 246 a third letter starts, so aaa is 249.
  const std::pair<BigNumber, const char*> cases[] = {
      {0, "0"},           {999, "999"},       {1000, "1K"},        {1500, "1.50K"},          {110'000, "110K"},
      {{1, 12}, "1T"},    {2.5e15, "2.50aa"}, {{1, 90}, "1zz"},    {{1, 93}, "1Aa"},         {{2.5, 171}, "2.50AA"},
      {{1, 249}, "1aaa"}, {{1, 483}, "1AAA"}, {{1, 561}, "1aaaa"}, {{9.99, 948}, "9.99ZZZZ"}};
  for (const auto& [number, text] : cases) {
    EXPECT_EQ(BigNumberExtension::ToHumanReadable(number), text);
    EXPECT_EQ(BigNumberExtension::ToBigNumber(text), number) << text;
  }
}

TEST(BigNumber, HandlesWhatHasNoUnit) {
  EXPECT_EQ(BigNumberExtension::ToHumanReadable(-1234), "-1.23K");
  EXPECT_EQ(BigNumberExtension::ToHumanReadable(0.0004), "0");
  // One step past ZZZZ at 948 there is no unit left, so the digits are written out.
  EXPECT_EQ(BigNumberExtension::ToHumanReadable({1, 951}), "1" + std::string(951, '0'));
  EXPECT_EQ(BigNumberExtension::ToBigNumber(" -1e3 "), BigNumber(-1, 3));
  // Text that cannot be read gives zero. That includes "-5K", so a negative number with a unit can
  // be written but not read back.
  for (const char* text : {"abc", "-5K", "5 K", ""})
    EXPECT_EQ(BigNumberExtension::ToBigNumber(text), BigNumber()) << text;
  // A unit without a number throws instead of giving zero.
  EXPECT_THROW(BigNumberExtension::ToBigNumber("K"), std::invalid_argument);
}

TEST(ByteUtil, MovesUpAUnitAboveItsHalf) {
  // 512 is exactly half a KB and stays in bytes, while 513 moves up. PB is the largest unit, so
  // 2^62 bytes become 4,096 of 2^50. Negative sizes stay in bytes.
  const std::pair<int64_t, const char*> cases[] = {{0, "0.0Bytes"},
                                                   {512, "512.0Bytes"},
                                                   {513, "0.5KB"},
                                                   {600, "0.6KB"},
                                                   {1023, "1.0KB"},
                                                   {1 << 20, "1.0MB"},
                                                   {int64_t{1} << 62, "4,096.0PB"},
                                                   {-123'456, "-123,456.0Bytes"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ByteUtil::ToHumanReadable(bytes), text);
}

TEST(EaseProvider, EveryCurveRunsUnbrokenFromZeroToOneAndMirrorsItsTwin) {
  using easing::EaseProvider;
  const auto curve = [](int number) { return EaseProvider::Get(static_cast<easing::Ease>(number)); };
  for (int family = 1; family <= 10; ++family) {
    SCOPED_TRACE(family);
    // A family's three curves lie ten apart: 1, 11 and 21 for the first.
    const easing::EaseFunc in = curve(family), out = curve(family + 10), both = curve(family + 20);
    EXPECT_NEAR(in(0), 0, 1e-5);
    EXPECT_NEAR(in(1), 1, 1e-5);
    for (int step = 0; step <= 1000; ++step) {
      const float t = step / 1000.f;
      ASSERT_NEAR(out(t), 1 - in(1 - t), 1e-4) << t;
      // The first half is the "in" curve at half size, the second the "out" curve: at 0.25 this
      // expects in(0.5) / 2.
      ASSERT_NEAR(both(t), t < 0.5f ? in(2 * t) / 2 : (1 + out(2 * t - 1)) / 2, 1e-4) << t;
      // A jump would show as more than 0.05 within a thousandth of the way.
      ASSERT_NEAR(in(t), in(std::max(t - 0.001f, 0.f)), 0.05) << t;
    }
  }
  EXPECT_LT(EaseProvider::InBack(0.3f), 0);
  // The input is not held to the range from 0 to 1.
  EXPECT_EQ(EaseProvider::Get(easing::Ease::InQuad)(2), 4);
  // Numbers outside the known curves, above or below, give curve 0.
  EXPECT_EQ(curve(31), curve(0));
  EXPECT_EQ(curve(-1), curve(0));
}

TEST(JsonTypeRegister, WritesGeometryWithTheDigitsOfADouble) {
  const Bounds box{{1, 2.5f, -3}, {0.1f, 0, 0}};
  const std::string text = JsonMapper::ToJson(box);
  // The float 0.1 is not exactly 0.1, and fifteen digits as a double make that visible. They are
  // enough to read the same float back.
  EXPECT_EQ(text, R"({"center":{"x":1.0,"y":2.5,"z":-3.0},"size":{"x":0.100000001490116,"y":0.0,"z":0.0}})");
  EXPECT_EQ(JsonMapper::ToObject<Bounds>(text).size, box.size);
  EXPECT_EQ(JsonMapper::ToJson(Color32{255, 128, 0, 255}), R"({"r":255,"g":128,"b":0,"a":255})");
  EXPECT_EQ(JsonMapper::ToJson(Quaternion()), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
}

TEST(JsonTypeRegister, ATypeTravelsByItsFullName) {
  using Types = std::vector<const TypeInfo*>;
  const Types types{&TypeRegistry::Register<Bounds>("Geometry.Bounds"), nullptr};
  EXPECT_EQ(JsonMapper::ToJson(types), R"(["Geometry.Bounds",null])");
  // A name that is not registered reads as null.
  EXPECT_EQ(JsonMapper::ToObject<Types>(R"(["Geometry.Bounds","Unknown"])"), types);
}

}  // namespace
}  // namespace yx
