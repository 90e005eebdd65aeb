/*
 * Runs Rijndael in CBC mode, in place, with blocks and keys of 16, 24 or 32 bytes. The constructor
 * expands the key into round keys, which enciphering uses as they are and deciphering as
 * InverseKeys rearranges them. The rounds go through lookup tables built at compile time or, for
 * 32-byte blocks on a processor that has them, through AES instructions. Both ways must give the
 * same bytes, as data written by one may be read by the other. Padding is left to the caller, who
 * must bring whole blocks.
 */
#include "framework/services/security/rijndael.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "framework/services/security/aes.h"

namespace yx {
namespace {

// A column of the state is one word with row 0 in its low byte, so blocks are copied in and out as they lie.
static_assert(std::endian::native == std::endian::little);

/// The product in the cipher's field.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
  // Adds `a` for each set bit of `b` and doubles it in between; a doubling that overflows eight
  // bits is folded back with 0x1B. Multiply(0x80, 2) therefore gives 0x1B.
  uint8_t product = 0;
  for (; b != 0; b >>= 1) {
    if (b & 1) product ^= a;
    a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
  }
  return product;
}

/// One direction's substitution, alone and merged with its column mixing for each row.
struct Tables {
  uint8_t box[256];
  uint32_t round[4][256];
};

constexpr Tables MakeTables(bool inverse) {
  // The powers of 3 run through all 255 non-zero values, so the reciprocal of power i is power 255
  // - i. The remainder below maps power 0, which is 1, to itself, and 0 keeps 0 as its reciprocal.
  uint8_t powers[255] = {1};
  for (int i = 1; i < 255; ++i) powers[i] = Multiply(powers[i - 1], 3);
  uint8_t reciprocal[256] = {};
  for (int i = 0; i < 255; ++i) reciprocal[powers[i]] = powers[(255 - i) % 255];

  Tables tables{};
  for (int x = 0; x < 256; ++x) {
    const uint8_t r = reciprocal[x];
    // For x = 0 this gives 0x63, so the forward box holds 0x63 at 0 and the inverse box holds 0 at
    // 0x63.
    const uint8_t y = r ^ std::rotl(r, 1) ^ std::rotl(r, 2) ^ std::rotl(r, 3) ^ std::rotl(r, 4) ^ 0x63;
    tables.box[inverse ? y : x] = inverse ? static_cast<uint8_t>(x) : y;
  }
  // One column of the mixing matrix. The others are the same column rotated, which is why the
  // tables of rows 1 to 3 are rotations of row 0's.
  const std::array<uint8_t, 4> mix =
      inverse ? std::array<uint8_t, 4>{14, 9, 13, 11} : std::array<uint8_t, 4>{2, 1, 1, 3};
  // Needs a pass of its own: the inverse box is filled out of order and is complete only now.
  for (int x = 0; x < 256; ++x) {
    uint32_t column = 0;
    for (int row = 0; row < 4; ++row) column |= uint32_t{Multiply(tables.box[x], mix[row])} << 8 * row;
    for (int row = 0; row < 4; ++row) tables.round[row][x] = std::rotl(column, 8 * row);
  }
  return tables;
}

constexpr Tables kForward = MakeTables(false);
constexpr Tables kInverse = MakeTables(true);

// Uses the forward box for both directions, because the key schedule is the same for both.
uint32_t SubstituteWord(uint32_t word) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= uint32_t{kForward.box[word >> shift & 0xFF]} << shift;
  return result;
}

template <size_t Columns>
struct Block {
  uint32_t words[Columns];

  // Copies instead of casting, since the bytes may lie at any alignment.
  static Block Load(const void* bytes) {
    Block block;
    std::memcpy(block.words, bytes, sizeof(words));
    return block;
  }

  Block operator^(Block other) const {
#pragma unroll
    for (size_t c = 0; c < Columns; ++c) other.words[c] ^= words[c];
    return other;
  }
};

