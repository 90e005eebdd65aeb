#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "framework/ui/view/view_registry.h"
#include "startup/scenes.h"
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

TEST_F(Templates, PicturesAreThoseNamedOutrightEachOnce) {
  const auto sprite = [](std::string_view key) { return Assets::Load<Sprite>(key); };
  // Those that start-up decodes before the window opens must be those that the loader's first frame draws.
  const std::vector<std::shared_ptr<Sprite>> loader = Template::Load("LoaderScene")->Pictures();
  for (const std::string_view key : kLoaderPictures) EXPECT_THAT(loader, testing::Contains(sprite(key))) << key;

  // Its paper and mountains fill the main screen; its seals frame pictures that the data picks.
  const std::vector<std::shared_ptr<Sprite>> main = Template::Load("UIMainView")->Pictures();
  EXPECT_THAT(main, testing::IsSupersetOf({sprite("ui/paper"), sprite("scenery/main_mountains"), sprite("ui/seal")}));
  EXPECT_THAT(main, testing::Not(testing::Contains(nullptr)));
  for (const auto& picture : main) EXPECT_EQ(std::ranges::count(main, picture), 1) << picture->Name();
}

}  // namespace
}  // namespace yx
