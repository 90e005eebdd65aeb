// Compiles the YAML tables into the binary file that the game reads. Without OUTPUT it checks them and prints
// the story's figures. The words that names must not begin with are read from the folder "text" beside FOLDER.
#include <fmt/format.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/platform/files.h"
#include "tables/story_figures.h"
#include "tables/table_rules.h"
#include "tables/table_source.h"
#include "tables/table_writer.h"

namespace {

void PrintStory(std::string_view difficulty, const yx::StoryFigures& story) {
  fmt::print("{}: {} events, {} choices, {} arcs, {} revenges, {}+ variants a founding year, {} talents left out\n",
             difficulty, story.events, story.choices, story.arcs, story.revenges, story.fewestFoundingVariants,
             story.talentsWithoutEvent);
  fmt::print("  {} dated months, {} with variants, {} with a choice; longest gap {} months, {} between choices\n",
             story.datedMonths, story.monthsWithVariants, story.choiceMonths, story.longestSilence,
             story.longestWaitForChoice);
}

/// One word a line.
std::vector<std::string> NameWords(const std::filesystem::path& file) {
  const std::optional<std::string> text = yx::ReadWholeFile(file);
  // A missing list must stop the run: taken as empty, it would let every pairing of surname and
  // generation character pass.
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  std::vector<std::string> words;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    // getline removes only the line feed. A carriage return left by Windows line endings would
    // keep the word from ever matching a name.
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) words.push_back(line);
  }
  return words;
}

}  // namespace

// Returns 2 for wrong usage, 1 for problems in the tables or any exception, and 0 on success, so a
// build can stop on the result.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "usage: tables FOLDER [OUTPUT]\n");
    return 2;
  }
  try {
    yx::TableSource source(argv[1]);
    // The word list is found relative to FOLDER, not to the working directory. Findings are
    // collected in `source`, which therefore has to outlive the rules.
    yx::TableRules(source, NameWords(std::filesystem::path(argv[1]) / ".." / "text" / "name_words.txt")).CheckAll();
    for (const std::string& problem : source.Problems()) fmt::print(stderr, "{}\n", problem);
    // Leaves only after every problem is printed, and before any output, so faulty tables neither
    // replace an existing file nor reach the story's figures.
    if (!source.Problems().empty()) return 1;
    if (argc == 2) {
      PrintStory("easy", yx::MeasureStory(source.Tables(), 1));
      PrintStory("hard", yx::MeasureStory(source.Tables(), 2));
    } else if (!yx::WriteFileAtomically(argv[2], yx::WriteTables(source.Tables()))) {
      throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tables: {}\n", error.what());
    return 1;
  }
}
