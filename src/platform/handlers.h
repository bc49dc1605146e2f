// How a window's control reaches its handler.
#pragma once

#include <QObject>

#include "platform/platform.h"

namespace marivond::platform {

// Runs `handler` of `window` inside Guard each time `sender` sends `signal`,
// so that an error of the handler is shown in its box and the loop goes on.
template <class Sender, class Signal, class Window>
void Connect(Sender* sender, Signal signal, Window* window, void (Window::*handler)()) {
  QObject::connect(sender, signal, window, [window, handler] { Guard([&] { (window->*handler)(); }); });
}

}  // namespace marivond::platform
