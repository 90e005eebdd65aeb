#pragma once

namespace yx {

/// Registers the components that each demonstrate one facility of the engine or the framework. They act wherever a
/// template carries them.
void RegisterDemos();

}  // namespace yx
