// The window's style on the palettes players have (Qt's own, a dark one as
// a Steam Deck's desktop has, white on black for high contrast): every
// outline of a control and every text told from what is behind it, and
// captions too long for their room ended with an ellipsis where the player
// still reads them right.

#include "editor_window/caption_fit.h"
#include "editor_window/window_style.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QChar Ellipsis(0x2026);

QFont captionFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    return font;
}

// The room that a text and an ellipsis after it take.
int roomFor(const QFontMetrics &metrics, const QString &start)
{
    return metrics.horizontalAdvance(start + Ellipsis);
}

TEST(ElidedCaption, EndsWithAnEllipsisWhereTheCaptionStillReadsRight)
{
    const QFontMetrics metrics(captionFont());
    // clang-format off
    const struct
    {
        const char *caption;
        const char *roomOf; // the room of this start and an ellipsis
        const char *shown; // without the ellipsis; null for the whole caption
    } cases[] = {
        { "Music", "Music and more", nullptr },
        { "Resolution", "Resolu", "Resolu" },
        // Never a range cut short to read as another: "1-1", "0-".
        { "Mouse1-10 (speed)", "Mouse1-1", "Mouse" },
        { "Clouds0-5 (detail)", "Clouds0-", "Clouds" },
        { "Volume 0.75 of 1", "Volume 0.7", "Volume" },
        // A number that shows whole may end the start.
        { "HW CURSOR 2 (Recommended to Close)", "HW CURSOR 2 (Rec", "HW CURSOR 2 (Rec" },
        // The blanks before the cut go.
        { "VBlank   (Recommended to Close)", "VBlank   ", "VBlank" },
        { "本程序会直接保存，请注意备份！", "本程序会直接", "本程序会直接" },
    };
    // clang-format on
    for (const auto &c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        const int room = roomFor(metrics, QString::fromUtf8(c.roomOf));
        if (c.shown) {
            ASSERT_GT(metrics.horizontalAdvance(caption), room) << c.caption;
        }
        const QString shown = ElidedCaption(caption, metrics, room);
        EXPECT_EQ(shown, c.shown ? QString::fromUtf8(c.shown) + Ellipsis : caption) << c.caption;
        EXPECT_LE(metrics.horizontalAdvance(shown), room) << c.caption;
    }
}

TEST(ElidedCaption, NeverSplitsALetterFromItsAccentsAndShowsAtLeastTheEllipsis)
{
    const QFontMetrics metrics(captionFont());
    // "é" as a letter and a combining accent, as a file system may hand it over.
    const QString decomposed = QStringLiteral("Cafe\u0301 settings");
    const qsizetype betweenLetterAndAccent = 4;
    for (int room = roomFor(metrics, QStringLiteral("Ca"));
         room < metrics.horizontalAdvance(decomposed); ++room) {
        const QString shown = ElidedCaption(decomposed, metrics, room);
        ASSERT_TRUE(shown.endsWith(Ellipsis)) << room;
        const QString start = shown.chopped(1);
        EXPECT_TRUE(decomposed.startsWith(start)) << room;
        EXPECT_NE(start.size(), betweenLetterAndAccent) << room;
    }
    EXPECT_EQ(ElidedCaption(QStringLiteral("Resolution"), metrics, 1), QString(Ellipsis));
}

