#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace yx {

class Text;

/// Reveals a text letter by letter on the `Text` of its node. Rich-text tags appear whole, and "[speed=0.2]" sets the
/// seconds per letter from there on.
class Typewriter : public Component {
 public:
  /// Starts over, without calling an earlier completion. A speed of 0 or less keeps the last one.
  void SetText(std::string content, float speed = 0, Action<> onComplete = {});
  /// Whether it is typing.
  bool IsSkippable() const { return typing_; }
  /// Shows the whole text and calls the completion, also when typing has ended.
  void SkipTyping();
  void Init();
  static std::string RemoveSpeedTag(std::string_view content);

  bool IgnoreTimeScale = true;

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override { routine_.Cancel(); }

 private:
  Task<> Type(std::string content);

  float _defaultSpeed = 0.05f;
  Ref<Text> _text;
  std::string _currentContent, _finalContent;
  Action<> _onComplete;
  Scope routine_;
  bool typing_ = false;
};

/// The typewriter's operations on any text, which gets a typewriter when it has none.
class TypewriterExtension {
 public:
  static void SetTypingText(Text* text, std::string content, float speed = 0, Action<> onComplete = {});
  static bool IsSkippable(Text* text);
  static void SkipTyping(Text* text);
};

}  // namespace yx
