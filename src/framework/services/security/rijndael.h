#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/core/bytes.h"

namespace yx {

/// The Rijndael block cipher in CBC mode, with all its block sizes. OpenSSL has only the 128-bit block (AES), and the
/// saves use the 256-bit one.
class Rijndael {
 public:
  /// How the rounds are computed: with the processor's AES instructions where it has them and the block is 32 bytes
  /// long, or from tables everywhere. Both give the same bytes.
  enum class Rounds { Fastest, Tables };

  /// The key and the block are each 16, 24 or 32 bytes long; anything else throws `CipherError`.
  Rijndael(ByteView key, size_t block_size, Rounds rounds = Rounds::Fastest);

  /// Both work in place on whole blocks, with an IV of one block.
  void EncryptCbc(ByteView iv, std::span<uint8_t> data) const;
  void DecryptCbc(ByteView iv, std::span<uint8_t> data) const;

 private:
  static constexpr size_t kMaxRoundKeyWords = 8 * (14 + 1);
  using RoundKeys = std::array<uint32_t, kMaxRoundKeyWords>;

  void CheckSizes(ByteView iv, ByteView data) const;
  RoundKeys InverseKeys() const;

  size_t columns_;
  size_t rounds_;
  bool isWide_;
  RoundKeys keys_{};
};

}  // namespace yx
