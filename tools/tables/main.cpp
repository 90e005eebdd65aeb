// Compiles the YAML tables into the binary file that the game reads. Without OUTPUT it only checks them.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "tables/table_rules.h"
#include "tables/table_source.h"
#include "tables/table_writer.h"

namespace {

namespace fs = std::filesystem;

/// Goes through a second file, so that an interrupted build never leaves half a configuration that looks up to date.
void WriteWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  const fs::path draft = path.string() + ".tmp";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + draft.string());
  fs::rename(draft, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    fmt::print(stderr, "usage: tables FOLDER [OUTPUT]\n");
    return 2;
  }
  try {
    yx::TableSource source(argv[1]);
    yx::TableRules(source).CheckAll();
    for (const std::string& problem : source.Problems()) fmt::print(stderr, "{}\n", problem);
    if (!source.Problems().empty()) return 1;
    if (argc == 3) WriteWhole(argv[2], yx::WriteTables(source.Tables()));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tables: {}\n", error.what());
    return 1;
  }
}
