/*
 * Covers the content service from single assets to downloaded updates. The first fixture adds
 * small text and view files and records which keys are released, so tests can follow loads,
 * instances, labels, sprites and scenes through to their unloading. The second publishes files
 * with a catalog on a server held in memory, relaunches the game and checks what is offered,
 * downloaded and usable afterwards. Loads finish over frames, so most results are awaited or read
 * after running some.
 */
#include "engine/assets/sprite.h"
#include "engine/templates/template.h"
#include "engine/web/web_request.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/core/json_mapper.h"
#include "framework/services/content/content_server.h"
#include "framework/services/content/sprite_atlas_binding_manager.h"
#include "framework/services/security/digests.h"
#include "services/services_test.h"

namespace yx {
namespace {

class Content : public ServicesTest {
 protected:
  Content() {
    AddContent("text/notes/one.txt", "1");
    AddContent("text/notes/two.txt", "2");
    AddContent("views/TestRow.xml", "<text>a</text>");
    ResManager::OnAssetUnloaded.AddListener([this](const std::string& key) { unloaded.push_back(key); });
  }

  std::vector<std::string> unloaded;
};

TEST_F(Content, OneLoadServesAllAndACachedKeyAnswersAtOnce) {
  int loads = 0;
  ResManager::OnAssetLoaded.AddListener([&](auto, auto) { ++loads; });
  // Both requests are made before the load can finish, so they must share it and receive the same
  // object.
  auto a = ResManager::LoadAssetAsync<TextAsset>("one"), b = ResManager::LoadAssetAsync<TextAsset>("one");
  EXPECT_FALSE(a.IsDone());
  const auto text = Await(std::move(a));
  EXPECT_EQ(text, Await(std::move(b)));
  // Asking for a loaded key as the wrong type yields null instead of an exception, and starts no
  // second load.
  EXPECT_EQ(Await(ResManager::LoadAssetAsync<Sprite>("one")), nullptr);

  std::shared_ptr<Asset> cached;
  // No frame runs between this call and the check, so the callback has to be called before the
  // function returns.
  ResManager::LoadAssetAsync<Asset>("one", [&](auto asset) { cached = asset; });
  EXPECT_EQ(cached, text);
  EXPECT_EQ(loads, 1);
}

TEST_F(Content, FailedAndAbandonedLoadsCompleteTheirWaiters) {
  EXPECT_EQ(Await(ResManager::InstantiateAsync("nowhere", nullptr)), nullptr);
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
  // A failed load keeps its entry, so the key still counts as loaded.
  EXPECT_TRUE(ResManager::IsLoaded("nowhere"));
  EXPECT_THROW(ResManager::InstantiateAsync("nowhere", nullptr, nullptr), std::invalid_argument);
  EXPECT_THROW(ResManager::Unload(AssetReference{"nowhere"}), std::invalid_argument);

  auto load = ResManager::LoadAssetAsync<TextAsset>("one");
  // Unloading during the load must still complete the waiter, with null, or the await below would
  // never end.
  ResManager::Unload("one");
  EXPECT_EQ(Await(std::move(load)), nullptr);
  RunFrames(2);
  // Nothing is left to release by now, so this only logs a line and the key is not announced a
  // second time.
  ResManager::Unload("one");
  EXPECT_THAT(lines, Contains("Cannot Unload 'one': It is not loading or loaded."));
  EXPECT_THAT(unloaded, ElementsAre("one"));
}

TEST_F(Content, AKeyIsReleasedWithItsLastInstanceEvenOneNeverShown) {
  Node* shown = Await(ResManager::InstantiateAsync<Text>("TestRow", nullptr))->GetNode();
  // Its parent is inactive, so this instance never becomes active, yet its destruction must still
  // count.
  Node* hidden = Await(ResManager::InstantiateAsync("TestRow", Node::Create("off", nullptr, false)));
  shown->Destroy();
  RunFrames();
  EXPECT_EQ(ResManager::InstantiatedCount("TestRow"), 1);
  hidden->Destroy();
  RunFrames();
  EXPECT_THAT(unloaded, ElementsAre("TestRow"));

  const Ref component = Await(ResManager::LoadComponentAsync<Text>("TestRow"));
  EXPECT_THROW(Await(ResManager::LoadComponentAsync<Image>("TestRow")), std::invalid_argument);
  const Ref instance = Await(ResManager::InstantiateAsync("TestRow", nullptr));
  // Unloading the key takes both the instance and the loaded component with it, although the test
  // still refers to them.
  ResManager::Unload("TestRow");
  RunFrames();
  EXPECT_FALSE(instance || component);
  EXPECT_EQ(unloaded.size(), 2u);
}

TEST_F(Content, ALabelLoadsAndUnloadsItsFolder) {
  EXPECT_EQ(Await(ResManager::LoadAssetsByLabelAsync("notes").Wait()).size(), 2u);
  ResManager::UnloadByLabel("notes");
  // Assets loaded by label are announced with their folder, while one loaded by its own key is
  // announced as "one".
  EXPECT_THAT(unloaded, ElementsAre("notes/one", "notes/two"));
  const auto missing = ResManager::LoadAssetsByLabelAsync("nothing");
  Await(missing.Wait());
  EXPECT_EQ(missing.Status(), OperationStatus::Failed);
}

TEST_F(Content, ALateSpriteNeverPaintsAReboundImage) {
  SpriteAtlasBindingManager::OnInitialized();
  std::shared_ptr<SpriteAtlas> atlas;
  World::Get().FindComponent<SpriteAtlasBindingManager>()->RequestAtlas("ui", [&](auto loaded) { atlas = loaded; });
  RunFrames();
  const std::vector<std::string> names = atlas->SpriteNames();

  auto* image = Node::Create("icon")->AddComponent<Image>();
  ResManager::LoadSpriteInto(image, "ui/" + names[0]);
  // Both requests are open at the same time. The later one decides, in whatever order the sprites
  // arrive.
  ResManager::LoadSpriteInto(image, "ui", names[1]);
  RunFrames(2);
  EXPECT_EQ(image->GetSprite(), atlas->GetSprite(names[1]));
  ResManager::LoadSpriteInto(image, "ui/" + names[2]);
  ResManager::LoadSpriteInto(image, "");
  RunFrames(2);
  EXPECT_EQ(image->GetSprite(), nullptr);
}

TEST_F(Content, ASceneSleepsUntilItIsActivated) {
  Ref<Node> made;
  ResManager::RegisterScene("Scenes/Game", [&](Node* scene) { made = Node::Create("entry", scene); });
  ResManager::RegisterScene("Other", [](Node*) {});
  const SceneInstance game = Await(ResManager::LoadSceneAsync("Scenes/Game", LoadSceneMode::Additive, false).Wait());
  // The scene's nodes are built already, but stay inactive until the activation.
  EXPECT_FALSE(made->IsActiveInHierarchy());
  Await(game.ActivateAsync());
  EXPECT_TRUE(made->IsActiveInHierarchy());

  const SceneHandle other = ResManager::LoadSceneAsync("Other");
  // The unload is asked for while the scene is still loading. Loading "Other" in the default mode
  // has also removed the earlier scene, so its node is gone.
  Await(ResManager::UnloadSceneAsync(other).Wait());
  EXPECT_FALSE(made || World::Get().FindScene("Other"));
  EXPECT_FALSE(Await(ResManager::LoadSceneAsync("unknown").Wait()).Scene);
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

/// Reads for two frames, halfway through after the first, and fails when told to.
Task<> ReadTwoFrames(bool fails, Action<float> progress) {
  co_await NextFrame();
  progress(0.5f);
  co_await NextFrame();
  if (fails) throw std::runtime_error("the disk is gone");
}

TEST_F(Content, ASceneIsBuiltOnlyAfterItsPreparationWhoseProgressItsLoadReports) {
  int built = 0;
  for (const bool fails : {false, true}) {
    ResManager::RegisterScene(
        "Slow", [&](Node*) { ++built; },
        [fails](Action<float> progress) { return ReadTwoFrames(fails, std::move(progress)); });
    const SceneHandle load = ResManager::LoadSceneAsync("Slow", LoadSceneMode::Additive, false);
    std::vector<float> seen;
    // The limit of 10 ends the loop if the load never completes.
    while (!load.IsDone() && seen.size() < 10) {
      seen.push_back(load.PercentComplete());
      RunFrames();
    }
    // Read before each frame: nothing at the start, still nothing after the first frame, half
    // after the second; the third finishes the load.
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 0.5f})) << fails;
    EXPECT_EQ(load.Status(), fails ? OperationStatus::Failed : OperationStatus::Succeeded);
    // The count runs over both rounds: the first builds the scene once and the failing one must
    // not raise it.
    EXPECT_EQ(built, 1) << "a failed preparation builds nothing";
  }
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

struct FileServer : WebTransport {
  Task<WebResponse> Send(WebRequest request) override {
    // The address is cut off by its length alone, so a request must begin with it. The entry found
    // is used again after the delay, so files must not be replaced while a request is running.
    const auto found = files.find(request.url.substr(kAddress.size()));
    if (found == files.end()) co_return WebResponse{.status = 404};
    // Reports a quarter of the size before the body arrives; for 2 MB this becomes the label
    // "0.50MB/2.00MB".
    if (request.onProgress) request.onProgress(found->second.size() / 4, found->second.size());
    co_await Delay(0.1);
    co_return WebResponse{.status = 200, .body = found->second};
  }

