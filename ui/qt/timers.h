#pragma once

#include <functional>
#include <vector>

class QTimer;

namespace ui::qt {

// The game's timers as precise QTimers, one per timer of the shell core's timer mirror.
class Timers {
  public:
    // `tick(id)` is told of every tick of timer `id`.
    explicit Timers(std::function<void(int id)> tick) : tick_(std::move(tick)) {}
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    void Add(int id);
    // Ticks every `interval` ms from now on; 0 stops it.
    void Set(int id, int interval);
    void StopAll();
    QTimer* timer(int id) const;

  private:
    std::function<void(int)> tick_;
    std::vector<QTimer*> timers_;  // by id
};

}  // namespace ui::qt
