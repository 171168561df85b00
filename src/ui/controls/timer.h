#pragma once

#include <QObject>
#include <QTimer>

namespace vyx::ui {

// A timer with an interval in milliseconds, on and off, and a Tag.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // A test seam: every timer made afterwards ticks this many times as often, so that a report
    // spread over half a minute runs through its real ticks in a moment. 1 in production.
    static void SetSpeedUpForTesting(int factor);

signals:
    void ticked();

private:
    QTimer timer_;
    int interval_ = 0;
    int speedUp_;
    bool enabled_ = false;
};

} // namespace vyx::ui
