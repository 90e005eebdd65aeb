// The rules that keep the players of a shared world to their own accounts and to what their battles can do, through
// the stand-alone backend over HTTP.

#include <cstdio>
#include <cstdlib>

#include "cloud/account/account_key.h"
#include "cloud/archive/archive_helper.h"
#include "cloud/client/old_client.h"
#include "cloud/client/service_setting.h"
#include "cloud/protocol/web_game_records.h"
#include "cloud/protocol/web_tower_records.h"
#include "cloud/service/cloud_service.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/web/url.h"
#include "framework/services/save/game_save.h"
#include "framework/services/save/legacy_files.h"
#include "framework/services/security/digests.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"
#include "kits/object_client/object_client.h"
#include "localcloud/backend.h"
#include "localcloud/database.h"
#include "support/cloud_server.h"
#include "support/cloud_test.h"

namespace yx {
namespace {

using namespace web;
using OldClient = Tarn::OldService::TapTapService;
using localcloud::Sql;
using testing::HasSubstr;
using testing::Not;

constexpr int kSucc = 1000;
constexpr int kReportRefused = 6002;
constexpr int kNotYourPlayer = 6003;
constexpr int kNotYourAccount = 403;
constexpr int kTowerFull = 6004;
constexpr int kNotAtTheTop = 6005;
constexpr int64_t kMaxInt32 = 2147483647;
constexpr int64_t kMaxInt64 = 9223372036854775807;

/// A game of the world: its older player, its account and the key that its logins gave it.
struct Player {
  std::string uid;
  int account = 0;
  std::string key;
};

class RulesTest : public CloudTest {
 protected:
  RulesTest() : server(DataFolder() / "server") {
    platform.transport = VirtualPlatform(DataFolder()).transport;
    TapTapServiceSetting::Require().URL = server.Url();
    InstallCloud();
    Await(OldClient::GetServerDateTime());
  }

  /// Start-up's logins on a device of its own, from a game that holds no key yet.
  Player LogIn(const std::string& device) {
    platform.deviceId = device;
    Preferences::DeleteKey(AccountKey::kPreference);
    Player player;
    player.account = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
    player.uid = Uid(device);
    player.key = AccountKey::Get();
    return player;
  }
  std::string Uid(const std::string& device) {
    return JsonMapper::ToObject<SimpleUserProtoResponse>(
               Call("CreateOrGetSimpleUserInfo", JsonMapper::ToJson(SimpleUserProtoRequest{device})).result)
        .uid;
  }
  /// The calls that follow come from this player's game.
  void As(const Player& player) { Preferences::SetString(AccountKey::kPreference, player.key); }
  void AsStranger() { Preferences::DeleteKey(AccountKey::kPreference); }

  ResponseInfo Call(const char* function, const std::string& json) { return *Await(OldClient::Call(function, json)); }
  template <class Request>
  int Code(const char* function, const Request& request) {
    return static_cast<int>(Call(function, JsonMapper::ToJson(request)).errorInfo->errorCode);
  }
  template <class Request>
  void Succeed(const char* function, const Request& request) {
    const ResponseInfo reply = Call(function, JsonMapper::ToJson(request));
    ASSERT_EQ(static_cast<int>(reply.errorInfo->errorCode), kSucc) << function << ": " << reply.errorInfo->errorInfo;
  }

