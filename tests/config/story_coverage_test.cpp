#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "tables/story_figures.h"
#include "tables/table_rules.h"

namespace yx {
namespace {

TEST(StoryCoverage, BothDifficultiesAreToldToTheLastYear) {
  TableSource source(InstallFolder() / "table_sources");
  TableRules(source).CheckAll();
  ASSERT_THAT(source.Problems(), ::testing::IsEmpty());

  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    const StoryFigures story = MeasureStory(source.Tables(), mode);
    EXPECT_GE(story.events, 300);
    EXPECT_GE(story.choices, 100);
    EXPECT_GE(story.arcs, 12);
    EXPECT_GE(story.revenges, 10);
    // Enough variants that a second life, or a reborn master's childhood, seldom tells the same story as the first.
    EXPECT_GE(story.fewestFoundingVariants, 5);
    EXPECT_EQ(story.talentsWithoutEvent, 0);
    EXPECT_GE(story.monthsWithVariants, 200);
    EXPECT_LE(story.longestSilence, 24);
    // A choice stops automatic play: on average no more than one in two years, and none awaited much beyond five.
    EXPECT_LE(story.choiceMonths, (source.Tables().Vertical[0].maxTime - 20) / 2);
    EXPECT_LE(story.longestWaitForChoice, 72);
  }
}

TEST(StoryCoverage, CountsOnlyWhatARunCanMeet) {
  Config config;
  config.Vertical = {{.maxTime = 25}};
  config.Talent = {{.ID = 1}, {.ID = 2}};
  config.Plot = {
      {.ID = 1, .month = 10, .listEvent = {2, 3}, .listSelect = {"a", "b"}},
      {.ID = 2, .content = {"left", "威望+1"}, .pid = 1},
      {.ID = 3, .content = {"right", "威望+1"}, .pid = 1},
      {.ID = 4, .month = 30, .Talent = 1},
      {.ID = 5, .mode = 2, .month = 40},
      {.ID = 6, .month = 61},
  };
  config.BuildIndexes();

  const StoryFigures easy = MeasureStory(config, 1);
  EXPECT_EQ(easy.events, 2);
  EXPECT_EQ(easy.choices, 0);
  EXPECT_EQ(easy.talentsWithoutEvent, 1);
  EXPECT_EQ(easy.longestSilence, 50);
  EXPECT_EQ(MeasureStory(config, 2).longestSilence, 30);
}

}  // namespace
}  // namespace yx
