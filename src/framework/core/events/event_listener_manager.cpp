/*
 * Stores the listeners of the text-keyed bus in one table per argument count, so one name used
 * with one and with two arguments has two separate lists. Adding, removing and calling each pick
 * the table by arity and hold its lock to the end, callbacks included.
 */
#include "framework/core/events/event_listener_manager.h"

#include <map>
#include <mutex>

#include "engine/core/format.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace yx {

struct EventListenerManager::Table {
  // Re-entrant because callbacks run while it is held and may use the same table again on that
  // thread.
  std::recursive_mutex lock;
  std::map<std::string, std::vector<std::shared_ptr<const AnyListener>>> m_eventListenerDic;
};

EventListenerManager::Table& EventListenerManager::TableOf(size_t arity) {
  static std::mutex first_use;
  // Covers the lookup alone; it is released on return, before the caller takes the table's own
  // lock.
  const std::lock_guard lock(first_use);
  return Global<std::array<Table, kMostArguments + 1>>()[arity];
}

void EventListenerManager::Add(size_t arity, const std::string& eventName,
                               std::shared_ptr<const AnyListener> listener) {
  Table& table = TableOf(arity);
  const std::lock_guard lock(table.lock);
  auto& list = table.m_eventListenerDic[eventName];
  // Silent entries are pruned when something is added under the same name; until then `ForEach`
  // skips them.
  std::erase_if(list, [](const auto& held) { return held->IsSilent(); });
  if (std::ranges::any_of(list, [&](const auto& held) { return held->Equals(*listener); })) {
    Log::Info(Format("该事件已经注册:  事件type{0}callback:Action of {1}", eventName, arity));
    return;
  }
  list.push_back(std::move(listener));
}

void EventListenerManager::Remove(size_t arity, const std::string& eventName, const AnyListener& listener) {
  Table& table = TableOf(arity);
  const std::lock_guard lock(table.lock);
  const auto found = table.m_eventListenerDic.find(eventName);
  if (found == table.m_eventListenerDic.end()) {
    Log::Warning(Format("该事件尚未注册：事件ype:{0} callback: Action of {1}", eventName, arity));
    return;
  }
  std::erase_if(found->second, [&](const auto& held) { return held->Equals(listener); });
}

void EventListenerManager::ForEach(size_t arity, const std::string& eventName,
                                   const std::function<void(const AnyListener&)>& call) {
  Table& table = TableOf(arity);
  const std::lock_guard lock(table.lock);
  const auto found = table.m_eventListenerDic.find(eventName);
  if (found == table.m_eventListenerDic.end()) return;
  // Walks a copy, so a callback may add or remove listeners without invalidating the loop.
  for (const auto& listener : std::vector(found->second)) {
    if (!listener->IsSilent()) call(*listener);
  }
}

}  // namespace yx