  static TowerData Tower(int coin, int lvl, int define = 0) { return {"塔", "icon", coin, lvl, define}; }
  static AddOrReplaceMenpaiRequest Sect(const std::string& user, int state = 1, int attacked = 0) {
    return {user,
            -1,
            1,
            {.menpaiName = "青云", .recordFriars = {{TypePeriod::Lianqi, 1}}, .totalFightValue = 1000},
            static_cast<stateMenpai>(state),
            attacked};
  }
  /// A tower founded as the game founds it, which then gains what it holds by the rules.
  void Found(const Player& player, TowerData tower) {
    As(player);
    Succeed("CreateBabelTower",
            CreateBabelTowerRequest{player.uid, {tower.name, tower.icon, 0, 1, 0}, Sect(player.uid)});
    // Built a level at a time, as the game builds.
    for (int lvl = 2; lvl < tower.lvl; ++lvl) {
      Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, {tower.name, tower.icon, tower.coin, lvl, 0}});
    }
    if (tower.coin != 0 || tower.lvl != 1 || tower.define != 0) {
      Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, tower});
    }
  }
  /// The wheel's offer of every tower, as a spin offers some.
  void Seek(const Player& attacker) {
    As(attacker);
    Succeed("SeekMatchUser", SeekMatchRequest{20});
  }
  /// What the attacker fetches of his victim just before the battle, which the wheel offered him.
  void Look(const Player& attacker, const Player& victim) {
    Seek(attacker);
    Succeed("GetAllTowerData", GetAllTowerDataRequest{victim.uid, false});
  }
  /// A battle report of `attacker`'s game: the victim's tower as the battle left it, and the struck sect.
  AttackResultRequest Battle(const Player& attacker, const Player& victim, TowerData left, int state = 2,
                             std::optional<int> time = {}) {
    const int now = time.value_or(Now());
    const std::string record = JsonMapper::ToJson(AttackInfo{.index = ++index, .id = attacker.uid, .result = "败"});
    return {TowerAttackResult{attacker.uid, Tower(0, 1), 1, 2, now}, TowerAttackResult{victim.uid, left, 1, state, now},
            record, "{}"};
  }
  int Now() { return static_cast<int>(Await(OldClient::GetServerDateTime()).ToUnixSeconds()); }
  /// The victim's tower as the store holds it.
  std::tuple<int64_t, int64_t, int64_t> Stored(const Player& player) {
    localcloud::Database db(DataFolder() / "server" / localcloud::Backend::kFileName);
    const auto row = db.First("SELECT coin, lvl, formations FROM towers WHERE user_id = ?", {player.uid}).value();
    return {row.Int(0), row.Int(1), row.Int(2)};
  }
  /// Everything that a player's calls can change.
  std::string Dump() {
    localcloud::Database db(DataFolder() / "server" / localcloud::Backend::kFileName);
    std::string text;
    for (const auto& row : db.All("SELECT user_id || coin || lvl || formations || online_at FROM towers ORDER BY 1"))
      text += row.Text(0) + ";";
    for (const auto& row : db.All("SELECT user_id || id || fixed_data || state || attacked_at FROM tower_sects"))
      text += row.Text(0) + ";";
    for (const Sql table :
         {Sql("SELECT count(*) FROM tower_attacks"), Sql("SELECT count(*) FROM tower_losses"),
          Sql("SELECT count(*) FROM saves"), Sql("SELECT count(*) FROM files"), Sql("SELECT count(*) FROM redemptions"),
          Sql("SELECT count(*) FROM rankings"), Sql("SELECT sum(archive_count) FROM players")}) {
      text += std::to_string(db.First(table)->Int(0)) + ";";
    }
    return text;
  }

  CloudServer server;
  int64_t index = 0;
};

TEST_F(RulesTest, TheFirstLoginGivesTheDevicesAccountsOneKeyThatOnlyItsGameSends) {
  const Player player = LogIn("device-a");
  EXPECT_EQ(player.key.size(), 32u);
  // The visitor account and the older player share it: the account's login gave it, the player's kept it.
  EXPECT_TRUE(Await(CloudService::QueryUser({.userId = player.account})).IsSuccess());
  EXPECT_EQ(Uid("device-a"), player.uid);
  EXPECT_EQ(AccountKey::Get(), player.key);
  Found(player, Tower(10, 1));

  // The store keeps the key's hash, never the key.
  for (const char* file : {"localcloud.db", "localcloud.db-wal"}) {
    EXPECT_THAT(ReadWholeFile(DataFolder() / "server" / file).value_or(""), Not(HasSubstr(player.key))) << file;
  }

  // Without the key, or with another, a call that names the player or the account is refused.
  for (const std::string& key : {std::string(), std::string(32, '0'), player.key + "0"}) {
    Preferences::SetString(AccountKey::kPreference, key);
    EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(99, 1)}), kNotYourPlayer) << key;
    EXPECT_EQ(static_cast<int>(Await(CloudService::QueryUser({.userId = player.account})).errorCode), kNotYourAccount)
        << key;
  }
  EXPECT_EQ(std::get<0>(Stored(player)), 10);

  // An id that no game holds is nobody's to change.
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{"12345", Tower(5, 1)}), kNotYourPlayer);

  // The device id travels in the clear and may follow from what others can read: a login by it without the key gets
  // an account and a player of its own, whose key acts for them alone. The player's key works as before.
  const Player stranger = LogIn("device-a");
  EXPECT_NE(stranger.uid, player.uid);
  EXPECT_NE(stranger.account, player.account);
  EXPECT_NE(stranger.key, player.key);
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(99, 1)}), kNotYourPlayer);
  EXPECT_EQ(static_cast<int>(Await(CloudService::UploadGameSaveV2(player.account, {9}, 99999)).errorCode),
            kNotYourAccount);
  Succeed("UpdateBabelTower", UpdateTowerRequest{stranger.uid, Tower(5, 1)});
  // The stranger's game goes on as his own player, found by his key, and so does the player's.
  EXPECT_EQ(Uid("device-a"), stranger.uid);
  As(player);
  EXPECT_EQ(Uid("device-a"), player.uid);
  EXPECT_TRUE(Await(CloudService::QueryUser({.userId = player.account})).IsSuccess());
  Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(20, 1)});
  EXPECT_EQ(std::get<0>(Stored(player)), 20);
}

