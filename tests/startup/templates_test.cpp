#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "framework/ui/view/view_registry.h"
#include "support/ui_test.h"

namespace yx {
namespace {

/// The trees are bound but not woken, so no template needs a run in progress.
class Templates : public UITest {
 protected:
  static Node* Instantiate(const std::string& key) {
    try {
      return Template::Load(key)->Instantiate(UIManager::Instance().SafeAreaRT, false);
    } catch (const std::exception& error) {
      ADD_FAILURE() << key << ": " << error.what();
      return nullptr;
    }
  }
};

TEST_F(Templates, EveryFileBuilds) {
  int built = 0;
  for (const std::string& key : Assets::Keys(typeid(Template))) {
    if (!key.starts_with("theme/") && Instantiate(key)) ++built;
  }
  EXPECT_GT(built, 0);
}

TEST_F(Templates, EveryViewHasOneWithItsController) {
  ASSERT_FALSE(ViewRegistry::All().empty());
  for (const UIViewInfoAttribute* view : ViewRegistry::All()) {
    const Node* root = Instantiate(view->Path);
    const UIController* controller = root ? root->GetComponent<UIController>() : nullptr;
    EXPECT_TRUE(controller && view->acceptsController(*controller)) << view->Name;
  }
}

}  // namespace
}  // namespace yx