// What the style draws for a caption is what ElidedCaption makes of it, and
// a text of several lines or with a shortcut letter is drawn as it comes.
TEST(WindowStyle, DrawsEachCaptionAsElidedCaptionMakesIt)
{
    WindowStyle style(QStringLiteral("Fusion"));
    const QRect room(0, 0, 48, 16);
    auto drawn = [&room](const QStyle &by, const QString &text, int flags) {
        QImage image(room.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(captionFont());
        by.drawItemText(&painter, room, flags, QPalette(), true, text, QPalette::WindowText);
        return image;
    };
    const QStyle &fusion = *style.baseStyle();
    const QString caption = QStringLiteral("Mouse1-10 of the game");
    const QString elided = ElidedCaption(caption, QFontMetrics(captionFont()), room.width());
    ASSERT_NE(elided, caption);
    for (const int flags : { int(Qt::AlignLeft), int(Qt::AlignRight), int(Qt::AlignHCenter) })
        EXPECT_EQ(drawn(style, caption, flags), drawn(fusion, elided, flags)) << flags;
    for (const QString &asItComes : { QStringLiteral("Two lines,\nas a box has them"),
                                      QStringLiteral("&Yes, with its letter") }) {
        EXPECT_EQ(drawn(style, asItComes, Qt::AlignLeft | Qt::TextShowMnemonic),
                  drawn(fusion, asItComes, Qt::AlignLeft | Qt::TextShowMnemonic))
                << asItComes.toStdString();
    }
}

// A palette from its window, window text, base and text colours.
QPalette paletteOf(QColor window, QColor windowText, QColor base, QColor text)
{
    QPalette palette(windowText, window, window.lighter(), window.darker(), window.darker(130),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::ButtonText, windowText);
    return palette;
}

struct Desktop
{
    const char *name;
    QPalette palette;
};

const Desktop Desktops[] = {
    { "Qt's own", paletteOf(QColor(0xEF, 0xEF, 0xEF), Qt::black, Qt::white, Qt::black) },
    { "Breeze Dark",
      paletteOf(QColor(0x31, 0x36, 0x3B), QColor(0xEF, 0xF0, 0xF1), QColor(0x23, 0x26, 0x29),
                QColor(0xEF, 0xF0, 0xF1)) },
    { "white on black", paletteOf(Qt::black, Qt::white, Qt::black, Qt::white) },
};

// The control drawn alone on its window's colour, as the style draws it.
QImage drawnOn(QWidget &control, const QPalette &palette, QStyle &style)
{
    control.setStyle(&style);
    control.setPalette(palette);
    control.resize(control.width(), 24);
    QImage image(control.size(), QImage::Format_RGB32);
    image.fill(palette.color(QPalette::Window));
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The most that the first few columns of the control's middle row stand
// out from the window: its left edge, outline or fill.
double leftEdgeContrast(const QImage &image, const QColor &window)
{
    double most = 1;
    for (int x = 0; x < 3; ++x)
        most = std::max(most, ContrastRatio(image.pixelColor(x, image.height() / 2), window));
    return most;
}

TEST(WindowStyle, OutlinesEveryControlSoThatItStandsOutFromTheWindowOnEveryPalette)
{
    WindowStyle style(QStringLiteral("Fusion"));
    const std::function<std::unique_ptr<QWidget>()> controls[] = {
        [] { return std::make_unique<QCheckBox>(QStringLiteral("Radar")); },
        [] { return std::make_unique<QRadioButton>(QStringLiteral("English")); },
        [] { return std::make_unique<QLineEdit>(QStringLiteral("60")); },
    };
    for (const Desktop &desktop : Desktops) {
        QPalette palette = desktop.palette;
        style.polish(palette);
        const QColor window = palette.color(QPalette::Window);
        for (const auto &make : controls) {
            const std::unique_ptr<QWidget> control = make();
            const QImage image = drawnOn(*control, palette, style);
            EXPECT_GE(leftEdgeContrast(image, window), 3.0)
                    << desktop.name << ", " << control->metaObject()->className();
        }
    }
}

TEST(WindowStyle, GivesEveryTextAColourThatStandsOutFromItsBackground)
{
    // clang-format off
    const struct
    {
        const char *what;
        QColor background, text, shown;
    } cases[] = {
        { "Wine's pale grey on white", Qt::white, QColor(0xA6, 0xA6, 0xA6), Qt::black },
        // 5.5:1, but drawn 11 pixels high its strokes come out paler still.
        { "Wine's dim grey on white", Qt::white, QColor(0x69, 0x69, 0x69), Qt::black },
        { "a light grey on Breeze Dark", QColor(0x31, 0x36, 0x3B), QColor(0x70, 0x70, 0x70),
          Qt::white },
        { "Breeze Dark's own", QColor(0x31, 0x36, 0x3B), QColor(0xEF, 0xF0, 0xF1),
          QColor(0xEF, 0xF0, 0xF1) },
        { "white on black", Qt::black, Qt::white, Qt::white },
        { "dark blue on white", Qt::white, QColor(0x00, 0x00, 0x80), QColor(0x00, 0x00, 0x80) },
    };
    // clang-format on
    for (const auto &c : cases) {
        QPalette palette;
        for (const auto &[text, background] : { std::pair(QPalette::WindowText, QPalette::Window),
                                                std::pair(QPalette::Text, QPalette::Base) }) {
            palette.setColor(background, c.background);
            palette.setColor(text, c.text);
        }
        const QPalette readable = WithReadableTexts(palette);
        for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text }) {
            EXPECT_EQ(readable.color(QPalette::Active, role), c.shown) << c.what;
            EXPECT_EQ(readable.color(QPalette::Inactive, role), c.shown) << c.what;
        }
    }
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(Qt::black), QColor(Qt::white)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(QColor(Qt::gray), QColor(Qt::gray)), 1.0);
}

} // namespace
