#pragma once

#include <string>

namespace yx {

/// Shows the game's usual toast: brief, and rising from the middle of the screen. It needs no open view.
void ShowGameToast(const std::string& content);
/// Puts a text on the clipboard and says so, unless it is empty.
void CopyAndToast(const std::string& text);

}  // namespace yx
