/*
 * Turns the XML of a figure into its data and answers lookups in it. The loader hands a file's
 * bytes to Parse, whose Reader goes through the whole tree of parts first and the animations after
 * it, since these need the final number of parts and their names. A refusal throws, so the caller
 * gets a complete figure or none. At playing time, Curve::At gives the value of one channel.
 */
#include "engine/figure/figure_data.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/core/format.h"

namespace yx {
namespace {

// In the order of FigureData::Channel, because a position found here is used directly as an index
// into poses and curves.
constexpr std::string_view kChannelNames[] = {"x", "y", "rotate", "scale", "scaleX", "scaleY", "alpha"};

std::vector<std::string> Words(const char* text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// An unknown name gives the length of the list, which equals kChannelCount; callers compare with
// that before they index.
size_t ChannelOf(std::string_view name) { return std::ranges::find(kChannelNames, name) - std::begin(kChannelNames); }

/// Reads one figure file.
class Reader {
 public:
  Reader(FigureData& figure, std::string file) : figure_(figure), file_(std::move(file)) {}

  // Without a figure element pugixml hands out an empty node, which reads as a bare part and is
  // then refused for having no animation.
  void Read(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) Refuse(parsed.description());
    const pugi::xml_node root = document.child("figure");
    figure_.root = ReadPart(root);
    // Added one by one, so that an animation can extend those before it in the file.
    for (const pugi::xml_node element : root.children("animation"))
      figure_.animations.push_back(ReadAnimation(element));
    if (figure_.animations.empty()) Refuse("it has no animation");
  }

 private:
  [[noreturn]] void Refuse(const std::string& reason) const { throw std::runtime_error(file_ + ": " + reason); }

  template <class T>
  T Require(const std::optional<T>& value, std::string_view text) const {
    if (!value) Refuse(Format("cannot read \"{}\"", text));
    return *value;
  }

  // The whole text has to be a number: "1.5" passes, while "1.5s" and an empty text are refused.
  float Number(std::string_view text) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return Require(error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt,
                   text);
  }

  FigureData::Part ReadPart(pugi::xml_node element) {
    FigureData::Part part;
    // Taken before the children are read, so the root is 0 and a part's descendants are numbered
    // before its next sibling. Tracks are found by this number.
    part.index = partCount_++;
    for (const pugi::xml_attribute attribute : element.attributes())
      ReadPartAttribute(part, attribute.name(), attribute.value());
    // Several parts may share a name, and a track for that name then moves them all.
    if (!part.name.empty()) indices_.emplace(part.name, part.index);
    // Checks that the sprite exists without loading it, so a wrong key shows up here and not at
    // the first drawing.
    if (!part.spriteKey.empty() && !Assets::Exists<Sprite>(part.spriteKey))
      Refuse("no sprite \"" + part.spriteKey + "\"");
    // Names may repeat in this list, which does no harm, as it is searched for membership alone.
    figure_.skins.insert(figure_.skins.end(), part.skins.begin(), part.skins.end());
    for (const pugi::xml_node child : element.children("part")) part.children.push_back(ReadPart(child));
    return part;
  }

  // Channel names set the rest pose. An unknown attribute is refused, so that a misspelling does
  // not pass unnoticed. Only the exact word "true" hides a part, and a fraction in copies is cut
  // off: 2.7 gives 2.
  void ReadPartAttribute(FigureData::Part& part, std::string_view name, const char* value) const {
    if (const size_t channel = ChannelOf(name); channel < FigureData::kChannelCount)
      part.rest[channel] = Number(value);
    else if (name == "name")
      part.name = value;
    else if (name == "sprite")
      part.spriteKey = value;
    else if (name == "pivotX")
      part.pivot.x = Number(value);
    else if (name == "pivotY")
      part.pivot.y = Number(value);
    else if (name == "color")
      part.color = Require(Color::Parse(value), value);
    else if (name == "skin")
      part.skins = Words(value);
    else if (name == "hidden")
      part.hidden = std::string_view(value) == "true";
    else if (name == "copies")
      part.copies = static_cast<int>(Number(value));
    else if (name == "turn")
      part.turn = Number(value);
    else if (name == "stagger")
      part.stagger = Number(value);
    else
      Refuse(Format("a part has no \"{}\"", name));
  }

