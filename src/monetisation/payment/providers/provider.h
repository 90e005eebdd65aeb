#pragma once

#include <memory>
#include <string>
#include <vector>

#include "monetisation/payment/transaction.h"

namespace yx::IAP {

/// Adapts one payment channel to the payment manager. The defaults suit a channel that sells everything and needs
/// nothing more for verification.
class IProvider : public Object {
 public:
  explicit IProvider(Config config) : config_(std::move(config)) {}

  virtual PayChannel GetPayChannel() const = 0;
  /// What the backend needs of the device to open an order.
  virtual std::string BeforeBuy(const ClientTransaction& t) { return ""; }
  /// Starts the platform's payment with the backend's order data.
  virtual void PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) {}
  /// Marks what it can sell, then tells the configuration. The list must outlive the provider.
  virtual void Enumerate(std::vector<Item>& items);
  /// May fill the transaction's payload.
  virtual void Verify(ClientTransaction& t) {}
  /// Finishes the platform's order.
  virtual void Complete(const ClientTransaction& t) {}
  virtual void OnPayCallbackFromServer(const std::string& transactionId) {}
  virtual std::string GetPayload(const ClientTransaction& t) { return ""; }

 protected:
  Config config_;
};

/// Gives a provider its `Create`.
template <class Derived, class Base = IProvider>
class Creatable : public Base {
 public:
  using Base::Base;
  static std::unique_ptr<IProvider> Create(const Config& config) { return std::make_unique<Derived>(config); }
};

/// Verifies every purchase at once, for trying a backend out.
class DebugProvider : public Creatable<DebugProvider> {
 public:
  using Creatable::Creatable;
  PayChannel GetPayChannel() const override { return PayChannel::None; }
  /// The transaction keeps the id that the backend gave it.
  void PurchaseItem(const Item& item, TransactionPtr t, const std::string& extraInfo) override { config_.Verify(t); }
};

}  // namespace yx::IAP
