/*
 * Checks the two download queues against a scripted server that answers with the last part of the
 * address. The callbacks add that answer, or "!" for a failure, to one string, which thus shows
 * what arrived and in which order.
 */
#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "framework/services/download/download_manager.h"
#include "support/engine_test.h"
#include "support/scripted_transport.h"

namespace yx {
namespace {

using Result = DownloadManager::Result;

class DownloadTest : public EngineTest {
 protected:
  DownloadTest() {
    // Install covers only the local backend's route, so the pictures' address needs one to the
    // same transport.
    Web::Route(kServer, server);
    server->Respond("GET", [](const WebRequest& request) {
      return WebResponse{.status = request.url.ends_with("missing") ? 404 : 200,
                         .body = request.url.substr(kServer.size())};
    });
  }

  void Enqueue(AbstractDownloader& queue, const std::string& name) {
    queue.Enqueue({kServer + name, [this](const Result& result) { outcomes += result.GetUsedRequest().body; },
                   [this] { outcomes += "!"; }});
  }

  static inline const std::string kServer = "http://127.0.0.1/pictures/";
  std::shared_ptr<ScriptedTransport> server = ScriptedTransport::Install();
  DownloadManager& manager = DownloadManager::Instance();
  std::string outcomes;
};

TEST_F(DownloadTest, EachQueueKeepsItsOrder) {
  for (AbstractDownloader* queue : {&manager.FIFODownloader(), &manager.LIFODownloader()}) {
    for (const char* name : {"A", "B", "missing"}) Enqueue(*queue, name);
    Wait(1);
  }
  // The first queue gives "AB!" and the second "!BA". The second must not start on A while the
  // others are still being added, or A would come first.
  EXPECT_EQ(outcomes, "AB!!BA");
}

TEST_F(DownloadTest, AFailingCallbackStillFreesItsSlot) {
  AbstractDownloader& queue = manager.FIFODownloader();
  queue.MaxConcurrentRequests = 1;
  server->Slow("slow", 3);
  queue.Enqueue({kServer + "slow", [](const Result&) { throw std::runtime_error("careless"); }});
  Enqueue(queue, "A");
  // The only slot is taken for 3 seconds, so after 2.5 nothing has come. By 4.5 the first callback
  // has thrown and A has had its turn.
  Wait(2.5);
  EXPECT_EQ(outcomes, "");
  Wait(2);
  EXPECT_EQ(outcomes, "A");
  EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(DownloadTest, TheDataBecomesATexture) {
  const Color32 red{255, 0, 0, 255};
  ASSERT_TRUE(Bitmap::Filled(3, 2, red).SavePng(DataFolder() / "red.png"));
  // This newer rule answers for "red" alone. "garbage" still gets its own name as the body, which
  // is no picture and so gives a null texture.
  server->Answer("red", *ReadWholeFile(DataFolder() / "red.png"));
  std::vector<std::shared_ptr<Texture>> textures;
  for (const char* name : {"red", "garbage"}) {
    manager.FIFODownloader().Enqueue(
        {kServer + name, [&](const Result& result) { textures.push_back(result.CreateTextureFromReceivedData()); }});
  }
  ASSERT_TRUE(RunUntil([&] { return textures.size() == 2; }));
  EXPECT_EQ(textures[0]->Width(), 3);
  // The last pixel of the 3 by 2 picture, counted from 0.
  EXPECT_EQ(textures[0]->Level(0).At(2, 1), red);
  EXPECT_EQ(textures[1], nullptr);
}

}  // namespace
}  // namespace yx
