#pragma once

#include <string>

#include "cloud/account/loader_info.h"
#include "engine/tasks/task.h"
#include "engine/widgets/widgets.h"

namespace yx {

/// The first phase of start-up: consent, network, version, time, login and content, and then the game scene. It has
/// dialogs of its own, since the game's views may be among the content that has yet to be downloaded.
class Loader : public Component {
 public:
  static constexpr const char* kSceneName = "Loader";
  static constexpr const char* kAgreementKey = "Tarn.Agreement";
  static constexpr const char* kReportTimeKey = "Tarn.ReportTime";

  WIDGETS(Component, _goEventSystem, _btnAgeTips, _slider, _txtTips, _privacyView, _btnUser, _btnPrivacy, _btnPrivacyOk,
          _btnPrivacyCancel, _confirmView, _btnConfirmOk, _btnConfirmCancel, _txtConfirmContent, _loginView,
          _btnLoginVisitor, _btnLoginWechat, _btnLoginTapTap, _pageView, _btnPageOk, _txtPageContent, _txtDebug)

  /// Throws before the login.
  static LoaderInfo Info() { return LoaderInfo::Load(); }
  static void SaveLoaderInfo(const LoaderInfo& info) { info.Save(); }
  static Task<> Unload();
  static void SetFrameRate(int value);

  /// There is one dialog, so this replaces what it shows. Confirming leaves it open; an empty label is the usual one.
  void PopupConfirm(std::string content, Action<> okAction, Action<> cancelAction, std::string okText,
                    std::string cancelText, bool singleBtn);
  void PopupPage(std::string content, Action<> okAction = {}, std::string okText = {});
  /// Shows one of the built-in texts.
  void ShowPrivacy(const std::string& path);

 protected:
  void Start() override;

 private:
  // The chain up to the login, and the dialogs (loader.cpp).
  Task<> Startup();
  Task<> RunSteps();
  Task<> CheckAgreement();
  Task<> CheckNet();
  Task<> OnInitSDK();
  Task<> CheckVersion();
  Task<> CheckTime();
  /// Ends when the player has pressed the dialog's one button.
  Task<> Acknowledge(std::string content, std::string okText);
  Task<> OfferRetry(std::string content) { return Acknowledge(std::move(content), "重试"); }
  /// Never ends: its dialog's one button quits.
  Task<> StopWith(std::string content);

  // The account (loader_login.cpp).
  Task<> CheckLogin();
  Task<> LoginAs(AuthSource authSource, std::string authId);
  void OnWeChatClick();
  Task<> OnWeChatLogin(std::string openId);
  Task<> OnAfterLogin();
  Task<> CheckUserStatus();
  void ReportEvent();

  // The content and the game scene (loader_content.cpp).
  Task<> CheckRes();
  Task<bool> UpdateContent();
  Task<> EnterGame();
  void RefreshProgress(float value);

  Ref<Node> _goEventSystem;  ///< Holds everything that takes taps.
  Ref<Node> _privacyView, _confirmView, _loginView, _pageView;
  Ref<Button> _btnAgeTips, _btnUser, _btnPrivacy, _btnPrivacyOk, _btnPrivacyCancel, _btnConfirmOk, _btnConfirmCancel;
  Ref<Button> _btnLoginVisitor, _btnLoginWechat, _btnLoginTapTap, _btnPageOk;
  Ref<Image> _slider;
  Ref<Text> _txtTips, _txtConfirmContent, _txtPageContent;
  Ref<Text> _txtDebug;  ///< Warns that the backend is not the production one.
  bool loggedIn_ = false;
};

}  // namespace yx
