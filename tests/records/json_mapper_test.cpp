/*
 * Holds the JSON layer to an exact text format and to strict reading. RECORD_FIELDS names the
 * members to be written, in that order; ToObject matches keys to them and starts from the record's
 * defaults. Json is the free-form tree, used alone or as a member for data without a fixed shape.
 * Several tests write, read and write again, so that both directions have to agree.
 */
#include "framework/core/json_mapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/time/date_time.h"
#include "framework/core/enum_names.h"

namespace yx {
namespace {

// A negative value and a wide gap, so names cannot be found by using the value as an index.
enum class Outcome { Failed = -3, Fine = 0, Late = 1000 };
ENUM_NAMES(Outcome, Failed, Fine, Late)

struct Sample {
  int count = 7;
  int64_t coins = 0;
  Outcome outcome = Outcome::Fine;
  std::optional<std::string> note;
  // Not empty by default, so a test can tell a list that was emptied from one left untouched.
  std::vector<bool> flags{true};
  std::map<int, std::string> names;
  DateTime since;
  std::shared_ptr<Sample> next;
  Json extra;

  RECORD_FIELDS(count, coins, outcome, note, flags, names, since, next, extra)
};

struct Marked {
  static constexpr int Limit = 9;
  int class_ = 1;
  int cache = 2;
  int Total() const { return class_ + cache; }

  // The getter and the constant are written but not read back. The trailing underscore is dropped
  // from the key. JsonIgnore only stops the writing: a "cache" in the text is still read.
  RECORD_FIELDS(Total(), Limit, class_, JsonIgnore(cache))
};

struct Derived : Marked {
  float speed = 2;

  DERIVED_RECORD_FIELDS(Marked, speed)
};

TEST(JsonMapper, KeepsOrderNullAndEveryDigit) {
  EXPECT_EQ(JsonMapper::ToJson(Sample()), R"({"count":7,"coins":0,"outcome":0,"note":null,"flags":[true],"names":{},)"
                                          R"("since":"01/01/0001 00:00:00","next":null,"extra":null})");
  // The large and the long number under "extra" would lose digits as a double, so the tree has to
  // keep them exactly. Its keys also stay in their order, z before a.
  const std::string full = R"({"count":-1,"coins":9223372036854775807,"outcome":-3,"note":"","flags":[],)"
                           R"("names":{"-4":"a"},"since":"12/31/2024 23:05:09","next":null,)"
                           R"("extra":{"z":[18446744073709551615,0.1234567890123456789],"a":{}}})";
  EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<Sample>(full)), full);
  EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<Sample>(Json::Parse(full).ToString(kIndented))), full);
}

TEST(JsonMapper, SkipsStrangersAndKeepsDefaults) {
  const auto sample = JsonMapper::ToObject<Sample>(
      "\xEF\xBB\xBF"
      R"( {"flags":null, "Count":[{"a":"}"}], "next":{"count":2.5}, "coins":1e3} )");
  // "Count" differs in case and is skipped with its whole value, including the brace inside a
  // string, so the default 7 stays.
  EXPECT_EQ(sample.count, 7);
  EXPECT_EQ(sample.coins, 1000);
  EXPECT_TRUE(sample.flags.empty());
  EXPECT_EQ(sample.next->count, 2);
}

TEST(JsonMapper, WritesGettersAndConstantsButNotIgnoredMembers) {
  EXPECT_EQ(JsonMapper::ToJson(Derived()), R"({"Total":3,"Limit":9,"class":1,"speed":2})");
  const auto read = JsonMapper::ToObject<Derived>(R"({"Total":0,"Limit":0,"class":10,"cache":20,"speed":0.5})");
  // 10 from "class" plus 20 from "cache"; the 0 given for "Total" has no effect.
  EXPECT_EQ(read.Total(), 30);
  EXPECT_EQ(read.speed, 0.5f);
}

TEST(JsonMapper, WritesRealsInTheSaveFormat) {
  // Doubles get 15 significant digits and whole ones a ".0"; floats get 7 digits and no ".0".
  // Large and small values switch to an exponent: 9999999 stays plain, 1e7f does not.
  EXPECT_EQ(JsonMapper::ToJson(std::vector<double>{3, 0.1, 1e20, 1e-5, 1.0 / 3, 1e14}),
            "[3.0,0.1,1E+20,1E-05,0.333333333333333,100000000000000.0]");
  EXPECT_EQ(JsonMapper::ToJson(std::vector<float>{2, 0.1f, 9999999, 1e7f, 1.f / 3}), "[2,0.1,9999999,1E+07,0.3333333]");
}

TEST(JsonMapper, ANumberWithoutAJsonFormDoesNotSpoilTheText) {
  const auto floats = JsonMapper::ToObject<std::vector<float>>(JsonMapper::ToJson(std::vector{NAN, -INFINITY}));
  // NaN comes back as 0 and the infinities as very large finite numbers, so one bad value does not
  // make the whole text unreadable.
  EXPECT_EQ(floats[0], 0);
  EXPECT_LT(floats[1], -1e38f);
  EXPECT_GT(JsonMapper::ToObject<double>(JsonMapper::ToJson(HUGE_VAL)), 1e308);
}

