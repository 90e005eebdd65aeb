// What the game reads from files: tables, saves, texts with markup, zipped archives and pictures.

#include <libdeflate.h>

#include <fstream>
#include <set>

#include "cloud/archive/zip_helper.h"
#include "engine/platform/disk.h"
#include "engine/platform/platform.h"
#include "engine/render/png_decoder.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "framework/services/save/universal_save_manager.h"
#include "framework/services/security/aes.h"
#include "fuzz/targets.h"
#include "game/config/config.h"
#include "game/config/table_reader.h"
#include "game/model/player/record_store.h"
#include "game/model/tables.h"
#include "support/run_builder.h"

namespace yx::fuzz {
namespace {

namespace fs = std::filesystem;

fs::path Scratch(const char* name) { return Platform::Current().DataFolder() / name; }

void Put(const fs::path& file, std::string_view bytes) { Disk().Write(file, bytes, Disk::Flush::No); }

/// The header and the first row of each shipped table.
std::vector<std::string> TableSeeds() {
  const std::string bytes = Disk().ReadExisting(Platform::Current().ContentFolder() / "tables/tabtoyData.bytes");
  TableStream stream{bytes};
  TableReader reader(stream, std::ssize(bytes));
  reader.ReadHeader();
  // Each seed repeats the header, because ReadTables reads nothing further unless ReadHeader
  // accepts it.
  const std::string header = bytes.substr(0, stream.position);
  std::vector<std::string> seeds;
  // A row is a tag, a length and a body of that length. Only a change of tag yields a seed: rows
  // tagged 1, 1, 2 give two, the first and the third. Starting from the end tag means that an end
  // tag in first place yields none.
  for (int32_t previous = TableReader::kEndTag; stream.position < std::ssize(bytes);) {
    const int64_t start = stream.position;
    const int32_t tag = reader.ReadTag();
    int32_t length = 0;
    reader.Read(length);
    stream.position += length;
    if (std::exchange(previous, tag) != tag) seeds.push_back(header + bytes.substr(start, stream.position - start));
  }
  return seeds;
}

void ReadTables(std::string_view input) {
  TableStream stream{input};
  TableReader reader(stream, std::ssize(input));
  Config config;
  try {
    if (reader.ReadHeader()) Config::Deserialize(config, reader);
  } catch (const TableError&) {
    // The one way in which a bad file may be refused.
  }
}

// A save input begins with a letter: one for each record's JSON, this one for an enciphered file, and this one for the
// journal of a set of records.
constexpr char kFirstRecord = 'a';
// Record letters count up from 'a', and capitals come before it in ASCII, so neither of these two
// can be taken for a record.
constexpr char kWholeFile = 'F';
constexpr char kJournal = 'J';

std::vector<std::string> SaveSeeds() {
  MenPai& sect = BuildRun({.month = 11, .disciples = 4, .atWork = true, .conquests = 1});
  const int item = Tables().Treasure.back().ID;
  AddToStack(sect.listTreasue, item, 1);
  AddToStack(sect.GetMaster()->listTreasure, item, 1);
  // The same enciphered bytes serve both seeds below: as they are for the whole file, and as
  // Base64 in the journal, under the filename "record" that ReadSave asks for.
  const Bytes file = AES::Encrypt(AsBytes(JsonMapper::ToJson(RootAwakeningData{})), UniversalSaveManager::PASSWORD());
  std::vector<std::string> seeds = {kWholeFile + std::string(AsText(file)),
                                    kJournal + std::string(R"({"records":[{"filename":"record","content":")") +
                                        Base64::Encode(file) + R"(","digest":""}]})"};
  char letter = kFirstRecord;
  // The letter stands for the record's place in ForEachRecord: the third record gets 'c'. ReadSave
  // counts in the same way, so inserting a record shifts the letters after it, and inputs kept
  // from before then reach another type.
  ForEachRecord(UserDataManager::Instance(),
                [&](const char*, const auto& record) { seeds.push_back(letter++ + JsonMapper::ToJson(record)); });
  return seeds;
}

