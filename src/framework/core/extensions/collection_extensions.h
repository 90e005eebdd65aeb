#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace yx {

/// Treats any container as a set.
class ICollectionExtension {
 public:
  template <class C>
  static bool AddUnique(C& self, const typename C::value_type& value) {
    if (std::ranges::find(self, value) != self.end()) return false;
    self.insert(self.end(), value);
    return true;
  }
  template <class C>
  static bool TryRemove(C& self, const typename C::value_type& value) {
    const auto found = std::ranges::find(self, value);
    if (found == self.end()) return false;
    self.erase(found);
    return true;
  }
  /// For a container of pointers or handles: missing, empty, or holding an empty one.
  template <class C>
  static bool IsNullOrIncomplete(const C* self) {
    return !self || self->empty() || std::ranges::any_of(*self, [](const auto& item) { return !item; });
  }
};

/// A sequence in random order that draws one number for each element taken. Every walk draws a new order.
template <class View>
class ShuffledSequence {
 public:
  using Value = std::ranges::range_value_t<View>;

  class Iterator {
   public:
    Iterator(std::vector<Value> buffer, Random& rng) : buffer_(std::move(buffer)), rng_(&rng) { Draw(); }
    const Value& operator*() const { return buffer_[j_]; }
    Iterator& operator++() {
      std::swap(buffer_[j_], buffer_[i_]);
      ++i_;
      Draw();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return i_ == buffer_.size(); }

   private:
    void Draw() {
      if (i_ < buffer_.size()) j_ = i_ + rng_->Index(buffer_.size() - i_);
    }

    std::vector<Value> buffer_;
    Random* rng_;
    size_t i_ = 0, j_ = 0;
  };

  ShuffledSequence(View source, Random* rng) : source_(std::move(source)), rng_(rng) {}
  explicit ShuffledSequence(View source)
      : source_(std::move(source)), own_(std::make_shared<Random>(Random::Shared()())), rng_(own_.get()) {}

  Iterator begin() {
    if (!rng_) throw std::invalid_argument("rng");
    return {std::vector<Value>(source_.begin(), source_.end()), *rng_};
  }
  std::default_sentinel_t end() { return {}; }

 private:
  View source_;
  std::shared_ptr<Random> own_;
  Random* rng_;
};

/// New sequences made from any container.
class IEnumerableExtension {
 public:
  template <class C>
  static std::vector<typename C::value_type> RemoveDuplicates(const C& self) {
    std::vector<typename C::value_type> firsts;
    for (const auto& item : self) ICollectionExtension::AddUnique(firsts, item);
    return firsts;
  }
  template <class C>
  static auto Shuffle(C&& self) {
    return ShuffledSequence(std::views::all(std::forward<C>(self)));
  }
  template <class C>
  static auto Shuffle(C&& self, Random* rng) {
    return ShuffledSequence(std::views::all(std::forward<C>(self)), rng);
  }
};

/// Treats a list as a stack.
class ListExtension {
 public:
  /// The zero value for an empty list.
  template <class T>
  static T Pop(std::vector<T>& list) {
    if (list.empty()) return T();
    T last = std::move(list.back());
    list.pop_back();
    return last;
  }
};

}  // namespace yx