TEST(JsonMapper, EscapesAllButPrintableAscii) {
  const std::string text = "灵石\n\"/\\\v\x7F😀";
  EXPECT_EQ(JsonMapper::ToJson(text), "\"\\u7075\\u77F3\\n\\\"/\\\\\\u000B\\u007F\\uD83D\\uDE00\"");
  EXPECT_EQ(JsonMapper::ToObject<std::string>(JsonMapper::ToJson(text)), text);
  // Two bytes of a three-byte character. Only the first replacement is compared, so the number of
  // replacements is left open.
  EXPECT_EQ(JsonMapper::ToJson(std::string("\xE7\x81")).substr(0, 7), "\"\\uFFFD");
  // A high surrogate without its partner becomes U+FFFD, and the A after it is kept.
  EXPECT_EQ(JsonMapper::ToObject<std::string>("\"\\ud83d\\u0041\\/灵\""), "\uFFFDA/灵");
}

TEST(JsonMapper, WritesIsoDatesOnRequest) {
  const DateTime noon(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
  const std::string text = JsonMapper::ToJson(std::vector{DateTime(), noon.AddMilliseconds(250)}, kIsoDates);
  // The default date has no kind and so no Z. The fraction drops its trailing zeros, 250 ms being
  // .25.
  EXPECT_EQ(text, R"(["0001-01-01T00:00:00","2024-05-01T12:00:00.25Z"])");
  EXPECT_EQ(JsonMapper::ToObject<std::vector<DateTime>>(text)[1], noon.AddMilliseconds(250));
}

TEST(JsonMapper, RejectsMalformedTextAndValuesThatDoNotFit) {
  // Includes numbers one past the range, such as 2147483648 for an int, and broken values under
  // the unknown key "x": skipping a value still checks it.
  for (const char* text :
       {"", "[]", "{}x", R"({"count":1,})", R"({,"count":1})", R"({"count":1 "coins":1})", R"({"count":2147483648})",
        R"({"count":"1"})", R"({"count":null})", R"({"count":01})", R"({"count":1.})",
        R"({"coins":-9223372036854775809})", R"({"coins":1e19})", R"({"note":5})", R"({"note":"\x"})", R"({"x":nul})",
        R"({"x":[1,]})", R"({"names":{"one":""}})", R"({"since":"02/30/2024 00:00:00"})"}) {
    EXPECT_FALSE(JsonMapper::TryToObject<Sample>(text)) << text;
  }
}

TEST(JsonMapper, RejectsEveryTruncation) {
  const std::string text = "{\"note\":\"\\uD83D\\uDE00\\n\",\"extra\":[-1.5e+3,true,null,{\"a\":false}]}";
  ASSERT_TRUE(JsonMapper::TryToObject<Sample>(text));
  for (size_t size = 0; size < text.size(); ++size) {
    // An exact allocation, so that the sanitizer sees a read past the end.
    const std::vector<char> cut(text.begin(), text.begin() + size);
    EXPECT_FALSE(JsonMapper::TryToObject<Sample>({cut.data(), size})) << size;
  }
}

TEST(JsonMapper, StopsAtAHundredLevels) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(Json::Parse(nested(100)).ToString(), nested(100));
  EXPECT_FALSE(Json::TryParse(nested(101)));
  // The skipping of unknown values has to count levels too, or a million brackets would exhaust
  // the stack.
  EXPECT_FALSE(JsonMapper::TryToObject<Sample>("{\"unknown\":" + nested(1'000'000) + "}"));

  const auto ring = std::make_shared<Sample>();
  ring->next = ring;
  EXPECT_THROW(JsonMapper::ToJson(ring), JsonError);
  // Breaks the cycle, since a shared pointer that holds itself is never freed.
  ring->next = nullptr;
}

TEST(Json, IsBuiltInOrderAndReadForgivingly) {
  Json body = Json::Object({{"z", 1}, {"a", Json::Array({"x", 2.5})}});
  body["m"]["deep"] = true;
  // Assigning to an existing key keeps its place, so z still comes first.
  body["z"] = Outcome::Late;
  EXPECT_EQ(body.ToString(), R"({"z":1000,"a":["x",2.5],"m":{"deep":true}})");
  EXPECT_EQ(body.Get("a").At(1).AsInt(), 2);
  EXPECT_EQ(body.Get("a").At(0).AsInt(-1), -1);
  EXPECT_TRUE(body.Get("none").At(3).Get("x").IsNull());
  EXPECT_EQ(Json::Parse("-1e30").AsInt(), INT32_MIN);
  EXPECT_EQ(Json::Parse(R"({"a":1,"a":2})").Get("a"), Json(2.0));
  // The source is a part of the tree that is being replaced, so the assignment may not free the
  // old content before it has taken the new.
  body = body["m"];
  EXPECT_TRUE(body.Remove("deep"));
  EXPECT_EQ(body, Json::Object());
}

TEST(EnumNames, ServeSparseAndNegativeValues) {
  EXPECT_EQ(EnumName(Outcome::Failed), "Failed");
  EXPECT_EQ(EnumName(Outcome::Late), "Late");
  EXPECT_EQ(EnumName(static_cast<Outcome>(5)), "5");
  EXPECT_EQ(TryParseEnum<Outcome>("Late"), Outcome::Late);
  EXPECT_FALSE(TryParseEnum<Outcome>("Lat"));
  EXPECT_FALSE(TryParseEnum<Outcome>(""));
}

}  // namespace
}  // namespace yx
