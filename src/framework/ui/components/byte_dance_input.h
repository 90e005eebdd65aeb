#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace yx {

class InputField;

/// Connects an input field to a mini-game platform's on-screen keyboard, and masks a confirmed text that holds a
/// banned word. No such keyboard exists on the desktop, where the field stays an ordinary one.
class ByteDanceInput : public Component {
 public:
  /// Tells whether a text is free of banned words.
  using WordCheck = std::function<Task<bool>(std::string text)>;
  /// A higher layer supplies the check for this launch. Without one every text passes.
  static void SetWordCheck(WordCheck check);

  // The keyboard's events, for a platform that raises them.
  void OnKeyboardInput(std::string_view value);
  void OnKeyboardConfirm(std::string value);
  void OnKeyboardComplete(std::string_view value) {}

  void Bind(TemplateBinder& binder) override;

  Ref<InputField> input;  ///< The one on the same node unless set.
  std::string confirmType = "done";
  int maxInputLength = 100;
  bool multiple = false;
  bool confirmHold = false;

 protected:
  void Start() override;

 private:
  Task<> MaskIfBanned(std::string value);
};

}  // namespace yx
