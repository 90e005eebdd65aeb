/*
 * Declares the archive screen as a controller that holds the widgets and a view that reacts to
 * them. Between clicks the view keeps just the upload flag and the two dialog actions; the code
 * and count it shows live in ArchiveHelper.
 */
#pragma once

#include <string>

#include "engine/widgets/input_field.h"
#include "framework/ui/ui.h"

namespace yx {

// Each widget stands both among the fields and in the WIDGETS list, so the two have to change
// together.
class UIArchiveController : public UIController {
 public:
  Ref<Node> goRootMain, goRootNoHaveArchive, goRootHaveArchive, goRootRead, goRootRestart, goRootDialog;
  Ref<Text> textIdArchive, textVipNum;
  Ref<Button> buttonCopy, closeMain, buttonReadFirst, buttonUpload, buttonUploadNoTimes;
  Ref<Button> buttonRealRead, buttonCloseUpload, buttonRestart, buttonCoverCancel, buttonCoverConfirm;
  Ref<InputField> inputFieldCode;
  WIDGETS(UIController, goRootMain, goRootNoHaveArchive, goRootHaveArchive, goRootRead, goRootRestart, goRootDialog,
          textIdArchive, textVipNum, buttonCopy, closeMain, buttonReadFirst, buttonUpload, buttonUploadNoTimes,
          buttonRealRead, buttonCloseUpload, buttonRestart, buttonCoverCancel, buttonCoverConfirm, inputFieldCode)
};

/// Uploads this device's archive and shows its code, or takes over the archive of another code.
class UIArchiveView : public UIViewOf<UIArchiveController> {
 protected:
  void OnShow() override;

 private:
  void PastAwake();
  Task<> OpenUI();
  void CloseAllUI();
  /// Shows one of the four panels and hides the others.
  void ShowPanel(const Node* panel);
  void ShowCode();
  Task<> RefreshUploadTimes();
  Task<> ShowArchiveInfo();
  Task<> Upload();
  Task<> TakeOver(std::string code);
  Task<> Download(std::string code);

  void OnButtonUploadClick();
  void OnButtonCloseMainClick();
  void OnButtonCopyClick();
  // Opens the panel for entering a code; the takeover itself starts in OnButtonRealReadClick.
  void OnButtonReadFirstClick() { ShowPanel(Ui().goRootRead); }
  void OnButtonCloseUploadClick() { ShowPanel(Ui().goRootMain); }
  void OnButtonRealReadClick();
  void OnButtonRestartClick();
  void OnButtonCoverCancelClick() { actionCoverCancel(); }
  void OnButtonCoverConfirmClick() { actionCoverConfirm(); }

  // TakeOver sets both when it opens the dialog. The dialog's buttons call them without a check,
  // so no other path may show that panel first.
  Action<> actionCoverCancel, actionCoverConfirm;
  bool isBlock = false;  ///< An upload is running.
};

}  // namespace yx
