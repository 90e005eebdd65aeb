#include "localcloud/backend.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/web/url.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/request_proof.h"
#include "localcloud/call.h"
#include "localcloud/objects.h"
#include "localcloud/schema.h"

namespace yx::localcloud {
namespace {

constexpr int kOlderSuccess = 1000;
constexpr int kOlderFail = 1004;
constexpr int kNewerSuccess = 0;
constexpr int kNewerFail = -1;
// A signature is taken for this long before and after the backend's clock. The game signs with its own clock set right
// by the date that the backend served it, so only the time since then, in which a clock of virtual time may run ahead
// or stand still, comes between them.
constexpr double kSignatureWindowSeconds = 3600;
// A time without a point above this is in milliseconds: in seconds it would lie thousands of years ahead.
constexpr double kMillisecondsFrom = 1e11;
// A proof is taken for no longer ahead of the backend's clock than this: the game proves with the backend's own time,
// and only the halves of a round trip come between them. A proof dated further ahead would keep its key's floor (see
// below) ahead of the clock.
constexpr int64_t kProofAheadMilliseconds = 60'000;
// So many proofs of one key are remembered at most, many times what a game sends in the window. Past that the oldest is
// forgotten, and no proof of that key made before it is taken.
constexpr size_t kMostProofsPerKey = 1 << 12;
// So many proofs are remembered at most, some megabytes: a minute of a thousand calls a second, more than the players
// of a world make in the window. Past that the key that holds the most forgets its oldest.
constexpr size_t kMostProofsRemembered = 1 << 16;

const std::string* FindHeader(const Request& request, const char* name) {
  for (const auto& [key, value] : request.headers) {
    if (strcasecmp(key.c_str(), name) == 0) return &value;
  }
  return nullptr;
}

/// Takes the text up to the next separator off the front of `text`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::string QueryValue(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    std::string_view pair = TakeUntil(query, '&');
    if (TakeUntil(pair, '=') == name) return UnescapeUrl(pair);
  }
  throw BadInput(name);
}

bool IsAccountFunction(const Function& function) {
  const std::span<const Function> accounts = AccountFunctions();
  return std::ranges::any_of(accounts, [&](const Function& account) { return account.name == function.name; });
}

/// What a game sends in one call of a function other than a save's: a sect's record, an attack record and a theft's,
/// each bounded on its own, with room for their escapes inside the call's text.
constexpr size_t kMaxCallBytes = 256 << 10;

bool IsSaveFunction(const Function& function) {
  const std::span<const Function> saves = SaveFunctions();
  return std::ranges::any_of(saves, [&](const Function& save) { return save.name == function.name; });
}

const Function& FindFunction(std::string_view name) {
  for (const auto family :
       {AccountFunctions(), SaveFunctions(), BulletinFunctions(), TowerFunctions(), RankingFunctions()}) {
    for (const Function& function : family) {
      if (function.name == name) return function;
    }
  }
  throw HttpError(404, "没有这个云函数");
}

Json Success(Protocol protocol, const Json& record) {
  if (protocol == Protocol::Older) {
    return Json::Object({{"errorInfo", Json::Object({{"errorCode", kOlderSuccess}, {"errorInfo", ""}})},
                         {"result", record.ToString()}});
  }
  Json reply = Json::Object({{"errorCode", kNewerSuccess}, {"errorMessage", ""}});
  for (const JsonMember& member : record.Members()) reply[member.name] = member.value;
  return reply;
}

Json Failure(Protocol protocol, int code, const std::string& message, const std::string& older_result = "") {
  if (protocol == Protocol::Newer) return Json::Object({{"errorCode", code}, {"errorMessage", message}});
  return Json::Object(
      {{"errorInfo", Json::Object({{"errorCode", code}, {"errorInfo", message}})}, {"result", older_result}});
}