TEST_F(RulesTest, ThePlayerOfALostFolderComesBackWithTheKeyThatTheHostGivesHim) {
  const Player player = LogIn("device-lost");
  Found(player, Tower(10, 1));
  ASSERT_TRUE(Await(CloudService::UploadGameSaveV2(player.account, {1, 2, 3}, 7)).IsSuccess());

  // The host gives him a new key, while the server runs.
  const std::string command = (InstallFolder() / "bin/localcloud").string() + " --data " +
                              (DataFolder() / "server").string() + " new-key " + player.uid;
  FILE* output = popen(command.c_str(), "r");
  ASSERT_NE(output, nullptr);
  std::string key(256, '\0');
  key.resize(fread(key.data(), 1, key.size(), output));
  ASSERT_EQ(pclose(output), 0);
  key = std::string(Trim(key));
  ASSERT_EQ(key.size(), 32u);

  // A new folder, a new device, and no login yet, with that key in its preferences: the first login finds his
  // account and his player.
  platform.deviceId = "device-new";
  Preferences::SetString(AccountKey::kPreference, key);
  Player back;
  back.account = Await(CloudService::CreateUser(AuthSource::Visitor, "", "")).userId;
  back.uid = Uid("device-new");
  back.key = AccountKey::Get();
  EXPECT_EQ(back.uid, player.uid);
  EXPECT_EQ(back.account, player.account);
  EXPECT_EQ(back.key, key);
  EXPECT_EQ(Await(CloudService::DownloadGameSaveV2(Await(CloudService::GetGameSaveInfoV2(player.account)))).bytes,
            (Bytes{1, 2, 3}));
  Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(20, 1)});

  // The lost key no longer works, nor does the lost device's id alone.
  As(player);
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(30, 1)}), kNotYourPlayer);
  EXPECT_NE(LogIn("device-lost").uid, player.uid);
  EXPECT_EQ(std::get<0>(Stored(player)), 20);

  // Nor does the host's command make up a player.
  EXPECT_NE(std::system((command.substr(0, command.rfind(' ')) + " 12345 2>/dev/null").c_str()), 0);
}

