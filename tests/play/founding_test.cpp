/*
 * Covers founding a sect: naming it, its master and the family tree, the root rewards from videos,
 * and the choice of talents. Player data is loaded in the fixture's constructor, before any screen
 * opens. Input goes through the platform's event queue as a player's would, and each test ends by
 * comparing what reached the sect with what was entered. Several steps expect the same toast
 * twice, so a wait between them lets the old one fade.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/activities/talents/select_talent_view.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/sim/helpers/profanity_filter.h"
#include "support/founding_steps.h"
#include "support/main_screen_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

class FoundingTest : public MainScreenTest {
 protected:
  FoundingTest() { LoadPlayerData(); }

  // The view's live list; it changes with a new batch, so a test that needs the offer later has to
  // copy it.
  static const std::vector<int>& Offer() {
    return UIManager::GetSingletonView<UISelectTalentView>()->Ui().listShowTalent;
  }

  void ExpectToast(std::string_view button, std::string_view toast) {
    Tap(button);
    ExpectToast(toast);
  }
  // Polls for up to a second, as the toast may come some frames after its cause.
  void ExpectToast(std::string_view toast) {
    EXPECT_TRUE(RunUntil([&] { return Shows(toast); }, 1)) << toast;
  }
  /// Empties a field and gives it what the player does next, without ending its edit.
  void Enter(std::string_view field, std::vector<InputEvent> input) {
    Tap(field);
    // Both keys go in front of the given input, so the old text is cleared before the new arrives,
    // all in one queue.
    input.insert(input.begin(), {{.kind = InputEvent::Kind::Key, .key = Key::SelectAll},
                                 {.kind = InputEvent::Kind::Key, .key = Key::Backspace}});
    for (InputEvent& event : input) platform.Queue(std::move(event));
    RunFrames();
  }
};

TEST_F(FoundingTest, ACharacterThatTheFontCannotDrawNeverReachesTheSect) {
  using Kind = InputEvent::Kind;
  Open("UICreateMenPaiView");
  Type("inputMenPaiName", "玄🐉宗");
  ExpectToast("无法显示的字符已略去");
  Wait(1.5);
  // The second of three ways in: typed, pasted, and left uncommitted in the input method. Each
  // must drop the dragon and keep the rest, which gives 玄宗 and 周云岫.
  platform.clipboard = "🐉周";
  Enter("inputFirstName", {{.kind = Kind::Key, .key = Key::Paste}});
  ExpectToast("无法显示的字符已略去");
  Wait(1.5);
  // Left in the input method when the player confirms.
  Enter("inputRoleName", {{.kind = Kind::Composition, .text = "云🐉岫", .compositionCaret = 3}});
  ExpectToast("创建门派", "无法显示的字符已略去");
  Until("踏上仙途");
  EXPECT_EQ(Sect().NameGuild, "玄宗");
  EXPECT_EQ(Sect().GetMaster()->name, "周云岫");
}

TEST_F(FoundingTest, ANameCutToItsLimitSaysSo) {
  Open("UICreateMenPaiView");
  // Four characters are cut to two, leaving 欧阳; the two of 逍遥 fit their limit and so bring no
  // toast.
  Type("inputFirstName", "欧阳司马");
  ExpectToast("最多只能输入2个字");
  Type("inputRoleName", "逍遥");
  Wait(1.5);
  EXPECT_FALSE(Shows("最多只能输入4个字"));
  ConfirmNames(*this);
  EXPECT_EQ(Sect().GetMaster()->name, "欧阳逍遥");
}

// White space alone is an empty name, and a good one loses its white space at both ends.
TEST_F(FoundingTest, BadNamesAreRefusedAndGoodOnesKept) {
  // The list holds one word to a line. The name "a*" below is refused with the same toast although
  // it is not listed.
  ProfanityFilter::Init("妖道\n魔");
  Open("UICreateMenPaiView");
  const struct {
    const char *field, *bad, *toast, *good;
  } cases[] = {{"inputMenPaiName", "妖道宗", "有敏感词需处理", "青云门"},
               {"inputTree#18", "魔", "有敏感词需处理", "终"},
               {"inputRoleName", "a*", "有敏感词需处理", "逍遥"},
               {"inputFirstName", "", "门派姓氏为空", "欧阳"},
               {"inputTree#1", "", "十八代族谱有空名字", "始"},
               {"inputMenPaiName", "    ", "门派名称为空", " 青云门\u3000"},
               {"inputFirstName", "\u3000\u3000", "门派姓氏为空", "欧阳"},
               {"inputRoleName", " \u3000 ", "主角名称为空", "逍遥 "},
               {"inputTree#3", "\u3000", "十八代族谱有空名字", "始"}};
  for (const auto& [field, bad, toast, good] : cases) {
    Type(field, bad);
    ExpectToast("创建门派", toast);
    EXPECT_EQ(Sect().GetMaster(), nullptr) << field;
    // The good value goes in before the next case, so that each attempt has a single fault and its
    // toast can be told apart.
    Type(field, good);
    Wait(1.5);
  }
  ConfirmNames(*this);
  EXPECT_EQ(Sect().NameGuild, "青云门");
  EXPECT_EQ(Sect().GetMaster()->name, "欧阳逍遥");
  // Field #3 is element 2, and #18 the last.
  EXPECT_EQ(Sect().list18GenerateTree->at(2), "始");
  EXPECT_EQ(Sect().list18GenerateTree->back(), "终");
  EXPECT_THAT(Sect().listFriar.back()->name, testing::StartsWith("欧阳始"));
}

TEST_F(FoundingTest, VideosGiveASingleRootAndABlessingWhenRefreshesHaveRunOut) {
  EditTuning().timesRefreshCleverRoot = 1;
  EditTuning().ADMasterSpeedPracticeUP = 50;
  Open("UICreateMenPaiView");
  ExpectToast("buttonRefresh", "刷新完成！");
  ExpectToast("buttonRefresh", "刷新次数不足！");

  // Closing the video early gives the screen back without the reward: the factor stays 1. Watched
  // to its end, it becomes 1 + 50/100 = 1.5.
  Tap("buttonBlessAd");
  Until("btnAdClose");
  Tap("btnAdClose");
  Until("buttonBlessAd");
  EXPECT_EQ(StaticHelper::fADMasterSpeedPracticeUP, 1);
  Tap("buttonBlessAd");
  ASSERT_TRUE(RunUntil([&] { return Shows("灵根祝福完成！"); }));
  EXPECT_EQ(StaticHelper::fADMasterSpeedPracticeUP, 1.5f);

  Until("buttonSingleRootAd");
  // The blessing can be had once; its button stops taking taps.
  EXPECT_FALSE(TakesTaps("buttonBlessAd"));
  Tap("buttonSingleRootAd");
  ASSERT_TRUE(RunUntil([&] { return Shows("天赐灵根完成！"); }));
  Until("创建门派");
  ConfirmNames(*this);
  EXPECT_EQ(Tables().GetCleverRootByID(Sect().GetMaster()->idCleverRoot)->TypeClever, TypeCleverRoot::Single);
}

TEST_F(FoundingTest, TwoTalentsAreTakenInTheOrderPicked) {
  StaticHelper::isEmptyPackage = true;
  Open("UISelectDifficultyView");
  Tap("btnCharDiff");
  ConfirmNames(*this);
  Tap("buttonSelect#1");
  Tap("buttonSelect#2");
  // A new batch drops the two picks made before it, so going on is refused until two are chosen
  // again.
  Tap("换一批");
  Until("踏上仙途");
  ExpectToast("踏上仙途", "请选择2条天赋");

  const std::vector<int> offer = Offer();
  EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 10u);
  Tap("buttonSelect#2");
  Tap("buttonSelect#10");
  ExpectToast("buttonSelect#1", "选择天赋已满");
  // Unpicking #2 and then taking #1 leaves #10 as the earlier pick, hence offer[9] before
  // offer[0].
  Tap("buttonSelect#2");
  Tap("buttonSelect#1");
  Tap("踏上仙途");
  Until("UIMainView");
  EXPECT_THAT(Sect().listTalent, ElementsAre(offer[9], offer[0]));
  EXPECT_EQ(Sect().GetMaster()->listTalent, Sect().listTalent);
  EXPECT_NE(Sect().curSelectMapID, 1) << "the hard difficulty has maps of its own";
}

TEST_F(FoundingTest, AShortTableOfTalentsIsOfferedWhole) {
  // Fewer rows than the usual ten; all three are offered, and two can still be picked.
  EditTables().Talent.resize(3);
  EditTables().BuildIndexes();
  Open("UICreateMenPaiView");
  ConfirmNames(*this);
  EXPECT_EQ(Offer().size(), 3u);
  PickTalents(*this);
  EXPECT_EQ(Sect().listTalent.size(), 2u);
}

}  // namespace
}  // namespace yx
