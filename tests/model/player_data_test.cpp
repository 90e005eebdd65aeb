/*
 * Follows the player's eight records through launches, restarts, wiped devices and cloud copies.
 * Start repeats the steps of start-up in their order, Play gives the records values unlike the
 * defaults, and PlayAndWipe leaves the cloud as the one place that has them. The FakeCloud belongs
 * to the fixture and outlives each Relaunch, so it carries copies and counts from one launch to
 * the next. Tests compare three things: the records in memory, those in the store and those in the
 * cloud.
 */
#include "engine/widgets/text.h"
#include "framework/services/save/legacy_files.h"
#include "game/model/player/player_cloud.h"
#include "game/model/player/record_store.h"
#include "model/model_test.h"

namespace yx {
namespace {

using Records = std::map<std::string, std::string>;
using Legacy = legacy::UserDataFiles;

/// A cloud that holds one copy and answers a frame later.
struct FakeCloud : IPlayerCloud {
  Task<CloudCopy> FindCopy() override {
    ++lookups;
    // The caller really is suspended for a frame, so both the answer and the failure reach it
    // later than the call.
    co_await NextFrame();
    if (isDown) throw std::runtime_error("no connection");
    // An empty map counts as no copy at all, which is something other than a failed lookup.
    co_return CloudCopy{copy.empty() ? CloudCopy::Outcome::None : CloudCopy::Outcome::Found, copy};
  }
  Task<> RestoreOldArchive() override {
    if (restore) restore();
    co_return;
  }
  Task<bool> Upload(int userId, std::vector<GameSaveInfo> records) override {
    ++uploads;
    // Merges by file name: a record that is not part of an upload stays in the cloud as it was.
    for (const GameSaveInfo& record : records) copy[record.filename] = record.data.ToString();
    co_return true;
  }

  Records copy;
  std::function<void()> restore;
  bool isDown = false;
  int lookups = 0, uploads = 0;
};

// Every Start makes a new launch, so a test must fetch Data() and Sect() again instead of keeping
// references across it.
class PlayerDataTest : public SmallTablesTest {
 protected:
  /// A new launch, through start-up's steps for the player's data, and then as long as its loading bar.
  void Start(double loadingSeconds = 4) {
    Relaunch();
    // The relaunch comes first and the tables and the fixed server time next, because loading and
    // founding read them. A new player's UID is this time, 5000.
    InstallTables();
    StaticHelper::serverTimeStamp = 5000;
    UserDataManager& data = Data();
    data.cloud = cloud;
    Await(data.ResolveSave());
    // After a download the records are already in memory, so the load from the device is left out.
    if (!data.isDownNew) data.LoadPersistData();
    data.init();
    data.UpDataBySaveType();
    data.UpdataPreTime(data.isUpdataPreTime);
    // The upload at start-up comes only during this time. A test that passes 0 sees the state
    // before it.
    Wait(loadingSeconds);
  }

  /// Founds a sect, changes all eight records and saves them.
  void Play() {
    // Stones of 2^40, like the 2^50 below, do not fit 32 bits, so a narrowed number would show
    // after a reload.
    BuildRun({.year = 60, .realm = TypePeriod::Zhuji, .atWork = true, .stones = 1LL << 40, .itemsEach = 3});
    Sect().TryDiscipleUseItem(kSword, 1, Sect().GetMaster());
    UserDataManager& data = Data();
    data.awakeningData->spiritPoint = 77;
    data.achievementData->unGetRewardIDList = {4, 2};
    data.babelTowerDataLocal->attackRevengeRecordList = {{1LL << 50, 1, 2}};
    data.businessMatterData->pillUsePeriod[3] = false;
    data.gameSettingUserData->AgressPolicy = 1;
    data.retransmissionData->dictData["UpLoadEnterRankData"] = {"{\"a\":1}", 4};
    data.retransmissionData->dictData["AddOrReplaceMenpai"] = {"{}", 5};
    data.auctionData->ALLAuctionTreasureList["6"] = {10, 20};
    ASSERT_TRUE(data.WriteAllRecords());
  }

  /// Plays, uploads and wipes the device. Gives what the cloud holds.
  Records PlayAndWipe() {
    Start();
    Play();
    Data().SaveToTap();
    // Only the records go. Whatever else lies in the data folder stays on the device.
    std::filesystem::remove_all(DataFolder() / "UserData");
    return cloud->copy;
  }

