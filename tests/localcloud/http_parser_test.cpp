/*
 * Feeds raw HTTP bytes to a RequestParser and checks which requests or refusals come out. The
 * table test goes through Parse, which answers the parser's events and flattens each result into
 * one line of text, so that an input cut in different ways can be compared with the same expected
 * lines. The other two tests look at what such a table can't show: state that carries over between
 * requests on one connection, and the exchange in which the parser asks for room and the caller
 * grants it.
 */
#include "localcloud/http_parser.h"

#include <gtest/gtest.h>

namespace yx::localcloud {
namespace {

// 33554432 bytes. The table's refused length, 33554433, is one byte more, and so is its chunk size
// 2000001, which is hexadecimal. Parse never hands this number over, so those refusals have to
// come from the parser's own bound.
constexpr size_t kBodyCap = 32 << 20;

/// What the parser makes of some bytes, one line a request ("METHOD target origin body") or a refusal ("refused
/// STATUS"), when they come at once and when they come byte by byte. It is granted whatever room it asks.
std::vector<std::string> Parse(std::string_view bytes, size_t piece) {
  // One parser serves the whole input, so a line or chunk that is cut between two pieces must be
  // carried over from one Push to the next.
  RequestParser parser;
  std::vector<std::string> outcomes;
  // The piece must be above zero, or the loop would not advance. The last piece may be shorter, as
  // substr stops at the end.
  for (size_t at = 0; at < bytes.size(); at += piece) {
    parser.Push(bytes.substr(at, piece));
    // One piece can complete several requests, so the events are drained until More before the
    // next piece is pushed.
    for (bool more = true; more;) {
      switch (parser.Next()) {
        case RequestParser::Event::More:
          more = false;
          break;
        case RequestParser::Event::Head:
          // A chunked request has no length in its head. It is granted 0 here, and its room is
          // asked for later through Room.
          parser.Grant(parser.length().value_or(0));
          break;
        case RequestParser::Event::Room:
          // The room is the body's total, not what is missing: after a chunk of 5 bytes, one of 3
          // asks for 8.
          parser.Grant(parser.RoomNeeded());
          break;
        case RequestParser::Event::Request: {
          const Request request = parser.Take();
          outcomes.push_back(request.method + " " + request.target + " " + request.origin + " " + request.body);
          break;
        }
        case RequestParser::Event::Refused:
          outcomes.push_back("refused " + std::to_string(parser.refusal().status));
          // A refusal ends the connection's reading. Whatever follows it, even a well-formed
          // request, must add no outcome.
          return outcomes;
      }
    }
  }
  return outcomes;
}

// Ends each line in CRLF. A last empty line closes the head: {"GET / HTTP/1.0", ""} becomes the
// request line, its CRLF and one more CRLF.
std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(HttpParserTest, BytesBecomeRequestsOrRefusalsHoweverTheyAreCut) {
  const std::string get = Lines({"GET /1.1/date HTTP/1.1", "Host: h", ""});
  // A finished head with no body yet. The cases append their own chunks to it.
  const std::string chunked = "POST /f HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n";
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> outcomes;
  } cases[] = {
      {"a plain request", get, {"GET /1.1/date http://h "}},
      {"empty lines before it, and two in a row",
       "\r\n\n" + get + get,
       {"GET /1.1/date http://h ", "GET /1.1/date http://h "}},
      {"lines that end in a bare new line", "GET / HTTP/1.1\nHost: h\n\n", {"GET / http://h "}},
      {"HEAD, read as GET", Lines({"HEAD /x HTTP/1.1", "Host: h", ""}), {"GET /x http://h "}},
      {"a body of a length",
       Lines({"PUT /f HTTP/1.1", "Host: h", "Content-Length: 5", ""}) + "hello" + get,
       {"PUT /f http://h hello", "GET /1.1/date http://h "}},
      {"a body in chunks, with extensions and trailers",
       chunked + "5;a=b\r\nhello\r\n1 ; c\r\n!\r\n0\r\nX-T: 1\r\n\r\n" + get,
       {"POST /f http://h hello!", "GET /1.1/date http://h "}},
      {"chunk lines that end in a bare new line", chunked + "2\nhi\n0\n\n", {"POST /f http://h hi"}},
      {"the absolute form, whose host counts over the header's",
       Lines({"GET http://example.org:8620/1.1/date?x=1 HTTP/1.1", "Host: other", ""}),
       {"GET /1.1/date?x=1 http://example.org:8620 "}},
      {"the absolute form without a path",
       Lines({"GET HTTPS://example.org?x HTTP/1.1", "Host: h", ""}),
       {"GET /?x https://example.org "}},
      {"HTTP/1.0 without a host", Lines({"GET / HTTP/1.0", ""}), {"GET / http:// "}},

      {"a bare carriage return in a chunk's size",
       chunked + "11\rjunk\n" + std::string(17, 'x') + "\r\n0\r\n\r\n",
       {"refused 400"}},
      {"a bare carriage return in a trailer", chunked + "0\r\nX-T: a\rb\r\n\r\n", {"refused 400"}},
      {"HTTP/1.1 without a host", Lines({"GET / HTTP/1.1", ""}), {"refused 400"}},
      {"two hosts", Lines({"GET / HTTP/1.1", "Host: h", "Host: h", ""}), {"refused 400"}},
      {"a host that is no host", Lines({"GET / HTTP/1.1", "Host: a/b", ""}), {"refused 400"}},
      {"another scheme", Lines({"GET ftp://h/ HTTP/1.1", "Host: h", ""}), {"refused 400"}},
      {"the absolute form without a host", Lines({"GET http:///x HTTP/1.1", "Host: h", ""}), {"refused 400"}},
      {"the asterisk form", Lines({"OPTIONS * HTTP/1.1", "Host: h", ""}), {"refused 400"}},
      {"a length and chunks",
       Lines({"POST /f HTTP/1.1", "Host: h", "Content-Length: 3", "Transfer-Encoding: chunked", ""}),
       {"refused 400"}},
      {"two lengths that differ",
       Lines({"POST /f HTTP/1.1", "Host: h", "Content-Length: 3", "Content-Length: 4", ""}),
       {"refused 400"}},
      {"a length that is no number", Lines({"POST /f HTTP/1.1", "Host: h", "Content-Length: +3", ""}), {"refused 400"}},
      {"chunks in HTTP/1.0", Lines({"POST /f HTTP/1.0", "Transfer-Encoding: chunked", ""}), {"refused 400"}},
      {"another coding", Lines({"POST /f HTTP/1.1", "Host: h", "Transfer-Encoding: gzip", ""}), {"refused 501"}},
      {"a folded header", Lines({"GET / HTTP/1.1", "Host: h", " folded", ""}), {"refused 400"}},
      {"a NUL in a header", "GET / HTTP/1.1\r\nHost: h\r\nX: a" + std::string(1, '\0') + "b\r\n\r\n", {"refused 400"}},
      {"a bare carriage return in a header", "GET / HTTP/1.1\r\nHost: h\r\nX: a\rb\r\n\r\n", {"refused 400"}},
      {"a chunk past 64 bits", chunked + "FFFFFFFFFFFFFFFFFFFFFFFF\r\n", {"refused 413"}},
      {"a chunk past the cap", chunked + "2000001\r\n", {"refused 413"}},
      {"a length past the cap",
       Lines({"POST /f HTTP/1.1", "Host: h", "Content-Length: 33554433", ""}),
       {"refused 413"}},
      {"a chunk's size that is no number", chunked + "x1\r\n", {"refused 400"}},
      {"a chunk that runs on", chunked + "2\r\nhiX\r\n", {"refused 400"}},
      {"a post without a length", Lines({"POST /f HTTP/1.1", "Host: h", ""}), {"refused 411"}},
      {"an expectation other than to go on", Lines({"GET / HTTP/1.1", "Host: h", "Expect: x", ""}), {"refused 417"}},
      {"another version", Lines({"GET / HTTP/2.0", "Host: h", ""}), {"refused 505"}},
      {"a head past its bound",
       "GET / HTTP/1.1\r\nHost: h\r\nX: " + std::string(16 << 10, 'a') + "\r\n\r\n",
       {"refused 431"}},
      {"trailers past the bound of a head", chunked + "0\r\n" + std::string((16 << 10) + 1, 'a'), {"refused 431"}},
      {"a request after a refusal", Lines({"GET / HTTP/1.1", ""}) + get, {"refused 400"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(Parse(each.bytes, each.bytes.size()), each.outcomes);
    // Byte by byte, even a CRLF arrives in two pushes, so a parser that looked only at the newest
    // piece would fail here.
    EXPECT_EQ(Parse(each.bytes, 1), each.outcomes);
  }
}

TEST(HttpParserTest, EveryRequestOfAConnectionStartsAfresh) {
  // Each request's trailers once counted toward the next ones', until a long connection's were too many.
  const std::string request = "POST /f HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n\r\n";
  std::string bytes;
  // A request is 68 bytes, so a piece of 65536 holds 963 whole ones and cuts the next. The empty
  // line that ends each one's trailers is 2 bytes: counted without a reset, 10,000 of them make
  // 20,000, past the 16384 that bound a head.
  for (int i = 0; i < 10'000; ++i) bytes += request;
  const std::vector<std::string> outcomes = Parse(bytes, 64 << 10);
  EXPECT_EQ(outcomes.size(), 10'000);
  // Parse stops at a refusal, which would therefore be the last outcome.
  EXPECT_EQ(outcomes.back(), "POST /f http://h x");
}

TEST(HttpParserTest, ABodyGrowsOnlyIntoTheRoomItIsGranted) {
  RequestParser parser;
  // The head and the whole first chunk arrive in one push, so the parser already holds the 5 bytes
  // that it must not take yet.
  parser.Push(
      "POST /f HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\nExpect: 100-continue\r\n\r\n5\r\nhello\r\n");
  ASSERT_EQ(parser.Next(), RequestParser::Event::Head);
  EXPECT_TRUE(parser.wants_continue());
  EXPECT_FALSE(parser.length());
  // Until room is granted, no byte of the chunk is taken, however often it is asked.
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(parser.Next(), RequestParser::Event::Room);
    EXPECT_EQ(parser.RoomNeeded(), 5);
  }
  parser.Grant(5);
  // The granted chunk has been taken, but the chunk of size 0 has not come, so the request stays
  // open in its body.
  EXPECT_EQ(parser.Next(), RequestParser::Event::More);
  EXPECT_EQ(parser.stage(), RequestParser::Stage::Body);
  parser.Push("3\r\n!!!\r\n0\r\n\r\n");
  ASSERT_EQ(parser.Next(), RequestParser::Event::Room);
  // The 5 bytes taken before and the 3 of this chunk.
  EXPECT_EQ(parser.RoomNeeded(), 8);
  // A grant may exceed the need. The rest of the body then passes without another Room.
  parser.Grant(kBodyCap);
  ASSERT_EQ(parser.Next(), RequestParser::Event::Request);
  EXPECT_EQ(parser.Take().body, "hello!!!");
  EXPECT_EQ(parser.stage(), RequestParser::Stage::Idle);
  // Room belongs to one request: even the unused part of a large grant is gone once the request is
  // taken, and the next body has to ask again.
  EXPECT_EQ(parser.Granted(), 0);
}

}  // namespace
}  // namespace yx::localcloud
