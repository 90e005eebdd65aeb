/*
 * Checks the ciphers, the Base64 coding and the digests against fixed results, and by enciphering
 * and deciphering again. The password cipher works on whole files that begin with a salt and an
 * IV, the text cipher takes its key and IV from the caller, and the Rijndael class beneath works
 * on whole blocks in place. Where there are two ways to compute the rounds, both must give the
 * same bytes.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/rijndael.h"

namespace yx {
namespace {

// It has 32 characters, so its prefixes also serve as keys of 16 and 24 bytes and as a 16-byte IV.
constexpr std::string_view kPassword = "0123456789abcdef0123456789abcdef";

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  // Takes two digits per byte, so the text needs an even length; stoi throws where it finds no hex
  // digit.
  for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

/// A salt of bytes 0 to 31 and an IV of bytes 32 to 63, then the body.
Bytes KnownFile(const std::string& body) {
  Bytes file(64);
  std::iota(file.begin(), file.end(), 0);
  const Bytes cipher = FromHex(body);
  file.insert(file.end(), cipher.begin(), cipher.end());
  return file;
}

TEST(PasswordCipher, ReadsAKnownFile) {
  const Bytes file = KnownFile("49d6774f4a0eb623c669b0bb8add7673860372a4cefe71e763cf5bcd550db475");
  EXPECT_EQ(AsText(AES::Decrypt(file, kPassword)), R"({"a":1})");
  // A password longer than a digest block is digested first by the key derivation.
  const std::string_view long_password = "a password longer than the sixty-four bytes of one digest block, 云岫";
  ASSERT_GT(long_password.size(), 64);
  EXPECT_EQ(AsText(AES::Decrypt(KnownFile("6e6da0111ff36051ed522641fc88caf3d4216415fbead5925995caa8ca260668"),
                                long_password)),
            R"({"a":1})");
  EXPECT_THROW(AES::Decrypt(file, "another password"), CipherError);
  // Sizes 0 and 50 do not even hold the 64 bytes of salt and IV, 64 has no body, and 95 leaves 31
  // bytes, one short of a block.
  for (const size_t size : {0, 50, 64, 95}) {
    EXPECT_THROW(AES::Decrypt(ByteView(file).first(size), kPassword), CipherError) << size;
  }
}

TEST(PasswordCipher, AlwaysPadsAndNeverRepeats) {
  for (const size_t size : {0, 1, 31, 32, 33, 1000}) {
    const Bytes plain(size, 'x');
    const Bytes file = AES::Encrypt(plain, kPassword);
    // Padding is added even to a full block: 31 bytes make 64 + 32 = 96, and 32 bytes make 64 + 64
    // = 128.
    EXPECT_EQ(file.size(), 64 + 32 * (size / 32 + 1));
    // The same text and password must give a different file each time, so salt and IV cannot be
    // fixed.
    EXPECT_NE(file, AES::Encrypt(plain, kPassword));
    EXPECT_EQ(AES::Decrypt(file, kPassword), plain);
  }
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("灵石", kPassword), kPassword), "灵石");
}

TEST(Rijndael, AgreesWithAesOnTheSmallBlock) {
  const std::string iv = "fedcba9876543210";
  for (const size_t key_size : {16, 24, 32}) {
    const std::string_view key = kPassword.substr(0, key_size);
    Bytes data = Base64::Decode(AES::Encrypt("thirty-one characters of a text", key, iv));
    const Bytes enciphered = data;
    const Rijndael cipher(AsBytes(key), 16);
    cipher.DecryptCbc(AsBytes(iv), data);
    // The block cipher leaves the padding in place: 31 characters are filled up to 32 with a
    // single byte of value 1.
    EXPECT_EQ(AsText(data), "thirty-one characters of a text\x01");
    cipher.EncryptCbc(AsBytes(iv), data);
    EXPECT_EQ(data, enciphered);
  }
}

// Ciphertexts from an independent implementation: key bytes 0, 1, 2, ..., IV bytes A0, A1, ..., and two blocks of
// 00 11 22 ... FF repeated.
TEST(Rijndael, MatchesKnownCiphertextsOnTheLargerBlocks) {
  // Block and key sizes are in bytes. Each ciphertext covers two blocks, so the second one also
  // proves the chaining.
  const struct {
    size_t block, key;
    const char* cipher;
  } kCases[] = {
      {24, 16, "5ea122885aaa26a5f5c5dff67daf736bd8fa4a5bdf339ed362e71ef0bbdcf48663467a430c84217cef9fb3649bebb7d7"},
      {24, 24, "761bd509e6bb54061c053c315925511a8e6eac4e6c1db6b59898d4295e9a6c051f7af4dadde19fd801206ecb8502d75b"},
      {24, 32, "06be69556e09dcb02fbf5e308fe75ea311862a66c44638ef2fb70d1e4cb3d6c434caea6895d9c4e50fe53f4c3f6d3439"},
      {32, 16,
       "fe6d4aa97acc7b61bdd5ca37c2ee8a994d725b0eec694d239d98b723629bdf02"
       "e5b8c0fc22be5f0fca79b21d7734b1c8a71cb958a6f2d6e0bbb98fff2da6fe86"},
      {32, 24,
       "e48fc3c1cb038087eee8c2a99a78bf9934fadc326cf7b9b0d78016751e80b4c5"
       "2e180449a7451099c3da1c6e0f1ae436babd14b92802b69a161d02cd7899df0c"},
      {32, 32,
       "ec0e2d36e2c89bf077cee24f98aa9c4caadd3e4a2b2c2dfd0641299c0767e7a2"
       "957a1d26af006fef7171fd9276ecb6ab9bef577d96bcf9839466bb53ee6dd57d"},
  };
  for (const auto& [block, key_size, cipher] : kCases) {
    Bytes key(key_size), iv(block), plain(2 * block);
    std::iota(key.begin(), key.end(), 0);
    std::iota(iv.begin(), iv.end(), 0xA0);
    // The pattern starts again after 16 bytes: index 15 gives FF and index 16 gives 00.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(0x11 * (i % 16));
    for (const Rijndael::Rounds rounds : {Rijndael::Rounds::Fastest, Rijndael::Rounds::Tables}) {
      const Rijndael rijndael(key, block, rounds);
      Bytes data = plain;
      rijndael.EncryptCbc(iv, data);
      EXPECT_EQ(data, FromHex(cipher)) << block << " " << key_size << " " << static_cast<int>(rounds);
      rijndael.DecryptCbc(iv, data);
      EXPECT_EQ(data, plain) << block << " " << key_size << " " << static_cast<int>(rounds);
    }
  }
}

// The processor's instructions decipher several blocks at a time: lengths around that batch must chain correctly.
TEST(Rijndael, InstructionsAndTablesAgreeOnEveryLength) {
  const Bytes iv = SecureRandomBytes(32);
  for (const size_t key_size : {16, 24, 32}) {
    const Bytes key = SecureRandomBytes(key_size);
    const Rijndael fastest(key, 32), tables(key, 32, Rijndael::Rounds::Tables);
    // Includes lengths just below, at and above four blocks, and some that leave a remainder after
    // a group.
    for (const size_t blocks : {1, 3, 4, 5, 8, 11}) {
      const Bytes plain = SecureRandomBytes(32 * blocks);
      Bytes quick = plain, slow = plain;
      fastest.EncryptCbc(iv, quick);
      tables.EncryptCbc(iv, slow);
      EXPECT_EQ(quick, slow) << key_size << " " << blocks;
      // The results are swapped: each way deciphers what the other enciphered, so an error shared
      // by one way's two directions cannot cancel itself out.
      fastest.DecryptCbc(iv, slow);
      tables.DecryptCbc(iv, quick);
      EXPECT_EQ(slow, plain) << key_size << " " << blocks;
      EXPECT_EQ(quick, plain) << key_size << " " << blocks;
    }
  }
}

TEST(TextCipher, PassesBlanksAndRefusesBadInput) {
  const std::string_view iv = kPassword.substr(0, 16);
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("灵石", kPassword, iv), kPassword, iv), "灵石");
  // Text made only of spaces comes back unchanged instead of being enciphered.
  EXPECT_EQ(AES::Encrypt("   ", kPassword, iv), "   ");
  EXPECT_THROW(AES::Encrypt("a", "short", iv), CipherError);
  EXPECT_THROW(AES::Encrypt("a", kPassword, "short"), CipherError);
  // Valid Base64, but it decodes to just 3 bytes, which is not a whole block.
  EXPECT_THROW(AES::Decrypt("AAAA", kPassword, iv), CipherError);
}

TEST(Base64, PadsAndRefusesStrayCharacters) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Base64::Encode(plain), coded);
    EXPECT_EQ(Base64::DecodeText(coded), plain);
  }
  // Line breaks and spaces are skipped wherever they stand.
  EXPECT_EQ(Base64::DecodeText("Zm\r\n9v "), "foo");
  // In turn: padding cut short, too much padding, a character after padding, two padded texts
  // joined, characters outside the alphabet, and dashes after a valid group.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "{\"a\"", "Zm9v----"}) {
    EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
  }
}

TEST(Digests, MatchThePublishedValues) {
  // The flag picks the case of the hex digits: true gives small letters, false capitals.
  EXPECT_EQ(MD5::GetHash("", true), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::GetHash(AsBytes("abc"), false), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(SHA::GetSHA1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(SHA::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Compares only the first 32 hex digits, which are 16 of the digest's 64 bytes.
  EXPECT_EQ(SHA::GetSHA512Hash("abc").substr(0, 32), "ddaf35a193617abacc417349ae204131");
}

}  // namespace
}  // namespace yx
