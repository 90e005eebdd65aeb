#include <algorithm>

#include "cloud/client/old_client.h"
#include "cloud/resend/retransmission_helper.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/core/events/event_listener_manager.h"
#include "framework/core/json_mapper.h"
#include "game/model/game_toast.h"
#include "game/model/helper/debug_log.h"
#include "game/model/player/record_store.h"
#include "game/model/player/user_data_manager.h"
#include "tower/babel_tower_manager.h"

namespace yx {
namespace {

constexpr int kRankRows = 50;
constexpr int64_t kAttacksPerSecond = 100'000;
constexpr int kLastAttackSalt = 999'998;

enum class OnFailure { GiveUp, Resend };

/// The text of the function's reply record, or nothing when the call failed.
Task<std::optional<std::string>> Call(std::string function, std::string request) {
  const auto reply = co_await Tarn::OldService::TapTapService::Call(function, request);
  if (!StaticHelper::CheckLeanCloudReturn(reply)) co_return std::nullopt;
  co_return reply->result;
}

/// How a call ended: the text of its reply record, or the cloud's word when it will never take the request.
struct Outcome {
  std::optional<std::string> result;
  std::optional<std::string> refusal;
  bool isServerFault = false;  ///< The cloud was reached and failed on its side.
};

bool IsServerFault(const std::optional<ResponseInfo>& reply) {
  return reply && reply->errorInfo && reply->errorInfo->errorCode == Tarn::OldService::ErrorCode::ServerException;
}

/// The same, logging how `deed` went.
Task<Outcome> Attempt(std::string function, std::string request, std::string deed) {
  const auto reply = co_await Tarn::OldService::TapTapService::Call(function, request);
  const bool succeeded = StaticHelper::CheckLeanCloudReturn(reply);
  DebugLine("{0}{1}", deed, succeeded ? "成功" : "失败");
  if (succeeded) co_return Outcome{reply->result};
  if (StaticHelper::IsRefusedForGood(reply)) co_return Outcome{std::nullopt, reply->errorInfo->errorInfo};
  co_return Outcome{.isServerFault = IsServerFault(reply)};
}

/// The same, only the result. A failed upload waits in the queue, in the place `slot` names there; one that is refused
/// is told to the player instead.
Task<std::optional<std::string>> Send(std::string function, std::string request, std::string deed,
                                      OnFailure onFailure = OnFailure::GiveUp, std::string slot = {}) {
  const Outcome outcome = co_await Attempt(function, request, deed);
  if (!outcome.result && onFailure == OnFailure::Resend) {
    if (outcome.refusal) {
      ShowGameToast(*outcome.refusal);
    } else if (outcome.isServerFault) {
      if (RetransmissionHelper::AddData(function, request, slot, /*isTold=*/true)) {
        ShowGameToast(RetransmissionHelper::kServerFaultText);
      }
    } else {
      RetransmissionHelper::AddData(function, request, slot);
    }
  }
  co_return outcome.result;
}

/// The same for a report, of which only the success matters.
Task<bool> Report(std::string function, std::string request, std::string deed, OnFailure onFailure = OnFailure::GiveUp,
                  std::string slot = {}) {
  DebugLine("========={0}=======", function);
  co_return (co_await Send(function, request, deed, onFailure, slot)).has_value();
}

template <class Record>
std::optional<Record> Parse(const std::optional<std::string>& text) {
  return text ? JsonMapper::TryToObject<std::optional<Record>>(*text).value_or(std::nullopt) : std::nullopt;
}

template <class Reply>
void ToastMessage(const std::string& text) {
  if (const auto reply = Parse<Reply>(text); reply && !reply->msg.empty()) ShowGameToast(reply->msg);
}

TowerSectPtr TowerMenpaiDataToMenPaiSoarData(const web::TowerMenpaiData& stored) {
  auto sect = std::make_shared<MenPaiSoarData>();
  sect->id = stored.id;
  sect->fixedData = Parse<web::MenPaiFixedData>(stored.fixedData).value_or(web::MenPaiFixedData());
  sect->state = static_cast<web::stateMenpai>(stored.state);
  sect->lastAttackedTime = stored.lastAttackedTime;
  sect->totalFight = sect->fixedData.totalFightValue;
  return sect;
}

void FillTower(BabelTowerData& tower, const web::GetAllTowerDataResponse& reply) {
  tower.towerData = reply.towerData;
  for (const web::TowerMenpaiData& stored : reply.menpaiDataList) {
    tower.menPaiSoarDatas.push_back(TowerMenpaiDataToMenPaiSoarData(stored));
  }
}

web::AddOrReplaceMenpaiRequest MenPaiSoarData2Request(const MenPaiSoarData& sect) {
  return {StaticHelper::uid, sect.replaceID, sect.id, sect.fixedData, sect.state, sect.lastAttackedTime};
}

/// The record that the defender will find in his list.
web::AttackInfo MakeSimpeAttackInfo(const BabelTowerData& attacker, const std::string& result) {
  const web::TowerData tower = attacker.towerData.value_or(web::TowerData());
  const int now = StaticHelper::GetServerTime();
  return {.index = now * kAttacksPerSecond + Random::Shared().Between64(kAttacksPerSecond, kLastAttackSalt),
          .id = attacker.userId,
          .icon = tower.icon,
          .name = tower.name,
          .time = now,
          .result = result};
}

web::AttackInfo MakeAttackInfo(const BabelTowerData& tower, const BabelTowerManager::BattleSide& attacker,
                               const BabelTowerManager::BattleSide& defender,
                               const BabelTowerManager::BattleSummary& battle) {
  web::AttackInfo record = MakeSimpeAttackInfo(tower, battle.defenderText);
  record.version = 1;
  record.menpaiId = attacker.sect->id;
  record.state = attacker.oldState;
  record.myMenPaiId = defender.sect->id;
  record.myState = defender.oldState;
  record.battleResult = static_cast<int>(battle.result);
  return record;
}

web::TowerAttackResult MakeTowerAttackResultData(const BabelTowerData& tower, const MenPaiSoarData& sect) {
  return {tower.userId, tower.towerData, sect.id, static_cast<int>(sect.state), sect.lastAttackedTime};
}

/// A failure keeps what `cache` holds.
Task<bool> FetchRanking(std::string function, std::string userId, std::string deed,
                        std::optional<web::GetRankResponse>* cache) {
  const auto reply = Parse<web::GetRankResponse>(
      co_await Send(function,
                    JsonMapper::ToJson(web::GetRankRequest{
                        userId, kRankRows, BabelTowerManager::CycleNumber(StaticHelper::GetServerTime())}),
                    deed));
  if (reply) *cache = reply;
  co_return reply.has_value();
}

}  // namespace

Task<std::optional<web::GetAllTowerDataResponse>> BabelTowerManager::GetBabelTowerDataFromServer(
    std::string userId, bool isNeedAttackInfo) {
  DebugLine("=========getAllTowerDataRequest:{0}=======", userId);
  const web::GetAllTowerDataRequest request{userId, isNeedAttackInfo};
  co_return Parse<web::GetAllTowerDataResponse>(co_await Call("GetAllTowerData", JsonMapper::ToJson(request)));
}

Task<> BabelTowerManager::SelfGetBabelTowerData() {
  curBabelTowerData = {.userId = StaticHelper::uid, .local = UserDataManager::Instance().babelTowerDataLocal};
  // What the device changed and could not send goes first: the cloud's older copy would undo it.
  const std::optional<UnsentTower> unsent = Local().unsentTower;
  const bool isSentFirst = unsent && unsent->userId == StaticHelper::uid;
  if (isSentFirst && !co_await UploadTower({unsent->userId, unsent->towerData})) {
    isTowerFetched_ = false;
    StaticHelper::DebugGreen("拉取通天塔数据失败");
    co_return;
  }
  auto reply = co_await GetBabelTowerDataFromServer(StaticHelper::uid, true);
  // The cloud builds a tower a level an upload, as the game does: the levels that the device built while the cloud
  // could not take them, or before it lost the tower, go up one after another.
  if (reply && reply->towerData && isSentFirst && reply->towerData->lvl < unsent->towerData.lvl) {
    web::TowerData step = unsent->towerData;
    bool isClimbed = false;
    for (step.lvl = reply->towerData->lvl + 1; step.lvl <= unsent->towerData.lvl; ++step.lvl) {
      if (!co_await UploadTower({unsent->userId, step})) break;
      isClimbed = true;
    }
    if (isClimbed) reply = co_await GetBabelTowerDataFromServer(StaticHelper::uid, true);
  }
  isTowerFetched_ = reply.has_value();
  if (reply) {
    FillTower(curBabelTowerData, *reply);
    curBabelTowerData.SetSafeTowerDataByTowerData(reply->towerData);
    // A cloud that had lost the tower made one of no sects of what was sent first.
    if (!reply->towerData) {
      EnterHeldTowerAgain();
    } else if (isSentFirst && reply->menpaiDataList.empty()) {
      EnterHeldTowerAgain(reply->towerData);
    }
    HoldTower();
    for (const std::string& text : reply->attackInfoList) {
      if (const auto attack = Parse<web::AttackInfo>(text)) curBabelTowerData.attackInfos.push_back(*attack);
    }
    Local().InitAttackRevengeRecordList(curBabelTowerData.attackInfos, IsTowerBeAttacked);
  } else {
    StaticHelper::DebugGreen("拉取通天塔数据失败");
  }
  if (!std::exchange(Local().isHasQueryData, true)) LocalSave();
}

Task<std::optional<BabelTowerData>> BabelTowerManager::GetEnemyBabelTowerData(std::string userId) {
  const auto reply = co_await GetBabelTowerDataFromServer(userId, false);
  if (!reply) co_return std::nullopt;
  BabelTowerData enemy{.userId = userId};
  FillTower(enemy, *reply);
  co_return enemy;
}

Task<> BabelTowerManager::SetPlayerOnline() {
  if (!IsUnlock()) co_return;
  DebugLine("=========SetPlayerOnline:{0}=======", StaticHelper::uid);
  if (co_await Call("SetUserOnLine", JsonMapper::ToJson(web::OnLineRequest{StaticHelper::uid}))) {
    StaticHelper::DebugGreen("=========SetPlayerOnline success=======");
  }
}

Task<std::vector<web::TowerSeekData>> BabelTowerManager::MatchSeekUsers(web::SeekType seekType, int count) {
  DebugLine("=========matchRequest:{0}=======", count);
  const auto reply = Parse<web::TowerSeekMatchResponse>(
      co_await Call("SeekMatchUser", JsonMapper::ToJson(web::SeekMatchRequest{count, seekType})));
  std::vector<web::TowerSeekData> towers = reply ? reply->towerDataList : std::vector<web::TowerSeekData>();
  // One lost online mark is enough for the cloud to offer the player his own tower.
  std::erase_if(towers, [this](const web::TowerSeekData& tower) {
    return !tower.towerData || tower.userId == curBabelTowerData.userId;
  });
  // The cloud may send one more, to make up for the player's own.
  if (std::ssize(towers) > count) towers.resize(count);
  co_return towers;
}

Task<BabelTowerManager::Placement> BabelTowerManager::CreateBabelTowerServer() {
  curBabelTowerData.SafeTowerDataSyncToTowerData();
  const web::CreateBabelTowerRequest request{curBabelTowerData.userId, Tower(),
                                             MenPaiSoarData2Request(*menPaiSoarData)};
  DebugLine("=========CreateBabelTowerServer:{0}=======", request.userId);
  const std::string text = JsonMapper::ToJson(request);
  const Outcome sent = co_await Attempt("CreateBabelTower", text, "创建通天塔");
  if (sent.refusal) co_return Placement{.refusal = sent.refusal};
  if (!sent.result) {
    co_return Placement{.isQueued = ResendEntryUpload("CreateBabelTower", text), .isServerFault = sent.isServerFault};
  }
  // The cloud holds this tower and this sect alone now.
  Local().heldTower = HeldTower{.userId = request.userId, .towerData = request.towerData};
  HoldSect(request.addMenpai);
  LocalSave();
  ForgetWaitingEntry();
  ToastMessage<web::CreateBabelTowerResponse>(*sent.result);
  co_return Placement{.isPlaced = true};
}

Task<> BabelTowerManager::UpdateBabelTowerToServer() {
  curBabelTowerData.SafeTowerDataSyncToTowerData();
  const web::UpdateTowerRequest request{curBabelTowerData.userId, Tower()};
  DebugLine("=========UpdateBabelTowerToServer:{0}=======", request.userId);
  co_await UploadTower(request);
}

Task<bool> BabelTowerManager::UploadTower(web::UpdateTowerRequest request) {
  const uint64_t serial = ++towerUploads_;
  const Outcome sent = co_await Attempt("UpdateBabelTower", JsonMapper::ToJson(request), "更新通天塔");
  const bool isSettled = sent.result || sent.refusal;
  // An upload begun later carries all that this one did: once it has ended, this one's end changes nothing.
  if (serial < towerUploadSettled_) co_return isSettled;
  towerUploadSettled_ = serial;
  // A backend that later loses its store is given the tower as it last took it, with what this launch won.
  std::optional<HeldTower>& held = Local().heldTower;
  const bool isHeldRenewed = sent.result && held && held->userId == request.userId &&
                             JsonMapper::ToJson(held->towerData) != JsonMapper::ToJson(request.towerData);
  if (isHeldRenewed) held->towerData = request.towerData;
  std::optional<UnsentTower>& unsent = Local().unsentTower;
  if (isSettled && !unsent && !isHeldRenewed) co_return true;
  unsent = isSettled ? std::nullopt : std::optional(UnsentTower{request.userId, request.towerData});
  LocalSave();
  co_return isSettled;
}

Task<BabelTowerManager::Placement> BabelTowerManager::AddOrReplaceMenpai(TowerSectPtr sect) {
  DebugLine("=========AddOrReplaceMenpai:{0}=======", StaticHelper::uid);
  const web::AddOrReplaceMenpaiRequest request = MenPaiSoarData2Request(*sect);
  const std::string text = JsonMapper::ToJson(request);
  const Outcome sent = co_await Attempt("AddOrReplaceMenpai", text, "门派上传或替换");
  if (sent.refusal) co_return Placement{.refusal = sent.refusal};
  if (!sent.result) {
    co_return Placement{.isQueued = ResendEntryUpload("AddOrReplaceMenpai", text), .isServerFault = sent.isServerFault};
  }
  Local().isHaveData = true;
  HoldSect(request);
  LocalSave();
  ForgetWaitingEntry();
  EventListenerManager::Trigger(kUpdateMenpaiInfo);
  ToastMessage<web::AddOrReplaceMenpaiResponse>(*sent.result);
  co_return Placement{.isPlaced = true};
}

void BabelTowerManager::HoldTower() {
  if (!curBabelTowerData.towerData || curBabelTowerData.menPaiSoarDatas.empty()) return;
  HeldTower held{.userId = curBabelTowerData.userId, .towerData = *curBabelTowerData.towerData};
  for (const TowerSectPtr& sect : curBabelTowerData.menPaiSoarDatas) {
    held.sects.push_back({sect->id, sect->fixedData, sect->state, sect->lastAttackedTime});
  }
  std::optional<HeldTower>& kept = Local().heldTower;
  if (kept && JsonMapper::ToJson(*kept) == JsonMapper::ToJson(held)) return;
  kept = std::move(held);
  LocalSave();
}

void BabelTowerManager::HoldSect(const web::AddOrReplaceMenpaiRequest& placed) {
  std::optional<HeldTower>& held = Local().heldTower;
  if (!held || held->userId != placed.userId) return;
  std::erase_if(held->sects,
                [&](const HeldTowerSect& sect) { return sect.id == placed.id || sect.id == placed.replaceID; });
  held->sects.push_back({placed.id, placed.fixedData, placed.state, placed.lastAttackedTime});
}

bool BabelTowerManager::EnterHeldTowerAgain(const std::optional<web::TowerData>& standing) {
  const std::optional<HeldTower>& held = Local().heldTower;
  if (!held || held->userId != curBabelTowerData.userId || held->sects.empty()) return false;
  Log::Warning("The cloud holds no tower of the player's, which the device holds: it is entered again.");
  const web::TowerData tower = standing.value_or(held->towerData);
  // As after an outage: the tower stands in memory while its uploads wait in the queue.
  curBabelTowerData.towerData = tower;
  curBabelTowerData.SetSafeTowerDataByTowerData(tower);
  std::vector<web::AddOrReplaceMenpaiRequest> sects;
  for (const HeldTowerSect& sect : held->sects) {
    sects.push_back({held->userId, /*replaceID=*/-1, sect.id, sect.fixedData, sect.state, sect.lastAttackedTime});
    auto soar = std::make_shared<MenPaiSoarData>();
    soar->id = sect.id;
    soar->replaceID = -1;
    soar->fixedData = sect.fixedData;
    soar->state = sect.state;
    soar->lastAttackedTime = sect.lastAttackedTime;
    soar->totalFight = sect.fixedData.totalFightValue;
    curBabelTowerData.menPaiSoarDatas.push_back(std::move(soar));
  }
  const RecordSet together(RecordStore());
  // A cloud founds a tower as the game does, at its first level with nothing won: what the tower had won comes back
  // with its next upload, which the cloud bounds by what the rules can give.
  if (!standing) {
    Local().unsentTower = UnsentTower{held->userId, tower};
    LocalSave();
  }
  RetransmissionHelper::AddData("CreateBabelTower",
                                JsonMapper::ToJson(web::CreateBabelTowerRequest{held->userId, tower, sects[0]}), {},
                                /*isTold=*/true);
  for (size_t i = 1; i < sects.size(); ++i) {
    RetransmissionHelper::AddData("AddOrReplaceMenpai", JsonMapper::ToJson(sects[i]), std::to_string(sects[i].id),
                                  /*isTold=*/true);
  }
  return true;
}

bool BabelTowerManager::ResendEntryUpload(const std::string& function, const std::string& request) {
  // The queue takes the sect over from the device's waiting entry. Stored apart, a kill between the two would leave the
  // sect in both, to be placed twice, or in neither.
  const RecordSet together(RecordStore());
  // The player is told by the caller, in words that stay until read.
  if (!RetransmissionHelper::AddData(function, request, {}, /*isTold=*/true)) return false;
  ForgetWaitingEntry();
  return true;
}

Task<bool> BabelTowerManager::ReportMenPaiDefineResult(BabelTowerData enemy, std::string eventData,
                                                       std::string resultInfo) {
  const web::AttackDefineRequest request{enemy.userId, enemy.towerData.value(),
                                         JsonMapper::ToJson(MakeSimpeAttackInfo(curBabelTowerData, resultInfo)),
                                         eventData};
  return Report("ReportMenPaiDefineResult", JsonMapper::ToJson(request), "上报战斗");
}

Task<bool> BabelTowerManager::ReportMenPaiBattleResult(BattleSide attacker, std::optional<BabelTowerData> enemy,
                                                       BattleSide defender, std::optional<std::string> eventData,
                                                       BattleSummary battle) {
  web::AttackResultRequest request{.origin = MakeTowerAttackResultData(curBabelTowerData, *attacker.sect)};
  if (enemy) {
    request.target = MakeTowerAttackResultData(*enemy, *defender.sect);
    request.attackInfo = JsonMapper::ToJson(MakeAttackInfo(curBabelTowerData, attacker, defender, battle));
    request.eventData = eventData;
  }
  return Report("ReportMenPaiBattleResult", JsonMapper::ToJson(request), "寻缘战斗结果上报");
}

Task<bool> BabelTowerManager::ReportRobResult(std::optional<web::TowerSeekData> targetTowerData, RobTake take) {
  web::RobResultRequest request{.origin = {curBabelTowerData.userId, curBabelTowerData.towerData},
                                .target = targetTowerData,
                                .eventData = take.eventData};
  if (targetTowerData) request.attackInfo = JsonMapper::ToJson(MakeSimpeAttackInfo(curBabelTowerData, take.resultInfo));
  return Report("ReportRobResult", JsonMapper::ToJson(request), "寻缘盗取结果上报");
}

Task<> BabelTowerManager::UpLoadAllMenpaiState() {
  web::UpLoadAllMenpaiStateRequest request{.userId = curBabelTowerData.userId};
  for (const TowerSectPtr& sect : curBabelTowerData.menPaiSoarDatas) {
    request.menpaiDataList.push_back({sect->id, std::nullopt, static_cast<int>(sect->state), sect->lastAttackedTime});
  }
  co_await Report("UpLoadAllMenpaiState", JsonMapper::ToJson(request), "上报门派状态数据");
}

Task<bool> BabelTowerManager::UpLoadEnterRankData(web::EnterRankRequest request) {
  // One entry waits for each cycle: a later soar must not take the place of an earlier one's entry.
  const std::string cycle = request.cycle ? std::to_string(*request.cycle) : std::string();
  return Report("UpLoadEnterRankData", JsonMapper::ToJson(request), "上报排行榜数据", OnFailure::Resend, cycle);
}

Task<bool> BabelTowerManager::GetForceRankData() {
  StaticHelper::DebugGreen("=========GetForceRankData=======");
  return FetchRanking("GetForceRankData", curBabelTowerData.userId, "拉取武力封神榜数据", &cacheForceRank.reply);
}

Task<bool> BabelTowerManager::GetTimeRankData() {
  StaticHelper::DebugGreen("=========GetTimeRankData=======");
  return FetchRanking("GetTimeRankData", curBabelTowerData.userId, "拉取速度封神榜数据", &cacheTimeRank.reply);
}

}  // namespace yx
