#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace yx {

class VirtualPlatform;

/// Looks on while one run is played, and keeps its figures. Times are minutes of the game's own clock.
class RunWatch {
 public:
  explicit RunWatch(const VirtualPlatform& platform);

  /// To be called after every frame.
  void Look();
  /// Whether ten minutes have passed without a new month.
  bool IsStuck() const;

  std::string result;  ///< Empty until the run's end is shown.
  bool isBackAtTitle = false;
  int year = 0;
  int disciples = 0;
  int conquests = 0;
  int prestige = 0;
  std::set<int> masters;  ///< Their ids.
  int64_t force = 0;
  double minutes = 0;
  double firstConquest = 0;
  int firstConquestYear = 0;
  double longestDrySpell = 0;  ///< Without a conquest or anyone's breakthrough.
  std::set<std::string> views;
  /// The months in which each story event was told. A month that is played again after a restart counts once.
  std::map<int, std::set<int>> tellings;
  /// A row of the plot log as a player reads it, names and numbers set aside: a story row by its text as the table
  /// writes it, any other by the fixed text that made it. The month report is left out.
  struct Row {
    int year = 0;
    bool isStory = false;
    std::string text;
  };
  std::vector<Row> rows;

 private:
  double Now() const;
  void LookAtSect(int turn);
  void LookAtLog();

  const VirtualPlatform& platform_;
  const void* topView_ = nullptr;
  const void* newestRow_ = nullptr;
  std::string newestText_;
  std::set<std::pair<int, std::string>> rowsSeen_;  ///< Turn and text, that a replayed month adds no row twice.
  int turn_ = -1;
  int masterRealm_ = 0;
  double startedAt_ = 0, movedAt_ = 0, gainedAt_ = 0;
};

}  // namespace yx
