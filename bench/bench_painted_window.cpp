// The floor for start-up with text: a bare window of the editor's size that
// paints, in one paintEvent, the banner and every caption and text the
// editor shows at start-up, at their places and in the same font, but
// without widgets: the pixels the player sees, drawn the cheapest way. The
// file named on the command line is the path shown, as in the editor.

#include "editor_window/window_look.h"
#include "first_paint.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <utility>

namespace {

// Where a text is drawn, in twips from its container (the window or a
// frame, whose place is given too), with its alignment in the box. Check
// boxes and option buttons have their text past the indicator.
struct PaintedText
{
    int containerLeft, containerTop;
    int left, top, width, height;
    const char *text;
    int flags;
    bool pastIndicator = false;
};

constexpr int Window = 0;
constexpr int Frame2Left = 120, Frame2Top = 2400;
constexpr int Frame3Left = 120, Frame3Top = 5400;
constexpr int Left = Qt::AlignLeft | Qt::AlignTop;
constexpr int Centred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int Middle = Qt::AlignLeft | Qt::AlignVCenter;

// What the editor shows at start-up for the runner's file. The path label's
// text is the file's path, filled in at run time.
// clang-format off
const PaintedText Texts[] = {
    { Window, Window, 2880, 1950, 1170, 315, "打开cfg文件", Centred },
    { Window, Window, 4080, 1950, 525, 315, "保存", Centred },
    { Window, Window, 120, 2400, 4575, 255, "游戏设置", Left },
    { Window, Window, 120, 5400, 4575, 255, "Language", Left },
    { Window, Window, -120, 6240, 4815, 270, "cfg-editor · 自由软件 · 修改前请备份", Centred },
    { Frame2Left, Frame2Top, 120, 315, 540, 240, "分辨率", Left },
    { Frame2Left, Frame2Top, 795, 240, 990, 270, "31347", Centred },
    { Frame2Left, Frame2Top, 1800, 240, 255, 255, " X", Left },
    { Frame2Left, Frame2Top, 2070, 240, 990, 270, "38543", Centred },
    { Frame2Left, Frame2Top, 120, 600, 735, 255, "阴影0-5", Left },
    { Frame2Left, Frame2Top, 840, 600, 855, 270, "31", Middle },
    { Frame2Left, Frame2Top, 1800, 600, 1335, 375, "缩略地图", Middle, true },
    { Frame2Left, Frame2Top, 3360, 600, 1095, 375, "音效开关", Middle, true },
    { Frame2Left, Frame2Top, 120, 960, 735, 375, "鼠标1-10", Left },
    { Frame2Left, Frame2Top, 840, 960, 855, 270, "59", Middle },
    { Frame2Left, Frame2Top, 1800, 960, 1095, 375, "画面抖动", Middle, true },
    { Frame2Left, Frame2Top, 3360, 960, 1095, 375, "音乐开关", Middle, true },
    { Frame2Left, Frame2Top, 120, 1320, 735, 375, "热键1-10", Left },
    { Frame2Left, Frame2Top, 840, 1320, 855, 270, "87", Middle },
    { Frame2Left, Frame2Top, 1800, 1320, 1095, 375, "FX开关", Middle, true },
    { Frame2Left, Frame2Top, 120, 1680, 735, 375, "音乐大小", Left },
    { Frame2Left, Frame2Top, 840, 1680, 855, 270, "255", Middle },
    { Frame2Left, Frame2Top, 1800, 1680, 2655, 375, "HW CURSOR(不建议开启)", Middle, true },
    { Frame2Left, Frame2Top, 120, 2040, 735, 255, "音效大小", Left },
    { Frame2Left, Frame2Top, 840, 2040, 855, 270, "27", Middle },
    { Frame2Left, Frame2Top, 1800, 2040, 2655, 375, "VBlank   (不建议开启)", Middle, true },
    { Frame2Left, Frame2Top, 120, 2400, 735, 255, "FX大小", Left },
    { Frame2Left, Frame2Top, 840, 2400, 855, 270, "55", Middle },
    { Frame2Left, Frame2Top, 1800, 2520, 2700, 240, "本程序会直接保存，请注意备份！",
      Qt::AlignRight | Qt::AlignTop },
    { Frame3Left, Frame3Top, 240, 240, 1215, 495, "简体中文", Middle, true },
    { Frame3Left, Frame3Top, 1320, 240, 1215, 495, "English", Middle, true },
};
// clang-format on

constexpr int IndicatorAndSpacing = 20; // pixels before a check box's text

QRect pixels(int left, int top, int width, int height)
{
    return { qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0) };
}

class PaintedWindow : public QWidget
{
public:
    explicit PaintedWindow(QString path) : path_(std::move(path)) { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, banner_);
        painter.drawText(pixels(75, 1950, 2760, 315), Centred, path_);
        for (const PaintedText &row : Texts) {
            QRect box = pixels(row.containerLeft + row.left, row.containerTop + row.top, row.width,
                               row.height);
            if (row.pastIndicator)
                box.setLeft(box.left() + IndicatorAndSpacing);
            painter.drawText(box, row.flags, QString::fromUtf8(row.text));
        }
    }

private:
    QString path_;
    QPixmap banner_ { QStringLiteral(":/banner.png") };
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(InterfaceFont());
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    PaintedWindow window(QString::fromLocal8Bit(argv[1]));
    window.resize(320, 440);
    FirstPaint firstPaint(window);
    window.show();
    const int status = app.exec();
    printPeakMemory();
    return status;
}
