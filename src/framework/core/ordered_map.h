#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace yx {

/// A small map that keeps its entries in the order in which they were added. Lookups are linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }

  auto find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  auto find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }

  /// Adds a missing entry at the end.
  Value& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : entries_.emplace_back(key, Value()).second;
  }
  void erase(const Key& key) {
    if (const auto found = find(key); found != end()) entries_.erase(found);
  }
  void clear() { entries_.clear(); }

 private:
  std::vector<value_type> entries_;
};

}  // namespace yx
