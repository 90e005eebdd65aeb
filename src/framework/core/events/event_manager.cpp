/*
 * Keeps one global map from text to callbacks in the order they were added, and calls them with a
 * single untyped value.
 */
#include "framework/core/events/event_manager.h"

#include <map>

#include "engine/core/global.h"

namespace yx {
namespace {

struct Listeners {
  std::map<std::string, std::vector<EventCallback>> _eventQueue;
};

// Looks up without creating an entry, so removing or invoking under an unknown name leaves the map
// unchanged.
std::vector<EventCallback>* ListOf(const std::string& type) {
  auto& queue = Global<Listeners>()._eventQueue;
  const auto found = queue.find(type);
  return found == queue.end() ? nullptr : &found->second;
}

}  // namespace

void EventManager::AddListener(const std::string& type, EventCallback callback) {
  std::vector<EventCallback>& list = Global<Listeners>()._eventQueue[type];
  if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(std::move(callback));
}

void EventManager::RemoveListener(const std::string& type, const EventCallback& callback) {
  if (auto* list = ListOf(type)) std::erase(*list, callback);
}

void EventManager::Invoke(const std::string& type, const std::any& obj) {
  const auto* list = ListOf(type);
  // The size is read again at each step to take in listeners added meanwhile. The list pointer
  // survives new names because a map does not move its elements.
  for (size_t i = 0; list && i < list->size(); ++i) (*list)[i](obj);
}

}  // namespace yx
