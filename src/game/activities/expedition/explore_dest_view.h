#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/recycling_list.h"
#include "engine/widgets/widgets.h"
#include "framework/ui/view/ui_view.h"

namespace yx {

struct UIExploreDestViewParam : UIViewParam {
  bool isMasterRoom = false;  ///< Whose party is summed up: the master room's, or the yearly assignment's.
};

/// One site in the list of destinations.
class ItemSelectExploreDest : public Component {
 public:
  WIDGETS(Component, textName, imgSite, bgSelect, buttonSelect)

  Ref<Text> textName;
  Ref<Image> imgSite;
  Ref<Node> bgSelect;
  Ref<Button> buttonSelect;
};

class UIExploreDestController : public UIController {
 public:
  WIDGETS(UIController, buttonClose, buttonOK, textContent, textDestName, textDestDesc, imgDest, transContentDest,
          textSelectFriar, sitePictures)

  Ref<Button> buttonClose, buttonOK;
  Ref<Text> textContent, textDestName, textDestDesc, textSelectFriar;
  Ref<Image> imgDest;
  Ref<RecyclingList> transContentDest;
  std::vector<std::shared_ptr<Sprite>> sitePictures;  ///< In table order; a longer table starts over.
};

/// Sums up the expedition's party and lets the player choose its destination. A choice holds from the tap on.
class UIExploreDestView : public UIViewOf<UIExploreDestController, UIExploreDestViewParam> {
 protected:
  void OnShow() override;

 private:
  void ShowSites();
  void BindSite(ItemSelectExploreDest& row, size_t index);
  const std::shared_ptr<Sprite>& PictureOf(size_t index) const;
  void OnButtonOKClick();
  void OnButtonCloseClick();
};

}  // namespace yx
