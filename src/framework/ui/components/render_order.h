#pragma once

#include <string>

#include "engine/templates/template_binder.h"

namespace yx {

/// Draws the sorting groups below it (nodes with a canvas of their own) from the highest to the lowest, so that
/// figures further down the screen seem nearer.
class RenderSort : public Component {
 public:
  WIDGETS(Component, sortEveryFrame)

  int sortEveryFrame = 5;  ///< Frames skipped between sorts.

 protected:
  void Start() override { Sort(); }

 private:
  void Update() override;
  void Sort();

  int currFrame_ = 0;
};

/// Gives its node, and all that is drawn below it, a sorting layer and order of its own.
class UIOrder : public Component {
 public:
  /// The name of a `UILayer`; any other stands for the default layer.
  const std::string& SortingLayerName() const { return _sortingLayerName; }
  void SetSortingLayerName(std::string name);
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);
  void Refresh();

  void Bind(TemplateBinder& binder) override;

 protected:
  void Start() override { Refresh(); }

 private:
  std::string _sortingLayerName;
  int _sortingOrder = 0;
};

}  // namespace yx
