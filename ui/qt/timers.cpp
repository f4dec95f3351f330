/*
 * Runs a QTimer for each of the game's timers. Add() pairs them, Mirror() starts and stops them by
 * the elements' state, and ticks reach the game through the dispatcher.
 */
#include "ui/qt/timers.h"

#include <QTimer>

namespace ui::qt {

Timers::~Timers() {
    for (Entry& t : entries_)
        delete t.qtimer;
}

void Timers::Add(ui::Window& window) {
    for (ui::Timer* t : window.timers) {
        if (t == nullptr) continue;
        auto* q = new QTimer;
        q->setTimerType(Qt::PreciseTimer);
        QObject::connect(q, &QTimer::timeout, [this, t] {
            // A tick that was already queued when the game disabled the timer is dropped.
            if (t->Enabled && t->OnTimer)
                dispatch_([t] {
                    // Asked again because the dispatcher may hold the call back, and the game can
                    // disable the timer meanwhile.
                    if (t->Enabled && t->OnTimer) t->OnTimer();
                });
        });
        entries_.push_back(Entry{t, q});
    }
}

void Timers::Mirror() {
    for (Entry& t : entries_) {
        const ui::Timer& timer = *t.timer;
        // An interval of 0 counts as stopped; a QTimer would fire without pause.
        const bool run = timer.Enabled && timer.Interval > 0;
        if (!run) {
            if (t.running) t.qtimer->stop();
            t.running = false;
        } else if (!t.running || t.interval != timer.Interval) {
            t.interval = timer.Interval;
            t.qtimer->start(timer.Interval);
            t.running = true;
        }
    }
}

void Timers::StopAll() {
    // `running` stays set, so a later Mirror() does not restart a timer whose interval is
    // unchanged.
    for (Entry& t : entries_)
        t.qtimer->stop();
}

QTimer* Timers::timer(const ui::Timer& timer) const {
    for (const Entry& t : entries_) {
        if (t.timer == &timer) return t.qtimer;
    }
    return nullptr;
}

}  // namespace ui::qt
