// What the interface font must really draw, whatever family it names: the
// characters the window shows, in faces meant for a window's text.

#include "editor_window/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(FontChoice, AFontDrawsTheWindowsTextOnlyWhereItsFacesHaveEveryCharacter)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the faces are Linux's; scripts/test-windows looks at the window under Wine";
#endif
    // clang-format off
    const struct
    {
        const char *family;
        // DrawsTheWindowsText with (Chinese, text faces), (Chinese, any face),
        // (Latin only, text faces), (Latin only, any face).
        bool draws[4];
    } fonts[] = {
        { "WenQuanYi Micro Hei", { true, true, true, true } },
        // Its Chinese from the system's fallback, a sans-serif face too.
        { "DejaVu Sans", { true, true, true, true } },
        { "Liberation Sans", { true, true, true, true } },
        // Serif faces draw thin digits at 11 and 12 pixels.
        { "DejaVu Serif", { false, true, false, true } },
        { "Liberation Serif", { false, true, false, true } },
        { "Noto Serif CJK SC", { false, true, false, true } },
        // A typewriter face is not for the window either.
        { "DejaVu Sans Mono", { false, true, false, true } },
        { "WenQuanYi Micro Hei Mono", { false, true, false, true } },
    };
    // clang-format on
    const bool needs[4][2] = { { true, true }, { true, false }, { false, true }, { false, false } };
    for (const auto &row : fonts) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(row.family)))
            continue;
        QFont font(QString::fromLatin1(row.family));
        font.setPixelSize(12);
        for (int round = 0; round < 4; ++round) {
            EXPECT_EQ(DrawsTheWindowsText(font, needs[round][0], needs[round][1]), row.draws[round])
                    << row.family << ", Chinese " << needs[round][0] << ", text faces "
                    << needs[round][1];
        }
    }
}

// Wine's tooltips are pale grey on white; a text that hardly stands out
// from its background becomes black (or white on a dark one), and one that
// does stays as the system has it.
TEST(FontChoice, ToolTipTextStandsOutFromItsBackground)
{
    const struct
    {
        const char *what;
        QColor base, text, shown;
    } cases[] = {
        { "Wine's pale grey on white", Qt::white, QColor(0xA6, 0xA6, 0xA6), Qt::black },
        { "black on pale yellow", QColor(0xFF, 0xFF, 0xE1), Qt::black, Qt::black },
        { "a high-contrast theme", Qt::black, Qt::white, Qt::white },
        { "grey on dark grey", QColor(0x30, 0x30, 0x30), QColor(0x60, 0x60, 0x60), Qt::white },
        { "dark blue on white", Qt::white, QColor(0x00, 0x00, 0x80), QColor(0x00, 0x00, 0x80) },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ReadableToolTipText(c.base, c.text), c.shown) << c.what;
}

// The style may give a tooltip its theme's colour as it shows, over Qt's
// palette: the tooltip as shown has the readable one.
TEST(FontChoice, ATooltipShownWithPaleTextShowsDarkText)
{
    QWidget window;
    window.resize(100, 50);
    window.show();
    MakeToolTipsReadable();
    QToolTip::showText(window.mapToGlobal(QPoint(10, 10)), QStringLiteral("What it does."),
                       &window);
    QWidget *tip = nullptr;
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible())
            tip = shown;
    }
    ASSERT_NE(tip, nullptr);
    // As the Windows style does under Wine, then shown again.
    QPalette pale = tip->palette();
    pale.setColor(QPalette::ToolTipText, QColor(0xA6, 0xA6, 0xA6));
    pale.setColor(QPalette::ToolTipBase, Qt::white);
    tip->setPalette(pale);
    tip->hide();
    tip->show();
    EXPECT_EQ(tip->palette().color(QPalette::Inactive, QPalette::ToolTipText), QColor(Qt::black));
    EXPECT_EQ(tip->palette().color(tip->foregroundRole()), QColor(Qt::black));
    QToolTip::hideText();
}

} // namespace
