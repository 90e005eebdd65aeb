/*
 * Splits an argument line into words, runs the program with them and hands over its output once it
 * has ended.
 */
#include "framework/services/utilities/process_util.h"

#include "engine/core/strings.h"
#include "engine/platform/child_process.h"

namespace yx {
namespace {

// Quotes group but do not separate: `a "b c"d` gives `a` and `b cd`.
void AppendWords(std::string_view line, std::vector<std::string>& words) {
  bool quoted = false;
  bool in_word = false;
  for (; !line.empty(); line.remove_prefix(1)) {
    if (!quoted && IsBlank(line.substr(0, 1))) {
      in_word = false;
      continue;
    }
    // An opening quote already starts the word, so `""` yields an empty argument.
    if (!in_word) words.emplace_back();
    in_word = true;
    if (line[0] == '"') {
      quoted = !quoted;
      continue;
    }
    // Skipping the backslash stores the quote as text without toggling `quoted`.
    if (line.starts_with("\\\"")) line.remove_prefix(1);
    words.back() += line[0];
  }
}

}  // namespace

void ProcessUtil::RunProcess(const std::string& fileName, const std::string& arguments,
                             const std::string& workingDirectory, const OutputCallback& outputCallback) {
  std::vector<std::string> command{fileName};
  AppendWords(arguments, command);
  const std::string output = RunChildProcess(std::move(command), workingDirectory);
  if (outputCallback && !IsBlank(output)) outputCallback(output);
}

}  // namespace yx
