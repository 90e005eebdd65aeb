#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/json_mapper.h"

namespace yx::legacy {

/// JSON files under a fixed-key cipher: how records were kept before the save service existed.
class FileUtil {
 public:
  /// The cipher key, from the settings.
  static const std::string& KEY();

  static std::string Encrypt(std::string_view toEncrypt);
  /// Throws for bad Base64 or bad padding.
  static std::string Decrypt(std::string_view toDecrypt);
  static void EncryptFile(const std::string& path);
  static std::string DecryptFile(const std::string& path);

  template <class T>
  static bool SaveToJsonFile(const std::string& path, const T& obj, bool isEncrypt) {
    return Save(path, JsonMapper::SourceOf(obj), isEncrypt);
  }

  /// Null when the file is missing, empty or malformed. A text that cannot be deciphered throws.
  template <class T>
  static std::shared_ptr<T> LoadFromJsonFile(const std::string& path, bool isDecrypt) {
    std::shared_ptr<T> record;
    return Load(path, JsonMapper::TargetOf(record), isDecrypt) ? record : nullptr;
  }

 private:
  static bool Save(const std::string& path, JsonSource source, bool isEncrypt);
  static bool Load(const std::string& path, JsonTarget target, bool isDecrypt);
};

/// The records in the folder "UserDataDir".
class UserDataFiles {
 public:
  /// The folder's full path.
  static std::string LegacyDirectory();

  /// Null when the file is missing, cannot be deciphered or is malformed. A file that cannot be read throws, lest the
  /// migration take it for absent and delete it.
  template <class T>
  static std::shared_ptr<T> ReadClassFromJsonFile(const std::string& fileName, bool isDecrypt) {
    std::shared_ptr<T> record;
    return ReadLegacyFile(fileName, JsonMapper::TargetOf(record), isDecrypt) ? record : nullptr;
  }

  /// Throws when the file cannot be written.
  template <class T>
  static void WriteClassToJsonFile(const std::string& fileName, const T& data, bool isEncrypt) {
    WriteLegacyFile(fileName, JsonMapper::SourceOf(data), isEncrypt);
  }

 private:
  static bool ReadLegacyFile(const std::string& fileName, JsonTarget target, bool isDecrypt);
  static void WriteLegacyFile(const std::string& fileName, JsonSource source, bool isEncrypt);
};

}  // namespace yx::legacy
