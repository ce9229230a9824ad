// Every game component type, registered by name.
#pragma once

namespace lompat {
class Registry;
void registerGame(Registry& registry);
}  // namespace lompat
