/*
 * Measures what it costs to turn a sect of 1000 disciples into an encrypted record and to read it
 * back, with the JSON mapping and the cipher together and no disk involved.
 */
#include <benchmark/benchmark.h>

#include "framework/core/json_mapper.h"
#include "framework/services/security/aes.h"
#include "game/model/sect/friar.h"
#include "game/model/sect/men_pai.h"

namespace yx {
namespace {

constexpr std::string_view kPassword = "0123456789abcdef0123456789abcdef";
constexpr int kDisciples = 1000;

std::shared_ptr<MenPai> LargeSect() {
  auto sect = std::make_shared<MenPai>();
  for (int id = 0; id < kDisciples; ++id) {
    const FriarPtr friar = sect->listFriar.emplace_back(std::make_shared<Friar>());
    friar->id = id;
    friar->name = "云中子";
    friar->headIcon = "head_12";
    // Runs from 0 to 1,233,332,433, so the JSON holds numbers of differing length.
    friar->xw = friar->hp = int64_t{id} * 1'234'567;
    friar->listTalent = {1001, 1002, 1003};
  }
  return sect;
}

// Shared by both benchmarks, so the one that reads gets just what the one that writes makes.
Bytes Encode(const MenPai& sect) { return AES::Encrypt(AsBytes(JsonMapper::ToJson(sect)), kPassword); }

/// All that saving a sect costs before the disk is touched.
void SectToBytes(benchmark::State& state) {
  const auto sect = LargeSect();
  for (auto _ : state) benchmark::DoNotOptimize(Encode(*sect));
}
BENCHMARK(SectToBytes)->Unit(benchmark::kMillisecond);

void SectFromBytes(benchmark::State& state) {
  const Bytes file = Encode(*LargeSect());
  for (auto _ : state) {
    // Undoes Encode in reverse: the cipher comes off first, and only then is there JSON to parse.
    benchmark::DoNotOptimize(JsonMapper::ToObject<std::shared_ptr<MenPai>>(AsText(AES::Decrypt(file, kPassword))));
  }
}
BENCHMARK(SectFromBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
