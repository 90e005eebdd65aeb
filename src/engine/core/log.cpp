/*
 * Writes lines to one process-wide standard error logger and passes those of the main thread on to
 * the launch's listeners. Faults take a longer path: the text is checked against a list guarded by
 * a mutex, and a new one is then written as an error line. The list stays until it is taken, even
 * across launches.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <thread>

#include "engine/core/global.h"

namespace yx {
namespace {

constexpr size_t kMostFaultsKept = 100;
// Set while statics are initialised, so the thread that does this counts as the main one.
const std::thread::id kMainThread = std::this_thread::get_id();

struct Listeners {
  Event<LogLevel, std::string_view> onLine;
};

// Faults outlive the launch, so that those of its shutdown are seen too.
std::mutex faultsMutex;
std::vector<std::string> faults;

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("yunxiu", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%T %L %v");
    return made;
  }();
  return logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  Logger().log(ToSpdlog(level), text);
  // The listeners are a launch global without a lock, so other threads only print.
  if (std::this_thread::get_id() == kMainThread) OnLine().Invoke(level, text);
}

void Log::SetPrintLevel(LogLevel level) { Logger().set_level(ToSpdlog(level)); }

Event<LogLevel, std::string_view>& Log::OnLine() { return Global<Listeners>().onLine; }

void Log::Fault(std::string_view text) {
  {
    // The lock ends before the line is written, since a listener may report or take faults itself
    // and this mutex cannot be locked twice by one thread.
    const std::lock_guard lock(faultsMutex);
    if (std::ranges::find(faults, text) != faults.end()) return;
    // Once the list is full, a new fault is still written but not remembered, so its repeats are
    // written too.
    if (faults.size() < kMostFaultsKept) faults.emplace_back(text);
  }
  Error("fault: " + std::string(text));
}

void Log::Fault(std::string_view where, const std::exception_ptr& error) {
  try {
    // `error` must hold an exception; rethrowing a null one is undefined.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    Fault(std::string(where) + ": " + exception.what());
  } catch (...) {
    Fault(std::string(where) + ": unknown error");
  }
}

std::vector<std::string> Log::TakeFaults() {
  const std::lock_guard lock(faultsMutex);
  return std::exchange(faults, {});
}

}  // namespace yx
