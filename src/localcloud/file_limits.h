#pragma once

#include <cstdint>

namespace yx::localcloud {

/// Bounds on the files that callers keep in the store, so that no one player, nor one caller, can fill it.
struct FileLimits {
  int64_t files_per_account = 8;                  ///< Uploaded files that one account may keep.
  int64_t bytes_per_account = int64_t{32} << 20;  ///< What they may hold together.
  int64_t bytes_in_all = int64_t{1} << 30;        ///< What all files may hold, saves included.
};

}  // namespace yx::localcloud
