/*
 * Turns names and screenshot points into pointer and key events, queues them on the virtual
 * platform, and runs engine frames so that the game takes them in. Time is counted in frames, and
 * the game moves on only while a method here runs them. Targets are found through ScreenReader,
 * whose points have y upwards, so y is turned over wherever a point or offset comes in or goes
 * out. Once the game is quitting RunFrame throws, which ends a command midway; Wait and
 * CloseWindow test for it first and simply return.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/saturate.h"
#include "engine/engine.h"
#include "engine/platform/virtual_platform.h"
#include "engine/render/software_renderer.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "framework/core/json_mapper.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/view/view_registry.h"
#include "game/model/player/record_store.h"

namespace yx {
namespace {

using Gesture = ScreenReader::Gesture;
using Kind = InputEvent::Kind;

constexpr int kDragSteps = 12;
constexpr double kDragRestSeconds = 0.4;

/// "btnBuy#2" as its name and the place, from 0, among the widgets of that name.
std::pair<std::string_view, size_t> SplitIndex(std::string_view target) {
  const size_t mark = target.rfind('#');
  // "btnBuy#2" gives "btnBuy" and 1. A mark at the very start, as in "#2", belongs to the name.
  if (mark == target.npos || mark == 0) return {target, 0};
  size_t number = 0;
  const char* end = target.data() + target.size();
  // The number stays 0 when no digits follow the mark or when they overflow, so those targets are
  // taken whole as a name, like "btnBuy#0" and "Lot #a".
  if (std::from_chars(target.data() + mark + 1, end, number).ptr != end || number == 0) return {target, 0};
  return {target.substr(0, mark), number - 1};
}

void RunFrame() {
  if (Engine::Current().IsQuitting()) throw DriveError("the game has quit");
  Engine::Current().RunFrame();
}

}  // namespace

bool Driver::RunWhile(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the time left, so one that is already met costs no frame and
  // one met by the last frame still counts. With time for 2 frames it is tested up to 3 times.
  // Zero seconds runs no frame at all.
  for (auto left = RoundTo<int64_t>(seconds * VirtualPlatform::kFramesPerSecond); condition(); --left) {
    if (left <= 0) return false;
    RunFrame();
  }
  return true;
}

void Driver::Wait(double seconds) {
  RunWhile([] { return !Engine::Current().IsQuitting(); }, seconds);
}

void Driver::Until(std::string_view target, double seconds) {
  if (RunWhile([&] { return !TakesTaps(target); }, seconds)) return;
  const std::string why =
      ViewRegistry::Find(target) ? "takes no taps" : ScreenReader().Explain(SplitIndex(target).first);
  throw DriveError(
      fmt::format("after {} s, {} {}; the views are [{}]", seconds, target, why, fmt::join(Views(), ", ")));
}

bool Driver::TakesTaps(std::string_view target) const {
  // A target that is a registered view class is treated as a view, even if a widget has the same
  // name.
  if (ViewRegistry::Find(target)) {
    return std::ranges::any_of(UIManager::GetViews(target), [](const Ref<UIView>& view) {
      return view->TakesTaps() && !ScreenReader().IsCovered(view->ViewObject);
    });
  }
  const auto [name, index] = SplitIndex(target);
  // The index counts from 0, so "btnBuy#2" needs at least two that can be reached.
  return ScreenReader().Find(name).size() > index;
}

std::vector<std::string> Driver::Views() const {
  std::vector<std::string> names;
  for (const Ref<UIView>& view : UIManager::OpenViews()) {
    // An open view may have no object or be inactive, and is then left out.
    if (view->ViewObject && view->ViewObject->IsActive()) names.push_back(view->ClassName());
  }
  return names;
}

bool Driver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Vector2 Driver::PointOf(std::string_view target, Gesture gesture) const {
  const auto [name, index] = SplitIndex(target);
  const ScreenReader screen;
  const std::vector<Reachable> found = screen.Find(name, gesture);
  if (index < found.size()) return found[index].point;
  // Tells too high a number after the mark apart from a name that cannot be reached at all, which
  // gets an explanation below.
  if (!found.empty()) throw DriveError(fmt::format("only {} of {} can be reached", found.size(), name));
  throw DriveError(fmt::format("{} {}; the views are [{}]", name, screen.Explain(name), fmt::join(Views(), ", ")));
}

// Down and up go into separate frames, so the game sees the pointer held before it is let go. With
// 0 seconds the wait adds nothing, and a tap takes two frames.
void Driver::Press(Vector2 point, double seconds) {
  platform_.Queue({.kind = Kind::PointerDown, .position = point});
  RunFrame();
  Wait(seconds);
  platform_.Queue({.kind = Kind::PointerUp, .position = point});
  RunFrame();
}

Vector2 Driver::Where(std::string_view target) const {
  const Vector2 point = PointOf(target, Gesture::Press);
  return {point.x, Screen::Size().y - point.y};
}

void Driver::TapAt(float x, float y) {
  if (!Rect::Between({}, Screen::Size()).Contains({x, y})) throw DriveError("that point is off the screen");
  // Half a pixel aims at the middle of the row: on a screen 1000 high, row 0 becomes 999.5, where
  // without it the tap would fall on the very edge at 1000.
  Press({x, Screen::Size().y - y - 0.5f}, 0);
}

void Driver::Hold(std::string_view target, double seconds) { Press(PointOf(target, Gesture::Press), seconds); }

void Driver::Drag(std::string_view target, float dx, float dy) {
  // A screenshot's y points down, so dy changes sign: -200 moves the pointer up by 200.
  const Vector2 from = PointOf(target, Gesture::Drag), to = from + Vector2{dx, -dy};
  platform_.Queue({.kind = Kind::PointerDown, .position = from});
  RunFrame();
  // Starts at 1 because the press was at step 0, and the last step, 12 of 12, lands exactly on the
  // end point.
  for (int step = 1; step <= kDragSteps; ++step) {
    platform_.Queue({.kind = Kind::PointerMove, .position = Lerp(from, to, static_cast<float>(step) / kDragSteps)});
    RunFrame();
  }
  Wait(kDragRestSeconds);
  platform_.Queue({.kind = Kind::PointerUp, .position = to});
  RunFrame();
}

void Driver::Type(std::string_view target, std::string_view text) {
  Tap(target);
  // The tap should have given a field the focus; without one, the keys below would have nowhere to
  // go.
  if (!Input::Focus()) throw DriveError(fmt::format("{} is not a text field", target));
  // The order matters: the old text is selected, then deleted, and only then is the new text
  // typed. One frame takes all three events.
  platform_.Queue({.kind = Kind::Key, .key = Key::SelectAll});
  platform_.Queue({.kind = Kind::Key, .key = Key::Backspace});
  platform_.Queue({.kind = Kind::Text, .text = std::string(text)});
  RunFrame();
}

void Driver::Shot(const std::filesystem::path& file) const {
  // Draws the present state without running a frame, so taking a picture does not move the game
  // on.
  DrawList list;
  Engine::Current().BuildDrawList(list);
  if (!SoftwareRenderer().Render(list, RoundTo(Screen::Size().x), RoundTo(Screen::Size().y)).SavePng(file)) {
    throw DriveError(file.string() + " cannot be written");
  }
}

Json Driver::Record(std::string_view name) const {
  // Empty means that no record has this name, while a JSON null means that the record exists but
  // is not loaded. The two get different errors.
  std::optional<Json> found;
  std::vector<std::string_view> names;
  ForEachRecord(UserDataManager::Instance(), [&](const char* stored, const auto& record) {
    names.push_back(stored);
    if (stored == name) found = JsonMapper::ToValue(record);
  });
  if (!found) throw DriveError(fmt::format("there is no record {}, only [{}]", name, fmt::join(names, ", ")));
  if (found->IsNull()) throw DriveError(fmt::format("{} is not loaded", name));
  return *found;
}

void Driver::Open(std::string_view view) {
  if (!ViewRegistry::Find(view)) throw DriveError(fmt::format("there is no view {}", view));
  Task<Ref<UIView>> opening = UIManager::OpenView(std::string(view));
  // Opening is a task that needs frames to finish. The result is asked for only once the task is
  // done, since a timeout ends the test first.
  if (!RunWhile([&opening] { return !opening.IsDone(); }, kPatience) || !opening.Result()) {
    throw DriveError(fmt::format("{} did not open", view));
  }
  RunFrame();
}

void Driver::SetNetwork(bool reachable) {
  platform_.reachability = reachable ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void Driver::CloseWindow() {
  platform_.Queue({.kind = Kind::Quit});
  // The game may finish a turn and keep it before it goes.
  const auto frames = RoundTo<int64_t>((Engine::kQuitGraceSeconds + 1) * VirtualPlatform::kFramesPerSecond);
  // Tests for quitting before each frame, because RunFrame would throw after the quit that is
  // awaited here.
  for (int64_t left = frames; !Engine::Current().IsQuitting() && left > 0; --left) RunFrame();
}

}  // namespace yx
