#include <gtest/gtest.h>

#include <numeric>

#include "framework/services/security/aes.h"
#include "framework/services/security/digests.h"
#include "framework/services/security/rijndael.h"

namespace yx {
namespace {

constexpr std::string_view kPassword = "0123456789abcdef0123456789abcdef";

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(PasswordCipher, ReadsAKnownFile) {
  Bytes file(64);
  std::iota(file.begin(), file.end(), 0);
  const Bytes body = FromHex("49d6774f4a0eb623c669b0bb8add7673860372a4cefe71e763cf5bcd550db475");
  file.insert(file.end(), body.begin(), body.end());
  EXPECT_EQ(AsText(AES::Decrypt(file, kPassword)), R"({"a":1})");
  EXPECT_THROW(AES::Decrypt(file, "another password"), CipherError);
  for (const size_t size : {0, 50, 64, 95}) {
    EXPECT_THROW(AES::Decrypt(ByteView(file).first(size), kPassword), CipherError) << size;
  }
}

TEST(PasswordCipher, AlwaysPadsAndNeverRepeats) {
  for (const size_t size : {0, 1, 31, 32, 33, 1000}) {
    const Bytes plain(size, 'x');
    const Bytes file = AES::Encrypt(plain, kPassword);
    EXPECT_EQ(file.size(), 64 + 32 * (size / 32 + 1));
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
    EXPECT_EQ(AsText(data), "thirty-one characters of a text\x01");
    cipher.EncryptCbc(AsBytes(iv), data);
    EXPECT_EQ(data, enciphered);
  }
}

TEST(TextCipher, PassesBlanksAndRefusesBadInput) {
  const std::string_view iv = kPassword.substr(0, 16);
  EXPECT_EQ(AES::Decrypt(AES::Encrypt("灵石", kPassword, iv), kPassword, iv), "灵石");
  EXPECT_EQ(AES::Encrypt("   ", kPassword, iv), "   ");
  EXPECT_THROW(AES::Encrypt("a", "short", iv), CipherError);
  EXPECT_THROW(AES::Encrypt("a", kPassword, "short"), CipherError);
  EXPECT_THROW(AES::Decrypt("AAAA", kPassword, iv), CipherError);
}

TEST(Base64, PadsAndRefusesStrayCharacters) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Base64::Encode(plain), coded);
    EXPECT_EQ(Base64::DecodeText(coded), plain);
  }
  EXPECT_EQ(Base64::DecodeText("Zm\r\n9v "), "foo");
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "{\"a\"", "Zm9v----"}) {
    EXPECT_THROW(Base64::Decode(bad), std::invalid_argument) << bad;
  }
}

TEST(Digests, MatchThePublishedValues) {
  EXPECT_EQ(MD5::GetHash("", true), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5::GetHash(AsBytes("abc"), false), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(SHA::GetSHA1Hash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(SHA::GetSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(SHA::GetSHA512Hash("abc").substr(0, 32), "ddaf35a193617abacc417349ae204131");
}

}  // namespace
}  // namespace yx
