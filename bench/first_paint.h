#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

// Marks the moment a window has painted for the first time: prints the
// steady clock (the one the bench runner reads before it starts the
// process) and leaves the event loop. Both start-up programs use it, so the
// window and the bare floor are measured to the same point.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget &window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf(
                        "shown_ns=%lld\n",
                        static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

// Prints this process's peak resident memory (VmHWM, in KiB). Read here
// rather than from the parent's wait4: a child started with posix_spawn
// shares the parent's memory until exec, and ru_maxrss counts that too.
inline void printPeakMemory()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        long kib = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            std::printf("peak_kib=%ld\n", kib);
    }
    std::fclose(status);
    std::fflush(stdout);
}
