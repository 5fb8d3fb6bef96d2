#include "windowing/frame_place.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// One direction: centred on `over`, then kept on the area; the area's start
// wins over its end.
int placeAlong(int length, int overStart, int overLength, int start, int room)
{
    const int centred = overStart + (overLength - length) / 2;
    return std::max(start, std::min(centred, start + room - length));
}

class FramePlacer : public QObject
{
public:
    FramePlacer(QWidget &window, FramePlaceRule rule)
        : QObject(&window), window_(window), rule_(std::move(rule))
    {
        window.installEventFilter(this);
        // The frame a window manager tells (_NET_FRAME_EXTENTS) comes with
        // no event of Qt's of its own: where it comes after the window's
        // expose and moves, only looking again finds it. A bare X server
        // never tells one, so the looking ends after a few seconds.
        lookForTheFrame_.setInterval(50);
        connect(&lookForTheFrame_, &QTimer::timeout, this, [this] {
            placeInTheFrameTold();
            if (!waitingForFrame_ || ++looks_ >= MostLooks)
                lookForTheFrame_.stop();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_.windowHandle()) {
            // A window manager has framed the window by the time it shows it.
            if (event->type() == QEvent::Expose)
                placeInTheFrameTold();
            return false;
        }
        if (watched != &window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (shown_)
                break;
            shown_ = true;
            place();
            waitingForFrame_ = !frameKnown();
            if (window_.windowHandle())
                window_.windowHandle()->installEventFilter(this);
            if (waitingForFrame_)
                lookForTheFrame_.start();
            break;
        case QEvent::Resize:
        case QEvent::Move:
            // Until the window is on the screen, the place stays this one
            // whatever else moves it: a message box takes its size as it is
            // shown, and a dialog then centres itself with a guessed frame.
            if (shown_ && !onScreen())
                place();
            else if (event->type() == QEvent::Move)
                placeInTheFrameTold();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool onScreen() const { return window_.windowHandle() && window_.windowHandle()->isExposed(); }

    // While a window manager takes the window into its frame, Qt may give a
    // frame smaller than the window: that is no frame yet.
    bool frameKnown() const
    {
        const QSize frame = window_.frameGeometry().size();
        return frame != window_.size() && frame.width() >= window_.width()
                && frame.height() >= window_.height();
    }

    void placeInTheFrameTold()
    {
        if (waitingForFrame_ && frameKnown()) {
            waitingForFrame_ = false;
            place();
        }
    }

    void place()
    {
        if (QWindow *handle = window_.windowHandle())
            handle->setFramePosition(rule_(window_.frameGeometry().size()));
    }

    static constexpr int MostLooks = 60;

    QWidget &window_;
    FramePlaceRule rule_;
    bool shown_ = false;
    bool waitingForFrame_ = false;
    QTimer lookForTheFrame_;
    int looks_ = 0;
};

} // namespace

QPoint FramePlace(const QSize &frame, const QRect &over, const QRect &available)
{
    return {
        placeAlong(frame.width(), over.left(), over.width(), available.left(), available.width()),
        placeAlong(frame.height(), over.top(), over.height(), available.top(), available.height())
    };
}

void PlaceFrameWhenShown(QWidget &window, FramePlaceRule rule)
{
    new FramePlacer(window, std::move(rule));
}
