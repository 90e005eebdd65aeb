#pragma once

#include <map>
#include <memory>

#include "monetisation/payment/providers/provider.h"

namespace yx::IAP {

/// The one place that decides which providers a build has. This build sells nothing, so it has none.
class ProviderFactory {
 public:
  using Maker = std::unique_ptr<IProvider> (*)(const Config& config);

  /// For a build with payments, before `PaymentManager::Initialize`.
  static void Register(PayChannel payWay, Maker maker);
  static std::unique_ptr<IProvider> Create(const Config& config, PayChannel payWay);
};

/// Holds a provider for each channel and routes each call by its transaction's channel. A channel without one is
/// silent.
class Manager {
 public:
  explicit Manager(const Config& config);

  PayChannel ProviderChannel() const { return _provider ? _provider->GetPayChannel() : PayChannel::None; }
  /// A channel without a provider leaves the selection as it was.
  void ChangeProvider(PayChannel channel);

  std::string BeforeBuy(const ClientTransaction& t) const;
  std::string GetPayload(const ClientTransaction& t) const;
  void PurchaseItem(const Item& item, const TransactionPtr& t, const std::string& extraInfo) const;
  void Verify(ClientTransaction& t) const;
  void Complete(const ClientTransaction& t) const;
  void OnPayCallbackFromServer(const ClientTransaction& t) const;
  void Enumerate(std::vector<Item>& items) const;
  void Enumerate(PayChannel channel, std::vector<Item>& items) const;

 private:
  IProvider* Find(PayChannel channel) const;

  std::map<PayChannel, std::unique_ptr<IProvider>> _providerDic;
  IProvider* _provider = nullptr;
};

}  // namespace yx::IAP
