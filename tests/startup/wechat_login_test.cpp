/*
 * Follows a WeChat login from the tap on its button to the stored account, for a new player and
 * for a visitor who binds an existing account. AnswerLogin plays both the app and the backend: it
 * scripts the open id first, then calls the login callback and runs frames until the result can
 * show.
 */
#include "cloud/account/loader_info.h"
#include "engine/scene/world.h"
#include "kits/payment/payment_kit.h"
#include "monetisation/payment/sdk_managers.h"
#include "startup/loader/loader.h"
#include "startup/settings/framework_setting_view.h"
#include "support/game_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

class WeChatAccount : public GameTest {
 protected:
  /// Gives the answer of the app to a login, for which the backend knows that open id.
  void AnswerLogin(const std::string& code, const std::string& openId = "") {
    // An empty openId stands for a login that failed: the backend answers without an error, yet no
    // account may come of it.
    cloud->AnswerFunction("GetWeChatSdkData", Json::Object({{"errorCode", 0}, {"openid", openId}}).ToString());
    WeChatSDKManager::Instance().LoginCallback(code);
    Wait(1);
  }

  std::shared_ptr<ScriptedTransport> cloud = ScriptedTransport::Install();
};

TEST_F(WeChatAccount, TheLoginButtonStoresAnAccountOnlyForAnOpenId) {
  Launch();
  Until("_btnPrivacyOk");
  Tap("_btnPrivacyOk");
  Until("_btnLoginVisitor");
  EXPECT_FALSE(TakesTaps("_btnLoginWechat"));
  // The button takes no taps at first, so the test activates it by hand.
  World::Get().FindComponent<Loader>()->GetNode()->FindDescendant("_btnLoginWechat")->SetActive(true);
  RunFrames();

  Tap("_btnLoginWechat");
  EXPECT_TRUE(Shows("手机尚未安装微信"));
  Tap("_btnConfirmOk");
  PaymentKit::Instance().weChatInstalled = true;
  Tap("_btnLoginWechat");
  AnswerLogin("用户取消授权");
  EXPECT_TRUE(Shows("微信登录失败"));
  // Nothing may have been stored by the failed attempt.
  EXPECT_FALSE(LoaderInfo::TryLoad());

  Tap("_btnConfirmOk");
  Tap("_btnLoginWechat");
  AnswerLogin("code", "open-7");
  Until("btnAgree");
  EXPECT_EQ(Loader::Info().authId, "open-7");
  EXPECT_EQ(Loader::Info().authSource, AuthSource::WeChat);
}

TEST_F(WeChatAccount, BindingChangesTheStoredLoginOnlyWhenTheBackendAgrees) {
  LaunchToTitle();
  const int userId = Loader::Info().userId;
  UISettingView::onUseRedeemCode = [](const std::string&) {};
  Open("UISettingView");
  Button* bind = UIManager::GetSingletonView<UISettingView>()->Ui().btnBindWeChat;
  bind->SetActive(true);
  PaymentKit::Instance().weChatInstalled = true;
  RunFrames();

  cloud->AnswerFunction("BindUserAuthSource", R"({"errorCode":-1,"errorMessage":"已被占用"})", 1);
  Tap("btnBindWeChat");
  AnswerLogin("code", "open-7");
  EXPECT_TRUE(Shows("已被占用"));
  // The refusal must leave the visitor's login as it was, although the WeChat login itself
  // succeeded.
  EXPECT_EQ(Loader::Info().authSource, AuthSource::Visitor);
  Tap("btnConfirm");

  cloud->AnswerFunction("BindUserAuthSource", R"({"errorCode":0})");
  Until("btnBindWeChat");
  Tap("btnBindWeChat");
  AnswerLogin("code", "open-7");
  EXPECT_TRUE(Shows("已绑定"));
  EXPECT_FALSE(bind->IsInteractable());
  // Binding swaps the login of the same account, so the user id stays while the open id is new.
  EXPECT_EQ(Loader::Info().userId, userId);
  EXPECT_EQ(Loader::Info().authId, "open-7");
}

}  // namespace
}  // namespace yx