/// Runs a function so that it either succeeds or changes nothing.
Json RunFunction(Call& call, const Function& function, const std::string& body) {
  const int fail = function.protocol == Protocol::Older ? kOlderFail : kNewerFail;
  try {
    // Refused before it is read, so that no one call holds the others.
    if (body.size() > kMaxCallBytes && !IsSaveFunction(function)) throw BadInput("请求过长");
    const Json arguments = Json::Parse(Json::Parse(body).Get("jsonString").AsString());
    if (!arguments.IsObject()) throw BadInput("jsonString");
    Transaction transaction(call.db);
    const Json record = function.run(call, arguments);
    transaction.Commit();
    return Success(function.protocol, record);
  } catch (const Refusal& refusal) {
    call.issued_key.clear();
    // The redeem box looks for this marker in the result, and at nothing else.
    return Failure(function.protocol, refusal.code, refusal.what(), std::string("服务器错误信息：") + refusal.what());
  } catch (const BadInput& error) {
    call.issued_key.clear();
    return Failure(function.protocol, fail, error.what());
  } catch (const JsonError&) {
    call.issued_key.clear();
    return Failure(function.protocol, fail, BadInput("JSON").what());
  }
}

Json RouteObjects(Call& call, const Request& request, std::string_view path, std::string_view query) {
  if (TakePrefix(path, "classes/")) {
    const std::string_view class_name = TakeUntil(path, '/');
    if (request.method == "GET" && path.empty()) return QueryObjects(call, class_name, QueryValue(query, "where"));
    if (request.method == "PUT") {
      // A player's object is changed only by his game.
      if (const std::optional<Row> player = call.db.First("SELECT id FROM players WHERE object_id = ?", {path})) {
        try {
          CheckPlayer(call, std::to_string(player->Int(0)));
        } catch (const Refusal& refusal) {
          throw HttpError(403, refusal.what());
        }
      }
      return UpdateObject(call, class_name, path, Json::Parse(request.body));
    }
  } else if (TakePrefix(path, "files/")) {
    if (request.method == "POST") {
      const std::string id = UploadFile(call, UnescapeUrl(path), request.body);
      return Json::Object({{"objectId", id}, {"url", FileUrl(call, id)}});
    }
    if (request.method == "DELETE") {
      DeleteFile(call, path);
      return Json::Object();
    }
  }
  throw HttpError(404, "没有这个地址");
}

Reply ErrorReply(int status, const char* message) {
  return {status, Json::Object({{"code", status}, {"error", message}}).ToString()};
}

}  // namespace

Backend::Backend(std::filesystem::path file, Credentials credentials, HostClock clock, World world)
    : file_(std::move(file)),
      credentials_(std::move(credentials)),
      clock_(std::move(clock)),
      world_(std::move(world)),
      most_proofs_per_key_(kMostProofsPerKey),
      most_proofs_(kMostProofsRemembered),
      // None made before the start is taken; one made at its very time may be, by a clock that has not moved since.
      started_at_(clock_.utc_now().ToUnixMilliseconds() - 1) {}

Backend::~Backend() = default;

Reply Backend::Handle(const Request& request) {
  pending_proof_.reset();
  Reply reply;
  try {
    reply = Route(request);
  } catch (const HttpError& error) {
    reply = ErrorReply(error.status, error.what());
  } catch (const JsonError&) {
    reply = ErrorReply(400, BadInput("JSON").what());
  } catch (const std::exception& error) {
    Log::Error(std::string("The backend failed: ") + error.what());
    reply = ErrorReply(500, error.what());
  }
  // A request refused for its route or its signature changed nothing and takes no proof: a caller cannot spend the
  // room of the remembered proofs on it.
  if (pending_proof_ && reply.status != 401 && reply.status != 404) RememberProof(*pending_proof_);
  return reply;
}

