#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "startup/cloud_setup.h"
#include "support/engine_test.h"
#include "support/scripted_transport.h"

namespace yx {

/// A test of the cloud layer, with a scripted transport in front of the local backend.
class CloudTest : public EngineTest {
 protected:
  using Failure = ScriptedTransport::Failure;
  static constexpr Failure kFailures[] = {Failure::NoConnection, Failure::Status500, Failure::Garbage};

  CloudTest() { Connect(); }

  /// Needed again after every relaunch.
  void Connect() {
    InstallCloud();
    platform.transport = cloud = ScriptedTransport::Install();
  }

  std::shared_ptr<ScriptedTransport> cloud;
};

}  // namespace yx
