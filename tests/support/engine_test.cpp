/*
 * Steps an engine frame by frame in virtual time, and turns faults left in the log into test
 * failures.
 */
#include "support/engine_test.h"

#include <cstdlib>

#include "engine/core/log.h"

namespace yx {
namespace {

int64_t FramesIn(double seconds) { return std::llround(seconds * VirtualPlatform::kFramesPerSecond); }

}  // namespace

EngineTest::EngineTest() {
  Log::SetPrintLevel(std::getenv("YUNXIU_LOG") ? LogLevel::Info : LogLevel::Error);
  // Drops faults logged earlier, so they are not blamed on this test.
  Log::TakeFaults();
  Relaunch();
}

EngineTest::~EngineTest() {
  Quit();
  for (const std::string& fault : Log::TakeFaults()) ADD_FAILURE() << "fault: " << fault;
}

std::filesystem::path EngineTest::Fixture(std::string_view path) { return InstallFolder() / "fixtures" / path; }

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) engine->RunFrame();
}

void EngineTest::Wait(double seconds) { RunFrames(static_cast<int>(FramesIn(seconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last; zero seconds means
  // one test and no frame.
  for (int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames();
  }
  return true;
}

}  // namespace yx
