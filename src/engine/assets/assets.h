#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"

namespace yx {

/// One line of the catalog, for example art/ui/panel.png.
struct AssetEntry {
  std::string kind;            ///< The top folder: "art".
  std::string key;             ///< "ui/panel".
  std::string name;            ///< "panel".
  std::filesystem::path file;  ///< A folder, for an atlas.

  /// Throws when the file cannot be read.
  std::string ReadBytes() const;
};

/// Teaches the catalog a type of file. Define one at namespace scope, in the source file of the asset's class:
/// `const AssetLoader kLoader("views", ".xml", typeid(Template), &LoadTemplate);`
/// A file that no loader claims is a `TextAsset`.
class AssetLoader {
 public:
  /// What it throws becomes a fault.
  using Function = std::shared_ptr<Asset> (*)(const AssetEntry& entry);

  AssetLoader(std::string_view kind, std::string_view extension, const std::type_info& type, Function load);
};

/// The catalog of the content folder. A key is an entry's path below its kind's folder, without the extension
/// ("ui/panel", "TreatureAtlas"), or its bare name where no other entry of the wanted type has it ("UIMainView").
/// Loading is immediate, and gives the same object for as long as someone holds it.
class Assets {
 public:
  /// Null, and a fault, when there is no such asset of that very type. `Asset` itself stands for any type.
  template <class T = Asset>
  static std::shared_ptr<T> Load(std::string_view key) {
    return std::static_pointer_cast<T>(Load(key, typeid(T)));
  }
  /// The same, but a missing key is no fault.
  template <class T = Asset>
  static std::shared_ptr<T> TryLoad(std::string_view key) {
    return Exists<T>(key) ? Load<T>(key) : nullptr;
  }
  template <class T = Asset>
  static bool Exists(std::string_view key) {
    return Exists(key, typeid(T));
  }
  static std::shared_ptr<Asset> Load(std::string_view key, const std::type_info& type);
  static bool Exists(std::string_view key, const std::type_info& type);

  /// The keys of the files anywhere below a folder of that name ("views", "TreatureAtlas"), sorted.
  static std::vector<std::string> KeysWithLabel(std::string_view label);
  /// The keys of every asset of a type, sorted.
  static std::vector<std::string> Keys(const std::type_info& type = typeid(Asset));

  /// Adds a folder laid out like the content folder, whose files replace those of the same path from now on.
  /// Adding it again finds its new files.
  static void AddOverlay(const std::filesystem::path& folder);
};

}  // namespace yx