template <size_t Columns, bool Inverse, bool Last>
[[gnu::always_inline]] inline Block<Columns> Round(const Block<Columns>& state, const uint32_t* key) {
  const Tables& tables = Inverse ? kInverse : kForward;
  // With eight columns the last two rows shift by 3 and 4, otherwise by 2 and 3.
  constexpr size_t kRowShifts[4] = {0, 1, Columns == 8 ? 3 : 2, Columns == 8 ? 4 : 3};
  Block<Columns> next;
#pragma unroll
  for (size_t c = 0; c < Columns; ++c) {
    uint32_t word = key[c];
#pragma unroll
    for (size_t row = 0; row < 4; ++row) {
      // Columns is added before the subtraction so that the unsigned index cannot wrap below zero:
      // inverse, with eight columns, row 1 of column 0 comes from column 7.
      const size_t from = (Inverse ? c + Columns - kRowShifts[row] : c + kRowShifts[row]) % Columns;
      const uint32_t byte = state.words[from] >> 8 * row & 0xFF;
      // The last round has no column mixing, so it takes the bare box instead of the merged table.
      word ^= Last ? uint32_t{tables.box[byte]} << 8 * row : tables.round[row][byte];
    }
    next.words[c] = word;
  }
  return next;
}

template <size_t Columns, bool Inverse>
void RunCbc(const uint32_t* keys, size_t rounds, ByteView iv, std::span<uint8_t> data) {
  using State = Block<Columns>;
  State previous = State::Load(iv.data());
  for (size_t at = 0; at < data.size(); at += sizeof(State)) {
    // Kept apart because the result overwrites it, while deciphering still needs it as the chain
    // for the next block.
    const State input = State::Load(data.data() + at);
    // Enciphering mixes in the previous block before the rounds, deciphering after them. Round key
    // 0 is used up here, so the loop starts at 1.
    State state = (Inverse ? input : input ^ previous) ^ State::Load(keys);
    for (size_t r = 1; r < rounds; ++r) state = Round<Columns, Inverse, false>(state, keys + r * Columns);
    state = Round<Columns, Inverse, true>(state, keys + rounds * Columns);
    if (Inverse) state = state ^ previous;
    std::memcpy(data.data() + at, state.words, sizeof(State));
    previous = Inverse ? input : state;
  }
}

template <bool Inverse>
auto CbcFor(size_t columns) {
  // Any count but 8 and 6 runs as 4, which is right only because the constructor admits no others.
  return columns == 8 ? RunCbc<8, Inverse> : columns == 6 ? RunCbc<6, Inverse> : RunCbc<4, Inverse>;
}

#if defined(__x86_64__)

// The processor's AES round works on four columns, whose rows it shifts by 0, 1, 2 and 3. The 256-bit block's rows
// shift by 0, 1, 3 and 4 across eight columns. Substitution and mixing do not care where a byte stands, so moving the
// bytes beforehand lets two of the processor's rounds, one for each half, make one round of the wide block.
struct WideShift {
  alignas(16) uint8_t from[16];   ///< Where in the blended half each byte of a half comes from.
  alignas(16) uint8_t other[16];  ///< 0x80 where the blended half takes the byte from the other half.
};

constexpr WideShift MakeWideShift(bool inverse) {
  constexpr size_t kRowShifts[4] = {0, 1, 3, 4};
  WideShift shift{};
  for (size_t column = 0; column < 4; ++column) {
    for (size_t row = 0; row < 4; ++row) {
      // The processor's shift takes this byte to `after` in the half, which the wide shift fills from `source`; both
      // are for the first half, and the second's sources lie four columns on, in the other half.
      const size_t after = inverse ? (column + row) % 4 : (column + 4 - row) % 4;
      const size_t source = inverse ? (after + 8 - kRowShifts[row]) % 8 : (after + kRowShifts[row]) % 8;
      const size_t at = 4 * (source % 4) + row;
      shift.from[4 * column + row] = static_cast<uint8_t>(at);
      // Within a row the four sources differ modulo 4, so each place of the blend is set exactly
      // once and no place is wanted from both halves.
      shift.other[at] = source >= 4 ? 0x80 : 0;
    }
  }
  return shift;
}

constexpr WideShift kWideForward = MakeWideShift(false);
constexpr WideShift kWideInverse = MakeWideShift(true);

/// A 256-bit block as two halves of four columns.
struct Wide {
  __m128i low, high;
};

[[gnu::target("aes,sse4.1"), gnu::always_inline]] inline Wide Shift(Wide state, __m128i from, __m128i other) {
  // The second half swaps its operands, since what counts as the other half for the first is its
  // own; one mask thus serves both.
  return {_mm_shuffle_epi8(_mm_blendv_epi8(state.low, state.high, other), from),
          _mm_shuffle_epi8(_mm_blendv_epi8(state.high, state.low, other), from)};
}

