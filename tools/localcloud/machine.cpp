/*
 * Turns a socket address into the text under which its caller is counted, so two connections share
 * one allowance exactly when their texts match.
 */
#include "machine.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace yx::localcloud {

std::string MachineOf(const sockaddr_storage& address) {
  constexpr size_t kIpv6NetworkBytes = 8;
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
    return text;
  }
  if (address.ss_family != AF_INET6) return "";
  const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
  // A dual-stack listener sees IPv4 callers in this form; the last four of the sixteen bytes hold
  // the IPv4 address.
  if (IN6_IS_ADDR_V4MAPPED(&ipv6.sin6_addr)) {
    inet_ntop(AF_INET, ipv6.sin6_addr.s6_addr + 12, text, sizeof text);
    return text;
  }
  in6_addr network{};
  std::copy_n(ipv6.sin6_addr.s6_addr, kIpv6NetworkBytes, network.s6_addr);
  inet_ntop(AF_INET6, &network, text, sizeof text);
  return std::string(text) + "/64";
}

}  // namespace yx::localcloud
