/*
 * Tests the formation screen from choosing a diagram and injecting equipment to laying the
 * formation and having it absorb attacks. The fixture rewrites one table row to known costs,
 * OpenWith fills the store and opens the screen, and Prepare brings it to the point where btnUP
 * can lay the formation. The diagram must be placed before pieces can be injected, and stock and
 * stones are spent when the formation is laid, not before.
 */
#include <algorithm>

#include "framework/ui/ui_manager.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "game/model/treasure/zhen_fa_manager.h"
#include "support/quiet_run_test.h"

namespace yx {
namespace {

class Formation : public QuietRunTest {
 protected:
  static constexpr int kCost = 700;

  /// A diagram that asks for five pieces, and two kinds of equipment that will do.
  Formation() : diagram(*std::ranges::find(EditTables().ZhenFa, ZhenFaType::FriarProtected, &ZhenFaDefine::Type)) {
    // Written through a reference into the table, so the game reads these same numbers: five
    // pieces, 700 stones.
    diagram.UpTreatureNum = 5;
    diagram.CostStone = kCost;
    diagram.Value = 1000;
    for (const TreasureDefine& row : Tables().Treasure) {
      // A piece counts when its rank equals the diagram's; the tests index the first two kinds, so
      // the table must hold at least two.
      if (row.typeTreasure == TypeTreasure::Equip && row.rank == diagram.UpTreatureRank) equipment.push_back(row.ID);
    }
  }

  // Replaces the whole stock, so that later counts follow from the three arguments alone.
  void OpenWith(int diagrams, int firstKind, int secondKind) {
    OpenQuietRun([=, this] {
      Sect().listTreasue.clear();
      Sect().AddTreasure({{diagram.ID, diagrams}, {equipment.at(0), firstKind}, {equipment.at(1), secondKind}});
    });
    Step("buttonMap", "UIMapView");
    Step("buttonZhenFa", "UIZhenFaView");
  }
  void Choose(std::string_view opener) {
    Step(opener, "UIUseItemFastView");
    Tap("buttonItem");
    // A tap beside the picker closes it and gives the formation screen back.
    TapAt(20, 1100);
    Until("UIZhenFaView");
  }
  void Prepare() {
    Choose("ZhenFaBtn");
    Tap("btnOneKey");
  }
  // Waits briefly for the text to appear; it serves for a state label such as 完好 as well as for a
  // toast.
  bool Says(std::string_view button, std::string_view toast) {
    Tap(button);
    Wait(0.3);
    return Shows(toast);
  }
  // A stack that has been used up may be gone from the list, which counts as 0.
  static int Stock(int id) {
    const SVec2Ptr stack = FindStack(Sect().listTreasue, id);
    return stack ? stack->Y : 0;
  }

