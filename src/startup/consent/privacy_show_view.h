#pragma once

#include <optional>
#include <string>

#include "engine/widgets/scroll_view.h"
#include "framework/ui/components/text_hyperlink.h"
#include "framework/ui/ui.h"

namespace yx {

struct PrivacyShowViewParam : UIViewParam {
  static constexpr int kPrivacyPolicy = 0, kUserAgreement = 1;

  int tpye = kPrivacyPolicy;
};

class PrivacyShowController : public UIController {
 public:
  WIDGETS(UIController, content, CloseBtn, textTitle, scrollContent)

  Ref<TextHyperlink> content;
  Ref<Button> CloseBtn;
  Ref<Text> textTitle;
  Ref<ScrollView> scrollContent;
};

/// Shows the privacy policy or the user agreement.
class PrivacyShowView : public UIViewOf<PrivacyShowController, PrivacyShowViewParam> {
 protected:
  void OnShow() override;

 private:
  Task<> LoadPage(std::string key);

  std::optional<std::string> templateText_;  ///< What the page shows when its text cannot be loaded.
};

void ShowPrivacyPolicy();
void ShowUserAgreement();

}  // namespace yx
