/*
 * Checks the architecture framework with a toy shop: a command sends an event, a system turns it
 * into coins in a model, and a query reads them back. Each part notes its start in a shared trace,
 * which shows the order of building. The remaining tests look up utilities in the game's own
 * architecture.
 */
#include "framework/core/architecture/architecture_roles.h"
#include "framework/core/architecture/game_achitecture.h"
#include "framework/services/save/universal_save_manager.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using ArchitectureTest = EngineTest;

struct Trace {
  std::string steps;
};

void Note(const char* step) { Global<Trace>().steps += step; }

struct Paid {
  int amount = 5;
};

struct Purse : AbstractModel {
  void OnInit() override { Note("model "); }
  int coins = 0;
};

struct Clerk : AbstractSystem {
  void OnInit() override {
    Note("system ");
    // The handler finds the model when the event arrives, not when it registers.
    RegisterEvent<Paid>([this](const Paid& paid) { GetModel<Purse>()->coins += paid.amount; });
  }
};

struct Pay : AbstractCommand {
  void OnExecute() override { SendEvent<Paid>(); }
};

struct CountCoins : AbstractQuery<int> {
  int OnExecute() override { return GetModel<Purse>()->coins; }
};

struct Shop : Architecture<Shop> {
  void Init() override {
    Note("init ");
    // The system is registered before the model on purpose of the order test: models must still
    // start first.
    RegisterSystem(std::make_shared<Clerk>());
    RegisterModel(std::make_shared<Purse>());
  }
};

TEST_F(ArchitectureTest, BuildsOnceWithModelsBeforeSystems) {
  // Set before the first call of Interface, which is what builds the shop. A model registered
  // after that starts at once, hence the last "model " in the trace.
  Shop::OnRegisterPatch() = [](Shop&) { Note("patch "); };
  Shop::Interface();
  Shop::Interface().RegisterModel(std::make_shared<Purse>());
  EXPECT_EQ(Global<Trace>().steps, "init patch model system model ");
}

TEST_F(ArchitectureTest, CommandsAndQueriesReachItsOwnMembersOnly) {
  IArchitecture& shop = Shop::Interface();
  shop.SendCommand<Pay>();
  shop.SendCommand(Pay());
  TypeEventSystem::Global().Send(Paid{100});
  // Two commands pay the default 5 each. The 100 sent through the global event system must not
  // arrive, or the sum would be 110.
  EXPECT_EQ(shop.SendQuery(CountCoins()), 10);
}

TEST_F(ArchitectureTest, TheGameFindsUtilitiesByTheirRegisteredType) {
  Paid ads;
  const auto provide = [&ads](IArchitecture& game) { game.RegisterUtility<Paid>(&ads); };
  GameAchitecture::ProvideAdService(provide);
  EXPECT_EQ(GameAchitecture::Interface().GetUtility<Paid>(), &ads);
  EXPECT_NE(GameAchitecture::Interface().GetUtility<IGameSave>(), nullptr);
  // Lookup goes by the type used at registration, so asking for the concrete class finds nothing.
  EXPECT_EQ(GameAchitecture::Interface().GetUtility<UniversalSaveManager>(), nullptr);

  // A relaunch drops the provided service, so it has to be provided again.
  Relaunch();
  EXPECT_EQ(GameAchitecture::Interface().GetUtility<Paid>(), nullptr);
  GameAchitecture::ProvideAdService(provide);
  EXPECT_EQ(GameAchitecture::Interface().GetUtility<Paid>(), &ads);
}

TEST_F(ArchitectureTest, AComponentUtilityGoesWithItsNode) {
  struct Lamp : Component {};
  auto& game = static_cast<GameAchitecture&>(GameAchitecture::Interface());
  game.RegisterMonoUtility<Lamp>();
  game.GetUtility<Lamp>()->GetNode()->DestroyImmediate();
  EXPECT_EQ(game.GetUtility<Lamp>(), nullptr);
}

}  // namespace
}  // namespace yx