Reply Backend::Route(const Request& request) {
  std::string_view query = request.target;
  std::string_view path = TakeUntil(query, '?');
  // Downloads are plain requests without headers; the unguessable address is their protection.
  const bool is_download = request.method == "GET" && TakePrefix(path, "/files/");
  if (!is_download) CheckCredentials(request);

  // The clock needs no store, and start-up cannot pass without it.
  const bool is_date = request.method == "GET" && path == "/1.1/date";
  if (is_date) {
    return {200, Json::Object({{"__type", "Date"}, {"iso", clock_.utc_now().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'")}})
                     .ToString()};
  }
  Call call{Store(), clock_.utc_now(), request.origin, request.peer, clock_.local_offset_seconds,
            &world_, file_limits_};
  call.rules = rules_;
  pending_proof_ = CheckProof(request);
  if (pending_proof_) call.key_hash = pending_proof_->secret;
  if (is_scratch_) call.db.SetAccess(Database::Access::ReadOnly);
  if (is_download) return {200, ReadFile(call, path), "application/octet-stream"};
  if (!TakePrefix(path, "/1.1/")) throw HttpError(404, "没有这个地址");
  if (request.method == "POST" && TakePrefix(path, "functions/")) {
    const Function& function = FindFunction(path);
    // Account ids follow from the login, so those that a scratch store hands out are the ones that a real store will.
    if (is_scratch_ && IsAccountFunction(function)) call.db.SetAccess(Database::Access::ReadWrite);
    Json reply = Json::Object({{"result", RunFunction(call, function, request.body).ToString()}});
    // Beside the result, which the game logs.
    if (!call.issued_key.empty()) reply[kKeyMember] = call.issued_key;
    return {200, reply.ToString()};
  }
  CheckSignatureTime(request);
  Transaction transaction(call.db);
  const Json answer = RouteObjects(call, request, path, query);
  transaction.Commit();
  return {200, answer.ToString()};
}

void Backend::CheckSignatureTime(const Request& request) const {
  const std::string* signature = FindHeader(request, "X-LC-Sign");
  if (!signature) throw HttpError(401, "签名不正确");
  std::string_view time = *signature;
  TakeUntil(time, ',');
  // Seconds with a fraction, or whole milliseconds.
  const bool has_point = time.find('.') != std::string_view::npos;
  double seconds = 0;
  try {
    size_t used = 0;
    seconds = std::stod(std::string(time), &used);
    if (used != time.size()) throw std::invalid_argument("time");
  } catch (const std::logic_error&) {
    throw HttpError(401, "签名不正确");
  }
  if (!has_point && seconds > kMillisecondsFrom) seconds /= 1000;
  const double now = static_cast<double>(clock_.utc_now().ToUnixMilliseconds()) / 1000;
  if (!(std::abs(seconds - now) <= kSignatureWindowSeconds)) throw HttpError(401, "签名已过期");
}

std::optional<Backend::ShownProof> Backend::CheckProof(const Request& request) {
  const std::string* header = FindHeader(request, RequestProof::kHeader);
  if (!header) return std::nullopt;
  const std::optional<RequestProof> proof = RequestProof::Parse(*header);
  if (!proof) throw HttpError(401, "身份证明不正确");
  // The key's id is the front of its hash; the rest stays unknown to whoever reads the header.
  std::string secret;
  for (const Row& held : Store().All("SELECT key_hash FROM players WHERE key_hash >= ?1 AND key_hash < ?1 || 'g' UNION "
                                     "SELECT key_hash FROM accounts WHERE key_hash >= ?1 AND key_hash < ?1 || 'g'",
                                     {proof->keyId})) {
    if (proof->IsMadeWith(held.Text(0), request.method, request.target, request.body)) secret = held.Text(0);
  }
  // A key that the store does not know, or a proof that none of its keys made, proves nothing: a call in a keyed
  // player's name is then refused.
  if (secret.empty()) return std::nullopt;
  const int64_t now = clock_.utc_now().ToUnixMilliseconds();
  const int64_t window = static_cast<int64_t>(kSignatureWindowSeconds * 1000);
  int64_t taken_after = started_at_;
  if (const auto key = proofs_.find(secret); key != proofs_.end()) {
    taken_after = std::max(taken_after, key->second.taken_after);
    if (key->second.digests.contains(proof->digest)) throw HttpError(401, "这一请求已受理过");
  }
  if (proof->milliseconds < now - window || proof->milliseconds > now + kProofAheadMilliseconds ||
      proof->milliseconds <= taken_after) {
    throw HttpError(401, "签名已过期");
  }
  return ShownProof{std::move(secret), proof->milliseconds, proof->digest};
}

void Backend::RememberProof(const ShownProof& proof) {
  const int64_t now = clock_.utc_now().ToUnixMilliseconds();
  const int64_t window = static_cast<int64_t>(kSignatureWindowSeconds * 1000);
  const auto key = proofs_.try_emplace(proof.secret).first;
  KeyProofs& proofs = key->second;
  while (!proofs.by_time.empty() && proofs.by_time.begin()->first < now - window) ForgetOldestProof(key);
  if (!proofs.digests.insert(proof.digest).second) return;
  proofs.by_time.emplace(proof.milliseconds, proof.digest);
  ++proofs_remembered_;
  while (proofs.by_time.size() > most_proofs_per_key_) ForgetOldestProof(key);
  if (proofs_remembered_ <= most_proofs_) return;
  ForgetExpiredProofs(now);
  while (proofs_remembered_ > most_proofs_) {
    const auto most = std::ranges::max_element(proofs_, [](const auto& one, const auto& other) {
      return one.second.by_time.size() < other.second.by_time.size();
    });
    ForgetOldestProof(most);
  }
}

void Backend::ForgetOldestProof(std::unordered_map<std::string, KeyProofs>::iterator key) {
  KeyProofs& proofs = key->second;
  const auto oldest = proofs.by_time.begin();
  proofs.taken_after = std::max(proofs.taken_after, oldest->first);
  proofs.digests.erase(oldest->second);
  proofs.by_time.erase(oldest);
  --proofs_remembered_;
}

void Backend::ForgetExpiredProofs(int64_t now) {
  const int64_t window = static_cast<int64_t>(kSignatureWindowSeconds * 1000);
  for (auto key = proofs_.begin(); key != proofs_.end();) {
    while (!key->second.by_time.empty() && key->second.by_time.begin()->first < now - window) ForgetOldestProof(key);
    // A floor that the window has passed keeps out nothing that the window does not.
    key = key->second.by_time.empty() && key->second.taken_after < now - window ? proofs_.erase(key) : std::next(key);
  }
}

void Backend::CheckCredentials(const Request& request) const {
  const std::string* id = FindHeader(request, "X-LC-Id");
  if (!id || *id != credentials_.app_id) throw HttpError(401, "应用 ID 不正确");
  if (const std::string* signature = FindHeader(request, "X-LC-Sign")) {
    std::string_view time = *signature;
    const std::string_view digest = TakeUntil(time, ',');
    if (time.empty() || digest != MD5::GetHash(std::string(time) + credentials_.app_key, true)) {
      throw HttpError(401, "签名不正确");
    }
  }
}

std::optional<std::string> Backend::GiveNewKey(int64_t player) {
  if (is_scratch_) return std::nullopt;
  return localcloud::GiveNewKey(Store(), player);
}

Database& Backend::Store() {
  if (database_) return *database_;
  try {
    Open();
  } catch (const DatabaseError& error) {
    if (error.IsRefusedByTheDisk()) {
      // Start-up needs the backend, and a full or read-only disk must not keep the player from the local save: the
      // store is read as it is, and what would change it fails.
      Log::Error(std::string("The backend's store cannot be written, and is only read: ") + error.what());
      if (!TryOpenToRead()) OpenScratch();
      return *database_;
    }
    if (!error.IsCorruption()) throw;
    // Start-up needs the backend, so a damaged store would keep the player from an intact local save for good.
    std::filesystem::rename(file_, file_.string() + ".damaged");
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(file_.string() + companion);
    Open();
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Error(std::string("The backend's folder cannot be made: ") + error.what());
    OpenScratch();
  }
  return *database_;
}

bool Backend::TryOpenToRead() {
  std::error_code unknown;
  if (!std::filesystem::exists(file_, unknown)) return false;
  try {
    auto database = std::make_unique<Database>(file_, Database::Access::ReadOnly);
    if (database->First("PRAGMA user_version")->Int(0) == 0) return false;
    database_ = std::move(database);
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void Backend::OpenScratch() {
  // Nothing was ever stored, or nothing can be read: an empty store in memory lets the player in, and refuses to keep
  // anything but accounts, which a real store would hand out alike. The file is tried again at the next start.
  auto database = std::make_unique<Database>(":memory:");
  PrepareStore(*database, FirstCycleStart());
  database_ = std::move(database);
  is_scratch_ = true;
}

DateTime Backend::FirstCycleStart() const {
  const TimeSpan offset = TimeSpan::FromSeconds(clock_.local_offset_seconds);
  return (clock_.utc_now() + offset).Date() - offset;
}

void Backend::Open() {
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
  auto database = std::make_unique<Database>(file_);
  PrepareStore(*database, FirstCycleStart());
  if (database->First("PRAGMA quick_check(1)")->Text(0) != "ok") throw DatabaseError::Corruption();
  database_ = std::move(database);
}

}  // namespace yx::localcloud
