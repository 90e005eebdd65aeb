/*
 * Stores records as tagged byte strings, either in files or as text in the preferences. Both
 * stores build the bytes with WriteGraph and take them apart with ReadGraph, which checks the mark
 * and the type name before the JSON is parsed. They differ in what follows damage: the file store
 * falls back to a default record, while the preferences store lets the error through.
 */
#include "framework/services/save/graph_stores.h"

#include <filesystem>

#include "engine/platform/disk.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "framework/core/bytes.h"
#include "framework/services/files/logged_attempt.h"

namespace yx {
namespace {

// A graph is this mark, the name of the record's type, a zero byte, and the record's JSON.
constexpr std::string_view kGraphMark = "\x89YXG\x01";

// The result stays empty when building the graph fails, which lets Store give up before it touches
// the stored version.
std::optional<std::string> WriteGraph(const std::string& filename, const OutgoingRecord& record) {
  std::optional<std::string> graph;
  LoggedAttempt("Saving " + filename, [&] {
    graph = std::string(kGraphMark) + record.type.name() + '\0' + JsonMapper::Write(record.source);
  });
  return graph;
}

[[noreturn]] void RejectGraph(const std::string& filename, const std::string& problem) {
  Log::Error("Reading " + filename + ": " + problem);
  throw SerializationError(problem);
}

void ReadGraph(const std::string& filename, std::string_view graph, IncomingRecord& record) {
  // The mark holds no zero byte, so the first one found ends the type name. With a four-letter
  // name after the five-byte mark, the zero is at 9 and the JSON starts at 10.
  const size_t name_end = graph.find('\0');
  if (!graph.starts_with(kGraphMark) || name_end == std::string_view::npos)
    RejectGraph(filename, "not an object graph");
  const std::string_view type = graph.substr(kGraphMark.size(), name_end - kGraphMark.size());
  const std::string_view json = graph.substr(name_end + 1);
  // A stored null fits any type, so it skips the type check. Type names are up to the compiler, so
  // a graph matches only where the type gets the same name again.
  if (json != "null" && type != record.Type().name()) throw std::bad_cast();
  try {
    record.Read(json);
  } catch (const JsonError& error) {
    // Turned into SerializationError, so that a caller has one type to catch for a bad mark and
    // bad JSON alike.
    RejectGraph(filename, error.what());
  }
}

}  // namespace

std::string PersistentSaveManager::GetDirectory() { return Platform::Current().DataFolder() / _userFolderName; }

std::string PersistentSaveManager::GetFullPath(const std::string& filename) {
  return std::filesystem::path(GetDirectory()) / filename;
}

void PersistentSaveManager::Delete(const std::string& filename) { Disk().Remove(GetFullPath(filename)); }

bool PersistentSaveManager::FileExists(const std::string& filename) {
  return std::filesystem::is_regular_file(GetFullPath(filename));
}

bool PersistentSaveManager::Store(const std::string& filename, const OutgoingRecord& record) {
  const std::optional<std::string> graph = WriteGraph(filename, record);
  if (!graph) return false;
  std::filesystem::create_directories(GetDirectory());
  Disk().Replace(GetFullPath(filename), *graph);
  return true;
}

void PersistentSaveManager::Load(const std::string& filename, IncomingRecord& record) {
  const std::optional<std::string> graph = Disk().Read(GetFullPath(filename));
  if (!graph) return record.UseDefault();
  try {
    ReadGraph(filename, *graph, record);
  } catch (const SerializationError&) {
    record.UseDefault();
  }
}

void PlayerPrefsSaveManager::Delete(const std::string& filename) {
  // Checked first, so that deleting an unknown record does not create its key.
  if (Preferences::HasKey(filename)) Preferences::SetString(filename, "");
}

bool PlayerPrefsSaveManager::FileExists(const std::string& filename) {
  return !Preferences::GetString(filename).empty();
}
void PlayerPrefsSaveManager::WriteToDisk() { Preferences::Save(); }

bool PlayerPrefsSaveManager::Store(const std::string& filename, const OutgoingRecord& record) {
  const std::optional<std::string> graph = WriteGraph(filename, record);
  // The graph contains a zero byte and bytes that are not text, hence the Base64. Writing out is
  // left to WriteToDisk.
  if (graph) Preferences::SetString(filename, Base64::Encode(*graph));
  return graph.has_value();
}

void PlayerPrefsSaveManager::Load(const std::string& filename, IncomingRecord& record) {
  const std::string text = Preferences::GetString(filename);
  if (text.empty()) return record.UseDefault();
  ReadGraph(filename, Base64::DecodeText(text), record);
}

}  // namespace yx
