/*
 * Drives the archive screen. Each showing wires the buttons, opens the main panel and then asks
 * the backend for the remaining uploads and the archive code. The code and count on display come
 * from ArchiveHelper's statics, which its requests refresh. A takeover goes from the typed code
 * through CheckArchiveProblem to Download, with a dialog in between when the archive is behind
 * this device's, and ends on the restart panel.
 */
#include "cloud/archive/archive_view.h"

#include "cloud/archive/archive_helper.h"
#include "engine/engine.h"
#include "game/model/game_toast.h"
#include "game/model/player/user_data_manager.h"
#include "game/model/static_helper.h"

namespace yx {
namespace {

/// Archives are compared by the awakening level.
int LocalCount() { return UserDataManager::Instance().awakeningData->idAwakening; }

/// A backend that cannot be reached is no defect of the game: the handler ends and the panels stay as they are.
Task<> Attempt(Task<> operation) {
  try {
    co_await operation;
  } catch (const std::exception& error) {
    StaticHelper::DebugGreen(error.what(), StaticHelper::enumLogType::Error);
  }
}

}  // namespace

void UIArchiveView::OnShow() {
  // An upload that outlived an earlier showing returns without clearing the flag, so each new
  // showing has to clear it.
  isBlock = false;
  PastAwake();
  Spawn(Showing(), Attempt(OpenUI()));
}

void UIArchiveView::PastAwake() {
  UIArchiveController& ui = Ui();
  ui.buttonUpload->onClick.SetListener({this, &UIArchiveView::OnButtonUploadClick});
  ui.closeMain->onClick.SetListener({this, &UIArchiveView::OnButtonCloseMainClick});
  ui.buttonCopy->onClick.SetListener({this, &UIArchiveView::OnButtonCopyClick});
  ui.buttonReadFirst->onClick.SetListener({this, &UIArchiveView::OnButtonReadFirstClick});
  ui.buttonCloseUpload->onClick.SetListener({this, &UIArchiveView::OnButtonCloseUploadClick});
  ui.buttonRealRead->onClick.SetListener({this, &UIArchiveView::OnButtonRealReadClick});
  ui.buttonRestart->onClick.SetListener({this, &UIArchiveView::OnButtonRestartClick});
  ui.buttonCoverCancel->onClick.SetListener({this, &UIArchiveView::OnButtonCoverCancelClick});
  ui.buttonCoverConfirm->onClick.SetListener({this, &UIArchiveView::OnButtonCoverConfirmClick});
  StaticHelper::ShowKeyBoard(ui.inputFieldCode);
}

Task<> UIArchiveView::OpenUI() {
  // This hides both upload buttons, so neither can be pressed before the remaining count has
  // arrived.
  CloseAllUI();
  ShowPanel(Ui().goRootMain);
  co_await RefreshUploadTimes();
  // Runs after the first request has succeeded; if that one throws, Attempt logs the error and
  // this one is skipped.
  co_await ShowArchiveInfo();
}

void UIArchiveView::CloseAllUI() {
  UIArchiveController& ui = Ui();
  ShowPanel(nullptr);
  ui.goRootHaveArchive->SetActive(false);
  ui.goRootNoHaveArchive->SetActive(false);
  ui.buttonUpload->SetActive(false);
  ui.buttonUploadNoTimes->SetActive(false);
}

void UIArchiveView::ShowPanel(const Node* panel) {
  UIArchiveController& ui = Ui();
  // A null `panel` matches none of the four and so hides them all, which CloseAllUI relies on.
  for (Node* each : {ui.goRootMain, ui.goRootRead, ui.goRootRestart, ui.goRootDialog}) each->SetActive(each == panel);
}

void UIArchiveView::ShowCode() {
  UIArchiveController& ui = Ui();
  ui.goRootHaveArchive->SetActive(!ArchiveHelper::idArchive.empty());
  ui.goRootNoHaveArchive->SetActive(ArchiveHelper::idArchive.empty());
  ui.textIdArchive->SetText(ArchiveHelper::idArchive);
  ui.textVipNum->SetText(std::to_string(ArchiveHelper::countArchiveUniqueCurr));
}

Task<> UIArchiveView::RefreshUploadTimes() {
  // A code known from an earlier read or upload appears at once, without waiting for the request.
  if (!ArchiveHelper::idArchive.empty()) ShowCode();
  const int remaining = co_await ArchiveHelper::GetRemainUploadTimes();
  // Of the two buttons exactly one is shown. Offline the remaining number is 0, so it is the one
  // for no uploads left.
  Ui().buttonUpload->SetActive(remaining > 0);
  Ui().buttonUploadNoTimes->SetActive(remaining <= 0);
}

Task<> UIArchiveView::ShowArchiveInfo() {
  co_await ArchiveHelper::GetArchiveInfo();
  // Runs even when the record had no archive; the statics then decide which of the two sections is
  // visible.
  ShowCode();
}

void UIArchiveView::OnButtonUploadClick() {
  // Closing the screen must not cut an upload off between its file and its record.
  if (!isBlock) Spawn(kApplication, Upload());
}

Task<> UIArchiveView::Upload() {
  // Taken before the wait, because the screen may close while the upload runs on the application.
  const Lifetime showing = Showing()->Life();
  isBlock = true;
  // Attempt swallows the error, so a failed upload also reaches the lines that lift the block.
  co_await Attempt(ArchiveHelper::SaveFileToServer(LocalCount()));
  // Past the end of its showing the upload must not touch the view's members, which may be gone or
  // belong to a later showing.
  if (!showing.IsAlive()) co_return;
  isBlock = false;
  // Also redraws the code and count, which a successful upload has just changed.
  Spawn(Showing(), Attempt(RefreshUploadTimes()));
}

void UIArchiveView::OnButtonCloseMainClick() { UIManager::CloseView<UIArchiveView>(); }

void UIArchiveView::OnButtonCopyClick() { CopyAndToast(Ui().textIdArchive->GetText()); }

void UIArchiveView::OnButtonRealReadClick() {
  const std::string code = Ui().inputFieldCode->GetText();
  if (code.empty()) return ShowGameToast("存档码不能为空");
  // Tied to the showing, so closing the screen ends the check. A download that has started goes
  // on, since ArchiveHelper shields it.
  Spawn(Showing(), Attempt(TakeOver(code)));
}

Task<> UIArchiveView::TakeOver(std::string code) {
  using enum ArchiveHelper::CodeArchive;
  switch (co_await ArchiveHelper::CheckArchiveProblem(code, LocalCount())) {
    case NoProblem:
      co_return co_await Download(code);
    case NoNet:
      co_return ShowGameToast("没有网络，请连接重试");
    case LastArchive:
      co_return ShowGameToast("已是最新存档！");
    case NoReleateArchive:
      co_return ShowGameToast("没有相应存档！");
    case LowArchive:
      ShowPanel(Ui().goRootDialog);
      // The code is copied, as the player may edit the input before confirming. Nothing suspends
      // between showing the dialog and setting both actions, so no click can find them unset.
      actionCoverConfirm = [this, code] { Spawn(Showing(), Attempt(Download(code))); };
      actionCoverCancel = [this] { ShowPanel(Ui().goRootMain); };
  }
}

Task<> UIArchiveView::Download(std::string code) {
  // The callback can come long after this task has completed and the screen has closed, so it
  // holds a Ref and tests it instead of capturing `this`.
  return ArchiveHelper::DownLoadArchive(std::move(code), [view = Ref(this)](bool takenOver) {
    if (takenOver && view) view->ShowPanel(view->Ui().goRootRestart);
  });
}

void UIArchiveView::OnButtonRestartClick() {
  ArchiveHelper::isRestartByDownloadArchive = true;
  // The records on the disk are the downloaded archive's now, and the run in memory must not be written over them.
  Engine::Current().Quit();
}

}  // namespace yx
