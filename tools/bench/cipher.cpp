/*
 * Measures how long the password cipher takes to encrypt and to decrypt a megabyte of random
 * bytes, and reports the throughput as well.
 */
#include <benchmark/benchmark.h>

#include "framework/services/security/aes.h"

namespace yx {
namespace {

constexpr std::string_view kPassword = "0123456789abcdef0123456789abcdef";
constexpr size_t kMegabyte = 1'000'000;

/// The whole password cipher, key derivation included.
void Cipher(benchmark::State& state) {
  // Made before the loop, so the random source is not timed.
  const Bytes plain = SecureRandomBytes(kMegabyte);
  for (auto _ : state) benchmark::DoNotOptimize(AES::Encrypt(plain, kPassword));
  state.SetBytesProcessed(state.iterations() * kMegabyte);
}
BENCHMARK(Cipher)->Unit(benchmark::kMillisecond);

void Decipher(benchmark::State& state) {
  // Encrypted once outside the loop; it must use the password that the loop decrypts with.
  const Bytes file = AES::Encrypt(SecureRandomBytes(kMegabyte), kPassword);
  for (auto _ : state) benchmark::DoNotOptimize(AES::Decrypt(file, kPassword));
  state.SetBytesProcessed(state.iterations() * kMegabyte);
}
BENCHMARK(Decipher)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yx
