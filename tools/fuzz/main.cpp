// The libFuzzer program behind scripts/fuzz. FUZZ_TARGET names the reader; its seeds are written to FUZZ_SEEDS, if set.

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "fuzz/targets.h"

namespace yx::fuzz {
namespace {

/// The one launch that all inputs share.
struct Launch {
  TemporaryFolder folder;
  VirtualPlatform platform{folder.Path() / "data"};
  Engine engine{platform};
};

// Never destroyed: the fuzzer leaves through exit(), where the engine would outlive the statics that it uses.
Launch* launch = nullptr;
const Target* target = nullptr;

const Target& ChosenTarget() {
  const std::map<std::string, const Target*> targets = {
      {"tables", &kTables}, {"save", &kSave},       {"markup", &kMarkup},   {"zip", &kZip},
      {"png", &kPng},       {"replies", &kReplies}, {"backend", &kBackend}, {"http", &kHttp}};
  const char* name = std::getenv("FUZZ_TARGET");
  if (name && targets.contains(name)) return *targets.at(name);
  fmt::print(stderr, "FUZZ_TARGET must be tables, save, markup, zip, png, replies, backend or http\n");
  std::exit(2);
}

/// Blind changes mostly break a text's syntax. This one keeps it, and so reaches the rules behind the reader.
bool ReplaceANumber(std::string& text, Random& random) {
  constexpr std::string_view kEdges[] = {
      "0", "-1", "999999", "2147483647", "-2147483648", "9223372036854775807", "-9223372036854775808", "1e39", "null"};
  constexpr const char* kNumber = "-0123456789";
  const size_t digit = text.find_first_of(kNumber, random.Index(std::ssize(text) + 1));
  if (digit == text.npos) return false;
  const size_t start = text.find_last_not_of(kNumber, digit) + 1;
  text.replace(start, text.find_first_not_of(kNumber, digit) - start, kEdges[random.Index(std::ssize(kEdges))]);
  return true;
}

}  // namespace

void Require(bool holds, std::string_view promise) {
  if (holds) return;
  fmt::print(stdout, "broken promise: {}\n", promise);
  std::fflush(stdout);
  std::abort();
}

void RunFrame() { launch->engine.RunFrame(); }

}  // namespace yx::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace yx::fuzz;
  target = &ChosenTarget();
  yx::Log::SetPrintLevel(yx::LogLevel::Error);
  launch = new Launch;
  if (const char* folder = std::getenv("FUZZ_SEEDS")) {
    int number = 0;
    for (const std::string& seed : target->seeds()) {
      Require(yx::WriteFileAtomically(fmt::format("{}/seed-{}", folder, ++number), seed), "the seeds can be written");
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yx::Random::Shared() = yx::Random(1);
  yx::fuzz::target->run({reinterpret_cast<const char*>(data), size});
  for (const std::string& fault : yx::Log::TakeFaults()) yx::fuzz::Require(false, "no fault, but " + fault);
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
  yx::Random random(seed);
  std::string text(data, data + size);
  if (random.Index(2) == 0 || !yx::fuzz::ReplaceANumber(text, random) || text.size() > capacity) {
    return LLVMFuzzerMutate(data, size, capacity);
  }
  std::ranges::copy(text, data);
  return text.size();
}
