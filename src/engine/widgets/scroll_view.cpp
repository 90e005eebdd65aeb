/*
 * Moves a content node behind a clipped window by drag, wheel, fling or code. These and each new
 * arrangement go through MoveTo, which clamps the offset, moves the content, places the
 * indicators, and then calls OnScrolled and the listeners. Offsets count from the top left with y
 * down, while nodes have y up, so Flipped stands between the two. A drag along an axis on which
 * this view cannot move is passed to the scroll view around it, through delegate_, until it ends.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/layout/layout_group.h"
#include "engine/templates/template_binder.h"
#include "engine/time/time.h"
#include "engine/ui/flat_layer.h"
#include "engine/ui/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"

namespace yx {
namespace {

/// The share of its speed that a flung view keeps after a second.
constexpr float kSpeedKept = 0.08f;
// A fling slower than this stops; losing a share of its speed each frame would alone hardly bring
// it to rest.
constexpr float kRestingSpeed = 20;
/// How quickly, per second, the measured speed follows the pointer's.
constexpr float kSpeedResponse = 16;
// A notch with a y of -1 moves the offset this far down, or to the right in a view that scrolls
// only sideways.
constexpr float kWheelStep = 180;

constexpr float kIndicatorThickness = 6, kIndicatorInset = 3, kShortestIndicator = 64;
constexpr Color kIndicatorColor = Color::Rgb(0x8a7f66, 0.55f);

/// From a node's space, y up, to the offset's, y down.
Vector2 Flipped(Vector2 v) { return {v.x, -v.y}; }

}  // namespace

Node* ScrollView::Content() {
  if (!content_) {
    content_ = Node::Create("Content", GetNode());
    // With the pivot at the top left, the content grows to the right and downwards, and an offset
    // of zero shows its start.
    content_->SetPivot({0, 1});
    content_->AddComponent<LayoutItem>();
  }
  return content_;
}

void ScrollView::Awake() {
  EnsureTapTarget(GetNode());
  if (!GetNode()->GetComponent<RectClip>()) GetNode()->AddComponent<RectClip>();
  Layout::ItemOf(GetNode());
  Layout::MarkDirty(Content());
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

void ScrollView::BindWindow(TemplateBinder& binder) {
  std::pair axes(horizontal, vertical);
  binder.ReadChoice("axis", axes, {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
  std::tie(horizontal, vertical) = axes;
  if (const auto name = binder.Attribute("content")) Content()->SetName(std::string(*name));

  for (Node* node : binder.Marked("when", "empty")) {
    Layout::ItemOf(node).floating = true;
    // Moved out of the content, so that it does not scroll and IsEmpty does not count it as an
    // item.
    node->SetParent(GetNode());
    emptyState_.push_back(node);
  }
  bool indicator = true;
  BIND_FIELDS(binder, indicator);
  for (int axis : {0, 1}) {
    if (!indicator || !Scrolls(axis)) continue;
    indicators_[axis] = Node::Create("Indicator", GetNode())->AddComponent<Image>();
    indicators_[axis]->color = kIndicatorColor;
  }
}

void ScrollView::Bind(TemplateBinder& binder) {
  BindWindow(binder);
  LayoutItem& item = Layout::ItemOf(Content());
  binder.Read("contentWidth", item.size[0]);
  binder.Read("contentHeight", item.size[1]);
  // A content that is only dragged about, and seldom changes, is drawn once into a picture that moves whole.
  bool flat = false;
  BIND_FIELDS(binder, flat);
  if (flat) Content()->AddComponent<FlatLayer>();
  const std::string_view kind = !horizontal ? "column" : !vertical ? "row" : "none";
  if (LayoutGroup* group = LayoutGroup::AddFromTemplate(binder, Content(), kind)) group->Bind(binder);
}

bool ScrollView::HasPreferredSize() const {
  const auto* item = GetNode()->GetComponent<LayoutItem>();
  // The view asks for its content's size only when its height has a maximum.
  return item && item->maxSize.y != LayoutItem::kUnbounded;
}

float ScrollView::PreferredWidth() { return ContentWidth(); }
float ScrollView::PreferredHeight(float width) { return ContentHeight(width); }
float ScrollView::ContentWidth() { return Layout::PreferredWidth(Content()); }
float ScrollView::ContentHeight(float width) { return Layout::PreferredHeight(Content(), width); }

bool ScrollView::IsEmpty() { return std::ranges::none_of(Content()->Children(), &Node::IsActive); }

void ScrollView::Arrange() {
  Vector2 size = GetNode()->Size();
  if (horizontal) size.x = std::max(size.x, ContentWidth());
  // Comes after the width, because the content's height may depend on it.
  if (vertical) size.y = std::max(size.y, ContentHeight(size.x));
  Layout::Place(Content(), -offset_, size);
  for (const Ref<Node>& node : emptyState_) {
    if (node) node->SetActive(IsEmpty());
  }
  // The content may have shrunk, so the old offset is clamped again. With 600 hidden an offset of
  // 500 stays; with 300 hidden it becomes 300.
  MoveTo(offset_);
}

Vector2 ScrollView::MaxOffset() const {
  const Vector2 hidden = content_ ? content_->Size() - GetNode()->Size() : Vector2{};
  return {horizontal ? std::max(hidden.x, 0.f) : 0, vertical ? std::max(hidden.y, 0.f) : 0};
}

void ScrollView::MoveTo(Vector2 offset) {
  const Vector2 most = MaxOffset();
  offset = {std::clamp(offset.x, 0.f, most.x), std::clamp(offset.y, 0.f, most.y)};
  // Stored before OnScrolled and the listeners run, since they may read the offset or move the
  // view again.
  const bool moved = std::exchange(offset_, offset) != offset;
  Content()->SetAnchoredPosition(Flipped(-offset));
  ShowIndicators();
  // Called even when nothing moved: RecyclingList fills its cells here after a change of count or
  // size.
  OnScrolled();
  if (moved) onValueChanged.Invoke(offset);
}

void ScrollView::ShowIndicators() {
  const Vector2 window = GetNode()->Size(), most = MaxOffset();
  for (int axis : {0, 1}) {
    if (!indicators_[axis]) continue;
    indicators_[axis]->SetEnabled(most[axis] >= 1);
    // Also keeps the division by most[axis] below away from zero.
    if (most[axis] < 1) continue;
    Vector2 size{kIndicatorThickness, kIndicatorThickness};
    // A window of 400 over a content of 1600 gets an indicator of 100; a much longer content stops
    // at the shortest length.
    size[axis] = std::max(kShortestIndicator, window[axis] * window[axis] / (window[axis] + most[axis]));
    Vector2 corner = window - size - Vector2{kIndicatorInset, kIndicatorInset};
    corner[axis] = Lerp(kIndicatorInset, corner[axis], offset_[axis] / most[axis]);
    Layout::Place(indicators_[axis]->GetNode(), corner, size);
  }
}

void ScrollView::SetOffset(Vector2 offset) {
  // A fling still running would carry the view away from the place asked for.
  StopMovement();
  // MoveTo clamps by the content's size, so pending layout changes must be applied first.
  Layout::RebuildNow(GetNode());
  MoveTo(offset);
}

ScrollView* ScrollView::OuterView() const {
  const Node* parent = GetNode()->Parent();
  // The search starts at the parent, so that the view does not find itself.
  return parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
  const Vector2 travel = pointer.position - pointer.pressPosition;
  const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
  // A sideways list in a vertical page thus leaves vertical drags to the page. The outer view
  // chooses again in the same way, so a drag can pass through several levels; with no outer view,
  // this one keeps it.
  delegate_ = MaxOffset()[axis] > 0 ? nullptr : OuterView();
  if (delegate_) return delegate_->OnBeginDrag(pointer);
  dragging_ = true;
  velocity_ = draggedThisFrame_ = {};
}

void ScrollView::OnDrag(const PointerData& pointer) {
  if (delegate_) return delegate_->OnDrag(pointer);
  // The former place minus the present one: a pointer that moves up by 10 in the node's space
  // gives an offset step of 10 down, so the content follows it.
  const Vector2 step = Flipped(Screen::ScreenToLocal(GetNode(), pointer.position - pointer.delta) -
                               Screen::ScreenToLocal(GetNode(), pointer.position));
  // Summed, because more than one move may arrive before Update turns them into a speed.
  draggedThisFrame_ += step;
  MoveTo(offset_ + step);
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
  dragging_ = false;
  if (ScrollView* outer = std::exchange(delegate_, nullptr)) outer->OnEndDrag(pointer);
}

void ScrollView::OnScroll(const PointerData& pointer) {
  // Unlike a drag, the wheel goes outwards only when this view cannot move along either axis; at
  // the end of its range it still keeps the wheel.
  if (ScrollView* outer = MaxOffset() == Vector2{} ? OuterView() : nullptr) return outer->OnScroll(pointer);
  // Most mice have one wheel, which moves whichever way there is.
  const Vector2 notches = vertical ? Flipped(pointer.scroll) : Vector2{pointer.scroll.x - pointer.scroll.y, 0};
  StopMovement();
  MoveTo(offset_ + notches * kWheelStep);
}

void ScrollView::Update() {
  const float seconds = Time::Delta(Clock::Real);
  // No time has passed, and the speed below is a division by it.
  if (seconds <= 0) return;
  if (dragging_) {
    // At 60 frames a second each frame goes about 0.27 of the way to the newest speed. Emptying
    // the sum lets a pointer that is held still bring the speed down before release.
    velocity_ =
        Lerp(velocity_, std::exchange(draggedThisFrame_, {}) / seconds, std::min(1.f, seconds * kSpeedResponse));
  } else if (velocity_.Length() < kRestingSpeed) {
    StopMovement();
  } else {
    const Vector2 target = offset_ + velocity_ * seconds;
    MoveTo(target);
    // An axis that MoveTo clamped missed its target and stops at once, while the other goes on.
    // The power of the time makes the slowing independent of the frame rate: after half a second
    // about 0.28 of the speed is left.
    for (int axis : {0, 1}) velocity_[axis] *= offset_[axis] == target[axis] ? std::pow(kSpeedKept, seconds) : 0;
  }
}

}  // namespace yx
