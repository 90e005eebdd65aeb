/*
 * Reads and writes JSON files, optionally enciphered with the key from SaveSetting. FileUtil works
 * on full paths, while UserDataFiles works on names inside one folder and calls FileUtil for the
 * cipher. Nothing in a file tells whether it is enciphered, so the flag given when reading must
 * match the one used when writing.
 */
#include "framework/services/save/legacy_files.h"

#include <filesystem>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/platform/disk.h"
#include "engine/platform/platform.h"
#include "framework/services/files/logged_attempt.h"
#include "framework/services/save/save_setting.h"
#include "framework/services/security/aes.h"

namespace yx::legacy {
namespace {

std::string ReadAllText(const std::string& path) {
  // A byte order mark at the start is not part of the JSON or the cipher text, so it is dropped
  // before either is decoded.
  return std::string(utf8::WithoutByteOrderMark(Disk().ReadExisting(path)));
}

void WriteAllText(const std::string& path, std::string_view text) { Disk().Replace(path, text); }

bool Refuse(const std::string& path, std::string_view reason) {
  Log::Error(Format("[{0}] -> {1}", path, reason));
  return false;
}

}  // namespace

const std::string& FileUtil::KEY() { return SaveSetting::Instance().KEY; }
std::string FileUtil::Encrypt(std::string_view toEncrypt) { return AES::EncryptEcb(toEncrypt, KEY()); }
std::string FileUtil::Decrypt(std::string_view toDecrypt) { return AES::DecryptEcb(toDecrypt, KEY()); }
// Replaces the file with its own cipher text, so a second call enciphers it twice. DecryptFile
// leaves the file as it is and only returns the text.
void FileUtil::EncryptFile(const std::string& path) { WriteAllText(path, Encrypt(ReadAllText(path))); }
std::string FileUtil::DecryptFile(const std::string& path) { return Decrypt(ReadAllText(path)); }

bool FileUtil::Save(const std::string& path, JsonSource source, bool isEncrypt) {
  const std::string json = JsonMapper::Write(source, kIndented);
  // A null object is recognised by its JSON text, and refusing it here keeps the existing file
  // from being overwritten.
  if (json == "null") return Refuse(path, "obj is null");
  if (json.empty()) return Refuse(path, "obj content is empty");
  return LoggedAttempt(path, [&] { WriteAllText(path, isEncrypt ? Encrypt(json) : json); });
}

bool FileUtil::Load(const std::string& path, JsonTarget target, bool isDecrypt) {
  if (!std::filesystem::is_regular_file(path)) return Refuse(path, "path not exist");
  std::string text = ReadAllText(path);
  if (text.empty()) return Refuse(path, "file content is empty");
  // Runs outside the logged attempt, so a text that cannot be deciphered throws to the caller,
  // while malformed JSON only gives false.
  if (isDecrypt) text = Decrypt(text);
  return LoggedAttempt(path, [&] { JsonMapper::Read(text, target); });
}

std::string UserDataFiles::LegacyDirectory() { return Platform::Current().DataFolder() / "UserDataDir"; }

bool UserDataFiles::ReadLegacyFile(const std::string& fileName, JsonTarget target, bool isDecrypt) {
  if (!std::filesystem::is_directory(LegacyDirectory())) return false;
  const std::string path = LegacyDirectory() + "/" + fileName;
  Log::Info(Format("读本地Json文件 fileName:{0}=================fullPath:{1}", fileName, path));
  if (!std::filesystem::is_regular_file(path)) return false;
  // Stands before the try block, so a failed read is not mistaken for a failed decipherment.
  std::string text = ReadAllText(path);
  try {
    if (isDecrypt) text = FileUtil::Decrypt(text);
  } catch (const std::exception& error) {
    Log::Info(Format("isDecrypt {0} appear:  {1}", fileName, error.what()));
    return false;
  }
  return LoggedAttempt(path, [&] { JsonMapper::Read(text, target); });
}

void UserDataFiles::WriteLegacyFile(const std::string& fileName, JsonSource source, bool isEncrypt) {
  std::filesystem::create_directories(LegacyDirectory());
  const std::string path = LegacyDirectory() + "/" + fileName;
  // Unlike FileUtil::Save, this does not refuse a null record, and it catches nothing.
  const std::string json = JsonMapper::Write(source);
  Log::Info(Format("写本地Json文件 fileName:{0}=================fullPath:{1}", fileName, path));
  WriteAllText(path, isEncrypt ? FileUtil::Encrypt(json) : json);
}

}  // namespace yx::legacy