  FigureData::Animation ReadAnimation(pugi::xml_node element) const {
    FigureData::Animation animation{.tracks = std::vector<FigureData::Track>(partCount_)};
    if (const pugi::xml_attribute base = element.attribute("extends")) {
      const FigureData::Animation* found = figure_.FindAnimation(base.value());
      if (!found) Refuse(Format("no earlier animation \"{}\"", base.value()));
      // Copies everything, tracks included; what follows overrides the copy and leaves the base as
      // it was.
      animation = *found;
    }
    animation.name = element.attribute("name").value();
    animation.seconds = element.attribute("seconds").as_float(animation.seconds);
    // Figure divides by this length when it loops, so zero must not get through. Written as a
    // negation, the test also refuses NaN.
    if (!(animation.seconds > 0)) Refuse("\"" + animation.name + "\" takes no time");
    for (const pugi::xml_node track : element.children("track")) {
      for (const std::string& name : Words(track.attribute("part").value())) {
        const auto [first, last] = indices_.equal_range(name);
        if (first == last) Refuse("no part \"" + name + "\"");
        for (auto part = first; part != last; ++part) ReadTrack(track, animation.tracks[part->second]);
      }
    }
    return animation;
  }

  // May run on a track that was inherited or already filled: the delay stays unless a new one is
  // given, and channels that are not named keep their curves and easing. The curves read here take
  // this element's easing, not the inherited one.
  void ReadTrack(pugi::xml_node element, FigureData::Track& track) const {
    track.used = true;
    track.delay = element.attribute("delay").as_float(track.delay);
    const std::string_view easeName = element.attribute("ease").as_string("InOutSine");
    const Ease ease = Require(ParseEase(easeName), easeName);
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "part" || name == "delay" || name == "ease") continue;
      const size_t channel = ChannelOf(name);
      if (channel == FigureData::kChannelCount) Refuse(Format("a track has no \"{}\"", name));
      // An empty text gives a curve without keys, which brings the channel back to its rest value
      // in an animation that extends another.
      track.curves[channel] = {ReadKeys(attribute.value()), ease};
    }
  }

  /// "0:1 0.5:2" is 1 at the start and 2 after half a second; a bare number holds throughout.
  std::vector<FigureData::Curve::Key> ReadKeys(const char* text) const {
    std::vector<FigureData::Curve::Key> keys;
    for (const std::string& word : Words(text)) {
      const size_t colon = word.find(':');
      // Without a colon, npos + 1 wraps to 0, so the second substr takes the whole word as the
      // value.
      keys.push_back({colon == std::string::npos ? 0 : Number(word.substr(0, colon)), Number(word.substr(colon + 1))});
    }
    // Equal times are allowed and make a jump: "0:1 1:1 1:5" holds 1 and turns to 5 at one second.
    if (!std::ranges::is_sorted(keys, {}, &FigureData::Curve::Key::time)) Refuse(Format("\"{}\" runs backwards", text));
    return keys;
  }

  FigureData& figure_;
  std::string file_;
  size_t partCount_ = 0;
  std::multimap<std::string, size_t> indices_;
};

const AssetLoader kLoader("figures", ".xml", typeid(FigureData), [](const AssetEntry& entry) -> std::shared_ptr<Asset> {
  return FigureData::Parse(entry.ReadBytes(), "figures/" + entry.key + ".xml");
});

}  // namespace

// Needs at least one key. Before the first key and after the last it holds their values. In
// between, the next key lies strictly later than `time`, so the division is never by zero: with
// "0:1 0.5:2", time 0.25 is a fraction of 0.5 before easing.
float FigureData::Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, ApplyEase(ease, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<FigureData> FigureData::Parse(std::string_view xml, const std::string& file) {
  auto figure = std::make_shared<FigureData>();
  Reader(*figure, file).Read(xml);
  return figure;
}

// The first of equal names wins. The pointer leads into the vector, so it holds only until
// animations are added or the figure goes.
const FigureData::Animation* FigureData::FindAnimation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : &*found;
}

bool FigureData::HasSkin(std::string_view name) const { return std::ranges::find(skins, name) != skins.end(); }

}  // namespace yx
