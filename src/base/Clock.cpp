#include "base/Clock.h"

#include <QTimer>

namespace {

class TimerTask final : public ScheduledTask
{
public:
    TimerTask(std::chrono::milliseconds delay, std::function<void()> task)
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(task));
        m_timer.start(delay);
    }

private:
    QTimer m_timer;
};

} // namespace

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

std::unique_ptr<ScheduledTask> SystemClock::after(std::chrono::milliseconds delay,
                                                  std::function<void()> task)
{
    return std::make_unique<TimerTask>(delay, std::move(task));
}
