/*
 * Reads an element's edges, middle offset and length for each axis, and turns them into the node's
 * anchors and offsets and the sizes in its LayoutItem. The two axes share the same arithmetic and
 * differ in the attributes they read and in their defaults. The defaults are filled in after the
 * element's own attributes have decided whether it floats, and the layout is marked dirty last.
 */
#include "engine/templates/element_placement.h"

#include "engine/layout/layout.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/selectable.h"

namespace yx {
namespace {

/// What an element says of one axis: the distances to its parent's two sides, its offset from the middle, its length.
struct AxisRule {
  std::optional<float> low, high, center, length;

  bool IsPlaced() const { return low || high || center; }
  void Fill(float lowInset, float highInset) {
    // A length given by the element wins over filling. Otherwise a given edge stays: left="10"
    // with insets of 5 gives 10 and 5.
    if (length) return;
    low = low.value_or(lowInset);
    high = high.value_or(highInset);
  }
};

/// Anchors and offsets of one axis.
struct AxisAnchors {
  float anchorMin, anchorMax, offsetMin, offsetMax;
};

// Two edges beat everything, so a length or middle offset beside them is ignored here. One edge
// pins both anchors to its side: right="20" width="100" gives anchors 1 and 1, offsets -120 and
// -20.
AxisAnchors AnchorsFor(const AxisRule& rule) {
  const float length = rule.length.value_or(0);
  if (rule.low && rule.high) return {0, 1, *rule.low, -*rule.high};
  if (rule.low) return {0, 0, *rule.low, *rule.low + length};
  if (rule.high) return {1, 1, -*rule.high - length, -*rule.high};
  return {0.5f, 0.5f, rule.center.value_or(0) - length / 2, rule.center.value_or(0) + length / 2};
}

std::array<AxisRule, 2> ReadRules(const TemplateBinder& binder) {
  AxisRule x, y;
  binder.Read("left", x.low);
  binder.Read("right", x.high);
  binder.Read("x", x.center);
  binder.Read("width", x.length);
  binder.Read("bottom", y.low);
  binder.Read("top", y.high);
  binder.Read("y", y.center);
  binder.Read("height", y.length);
  if (const auto fill = binder.Attribute("fill"); fill && *fill != "false") {
    Padding insets;
    if (*fill != "true") binder.Read("fill", insets);
    x.Fill(insets.left, insets.right);
    y.Fill(insets.bottom, insets.top);
  }
  return {x, y};
}

void ReadLimits(const TemplateBinder& binder, LayoutItem& item) {
  binder.Read("minWidth", item.minSize.x);
  binder.Read("minHeight", item.minSize.y);
  binder.Read("maxWidth", item.maxSize.x);
  binder.Read("maxHeight", item.maxSize.y);
  binder.Read("margin", item.margin);
  if (binder.Attribute("grow") == "true") {
    item.grow = 1;
  } else {
    binder.Read("grow", item.grow);
  }
  if (Align align{}; binder.Read("alignSelf", align)) item.alignSelf = align;
}

/// Texts and groups span their parent's width when nothing places them, as paragraphs do; buttons and pictures don't.
bool SpansByDefault(const Node& node) {
  return !node.GetComponent<Selectable>() && !dynamic_cast<Image*>(Layout::ContentOf(&node));
}

}  // namespace

void PlaceElement(const TemplateBinder& binder) {
  Node& node = *binder.GetNode();
  LayoutItem& item = Layout::ItemOf(&node);
  ReadLimits(binder, item);
  std::array<AxisRule, 2> rules = ReadRules(binder);
  // Decided before the defaults below, which would otherwise make an element without content
  // float. The |= keeps a flag that was set earlier.
  item.floating |= rules[0].IsPlaced() || rules[1].IsPlaced();

  const bool hasContent = Layout::HasPreferredSize(&node);
  if (!hasContent || (!rules[0].IsPlaced() && SpansByDefault(node))) rules[0].Fill(0, 0);
  if (!hasContent) rules[1].Fill(0, 0);

  if (Vector2 pivot; binder.Read("pivot", pivot)) node.SetPivot(pivot);
  const AxisAnchors x = AnchorsFor(rules[0]), y = AnchorsFor(rules[1]);
  node.SetAnchors({x.anchorMin, y.anchorMin}, {x.anchorMax, y.anchorMax});
  node.SetOffsets({x.offsetMin, y.offsetMin}, {x.offsetMax, y.offsetMax});
  for (int axis : {0, 1}) {
    const bool stretched = rules[axis].low && rules[axis].high;
    // A stretched axis takes its length from the parent, so the item's size stays as it was.
    // Otherwise an absent length clears it, and the axis fits its content.
    if (!stretched) item.size[axis] = rules[axis].length;
    item.fits[axis] = !stretched && !rules[axis].length;
  }

  if (float degrees = 0; binder.Read("rotate", degrees)) node.SetLocalRotation(degrees);
  if (Vector2 scale; binder.Read("scale", scale)) node.SetLocalScale(scale);
  Layout::MarkDirty(&node);
}

}  // namespace yx
