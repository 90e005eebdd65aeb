/*
 * Checks how the localization manager finds a table for a language and how a switch reaches
 * listeners and widgets. The fixture moves the content folder into the test's data folder and
 * writes two small tables there, so the expected texts do not depend on the shipped ones.
 */
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/templates/template.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/services/localization/localization_manager.h"
#include "framework/services/localization/localization_object.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using enum SystemLanguage;
using Table = LocalizationManager::Table;

class LocalizationTest : public EngineTest {
 protected:
  LocalizationTest() {
    // The links to the shipped art and views must be made while contentFolder still points to the
    // original place.
    for (const char* shipped : {"art", "views"}) {
      std::filesystem::create_directory_symlink(platform.contentFolder / shipped, DataFolder() / shipped);
    }
    platform.contentFolder = DataFolder();
    // The two tables differ on purpose: this one has a byte order mark, CRLF line ends and an
    // empty value, the other a third column, which is ignored, and no line end at the close.
    Write("Tarn/Localization/Resources/ChineseSimplified.csv", "\xEF\xBB\xBFstone,灵石\r\nblank,\r\nicon,ui/seal\r\n");
    Write("Tarn/Localization/Resources/English.csv", "stone,Spirit stone,dropped\nicon,ui/knob");
  }

  std::string Write(const std::string& name, std::string_view text) {
    const std::filesystem::path file = DataFolder() / name;
    std::filesystem::create_directories(file.parent_path());
    WriteFileAtomically(file, text);
    return file;
  }

  static LocalizationManager& ManagerFor(std::vector<SystemLanguage> languages) {
    Node::Create("Languages")->AddComponent<LocalizationManager>()->languages = std::move(languages);
    return LocalizationManager::Instance();
  }
};

TEST_F(LocalizationTest, LoadsTheDeviceLanguageAndSwitchesRound) {
  LocalizationManager& manager = ManagerFor({English, French, ChineseSimplified});
  EXPECT_EQ(manager.GetLocalizationValue("stone"), "灵石");
  // A key with an empty value counts as missing.
  EXPECT_EQ(manager.GetLocalizationValue("blank"), "<Missing>");
  std::string shown;
  manager.AddLanguageChangedListener([&] { shown += manager.GetLocalizationValue("stone") + ";"; });
  // Chinese is already in use, so the listener hears nothing.
  manager.ChangeLanguage(ChineseSimplified);
  manager.SwitchLanguage();
  manager.SwitchLanguage();
  manager.ChangeLanguage(Korean);
  // The first switch wraps from the last language to English, the second goes to French, which has
  // no table. Korean is not in the list and brings Chinese back.
  EXPECT_EQ(shown, "Spirit stone;<Missing>;灵石;");
}

TEST_F(LocalizationTest, WithoutLanguagesTheDefaultStays) {
  platform.language = "en_GB";
  LocalizationManager& manager = ManagerFor({});
  // With an empty list there is nothing to step to, and the call must leave the language alone,
  // even though the device asks for English and an English table exists.
  manager.SwitchLanguage();
  EXPECT_EQ(manager.GetLocalizationValue("stone"), "灵石");
}

TEST_F(LocalizationTest, WidgetsFollowTheLanguageUntilTheyAreDestroyed) {
  LocalizationManager& manager = ManagerFor({English, ChineseSimplified});
  // The template below names these components, so they must be registered before it is built.
  RegisterLocalizationComponents();
  Node* card = Template::Parse(R"(
    <column name="card" component="LocalizationFont" font="Bold" style="card" width="600" height="300">
      <text name="label" component="LocalizationObject" key="stone" localizationFont="card"/>
      <image name="icon" component="LocalizationObject" componentType="Image" key="icon" width="96" height="96"/>
    </column>)",
                               "Card.xml")
                   ->Instantiate();
  const Text& label = *card->Find("label")->GetComponent<Text>();
  const Image& icon = *card->Find("icon")->GetComponent<Image>();
  RunFrames();
  EXPECT_EQ(label.GetText(), "灵石");
  // The label has no font of its own; its localizationFont names the style "card", which the
  // column sets to bold.
  EXPECT_TRUE(label.Style().bold);
  // For an image, the table's value is the path of a sprite.
  EXPECT_EQ(icon.GetSprite(), Assets::Load<Sprite>("ui/seal"));

  manager.SwitchLanguage();
  EXPECT_EQ(label.GetText(), "Spirit stone");
  EXPECT_EQ(icon.GetSprite(), Assets::Load<Sprite>("ui/knob"));
  card->Destroy();
  RunFrames();
  // The widgets are gone, so this switch must no longer reach them. The references `label` and
  // `icon` must not be used from here on.
  manager.SwitchLanguage();
}

TEST_F(LocalizationTest, ReadsTheOtherFormatsAndRefusesMalformedFiles) {
  // Both formats must give this same table; the comma inside the first value must not split it.
  const Table expected{{"a", "1, 2"}, {"b", "二"}};
  EXPECT_EQ(LocalizationManager::LoadStringsFile(Write("s", "\"a\" = \"1, 2\";\n// note\n\n\"b\"=\"二\";")), expected);
  EXPECT_EQ(LocalizationManager::LoadJsonFile(
                Write("j", R"({"items":[{"key":"a","value":"1, 2"},{"key":"b","value":"二"}]})")),
            expected);
  // A key that occurs twice is refused, and so is a line without a comma.
  EXPECT_THROW(LocalizationManager::LoadCSVFile(Write("c", "a,1\na,2")), std::invalid_argument);
  EXPECT_THROW(LocalizationManager::LoadCSVFile(Write("c", "no comma")), std::invalid_argument);
}

}  // namespace
}  // namespace yx
