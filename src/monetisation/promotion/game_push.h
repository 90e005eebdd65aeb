#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/task.h"
#include "framework/services/settings/settings.h"

namespace yx {

class Texture;

/// One promoted game, as a provider's feed describes it.
struct GamePushData {
  std::string pid, id, title, description, sort, icon, image, button, coins, count, appid, page, category, banner,
      ad_image, plan_number;
  Json table;
  std::string platform, sex, audi, video_address, video_image, points_number, default_points_number, classify,
      city_show, city_hide, gender_tag, jump_url, openTimes, resUrl;
  std::shared_ptr<Texture> texture;  ///< The picture at `resUrl`, once it has been downloaded.

  RECORD_FIELDS(pid, id, title, description, sort, icon, image, button, coins, count, appid, page, category, banner,
                ad_image, plan_number, table, platform, sex, audi, video_address, video_image, points_number,
                default_points_number, classify, city_show, city_hide, gender_tag, jump_url, openTimes, resUrl)
};

/// Where a tap on an entry leads.
struct NavigationData {
  std::string appid, path;
};

/// Where a provider finds its feed, and how fast the panel scrolls.
struct GamePushSetting {
  std::string versionUrl, configUrl, resUrl, productId;
  float scrollSpeed = 0.15f;  ///< Whole lists a second.

  static GamePushSetting& Instance() { return LoadSetting<GamePushSetting>("GamePushSetting"); }

  RECORD_FIELDS(versionUrl, configUrl, resUrl, productId, scrollSpeed)
};

/// Supplies the entries of the promotion panel.
class IGamePush {
 public:
  virtual ~IGamePush() = default;
  /// A `DefaultGamePush`, until a build sets another.
  static std::shared_ptr<IGamePush>& Current();

  virtual Task<> PullData() = 0;
  virtual std::vector<std::shared_ptr<GamePushData>> GetData() = 0;
  virtual void ClearRes() = 0;
  virtual void NavigateToMiniProgram(const NavigationData& data) = 0;
};

/// Promotes nothing: ten empty entries that lead nowhere.
class DefaultGamePush : public IGamePush {
 public:
  Task<> PullData() override;
  std::vector<std::shared_ptr<GamePushData>> GetData() override;
  void ClearRes() override {}
  void NavigateToMiniProgram(const NavigationData& data) override {}
};

}  // namespace yx
