/*
 * Builds a run at a chosen stage of the game without playing up to it. FoundSect loads tables and
 * player data if they are absent and founds a fresh sect; BuildRun then shapes that sect by its
 * setup, and WriteSave does the same inside a temporary engine and writes the records to disk.
 * PassMonth moves a built run on by a month without the main screen.
 */
#include "support/run_builder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/virtual_platform.h"
#include "game/config/table_reader.h"
#include "game/model/main_screen.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "game/model/tables.h"
#include "startup/loader/loader.h"

namespace yx {
namespace {

constexpr size_t kTalentsPicked = 2;

void SetCalendar(MenPai& sect, const RunSetup& setup) {
  // Years count only up to AddByMonthYear; from there on time is kept in months. Were that
  // constant 20, year 22 and month 3 would give Year 20 and Month 27, while year 10 would give
  // Year 10 and Month 0, its month being ignored.
  sect.Year = std::min(setup.year, StaticHelper::AddByMonthYear);
  sect.Month = setup.year < StaticHelper::AddByMonthYear ? 0 : (setup.year - sect.Year) * 12 + setup.month;
}

void Conquer(MenPai& sect, int count) {
  // A copy, so that striking out the conquered rivals leaves the shared list whole.
  std::vector<const XianMenDefine*> rivals = UserDataManager::Instance().listXianMenShow;
  std::erase_if(rivals, [&](const XianMenDefine* row) { return sect.IsAttackXianMen(row->ID); });
  // One rival is left over however large the count: of five, a count of 1'000 takes four. The
  // signed size keeps an empty list from being entered.
  for (int i = 0; i < count && i + 1 < std::ssize(rivals); ++i) sect.AddXianMen(rivals[i]->ID, sect.Month);
  sect.CalcPeopleCount();
  sect.CalcFriarLimit();
}

/// Raises the master to the first step of the realm, and gives his position in the table of realms.
int RaiseMaster(MenPai& sect, TypePeriod realm) {
  const std::vector<PeriodDefine>& steps = Tables().Period;
  const auto step = std::ranges::find(steps, realm, &PeriodDefine::typePeriod);
  if (step == steps.end()) throw std::invalid_argument("The tables have no such realm");
  Friar& master = *sect.GetMaster();
  master.EnterPeriod(step->ID);
  // The middle of the step's range. The first bound is widened before the sum, which could
  // overflow an int.
  master.xw = (int64_t{step->rangeXW.X} + step->rangeXW.Y) / 2;
  master.headIcon = StaticHelper::GetMasterFriarHeadName(master.idPeriod);
  // However late it is, he has half a life ahead of him.
  master.extraAgeLimit = std::max(master.GetRealAge() - master.ageLimit / 2, 0);
  return static_cast<int>(step - steps.begin());
}

void Recruit(MenPai& sect, const RunSetup& setup, int highestStep) {
  sect.RemoveMenpaiFriars(static_cast<int>(sect.listFriar.size()));
  std::vector<Vec2> intake;
  for (int step = 0; step <= highestStep; ++step) {
    // Spreads the disciples evenly and gives the remainder to the lowest steps. Ten disciples over
    // three steps make 4, 3 and 3, so the sum is exact.
    intake.push_back({Tables().Period[step].ID, (setup.disciples + highestStep - step) / (highestStep + 1)});
  }
  sect.AddMenpaiFriars(intake, setup.year);
  for (const FriarPtr& friar : sect.GetAllFriarNotHaveMaster()) {
    // Stays below the upper limit of the friar's step.
    friar->xw = Random::Shared().Between64(friar->xw, friar->GetLimitUpXW() - 1);
    // The remainder plus one gives a task from 1 to 4: id 4 gets 1, id 7 gets 4.
    if (setup.atWork) friar->taskType = static_cast<TypeTask>(1 + friar->id % 4);
  }
  // Comes last, because the record depends on the values drawn above.
  sect.UpdateRecordMaxMenPaiXW();
}

void Stock(MenPai& sect, int itemsEach) {
  if (itemsEach <= 0) return;
  for (const TreasureDefine& item : Tables().Treasure) {
    // Currencies are left out, as BuildRun sets the stones itself; talismans are skipped too.
    const bool isCurrency = item.typeTreasure == TypeTreasure::Stone || item.typeTreasure == TypeTreasure::Zhenyuan;
    if (!isCurrency && !Tables().GetTalismanByID(item.ID)) sect.AddTreasure(Vec2{item.ID, itemsEach});
  }
}

}  // namespace

RunSetup RunSetup::MidGame() {
  return {.year = 120,
          .realm = TypePeriod::JinDan,
          .disciples = 60,
          .atWork = true,
          .stones = 2'345'678,
          .prestige = 1'500,
          .itemsEach = 12,
          .conquests = 3};
}

RunSetup RunSetup::LateGame() {
  return {.year = 400,
          .realm = TypePeriod::Huashen,
          .disciples = 1'000,
          .atWork = true,
          .stones = 98'765'432'100,
          .prestige = 123'456,
          .itemsEach = 12'345,
          .conquests = 1'000};
}

void LoadShippedTables() {
  const std::optional<std::string> bytes =
      ReadWholeFile(Platform::Current().ContentFolder() / "tables/tabtoyData.bytes");
  if (!bytes) throw std::runtime_error("The tables have not been built");
  TableStream stream{*bytes};
  TableReader reader(stream, std::ssize(*bytes));
  if (!reader.ReadHeader()) throw std::runtime_error("The built tables have an unknown header");
  // Replaced only once the header has been accepted, so a bad file leaves the earlier tables in
  // place.
  StaticHelper::configExcel = std::make_shared<Config>();
  Config::Deserialize(*StaticHelper::configExcel, reader);
}

void LoadPlayerData() {
  StaticHelper::isShowLog = false;
  StaticHelper::serverTimeStamp = static_cast<int>(DateTime::UtcNow().ToUnixSeconds());
  StaticHelper::realtimeSinceGetServerTime = static_cast<int>(Time::Now(Clock::Real));
  UserDataManager& data = UserDataManager::Instance();
  // Stays set until FoundSect clears it, before it calls init again.
  data.isIniting = true;
  data.saveType = SaveType::NewData;
  data.LoadPersistData();
  data.init();
  StaticHelper::MakeMapXianMenData();
  data.CreateListMeiPaiMap();
}

MenPai& FoundSect(int difficulty) {
  UserDataManager& data = UserDataManager::Instance();
  if (!StaticHelper::configExcel) LoadShippedTables();
  if (!data.meipaiData) LoadPlayerData();
  // Drops the sect of an earlier call, so that a second run in the same engine starts afresh.
  data.meipaiData = nullptr;
  data.isIniting = false;
  data.init();
  data.gameSettingUserData->SelectDifficulty = difficulty;

  MenPai& sect = Sect();
  sect.NameGuild = "云岫宗";
  sect.FirstName = "林";
  sect.list18GenerateTree = {"道", "德", "通", "玄", "静", "真", "常", "守", "太",
                             "清", "一", "阳", "来", "复", "本", "合", "教", "永"};
  sect.GenerateMapID();
  // LoadPlayerData may have made this map already, but the sect has a new map id since.
  StaticHelper::MakeMapXianMenData();
  data.CreateListMeiPaiMap();
  sect.CreateMaster("无涯", StaticHelper::RandomIdCleverRoot(0));
  sect.AddMenpaiFriars(Tuning().listSelfMenPaiFriarInit, 0);
  sect.CreateMenpaiInitRes();
  for (const TalentDefine& talent : Tables().Talent) {
    // Takes the first two talents of the table, so the pick is the same in repeated runs.
    if (sect.listTalent.size() < kTalentsPicked) sect.listTalent.push_back(talent.ID);
  }
  sect.GetMaster()->listTalent = sect.listTalent;
  sect.IsMasterDead = false;
  return sect;
}

MenPai& BuildRun(const RunSetup& setup) {
  MenPai& sect = FoundSect(setup.difficulty);
  // The order matters: conquests are dated by the month set here, disciples are spread up to the
  // step that RaiseMaster returns, and the stones and prestige come last, overwriting what the
  // founding gave.
  SetCalendar(sect, setup);
  Conquer(sect, setup.conquests);
  Recruit(sect, setup, RaiseMaster(sect, setup.realm));
  if (Friar& master = *sect.GetMaster(); setup.yearsLeft >= 0) {
    // Makes the limit plus the extra exceed his age by yearsLeft. At age 150 with a limit of 200
    // and 5 years left the extra is -45, and 200 - 45 - 150 is 5. A negative yearsLeft keeps the
    // value from RaiseMaster.
    master.extraAgeLimit = master.GetRealAge() + setup.yearsLeft - master.ageLimit;
  }
  Stock(sect, setup.itemsEach);
  sect.stone = setup.stones;
  sect.prestige = setup.prestige;
  return sect;
}

std::string PassMonth() {
  MenPai& sect = Sect();
  // Pins the year where counting by months begins, so a younger sect jumps straight to that stage.
  sect.Year = StaticHelper::AddByMonthYear;
  ++sect.Month;
  // Clears the report first, so that the text returned at the end covers this month alone.
  sect.ResetMonthBroadCast();
  sect.UpdateFriarHurtStatus();
  if (sect.GetCurrMonth() == 12) sect.AddPeopleCount();
  sect.AddXWByMonth(IMainScreen::Current());
  sect.CalcMonthStoneIncome();
  sect.MakePill();
  sect.ListAllFriarNotMasterBreak();
  return sect.GetMonthBroadCast(false);
}

void WriteSave(const std::filesystem::path& dataFolder, const RunSetup& setup, const std::function<void()>& adjust) {
  VirtualPlatform platform(dataFolder);
  Engine engine(platform);
  BuildRun(setup);
  // A player with a run has consented and logged in, so the launch needs no tap.
  Preferences::SetInt(Loader::kAgreementKey, 1);
  // An account already in the folder is kept; otherwise user 1 is stored.
  if (!LoaderInfo::TryLoad()) LoaderInfo{.userId = 1}.Save();
  UserDataManager::Instance().gameSettingUserData->AgressPolicy = 1;
  // Runs after the rest is set, so it can change anything before the records are written.
  if (adjust) adjust();
  if (!UserDataManager::Instance().WriteAllRecords()) throw std::runtime_error("The save could not be written");
}

}  // namespace yx
