/*
 * Runs a test against an engine whose log lines collect in a vector and whose content can be added
 * to from a temporary folder, so that a test can supply a file and then assert on what was logged.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace yx {

/// An engine with content of the test's own, and the log's lines kept.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() {
    Log::OnLine().AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  // Quits here because the members outlive this body: whatever shutdown logs still finds `lines`
  // to append to.
  ~ServicesTest() override { Quit(); }

  void AddContent(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories((content.Path() / path).parent_path());
    ASSERT_TRUE(WriteFileAtomically(content.Path() / path, bytes));
    Assets::AddOverlay(content.Path());
  }

  TemporaryFolder content;
  std::vector<std::string> lines;
};

MATCHER_P2(IsNear, x, y, "") { return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01; }

using testing::Contains;
using testing::ElementsAre;

}  // namespace yx
