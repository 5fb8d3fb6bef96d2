// Measures every caption and text of the window against the room its
// control gives it, in the font the window really uses: the style's own
// indicators, frames and margins taken off, as Qt draws them. A text that
// does not fit is named with its measures.

#include "editor_window/caption_fit.h"
#include "editor_window/editor_fixture.h"
#include "editor_window/layout_places.h"
#include "editor_window/window_look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// A text and the room for it, in pixels.
struct Measure
{
    QString text;
    int advance = 0; // the text's horizontal advance
    int room = 0; // the width the control leaves for it
    int line = 0; // the height of one line of it
    int roomHeight = 0; // the height the control leaves for it
    bool fits() const { return advance <= room && line <= roomHeight; }
};

// QLineEdit keeps this many pixels free left and right of its text.
constexpr int LineEditSideMargin = 2;

int metric(const QWidget &control, QStyle::PixelMetric which)
{
    return control.style()->pixelMetric(which, nullptr, &control);
}

// A check box or option button: its text starts past the indicator and the
// spacing after it.
Measure measureIndicatorButton(const QAbstractButton &button, const QFontMetrics &font,
                               QStyle::PixelMetric indicatorWidth,
                               QStyle::PixelMetric indicatorHeight, QStyle::PixelMetric spacing)
{
    return { button.text(), font.horizontalAdvance(button.text()),
             button.width() - metric(button, indicatorWidth) - metric(button, spacing),
             qMax(font.height(), metric(button, indicatorHeight)), button.height() };
}

// A frame's title: the style's margin on either side, and one line from the
// title's top down to the first control inside the frame.
Measure measureFrame(const QGroupBox &frame, const QFontMetrics &font)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    int firstRow = frame.height();
    for (const QWidget *inside : frame.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!inside->isHidden())
            firstRow = qMin(firstRow, inside->y());
    }
    return { frame.title(), font.horizontalAdvance(frame.title()), frame.width() - 2 * title.left(),
             font.height(), firstRow - title.top() };
}

Measure measure(const QWidget &control)
{
    const QFontMetrics font(control.font());
    if (const auto *box = qobject_cast<const TextBox *>(&control)) {
        const int frame = metric(*box, QStyle::PM_DefaultFrameWidth);
        const QMargins margins = box->textMargins();
        return { box->Text(), font.horizontalAdvance(box->Text()),
                 box->width() - 2 * frame - 2 * LineEditSideMargin - margins.left()
                         - margins.right(),
                 font.height(), box->height() - 2 * frame - margins.top() - margins.bottom() };
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        const QRect inside = label->contentsRect();
        // A text box that begins inside the label covers the text's end;
        // one that begins right after it leaves a pixel free before it.
        int room = inside.width();
        const PlacedControl *placed = FindPlaced(label->objectName());
        if (const PlacedControl *box = placed ? BoxBeside(*placed) : nullptr)
            room = qMin(room, box->place.left() - placed->place.left() - 1);
        return { label->text(), font.horizontalAdvance(label->text()), room,
                 label->text().isEmpty() ? 0 : font.height(), inside.height() };
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(&control)) {
        return measureIndicatorButton(*check, font, QStyle::PM_IndicatorWidth,
                                      QStyle::PM_IndicatorHeight, QStyle::PM_CheckBoxLabelSpacing);
    }
    if (const auto *option = qobject_cast<const QRadioButton *>(&control)) {
        return measureIndicatorButton(*option, font, QStyle::PM_ExclusiveIndicatorWidth,
                                      QStyle::PM_ExclusiveIndicatorHeight,
                                      QStyle::PM_RadioButtonLabelSpacing);
    }
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        const int frame = metric(*button, QStyle::PM_DefaultFrameWidth);
        return { button->text(), font.horizontalAdvance(button->text()),
                 button->width() - 2 * frame, font.height(), button->height() - 2 * frame };
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(&control)) {
        if (!frame->title().isEmpty())
            return measureFrame(*frame, font);
    }
    return {};
}

bool hasCaption(const QWidget &control)
{
    return qobject_cast<const QLabel *>(&control) || qobject_cast<const QGroupBox *>(&control)
            || qobject_cast<const QAbstractButton *>(&control);
}

// A caption of a label, a frame or a button, which all share one font; the
// path and the text boxes keep the window's.
bool isSharedCaption(const QWidget &control, const QString &text)
{
    const auto *label = qobject_cast<const QLabel *>(&control);
    if (label)
        return label->frameShape() == QFrame::NoFrame && !text.isEmpty();
    return (qobject_cast<const QAbstractButton *>(&control)
            || qobject_cast<const QGroupBox *>(&control))
            && !text.isEmpty();
}

