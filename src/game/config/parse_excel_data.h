#pragma once

#include <memory>
#include <string>

#include "engine/tasks/task.h"
#include "game/config/config.h"

namespace yx {

/// Loads the compiled tables at start-up. One object serves one load, and must outlive it.
class ParseExcelData {
 public:
  std::shared_ptr<Config> config = std::make_shared<Config>();
  std::string bytes;

  /// Fails when the asset is missing or malformed. A file of another format or version gives empty tables.
  Task<std::shared_ptr<Config>> Init();
  Task<std::shared_ptr<Config>> InitEditor() { return Init(); }

  /// Parses `bytes` into `config`. Throws TableError.
  void InitData();
};

}  // namespace yx
