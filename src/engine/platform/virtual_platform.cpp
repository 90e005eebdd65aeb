/*
 * Runs a device on a clock that frames push forward: waiting for a frame returns at once with its
 * length, and UTC is the instant last set plus the lengths since.
 */
#include "engine/platform/virtual_platform.h"

#include "engine/platform/files.h"
#include "engine/web/curl_transport.h"

namespace yx {

VirtualPlatform::VirtualPlatform(std::filesystem::path dataFolder)
    : dataFolder(std::move(dataFolder)),
      contentFolder(InstallFolder() / "content"),
      transport(std::make_shared<CurlTransport>(CurlTransport::Pace::HoldFrames)) {
  // The parameter of the same name has been moved from by now, so the member must be named.
  std::filesystem::create_directories(this->dataFolder);
}

void VirtualPlatform::SetUtcNow(int64_t milliseconds) {
  clockSetTo_ = milliseconds;
  sinceClockSet_ = 0;
}

double VirtualPlatform::WaitForFrame(int targetFrameRate, double /*dueWithin*/) {
  // The stall is taken and cleared: Stall(2) makes one frame of 2 + 1/60 seconds.
  const double seconds = 1.0 / kFramesPerSecond + std::exchange(stall_, 0);
  sinceClockSet_ += seconds;
  return seconds;
}

std::vector<InputEvent> VirtualPlatform::PollEvents() { return std::exchange(events_, {}); }

int64_t VirtualPlatform::UtcNowMilliseconds() const { return clockSetTo_ + std::llround(sinceClockSet_ * 1000); }

}  // namespace yx
