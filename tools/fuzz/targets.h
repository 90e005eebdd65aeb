#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace yx::fuzz {

/// One reader of outside input. Both functions run inside a launch that has no scene.
struct Target {
  /// Sound inputs for the fuzzer to start from.
  std::vector<std::string> (*seeds)();
  /// Any exception that leaves it is a finding.
  void (*run)(std::string_view input);
};

extern const Target kTables, kSave, kMarkup, kZip, kPng, kReplies, kBackend, kHttp;

/// Ends the process, so that the fuzzer keeps the input.
void Require(bool holds, std::string_view promise);
void RunFrame();

}  // namespace yx::fuzz
