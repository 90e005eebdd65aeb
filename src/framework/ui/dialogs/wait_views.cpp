#include "framework/ui/dialogs/wait_views.h"

#include "framework/services/frame/update_manager.h"

namespace yx {
namespace {

constexpr float kSecondsBeforeDimming = 0.5f;

void Turn(Node& node, float degrees) { node.SetLocalRotation(std::remainder(node.LocalRotation() + degrees, 360.f)); }

}  // namespace

namespace Tarn::Game::UI {

void UIWaitView::OnShow() {
  _param = Args();
  _lastRotationTime = Time::Now(Clock::Real);
  _totalRotationTime = 0;
  // A view that is shown again while it is open is still listening.
  UpdateManager::Instance().RemoveLateUpdateListener({this, &UIWaitView::OnLateUpdate});
  UpdateManager::Instance().AddLateUpdateListener({this, &UIWaitView::OnLateUpdate});
}

void UIWaitView::OnLateUpdate() {
  if (const double now = Time::Now(Clock::Real); now - _lastRotationTime > _param.interval) {
    Turn(*Ui().target, _param.speed);
    _lastRotationTime = now;
  }
  // A view that takes no taps is either closing already, or about to be shown with a new duration.
  if (_param.duration > 0 && _totalRotationTime > _param.duration && TakesTaps()) Close();
  _totalRotationTime += Time::Delta(Clock::Real);
}

void UIWaitView::OnClose() {
  UIView::OnClose();
  UpdateManager::Instance().RemoveLateUpdateListener({this, &UIWaitView::OnLateUpdate});
}

}  // namespace Tarn::Game::UI

void UIWaitController::Update() {
  currWaitTime += Time::Delta(Clock::Real);
  goMask->SetActive(currWaitTime > kSecondsBeforeDimming);
  Turn(*imageFg->GetNode(), -Time::Delta() * speed);
}

void UIWaitView::OnShow() {
  Ui().currWaitTime = 0;
  Ui().goMask->SetActive(false);
}

}  // namespace yx
