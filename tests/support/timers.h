#pragma once
// Timers fired by the test itself: a running timer's timeout is emitted at
// once, as the event loop would when its interval has passed, so a test
// counts ticks instead of waiting for the clock and never depends on how
// busy the machine is.
#include <QMetaObject>
#include <QTimer>

namespace lumetra::test {

// One timeout of a running timer; false (and nothing fired) when it is not
// running, as a stopped timer would not fire either.
inline bool vuur(QTimer& timer) {
    if (!timer.isActive()) return false;
    return QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
}

} // namespace lumetra::test
