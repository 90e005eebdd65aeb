/*
 * Enciphers in two separate ways. The password form derives its key from the password and a random
 * salt with PBKDF2, runs Rijndael over the padded input and puts salt and IV in front, so that
 * reading it back takes only the password. The key form hands the input to OpenSSL's AES, in CBC
 * mode when there is an IV and in ECB mode otherwise. The salt and block sizes of the password
 * form are shared state, and must be the same when data is read as when it was written.
 */
#include "framework/services/security/aes.h"

// The key derivation runs the digest's own steps, which OpenSSL 3 calls deprecated but keeps.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "framework/services/security/rijndael.h"

namespace yx {
namespace {

// Part of the stored form: another count derives other keys, and what was enciphered before no
// longer opens.
constexpr int kKeyIterations = 1000;
constexpr size_t kAesBlockSize = 16;

/// The password cipher's sizes: salt and key in bytes, block and key in bits.
struct CipherSizes {
  size_t _bufferKeySize = 32;
  size_t _blockSize = 256;
  size_t _keySize = 256;
};

CipherSizes sizes;
const ResetAtShutdown kReset(sizes);

enum class Direction { Decrypt, Encrypt };

/// HMAC-SHA1 with the key's two padded blocks digested once, so that each use costs two digest blocks.
class KeyedDigest {
 public:
  // HMAC wants a key of exactly one 64-byte block: a longer one is replaced by its 20-byte digest,
  // a shorter one is filled up with zeros.
  explicit KeyedDigest(std::string_view key) {
    uint8_t block[SHA_CBLOCK] = {};
    if (key.size() > sizeof(block)) {
      SHA1(AsBytes(key).data(), key.size(), block);
    } else {
      std::memcpy(block, key.data(), key.size());
    }
    Start(inner_, block, 0x36);
    Start(outer_, block, 0x5C);
  }

  /// The code of `first` followed by `second`.
  void Sign(ByteView first, ByteView second, uint8_t (&code)[SHA_DIGEST_LENGTH]) const {
    // Works on copies, so the prepared contexts stay fit for the next call. `code` may be the same
    // memory as `first`, because the input is taken in before the result is written; DeriveKey
    // relies on this.
    SHA_CTX context = inner_;
    Check(SHA1_Update(&context, first.data(), first.size()) && SHA1_Update(&context, second.data(), second.size()) &&
          SHA1_Final(code, &context));
    context = outer_;
    Check(SHA1_Update(&context, code, sizeof(code)) && SHA1_Final(code, &context));
  }

 private:
  static void Start(SHA_CTX& context, const uint8_t (&block)[SHA_CBLOCK], uint8_t pad) {
    uint8_t padded[SHA_CBLOCK];
    for (size_t i = 0; i < sizeof(padded); ++i) padded[i] = block[i] ^ pad;
    Check(SHA1_Init(&context) && SHA1_Update(&context, padded, sizeof(padded)));
  }
  static void Check(bool isDone) {
    // Not a CipherError: it says nothing about the input, which must not be taken for damaged.
    if (!isDone) throw std::runtime_error("The key could not be derived");
  }

  SHA_CTX inner_;
  SHA_CTX outer_;
};

/// PBKDF2 with HMAC-SHA1. OpenSSL's own rebuilds its digest objects at every iteration, which made up most of a small
/// save's cost.
Bytes DeriveKey(std::string_view password, ByteView salt, size_t size) {
  const KeyedDigest digest(password);
  Bytes key;
  // Blocks count from 1, as PBKDF2 demands, and each gives 20 bytes. A 32-byte key takes two: 20
  // bytes of the first and 12 of the second.
  for (uint32_t index = 1; key.size() < size; ++index) {
    const uint8_t number[4] = {static_cast<uint8_t>(index >> 24), static_cast<uint8_t>(index >> 16),
                               static_cast<uint8_t>(index >> 8), static_cast<uint8_t>(index)};
    uint8_t chained[SHA_DIGEST_LENGTH];
    digest.Sign(salt, number, chained);
    uint8_t sum[SHA_DIGEST_LENGTH];
    std::memcpy(sum, chained, sizeof(sum));
    // Starts at 1, since the signing of salt and block number above was the first iteration.
    for (int i = 1; i < kKeyIterations; ++i) {
      digest.Sign(chained, {}, chained);
      for (size_t at = 0; at < sizeof(sum); ++at) sum[at] ^= chained[at];
    }
    key.insert(key.end(), sum, sum + std::min(sizeof(sum), size - key.size()));
  }
  return key;
}

Rijndael CipherFor(std::string_view password, ByteView salt) {
  return Rijndael(DeriveKey(password, salt, sizes._bufferKeySize), sizes._blockSize / 8);
}

void RemovePadding(Bytes& bytes, size_t block_size) {
  const uint8_t padding = bytes.empty() ? 0 : bytes.back();
  // The order of the tests matters: the bytes are counted only once the padding is known to lie
  // between 1 and a block, so the range stays within the buffer. A last byte of 5 demands that the
  // last five bytes are all 5.
  if (padding == 0 || padding > block_size || std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
    throw CipherError("Wrong password or damaged data");
  }
  bytes.resize(bytes.size() - padding);
}

const EVP_CIPHER* AesFor(std::string_view key, bool chained) {
  if (key.size() == 16) return chained ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
  if (key.size() == 24) return chained ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
  if (key.size() == 32) return chained ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
  throw CipherError("An AES key is 16, 24 or 32 bytes long");
}

/// CBC with an IV, ECB without.
std::string RunAes(Direction direction, ByteView input, std::string_view key, const uint8_t* iv) {
  const EVP_CIPHER* cipher = AesFor(key, iv != nullptr);
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding can make the result up to a block longer than the input: 16 bytes encipher to 32.
  Bytes output(input.size() + 2 * kAesBlockSize);
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, AsBytes(key).data(), iv, direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
    throw CipherError("Wrong key or damaged data");
  }
  return std::string(AsText(output).substr(0, body + tail));
}

// The pointer leads into the caller's text, which must outlive its use.
const uint8_t* CheckedIv(std::string_view iv) {
  if (iv.size() != kAesBlockSize) throw CipherError("An AES IV is 16 bytes long");
  return AsBytes(iv).data();
}

}  // namespace

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  // Anything but 1 means failure, and throwing keeps the buffer of zeros from being used as a salt
  // or nonce.
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes are available");
  return bytes;
}