TEST_F(RulesTest, AnAccountFromBeforeKeysGetsOneAtItsNextLoginByItsDevice) {
  const Player player = LogIn("device-old");
  Found(player, Tower(10, 1));
  {
    localcloud::Database db(DataFolder() / "server" / localcloud::Backend::kFileName);
    db.Run("UPDATE players SET key_hash = ''");
    db.Run("UPDATE accounts SET key_hash = ''");
  }
  // Upgraded, the game starts without a key: its account status passes, and the player's login gives one.
  AsStranger();
  EXPECT_TRUE(Await(CloudService::QueryUser({.userId = player.account})).IsSuccess());
  EXPECT_EQ(Uid("device-old"), player.uid);
  const Player upgraded{player.uid, player.account, AccountKey::Get()};
  ASSERT_EQ(upgraded.key.size(), 32u);
  Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(20, 1)});
  EXPECT_TRUE(Await(CloudService::QueryUser({.userId = player.account})).IsSuccess());
  AsStranger();
  EXPECT_EQ(Code("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(30, 1)}), kNotYourPlayer);
  EXPECT_EQ(static_cast<int>(Await(CloudService::QueryUser({.userId = player.account})).errorCode), kNotYourAccount);
}

TEST_F(RulesTest, NoCallThatNamesAnotherPlayerIsTaken) {
  const Player owner = LogIn("device-owner");
  Found(owner, Tower(1000, 3, 1));
  ASSERT_TRUE(Await(CloudService::UploadGameSaveV2(owner.account, {1, 2, 3}, 1)).IsSuccess());
  const Player other = LogIn("device-other");
  Found(other, Tower(500, 2));
  // The other player struck the owner, who has not seen it yet: a stranger's fetch must not clear what it took.
  Look(other, owner);
  Succeed("ReportMenPaiBattleResult", Battle(other, owner, Tower(900, 2, 1)));
  // His device id is no secret, but it finds nothing of a player who holds a key; the object's id is read here.
  EXPECT_TRUE(
      Await(OldClient::QueryObject("SimpleUser", R"({"deviceId":"device-owner"})"))->Get("results").Items().empty());
  const std::string objectId = localcloud::Database(DataFolder() / "server" / localcloud::Backend::kFileName)
                                   .First("SELECT object_id FROM players WHERE id = ?", {std::stoll(owner.uid)})
                                   ->Text(0);
  const std::filesystem::path zip = DataFolder() / "archive.zip";
  ASSERT_TRUE(WriteFileAtomically(zip, "zip"));
  const std::string before = Dump();

  const std::pair<const char*, std::string> older[] = {
      {"GetAllTowerData", JsonMapper::ToJson(GetAllTowerDataRequest{owner.uid, true})},
      {"SetUserOnLine", JsonMapper::ToJson(OnLineRequest{owner.uid})},
      {"CreateBabelTower", JsonMapper::ToJson(CreateBabelTowerRequest{owner.uid, Tower(0, 1), Sect(owner.uid)})},
      {"UpdateBabelTower", JsonMapper::ToJson(UpdateTowerRequest{owner.uid, Tower(0, 1)})},
      {"AddOrReplaceMenpai",
       JsonMapper::ToJson(AddOrReplaceMenpaiRequest{owner.uid, 1, 2, {.menpaiName = "伪"}, stateMenpai::fit, 0})},
      {"UpLoadAllMenpaiState",
       JsonMapper::ToJson(UpLoadAllMenpaiStateRequest{owner.uid, {{.id = 1, .state = 4, .lastAttackedTime = 1}}})},
      {"UpLoadEnterRankData", JsonMapper::ToJson(EnterRankRequest{owner.uid, Tower(0, 9), 5})},
      {"UseRedeemCode", JsonMapper::ToJson(RedeemCodeUseRequest{std::stoi(owner.uid), "YUNXIU"})},
      // Reports in the owner's name.
      {"ReportMenPaiBattleResult", JsonMapper::ToJson(Battle(owner, other, Tower(400, 1)))},
      {"ReportRobResult",
       JsonMapper::ToJson(RobResultRequest{{owner.uid, Tower(0, 1)},
                                           TowerSeekData{other.uid, Tower(400, 2)},
                                           JsonMapper::ToJson(AttackInfo{.index = 9, .id = owner.uid}),
                                           JsonMapper::ToJson(RobEventData{100})})},
      {"ReportMenPaiDefineResult",
       JsonMapper::ToJson(
           AttackDefineRequest{other.uid, Tower(500, 2), JsonMapper::ToJson(AttackInfo{.index = 8, .id = owner.uid})})},
  };
  for (const bool hasKey : {false, true}) {
    hasKey ? As(other) : AsStranger();
    for (const auto& [function, json] : older) {
      EXPECT_EQ(static_cast<int>(Call(function, json).errorInfo->errorCode), kNotYourPlayer) << function << json;
    }
    EXPECT_EQ(static_cast<int>(Await(CloudService::UploadGameSaveV2(owner.account, {9}, 2)).errorCode),
              kNotYourAccount);
    const std::vector<GameSaveInfo> records = {{"a", Json::Object({{"n", 1}})}};
    // The game keeps the save of its records under the player's id.
    for (const int id : {owner.account, std::stoi(owner.uid)}) {
      EXPECT_EQ(static_cast<int>(Await(CloudService::UploadGameSave(id, records, 0)).errorCode), kNotYourAccount);
      EXPECT_EQ(static_cast<int>(Await(CloudService::GetGameSaveInfo(id)).errorCode), kNotYourAccount);
    }
    for (const auto& info :
         {Await(CloudService::GetGameSaveInfo(owner.account)), Await(CloudService::GetGameSaveInfoV2(owner.account))}) {
      EXPECT_EQ(static_cast<int>(info.errorCode), kNotYourAccount);
      EXPECT_EQ(info.url, "");
    }
    EXPECT_THROW(Await(OldClient::UpdateObject("SimpleUser", objectId, R"({"countArchiveUnique":7})")),
                 std::runtime_error);
    // A file named after the owner would take his room, and let his untaken uploads go.
    EXPECT_THROW(Await(ObjectClient::UploadFile(owner.uid + "_Archive", zip, "*/*")), std::runtime_error);
    EXPECT_EQ(Dump(), before) << hasKey;
  }

  // The owner's own game is served, and sees what the battle took.
  As(owner);
  const auto mine = JsonMapper::ToObject<GetAllTowerDataResponse>(
      Call("GetAllTowerData", JsonMapper::ToJson(GetAllTowerDataRequest{owner.uid, true})).result);
  EXPECT_EQ(mine.towerData->coin, 900);
  EXPECT_EQ(mine.attackInfoList.size(), 1u);
  EXPECT_EQ(Await(CloudService::GetGameSaveInfoV2(owner.account)).progress, 1);
  // Its archive goes up in its name.
  UserDataManager::Instance().gameSettingUserData =
      std::make_shared<GameSettingUserData>(GameSettingUserData{.DeviceID = "device-owner"});
  const std::filesystem::path saves = legacy::UserDataFiles::LegacyDirectory();
  std::filesystem::create_directories(saves);
  ASSERT_TRUE(WriteFileAtomically(saves / "save", "the owner's save"));
  Await(ArchiveHelper::SaveFileToServer(1));
  localcloud::Database db(DataFolder() / "server" / localcloud::Backend::kFileName);
  EXPECT_EQ(db.First("SELECT name FROM files WHERE id = ?", {ArchiveHelper::idArchive}).value().Text(0),
            owner.uid + "_Archive");
}

TEST_F(RulesTest, AnHonestBattleCountsHoweverTheVictimsTowerChangedSinceTheAttackerSawIt) {
  const Player victim = LogIn("device-victim");
  const Player attacker = LogIn("device-attacker");
  const Player second = LogIn("device-second");
  Found(victim, Tower(1000, 2));
  Found(attacker, Tower(0, 1));
  Found(second, Tower(0, 1));

  // The victim wins coin at the wheel and builds a level between the attacker's look and his report, which takes 400
  // coin and a level from the tower that he saw.
  Look(attacker, victim);
  As(victim);
  Succeed("UpdateBabelTower", UpdateTowerRequest{victim.uid, Tower(1100, 2)});
  Succeed("UpdateBabelTower", UpdateTowerRequest{victim.uid, Tower(800, 3)});
  As(attacker);
  Succeed("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(600, 1)));
  EXPECT_EQ(Stored(victim), std::tuple(400, 2, 0));

  // Two attackers strike the tower at once, and both count.
  As(victim);
  Succeed("GetAllTowerData", GetAllTowerDataRequest{victim.uid, true});
  Succeed("UpdateBabelTower", UpdateTowerRequest{victim.uid, Tower(1000, 3)});
  Look(attacker, victim);
  Look(second, victim);
  As(second);
  Succeed("ReportMenPaiBattleResult", Battle(second, victim, Tower(900, 2), 4));
  As(attacker);
  Succeed("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(600, 2), 4));
  EXPECT_EQ(Stored(victim), std::tuple(500, 1, 0));

  // The victim spends his coin in between: the take leaves him nothing, and never less, nor below the first level.
  As(victim);
  Succeed("GetAllTowerData", GetAllTowerDataRequest{victim.uid, true});
  Look(attacker, victim);
  As(victim);
  Succeed("UpdateBabelTower", UpdateTowerRequest{victim.uid, Tower(50, 1)});
  As(attacker);
  Succeed("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(100, 1), 4));
  EXPECT_EQ(Stored(victim), std::tuple(0, 1, 0));
  // What it took stays taken through the victim's next upload, which he made without having seen it.
  As(victim);
  Succeed("UpdateBabelTower", UpdateTowerRequest{victim.uid, Tower(450, 1)});
  EXPECT_EQ(Stored(victim), std::tuple(400, 1, 0));
}

TEST_F(RulesTest, AReportThatRaisesTakesTooMuchOrHealsIsRefusedAndChangesNothing) {
  const Player victim = LogIn("device-victim");
  const Player attacker = LogIn("device-attacker");
  Found(victim, Tower(1000, 3, 1));
  Found(attacker, Tower(0, 1));
  // The sect has just been struck to dying, by an attacker who lost and took no level.
  const int now = Now();
  Look(attacker, victim);
  As(attacker);
  Succeed("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(950, 3, 1), 4, now));
  const std::string before = Dump();

  const std::tuple<const char*, TowerData, int, int> refused[] = {
      {"adds coin", Tower(951, 2, 1), 4, now},
      {"takes more coin than the greatest win", Tower(549, 2, 1), 4, now},
      {"takes two levels", Tower(950, 1, 1), 4, now},
      {"raises the level", Tower(950, 4, 1), 4, now},
      {"breaks a formation in a battle", Tower(950, 2, 0), 4, now},
      {"heals the sect and forgets the blow", Tower(950, 2, 1), 1, 0},
      {"heals the sect now", Tower(950, 2, 1), 2, now},
      {"dates the blow before the last", Tower(950, 2, 1), 4, now - 7 * 3600},
      {"dates it so far ahead that the sect would be well now", Tower(950, 2, 1), 1, now + 30 * 86400},
  };
  for (const auto& [what, left, state, time] : refused) {
    Look(attacker, victim);
    As(attacker);
    EXPECT_EQ(Code("ReportMenPaiBattleResult", Battle(attacker, victim, left, state, time)), kReportRefused) << what;
    EXPECT_EQ(Dump(), before) << what;
  }
  // A fresh blow that leaves it dying, from the tower as it stands, is taken.
  Look(attacker, victim);
  As(attacker);
  Succeed("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(850, 2, 1), 4, now + 60));
  EXPECT_EQ(Stored(victim), std::tuple(850, 2, 1));
}

TEST_F(RulesTest, AReportStrikesOnlyFromItsReportersGameAfterHisOwnLookAndNamesHim) {
  const Player victim = LogIn("device-victim");
  const Player attacker = LogIn("device-attacker");
  const Player third = LogIn("device-third");
  Found(victim, Tower(1000, 3, 1));
  Found(attacker, {"来袭之塔", "icon-a", 0, 1, 0});
  Found(third, Tower(0, 1));
  const auto battle = [&](const Player& reporter) {
    return JsonMapper::ToJson(Battle(reporter, victim, Tower(900, 3, 1)));
  };
  const auto named = [&](const std::string& id) {
    AttackResultRequest report = Battle(attacker, victim, Tower(900, 3, 1));
    report.attackInfo = JsonMapper::ToJson(AttackInfo{.index = ++index, .id = id, .name = "伪名"});
    return JsonMapper::ToJson(report);
  };
  const auto breaking = [&](std::optional<std::string> record) {
    return JsonMapper::ToJson(AttackDefineRequest{victim.uid, Tower(1000, 3, 0), record});
  };
  const auto theft = [&](const Player& reporter) {
    return JsonMapper::ToJson(RobResultRequest{{reporter.uid, Tower(0, 1)},
                                               TowerSeekData{victim.uid, Tower(900, 3, 1)},
                                               JsonMapper::ToJson(AttackInfo{.index = ++index}),
                                               JsonMapper::ToJson(RobEventData{100})});
  };
  const std::string before = Dump();
  const struct {
    const char* what;
    const Player* sender;  ///< Whose key the call sends; none for a stranger.
    bool looked;           ///< Whether the attacker fetched the victim's tower just before.
    const char* function;
    std::string report;
    int code;
  } refused[] = {
      {"with no key", nullptr, true, "ReportMenPaiBattleResult", battle(attacker), kNotYourPlayer},
      {"a broken defence with no key and no record", nullptr, true, "ReportMenPaiDefineResult", breaking({}),
       kNotYourPlayer},
      {"in another's name", &third, true, "ReportMenPaiBattleResult", battle(attacker), kNotYourPlayer},
      {"a theft in another's name", &third, true, "ReportRobResult", theft(attacker), kNotYourPlayer},
      {"naming a third player as the attacker", &attacker, true, "ReportMenPaiBattleResult", named(third.uid),
       kNotYourPlayer},
      {"a broken defence naming a third player", &attacker, true, "ReportMenPaiDefineResult",
       breaking(JsonMapper::ToJson(AttackInfo{.index = 99, .id = third.uid})), kNotYourPlayer},
      {"without a look", &attacker, false, "ReportMenPaiBattleResult", battle(attacker), kReportRefused},
      {"a theft without a look", &attacker, false, "ReportRobResult", theft(attacker), kReportRefused},
      {"a broken defence without a look", &attacker, false, "ReportMenPaiDefineResult", breaking({}), kReportRefused},
      {"off the look of another", &third, true, "ReportMenPaiBattleResult", battle(third), kReportRefused},
  };
  for (const auto& each : refused) {
    if (each.looked) Look(attacker, victim);
    each.sender ? As(*each.sender) : AsStranger();
    EXPECT_EQ(static_cast<int>(Call(each.function, each.report).errorInfo->errorCode), each.code) << each.what;
    EXPECT_EQ(Dump(), before) << each.what;
    localcloud::Database(DataFolder() / "server" / localcloud::Backend::kFileName).Run("DELETE FROM tower_views");
  }
  ASSERT_EQ(Dump(), before);

  // One look serves one report: the second is refused, and the first counts in full.
  Look(attacker, victim);
  As(attacker);
  const ResponseInfo first = Call("ReportMenPaiBattleResult", named(""));
  ASSERT_EQ(static_cast<int>(first.errorInfo->errorCode), kSucc) << first.errorInfo->errorInfo;
  EXPECT_EQ(Code("ReportMenPaiBattleResult", Battle(attacker, victim, Tower(800, 2, 1))), kReportRefused);
  EXPECT_EQ(Stored(victim), std::tuple(900, 3, 1));

  // The record that the victim keeps, and avenges, names the reporter and his tower, whatever the report wrote.
  As(victim);
  const auto mine = JsonMapper::ToObject<GetAllTowerDataResponse>(
      Call("GetAllTowerData", JsonMapper::ToJson(GetAllTowerDataRequest{victim.uid, true})).result);
  ASSERT_EQ(mine.attackInfoList.size(), 1u);
  const auto record = JsonMapper::ToObject<AttackInfo>(mine.attackInfoList[0]);
  EXPECT_EQ(record.id, attacker.uid);
  EXPECT_EQ(record.name, "来袭之塔");
  EXPECT_EQ(record.icon, "icon-a");
}

TEST_F(RulesTest, AKeyHoldersReportsAreBoundedByThePowerThatTheGameGivesHimAndHisRevenges) {
  const Player victim = LogIn("device-victim");
  const Player attacker = LogIn("device-attacker");
  Found(victim, Tower(0, 1));
  Found(attacker, Tower(0, 1));
  // Each report is an honest battle that takes nothing: the bound is on how many a player can fight.
  const auto strikes = [&](const Player& from, const Player& to, int most) {
    int taken = 0;
    for (; taken < most; ++taken) {
      Look(from, to);
      As(from);
      if (Code("ReportMenPaiBattleResult", Battle(from, to, Tower(0, 1), 4)) != kSucc) break;
    }
    return taken;
  };
  // A full bar of 30 and three videos that fill it again, one point a spin: the game's own tables.
  EXPECT_EQ(strikes(attacker, victim, 200), 120);
  EXPECT_EQ(strikes(attacker, victim, 1), 0);
  // The victim keeps his latest 50 attacks, each of which he may avenge twice, beside his own 120 spins.
  EXPECT_EQ(strikes(victim, attacker, 400), 50 * 2 + 120);
}

TEST_F(RulesTest, ARankEntryAndAGiftCodeComeOnlyFromTheirPlayersGame) {
  const Player player = LogIn("device-player");
  Found(player, {"登顶之塔", "icon-p", 0, 19, 0});
  const Player stranger = LogIn("device-stranger");
  const auto enter = [&](const std::string& user, int lvl, int64_t force) {
    return Code("UpLoadEnterRankData", EnterRankRequest{user, {"伪塔", "", 0, lvl}, force});
  };
  const auto ranked = [&] {
    return JsonMapper::ToObject<GetRankResponse>(
               Call("GetForceRankData", JsonMapper::ToJson(GetRankRequest{player.uid, 50})).result)
        .rankDataList;
  };
  for (const bool hasKey : {false, true}) {
    hasKey ? As(stranger) : AsStranger();
    for (const char* madeUp : {"999", "998"}) EXPECT_EQ(enter(madeUp, kMaxInt32, kMaxInt64), kNotYourPlayer);
    EXPECT_EQ(enter(player.uid, 20, 5), kNotYourPlayer);
    for (const int madeUp : {1, 2, 3}) {
      EXPECT_EQ(Code("UseRedeemCode", RedeemCodeUseRequest{madeUp, "YUNXIU"}), kNotYourPlayer) << hasKey;
    }
  }
  EXPECT_THAT(ranked(), testing::IsEmpty());

  // The player's own entry needs his tower at its last level, where a soar starts, as the store holds it.
  As(player);
  EXPECT_EQ(enter(player.uid, 20, 5), kNotAtTheTop);
  Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, {"登顶之塔", "icon-p", 0, 20, 0}});
  Succeed("UpLoadEnterRankData", EnterRankRequest{player.uid, {"伪塔", "", 0, kMaxInt32}, kMaxInt64});
  const std::vector<RankData> rows = ranked();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "登顶之塔");
  EXPECT_EQ(rows[0].icon, "icon-p");
  EXPECT_EQ(rows[0].lvl, 20);
  // No more force than the sects of his tower hold.
  EXPECT_EQ(rows[0].data, "1000");
  Succeed("UseRedeemCode", RedeemCodeUseRequest{std::stoi(player.uid), "YUNXIU"});
}

TEST_F(RulesTest, ATowerHoldsThreeSectsAndAReplacementHealsNothing) {
  const Player owner = LogIn("device-owner");
  const Player attacker = LogIn("device-attacker");
  Found(owner, Tower(1000, 3));
  Found(attacker, Tower(0, 1));
  const auto sect = [&](int id, int replaced, const char* name) {
    return AddOrReplaceMenpaiRequest{
        owner.uid,
        replaced,
        id,
        {.menpaiName = name, .recordFriars = {{TypePeriod::Lianqi, 1}}, .totalFightValue = 10},
        stateMenpai::fit,
        0};
  };
  As(owner);
  Succeed("AddOrReplaceMenpai", sect(2, -1, "紫霄"));
  Succeed("AddOrReplaceMenpai", sect(3, -1, "白鹤"));
  const std::string full = Dump();
  EXPECT_EQ(Code("AddOrReplaceMenpai", sect(4, -1, "玄武")), kTowerFull);
  EXPECT_EQ(Dump(), full);

  // Struck to dying, the first sect is replaced under its own id by a fit one, which keeps the injury.
  Look(attacker, owner);
  As(attacker);
  const int now = Now();
  Succeed("ReportMenPaiBattleResult", Battle(attacker, owner, Tower(1000, 3), 4, now));
  As(owner);
  Succeed("AddOrReplaceMenpai", sect(1, 1, "玄武"));
  localcloud::Database db(DataFolder() / "server" / localcloud::Backend::kFileName);
  const auto row =
      db.First("SELECT state, attacked_at, fixed_data FROM tower_sects WHERE user_id = ? AND id = 1", {owner.uid})
          .value();
  EXPECT_EQ(row.Int(0), 4);
  EXPECT_EQ(row.Int(1), now);
  EXPECT_EQ(Json::Parse(row.Text(2)).Get("menpaiName").AsString(), "玄武");
  EXPECT_EQ(db.First("SELECT count(*) FROM tower_sects WHERE user_id = ?", {owner.uid})->Int(0), 3);
}

TEST_F(RulesTest, AUsedGiftCodeStaysUsedWhenTheWorldTakesItsCodesBack) {
  const auto publish = [this](std::string_view text) {
    server.Stop();
    ASSERT_TRUE(WriteFileAtomically(DataFolder() / "server" / localcloud::World::kFileName, std::string(text)));
    server.Start();
  };
  // Each from the game of the player with that number, which logged in once.
  std::map<int, Player> players;
  const auto redeem = [&](int player, const char* code) {
    if (!players.contains(player)) players[player] = LogIn("device-" + std::to_string(player));
    const Player& redeemer = players[player];
    As(redeemer);
    const ResponseInfo reply =
        Call("UseRedeemCode", JsonMapper::ToJson(RedeemCodeUseRequest{std::stoi(redeemer.uid), code}));
    if (!StaticHelper::CheckLeanCloudReturn(reply)) return std::to_string(static_cast<int>(reply.errorInfo->errorCode));
    return JsonMapper::ToObject<RedeemCodeUseResponse>(reply.result).reward;
  };
  publish(R"({"giftCodes": [{"code": "SPRING", "name": "新春贺礼", "rewards": "10001,500", "uses": 2}]})");
  EXPECT_EQ(redeem(1, "SPRING"), "10001,500");
  EXPECT_EQ(redeem(2, "SPRING"), "10001,500");
  EXPECT_EQ(redeem(3, "SPRING"), "2005");

  // Without its gift codes the world gives the store's own code again, and the world's no more, used or not.
  publish(R"({"notices": []})");
  EXPECT_EQ(redeem(1, "SPRING"), "2001");
  EXPECT_EQ(redeem(3, "spring"), "2004");
  EXPECT_EQ(redeem(3, "YUNXIU"), "10001,1000|10002,100");

  // A file that the parser would take, with a text left open or a key given twice, stops the server at its line.
  const std::filesystem::path folder = DataFolder() / "bad";
  std::filesystem::create_directories(folder);
  for (const auto& [text, said] :
       {std::pair{"{\n  \"notices\": [{\"title\": \"开服\n\", \"content\": \"\"}]\n}",
                  ":2: not JSON: a text is not closed on its line"},
        {"{\n  \"notices\": [],\n  \"notices\": []\n}", ":3: not JSON: \"notices\" is given twice"}}) {
    ASSERT_TRUE(WriteFileAtomically(folder / localcloud::World::kFileName, text));
    const std::string command = (InstallFolder() / "bin/localcloud").string() + " --port 0 --data " + folder.string();
    FILE* bad = popen((command + " 2>&1").c_str(), "r");
    ASSERT_NE(bad, nullptr);
    std::string output(4096, '\0');
    output.resize(fread(output.data(), 1, output.size(), bad));
    EXPECT_EQ(WEXITSTATUS(pclose(bad)), 1) << text;
    EXPECT_THAT(output, HasSubstr((folder / "world.json").string() + said)) << text;
  }
}

TEST_F(RulesTest, ObjectCallsAreTakenOnlyWithinAWindowOfTheBackendsClock) {
  const TapTapServiceSetting& setting = TapTapServiceSetting::Require();
  const auto status = [&](double seconds) {
    const std::string time = fmt::format("{:.3f}", seconds);
    const WebResponse response =
        Await(Web::Send({.url = server.Url() + "/1.1/classes/FunctionTwo?where=" + EscapeUrl(R"({"id":1})"),
                         .headers = {{"X-LC-Id", setting.AppId},
                                     {"X-LC-Sign", MD5::GetHash(time + setting.AppKey, true) + "," + time}}}));
    return response.status;
  };
  const double now = Await(OldClient::GetServerDateTime()).ToUnixMilliseconds() / 1000.0;
  EXPECT_EQ(status(now), 200);
  EXPECT_EQ(status(now - 1800), 200);
  EXPECT_EQ(status(now - 7200), 401);
  EXPECT_EQ(status(now + 7200), 401);

  // A device whose clock is a year off signs with the backend's time once it has read the backend's date, as every
  // start-up does first.
  platform.SetUtcNow(platform.UtcNowMilliseconds() + 365LL * 86400 * 1000);
  Await(OldClient::GetServerDateTime());
  platform.SetUtcNow(platform.UtcNowMilliseconds() + 365LL * 86400 * 1000);
  EXPECT_THROW(Await(OldClient::QueryObject("FunctionTwo", R"({"id":1})")), std::runtime_error);
  Await(OldClient::GetServerDateTime());
  EXPECT_TRUE(Await(OldClient::QueryObject("FunctionTwo", R"({"id":1})"))->Get("results").IsArray());
}

TEST_F(RulesTest, AGameWhoseClockHasLeftTheBackendsIsServedOnceItHasReadTheDateAgain) {
  const Player player = LogIn("device-clock");
  Found(player, Tower(10, 1));
  // The clock runs two hours ahead of the date that the game read: its proofs lie outside the backend's hour.
  platform.SetUtcNow(platform.UtcNowMilliseconds() + 2 * 3600 * 1000);
  Succeed("UpdateBabelTower", UpdateTowerRequest{player.uid, Tower(20, 1)});
  EXPECT_EQ(std::get<0>(Stored(player)), 20);
}

}  // namespace
}  // namespace yx
