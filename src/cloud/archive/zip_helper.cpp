/*
 * Packs the files of one folder into a zip and unpacks such a zip again, through libzip. Inside,
 * failures travel as exceptions; ZipFile lets them out, while unZipFile turns them into a message.
 * Packing takes effect when the archive is closed, so an error before that writes no zip.
 */
#include "cloud/archive/zip_helper.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <tuple>

#include "engine/core/strings.h"
#include "engine/time/date_time.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

namespace fs = std::filesystem;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

constexpr int kDeflateLevel = 6;
constexpr size_t kBlockBytes = 2048;
// A zip without entries, which the library would not write.
constexpr char kEmptyZip[22] = {'P', 'K', 5, 6};

Archive Open(const fs::path& file, int flags) {
  // The deleter discards instead of closing, so an exception frees the handle without writing
  // anything.
  Archive archive(zip_open(file.c_str(), flags, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("cannot open the zip " + file.filename().string());
  return archive;
}

void Check(const Archive& archive, bool succeeded) {
  if (!succeeded) throw std::runtime_error(zip_strerror(archive.get()));
}

void AddEntry(const Archive& archive, const fs::path& file) {
  const std::string name = file.filename();
  StaticHelper::DebugGreen("tempfile:" + name);
  // The zeros mean the whole file. The library reads it when the archive is closed, so the file
  // must stay in place until then.
  zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, 0);
  Check(archive, source);
  const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
  // The archive takes the source over when the call succeeds; after a failure it still belongs to
  // the caller.
  if (index < 0) zip_source_free(source);
  Check(archive, index >= 0 && zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kDeflateLevel) == 0 &&
                     zip_file_set_mtime(archive.get(), index, DateTime::UtcNow().ToUnixSeconds(), 0) == 0);
}

/// An entry's path below the target folder. The name comes from outside, and may use either kind of slash.
fs::path EntryPath(std::string name) {
  // Done before the path is normalized, because POSIX paths treat a backslash as an ordinary
  // character.
  std::ranges::replace(name, '\\', '/');
  const fs::path path = fs::path(name).lexically_normal();
  const bool has_drive = name.size() > 1 && name[1] == ':';
  // Normalizing leaves a ".." of a relative path at its front, so testing the first part is
  // enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
  if (path.empty() || path.is_absolute() || has_drive || *path.begin() == "..") {
    throw std::runtime_error("the entry " + name + " leaves the folder");
  }
  return path;
}

void ExtractEntry(const Archive& archive, zip_int64_t index, const fs::path& target) {
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
  Check(archive, entry != nullptr);
  std::ofstream file(target, std::ios::binary);
  char block[kBlockBytes];
  zip_int64_t count = 0;
  while ((count = zip_fread(entry.get(), block, sizeof block)) > 0) file.write(block, count);
  // The loop ends both at the end of the entry, with 0, and on a read error, with a negative
  // count.
  if (count < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
  // Pushes out the buffered rest, so that a full disk shows here. The stream also remembers a
  // failed opening or an earlier failed write.
  if (!file.flush()) throw std::runtime_error("cannot write " + target.filename().string());
}

std::string Unpack(const fs::path& zip, const fs::path& folder) {
  // The library would take an empty file for a zip without entries.
  if (fs::file_size(zip) < sizeof kEmptyZip) throw std::runtime_error("not a zip");
  const Archive archive = Open(zip, ZIP_RDONLY);
  fs::create_directories(folder);
  std::string last;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    Check(archive, name);
    const fs::path path = EntryPath(name);
    // A zip need not list its folders, so each entry makes its own parents. For the entry "sub/"
    // the parent path is "sub", which makes the folder itself.
    fs::create_directories(folder / path.parent_path());
    // A folder entry ends in a slash and has no file name. "./" normalizes to ".", which does have
    // one and needs its own test.
    if (!path.has_filename() || path == ".") continue;
    ExtractEntry(archive, index, folder / path);
    if (!path.has_parent_path()) last = path;
  }
  return last;
}

}  // namespace

void ZipHelper::ZipFile(const fs::path& strFile, const fs::path& strZip) {
  // Opening an existing zip would keep its entries and add to them.
  fs::remove(strZip);
  Archive archive = Open(strZip, ZIP_CREATE);
  for (const fs::directory_entry& entry : fs::directory_iterator(strFile)) {
    if (entry.is_regular_file()) AddEntry(archive, entry);
  }
  // The files are read and compressed here. If that fails, the handle is still owned, so Check can
  // read its error and the deleter discards it.
  Check(archive, zip_close(archive.get()) == 0);
  std::ignore = archive.release();  // Closing freed it.
  // Reached for a folder without files. The 22 bytes are the smallest size that Unpack accepts.
  if (!fs::exists(strZip)) std::ofstream(strZip, std::ios::binary).write(kEmptyZip, sizeof kEmptyZip);
}

std::string ZipHelper::unZipFile(const std::string& TargetFile, const fs::path& fileDir, std::string& msg) {
  try {
    std::string last = Unpack(Trim(TargetFile), fileDir);
    msg = kUnpacked;
    return last;
  } catch (const std::exception& error) {
    msg = std::string("解压失败，原因：") + error.what();
    // On failure the result is an error text and not a file name, so a caller has to look at `msg`
    // first.
    return std::string("1;") + error.what();
  }
}

}  // namespace yx
