// The Physical World program on the real terminal.
#pragma once

namespace vorna {

// Returns the exit status.
int runPhysicalWorld();

}  // namespace vorna