// Texts that may be cut. The path is the player's own and can be of any
// length. The English ones are wider than their controls even in a narrow
// face at 11 pixels (Liberation Sans Narrow, which scripts/setup installs);
// every other English caption shows whole, some of them in that face.
const std::set<QString> PathLabel = { QStringLiteral("SS") };
const std::set<QString> TooWideInEnglish = {
    QStringLiteral("Label2(0)"), // "Resolution" in 36 pixels
    QStringLiteral("Check4"), // "HW CURSOR(Recommended to Close)" in 177 with its box
};

// Why the layout's metrics cannot be had here, or nothing. On Windows they
// come from the system's own fonts (Segoe UI and Microsoft YaHei); Wine has
// neither, and its stand-ins are of other sizes.
std::string interfaceFontsMissing()
{
#ifdef Q_OS_WIN
    if (!QFontDatabase::hasFamily(QStringLiteral("Microsoft YaHei")))
        return "Windows' own fonts are missing (as under Wine): nothing to measure";
#endif
    return {};
}

struct FitCase
{
    const char *name;
    std::function<void(Editor &)> steps;
    bool english;
};

void PrintTo(const FitCase &fitCase, std::ostream *os)
{
    *os << fitCase.name;
}

void choose(Editor &editor, const char *option)
{
    editor.window.optionButton(option).click();
}

// clang-format off
const FitCase FitCases[] = {
    { "ChineseAtCreation", [](Editor &) {}, false },
    { "ChineseChosen", [](Editor &e) { choose(e, "Option2"); }, false },
    { "EnglishChosen", [](Editor &e) { choose(e, "Option3"); }, true },
    { "ChineseAfterEnglish", [](Editor &e) { choose(e, "Option3"); choose(e, "Option2"); }, false },
    // The status line's English warning is cut; the Chinese save message
    // that replaces it fits, and takes the tooltip away again.
    { "EnglishThenSaved", [](Editor &e) { choose(e, "Option3"); ASSERT_TRUE(e.save()); }, true },
};
// clang-format on

struct CaptionFit : ::testing::TestWithParam<FitCase>
{
    TempFiles files;
    Editor editor;
};

