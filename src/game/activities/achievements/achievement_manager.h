#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/tasks/task.h"
#include "framework/core/singleton.h"
#include "game/activities/achievements/achievement_checkers.h"
#include "game/config/item_rows.h"
#include "game/config/plot_row.h"

namespace yx {

/// A start-of-run reward, as the plot that tells of it and grants it.
struct AchievePlot {
  int ID = 0;  ///< The achievement's.
  PlotDefine plot;
};

using AchievementList = std::vector<const AchievementDefine*>;

/// Keeps the lasting counters, tells the player of the goals that they reach, and queues the rewards of a new run.
///
/// A counter's `callback` runs exactly once: at once when no goal is reached, else when the notice has closed.
class AchievementManager : public MonoSingleton<AchievementManager> {
 public:
  AchievementManager();

  AchievementList getAchievementList;  ///< In the order in which they were reached.

  /// Once the records are loaded: works out from the counters what has been achieved.
  void Initilize();

  /// Null for a kind without a checker.
  const AchievementBase* GetAchieveLogic(const AchievementDefine& row) const;
  bool CheckConditions(const AchievementDefine& row) const;
  int GetCollectNum(const AchievementDefine& row) const;
  bool CheckIsBetter(const AchievementDefine& row, int curBetterValue) const;
  AchievementList GetNotHaveAchievementList() const;

  void AddRebirtTimes(int addNum, Action<> callback = {});
  void AddWinTimes(int addNum, Action<> callback = {});
  void AddRecruitDisciplesNum(int addNum);
  void UpdateMasterPeriod(int periodID);
  void UpdatePassGameAge(int year, Action<> callback = {});
  void AddFengShenTimes(int addNum, Action<> callback = {});
  void AddTowerUpTimes(int addNum, Action<> callback = {});
  void SaveData();

  /// At a founding: the best goal reached in each kind becomes due.
  void MakeUnGetRewardID();
  /// At a founding, and when a run is continued: queues the rewards that are still due.
  void GenerateAchievementPlot();
  /// Takes the next reward off the queue.
  std::optional<AchievePlot> GetAchievePlot();
  /// That reward has been delivered.
  void updateGetAchieve(int id);

 private:
  void Count(int& counter, int addNum, AchieveConType kind, Action<> callback);
  void CheckIsGetNew(AchieveConType kind, Action<> callback);
  Task<> ShowNotice(const AchievementDefine* row);
  void RunOwedCallbacks();

  std::map<AchieveConType, std::unique_ptr<AchievementBase>> allAchieveLogicDict;
  std::deque<AchievePlot> plotDefines;
  std::vector<Action<>> owedCallbacks_;  ///< Of the notice on screen, and of any that it has replaced.
  Scope notice_;
};

}  // namespace yx
