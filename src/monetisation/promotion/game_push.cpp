/*
 * Holds the current promotion provider and the default one, whose feed is ten blank records.
 */
#include "monetisation/promotion/game_push.h"

#include "engine/core/global.h"

namespace yx {

std::shared_ptr<IGamePush>& IGamePush::Current() {
  auto& current = Global<std::shared_ptr<IGamePush>>();
  // A caller that resets the pointer to null gets a fresh default on the next call.
  if (!current) current = std::make_shared<DefaultGamePush>();
  return current;
}

Task<> DefaultGamePush::PullData() { co_await NextFrame(); }

std::vector<std::shared_ptr<GamePushData>> DefaultGamePush::GetData() {
  constexpr size_t kEntries = 10;
  std::vector<std::shared_ptr<GamePushData>> entries(kEntries);
  // The vector starts out with null pointers, which GamePushItem::SetData would dereference.
  for (auto& entry : entries) entry = std::make_shared<GamePushData>();
  return entries;
}

}  // namespace yx
