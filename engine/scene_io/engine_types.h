// Registration of the engine's own component types under their plain names.
#pragma once

namespace lompat {
class Registry;
void registerEngine(Registry& registry);
}  // namespace lompat