  // Writes out the live objects, not the files, so comparing the result before and after a Start
  // tests both saving and loading.
  static Records InMemory() {
    Records records;
    ForEachRecord(Data(), [&](const char* name, const auto& record) { records[name] = JsonMapper::ToJson(record); });
    return records;
  }
  // Looks at whichever Text the world finds first and allows for none being there yet.
  bool SeesToast(std::string_view message) {
    const auto isShown = [message] {
      const Text* text = World::Get().FindComponent<Text>();
      return text && text->GetText() == message;
    };
    return RunUntil(isShown, 1);
  }
  static int64_t StoredStones() { return RecordStore().Deserialize<MenPai>("NewMenPaiData")->stone; }

  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
};

TEST_F(PlayerDataTest, ANewPlayerGetsDefaultsAndNoRun) {
  Start();
  EXPECT_EQ(Data().awakeningData->idAwakening, 11);
  EXPECT_EQ(Data().babelTowerDataLocal->power, 30);
  EXPECT_EQ(StaticHelper::GetDeviceID(), platform.deviceId);
  // A player without a run has a sect object all the same, marked by a dead master.
  EXPECT_TRUE(Sect().IsMasterDead);
  EXPECT_EQ(Sect().UID, 5000);
  ForEachRecord(Data(), [](std::string name, auto&) {
    // The first start stores the defaults of the other records, but no sect before there is one to
    // keep.
    EXPECT_EQ(RecordStore().FileExists(name), name != "NewMenPaiData") << name;
  });
}

TEST_F(PlayerDataTest, AllEightRecordsSurviveARestart) {
  Start();
  Play();
  const Records before = InMemory();
  // Computed from the disciples and their equipment, so it also shows that the loaded objects work
  // together as before.
  const int64_t strength = Sect().CalcMenPaiFightValue(false);
  Start();
  EXPECT_EQ(InMemory(), before);
  EXPECT_EQ(Sect().CalcMenPaiFightValue(false), strength);
  // The second start found records on the device and did not ask the cloud again.
  EXPECT_EQ(cloud->lookups, 1);
}

// Saves and cloud copies rely on these members and their order.
TEST_F(PlayerDataTest, TheStoredFormIsFixed) {
  MenPai sect;
  // One default disciple, so that the nested form is pinned too and not just an empty list.
  sect.listFriar = {std::make_shared<Friar>()};
  EXPECT_EQ(
      JsonMapper::ToJson(sect),
      R"({"prestige":0,"currId":0,"UID":0,"IsMasterDead":false,"stone":0,"listTreasue":[],"Year":0,"Month":0,)"
      R"("NameGuild":"","FirstName":"","list18GenerateTree":null,"listFriar":[{"id":0,"headIcon":"","name":"",)"
      R"("ageInit":0,"idPeriod":0,"ageLimit":0,"extraAgeLimit":0,"xw":0,"chanceBreak":0,"danyaoChanceBreak":0,)"
      R"("speedPractice":0,"idCleverRoot":0,"hp":0,"year":0,"layer":0,"listTalent":[],"listTreasure":[],)"
      R"("isMaster":false,"taskType":0,"hurtStatusLastTime":0,"isSelected":false}],"listRobInfo":[],"listSpy":[],)"
      R"("listXianMen":[],"listMonster":[],"listRevenge":[],"listRevengePlot":[],"limitFriar":0,"countPeopleBase":0,)"
      R"("countPeopleAdd":0,"idExplore":0,"idMenPai":0,"totalfightValue":0,"isAutoMemberMeetingSelected":false,)"
      R"("isAutoAssignTaskSelected":false,"countAssignTask":0,"iMasterBreakSelect":0,"RecordMaxMenPaiXW":0,)"
      R"("IsHaveGuaJiAD":false,"IsHaveGuaJiADNum":-1,"isHaveChest":false,"isHaveMonster":false,)"
      R"("isLookMonsterTip":false,"isHaveHeavenChest":false,"iChestGetTime":1,"_iWatchChestADTimes":0,"timeStamp":0,)"
      R"("listTalent":[],"talisManID":0,"ZhenFa":{"ZhenFaID":0,"ZhenFaTimes":0},"injectTreatureList":[],)"
      R"("injectZhenFaTreatureList":[],"ZhenFaBlueImageID":0,"curSelectMapID":0,"_iRecastTalisTimes":0,)"
      R"("recastTimeStamp":0,"isRunEnded":false,"runEndReason":"","runEndZhenyuan":0,"isRunEndWon":false})");
  // A message stored before it had a function, a count of failures and a time of queuing reads with them empty.
  const std::string earlier = R"({"dictData":{"Up":{"msg":"a","count":4}}})";
  EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<RetransmissionData>(earlier)),
            R"({"dictData":{"Up":{"msg":"a","count":4,"function":"","failure":"","failedLaunches":0,"queuedAt":0,)"
            R"("refusedDays":0,"lastRefusedDay":0}}})");
  // Values unlike the defaults must survive the round trip. "Up" stands before "Add", so the
  // comparison also fails if the entries come back sorted by name.
  const std::string queue =
      R"({"dictData":{"Up":{"msg":"a","count":4,"function":"","failure":"","failedLaunches":0,"queuedAt":0,)"
      R"("refusedDays":0,"lastRefusedDay":0},)"
      R"("Add":{"msg":"b","count":5,"function":"AddOrReplaceMenpai","failure":"1004","failedLaunches":2,)"
      R"("queuedAt":1700000000,"refusedDays":3,"lastRefusedDay":19675}}})";
  EXPECT_EQ(JsonMapper::ToJson(JsonMapper::ToObject<RetransmissionData>(queue)), queue);
}

