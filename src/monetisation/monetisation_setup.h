#pragma once

namespace yx {

/// Offers the ad service to the game's architecture, and lets analytics hear of the sect's battles.
void InstallAdsAndAnalytics();

}  // namespace yx
