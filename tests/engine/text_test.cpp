/*
 * Tests text layout and markup: line breaks, tag nesting, shrinking to fit, caret positions and
 * the log of missing glyphs. LinesOf turns a layout back into one string, so a line-breaking case
 * is just a text and its expected lines.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using TextTest = EngineTest;

/// The lines, joined by "|", in a box that holds four Chinese characters across.
std::string LinesOf(std::string_view text) {
  const TextLayout layout(text, {.size = 10}, {0, 0, 40, 1000});
  std::string lines;
  int line = 0;
  for (const TextLayout::Character& each : layout.Characters()) {
    // std::exchange stores the new line number and returns the old one, so the bar is written
    // once, before the first character of a new line. A newline character belongs to the line it
    // ends.
    if (std::exchange(line, each.line) != each.line) lines += '|';
    utf8::Append(lines, each.character);
  }
  return lines;
}

TEST_F(TextTest, LinesBreakAsChineseIsSet) {
  const std::pair<const char*, const char*> cases[] = {
      {"天地玄黄宇宙", "天地玄黄|宇宙"}, {"天地玄黄，宇宙", "天地玄|黄，宇宙"}, {"天地玄黄！」宇", "天地玄|黄！」宇"},
      {"天地玄「黄」", "天地玄|「黄」"}, {"灵石共12345", "灵石共|12345"},       {"天\n地", "天\n|地"},
      {"！！！！！！", "！！！！|！！"}, {"天地<b>玄黄</b>宇", "天地玄黄|宇"},  {"力3.31万", "力|3.31万"},
      {"力3.31亿", "力|3.31亿"},         {"天地玄黄万", "天地玄黄|万"}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(text), lines);
  // A box of negative width still takes one character a line.
  EXPECT_EQ(TextLayout("天地", {}, {0, 0, -5, 0}).LineCount(), 2);
}

TEST_F(TextTest, TagsNestAndAnythingElseStaysText) {
  // Each closing tag ends the innermost open tag of its own kind: 丙 returns to the first colour,
  // and 丁 stays bold after the last colour closes.
  const auto styled = ParseMarkup("<color=#ff000080>甲<color=#00ff00><size=99999>乙</size></color><b>丙</color>丁");
  ASSERT_EQ(styled.size(), 4u);
  EXPECT_EQ(styled[0].color->ToBytes(), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(styled[1].color, Color::Rgb(0x00ff00));
  EXPECT_LT(styled[1].size, 1000);
  EXPECT_EQ(styled[2].color, styled[0].color);
  EXPECT_TRUE(styled[3].bold && !styled[3].color);
  for (const char* text : {"1<2>3", "<", "<color=#zz>", "<size=-1>", "<size=>", "<color=", "<>"}) {
    EXPECT_EQ(StripMarkup(text), text);
  }
  EXPECT_EQ(StripMarkup("</b></size>甲</color>"), "甲");
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
  const auto sizeIn = [](float width) {
    return TextLayout("天地玄黄", {.size = 40, .wrap = false, .minSize = 20}, {0, 0, width, 100}).FontSize();
  };
  EXPECT_EQ(sizeIn(160), 40);
  // Four characters share the width: 120 / 4 = 30. A width of 10 would need 2.5, so minSize holds
  // it at 20.
  EXPECT_EQ(sizeIn(120), 30);
  EXPECT_EQ(sizeIn(10), 20);
}

TEST_F(TextTest, FitsItsOwnMeasureAndFindsItsCarets) {
  const char* text = "第 12 年，<size=51>大吉</size>";
  const Vector2 size = TextLayout::Measure(text, {.size = 37});
  const TextLayout layout(text, {.size = 37, .horizontal = HorizontalAlign::Right}, Rect::Between({}, size));
  EXPECT_EQ(layout.LineCount(), 1);
  EXPECT_NEAR(layout.CaretAt(SIZE_MAX).x, size.x, 0.01);
  // There is one more caret than characters, hence <=.
  for (size_t i = 0; i <= layout.Characters().size(); ++i) EXPECT_EQ(layout.IndexAt(layout.CaretAt(i).Center()), i);
}

TEST_F(TextTest, AMissingGlyphIsAFaultUnlessThePlayerTypedIt) {
  TextLayout::Measure("\U0001F9C4", {.typedByPlayer = true});
  // U+1F9C4 is not reported here either, having first been met in typed text.
  TextLayout::Measure("宗门\U0001F9C4\n\U0001F9C5", {});
  EXPECT_THAT(Log::TakeFaults(), testing::ElementsAre("missing glyph U+1F9C5"));
}

}  // namespace
}  // namespace yx
