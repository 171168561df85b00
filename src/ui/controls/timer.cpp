/*
 * Runs a QTimer at the asked interval divided by a speed-up copied at construction.
 */
#include "ui/controls/timer.h"

#include <algorithm>

namespace vyx::ui {
namespace {
int timerSpeedUp = 1;
}

// At least 1, because SetInterval divides by it.
void Timer::SetSpeedUpForTesting(int factor) {
    timerSpeedUp = std::max(1, factor);
}

Timer::Timer(QObject* parent) : QObject(parent), speedUp_(timerSpeedUp) {
    timer_.setTimerType(Qt::PreciseTimer); // a report step is never shown early
    connect(&timer_, &QTimer::timeout, this, &Timer::ticked);
}

// At factor 10, 500 ms runs as 50.
void Timer::SetInterval(int ms) {
    interval_ = ms;
    timer_.setInterval(ms / speedUp_);
}

void Timer::SetEnabled(bool on) {
    enabled_ = on;
    // Enabling a running timer restarts its period.
    if (on)
        timer_.start();
    else
        timer_.stop();
}

} // namespace vyx::ui
