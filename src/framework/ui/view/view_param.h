#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

#include "framework/ui/view/arg_list.h"

namespace yx {

/// Base of the records handed to a view when it opens. They are aggregates: `{.title = "..."}`.
struct UIViewParam {};

/// Holds a parameter record of any type, or none.
class AnyViewParam {
 public:
  AnyViewParam() = default;
  AnyViewParam(std::nullptr_t) {}
  template <std::derived_from<UIViewParam> P>
  AnyViewParam(P record) : record_(std::make_shared<P>(std::move(record))), type_(&typeid(P)) {}

  /// Null when there is no record or it is of another type.
  template <std::derived_from<UIViewParam> P>
  P* As() const {
    return type_ && *type_ == typeid(P) ? static_cast<P*>(record_.get()) : nullptr;
  }

 private:
  friend class UIView;

  std::shared_ptr<UIViewParam> record_;
  const std::type_info* type_ = nullptr;
};

}  // namespace yx
