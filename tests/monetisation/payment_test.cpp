/*
 * Runs purchases from the offer to the completed order against a scripted cloud and payment kit. A
 * purchase asks BuyProduct for an order and passes its parameters to the kit; the kit's answer
 * then leads through VerifyPay, DoReward and CompletePay. The tests count these cloud calls and
 * the reward events, since the rule to keep is that a paid order is rewarded exactly once, through
 * repeated answers, failures and restarts. Initialize has to come before the other PaymentManager
 * calls.
 */
#include "engine/core/log.h"
#include "framework/core/events/type_event_system.h"
#include "framework/core/json_mapper.h"
#include "kits/payment/payment_kit.h"
#include "monetisation/payment/payment_manager.h"
#include "monetisation/payment/providers/apple_provider.h"
#include "monetisation/payment/providers/kit_providers.h"
#include "monetisation/payment/sdk_managers.h"
#include "support/cloud_test.h"

namespace yx::IAP {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum TransactionStatus;

constexpr int kUser = 7;

// Matches the product p6 that Prepare puts on offer, in price as well as in rewards.
TransactionInfo Order(TransactionStatus status, std::string id = "t1") {
  return {.id = std::move(id), .rewards = {{10001, 600}}, .productId = "p6", .cents = 600, .status = status};
}

class PaymentTest : public CloudTest {
 protected:
  PaymentTest() { Prepare(); }

  // Kept apart from the constructor because a relaunch needs the provider, the listeners and the
  // cloud's answers set up again.
  void Prepare() {
    ProviderFactory::Register(PayChannel::WeChatPay, WeChatSDKProvider::Create);
    TypeEventSystem::Global().Register<GetRewardEvent>(
        [this](const GetRewardEvent& e) { rewards.push_back(e.ProductId); });
    TypeEventSystem::Global().Register<PurchaseStatusEvent>([this](const PurchaseStatusEvent&) { ++statusEvents; });
    PaymentKit::Instance().onRequest.AddListener([this](const PaymentKit::Request& r) { kitRequests.push_back(r); });
    cloud->AnswerFunction(
        "GetAllProducts",
        R"({"infos":[{"id":"p6","thirdPartyId":"six","cents":600},{"id":"p30","thirdPartyId":"thirty","cents":3000}]})");
    Offer(Order(Create));
    // Each step answers with the status the order has reached by then, and that status leads the
    // manager on to the next step.
    Answer("VerifyPay", Pay);
    Answer("DoReward", SendReward);
    Answer("CompletePay", Complete);
  }

  // The last field is JSON inside a string: the parameters that the provider unpacks for the
  // WeChat kit.
  void Offer(const TransactionInfo& order) {
    cloud->AnswerFunction(
        "BuyProduct",
        JsonMapper::ToJson(BuyProductResp{
            {}, order, R"({"appid":"a","partnerid":"m","prepayid":"p","noncestr":"n","timestamp":"1","sign":"s"})"}));
  }

  void Answer(const std::string& function, TransactionStatus status) {
    cloud->AnswerFunction(function, JsonMapper::ToJson(TransactionResp{{}, Order(status)}));
  }

  static PaymentManager& Payments() { return PaymentManager::Instance(); }

  // The order matters: UpdateProducts fails while the manager is not initialized.
  void OpenShop() {
    Payments().Initialize("7", "open");
    Payments().ChangeProvider(PayChannel::WeChatPay);
    ASSERT_TRUE(Await(Payments().UpdateProducts()));
  }

  // The second of waiting lets the order come back from BuyProduct and reach the kit before the
  // test goes on.
  void Buy(int price = 600) {
    Payments().PurchaseOffer(kUser, "p6", "pack", "10001,600", price);
    Wait(1);
  }

  void KitAnswers(const std::string& code) {
    WeChatSDKManager::Instance().WeChatPayCallback(code);
    Wait(1);
  }

  size_t Calls(const std::string& function) const { return cloud->Calls(function).size(); }