TEST_P(CaptionFit, EveryTextFitsItsControlOrIsAllowedCutWithTheWholeCaptionAsTooltip)
{
    if (const std::string why = interfaceFontsMissing(); !why.empty())
        GTEST_SKIP() << why;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(300))));
    GetParam().steps(editor);

    std::vector<std::string> cut;
    std::set<std::string> captionFonts;
    for (const QString &name : editor.window.controlNamesInTabOrder()) {
        const QWidget &control = editor.window.control(qPrintable(name));
        const Measure shown = measure(control);
        const std::string where = name.toStdString() + " \"" + shown.text.toStdString() + "\"";
        if (!shown.fits()) {
            cut.push_back(where);
            const bool allowed
                    = PathLabel.count(name) || (GetParam().english && TooWideInEnglish.count(name));
            EXPECT_TRUE(allowed) << where << " does not fit: " << shown.advance << " of "
                                 << shown.room << " pixels wide, " << shown.line << " of "
                                 << shown.roomHeight << " high";
        }
        // Only where the pointer can reach does a cut caption need its
        // tooltip; what the setting does may follow it.
        const QRect place(control.mapTo(&editor.window, QPoint(0, 0)), control.size());
        const bool inSight = editor.window.rect().intersects(place);
        // The captions in sight read as one, in a face that stays readable;
        // in Chinese it is the window's own face, and what is not a caption
        // keeps the window's font.
        const QFontInfo font(control.font());
        EXPECT_GE(font.pixelSize(), 11) << where;
        if (inSight && isSharedCaption(control, shown.text)) {
            captionFonts.insert(font.family().toStdString() + " "
                                + std::to_string(font.pixelSize()));
            if (!GetParam().english) {
                EXPECT_EQ(font.family(), QFontInfo(QApplication::font()).family()) << where;
            }
        } else if (inSight && !shown.text.isEmpty()) {
            EXPECT_EQ(control.font(), QApplication::font()) << where;
        }
        if (hasCaption(control)) {
            const bool tipped = inSight && !shown.fits();
            const QString tip = control.toolTip();
            const bool startsWithCaption
                    = !tip.isEmpty() && tip.section(QLatin1Char('\n'), 0, 0) == shown.text;
            EXPECT_EQ(startsWithCaption, tipped)
                    << where << " has the tooltip \"" << tip.toStdString() << "\""
                    << (tipped ? ": it is cut" : ": it fits or is out of sight");
        }
    }
    std::string fonts;
    for (const std::string &font : captionFonts)
        fonts += " \"" + font + "\"";
    EXPECT_EQ(captionFonts.size(), 1u) << "the captions in sight are in" << fonts;
    std::string list;
    for (const std::string &where : cut)
        list += "\n  " + where;
    std::printf("captions in%s; texts cut short (%zu):%s\n", fonts.c_str(), cut.size(),
                list.c_str());
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFit, ::testing::ValuesIn(FitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every window of the program uses the interface font, and it draws the
// layout whole: here WenQuanYi Micro Hei at the 12 pixels the layout was
// drawn for, whose line a text box holds and whose "鼠标1-10" ends where its
// box begins. (The captions share a font of their own, which leaves a pixel
// before each box: CaptionFit above.)
TEST(InterfaceFont, EveryWindowUsesTheFirstCandidateThatDrawsTheLayoutWhole)
{
    if (const std::string why = interfaceFontsMissing(); !why.empty())
        GTEST_SKIP() << why;
    Editor editor;
    const QFont font = editor.window.textBox("Text2").font();
    EXPECT_EQ(font, QApplication::font());
    EXPECT_EQ(font, InterfaceFont());
    EXPECT_TRUE(FontFitsTheLayout(font));
#ifndef Q_OS_WIN
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    EXPECT_EQ(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
#endif
}

// Fonts measured against the layout's tight places: a text box's line and
// the label before it.
TEST(InterfaceFont, ACandidateFitsWhenBoxesShowTheirTextAndLabelsEndBeforeTheirBoxes)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the figures are those of the fonts as drawn on Linux; under Windows the "
                    "window's screenshots in scripts/test-windows check the choice";
#endif
    // clang-format off
    const struct
    {
        const char *family;
        int pixels;
        bool fits;
    } fonts[] = {
        { "WenQuanYi Micro Hei", 12, true },
        { "WenQuanYi Micro Hei", 11, true },
        { "WenQuanYi Micro Hei", 13, false }, // "鼠标1-10" is 52 pixels, 48 before its box
        { "DejaVu Sans", 12, false }, // wide digits: "鼠标1-10" is 51 pixels
        { "WenQuanYi Micro Hei", 24, false }, // a 28-pixel line in a 14-pixel box
    };
    // clang-format on
    for (const auto &row : fonts) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(row.family)))
            continue;
        QFont font(QString::fromLatin1(row.family));
        font.setPixelSize(row.pixels);
        EXPECT_EQ(FontFitsTheLayout(font), row.fits) << row.family << " " << row.pixels;
    }
}

} // namespace

// A tooltip has two parts that change apart: the caption while it is cut,
// then what the control does.
TEST(ToolTip, ACutCaptionComesFirstThenWhatTheControlDoes)
{
    QWidget window;
    window.resize(200, 100);
    CheckBox box(&window);
    box.setGeometry(0, 0, 60, 20);
    const QString cut = QStringLiteral("A caption far too long for sixty pixels");
    const QString does = QStringLiteral("What it does.\nAnd how.");
    // clang-format off
    const struct
    {
        const char *step;
        std::function<void()> act;
        QString tip;
    } steps[] = {
        { "a cut caption alone", [&] { ShowCaption(box, cut); }, cut },
        { "then what it does", [&] { ShowExplanation(box, does); }, cut + "\n" + does },
        { "a caption that fits", [&] { ShowCaption(box, QStringLiteral("Fits")); }, does },
        { "cut again", [&] { ShowCaption(box, cut); }, cut + "\n" + does },
        { "nothing to explain", [&] { ShowExplanation(box, {}); }, cut },
        { "moved out of sight", [&] { box.move(0, 200); ShowCaption(box, cut); }, QString() },
        { "explained out of sight", [&] { ShowExplanation(box, does); }, does },
    };
    // clang-format on
    for (const auto &step : steps) {
        step.act();
        EXPECT_EQ(box.toolTip(), step.tip) << step.step;
    }

    TextBox text(&window);
    ShowExplanation(text, does);
    EXPECT_EQ(text.toolTip(), does);
}
