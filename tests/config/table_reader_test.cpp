/*
 * Checks the binary table format from both sides: hand-built bytes go through ParseExcelData into
 * a Config, and WriteTables turns a Config back into bytes. The small helpers nest to spell out a
 * file, in which a row is a tag, a byte count and then its fields, each under a tag of its own.
 * Loading also prepares the key lookups, so the later tests cover repeated keys, misses and
 * lookups after rows have moved.
 */
#include "game/config/table_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/config/config.h"
#include "game/config/parse_excel_data.h"
#include "tables/table_writer.h"

namespace yx {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The s suffix keeps the zero bytes, at which a plain C string would end. The whole equals Int(6)
// + "TABTOY" + Int(2).
const std::string kHeader = "\x06\0\0\0TABTOY\x02\0\0\0"s;
constexpr int kSectRow = 0xA0001;
constexpr int kSectNameRow = 0xA0003;
constexpr int kPlotRow = 0xA0004;

// Copies the value's bytes in the machine's own order, which agrees with the literals here on a
// little-endian machine.
std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
std::string Number(int tag, int value) { return Int(tag) + Int(value); }
std::string Framed(int tag, const std::string& bytes) { return Number(tag, bytes.size()) + bytes; }
std::string Id(int id) { return Number(0x10000, id); }

Config Parse(const std::string& bytes) {
  ParseExcelData loader;
  loader.bytes = bytes;
  loader.InitData();
  // The Config is copied out of the loader, so a lookup has to find rows of the copy; the pointer
  // comparison in ARepeatedKeyFailsTheLoad depends on that.
  return *loader.config;
}

TEST(TableFormat, ARowIsStoredByteForByte) {
  // The row's count, 0x12, is 18: eight bytes for the ID entry and ten for the string entry, which
  // is a tag, the length 2 and AB.
  const std::string bytes = kHeader + "\x03\0\x0A\0\x12\0\0\0\0\0\x01\0\x07\0\0\0\x01\0\x06\0\x02\0\0\0AB"s;
  const Config config = Parse(bytes);
  ASSERT_NE(config.GetNameMenPaiByID(7), nullptr);
  EXPECT_EQ(config.GetNameMenPaiByID(7)->Name, "AB");
  EXPECT_EQ(WriteTables(config), bytes);
}

TEST(TableFormat, EveryKindOfFieldSurvivesWritingAndReading) {
  Config written;
  // These values are easily dropped or narrowed: an empty string, a pair of zeros, a number too
  // big for 32 bits, and a weight of 0, which would read back as the default 200 if it were left
  // out.
  written.Plot = {{.ID = 1,
                   .year = -1,
                   .content = {"云", ""},
                   .typeEvent = TypeEvent::Union,
                   .FightValue = {0, 1LL << 40},
                   .AddFrair = {{0, 0}, {3, -1}},
                   .weight = 0}};
  written.XianMen = {{.Index = 1, .IsShowMap = false}};
  written.Vertical = {{.paramPractice = {0, 0, 2.5f, 0}, .MonsterGrowthGainNum = 9}};

  const Config read = Parse(WriteTables(written));
  const PlotDefine& plot = read.Plot.at(0);
  EXPECT_EQ(plot.year, -1);
  EXPECT_EQ(plot.content, written.Plot[0].content);
  EXPECT_EQ(plot.typeEvent, TypeEvent::Union);
  EXPECT_EQ(plot.FightValue.Y, 1LL << 40);
  EXPECT_EQ(plot.AddFrair, written.Plot[0].AddFrair);
  EXPECT_EQ(plot.weight, 0);
  EXPECT_FALSE(read.XianMen.at(0).IsShowMap);
  EXPECT_EQ(read.GetVertical()->paramPractice.W, 2.5f);
  EXPECT_EQ(read.GetVertical()->MonsterGrowthGainNum, 9);
}

TEST(TableReader, TakesOddValuesAsTheyCome) {
  // The later of two IDs wins, and the second Revenge replaces the first whole, so its first
  // number is 0 and not 5. The entry tagged 0x10004 shares its low half with the content strings'
  // 0x60004, yet adds nothing to them.
  const std::string entries = Id(1) + Id(2) + Int(0x70006) + "\x02" + Number(0x80007, 99) +
                              Framed(0x9000B, Number(0x10000, 5)) + Framed(0x9000B, Number(0x10001, 6)) +
                              Framed(0x60004, "a\xFF") + Number(0x10004, 12345) + Framed(0x60004, "b");
  // A negative row length gives a row of defaults, and three leftover bytes, too few for a tag,
  // end the load without an error.
  const Config config = Parse(kHeader + Framed(kPlotRow, entries) + Number(kPlotRow, -8) + "xyz");
  ASSERT_EQ(config.Plot.size(), 2);
  const PlotDefine& plot = config.Plot[0];
  EXPECT_EQ(plot.ID, 2);
  EXPECT_TRUE(plot.isHaveEvent);
  EXPECT_EQ(static_cast<int>(plot.typeEvent), 99);
  EXPECT_EQ(plot.Revenge, (Vec2{0, 6}));
  EXPECT_THAT(plot.content, ElementsAre("a\uFFFD", "b"));
  EXPECT_EQ(config.Plot[1].weight, 200);
}

TEST(TableReader, AForeignHeaderLeavesEveryTableEmpty) {
  for (const std::string& header : {Int(6) + "tabtoy" + Int(2), Int(6) + "TABTOY" + Int(3)}) {
    const Config config = Parse(header + Framed(kPlotRow, Id(1)));
    EXPECT_TRUE(config.Plot.empty());
    EXPECT_THROW(config.GetVertical(), TableError);
  }
}

TEST(TableReader, NeverReadsPastTheData) {
  const std::string row = Framed(kSectNameRow, Id(7) + Framed(0x60001, "AB"));
  std::vector<std::string> files = {"", kHeader + Number(kPlotRow, INT32_MAX) + Id(1),
                                    kHeader + Number(kSectNameRow, INT32_MAX) + Number(0x60001, 1000) + "AB"};
  // Cuts begin at 4 because a shorter remainder cannot hold a tag and passes for the end of the
  // data. The row has 26 bytes, so the longest cut keeps 25.
  for (std::size_t cut = 4; cut < row.size(); ++cut) files.push_back(kHeader + row.substr(0, cut));
  for (const std::string& file : files) {
    EXPECT_THAT([&] { Parse(file); }, ThrowsMessage<TableError>(StrEq("Out of struct bound"))) << file.size();
  }
  EXPECT_THROW(Parse(kHeader + Framed(kSectNameRow, Number(0x60001, -1))), TableError);
}

TEST(Config, ARepeatedKeyFailsTheLoad) {
  EXPECT_THROW(Parse(kHeader + Framed(kPlotRow, Id(1)) + Framed(kPlotRow, Id(1))), TableError);
  // A sect's key is its Index, the first field; its ID may recur on another map.
  const std::string same_id = Number(0x10001, 3);
  const Config config = Parse(kHeader + Framed(kSectRow, Id(1) + same_id) + Framed(kSectRow, Id(2) + same_id));
  EXPECT_EQ(config.GetXianMenByIndex(2), &config.XianMen[1]);
}

TEST(Config, AMissGivesTheFallbackOrIsLogged) {
  Config config;
  std::vector<std::string> lines;
  config.TableLogger.AddTarget([&](TableLogger::Level, std::string_view line) { lines.emplace_back(line); });
  const PlotDefine fallback;
  EXPECT_EQ(config.GetPlotByID(4, &fallback), &fallback);
  EXPECT_EQ(config.GetPlotByID(5), nullptr);
  EXPECT_THAT(lines, ElementsAre("GetPlotByID failed, ID: 5"));
}

TEST(Config, LookupsStayRightAfterATipIsRemoved) {
  Config config;
  config.LoadingTips = {{.ID = 1}, {.ID = 2}, {.ID = 3}};
  config.BuildIndexes();
  // ID 2 moves from slot 1 to slot 0 with no new call to BuildIndexes, so a lookup cannot simply
  // trust the slot it had before.
  config.LoadingTips.erase(config.LoadingTips.begin());
  EXPECT_EQ(config.GetLoadingTipsByID(2), &config.LoadingTips[0]);
  EXPECT_EQ(config.GetLoadingTipsByID(3), &config.LoadingTips[1]);
}

}  // namespace
}  // namespace yx
