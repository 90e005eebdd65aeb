// Fails the build on an asset key that names nothing and on a character that the font lacks.

#include <fmt/core.h>

#include <regex>
#include <set>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/engine.h"
#include "engine/figure/figure_data.h"
#include "engine/platform/files.h"
#include "engine/platform/virtual_platform.h"
#include "engine/text/font.h"
#include "game/config/parse_excel_data.h"

namespace yx {
namespace {

namespace fs = std::filesystem;

// Logs the fault and returns, so one run can list many bad keys; main turns the collected faults
// into the exit status.
void RequireSprite(std::string_view where, const std::string& key) {
  if (!Assets::Exists<Sprite>(key)) Log::Fault(fmt::format("{}: there is no picture \"{}\"", where, key));
}

/// A row may leave its picture out.
template <class Row>
void RequirePictures(std::string_view table, const std::vector<Row>& rows, std::string Row::* field,
                     const std::string& prefix = "") {
  for (const Row& row : rows) {
    // The test looks at the bare field, before the prefix is added, or an empty cell would be
    // looked up as the prefix alone. A XianMen row with the icon "3" asks for
    // "MapItemAtlas/Jianzhu_Ditu_1_3".
    if (!(row.*field).empty()) RequireSprite(fmt::format("{} {}", table, row.ID), prefix + row.*field);
  }
}

void CheckTableKeys() {
  ParseExcelData tables;
  tables.bytes = Assets::Load<TextAsset>("tabtoyData")->Bytes();
  // Reads the bytes set above and fills the config, so nothing may use the config before this.
  tables.InitData();
  const Config& config = *tables.config;

  RequirePictures("Treasure", config.Treasure, &TreasureDefine::icon, "TreatureAtlas/");
  RequirePictures("Achievement", config.Achievement, &AchievementDefine::icon, "AchievementAtlas/");
  RequirePictures("XianMen", config.XianMen, &XianMenDefine::icon, "MapItemAtlas/Jianzhu_Ditu_1_");
  RequirePictures("XianMenMap", config.XianMenMap, &XianMenMapDefine::Res);
  RequirePictures("ZhenFa", config.ZhenFa, &ZhenFaDefine::IconInView, "CommonAtlas/");
  RequirePictures("ZhenFa", config.ZhenFa, &ZhenFaDefine::TypeIcon, "CommonAtlas/");
  RequirePictures("HeadIcon", config.HeadIcon, &HeadIconDefine::ResName);
  RequirePictures("RootAwakening", config.RootAwakening, &RootAwakeningDefine::Icon);
  RequirePictures("TowerIcon", config.TowerIcon, &TowerIconDefine::ResName);
  RequirePictures("Robot", config.Robot, &RobotDefine::icon);
  RequirePictures("Gods", config.Gods, &GodsDefine::icon);
  RequirePictures("BabelTower", config.BabelTower, &BabelTowerDefine::TowerTop, "tower/TowerTopAtlas/");
  // These columns hold whole keys, so they get no prefix.
  for (const auto field : {&BabelTowerDefine::ArtBG, &BabelTowerDefine::ArtTower, &BabelTowerDefine::SpeRes,
                           &BabelTowerDefine::TowerName}) {
    RequirePictures("BabelTower", config.BabelTower, field);
  }

  const auto master = Assets::Load<FigureData>("master");
  for (const TalismanDefine& row : config.Talisman) {
    // Without a master figure there are no skins to compare with, and the rows are passed over.
    if (master && !master->HasSkin(row.SpineName))
      Log::Fault(fmt::format("Talisman {}: the master has no skin \"{}\"", row.ID, row.SpineName));
  }
}

/// Whole keys that begin with a folder of art/, in code and in templates. One that ends in "/" or "_" is a prefix.
std::regex PictureKeyPattern(const fs::path& project) {
  // Alternatives for the pattern, read from the disk so that a new art folder is covered without a
  // change here. Folders "a" and "b" give "a|b". The names go into the pattern as they are, so
  // they must not hold characters that mean something in a regular expression.
  std::string folders;
  for (const auto& entry : fs::directory_iterator(project / "content/art")) {
    if (entry.is_directory()) folders += (folders.empty() ? "" : "|") + entry.path().filename().string();
  }
  // Group 1 is the key without its quotes. The last character must be a letter or digit right
  // before the closing quote, which is what leaves prefixes out.
  return std::regex("\"((?:" + folders + ")/[\\w/]*[A-Za-z0-9])\"");
}

void CheckSources(const fs::path& project) {
  const std::regex pictureKey = PictureKeyPattern(project);
  // Shared by all the files, so a lacking character is reported once, for the first file in which
  // it turns up.
  std::set<char32_t> seen;
  for (const char* folder : {"src", "content/tables", "content/views", "content/text"}) {
    for (const auto& entry : fs::recursive_directory_iterator(project / folder)) {
      // What cannot be read counts as empty text and so adds no faults.
      const std::string text = ReadWholeFile(entry.path()).value_or("");
      const std::string where = entry.path().lexically_relative(project).string();
      for (const char32_t character : utf8::Decode(text)) {
        // Characters up to "~" are the ASCII range and are not looked up. The insertion comes
        // before the font is asked, so each character is looked up at most once.
        if (character > U'~' && seen.insert(character).second && !Font::Has(character)) {
          Log::Fault(fmt::format("{}: the font lacks U+{:04X}", where, static_cast<uint32_t>(character)));
        }
      }
      // The engine knows no pictures; its comments only give examples.
      if (where.starts_with("src/engine/")) continue;
      for (std::sregex_iterator key(text.begin(), text.end(), pictureKey), end; key != end; ++key) {
        // A key in the sources may name an asset of another type, so any asset under it will do.
        // Only a key that names nothing reaches RequireSprite, which then reports it with the
        // file's path.
        if (!Assets::Exists((*key)[1].str())) RequireSprite(where, (*key)[1]);
      }
    }
  }
}

}  // namespace
}  // namespace yx

int main(int argc, char** argv) {
  using namespace yx;
  if (argc != 2) {
    fmt::print(stderr, "usage: checkcontent PROJECT_FOLDER\n");
    // Tells a wrong call apart from faults in the content, which give 1.
    return 2;
  }
  // The folder must outlive the platform, and the platform the engine, so the order of these three
  // matters.
  const TemporaryFolder data;
  VirtualPlatform platform(data.Path());
  const Engine engine(platform);
  Guarded("the tables", CheckTableKeys);
  Guarded("the sources", [&] { CheckSources(argv[1]); });
  // A figure checks its own keys as it loads.
  for (const std::string& key : Assets::Keys(typeid(FigureData))) Assets::Load<FigureData>(key);
  return Log::TakeFaults().empty() ? 0 : 1;
}
