// Compiles the YAML tables into the binary file that the game reads. Without OUTPUT it only checks them.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/files.h"
#include "tables/table_rules.h"
#include "tables/table_source.h"
#include "tables/table_writer.h"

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
    if (argc == 3 && !yx::WriteFileAtomically(argv[2], yx::WriteTables(source.Tables()))) {
      throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tables: {}\n", error.what());
    return 1;
  }
}
