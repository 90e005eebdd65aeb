/*
 * Splits a record's comma-separated field list into JSON member names, kept per thread, and runs
 * one whole-text write or read through the function pointer that a source or target carries.
 */
#include "framework/core/json_mapper.h"

#include <algorithm>
#include <map>

#include "framework/core/json_field_names.h"

namespace yx {
namespace {

// An ignored entry still gets a name, so names and fields stay in step: " JsonIgnore(cache_)"
// loses the space and the mark, is cut to "cache_" and ends as "cache".
std::string_view MemberName(std::string_view entry) {
  constexpr std::string_view kIgnoreMark = "JsonIgnore(";
  entry.remove_prefix(entry.find_first_not_of(' '));
  if (entry.starts_with(kIgnoreMark)) entry.remove_prefix(kIgnoreMark.size());
  entry = entry.substr(0, entry.find_first_of(" ()"));
  if (entry.ends_with('_')) entry.remove_suffix(1);
  return entry;
}

}  // namespace

std::span<const std::string_view> JsonFieldNames(std::string_view field_names) {
  // Only ever derived from constants of the program, so it may outlive a launch.
  thread_local std::map<std::pair<const char*, size_t>, std::vector<std::string_view>> split_lists;
  // The key is address and length, not content. Map nodes stay put, so spans handed out earlier
  // survive later insertions.
  const auto [entry, is_new] = split_lists.try_emplace({field_names.data(), field_names.size()});
  while (is_new && !field_names.empty()) {
    const std::string_view listed = field_names.substr(0, field_names.find(','));
    entry->second.push_back(MemberName(listed));
    field_names.remove_prefix(std::min(listed.size() + 1, field_names.size()));
  }
  return entry->second;
}

std::string JsonMapper::Write(JsonSource source, JsonOptions options) {
  JsonWriter writer(options);
  source.write(writer, source.value);
  return writer.TakeText();
}

void JsonMapper::Read(std::string_view text, JsonTarget target) {
  JsonReader reader(text);
  target.read(reader, target.value);
  reader.ExpectEnd();
}

// On failure the target may be partly filled. Exceptions other than JsonError pass through.
bool JsonMapper::TryRead(std::string_view text, JsonTarget target) {
  try {
    Read(text, target);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

}  // namespace yx