/// Loads a sect as start-up does, and lets it live for some months.
void PlaySect(const MenPaiPtr& sect) {
  constexpr int kMonths = 3;
  UserDataManager& data = UserDataManager::Instance();
  // All inputs share one launch, so the sect of an earlier input may still be in place here.
  if (!data.meipaiData) FoundSect();
  data.meipaiData = sect;
  data.LoadMenPaiPersistData();
  // Loading may leave another sect in place. The months below would then not be played with the
  // one from the input, so the run ends.
  if (data.meipaiData != sect) return;
  sect->UpdateListFriarPeriodDefine();
  sect->UpdateCleverRoot();
  for (int month = 0; month < kMonths; ++month) PassMonth();
  // The results of these calls are dropped. What counts is that none of them throws or logs a
  // fault, as either one stops the fuzzer.
  sect->CalcMenPaiFightValue(false);
  sect->CountRecordFriars();
  sect->CountCarryTreatureList();
  sect->CalcPeopleCount();
  sect->CalcFriarLimit();
  sect->GetTotalPeopleCount();
  for (const FriarPtr& friar : sect->listFriar) friar->GetRemainingLife();
}

template <class Record>
void ReadRecord(std::string_view json) {
  const std::optional<Record> record = JsonMapper::TryToObject<Record>(json);
  if (!record) return;
  const std::string saved = JsonMapper::ToJson(*record);
  // The comparison starts from the first save and not from the input, whose spacing, for one, may
  // differ from the writer's. The second reading uses ToObject, since the game's own output has no
  // excuse to be refused.
  Require(JsonMapper::ToJson(JsonMapper::ToObject<Record>(saved)) == saved, "what was read survives the next save");
  // Only the sect's record is played on; the others end with the round trip.
  if constexpr (std::is_same_v<Record, MenPaiPtr>) PlaySect(*record);
}

void ReadSave(std::string_view input) {
  if (input.empty()) return;
  if (input.front() == kWholeFile || input.front() == kJournal) {
    UniversalSaveManager store;
    // Clears what the previous input left, so that the store holds just the one file written next.
    fs::remove_all(store.GetDirectory());
    const bool isJournal = input.front() == kJournal;
    Put(store.GetFullPath(isJournal ? UniversalSaveManager::kJournalFilename : "record"), input.substr(1));
    const auto beside = [] {
      std::set<fs::path> found;
      // Lists only the direct entries of the data folder, without going into its subfolders.
      for (const fs::directory_entry& entry : fs::directory_iterator(Scratch(""))) found.insert(entry.path());
      return found;
    };
    // Taken after Put, so a folder made for the input itself is already in the set and only what
    // Deserialize adds can differ.
    const std::set<fs::path> before = beside();
    store.Deserialize<RootAwakeningData>("record");
    Require(beside() == before, "reading a save writes nothing beside its folder");
    return;
  }
  char letter = kFirstRecord;
  ForEachRecord(UserDataManager::Instance(), [&]<class Record>(const char*, const Record&) {
    // The letter advances for each record, matching or not, and the lambda's template parameter
    // supplies the type to read. A letter beyond the last record reads nothing.
    if (input.front() == letter++) ReadRecord<Record>(input.substr(1));
  });
}

std::vector<std::string> MarkupSeeds() {
  return {"<color=#b23a27>灵石，</color>x3\n<b>a <size=48>word</size></b>", "<color=red><color=#11223344>云</b><"};
}

void ReadMarkup(std::string_view input) {
  const size_t count = ParseMarkup(input).size();
  Require(count <= input.size(), "markup adds no characters");
  const TextLayout layout(input, {.minSize = 20, .typedByPlayer = true}, {0, 0, 300, 200});
  // Tags in the input can set the text size, so the measured size is checked for infinity and NaN.
  Require(std::isfinite(layout.Size().x) && std::isfinite(layout.Size().y), "a text has a size");
}

