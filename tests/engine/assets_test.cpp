/*
 * Checks how assets are found, cached, replaced and decoded, using files that each test writes
 * into its own content folder. Loading a sprite and decoding its pixels are separate steps, so
 * damage may come to light only when a level of the texture is asked for. Failures are recorded as
 * faults rather than thrown, and many tests end by taking the recorded faults to prove that just
 * the expected ones occurred. The last two tests build WAV clips in memory and check playback
 * timing and piecewise reading.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace yx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public EngineTest {
 protected:
  AssetsTest() { platform.contentFolder = DataFolder() / "content"; }

  // Returns the full path, so that a picture can be saved over the empty file this leaves; by then
  // the folders exist.
  std::filesystem::path Put(std::string_view path, std::string_view bytes = "") {
    const std::filesystem::path file = DataFolder() / path;
    create_directories(file.parent_path());
    WriteFileAtomically(file, bytes);
    return file;
  }
  void PutPicture(std::string_view path) { Bitmap::Filled(12, 8, {255, 0, 0, 255}).SavePng(Put(path)); }
};

TEST_F(AssetsTest, KeysArePathsOrNamesThatAreUniqueForTheType) {
  PutPicture("content/art/ui/panel.png");
  Put("content/art/ui/panel.slice", "1 2 3 4\n");
  PutPicture("content/art/ui/pill.png");
  PutPicture("content/art/items/pill.png");
  Put("content/text/panel.txt", "words");

  // The sprite and the text are both called panel, and the requested type decides between them. A
  // path key leaves out the leading art folder and the extension.
  const auto sprite = Assets::Load<Sprite>("panel");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite, Assets::Load<Sprite>("ui/panel"));
  EXPECT_EQ(sprite->Size(), (Vector2{12, 8}));
  EXPECT_EQ(sprite->border, (Sprite::Border{1, 2, 3, 4}));
  EXPECT_EQ(Assets::Load<TextAsset>("panel")->Bytes(), "words");
  EXPECT_THAT(Assets::KeysWithLabel("ui"), ElementsAre("ui/panel", "ui/pill"));
  EXPECT_EQ(Assets::Load<SpriteAtlas>("items")->GetSprite("pill"), Assets::Load<Sprite>("items/pill"));

  // TryLoad misses without a fault. The bare name pill fits two sprites and is refused, and an
  // atlas does not reach outside its own folder, which accounts for the two faults below, in that
  // order.
  EXPECT_FALSE(Assets::TryLoad("nothing"));
  EXPECT_FALSE(Assets::Load<Sprite>("pill"));
  EXPECT_FALSE(Assets::Load<SpriteAtlas>("items")->GetSprite("../ui/panel"));
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("several"), HasSubstr("missing sprite")));
}

TEST_F(AssetsTest, AnOverlayReplacesEvenWhatIsLoaded) {
  Put("content/text/terms.txt", "old");
  const auto old = Assets::Load<TextAsset>("terms");
  Put("update/text/terms.txt", "new");
  Assets::AddOverlay(DataFolder() / "update");
  // The overlay yields a new object instead of changing the loaded one, so a holder of the old
  // asset keeps its old bytes.
  EXPECT_EQ(Assets::Load<TextAsset>("terms")->Bytes(), "new");
  EXPECT_EQ(old->Bytes(), "old");
}

TEST_F(AssetsTest, DamagedFilesAreFaults) {
  Put("content/art/junk.png", "this is certainly not a picture");
  Put("content/audio/noise.ogg", "OggS");
  PutPicture("content/art/cut.png");
  // A PNG has an 8-byte signature and a 25-byte header chunk, so 30 bytes still hold the picture's
  // size but no pixels. The sprite therefore loads, and the fault comes when Level decodes it.
  resize_file(DataFolder() / "content/art/cut.png", 30);
  EXPECT_FALSE(Assets::Load<Sprite>("junk"));
  EXPECT_FALSE(Assets::Load<AudioClip>("noise"));
  Assets::Load<Sprite>("cut")->GetTexture()->Level(1);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("junk"), HasSubstr("noise"), HasSubstr("cut")));
}

TEST_F(AssetsTest, OnlyPixelsThatTheFileCanGiveAgainAreLetGo) {
  PutPicture("content/art/ui/panel.png");
  const std::shared_ptr<Texture> fromFile = Assets::Load<Sprite>("panel")->GetTexture();
  // These are copies, taken before the release, so the later comparisons are against pixels that
  // the texture no longer holds.
  const std::vector<Color32> whole = fromFile->Level(0).pixels, halved = fromFile->Level(1).pixels;
  EXPECT_TRUE(fromFile->ReleasePixels());
  EXPECT_EQ(fromFile->Level(1).pixels, halved);
  EXPECT_EQ(fromFile->Level(0).pixels, whole);

  // Once changed, a picture no longer matches its file.
  fromFile->Edit().At(0, 0) = {0, 0, 255, 255};
  EXPECT_FALSE(fromFile->ReleasePixels());
  EXPECT_EQ(fromFile->Level(0).At(0, 0), (Color32{0, 0, 255, 255}));

  // This texture has no file to decode again, so its pixels must stay in memory.
  Texture made(2, 1, {{255, 255, 255, 255}, {0, 0, 0, 255}});
  EXPECT_FALSE(made.ReleasePixels());
  EXPECT_EQ(made.Level(0).At(1, 0), (Color32{0, 0, 0, 255}));
  EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(AssetsTest, PicturesDecodedAheadAreTheFilesOwn) {
  Bitmap painting = Bitmap::Filled(16, 32, {40, 90, 200, 255});
  // One pixel differs in colour and alpha, so a flipped, shifted or opaque decode would not match.
  painting.At(3, 5) = {255, 255, 0, 128};
  ASSERT_TRUE(painting.SavePng(Put("content/art/scenery/early.png")));
  ASSERT_TRUE(painting.SavePng(Put("content/art/scenery/late.png")));
  const std::vector<Color32> expected = Bitmap::LoadPng(DataFolder() / "content/art/scenery/early.png")->pixels;

  // One begun before its sprite exists, as the first picture of a launch is.
  Texture::DecodeAhead(DataFolder() / "content/art/scenery/early.png");
  // Asking twice for the same file must do no harm: the pixels still match and no fault is
  // recorded.
  Texture::DecodeAhead(DataFolder() / "content/art/scenery/early.png");
  const std::shared_ptr<Texture> early = Assets::Load<Sprite>("early")->GetTexture();
  EXPECT_EQ(early->Level(0).pixels, expected);
  EXPECT_EQ(early->Level(1).width, 8);

  // One begun once its sprite is loaded. Once its pixels are let go, the graphics card holds them, and none is decoded
  // ahead to be kept beside that copy; they still come again from the file when they are asked for.
  const std::shared_ptr<Texture> late = Assets::Load<Sprite>("late")->GetTexture();
  // The result tells whether this call began a decode, so the second call, with one already begun,
  // returns false.
  EXPECT_TRUE(late->DecodeAhead());
  EXPECT_FALSE(late->DecodeAhead());
  EXPECT_EQ(late->Level(0).pixels, expected);
  EXPECT_TRUE(late->ReleasePixels());
  EXPECT_FALSE(late->DecodeAhead());
  EXPECT_EQ(late->Level(0).pixels, expected);

  Texture made(1, 1, {{1, 2, 3, 255}});
  made.DecodeAhead();
  EXPECT_EQ(made.Level(0).At(0, 0), (Color32{1, 2, 3, 255}));
  EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST_F(AssetsTest, ADamagedPictureDecodedAheadIsAFaultWhenItIsWanted) {
  PutPicture("content/art/cut.png");
  resize_file(DataFolder() / "content/art/cut.png", 30);
  const std::shared_ptr<Texture> cut = Assets::Load<Sprite>("cut")->GetTexture();
  cut->DecodeAhead();
  // A failed early decode stays silent until the pixels are wanted. Level then reports it and
  // still returns a picture, one pixel wide instead of the saved 12.
  EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
  EXPECT_EQ(cut->Level(0).width, 1);
  EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("cut")));
}

TEST_F(AssetsTest, ASoundPlaysOnTheFrameClock) {
  // One second of 8-bit mono at 8000 Hz.
  constexpr char kHeader[] =
      "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0";
  // The explicit length keeps the header's zero bytes and drops the literal's closing one. In
  // 8-bit WAV silence is 128, so 0xc0, or 192, lies 64 above it, which is half of full scale and
  // decodes to 16383.
  Put("content/audio/bell.wav", std::string(kHeader, sizeof(kHeader) - 1) + std::string(8000, '\xc0'));
  auto* source = Node::Create("Bell")->AddComponent<AudioSource>();
  source->SetClip(Assets::Load<AudioClip>("bell"));
  ASSERT_TRUE(source->Clip());
  EXPECT_THAT(source->Clip()->Decode(), testing::AllOf(testing::SizeIs(8000), testing::Each(INT16_MAX / 2)));

  source->loop = true;
  source->pitch = 2;
  source->Play();
  // At pitch 2, 0.75 s plays 1.5 s of a one-second loop, which leaves the position at 0.5. The 3 s
  // spent paused must not move it.
  Wait(0.75);
  source->Pause();
  Wait(3);
  EXPECT_NEAR(source->Position(), 0.5, 0.05);
  source->loop = false;
  source->UnPause();
  // The remaining half second lasts 0.25 s at this pitch, so the sound still plays after 0.2 s and
  // has ended by 0.4 s.
  Wait(0.2);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AssetsTest, AStreamReadsAClipInPiecesFromWhereverItIsSet) {
  // A second of 16-bit stereo at 8000 Hz, whose left channel counts the frames and whose right is their negative.
  constexpr char kHeader[] = "RIFF\x24\x7d\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x40\x1f\0\0\0\x7d\0\0\4\0\x10\0data\0\x7d\0\0";
  std::string samples;
  for (int16_t frame = 0; frame < 8000; ++frame) {
    for (const int16_t value : {frame, static_cast<int16_t>(-frame)})
      samples.append(reinterpret_cast<const char*>(&value), 2);
  }
  const auto clip = AudioClip::FromBytes(std::string(kHeader, sizeof(kHeader) - 1) + samples);
  ASSERT_TRUE(clip);
  const std::vector<int16_t> whole = clip->Decode();
  ASSERT_EQ(whole.size(), 16000u);

  // Pieces of an odd size are cut at whole frames, and together they are the clip.
  const std::unique_ptr<AudioStream> stream = clip->Stream();
  // Read counts samples, not frames. With room for 1001 it fills 1000, or 500 stereo frames, so
  // the clip takes 16 reads and the next returns 0, which ends the loop.
  std::vector<int16_t> read, piece(1001);
  for (size_t count; (count = stream->Read(piece)) > 0;) read.insert(read.end(), piece.begin(), piece.begin() + count);
  EXPECT_EQ(read, whole);

  // Seek counts frames: from 7999 one of the 8000 is left, which is two samples.
  stream->Seek(7999);
  EXPECT_EQ(stream->Read(piece), 2u);
  EXPECT_EQ(std::vector(piece.begin(), piece.begin() + 2), std::vector(whole.end() - 2, whole.end()));
  stream->Seek(0);
  EXPECT_EQ(stream->Read(std::span(piece).first(4)), 4u);
  EXPECT_EQ(std::vector(piece.begin(), piece.begin() + 4), std::vector(whole.begin(), whole.begin() + 4));
}

}  // namespace
}  // namespace yx
