#pragma once

#include <string>
#include <utility>

namespace yx {

/// Something loaded from the content folder. It is shared, and freed with its last holder.
class Asset {
 public:
  virtual ~Asset() = default;

  /// Its file's name, without folders or extension.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

/// A file's bytes, as they are.
class TextAsset : public Asset {
 public:
  explicit TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace yx
