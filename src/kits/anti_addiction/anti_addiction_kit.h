#pragma once

#include <functional>
#include <string>

namespace yx {

/// Stands in for the store's anti-addiction kit. It verifies nobody and limits nothing: a frame after every start it
/// says that the user may play.
class AntiAddictionKit {
 public:
  static constexpr int kMayPlay = 500;
  static constexpr int kVerificationClosed = 9002;

  /// What the game tells the kit once.
  struct Options {
    std::string clientId;
    bool useTimeLimit = false;
    bool usePaymentLimit = false;
    bool showSwitchAccount = false;
    std::function<void(int code)> onMessage;
    std::function<void(const std::string& error)> onError;
  };

  static AntiAddictionKit& Instance();

  void Init(Options options) { options_ = std::move(options); }
  void Startup(const std::string& userId, bool isStoreLogin);
  void EnterGame() { inGame_ = !userId_.empty(); }
  void LeaveGame() { inGame_ = false; }
  void Logout();

  /// Whether play time is being counted.
  bool IsInGame() const { return inGame_; }
  /// Both are those of an adult, or -1 without a user.
  int CurrentUserAgeLimit() const;
  int CurrentUserRemainTime() const;

  int nextCode = kMayPlay;  ///< What a start answers. Tests set another code...
  std::string nextError;    ///< ...or an error, which is raised in its place.

 private:
  Options options_;
  std::string userId_;
  bool inGame_ = false;
};

}  // namespace yx
