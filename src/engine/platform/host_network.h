#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace yx {

enum class AddressFamily { IPv4, IPv6 };

/// The addresses that this machine's own name resolves to, as text.
std::vector<std::string> HostAddresses(AddressFamily family);

struct NetworkInterface {
  bool isUp = false;
  std::vector<uint8_t> hardwareAddress;
};

/// In the system's order, but with loopback, whose address is all zeros, last.
std::vector<NetworkInterface> NetworkInterfaces();

}  // namespace yx
