#pragma once

#include <functional>

namespace ui::qt {

// Runs one handler of the game and brings the widgets into line with the elements after it;
// a handler that arrives during a frame waits for the frame to end.
using Dispatcher = std::function<void(std::function<void()> handler)>;

}  // namespace ui::qt
