/*
 * Catalogues the content folder and loads its assets on demand. AssetLoader objects fill the
 * loader table before main, and the Catalog scans the folder and pairs its entries with loaders
 * from that table. Assets::Load finds a record by key and type, runs its loader and remembers the
 * result weakly, so holders share one object. Overlays are scanned into the same catalog and
 * replace records in place.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <map>

#include "engine/assets/sprite.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

struct Loader {
  const std::type_info* type;
  AssetLoader::Function load;
};

/// By kind and extension. It is filled before `main` and does not change afterwards.
std::map<std::pair<std::string, std::string>, Loader>& Loaders() {
  // Built on first use, so loaders defined in other source files can register whatever the order
  // in which their globals are initialised.
  static std::map<std::pair<std::string, std::string>, Loader> loaders;
  return loaders;
}

std::shared_ptr<Asset> LoadText(const AssetEntry& entry) { return std::make_shared<TextAsset>(entry.ReadBytes()); }
std::shared_ptr<Asset> LoadAtlas(const AssetEntry& entry) { return std::make_shared<SpriteAtlas>(entry); }

struct Record {
  AssetEntry entry;
  Loader loader;
  // Weak, so the catalog does not keep an asset alive; once its last holder is gone, the next Load
  // reads the file again.
  std::weak_ptr<Asset> loaded;

  // The type must match exactly. Apart from Asset, asking for a base class does not find its
  // derived types.
  bool Is(const std::type_info& type) const { return type == typeid(Asset) || type == *loader.type; }
};

class Catalog {
 public:
  Catalog() { Scan(Platform::Current().ContentFolder()); }

  void Scan(const fs::path& root) {
    // With an error code, a root that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code error;
    // Joining an empty name adds the closing separator to the length: for root "/c" it is 3, and
    // "/c/art/a.png" is cut to "art/a.png".
    const size_t rootLength = (root / "").native().size();
    for (const auto& item :
         fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, error)) {
      Add(item.path().native().substr(rootLength), item.path(), item.is_directory(error));
    }
  }

  /// Null when there is none. A bare name that several share names none of them.
  Record* Find(std::string_view key, const std::type_info& type) {
    const std::vector<Record*> exact = Matches(byKey_, key, type);
    // A full key beats a bare name. When several kinds have the same key, the first kind in
    // alphabetical order wins.
    if (!exact.empty()) return exact.front();
    const std::vector<Record*> named = Matches(byName_, key, type);
    return named.size() == 1 ? named.front() : nullptr;
  }

  // Lets Load tell an ambiguous name from a missing one after Find has returned null.
  bool IsAmbiguous(std::string_view name, const std::type_info& type) const {
    return Matches(byName_, name, type).size() > 1;
  }

  template <class Test>
  std::vector<std::string> KeysWhere(Test test) const {
    std::vector<std::string> keys;
    for (const auto& [key, record] : byKey_) {
      // Equal keys are neighbours in the sorted index, so comparing with the last one added is
      // enough to drop duplicates.
      if (test(*record) && (keys.empty() || keys.back() != key)) keys.push_back(key);
    }
    return keys;
  }

 private:
  using Index = std::multimap<std::string, Record*, std::less<>>;

  static std::vector<Record*> Matches(const Index& index, std::string_view key, const std::type_info& type) {
    std::vector<Record*> matches;
    for (auto [at, end] = index.equal_range(key); at != end; ++at) {
      if (at->second->Is(type)) matches.push_back(at->second);
    }
    // The order of a folder's listing differs between machines.
    std::ranges::sort(matches, {}, [](const Record* record) -> const std::string& { return record->entry.kind; });
    return matches;
  }

  // Splits "art/ui/panel.png" into kind "art", key "ui/panel" and name "panel".
  void Add(const std::string& path, const fs::path& file, bool isFolder) {
    const size_t slash = path.find('/');
    const std::string kind = slash == path.npos ? "" : path.substr(0, slash);
    const std::string extension = isFolder ? "" : file.extension().string();
    // Folders below art become atlases. The art folder itself has no slash in its path, so its
    // kind is empty and it is skipped.
    if ((isFolder && kind != "art") || extension == ".slice") return;

    const auto [at, added] = byPath_.try_emplace(path);
    Record& record = at->second;
    // For a file directly in the root, slash is npos and adding 1 wraps to 0, so the whole name is
    // kept.
    const std::string key = path.substr(0, path.size() - extension.size()).substr(slash + 1);
    // Replacing the whole record also clears its weak pointer: the next Load reads the new file,
    // while earlier holders keep the old object.
    record = {{kind, key, key.substr(key.rfind('/') + 1), file}, LoaderFor(kind, extension, isFolder)};
    // The indexes already point to this record. Adding it again would make its bare name ambiguous
    // with itself.
    if (!added) return;
    byKey_.emplace(key, &record);
    byName_.emplace(record.entry.name, &record);
  }

  static Loader LoaderFor(const std::string& kind, const std::string& extension, bool isFolder) {
    if (isFolder) return {&typeid(SpriteAtlas), &LoadAtlas};
    const auto found = Loaders().find({kind, extension});
    return found == Loaders().end() ? Loader{&typeid(TextAsset), &LoadText} : found->second;
  }

  // Owns the records. Map nodes do not move on insertion, which keeps the pointers in both indexes
  // valid.
  std::map<std::string, Record> byPath_;
  Index byKey_, byName_;
};

}  // namespace

std::string AssetEntry::ReadBytes() const {
  std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) throw std::runtime_error("the file cannot be read");
  return std::move(*bytes);
}

AssetLoader::AssetLoader(std::string_view kind, std::string_view extension, const std::type_info& type, Function load) {
  // A second registration for the same kind and extension replaces the first.
  Loaders()[{std::string(kind), std::string(extension)}] = {&type, load};
}

std::shared_ptr<Asset> Assets::Load(std::string_view key, const std::type_info& type) {
  Record* record = Global<Catalog>().Find(key, type);
  if (!record) {
    const bool ambiguous = Global<Catalog>().IsAmbiguous(key, type);
    Log::Fault((ambiguous ? "several assets are named \"" : "missing asset \"") + std::string(key) + "\"");
    return nullptr;
  }
  std::shared_ptr<Asset> asset = record->loaded.lock();
  if (asset) return asset;
  Guarded("loading " + record->entry.kind + "/" + record->entry.key,
          [&] { asset = record->loader.load(record->entry); });
  // A failed load leaves the asset null, so nothing is remembered and the next Load tries again.
  if (asset) asset->SetName(record->entry.name);
  record->loaded = asset;
  return asset;
}

bool Assets::Exists(std::string_view key, const std::type_info& type) { return Global<Catalog>().Find(key, type); }

std::vector<std::string> Assets::KeysWithLabel(std::string_view label) {
  // The slashes on both sides make the label match whole folder names: "ui" is found in
  // "/art/ui/panel" but not in "/art/gui/panel".
  const std::string folder = "/" + std::string(label) + "/";
  return Global<Catalog>().KeysWhere([&folder](const Record& record) {
    const std::string path = "/" + record.entry.kind + "/" + record.entry.key;
    return !record.Is(typeid(SpriteAtlas)) && path.find(folder) != path.npos;
  });
}

std::vector<std::string> Assets::Keys(const std::type_info& type) {
  return Global<Catalog>().KeysWhere([&type](const Record& record) { return record.Is(type); });
}

// The catalog's constructor has scanned the content folder by then, so the overlay's files land on
// top.
void Assets::AddOverlay(const fs::path& folder) { Global<Catalog>().Scan(folder); }

}  // namespace yx
