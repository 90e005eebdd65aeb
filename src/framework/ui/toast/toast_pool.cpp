/*
 * Plays toasts and recycles their nodes by template name. Show takes an idle toast or loads a new
 * one; both paths meet in SetToast, which dresses the node and hands it to PlayToast. The tween's
 * completion puts the toast back on the idle list, so one still on screen is not picked for reuse.
 */
#include "framework/ui/toast/toast_pool.h"

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/core/extensions/node_extensions.h"
#include "framework/services/content/res_manager.h"

namespace yx {

void ToastPool::Show(UIToastParam param) {
  auto& idle = _poolToast[param.assetName];
  std::erase_if(idle, [](const CanvasGroup* toast) { return !toast; });
  if (idle.empty()) return Spawn(this, ShowNew(std::move(param)));
  CanvasGroup* toast = idle.front();
  idle.pop_front();
  SetToast(toast, param);
}

Task<> ToastPool::ShowNew(UIToastParam param) {
  const Ref<Node> node = co_await ResManager::InstantiateAsync(param.assetName, GetNode());
  if (!node) co_return;
  SceneObjectExtension::SetLayerRecursively(node, kUIObjectLayer);
  auto* toast = SceneObjectExtension::GetOrAddComponent<CanvasGroup>(node);
  toast->interactable = toast->blocksRaycasts = false;
  // Kept before SetToast can put param.bgSprite in its place, so a reused toast can go back to the
  // template's own.
  if (const auto* image = node->GetComponentInChildren<Image>(true))
    templateSprites_[param.assetName] = image->GetSprite();
  SetToast(toast, param);
}

void ToastPool::SetToast(CanvasGroup* toast, const UIToastParam& param) {
  Node* node = toast->GetNode();
  auto* canvas = SceneObjectExtension::GetOrAddComponent<Canvas>(node);
  canvas->overrideSorting = true;
  canvas->sortingLayer = static_cast<int>(param.sortingLayer);
  // The counter keeps growing, so a later toast of equal layer and sortingOrder lies above: with
  // sortingOrder 0 the first gets 1, the second 2.
  canvas->sortingOrder = param.sortingOrder + ++_toastOrder;

  if (auto* label = node->GetComponentInChildren<Text>(true)) {
    label->SetText(param.content);
    label->color = param.color;
  }
  if (auto* background = node->GetComponentInChildren<Image>(true)) {
    background->SetEnabled(param.bgShow);
    background->color = param.bgColor;
    const auto& sprite = param.bgSprite ? param.bgSprite : templateSprites_[param.assetName];
    if (sprite != background->GetSprite()) background->SetSprite(sprite);
  }
  // Any further image of a toast is part of its background, and goes with it.
  for (Image* image : node->GetComponentsInChildren<Image>(true)) image->SetEnabled(param.bgShow);
  toast->alpha = 0;
  node->SetAsLastSibling();
  // The key is copied because param is a reference that is gone by the time the tween completes.
  PlayToast(toast, param, [this, toast, key = param.assetName] { _poolToast[key].push_back(toast); });
}

void ToastPool::PlayToast(CanvasGroup* toast, const UIToastParam& param, std::function<void()> callback) {
  Node* node = toast->GetNode();
  const Vector2 start = Screen::ScreenToLocal(GetNode(), param.screenPoint);
  node->SetLocalPosition(start);
  if (param.steadyRise) {
    // With the defaults life is 0.5 + 1 + 0.5 = 2 seconds: 180 units at 90 a second, with the
    // fade-out inserted at 1.5.
    const float life = param.fadeinDuration + param.stay + param.fadeoutDuration;
    Tween::Sequence(toast)
        .SetClock(Clock::Real)
        .Append(Tween::MoveLocal(node, start + Vector2{0, param.fadeoutOffset}, life).SetEase(Ease::Linear))
        .Insert(0, Tween::Fade(toast, 1, param.fadeinDuration))
        .Insert(life - param.fadeoutDuration, Tween::Fade(toast, 0, param.fadeoutDuration))
        .Append(Tween::MoveLocal(node, start, 0))
        .OnComplete(std::move(callback));
    return;
  }
  // With the defaults it rises 90 units in 0.5 seconds, rests for 1, then rises to 180 while
  // fading out. The zero-length move puts the node back at its start before it is pooled.
  Tween::Sequence(toast)
      .SetClock(Clock::Real)
      .Append(Tween::MoveLocal(node, start + Vector2{0, param.fadeinOffset}, param.fadeinDuration))
      .Join(Tween::Fade(toast, 1, param.fadeinDuration))
      .AppendInterval(param.stay)
      .Append(Tween::MoveLocal(node, start + Vector2{0, param.fadeoutOffset}, param.fadeoutDuration))
      .Join(Tween::Fade(toast, 0, param.fadeoutDuration))
      .Append(Tween::MoveLocal(node, start, 0))
      .OnComplete(std::move(callback));
}

}  // namespace yx
