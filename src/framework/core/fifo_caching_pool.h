#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace yx {

/// A cache of a bounded number of values.
template <class Key, class Value>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual int Capacity() const = 0;
  /// Null when the key is not held.
  virtual std::shared_ptr<Value> Get(const Key& key) const = 0;
  virtual void Put(const Key& key, std::shared_ptr<Value> value) = 0;
  virtual void Clear() = 0;
};

/// Makes room by dropping the key that came first. Putting a key again replaces its value and keeps its place.
template <class Key, class Value>
class FIFOCachingPool : public IPool<Key, Value> {
 public:
  using ObjectDestroyer = std::function<void(const Key&, const std::shared_ptr<Value>&)>;

  explicit FIFOCachingPool(int capacity, ObjectDestroyer objectDestroyer = nullptr)
      : capacity_(std::max(capacity, 1)), _objectDestroyer(std::move(objectDestroyer)) {}

  int Capacity() const override { return capacity_; }
  int CurrentCount() const { return static_cast<int>(_keys.size()); }

  std::shared_ptr<Value> Get(const Key& key) const override {
    const auto found = _cache.find(key);
    return found == _cache.end() ? nullptr : found->second;
  }

  void Put(const Key& key, std::shared_ptr<Value> value) override {
    if (!_cache.contains(key)) {
      if (CurrentCount() == capacity_) DropOldest();
      _keys.push_back(key);
    }
    _cache[key] = std::move(value);
  }

  void Clear() override {
    _keys.clear();
    for (const auto& [key, value] : std::exchange(_cache, {})) {
      if (_objectDestroyer && value) _objectDestroyer(key, value);
    }
  }

 private:
  void DropOldest() {
    const auto oldest = _cache.extract(_keys.front());
    _keys.pop_front();
    if (_objectDestroyer) _objectDestroyer(oldest.key(), oldest.mapped());
  }

  int capacity_;
  std::deque<Key> _keys;
  std::map<Key, std::shared_ptr<Value>> _cache;
  ObjectDestroyer _objectDestroyer;
};

}  // namespace yx
