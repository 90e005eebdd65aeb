/*
 * Checks the text under which MachineOf counts a caller's socket address: the address itself for
 * IPv4, the /64 network for IPv6.
 */
#include "localcloud/machine.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

namespace yx::localcloud {
namespace {

sockaddr_storage Address(int family, const char* text) {
  sockaddr_storage address{};
  address.ss_family = static_cast<sa_family_t>(family);
  // The two families keep their address bytes at different offsets, so inet_pton needs the field
  // of the right one.
  void* bytes = family == AF_INET ? static_cast<void*>(&reinterpret_cast<sockaddr_in&>(address).sin_addr)
                                  : static_cast<void*>(&reinterpret_cast<sockaddr_in6&>(address).sin6_addr);
  EXPECT_EQ(inet_pton(family, text, bytes), 1) << text;
  return address;
}

TEST(MachineTest, AnIpv6CallerCountsByHisNetworkWhicheverOfItsAddressesHeSendsFrom) {
  struct Case {
    int family;
    const char* address;
    const char* machine;
  };
  // A /64 keeps the first four groups, so ::1 becomes ::/64. An IPv4 address mapped into IPv6
  // counts as the plain IPv4 one.
  for (const Case& c : {Case{AF_INET, "192.0.2.7", "192.0.2.7"},
                        {AF_INET6, "2001:db8:1:2::1", "2001:db8:1:2::/64"},
                        {AF_INET6, "2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
                        {AF_INET6, "2001:db8:1:3::1", "2001:db8:1:3::/64"},
                        {AF_INET6, "::ffff:192.0.2.7", "192.0.2.7"},
                        {AF_INET6, "::1", "::/64"}}) {
    EXPECT_EQ(MachineOf(Address(c.family, c.address)), c.machine) << c.address;
  }
  // A local socket has no IP address, which gives an empty text.
  sockaddr_storage other{};
  other.ss_family = AF_UNIX;
  EXPECT_EQ(MachineOf(other), "");
}

}  // namespace
}  // namespace yx::localcloud
