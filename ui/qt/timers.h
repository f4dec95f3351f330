#pragma once

#include <memory>
#include <vector>

#include "ui/element.h"
#include "ui/qt/dispatch.h"

class QTimer;

namespace ui::qt {

// The game's timers as precise QTimers, started, stopped and re-timed as the core enables
// them.
class Timers {
  public:
    explicit Timers(Dispatcher dispatch) : dispatch_(std::move(dispatch)) {}
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    void Add(ui::Window& window);
    void Mirror();
    void StopAll();
    QTimer* timer(const ui::Timer& timer) const;

  private:
    struct Entry {
        ui::Timer* timer;
        QTimer* qtimer;
        bool running = false;
        int interval = -1;
    };

    Dispatcher dispatch_;
    std::vector<Entry> entries_;
};

}  // namespace ui::qt
