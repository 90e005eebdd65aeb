#pragma once

#include <string>
#include <vector>

namespace yx {

/// Tells the player in a small window of its own why the game cannot open its own, and waits until it is closed, a key
/// is pressed or it is clicked. Returns false when there is no display to show it on.
bool ShowNoticeWindow(const std::string& title, const std::vector<std::string>& lines);

}  // namespace yx
