/*
 * Checks rules of the sect simulation through their public helpers: word masking, friar sorting,
 * bulk selection and the points paid at the end of a run. Masking works on plain strings, while
 * the other tests build or found a sect and set just the fields that a rule reads. Expected values
 * are chosen so that a neighbouring rule would give a different answer.
 */
#include <gmock/gmock.h>

#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/friar_helper.h"
#include "game/sim/helpers/profanity_filter.h"
#include "game/sim/run/finish_view.h"
#include "support/engine_test.h"
#include "support/run_builder.h"

namespace yx {
namespace {

using SectHelpers = EngineTest;
using testing::ElementsAre;

TEST_F(SectHelpers, BannedWordsAreMaskedCharacterByCharacter) {
  // The list mixes line endings, an empty line and entries containing stars. Masking counts
  // characters and not bytes: two hits of two Chinese characters give four stars. Filter returns
  // whether the text changed, so "**", which masks to itself, gives false.
  ProfanityFilter::Init("妖道\r\n\r\nBad\n**\nx*\n");
  const std::pair<std::string, std::string> cases[] = {{"妖道妖道宗", "****宗"}, {"so bAD", "so ***"}, {"xx*", "***"},
                                                       {"云岫宗", "云岫宗"},     {"**", "**"},         {"", ""}};
  for (const auto& [typed, masked] : cases) {
    std::string text = typed;
    EXPECT_EQ(ProfanityFilter::Filter(text), typed != masked) << typed;
    EXPECT_EQ(text, masked);
  }
}

TEST_F(SectHelpers, EachOrderPutsItsOwnFavouriteFirst) {
  // Four disciples make a list of five, since the run has one friar besides them. They start out
  // equal, and each of the later ones then gets what puts it first in one order.
  const FriarList all = BuildRun({.disciples = 4}).listFriar;
  for (const FriarPtr& friar : all) {
    friar->EnterPeriod(Tables().Period.front().ID);
    friar->listTalent.clear();
    friar->xw = 10;
    friar->extraAgeLimit = 500;
  }
  all[1]->EnterPeriod(Tables().Period.back().ID);
  all[1]->xw = 1'000'000;
  // Just one more than all[1], enough to win by `xw`, while the last period still puts all[1]
  // ahead by fight value.
  all[2]->xw = 1'000'001;
  all[2]->hurtStatusLastTime = 1;
  all[3]->extraAgeLimit = 0;
  all[4]->hurtStatusLastTime = 9;
  const auto sorted = [&](SortFriarType order) {
    // Starts from the reverse, so that a sort which did nothing would fail even the default order.
    FriarList list(all.rbegin(), all.rend());
    FriarHelper::SortFriarList(list, order);
    return list;
  };
  EXPECT_THAT(sorted(SortFriarType::Defalut), ElementsAre(all[0], all[1], all[2], all[3], all[4]));
  EXPECT_EQ(sorted(SortFriarType::XiuWei).front(), all[2]);
  EXPECT_EQ(sorted(SortFriarType::FightValue).front(), all[1]);
  EXPECT_EQ(sorted(SortFriarType::RemainingLife).front(), all[3]);
  EXPECT_EQ(sorted(SortFriarType::HurtStatus).front(), all[4]);
}

TEST_F(SectHelpers, TheSliderMarksFromTheFrontAndUnmarksFromTheBack) {
  const FriarList all = BuildRun({.disciples = 5}).listFriar;
  // Indices 1 and 5 are marked already. Going up to 4 adds 0 and 2 from the front; going down to 1
  // drops 5, 2 and 1 from the back.
  all[1]->isSelected = all[5]->isSelected = true;
  FriarHelper::SelectCount(all, 4);
  EXPECT_THAT(FriarHelper::Selected(all), ElementsAre(all[0], all[1], all[2], all[5]));
  FriarHelper::SelectCount(all, 1);
  EXPECT_THAT(FriarHelper::Selected(all), ElementsAre(all[0]));
}

TEST_F(SectHelpers, SpiritPointsFollowTheRootOfTheBestCultivation) {
  MenPai& sect = FoundSect();
  VerticalDefine& tuning = StaticHelper::configExcel->Vertical.front();
  tuning.realYuanMulFactor = 3;
  const struct {
    int64_t best;
    int div, difficulty, points;
  } cases[] = {{40'000, 100, 1, 60}, {40'000, 100, 2, 120}, {40'100, 100, 2, 122},
               {0, 100, 2, 1},       {16, 0, 1, 12},        {INT64_MAX, 1, 2, INT32_MAX}};
  // The cases fit ceil(sqrt(best / div) * 3) * difficulty. 40,100 / 100 is 401, its root times 3
  // is about 60.07, which rounds up to 61 and doubles to 122; rounding last would give 121. A
  // divisor of 0 acts as 1, the least result is 1, and the largest is capped at INT32_MAX.
  for (const auto& [best, div, difficulty, points] : cases) {
    sect.RecordMaxMenPaiXW = best;
    tuning.realYuanDiv = div;
    UserDataManager::Instance().gameSettingUserData->SelectDifficulty = difficulty;
    EXPECT_EQ(UIFinishView::GetZhenyuan(), points) << best;
  }
}

}  // namespace
}  // namespace yx
