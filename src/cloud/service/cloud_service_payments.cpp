/*
 * Forwards shop, payment and reward requests to the backend. The methods pass the caller's request
 * on unchanged, except QueryTotalRecharge, which builds its own from plain arguments. No state is
 * kept and no order is enforced between buying, verifying, rewarding and completing, so the caller
 * has to run those steps in sequence and check each response.
 */
#include "cloud/service/call_function.h"
#include "cloud/service/cloud_service.h"

namespace yx {

Task<GetAllProductsResp> CloudService::GetAllProducts(GetAllProductsReq req) {
  return CallFunction<GetAllProductsResp>("GetAllProducts", req);
}

Task<BuyProductResp> CloudService::BuyProduct(BuyProductReq req) {
  return CallFunction<BuyProductResp>("BuyProduct", req);
}

Task<GetUserPayTransactionResp> CloudService::GetUserPayTransaction(GetUserPayTransactionReq req) {
  return CallFunction<GetUserPayTransactionResp>("GetUserPayTransaction", req);
}

Task<GetAllPayTransactionResp> CloudService::GetAllPayTransaction(GetAllPayTransactionReq req) {
  return CallFunction<GetAllPayTransactionResp>("GetAllPayTransaction", req);
}

// The backend function is chosen by the string "VerifyPay", although the request and response
// types speak of a transaction; renaming the types does not affect the call.
Task<VerifyTransactionResp> CloudService::VerifyPay(VerifyTransactionReq req) {
  return CallFunction<VerifyTransactionResp>("VerifyPay", req);
}

Task<DoRewardResp> CloudService::DoReward(DoRewardReq req) { return CallFunction<DoRewardResp>("DoReward", req); }

Task<CompletePayResp> CloudService::CompletePay(CompletePayReq req) {
  return CallFunction<CompletePayResp>("CompletePay", req);
}

Task<ResponseBase> CloudService::CreateOrUpdateProduct(CreateOrUpdateProductReq req) {
  return CallFunction<ResponseBase>("CreateOrUpdateProduct", req);
}

Task<ResponseBase> CloudService::CreateOrUpdatePackage(CreateOrUpdatePackageReq req) {
  return CallFunction<ResponseBase>("CreateOrUpdatePackage", req);
}

// Both times are sent as given, without a check that the start comes before the end.
Task<QueryTotalRechargeResp> CloudService::QueryTotalRecharge(int userId, int startUnixTime, int endUnixTime) {
  return CallFunction<QueryTotalRechargeResp>("QueryTotalRecharge",
                                              QueryTotalRechargeReq{userId, startUnixTime, endUnixTime});
}

}  // namespace yx
