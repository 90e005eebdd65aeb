#include "localcloud/backend.h"
#include "support/file_size_limit.h"
#include "support/founding_steps.h"
#include "support/game_test.h"

namespace yx {
namespace {

using testing::ElementsAre;

class BackendLaunchTest : public GameTest {};

TEST_F(BackendLaunchTest, ADiskThatIsFullFromTheFirstLaunchStillLetsTheGameStartAndPlay) {
  const FileSizeLimit full(0);
  LaunchToTitle();
  Tap("buttonEnter");
  ConfirmNames(*this);
  PickTalents(*this);
  EXPECT_THAT(Views(), ElementsAre("UIMainView"));
}

}  // namespace
}  // namespace yx
