#pragma once

namespace yx {

/// Readies the cloud layer for this launch: the route to the local backend, the backend's object client (with the
/// values of `TapTapServiceSetting`) and the cloud copies of the player's data. Call it before the first cloud call,
/// and after any change to the settings' address.
void InstallCloud();

}  // namespace yx
