// The server's reading of requests: bytes from anyone on the network.

#include "fuzz/targets.h"
#include "localcloud/http_parser.h"

namespace yx::fuzz {
namespace {

using localcloud::RequestParser;

constexpr size_t kRoom = 1 << 20;  ///< What the fuzzer grants a body, so that it also meets bodies that find none.

std::vector<std::string> HttpSeeds() {
  const std::string host = "Host: 127.0.0.1:8620\r\n";
  // Each begins with the line of its cuts.
  return {
      "\x05\x40\x01\nGET /1.1/date HTTP/1.1\r\n" + host + "\r\nGET /files/1 HTTP/1.0\r\n\r\n",
      "\x02\nPOST /1.1/files/1_Archive HTTP/1.1\r\n" + host + "Content-Length: 5\r\nExpect: 100-continue\r\n\r\nhello",
      "\x10\x00\nPOST /1.1/functions/A HTTP/1.1\r\n" + host +
          "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n5;x=y\r\nhello\r\n0\r\nX-T: 1\r\n\r\n",
      "\n\r\nHEAD http://example.org/x?y HTTP/1.1\n" + host + "Connection: keep-alive\n\n",
  };
}

/// What one parser makes of the bytes, cut where `cuts` says: a line for each request or refusal.
std::string Outcomes(std::string_view bytes, std::string_view cuts) {
  RequestParser parser;
  std::string outcomes;
  size_t at = 0, cut = 0;
  while (at < bytes.size()) {
    const size_t size = cuts.empty() ? bytes.size() : 1 + static_cast<unsigned char>(cuts[cut++ % cuts.size()]);
    parser.Push(bytes.substr(at, size));
    at += size;
    for (bool more = true; more;) {
      switch (parser.Next()) {
        case RequestParser::Event::More:
          more = false;
          break;
        case RequestParser::Event::Head:
        case RequestParser::Event::Room:
          if (parser.RoomNeeded() > kRoom || parser.length().value_or(0) > kRoom) return outcomes + "no room\n";
          parser.Grant(kRoom);
          break;
        case RequestParser::Event::Request: {
          const localcloud::Request request = parser.Take();
          Require(request.target.starts_with('/'), "a request's target is a path");
          Require(request.body.size() <= kRoom, "a body stays in its room");
          outcomes += request.method + " " + request.target + " " + request.origin + " " +
                      std::to_string(request.body.size()) + "\n";
          break;
        }
        case RequestParser::Event::Refused:
          Require(parser.Next() == RequestParser::Event::Refused, "a refusal is final");
          return outcomes + "refused " + std::to_string(parser.refusal().status) + "\n";
      }
    }
  }
  return outcomes;
}

/// The first line of the input says where to cut the rest.
void ParseRequests(std::string_view input) {
  const size_t end = std::min(input.find('\n'), input.size());
  const std::string_view cuts = input.substr(0, end), bytes = input.substr(std::min(end + 1, input.size()));
  Require(Outcomes(bytes, cuts) == Outcomes(bytes, ""), "however its bytes are cut, a request reads the same");
}

}  // namespace

const Target kHttp{HttpSeeds, ParseRequests};

}  // namespace yx::fuzz
