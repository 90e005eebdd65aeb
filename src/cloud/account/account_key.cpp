/*
 * Reads and writes the login key in the preferences; an empty or unchanged key causes no write.
 */
#include "cloud/account/account_key.h"

#include "engine/platform/preferences.h"

namespace yx {

std::string AccountKey::Get() { return Preferences::GetString(kPreference); }

void AccountKey::Keep(const std::string& key) {
  if (key.empty() || key == Get()) return;
  Preferences::SetString(kPreference, key);
  Preferences::Save();
}

}  // namespace yx
