#pragma once

#include <sys/socket.h>

#include <string>

namespace yx::localcloud {

/// The machine that a caller's address counts against, as text: the address itself, or for IPv6 its /64 network, of
/// which one machine may hold any address. Empty for an address of another family.
std::string MachineOf(const sockaddr_storage& address);

}  // namespace yx::localcloud