TEST_F(PlayerDataTest, TheSectIsWrittenOnlyAtSavePoints) {
  Start();
  FoundSect().stone = 1;
  // The second flag writes at once. Without it the interval of 5 from the small tables applies:
  // the three plain calls and the one with the first flag set leave 1 in the store, and the next
  // plain call writes 2.
  Data().UpdateMenPaiData(false, true);
  Sect().stone = 2;
  for (int step = 0; step < 3; ++step) Data().UpdateMenPaiData(false, false);
  Data().UpdateMenPaiData(true, false);
  EXPECT_EQ(StoredStones(), 1);
  Data().UpdateMenPaiData(false, false);
  EXPECT_EQ(StoredStones(), 2);
}

TEST_F(PlayerDataTest, AFinishedRunIsReplacedButGiftsRedeemedBeforeAFoundingStay) {
  Start();
  Play();
  // A new player's sect carries this flag as well, so the flag alone cannot decide that stores are
  // to be cleared. The gifts further down are saved without disciples and must outlast a start.
  Sect().IsMasterDead = true;
  Data().UpdateMenPaiData(true, true);
  Start();
  EXPECT_TRUE(Sect().listFriar.empty());
  EXPECT_EQ(Sect().stone, 0);
  Sect().AddTreasure({{kStone, 8}, {kSword, 1}});
  Data().UpdateMenPaiData(true, true);
  Start();
  EXPECT_EQ(Sect().stone, 8);
  // The stones went into the sect's stone count, which leaves the sword as the single stack.
  EXPECT_EQ(Sect().listTreasue.size(), 1u);
}

TEST_F(PlayerDataTest, ImpossibleDatesInASaveDoNotOverflow) {
  Start();
  Play();
  // One more month would overflow, and so would any year minus INT32_MIN. The loaded sect must
  // have a month with room above it and a master with a positive age.
  Sect().Year = Sect().Month = INT32_MAX;
  Sect().GetMaster()->year = INT32_MIN;
  Data().UpdateMenPaiData(true, true);
  Start();
  EXPECT_LT(Sect().Month, INT32_MAX);
  EXPECT_GT(Sect().GetMaster()->GetRealAge(), 0);
}

