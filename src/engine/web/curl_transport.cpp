/*
 * Runs each request as a coroutine over libcurl's multi interface. `Send` makes a `Transfer`,
 * which adds its easy handle to the shared `Session`, and then calls `Advance` frame by frame
 * until that handle's result is noted. One call to `Advance` moves all the session's transfers on,
 * so a request may be finished in another's turn.
 */
#include "engine/web/curl_transport.h"

#include <curl/curl.h>

#include <map>

namespace yx {
namespace {

constexpr long kMostRedirects = 8;
constexpr int kHeldFrameMilliseconds = 16;
constexpr size_t kLargestBody = size_t{512} << 20;

/// A line break would let the text start a header of its own.
bool IsOneLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos; }

bool IsWellFormed(const WebRequest& request) {
  return IsOneLine(request.method) && IsOneLine(request.url) &&
         std::ranges::all_of(request.headers, [](auto& h) { return IsOneLine(h.first) && IsOneLine(h.second); });
}

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Returning less than `count` makes libcurl end the transfer with a write error, so no body
  // grows past 512 MiB.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// The transfers that are under way, and the connections that they share.
struct CurlTransport::Session {
  ~Session() { curl_multi_cleanup(multi); }

  void Advance(Pace pace) {
    int count = 0;
    // Waits up to 16 ms, or less if a connection has something to do.
    if (pace == Pace::HoldFrames) curl_multi_poll(multi, nullptr, 0, kHeldFrameMilliseconds, nullptr);
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
      if (message->msg == CURLMSG_DONE) results[message->easy_handle] = message->data.result;
    }
  }

  CURLM* multi = curl_multi_init();
  std::map<CURL*, CURLcode> results;
};

/// One request, which is abandoned when this is destroyed.
class CurlTransport::Transfer {
 public:
  Transfer(std::shared_ptr<Session> session, const WebRequest& request, long deadAfterSeconds)
      : session_(std::move(session)) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began with https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, deadAfterSeconds);
    // Less than one byte a second for that long ends the transfer. Its whole duration has no
    // limit, so a slow download may go on.
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, deadAfterSeconds);
    Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    // libcurl keeps this address, so the object must stay in place while the transfer runs.
    Set(CURLOPT_WRITEDATA, &body_);
    if (request.url.starts_with("http://127.0.0.1:") || request.url.starts_with("http://localhost:")) {
      Set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    }
    SetMethod(request);
    SetHeaders(request.headers);
    curl_multi_add_handle(session_->multi, easy_);
  }

  ~Transfer() {
    // The handle leaves the session before it is freed, and its result goes too, or a new handle
    // at the same address would look finished. The header list is freed last because libcurl only
    // borrows it.
    curl_multi_remove_handle(session_->multi, easy_);
    session_->results.erase(easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  bool IsDone() const { return session_->results.contains(easy_); }
  int64_t Received() const { return static_cast<int64_t>(body_.size()); }

  int64_t Expected() const {
    curl_off_t length = 0;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl gives -1 for an unknown length, which becomes 0.
    return std::max<int64_t>(length, 0);
  }

  WebResponse TakeResponse() {
    // Call this only once `IsDone` holds, as `at` throws otherwise. A status such as 404 is no
    // error here and comes back as a response.
    if (const CURLcode result = session_->results.at(easy_)) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    WebResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
    // The -1 asks for the last response's headers, so those of redirects are left out.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
      response.headers.emplace_back(header->name, header->value);
    }
    return response;
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_, option, value);
  }

  void SetMethod(const WebRequest& request) {
    if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
    if (request.method == "GET" && request.body.empty()) return;
    // The size comes first, because the next option copies that many bytes at once and would
    // otherwise stop at a zero byte. Both make the request a POST, and another method then
    // replaces only the word.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    if (request.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  void SetHeaders(const WebHeaders& headers) {
    for (const auto& [name, value] : headers) {
      std::string line = name;
      // libcurl reads "Name;" as a header with an empty value, while "Name:" would remove it.
      line.append(value.empty() ? ";" : ": ").append(value);
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    // Spares a large upload the wait for the server's leave to go on.
    headers_ = curl_slist_append(headers_, "Expect:");
    Set(CURLOPT_HTTPHEADER, headers_);
  }

  std::shared_ptr<Session> session_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  std::string body_;
};

Task<WebResponse> CurlTransport::Send(WebRequest request) {
  if (!IsWellFormed(request)) co_return WebResponse{.error = "the request holds a line break"};
  if (!session_) session_ = std::make_shared<Session>();
  // Copies, because the transport may be replaced while the request is out.
  const std::shared_ptr<Session> session = session_;
  const Pace pace = pace_;

  Transfer transfer(session, request, deadAfterSeconds_);
  for (int64_t reported = 0; !transfer.IsDone();) {
    co_await NextFrame();
    // Another request's `Advance` may have finished this one during the frame.
    if (!transfer.IsDone()) session->Advance(pace);
    if (request.onProgress && std::exchange(reported, transfer.Received()) != transfer.Received()) {
      request.onProgress(reported, transfer.Expected());
    }
  }
  co_return transfer.TakeResponse();
}

}  // namespace yx
