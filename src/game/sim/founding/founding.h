#pragma once

#include <string>
#include <vector>

namespace yx {

class UIView;

/// What the player chooses on the creation screen.
struct SectCharter {
  std::string nameGuild;
  std::string firstName;
  std::string masterName;  ///< Without the surname.
  std::vector<std::string> generations;
  int idCleverRoot = 0;
};

/// Founds the player's sect. Until its talents are picked a founding can be taken back, so nothing is saved here.
class Founding {
 public:
  /// A founding that is still open is taken back first.
  static void Found(const SectCharter& charter);
  /// Puts the sect back as it was before, with whatever had been redeemed on the title screen.
  static void TakeBack();
  /// Gives the talents to the master and the sect, and makes the founding final.
  static void Complete(const std::vector<int>& talents);

  /// Opens the next screen of the founding. `from` takes no more taps, and closes once that screen covers it.
  static void GoOn(UIView& from, std::string nextView);
};

}  // namespace yx