TEST_F(PlayerDataTest, AStartUploadsOnceAnHourHasPassedButNotInTheFramesThatTheLaunchWaitsFor) {
  const int64_t first = platform.UtcNowMilliseconds();
  // Minutes since the first start, with the uploads expected by then. The upload at 61 begins a
  // new hour, so 62 adds none.
  for (const auto [minutes, uploads] : {std::pair{0, 1}, {59, 1}, {61, 2}, {62, 2}}) {
    platform.SetUtcNow(first + minutes * 60'000);
    const int before = cloud->uploads;
    Start(0);
    RunFrames(5);
    // Five frames in, nothing has been sent; the upload may not hold up the launch.
    EXPECT_EQ(cloud->uploads, before) << minutes;
    Wait(4);
    EXPECT_EQ(cloud->uploads, uploads) << minutes;
    EXPECT_EQ(SeesToast("存档上传成功"), minutes == 0 || minutes == 61) << minutes;
  }
}

TEST_F(PlayerDataTest, AWipedDeviceGetsItsRecordsBack) {
  const Records copy = PlayAndWipe();
  Start();
  EXPECT_TRUE(Data().isDownNew);
  EXPECT_EQ(InMemory(), copy);
  // This time the records come from the device, which shows that the download was stored and not
  // only held in memory.
  Start();
  EXPECT_EQ(InMemory(), copy);
}

TEST_F(PlayerDataTest, ADamagedCopyReplacesNoRecord) {
  const Records copy = PlayAndWipe();
  // The sect's record is missing, a bare null, or cut off in the middle. A damage without
  // characters takes the entry out of the copy.
  for (const char* damage : {"", "null", "{\"stone\":"}) {
    std::filesystem::remove_all(DataFolder() / "UserData");
    cloud->copy = copy;
    cloud->copy["NewMenPaiData"] = damage;
    if (!*damage) cloud->copy.erase("NewMenPaiData");
    Start();
    // Play had set 77 and that record is intact in the copy. Finding 0 shows that one bad record
    // keeps back the good ones too.
    EXPECT_EQ(Data().awakeningData->spiritPoint, 0) << damage;
    EXPECT_TRUE(SeesToast("云端数据错误 "));
  }
}

TEST_F(PlayerDataTest, AFailedLookupNeverCostsTheCloudCopy) {
  const Records copy = PlayAndWipe();
  // Only FindCopy fails now; Upload would still work. The unchanged copy therefore shows that the
  // game itself holds back, and does not send its blank records over the real ones.
  cloud->isDown = true;
  for (int start = 0; start < 2; ++start) {
    Start();
    Data().SaveToTap();
    EXPECT_EQ(cloud->copy, copy);
  }
  cloud->isDown = false;
  Start();
  EXPECT_EQ(InMemory(), copy);
  const int lookups = cloud->lookups;
  Start();
  // Once the records are back on the device, no further lookup is made.
  EXPECT_EQ(cloud->lookups, lookups);
}

TEST_F(PlayerDataTest, ASectFoundedAfterAFailedLookupIsKept) {
  const Records copy = PlayAndWipe();
  cloud->isDown = true;
  Start();
  // The player has gone on without an answer from the cloud, so device and cloud now hold
  // different sects.
  FoundSect().stone = 123;
  Data().UpdateMenPaiData(true, true);
  Start();
  EXPECT_EQ(cloud->copy, copy);
  cloud->isDown = false;
  Start();
  // When the lookup works again, the sect on the device wins and its record replaces the one in
  // the cloud.
  EXPECT_EQ(Sect().stone, 123);
  EXPECT_EQ(cloud->copy["NewMenPaiData"], InMemory()["NewMenPaiData"]);
}

TEST_F(PlayerDataTest, LegacyFilesGoOnlyOnceEveryRecordIsStored) {
  // A copy, because the sect in the game is gone after the relaunch while the hook below still has
  // to write it.
  const MenPai sect = FoundSect();
  std::filesystem::remove_all(DataFolder() / "UserData");
  cloud->restore = [&] {
    Legacy::WriteClassToJsonFile("EAwakeningData", RootAwakeningData{9, 12}, true);
    Legacy::WriteClassToJsonFile("EMenPaiData", sect, true);
    Legacy::WriteClassToJsonFile("achievementData", AchievementData{.winTimes = 3}, false);
    Legacy::WriteClassToJsonFile("BusinessMatterData", BusinessMatterData{.pillUsePeriod = {}}, false);
  };
  const std::filesystem::path obstacle = DataFolder() / "UserData" / "_New_NewMenPaiData";
  // A directory with something in it stands where the sect's record is to be written, so that
  // write fails.
  std::filesystem::create_directories(obstacle / "in the way");
  Start();
  // The failure of one record leaves the others unwritten, and the legacy folder stays for another
  // try.
  EXPECT_FALSE(RecordStore().FileExists("NewAwakeningData"));
  ASSERT_TRUE(std::filesystem::exists(DataFolder() / "UserDataDir"));

  std::filesystem::remove_all(obstacle);
  // Without a cloud the hook cannot write the files again, so the second try lives on what the
  // first one left.
  cloud = nullptr;
  Start();
  // This start still reads the legacy files and removes them once the records are stored. The next
  // one reads the new records.
  EXPECT_EQ(Data().saveType, SaveType::Edata);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "UserDataDir"));
  Start();
  EXPECT_EQ(Data().saveType, SaveType::NewData);
  EXPECT_EQ(Data().awakeningData->spiritPoint, 9);
  EXPECT_EQ(Data().achievementData->winTimes, 3);
  // Written as an empty list above; loading fills it up to its five entries.
  EXPECT_EQ(Data().businessMatterData->pillUsePeriod.size(), 5u);
  EXPECT_EQ(Sect().GetMaster()->name, "林无涯");
}

}  // namespace
}  // namespace yx