Bytes AES::Encrypt(ByteView input, std::string_view password) {
  const size_t block = sizes._blockSize / 8;
  const size_t header = sizes._bufferKeySize + block;
  // Between 1 and a whole block, never 0, so that removing it is unambiguous. With 32-byte blocks,
  // 40 bytes of input get 24 and 64 bytes get 32.
  const size_t padding = block - input.size() % block;
  Bytes output = SecureRandomBytes(header);
  output.reserve(header + input.size() + padding);
  output.insert(output.end(), input.begin(), input.end());
  output.insert(output.end(), padding, static_cast<uint8_t>(padding));
  // Taken after the last insert, as growing the buffer would leave the span dangling. Salt, IV and
  // text are all views into the output, and the text is enciphered where it lies.
  const std::span<uint8_t> whole(output);
  CipherFor(password, whole.first(sizes._bufferKeySize))
      .EncryptCbc(whole.subspan(sizes._bufferKeySize, block), whole.subspan(header));
  return output;
}

Bytes AES::Decrypt(ByteView input, std::string_view password) {
  const size_t salt = sizes._bufferKeySize;
  // Even an empty text is enciphered as one block of padding, so something must follow the salt
  // and the IV.
  if (input.size() <= 2 * salt) throw CipherError("The input is too short to hold anything");
  Bytes output(input.begin() + 2 * salt, input.end());
  CipherFor(password, input.first(salt)).DecryptCbc(input.subspan(salt, salt), output);
  RemovePadding(output, sizes._blockSize / 8);
  return output;
}

std::string AES::Encrypt(std::string_view input, std::string_view password) {
  return Base64::Encode(Encrypt(AsBytes(input), password));
}

std::string AES::Decrypt(std::string_view input, std::string_view password) {
  return std::string(AsText(Decrypt(Base64::Decode(input), password)));
}

std::string AES::Encrypt(std::string_view input, std::string_view key, std::string_view iv) {
  // Returns before key and IV are looked at, so a blank input passes even with sizes that would
  // otherwise throw.
  if (IsBlank(input)) return std::string(input);
  return Base64::Encode(RunAes(Direction::Encrypt, AsBytes(input), key, CheckedIv(iv)));
}

std::string AES::Decrypt(std::string_view input, std::string_view key, std::string_view iv) {
  if (IsBlank(input)) return std::string(input);
  return RunAes(Direction::Decrypt, Base64::Decode(input), key, CheckedIv(iv));
}

std::string AES::EncryptEcb(std::string_view input, std::string_view key) {
  // Blank input is not passed through here: an empty text becomes one block of padding.
  return Base64::Encode(RunAes(Direction::Encrypt, AsBytes(input), key, nullptr));
}

std::string AES::DecryptEcb(std::string_view input, std::string_view key) {
  return RunAes(Direction::Decrypt, Base64::Decode(input), key, nullptr);
}

void AES::UpdateEncryptionKeySize(int bufferKeySize, int blockSize, int keySize) {
  // The first size is in bytes and is turned into bits for the test, in 64 bits so that a huge
  // value cannot overflow. All three are tested before any is stored, so a refused call changes
  // nothing.
  for (const int64_t bits : {int64_t{bufferKeySize} * 8, int64_t{blockSize}, int64_t{keySize}}) {
    if (bits != 128 && bits != 192 && bits != 256) throw CipherError("Illegal key or block size");
  }
  sizes = {static_cast<size_t>(bufferKeySize), static_cast<size_t>(blockSize), static_cast<size_t>(keySize)};
}

}  // namespace yx