// May run only where HasAesInstructions holds, which isWide_ ensures. On another processor the
// instructions would be illegal.
[[gnu::target("aes,sse4.1")]] void EncryptWideCbc(const uint32_t* keys, size_t rounds, ByteView iv,
                                                  std::span<uint8_t> data) {
  const auto key = [&](size_t word) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + word)); };
  const __m128i from = _mm_load_si128(reinterpret_cast<const __m128i*>(kWideForward.from));
  const __m128i other = _mm_load_si128(reinterpret_cast<const __m128i*>(kWideForward.other));
  const auto bytes = [](const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  // Starts as the IV and holds the last enciphered block after each turn, so the state itself is
  // the chain.
  Wide state{bytes(iv.data()), bytes(iv.data() + 16)};
  // Ends only by meeting the end exactly, which relies on CheckSizes having refused anything but
  // whole blocks.
  for (uint8_t* at = data.data(); at != data.data() + data.size(); at += 32) {
    state.low = _mm_xor_si128(_mm_xor_si128(state.low, bytes(at)), key(0));
    state.high = _mm_xor_si128(_mm_xor_si128(state.high, bytes(at + 16)), key(4));
    for (size_t r = 1; r < rounds; ++r) {
      state = Shift(state, from, other);
      // Round r takes eight key words from 8 * r on, the first four for the low half and the rest
      // for the high one.
      state = {_mm_aesenc_si128(state.low, key(8 * r)), _mm_aesenc_si128(state.high, key(8 * r + 4))};
    }
    state = Shift(state, from, other);
    state = {_mm_aesenclast_si128(state.low, key(8 * rounds)), _mm_aesenclast_si128(state.high, key(8 * rounds + 4))};
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), state.low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 16), state.high);
  }
}

/// Unlike enciphering, deciphering needs no block's result for the next, so it runs several blocks side by side.
template <size_t Blocks>
[[gnu::target("aes,sse4.1"), gnu::always_inline]] inline void DecryptWideBlocks(const uint32_t* keys, size_t rounds,
                                                                                const uint8_t* previous, uint8_t* at) {
  const auto key = [&](size_t word) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + word)); };
  const auto bytes = [](const uint8_t* where) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(where)); };
  const __m128i from = _mm_load_si128(reinterpret_cast<const __m128i*>(kWideInverse.from));
  const __m128i other = _mm_load_si128(reinterpret_cast<const __m128i*>(kWideInverse.other));
  Wide state[Blocks];
#pragma unroll
  for (size_t b = 0; b < Blocks; ++b) {
    state[b] = {_mm_xor_si128(bytes(at + 32 * b), key(0)), _mm_xor_si128(bytes(at + 32 * b + 16), key(4))};
  }
  for (size_t r = 1; r < rounds; ++r) {
    const __m128i low = key(8 * r), high = key(8 * r + 4);
#pragma unroll
    for (size_t b = 0; b < Blocks; ++b) {
      state[b] = Shift(state[b], from, other);
      // This instruction expects inner round keys that have been through the inverse mixing, just
      // as the tables do, so InverseKeys serves both ways.
      state[b] = {_mm_aesdec_si128(state[b].low, low), _mm_aesdec_si128(state[b].high, high)};
    }
  }
  const __m128i low = key(8 * rounds), high = key(8 * rounds + 4);
#pragma unroll
  for (size_t b = 0; b < Blocks; ++b) {
    state[b] = Shift(state[b], from, other);
    // The first block's chain comes from the caller, because the memory before `at` already holds
    // deciphered text. The others find theirs in the data, which is still untouched.
    const uint8_t* chained = b == 0 ? previous : at + 32 * (b - 1);
    state[b] = {_mm_xor_si128(_mm_aesdeclast_si128(state[b].low, low), bytes(chained)),
                _mm_xor_si128(_mm_aesdeclast_si128(state[b].high, high), bytes(chained + 16))};
  }
  // Stored only now: the blocks just deciphered were still needed as the chain of the next.
#pragma unroll
  for (size_t b = 0; b < Blocks; ++b) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 32 * b), state[b].low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 32 * b + 16), state[b].high);
  }
}

[[gnu::target("aes,sse4.1")]] void DecryptWideCbc(const uint32_t* keys, size_t rounds, ByteView iv,
                                                  std::span<uint8_t> data) {
  constexpr size_t kSideBySide = 4;
  alignas(16) uint8_t chain[32];
  std::memcpy(chain, iv.data(), sizeof(chain));
  uint8_t* at = data.data();
  uint8_t* const end = data.data() + data.size();
  // Seven blocks make one group of four here and three single turns below.
  for (; end - at >= static_cast<ptrdiff_t>(32 * kSideBySide); at += 32 * kSideBySide) {
    alignas(16) uint8_t next[32];
    // Saves the group's last enciphered block before it is overwritten: it is the chain of the
    // next group.
    std::memcpy(next, at + 32 * (kSideBySide - 1), sizeof(next));
    DecryptWideBlocks<kSideBySide>(keys, rounds, chain, at);
    std::memcpy(chain, next, sizeof(chain));
  }
  for (; at != end; at += 32) {
    alignas(16) uint8_t next[32];
    std::memcpy(next, at, sizeof(next));
    DecryptWideBlocks<1>(keys, rounds, chain, at);
    std::memcpy(chain, next, sizeof(chain));
  }
}