  ZhenFaDefine& diagram;
  std::vector<int> equipment;
};

TEST_F(Formation, LayingSpendsExactlyTheDiagramThePiecesAndTheStones) {
  OpenWith(2, 2, 10);
  EXPECT_TRUE(Says("btnOneKey", "请放入阵法图"));
  Choose("ZhenFaBtn");
  Choose("btnInject");
  EXPECT_TRUE(Shows("1/5"));
  EXPECT_TRUE(Says("btnUP", "请先注满宝物"));
  EXPECT_TRUE(Says("btnOneKey", "一键注入已完成"));
  EXPECT_TRUE(Says("btnOneKey", "已注满布阵需要的宝物"));
  // One stone short is refused and leaves the pieces in place, so the next tap with exactly 700
  // succeeds without injecting again.
  Sect().stone = kCost - 1;
  EXPECT_TRUE(Says("btnUP", "灵石不足"));
  Sect().stone = kCost;
  EXPECT_TRUE(Says("btnUP", "完好"));
  EXPECT_EQ(Sect().stone, 0);
  EXPECT_EQ(Stock(diagram.ID), 1);
  EXPECT_EQ(Stock(equipment[0]), 0);
  // The five pieces are both of the first kind and three of the second: 10 - 3 leaves 7.
  EXPECT_EQ(Stock(equipment[1]), 7);

  Sect().stone = kCost;
  // A formation with no uses left still counts as one to be replaced, so the question comes up all
  // the same.
  Sect().ZhenFa.ZhenFaTimes = 0;
  Prepare();
  Step("btnUP", "UIComomSelectView");
  EXPECT_EQ(Stock(diagram.ID), 1) << "it asks before it replaces a formation";
  Step("buttonConfirm", "UIZhenFaView");
  EXPECT_EQ(Stock(diagram.ID), 0);
  EXPECT_EQ(Sect().ZhenFa.ZhenFaTimes, 2);
}

TEST_F(Formation, ItSavesTheSectFromTwoAttacksButNotAThird) {
  const auto attackEveryMonth = [] {
    MenPai& rival = *UserDataManager::Instance().listMeiPaiMap.at(1);
    // Far stronger than the sect, so that without a formation the battle is lost. The total is
    // taken after the changes, as it is derived from them.
    rival.listFriar[0]->EnterPeriod(Tables().Period.back().ID);
    rival.listFriar[0]->xw = 1'000'000'000;
    rival.totalfightValue = rival.listFriar[0]->GetEmenyFightValue();
    SetPlots({{.ID = 1,
               .content = {"敌袭"},
               .isHaveEvent = true,
               .typeEvent = TypeEvent::Battle,
               .idBattle = rival.idMenPai}});
  };
  const auto sufferAttack = [this] {
    Main().ContinueSelectPlot(1);
    Wait(1);
    TapTurn();
    Until("UIBattleResultView");
  };
  OpenWith(1, 5, 1);
  Prepare();
  Tap("btnUP");
  attackEveryMonth();
  const FriarList roster = Sect().listFriar;
  // A new formation has two uses: the first attack leaves it damaged, the second uses it up, and
  // the roster stays whole both times.
  for (const char* state : {"破损", "当前没有在使用中的护山大阵"}) {
    Step("btnClose", "UIMapView");
    Step("buttonClose", "UIMainView");
    sufferAttack();
    Step("btnSure", "UIMainView");
    EXPECT_EQ(Sect().listFriar, roster);
    WaitForTurn();
    Step("buttonMap", "UIMapView");
    Step("buttonZhenFa", "UIZhenFaView");
    EXPECT_TRUE(Shows(state));
  }
  Step("btnClose", "UIMapView");
  Step("buttonClose", "UIMainView");
  sufferAttack();
  EXPECT_EQ(Sect().GetMaster(), nullptr);
}

TEST_F(Formation, ADiagramSoldAfterItWasPlacedLaysNothing) {
  OpenWith(1, 5, 1);
  Prepare();
  // Takes the one diagram away behind the screen's back; laying must check the stock again and
  // spend nothing.
  TakeFromStack(Sect().listTreasue, diagram.ID, 1);
  const int64_t stones = Sect().stone;
  EXPECT_TRUE(Says("btnUP", "请先放入阵法图"));
  EXPECT_FALSE(Shows("5/5"));
  EXPECT_EQ(Sect().ZhenFa.ZhenFaID, 0);
  EXPECT_EQ(Sect().ZhenFaBlueImageID, 0);
  EXPECT_EQ(Sect().stone, stones);
  EXPECT_EQ(ZhenFaManager::Instance().GetInjectEquipCount(), 5);
}

TEST_F(Formation, ADiagramTakenFromTheStoreHouseIsGoneFromItOnceLaid) {
  OpenQuietRun([this] {
    Sect().listTreasue.clear();
    Sect().AddTreasure({{diagram.ID, 1}, {equipment.at(0), 5}});
  });
  Step("buttonWarehouse", "UIStoreHouseView");
  Tap("阵法");
  Step("btnClick", "UIUseZhenFaView");
  Step("btnGiveClick", "UIZhenFaView");
  Tap("btnOneKey");
  Tap("btnUP");
  EXPECT_EQ(Sect().ZhenFa.ZhenFaID, diagram.ID);
  Step("btnClose", "UIStoreHouseView");
  // The diagram was the one item under this tab, so no cell is left to tap.
  EXPECT_FALSE(TakesTaps("btnClick"));
}

TEST_F(Formation, AVideoGrantsADiagramEvenAfterTheScreenHasClosed) {
  OpenWith(1, 1, 1);
  Tap("ZhenFaSelectBtn");
  UIManager::GetSingletonView("UIZhenFaView")->Close(true);
  Wait(10);
  // Either of the two diagrams may be granted, but just one, hence the sum.
  EXPECT_EQ(Stock(30015) + Stock(30025), 1);
}

}  // namespace
}  // namespace yx
