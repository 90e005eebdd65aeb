/*
 * Looks up this device's addresses: the local ones directly from the host's lists, the public one
 * through a web request to the URL in the `NetSetting` record.
 */
#include "framework/services/utilities/net_util.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/platform/host_network.h"
#include "engine/web/web_request.h"
#include "framework/core/bytes.h"
#include "framework/services/settings/settings.h"

namespace yx {
namespace {

std::string FirstAddress(AddressFamily family) {
  const std::vector<std::string> addresses = HostAddresses(family);
  return addresses.empty() ? "" : addresses.front();
}

}  // namespace

std::string NetUtil::GetLocalIPv4() { return FirstAddress(AddressFamily::IPv4); }
std::string NetUtil::GetLocalIPv6() { return FirstAddress(AddressFamily::IPv6); }

std::string NetUtil::GetMacAddress() {
  const std::vector<NetworkInterface> interfaces = NetworkInterfaces();
  if (interfaces.empty()) return {};
  const auto up = std::ranges::find_if(interfaces, &NetworkInterface::isUp);
  // With no interface up, `up` is the end iterator and must not be dereferenced, so the first
  // entry stands in; the check above ensures that there is one.
  return ToHex((up != interfaces.end() ? *up : interfaces.front()).hardwareAddress, /*toLower=*/false);
}

Task<std::string> NetUtil::GetPublicIP() {
  // The setting is looked up on each call, so a URL changed through its reference takes effect at
  // the next request.
  const WebResponse response = co_await Web::Send({.url = LoadSetting<NetSetting>("NetSetting").publicIPUrl});
  if (!response.IsSuccess()) {
    throw std::runtime_error(Format("No public address: status {0} {1}", response.status, response.error));
  }
  co_return response.body;
}

}  // namespace yx