  static constexpr std::string_view kAddress = "http://content.test/";
  std::map<std::string, std::string> files;
};

class ContentUpdates : public ServicesTest {
 protected:
  void Publish(const std::map<std::string, std::string>& files) {
    ContentCatalog catalog;
    for (const auto& [path, bytes] : files)
      catalog.files.push_back({path, std::ssize(bytes), SHA::GetSHA256Hash(bytes)});
    // Replaces everything published before. The catalog is added afterwards, because the
    // assignment would drop it, and does not list itself.
    server->files = files;
    server->files["catalog.json"] = JsonMapper::ToJson(catalog);
  }
  ContentUpdate LaunchAndCheck() {
    // The address, route and handlers are set after the relaunch and before the check that uses
    // them. Lines and outcomes keep growing over several launches.
    Relaunch();
    ContentSetting::Instance().contentAddress = FileServer::kAddress;
    Web::Route(std::string(FileServer::kAddress), server);
    ResManager::ProgressEvent = [this](float, const std::string& label) { lines.push_back(label); };
    ResManager::CompletionEvent = [this](bool success) { outcomes.push_back(success); };
    return Await(ResManager::CheckUpdate());
  }

  std::shared_ptr<FileServer> server = std::make_shared<FileServer>();
  std::vector<bool> outcomes;
};

TEST_F(ContentUpdates, ADownloadIsUsedAndCheckedAgainAtEachLaunch) {
  EXPECT_FALSE(Await(ResManager::CheckUpdate()).isUpdate);
  Publish({{"text/news.txt", std::string(2 << 20, 'n')}});
  const ContentUpdate update = LaunchAndCheck();
  EXPECT_EQ(update.size, "2.00");
  Await(ResManager::DownloadAssets(update.keys, false));
  EXPECT_THAT(lines, Contains("0.50MB/2.00MB"));
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_TRUE(Assets::Exists("news"));

  EXPECT_FALSE(LaunchAndCheck().isUpdate);
  EXPECT_TRUE(Assets::Exists("news"));
  // The file no longer matches its hash in the catalog, so the next check offers it again and the
  // changed copy is not served.
  WriteFileAtomically(DataFolder() / "Content/text/news.txt", "changed");
  EXPECT_TRUE(LaunchAndCheck().isUpdate);
  EXPECT_FALSE(Assets::Exists("news"));

  Publish({{"text/later.txt", "later"}});
  Await(ResManager::DownloadAssets(LaunchAndCheck().keys, true));
  EXPECT_TRUE(Assets::Exists("later") && !Assets::Exists("news"));
}

TEST_F(ContentUpdates, AWrongHashOrAStrayPathChangesNothing) {
  Publish({{"text/first.txt", "good"}, {"text/second.txt", "good"}});
  // As long as "good", so only the hash can tell the difference. The intact first file must not be
  // installed either.
  server->files["text/second.txt"] = "evil";
  Await(ResManager::DownloadAssets(LaunchAndCheck().keys, true));
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_FALSE(Assets::Exists("first") || Assets::Exists("second"));

  // Each path leads out of the content folder; the last climbs two levels after entering one.
  // Their hashes are right, so the path alone must keep them from being offered.
  for (const char* path : {"../UserData/save", "/tmp/anything", "text/../../x"}) {
    Publish({{path, "evil"}});
    EXPECT_FALSE(LaunchAndCheck().isUpdate) << path;
  }
}

}  // namespace
}  // namespace yx