  // Belongs to the test and not to the game, so it counts rewards across a relaunch.
  std::vector<std::string> rewards;
  std::vector<PaymentKit::Request> kitRequests;
  int statusEvents = 0;
};

TEST_F(PaymentTest, APurchaseIsVerifiedOnScheduleAndRewardedOnce) {
  OpenShop();
  // The price differs from the 600 of the product list, so no order is asked for.
  Buy(1);
  EXPECT_EQ(Calls("BuyProduct"), 0);
  Buy();
  EXPECT_THAT(kitRequests, Contains(PaymentKit::Request{"WeChatPay", {"a", "m", "p", "n", "1", "s"}}));

  cloud->Fail("VerifyPay", Failure::Status500, 3);
  // The same answer arrives twice with no time in between; the second must not start another round
  // of verification.
  WeChatSDKManager::Instance().WeChatPayCallback("0");
  KitAnswers("0");
  size_t expected = 1;
  // The pauses between tries grow. Three tries fail, and the fourth, after the last wait,
  // succeeds, so no reward may appear inside this loop.
  for (const int wait : {2, 5, 8}) {
    EXPECT_EQ(Calls("VerifyPay"), expected++);
    EXPECT_TRUE(rewards.empty());
    Wait(wait);
  }
  // An answer that comes after the order is done must not verify or reward it again.
  KitAnswers("0");

  EXPECT_EQ(Calls("VerifyPay"), 4);
  EXPECT_THAT(rewards, ElementsAre("p6"));
  EXPECT_EQ(Calls("CompletePay"), 1);
}

TEST_F(PaymentTest, VerificationStopsAfterElevenTries) {
  OpenShop();
  Buy();
  cloud->Fail("VerifyPay");
  KitAnswers("0");
  // Long enough for all eleven tries, and for a twelfth to show itself had the retries not
  // stopped.
  Wait(700);
  EXPECT_EQ(Calls("VerifyPay"), 11);
  EXPECT_EQ(Calls("DoReward"), 0);
}

TEST_F(PaymentTest, ARestartCompletesARewardedOrderWithoutASecondReward) {
  OpenShop();
  Buy();
  cloud->Fail("CompletePay");
  KitAnswers("0");

  // Connect and Prepare follow the relaunch in this order, because the answers are scripted on the
  // cloud that Connect sets up.
  Relaunch();
  Connect();
  Prepare();
  // t1 was rewarded but never completed, so only its last step remains. t2 was cancelled and must
  // be left alone.
  cloud->AnswerFunction("GetAllPayTransaction",
                        JsonMapper::ToJson(GetAllPayTransactionResp{{}, {Order(SendReward), Order(Cancel, "t2")}}));
  Payments().Initialize("7", "open");
  Payments().RecoverUnfinishTransaction(kUser);
  Wait(1);

  EXPECT_THAT(rewards, ElementsAre("p6"));
  // The failed call of the first launch is not in this list, so this one comes from the recovery.
  EXPECT_THAT(cloud->Calls("CompletePay"), ElementsAre(R"({"transactionId":"t1"})"));
}

TEST_F(PaymentTest, FailuresAndStrayResultsVerifyNothing) {
  // Nothing is initialized yet: the update fails, and the purchase and the recovery send nothing.
  EXPECT_FALSE(Await(Payments().UpdateProducts()));
  Payments().PurchaseOffer(kUser, Item{});
  Payments().RecoverUnfinishTransaction(kUser);
  OpenShop();
  KitAnswers("0");
  // The single request is the product list from OpenShop. A kit answer without a purchase adds
  // none.
  EXPECT_EQ(cloud->Requests().size(), 1);

  // Only the exact text "0" means paid. "0x" would pass for 0 if just its leading digits were
  // read, and an empty code is a failure too.
  for (const char* code : {"-2", "-1", "0x", ""}) {
    statusEvents = 0;
    Buy();
    KitAnswers(code);
    // The failed purchase is closed by now, so a late success must neither verify it nor raise a
    // third status event.
    KitAnswers("0");
    EXPECT_EQ(statusEvents, 2) << code;
  }
  EXPECT_EQ(Calls("VerifyPay"), 0);
}

TEST_F(PaymentTest, AForgottenPurchaseIsVerifiedWithoutLosingTheNext) {
  OpenShop();
  Buy();
  // The first purchase never got an answer from the kit. Starting t2 must not push t1 out, as it
  // may have been paid.
  Offer(Order(Create, "t2"));
  Buy();
  KitAnswers("0");
  EXPECT_THAT(cloud->Calls("VerifyPay"), ElementsAre(HasSubstr("t1"), HasSubstr("t2")));
}

TEST_F(PaymentTest, TheStoreNarrowsTheListAndItsReceiptGoesOnlyToTheBackend) {
  std::string log;
  Log::OnLine().AddListener([&log](LogLevel, std::string_view line) { log += line; });
  ProviderFactory::Register(PayChannel::AppleIAP, AppleProvider::Create);
  OpenShop();
  AppleSdkManager::Instance().OnIAPEnumerate(R"([{"productIdentifier":"thirty"}])");
  ASSERT_EQ(Payments().Payouts.size(), 1);
  // The store lists its own identifiers; "thirty" is the thirdPartyId of p30. Products the store
  // does not list drop out of Payouts.
  EXPECT_EQ(Payments().Payouts[0].productId, "p30");

  // No purchase is in hand for this result, so its order is looked up in the cloud by the orderId
  // it brings.
  Answer("GetUserPayTransaction", Create);
  AppleSdkManager::Instance().OnIAPComplete(R"({"orderId":"t1","userId":"7","receipt":"SECRET"})");
  Wait(1);
  // The listener writes into a local string, so it has to go before that string does.
  Log::OnLine().RemoveAllListeners();

  EXPECT_THAT(cloud->Calls("VerifyPay"), ElementsAre(HasSubstr("SECRET")));
  EXPECT_THAT(rewards, ElementsAre("p6"));
  // Finding the completion line proves that the log was really captured; without it the missing
  // receipt would prove nothing.
  EXPECT_THAT(log, testing::AllOf(HasSubstr("购买完成"), Not(HasSubstr("SECRET"))));
}

}  // namespace
}  // namespace yx::IAP