bool HasAesInstructions() {
  // Asked once and then remembered. The blend in Shift needs SSE4.1 in addition to the AES rounds.
  static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1");
  return has;
}

#else

bool HasAesInstructions() { return false; }

#endif

bool IsLegalSize(size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

}  // namespace

// The longer of block and key sets the number of rounds: 16 bytes for both give 4 + 6 = 10, and 32
// for either give 14.
Rijndael::Rijndael(ByteView key, size_t block_size, Rounds rounds)
    : columns_(block_size / 4),
      rounds_(std::max(block_size, key.size()) / 4 + 6),
      isWide_(block_size == 32 && rounds == Rounds::Fastest && HasAesInstructions()) {
  // Must come before the copy below, which takes its length from the key.
  if (!IsLegalSize(key.size()) || !IsLegalSize(block_size)) throw CipherError("Illegal key or block size");
  const size_t key_words = key.size() / 4;
  std::memcpy(keys_.data(), key.data(), key.size());
  uint8_t round_constant = 1;
  // One block of key words for each round and one more for the start: eight columns and 14 rounds
  // take 120 words.
  for (size_t i = key_words; i < columns_ * (rounds_ + 1); ++i) {
    uint32_t word = keys_[i - 1];
    if (i % key_words == 0) {
      // Turning the word right by 8 bits moves row 1 into row 0, as row 0 is the low byte. The
      // constant falls on row 0 for the same reason.
      word = SubstituteWord(std::rotr(word, 8)) ^ round_constant;
      // Doubled in the field, so 0x80 is followed by 0x1B. A 16-byte key with a 32-byte block gets
      // that far, as it uses 29 constants.
      round_constant = Multiply(round_constant, 2);
    } else if (key_words > 6 && i % key_words == 4) {
      word = SubstituteWord(word);
    }
    keys_[i] = keys_[i - key_words] ^ word;
  }
}

// In reverse order, and with the inner ones unmixed, the keys let deciphering run the same loop as enciphering.
Rijndael::RoundKeys Rijndael::InverseKeys() const {
  RoundKeys inverse{};
  for (size_t round = 0; round <= rounds_; ++round) {
    for (size_t c = 0; c < columns_; ++c) {
      const uint32_t word = keys_[(rounds_ - round) * columns_ + c];
      uint32_t unmixed = 0;
      // The inverse table substitutes before it mixes. Passing the byte through the forward box
      // first cancels that substitution and leaves the inverse mixing alone.
      for (size_t row = 0; row < 4; ++row) unmixed ^= kInverse.round[row][kForward.box[word >> 8 * row & 0xFF]];
      // The first and last keys stay as they are, because no column mixing lies between them and
      // the data's ends.
      inverse[round * columns_ + c] = round == 0 || round == rounds_ ? word : unmixed;
    }
  }
  return inverse;
}

void Rijndael::CheckSizes(ByteView iv, ByteView data) const {
  // Goes first, so that the remainder below never divides by the size of an empty IV. Empty data
  // passes, and nothing is done to it.
  if (iv.size() != 4 * columns_) throw CipherError("The IV is not one block long");
  if (data.size() % iv.size() != 0) throw CipherError("The input is not made of whole blocks");
}

void Rijndael::EncryptCbc(ByteView iv, std::span<uint8_t> data) const {
  CheckSizes(iv, data);
#if defined(__x86_64__)
  if (isWide_) return EncryptWideCbc(keys_.data(), rounds_, iv, data);
#endif
  CbcFor<false>(columns_)(keys_.data(), rounds_, iv, data);
}

void Rijndael::DecryptCbc(ByteView iv, std::span<uint8_t> data) const {
  CheckSizes(iv, data);
#if defined(__x86_64__)
  if (isWide_) return DecryptWideCbc(InverseKeys().data(), rounds_, iv, data);
#endif
  // The temporary round keys live until the end of this statement, and so through the whole call.
  CbcFor<true>(columns_)(InverseKeys().data(), rounds_, iv, data);
}

}  // namespace yx
