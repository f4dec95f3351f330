/*
 * Keeps one owned QTimer per id, idle until Set gives it a positive interval, and passes each
 * timeout's id to one shared callback.
 */
#include "ui/qt/timers.h"

#include <QTimer>

namespace ui::qt {

Timers::~Timers() {
    for (QTimer* t : timers_)
        delete t;
}

void Timers::Add(int id) {
    auto* q = new QTimer;
    q->setTimerType(Qt::PreciseTimer);
    QObject::connect(q, &QTimer::timeout, [this, id] { tick_(id); });
    // Ids must come in order, 0, 1, 2: a lower one would shrink the list and drop later timers.
    timers_.resize(static_cast<std::size_t>(id) + 1, nullptr);
    timers_[static_cast<std::size_t>(id)] = q;
}

void Timers::Set(int id, int interval) {
    QTimer* t = timer(id);
    if (t == nullptr) return;
    // A timer already running begins its wait afresh.
    if (interval > 0)
        t->start(interval);
    else
        t->stop();
}

void Timers::StopAll() {
    for (QTimer* t : timers_)
        t->stop();
}

QTimer* Timers::timer(int id) const {
    if (id < 0 || id >= static_cast<int>(timers_.size())) return nullptr;
    return timers_[static_cast<std::size_t>(id)];
}

}  // namespace ui::qt