std::vector<std::string> ZipSeeds() {
  fs::create_directories(Scratch("packed"));
  Put(Scratch("packed") / "one", "1");
  // An ordinary file name, although it starts with two dots. With slashes for its dashes it
  // becomes ../two/two, a path that leaves the folder, at the same length.
  Put(Scratch("packed") / "..-two-two", std::string(500, 'x'));
  ZipHelper::ZipFile(Scratch("packed"), Scratch("seed.zip"));
  return {Disk().ReadExisting(Scratch("seed.zip"))};
}

// The archive is unpacked one level down, so that an entry leading out by one step lands in
// `around` and raises its count from 1 to 2. A refusal by unZipFile is a fair outcome, and its
// result is not looked at.
void Unzip(std::string_view input) {
  const fs::path around = Scratch("restore");
  fs::remove_all(around);
  fs::create_directories(around / "target");
  Put(Scratch("input.zip"), input);
  std::string message;
  ZipHelper::unZipFile(Scratch("input.zip"), around / "target", message);
  Require(std::distance(fs::directory_iterator(around), {}) == 1, "nothing lands beside the folder");
}

std::vector<std::string> PngSeeds() {
  std::vector<std::string> seeds;
  for (const bool opaque : {true, false}) {
    Bitmap picture = Bitmap::Filled(5, 3, {200, 100, 50, 255});
    // At a width of 5 the red value ends at 4 * 60 = 240, which fits a byte; a sixth column would
    // reach 300 and wrap.
    for (int x = 0; x < picture.width; ++x)
      picture.At(x, 1) = {static_cast<uint8_t>(x * 60), 0, 90, opaque ? uint8_t{255} : uint8_t{128}};
    picture.SavePng(Scratch("seed.png"));
    seeds.push_back(Disk().ReadExisting(Scratch("seed.png")));
  }
  return seeds;
}

/// Each chunk's checksum is set right first, or nearly every change would only break it.
std::string WithChecksums(std::string bytes) {
  // Reads four bytes with the highest first: 00 00 01 2C gives 300. Without the cast, a byte from
  // 0x80 up could be sign-extended where char is signed, and spoil the bits above it.
  const auto word = [&bytes](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
  };
  // The chunks start after the 8-byte signature. Each adds 12 bytes to its data: length, type and
  // checksum, 4 bytes apiece.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    const uint32_t length = word(at);
    // The loop's condition keeps this subtraction from going below zero, and comparing this way
    // avoids a sum that a huge length could overflow. A chunk that runs past the end stops the
    // repair, and the rest stays as it was.
    if (length > bytes.size() - at - 12) break;
    // The checksum covers the type and the data but not the length. For a first chunk with 13
    // bytes of data it spans 17 bytes from offset 12 and is stored at 29, and the next chunk
    // starts at 33.
    const uint32_t crc = libdeflate_crc32(0, &bytes[at + 4], length + 4);
    for (size_t i = 0; i < 4; ++i) bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
  return bytes;
}

void DecodePng(std::string_view input) {
  const std::string bytes = WithChecksums(std::string(input));
  // DecodeSimplePng works on a copy, so that Bitmap::Decode below gets the bytes unchanged
  // whatever the first decoder does with its buffer.
  std::string used = bytes;
  if (const std::optional<Bitmap> picture = DecodeSimplePng(used)) {
    // The width is widened before it is multiplied, as the product of two large int sizes could
    // overflow.
    Require(picture->width > 0 && picture->height > 0 &&
                std::ssize(picture->pixels) == static_cast<int64_t>(picture->width) * picture->height,
            "a picture has the pixels of its size");
  }
  (void)Bitmap::Decode(bytes);
}

}  // namespace

const Target kTables{TableSeeds, ReadTables};
const Target kSave{SaveSeeds, ReadSave};
const Target kMarkup{MarkupSeeds, ReadMarkup};
const Target kZip{ZipSeeds, Unzip};
const Target kPng{PngSeeds, DecodePng};

}  // namespace yx::fuzz
