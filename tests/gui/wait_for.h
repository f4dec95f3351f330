#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace testing_support {

// Lets Qt work until `done` holds or `ms` milliseconds have passed; whether it holds.
template <typename F>
bool WaitFor(F done, int ms = 1000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

}  // namespace testing_support
