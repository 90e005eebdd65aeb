/*
 * Reads the machine's addresses from the C library: those its host name resolves to, and the
 * hardware addresses of its links. Both functions copy what they need out of a list that the
 * library allocates, then free it, and give an empty vector when the query fails.
 */
#include "engine/platform/host_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <unistd.h>

namespace yx {

std::vector<std::string> HostAddresses(AddressFamily family) {
  char name[NI_MAXHOST] = {};
  // One socket type is named because getaddrinfo would otherwise list an address once for each
  // type.
  const addrinfo wanted{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  // The last byte is kept out of reach and stays zero, so a name cut short is still terminated.
  if (gethostname(name, sizeof(name) - 1) != 0 || getaddrinfo(name, nullptr, &wanted, &found) != 0) return {};
  std::vector<std::string> addresses;
  for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
    if (entry->ai_family != (family == AddressFamily::IPv4 ? AF_INET : AF_INET6)) continue;
    char text[NI_MAXHOST];
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof(text), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text);
    }
  }
  freeaddrinfo(found);
  return addresses;
}

std::vector<NetworkInterface> NetworkInterfaces() {
  constexpr size_t kAddressLength = 6;
  ifaddrs* found = nullptr;
  if (getifaddrs(&found) != 0) return {};
  std::vector<NetworkInterface> interfaces, loopback;
  for (const ifaddrs* entry = found; entry; entry = entry->ifa_next) {
    // An entry without an address has a null pointer here. The packet family is the one that
    // carries the hardware address.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    if (link.sll_halen != kAddressLength) continue;
    auto& list = entry->ifa_flags & IFF_LOOPBACK ? loopback : interfaces;
    list.push_back({(entry->ifa_flags & IFF_RUNNING) != 0, {link.sll_addr, link.sll_addr + kAddressLength}});
  }
  freeifaddrs(found);
  interfaces.insert(interfaces.end(), loopback.begin(), loopback.end());
  return interfaces;
}

}  // namespace yx
