/*
 * Shows one of two legal pages in the same view: title and placeholder first, the page's text once
 * its asset has loaded.
 */
#include "startup/consent/privacy_show_view.h"

#include "engine/core/log.h"
#include "framework/services/content/res_manager.h"

namespace yx {

void PrivacyShowView::OnShow() {
  // Any value other than kPrivacyPolicy shows the user agreement.
  const bool isPolicy = Args().tpye == PrivacyShowViewParam::kPrivacyPolicy;
  Ui().CloseBtn->onClick.SetListener({this, &UIView::CloseSelf});
  Ui().textTitle->SetText(isPolicy ? "隐私政策" : "用户协议");
  // A page that cannot be read keeps the template's word on it, never a blank panel.
  if (!templateText_) templateText_ = Ui().content->GetNode()->GetComponent<Text>()->GetText();
  // Replaces the page of an earlier showing, which would otherwise stand under the new title until
  // the load ends, or stay there if it fails.
  Ui().content->SetText(*templateText_);
  Spawn(Showing(), LoadPage(isPolicy ? "Privacy" : "Useragreement"));
}

Task<> PrivacyShowView::LoadPage(std::string key) {
  if (const auto page = co_await ResManager::LoadAssetAsync<TextAsset>(key)) {
    Ui().content->SetText(page->Bytes());
  } else {
    Log::Error("The page \"" + key + "\" cannot be loaded.");
  }
  // Comes after the text is set, and on failure too, so the reader starts at the top.
  Ui().scrollContent->ScrollToTop();
}

void ShowPrivacyPolicy() { UIManager::ShowView<PrivacyShowView>({.tpye = PrivacyShowViewParam::kPrivacyPolicy}); }

void ShowUserAgreement() { UIManager::ShowView<PrivacyShowView>({.tpye = PrivacyShowViewParam::kUserAgreement}); }

}  // namespace yx
