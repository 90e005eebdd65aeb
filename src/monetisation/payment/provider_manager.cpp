/*
 * Builds the registered providers and passes each call to the one for its channel. Register fills
 * a global map of makers, and the Manager constructor asks Create once for every channel, so a
 * maker registered later does not reach an existing Manager. The selected _provider only decides
 * the channel of new purchases; after that the transaction's own channel picks the provider.
 */
#include "monetisation/payment/provider_manager.h"

#include "engine/core/global.h"

namespace yx::IAP {
namespace {

using Makers = std::map<PayChannel, ProviderFactory::Maker>;

}  // namespace

void ProviderFactory::Register(PayChannel payWay, Maker maker) { Global<Makers>()[payWay] = maker; }

std::unique_ptr<IProvider> ProviderFactory::Create(const Config& config, PayChannel payWay) {
  const auto found = Global<Makers>().find(payWay);
  // No maker for the channel gives null, and the constructor then leaves the channel out of
  // _providerDic.
  return found == Global<Makers>().end() ? nullptr : found->second(config);
}

Manager::Manager(const Config& config) {
  for (const PayChannel channel : EnumValues<PayChannel>()) {
    if (auto provider = ProviderFactory::Create(config, channel)) _providerDic[channel] = std::move(provider);
  }
}

IProvider* Manager::Find(PayChannel channel) const {
  const auto found = _providerDic.find(channel);
  return found == _providerDic.end() ? nullptr : found->second.get();
}

void Manager::ChangeProvider(PayChannel channel) {
  // This is a plain pointer to a provider that _providerDic owns, so its entry must not be
  // replaced or erased while it is selected.
  if (IProvider* provider = Find(channel)) _provider = provider;
}

std::string Manager::BeforeBuy(const ClientTransaction& t) const {
  IProvider* provider = Find(t.channel);
  return provider ? provider->BeforeBuy(t) : "";
}

std::string Manager::GetPayload(const ClientTransaction& t) const {
  IProvider* provider = Find(t.channel);
  return provider ? provider->GetPayload(t) : "";
}

void Manager::PurchaseItem(const Item& item, const TransactionPtr& t, const std::string& extraInfo) const {
  if (IProvider* provider = Find(t->channel)) provider->PurchaseItem(item, t, extraInfo);
}

void Manager::Verify(ClientTransaction& t) const {
  if (IProvider* provider = Find(t.channel)) provider->Verify(t);
}

void Manager::Complete(const ClientTransaction& t) const {
  if (IProvider* provider = Find(t.channel)) provider->Complete(t);
}

void Manager::OnPayCallbackFromServer(const ClientTransaction& t) const {
  if (IProvider* provider = Find(t.channel)) provider->OnPayCallbackFromServer(t.transactionId);
}

void Manager::Enumerate(std::vector<Item>& items) const {
  // The channels share one list, and OnEnumerate may drop items from it in between, so a later
  // channel may see fewer.
  for (const PayChannel channel : EnumValues<PayChannel>()) Enumerate(channel, items);
}

void Manager::Enumerate(PayChannel channel, std::vector<Item>& items) const {
  if (IProvider* provider = Find(channel)) provider->Enumerate(items);
}

}  // namespace yx::IAP
