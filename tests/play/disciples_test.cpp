/*
 * Plays through the disciple list and the sect overview: filtering and sorting, injuries, gifts,
 * dismissals, ranking and the expedition. Each test sets up the sect directly, walks the screens
 * with Go, and compares what is listed or shown with the sect's own data. Rows named with # count
 * from one, while the lists behind them count from zero, so buttonHeader#2 belongs to Listed()[1].
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "game/activities/items/use_item_view.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/tables.h"
#include "game/sim/disciples/disciple_view.h"
#include "game/sim/disciples/friar_detail_info_view.h"
#include "game/sim/main_screen/men_pai_top_info.h"
#include "game/sim/overview/show_menpai_view.h"
#include "support/main_screen_test.h"

namespace yx {
namespace {

class DisciplesTest : public MainScreenTest {
 protected:
  // Reads the open view's own list, so the disciple view must exist; each call sees the filter and
  // order of that moment.
  static const FriarList& Listed() { return UIManager::GetSingletonView<UIDiscipleView>()->Ui().tempListFriar; }

  // The second name may be a view or a button: waiting for a button of the screen below shows that
  // the one above has gone.
  void Go(std::string_view button, std::string_view view) {
    Tap(button);
    Until(view);
  }
  void ExpectToast(std::string_view button, std::string_view toast) {
    Tap(button);
    EXPECT_TRUE(RunUntil([&] { return Shows(toast); }, 1)) << toast;
  }
};

TEST_F(DisciplesTest, ATabOfOnePageNarrowsTheOtherAndTheOrderCarriesOver) {
  OpenRun({.realm = TypePeriod::Zhuji, .disciples = 12, .atWork = true});
  // A copy, because sorting the view must be shown not to reorder the sect itself.
  const FriarList roster = Sect().listFriar;
  const FriarList practising = Sect().GetTaskFriars(TypeTask::TaskPractice);
  // Injures the last of them, so that sorting by injury has to bring him from the back to the
  // front.
  practising.back()->hurtStatusLastTime = 1;
  Go("buttonFollower", "UIDiscipleView");
  EXPECT_TRUE(Shows("全部：13人"));

  Tap("任务:全部");
  Tap(Format("修炼：{0}人", practising.size()));
  Go("btnSelectSort", "UISortShowListView");
  Go("伤情", "btnSelectSort");
  EXPECT_TRUE(Shows("排序：伤情"));
  Tap("境界:全部");
  EXPECT_TRUE(Shows("任务:修炼"));
  EXPECT_THAT(Listed(), testing::UnorderedElementsAreArray(practising));
  EXPECT_EQ(Listed().front(), practising.back());
  EXPECT_EQ(Sect().listFriar, roster) << "the sect's own order is left alone";

  Tap("化神：0人");
  EXPECT_TRUE(Shows("没有这样的弟子"));
}

TEST_F(DisciplesTest, TheBadgeExplainsAnInjuryAndThePortraitOpensTheDetails) {
  EditTuning().hurtLightXiuWeiPer = 0.7f;
  EditTuning().hurtLightTipsContent = "只算{0}%";
  OpenRun();
  Sect().GetMaster()->hurtStatusLastTime = 1;
  // Twelve kinds, one of each, make the master's details longer than the disciple's: 16 places
  // against 12.
  for (size_t i = 0; i < 12; ++i) AddToStack(Sect().GetMaster()->listTreasure, Tables().Treasure.at(i).ID, 1);
  Go("buttonFollower", "UIDiscipleView");
  Go("btnHurt", "UIComomPopView");
  EXPECT_TRUE(Shows("只算70%"));
  Go("buttonConfirm", "buttonHeader");

  const auto places = [] {
    return UIManager::GetSingletonView<UIFriarDetailInfoView>()->Ui().uiFriarDetailInfoScrollView->Items().size();
  };
  Go("buttonHeader#1", "UIFriarDetailInfoView");
  EXPECT_TRUE(Shows(Sect().GetMaster()->GetHurtDesc()));
  EXPECT_EQ(places(), 16u);
  Go("buttonClose", "buttonHeader");
  Go("buttonHeader#2", "UIFriarDetailInfoView");
  EXPECT_EQ(UIManager::GetSingletonView<UIFriarDetailInfoView>()->GetFriar(), Listed()[1]);
  EXPECT_EQ(places(), 12u);
}

TEST_F(DisciplesTest, AGiftGoesOnlyToOneWhoCanCarryItAndShowsAmongHisThings) {
  const auto equipment = std::ranges::find(Tables().Treasure, TypeTreasure::Equip, &TreasureDefine::typeTreasure);
  OpenRun({.disciples = 1});
  const FriarPtr disciple = Sect().listFriar.back();
  // Fills the master up to what he can equip, so his row is masked while the disciple's stays open
  // to the gift.
  AddToStack(Sect().GetMaster()->listTreasure, equipment->ID, Sect().GetMaster()->GetCanEquipTreasureNum());
  Sect().AddTreasure(Vec2{equipment->ID, 1});
  UIManager::ShowView<UIUseItemView>({._sVec2 = FindStack(Sect().listTreasue, equipment->ID)});
  Until("UIUseItemView");
  Go("btnGiveClick", "UIDiscipleView");
  const auto rows = UIManager::GetSingletonView<UIDiscipleView>()->Ui().discipleListAdapter->VisibleCells();
  EXPECT_TRUE(rows.at(0)->objMask->IsActive());
  EXPECT_FALSE(rows.at(1)->objMask->IsActive());
  // The master's masked row ignores the tap; if it took the gift, the list would close and the
  // next step would fail.
  Tap("btnClick#1");
  Go("btnClick#2", "buttonFollower");
  ASSERT_NE(FindStack(disciple->listTreasure, equipment->ID), nullptr);

  Go("buttonFollower", "UIDiscipleView");
  Go("buttonHeader#2", "UIFriarDetailInfoView");
  Go("btnClick#1", "UICancelItemView");
  EXPECT_TRUE(Shows(equipment->Name));
}

TEST_F(DisciplesTest, DismissalTakesThePickedAndNeverTheMaster) {
  OpenRun({.disciples = 6});
  Go("buttonMaster", "UIShowMenpaiView");
  Go("btnLayoff", "UIDiscipleView");
  // The total leaves out the master: of seven in the sect six can go, and a tap on the slider
  // picks three.
  Tap("sliderSelect");
  EXPECT_TRUE(Shows("3/6"));
  Tap("灵根:全部");
  EXPECT_TRUE(Shows("0/6")) << "another page starts afresh";

  // Held before the dismissal, since the list that it comes from changes with it. It is row #2,
  // which is unpicked below after everyone was picked.
  const FriarPtr spared = Listed()[1];
  Tap("全选");
  EXPECT_TRUE(Shows("取消全选"));
  Tap("btnClick#2");
  EXPECT_FALSE(Shows("取消全选"));
  Go("btnSure", "UIComomPopView");
  // They are gone as soon as the popup appears; confirming it just leads back to the overview.
  EXPECT_THAT(Sect().listFriar, testing::ElementsAre(Sect().GetMaster(), spared));
  Go("buttonConfirm", "btnLayoff");
  EXPECT_TRUE(Shows(Format("2/{0}", Sect().limitFriar))) << "the overview's top bar";

  Sect().RemoveFriar(spared);
  ExpectToast("btnLayoff", "暂无弟子可以遣散");
}

TEST_F(DisciplesTest, TheOverviewRanksTheSectAndKeepsOneTopBar) {
  OpenRun();
  std::vector<MenPaiPtr>& rivals = UserDataManager::Instance().listMeiPaiMap;
  // Each pair gives the number of stronger rivals and the title: two put the sect third, still
  // among the first three, while 19 and 20 are the two sides of a boundary.
  const std::pair<int, const char*> cases[] = {{0, "仙门至尊"}, {2, "三大世家"}, {19, "举足轻重"}, {20, "不足挂齿"}};
  for (const auto& [stronger, title] : cases) {
    rivals.clear();
    // The first is the sect's equal, which costs it no place.
    for (int lead = 0; lead <= stronger; ++lead) {
      rivals.emplace_back(std::make_shared<MenPai>())->totalfightValue = Sect().CalcMenPaiFightValue(false) + lead;
    }
    Go("buttonMaster", "UIShowMenpaiView");
    EXPECT_TRUE(Shows(title));
    const Node* overview = UIManager::GetSingletonView<UIShowMenpaiView>()->ViewObject;
    // The overview is opened four times in this test, so a bar left over from an earlier visit
    // would be counted here.
    EXPECT_EQ(overview->GetComponentsInChildren<UIMenPaiTopInfoComponent>().size(), 1u);
    Go("btnClose", "buttonMaster");
  }
}

TEST_F(DisciplesTest, TheExpeditionCannotBeChangedWhileItIsOut) {
  // With departure in month 4 and settlement in month 9, month 9 itself still counts as out; month
  // 10 is the first in which the choice opens.
  EditTuning().monthExpeditionOut = 4;
  EditTuning().monthSettlement = 9;
  OpenRun({.month = 9});
  Go("buttonMaster", "UIShowMenpaiView");
  ExpectToast("buttonExplore", Tuning().toastNotExplore);
  ++Sect().Month;
  Go("buttonExplore", "UIAssignTaskMasterRoomView");
}

}  // namespace
}  // namespace yx
