/*
 * Checks the editor window's controls against tables written out by hand: place, caption,
 * alignment, typing limit, array indexes and Tab order. The fixture builds a window on a scripted
 * platform whose dialog answers are queued by the test; tests that need focus or visibility call
 * showActive() first, while the others read the window without showing it. A control is looked up
 * by name and index, and its object name joins the two, as in "M255(9)", which is the form used by
 * the Tab lists and the container column. The last test builds no window at all and checks the
 * placement table itself.
 */
#include "editor_window/controls.h"
#include "editor_window/layout_places.h"
#include "editor_window/money.h"
#include "settings_file/cfg_error.h"
#include "support/printers.h"
#include "support/scripted_platform.h"
#include "support/temp_files.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

constexpr int NoIndex = ControlRef::NoIndex;

struct LayoutTest : ::testing::Test
{
    // Declared before the window, which is built on it: members are made in this order and
    // destroyed in reverse, so the platform outlives the window.
    ScriptedPlatform platform;
    Money window { platform };

    QWidget &control(const char *name, int index = NoIndex) { return window.control(name, index); }

    // Finds a widget by its full object name, index included, and gives nullptr when there is
    // none, whereas control() throws for a name or index the window does not have.
    QWidget *built(const char *name) const
    {
        return window.findChild<QWidget *>(QString::fromLatin1(name));
    }

    // Shown as the player gets it, active.
    void showActive()
    {
        window.show();
        window.activateWindow();
        // Key clicks are sent to the focus widget, and there is none until the window is active,
        // so the wait must come before any focus check. ASSERT_TRUE needs a function that returns
        // void, which is why this helper returns nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QString focused() const
    {
        // With no focus widget the result is a text that matches no control, so a comparison fails
        // with a readable message instead of reading through a null pointer.
        const QWidget *widget = QApplication::focusWidget();
        return widget ? widget->objectName() : QStringLiteral("(none)");
    }

    // Tab from the focused control; returns where the focus went.
    QString tab()
    {
        // Some control must have the focus already, since the key goes straight to the focus
        // widget: call showActive() or set the focus first.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return focused();
    }

    // Sets the focus on the named control and gives the names reached after each Tab, so the list
    // has as many entries as steps and leaves out the starting control.
    QStringList tabWalkFrom(const char *name, int index, int steps)
    {
        control(name, index).setFocus(Qt::OtherFocusReason);
        QStringList walk;
        for (int step = 0; step < steps; ++step)
            walk << tab();
        return walk;
    }
};

// Reads the caption through whichever type the widget turns out to be. The casts run from text box
// to label to frame, and what is left is taken to be a button, so a new kind of control in the
// table that is none of these needs a branch of its own before the last line.
QString shownText(QWidget &widget)
{
    if (auto *box = qobject_cast<TextBox *>(&widget))
        return box->Text();
    if (auto *label = qobject_cast<QLabel *>(&widget))
        return label->text();
    if (auto *frame = qobject_cast<QGroupBox *>(&widget))
        return frame->title();
    return qobject_cast<QAbstractButton *>(&widget)->text();
}

// Spells out a run of spaces as a number, so that the width of a gap in a caption can be read and
// compared in the tables.
QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// Passes when the lookup throws a CfgError of the kind MissingArrayElement. A lookup that succeeds
// and a CfgError of another kind are both recorded as failures that do not stop the caller's loop.
void expectMissing(Money &window, const char *name, int index)
{
    try {
        window.control(name, index);
        ADD_FAILURE() << name << "(" << index << ") exists";
    } catch (const CfgError &error) {
        EXPECT_EQ(error.kind(), CfgErrorKind::MissingArrayElement) << name << "(" << index << ")";
    }
}

} // namespace

// Pixels at 96 dpi: twips / 15.
TEST_F(LayoutTest, ControlsSitWhereTheDesignerPutThem)
{
    // clang-format off
    const struct
    {
        const char *name;
        int index;
        // Compared with the class name from the meta-object, which is that of the widget's own
        // class and not of a base: a row that says QLabel fails for a subclass with its own
        // Q_OBJECT, such as the one named PathLine.
        const char *kind;
        const char *container; // empty: the window
        // Relative to the container, as QWidget::geometry() gives it. JJJ(1) at x 138 in Frame2,
        // itself at x 8, therefore stands at x 146 in the window.
        QRect place;
        QString text;
    } rows[] = {
        // On the window, in sight.
        { "Image2", NoIndex, "QLabel", "", { 0, 0, 319, 121 }, "" },
        { "SS", NoIndex, "PathLine", "", { 5, 130, 184, 21 }, "" },
        { "Command1", NoIndex, "QPushButton", "", { 192, 130, 78, 21 }, "打开cfg文件" },
        { "Command2", NoIndex, "QPushButton", "", { 272, 130, 35, 21 }, "保存" },
        { "Frame2", NoIndex, "QGroupBox", "", { 8, 160, 305, 193 }, "游戏设置" },
        { "Frame3", NoIndex, "QGroupBox", "", { 8, 360, 305, 57 }, "Language" },
        // The game settings.
        { "Label2", 0, "QLabel", "Frame2", { 8, 21, 36, 16 }, "分辨率" },
        { "JJJ", 1, "TextBox", "Frame2", { 138, 16, 66, 18 }, "0" },
        { "Label12", NoIndex, "QLabel", "Frame2", { 120, 16, 17, 17 }, " X" },
        { "Command3", NoIndex, "DropDownButton", "Frame2", { 207, 16, 18, 18 }, "" },
        { "Text1", NoIndex, "TextBox", "Frame2", { 56, 40, 57, 18 }, "Text1" },
        { "Label7", NoIndex, "QLabel", "Frame2", { 8, 64, 49, 25 }, "鼠标1-10" },
        { "Check4", NoIndex, "CheckBox", "Frame2", { 120, 112, 177, 25 }, "HW CURSOR(不建议开启)" },
        { "Check5", NoIndex, "CheckBox", "Frame2", { 120, 136, 177, 25 },
          "VBlank" + blanks(3) + "(不建议开启)" },
        { "Text11", NoIndex, "TextBox", "Frame2", { 56, 160, 57, 18 }, "Text11" },
        { "Label1", NoIndex, "StatusLine", "Frame2", { 120, 168, 180, 16 },
          "本程序会直接保存，请注意备份！" },
        // The language choice.
        { "Option3", NoIndex, "OptionButton", "Frame3", { 88, 16, 81, 33 }, "English" },
        { "Option5", NoIndex, "OptionButton", "Frame3", { 232, 16, 65, 33 }, "Slovak" },
        // The stash on the window.
        { "Label3", NoIndex, "QLabel", "", { 16, 528, 377, 17 },
          "阴影0-5" + blanks(7) + "鼠标1-10" + blanks(5) + "热键1-10" + blanks(5) + "地图缩略图"
                  + blanks(4) + "抖动开关" },
        { "Label4", NoIndex, "QLabel", "", { 16, 568, 377, 17 },
          "HW CURSOR" + blanks(5) + "VBlank" + blanks(7) + "未知数值" + blanks(6) + "音乐大小"
                  + blanks(5) + "音效大小" },
        { "Label5", NoIndex, "QLabel", "", { 16, 608, 377, 17 },
          "FX大小" + blanks(8) + "音乐开关" + blanks(5) + "音效开关" + blanks(6) + "FX开关" },
        { "Text5", NoIndex, "TextBox", "", { 336, 544, 57, 18 }, "Text5" },
        { "Text8", NoIndex, "TextBox", "", { 176, 584, 57, 18 }, "Text8" },
        // The stash frames and what they hold.
        { "Frame1", 4, "QGroupBox", "", { 21, 725, 481, 46 }, "时间限制" },
        { "TT", NoIndex, "TextBox", "Frame1(4)", { 80, 17, 41, 18 }, "" },
        { "Option1", 2, "OptionButton", "Frame1(4)", { 328, 20, 146, 16 }, "援军到达(如果有的话)" },
        { "Label2", 12, "QLabel", "Frame1(4)", { 125, 20, 36, 16 }, "分钟" },
        { "Frame1", 0, "QGroupBox", "", { 16, 776, 236, 86 }, "" },
        { "YYY", 0, "TextBox", "Frame1(0)", { 75, 60, 66, 18 }, "0" },
        { "Label2", 1, "QLabel", "Frame1(0)", { 5, 65, 61, 16 }, "3" },
        { "Frame1", 1, "QGroupBox", "", { 264, 792, 236, 86 }, "飞碟" },
        { "Disk", 0, "CheckBox", "Frame1(1)", { 70, 35, 76, 16 }, "可以生产" },
        { "M255", 21, "TextBox", "Frame1(1)", { 160, 60, 66, 18 }, "0" },
        { "Label2", 6, "QLabel", "Frame1(1)", { 10, 35, 61, 16 }, "可否生产：" },
        { "Frame1", 2, "QGroupBox", "", { 0, 880, 236, 156 }, "空军数量" },
        { "M255", 0, "TextBox", "Frame1(2)", { 80, 35, 66, 18 }, "0" },
        { "M255", 9, "TextBox", "Frame1(2)", { 160, 125, 66, 18 }, "0" },
        { "Frame1", 3, "QGroupBox", "", { 256, 880, 236, 156 }, "炮塔限制" },
        { "AirF", 1, "CheckBox", "Frame1(3)", { 40, 57, 76, 16 }, "防空设施" },
        { "AirF", 8, "CheckBox", "Frame1(3)", { 140, 102, 76, 16 }, "莱德风暴" },
        { "Label2", 10, "QLabel", "Frame1(3)", { 160, 15, 36, 16 }, "电脑" },
    };
    // clang-format on
    for (const auto &row : rows) {
        QWidget &widget = control(row.name, row.index);
        const QString name = widget.objectName();
        EXPECT_STREQ(widget.metaObject()->className(), row.kind) << name.toStdString();
        const QWidget *parent = widget.parentWidget();
        // The window is recognised by its address, so the result does not depend on whether it has
        // an object name; any other parent must carry the name in the row, with its index, as in
        // "Frame1(4)".
        EXPECT_EQ(parent == &window ? QString() : parent->objectName(),
                  QString::fromLatin1(row.container))
                << name.toStdString();
        EXPECT_EQ(widget.geometry(), row.place) << name.toStdString();
        EXPECT_EQ(shownText(widget), row.text) << name.toStdString();
    }
}

TEST_F(LayoutTest, OtherSettingsOfTheControls)
{
    // clang-format off
    const struct
    {
        const char *name;
        int index;
        Qt::Alignment alignment;
    } alignments[] = {
        { "SS", NoIndex, Qt::AlignTop | Qt::AlignHCenter },
        { "Label1", NoIndex, Qt::AlignTop | Qt::AlignRight },
        { "Label6", NoIndex, Qt::AlignTop | Qt::AlignLeft },
        { "JJJ", 0, Qt::AlignVCenter | Qt::AlignHCenter },
        { "Text15", NoIndex, Qt::AlignVCenter | Qt::AlignHCenter },
        { "TT", NoIndex, Qt::AlignVCenter | Qt::AlignHCenter },
        { "M255", 20, Qt::AlignVCenter | Qt::AlignHCenter },
        { "Text1", NoIndex, Qt::AlignVCenter | Qt::AlignLeft },
        { "Text4", NoIndex, Qt::AlignVCenter | Qt::AlignLeft },
    };
    // clang-format on
    for (const auto &row : alignments) {
        QWidget &widget = control(row.name, row.index);
        // Labels and text boxes each have an alignment() of their own with no common base for it,
        // so the label cast is tried first and a row that is not a label must be a TextBox.
        const auto *label = qobject_cast<QLabel *>(&widget);
        const Qt::Alignment shown
                = label ? label->alignment() : qobject_cast<TextBox *>(&widget)->alignment();
        EXPECT_EQ(shown, row.alignment) << widget.objectName().toStdString();
    }

    // clang-format off
    const struct
    {
        const char *name;
        int index;
        // 0 means that typing is not limited: TypingIntoTheFieldBoxesIsLimited types seven digits
        // into JJJ(0), which has 0 here, and finds them all there.
        int limit;
    } limits[] = { { "Text1", NoIndex, 1 },  { "Text2", NoIndex, 2 },  { "Text3", NoIndex, 2 },
                   { "Text9", NoIndex, 3 },  { "Text10", NoIndex, 3 }, { "Text11", NoIndex, 3 },
                   { "JJJ", 0, 0 },          { "JJJ", 1, 0 },          { "Text8", NoIndex, 0 },
                   { "Text15", NoIndex, 0 } };
    // clang-format on
    for (const auto &row : limits)
        EXPECT_EQ(window.textBox(row.name, row.index).typingLimit(), row.limit) << row.name;

    // The time-limit group waits for its check box.
    EXPECT_TRUE(control("Check1").isEnabled());
    // These stay disabled until Check1 is ticked, which also keeps them out of the Tab walk;
    // TabIntoTheStash ticks it and finds them in the walk.
    for (QWidget *off : { &control("TT"), &control("Option1", 0), &control("Option1", 1),
                          &control("Option1", 2), &control("Label2", 12) })
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();

    QLabel &path = window.label("SS");
    EXPECT_EQ(path.frameShape(), QFrame::Panel);
    EXPECT_EQ(path.frameShadow(), QFrame::Sunken);
    // Over a frame's tinted inside, a label that filled its background would
    // show as a patch: none does, whether designed opaque or transparent.
    for (const char *name : { "Label1", "Label6", "SS" })
        EXPECT_FALSE(window.label(name).autoFillBackground()) << name;

    QLabel &banner = window.label("Image2");
    // Fatal, because the size comparison after it says nothing about a picture that was not
    // loaded.
    ASSERT_FALSE(banner.pixmap().isNull());
    // Stored at the size it is shown, so that nothing is scaled at start-up;
    // the large picture is there for screens of twice the density.
    EXPECT_EQ(banner.pixmap().size(), banner.size());
    EXPECT_EQ(QImage(QStringLiteral(":/banner@2x.png")).size(), QSize(640, 165));
    // Scaled contents make the label fit its picture to its own rectangle, whichever density of
    // picture is in use.
    EXPECT_TRUE(banner.hasScaledContents());

    for (int index = 12; index <= 16; ++index) {
        // Compared with the size hint and not with fixed pixels, because the size of a text
        // depends on the font of the system the test runs on.
        QLabel &row = window.label("Label", index);
        EXPECT_EQ(row.size(), row.sizeHint()) << index; // AutoSize
    }
    EXPECT_EQ(control("Label", 13).pos(), QPoint(18, 63));

    EXPECT_FALSE(window.textBox("Text15").Text().isEmpty());
    EXPECT_FALSE(window.textBox("Text15").isReadOnly());
}

TEST_F(LayoutTest, InitialStatesAfterShowing)
{
    // isVisible() is false for every child of a window that has not been shown, so the visibility
    // checks below mean something only after this.
    showActive();
    EXPECT_EQ(focused(), QStringLiteral("Text15"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("分辨率及游戏设置编辑器-Steam版"));
    for (int option = 2; option <= 5; ++option) {
        // Kept in a local because constData() points into it: the array must live through both
        // lookups.
        const QByteArray name = "Option" + QByteArray::number(option);
        EXPECT_FALSE(window.optionButton(name.constData()).Value()) << option;
        // Option2 and Option3 are in sight; Option4 and Option5 are built but hidden.
        EXPECT_EQ(control(name.constData()).isVisible(), option <= 3) << option;
    }
    for (const char *check : { "Check1", "Check2", "Check8" })
        EXPECT_EQ(window.checkBox(check).Value(), 0) << check;
    EXPECT_EQ(window.checkBox("AirF", 9).Value(), 0);
}

// Tests both sides of each array: the listed indexes must be found and the others in the tried
// range must throw. A control added to an array without a change to this table fails here.
TEST_F(LayoutTest, ArraysHaveExactlyTheirIndexes)
{
    const struct
    {
        const char *name;
        std::set<int> indexes;
    } arrays[] = {
        { "Frame1", { 0, 1, 2, 3, 4 } },
        { "Label2", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
        { "JJJ", { 0, 1 } },
        { "Option1", { 0, 1, 2 } },
        { "YYY", { 0, 1 } },
        { "M255", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21 } },
        { "AirF", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
        { "Disk", { 0, 1 } },
        { "Label", { 12, 13, 14, 15, 16 } },
    };
    for (const auto &array : arrays) {
        // An array's name without an index is no control either.
        expectMissing(window, array.name, NoIndex);
        // The range starts below zero and runs past 21, the highest index in the table, so it
        // covers both ends and also the gap in M255, where 10 to 19 must be missing.
        for (int index = -2; index <= 25; ++index) {
            if (array.indexes.count(index))
                EXPECT_NO_THROW(window.control(array.name, index)) << array.name << index;
            else
                expectMissing(window, array.name, index);
        }
    }
    // The reverse case: Text1 stands alone, so asking for it with an index must throw too. Timer1
    // is reached through timer1() and is not among the controls.
    expectMissing(window, "Text1", 0);
    expectMissing(window, "Timer1", NoIndex);
}

TEST_F(LayoutTest, TabIndexesRunFromZeroTo97)
{
    // Labels and frames are listed although Tab does not stop at them. Image2 is absent, which
    // accounts for the difference between the 99 names here and the 100 named widgets counted in
    // the tests below.
    const QStringList expected = {
        "Text15",    "Frame2",     "Check2",     "Check3",     "Check4",     "Check5",
        "Check6",    "Check7",     "Check8",     "Text11",     "Text10",     "Text9",
        "Text3",     "Text2",      "Text1",      "JJJ(1)",     "Command3",   "JJJ(0)",
        "Label1",    "Label12",    "Label11",    "Label10",    "Label9",     "Label8",
        "Label7",    "Label6",     "Label2(0)",  "Text14",     "Text13",     "Text12",
        "Text8",     "Text7",      "Text6",      "Text5",      "Text4",      "Frame1(2)",
        "M255(9)",   "M255(4)",    "M255(8)",    "M255(3)",    "M255(7)",    "M255(2)",
        "M255(6)",   "M255(1)",    "M255(5)",    "M255(0)",    "Label2(8)",  "Label2(9)",
        "Label(12)", "Label(13)",  "Label(14)",  "Label(15)",  "Label(16)",  "Command2",
        "Command1",  "Frame1(4)",  "Option1(2)", "Option1(1)", "Option1(0)", "TT",
        "Check1",    "Label2(12)", "Frame1(3)",  "AirF(0)",    "AirF(1)",    "AirF(2)",
        "AirF(3)",   "AirF(4)",    "AirF(5)",    "AirF(6)",    "AirF(7)",    "AirF(8)",
        "AirF(9)",   "Label2(11)", "Label2(10)", "Frame1(1)",  "M255(21)",   "M255(20)",
        "Disk(1)",   "Disk(0)",    "Label2(7)",  "Label2(6)",  "Label2(5)",  "Label2(4)",
        "Frame1(0)", "YYY(1)",     "YYY(0)",     "Label2(3)",  "Label2(2)",  "Label2(1)",
        "Label5",    "Label4",     "Label3",     "SS",         "Frame3",     "Option2",
        "Option3",   "Option4",    "Option5",
    };
    EXPECT_EQ(window.controlNamesInTabOrder(), expected);
}

TEST_F(LayoutTest, TabWalksTheFocusableControlsInTabOrder)
{
    showActive();
    // The full order from the test above, less what cannot take the focus: labels, frames, the
    // disabled time-limit group and the hidden Option4 and Option5. The start, Text15, comes last,
    // so the 56 steps make one full round and prove that the walk closes on itself.
    const QStringList expected = {
        "Check2",   "Check3",  "Check4",   "Check5",   "Check6",  "Check7",  "Check8",   "Text11",
        "Text10",   "Text9",   "Text3",    "Text2",    "Text1",   "JJJ(1)",  "Command3", "JJJ(0)",
        "Text14",   "Text13",  "Text12",   "Text8",    "Text7",   "Text6",   "Text5",    "Text4",
        "M255(9)",  "M255(4)", "M255(8)",  "M255(3)",  "M255(7)", "M255(2)", "M255(6)",  "M255(1)",
        "M255(5)",  "M255(0)", "Command2", "Command1", "Check1",  "AirF(0)", "AirF(1)",  "AirF(2)",
        "AirF(3)",  "AirF(4)", "AirF(5)",  "AirF(6)",  "AirF(7)", "AirF(8)", "AirF(9)",  "M255(21)",
        "M255(20)", "Disk(1)", "Disk(0)",  "YYY(1)",   "YYY(0)",  "Option2", "Option3",  "Text15",
    };
    // Fatal, since a walk that begins elsewhere would differ from the list in every entry.
    ASSERT_EQ(focused(), QStringLiteral("Text15"));
    QStringList walk;
    for (int step = 0; step < expected.size(); ++step)
        walk << tab();
    EXPECT_EQ(walk, expected);
}

TEST_F(LayoutTest, EveryControlComesWithTheWindowAndIsShownWithIt)
{
    // Built whole before it is ever shown, the stash below the window too.
    EXPECT_NE(built("AirF(9)"), nullptr);
    EXPECT_EQ(window.controlNamesInTabOrder().size(), 99);

    showActive();
    // Every control but the two untranslated options is shown.
    int controls = 0;
    // The search goes through all levels, so it also meets the inner parts that Qt or a control
    // makes for itself. Those have no object name and are passed over.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        ++controls;
        const bool untranslated = widget->objectName() == QLatin1String("Option4")
                || widget->objectName() == QLatin1String("Option5");
        // A widget below the window's lower edge still counts as visible for Qt, since isVisible()
        // tells whether it is shown and not whether it falls inside the client area. That is why
        // the stash passes here.
        EXPECT_EQ(widget->isVisible(), !untranslated) << widget->objectName().toStdString();
    }
    EXPECT_EQ(controls, 100);
    // Adds the frame's place to the control's place in it: Frame1(3) is at (256, 880) and AirF(9)
    // at (140, 125) inside, which gives (396, 1005).
    EXPECT_EQ(built("AirF(9)")->mapTo(&window, QPoint(0, 0)), QPoint(256 + 140, 880 + 125));
    EXPECT_EQ(built("AirF(9)")->size(), QSize(76, 16));
}

TEST_F(LayoutTest, TabIntoTheStash)
{
    showActive();
    // JJJ(0) is in sight and Text14 is in the stash, so a single Tab takes the focus below the
    // client area.
    EXPECT_EQ(tabWalkFrom("JJJ", 0, 1), QStringList { "Text14" });
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("42"));
    EXPECT_EQ(window.textBox("Text14").Text(), QStringLiteral("42")); // Tab selects the text

    // Checking the box runs the time-limit handler, which reads the image.
    QByteArray bytes = patternedCfg(300);
    // The image has to be long enough for these two offsets, hence the 300 bytes, where other
    // tests make do with 64.
    bytes[264] = char(30);
    bytes[268] = 0;
    TempFiles files;
    // Queued before the handler runs, because the scripted dialog takes its answer from this list
    // when openAnotherFile() asks.
    platform.openAnswers.push_back(files.write("game.cfg", bytes));
    ASSERT_TRUE(RunHandler(platform, [this] { window.openAnotherFile(); }));
    // One step from the open button goes straight to Check1, as the group between them is still
    // disabled.
    EXPECT_EQ(tabWalkFrom("Command1", NoIndex, 1), QStringList { "Check1" });
    // Space ticks the box by way of the keyboard, so the handler is reached through the widget's
    // own signal and not by a direct call.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(window.checkBox("Check1").Value(), 1);
    EXPECT_FALSE(platform.HasEnded());
    EXPECT_TRUE(control("TT").isEnabled()) << "the click did not reach the handler";

    // Enabled, the group joins the walk between the open button and its box.
    EXPECT_EQ(tabWalkFrom("Command1", NoIndex, 5),
              (QStringList { "Option1(2)", "Option1(1)", "Option1(0)", "TT", "Check1" }));
}

// Types as a player would and compares what is left. The limit counts characters and not the
// value: with a limit of 3, "2550" stops at "255" and "0001" at "000".
TEST_F(LayoutTest, TypingIntoTheFieldBoxesIsLimited)
{
    showActive();
    // clang-format off
    const struct
    {
        const char *name;
        int index;
        QString typed;
        QString expected;
    } rows[] = {
        { "Text1", NoIndex, "12", "1" },       { "Text2", NoIndex, "123", "12" },
        { "Text3", NoIndex, "999", "99" },     { "Text9", NoIndex, "1000", "100" },
        { "Text10", NoIndex, "2550", "255" },  { "Text11", NoIndex, "0001", "000" },
        { "JJJ", 0, "1920000", "1920000" },    { "JJJ", 1, "10800", "10800" },
        { "Text8", NoIndex, "123456", "123456" },
    };
    // clang-format on
    for (const auto &row : rows) {
        TextBox &box = window.textBox(row.name, row.index);
        box.setFocus(Qt::OtherFocusReason);
        // Empties the box by keyboard first; what the box held before would otherwise use up part
        // of the limit.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, row.typed);
        EXPECT_EQ(box.Text(), row.expected) << row.name << row.index;
    }

    // A value the program puts in is shown whole.
    TextBox &shadow = window.textBox("Text1");
    // Two characters in a box limited to one: the limit holds for typing and not for values set by
    // the program. Being over the limit already, the box takes no further digit.
    shadow.setTextWhole(QStringLiteral("12"));
    QTest::keyClicks(&shadow, QStringLiteral("3"));
    EXPECT_EQ(shadow.Text(), QStringLiteral("12"));
}

TEST_F(LayoutTest, WindowHasAFixedSizeAndNoMaximize)
{
    showActive();
    EXPECT_EQ(window.size(), QSize(320, 440));
    EXPECT_EQ(window.minimumSize(), QSize(320, 440));
    EXPECT_EQ(window.maximumSize(), QSize(320, 440));
    // With the smallest and largest size equal, Qt holds a resize to that size, so the doubled
    // size asked for here has no effect.
    window.resize(640, 880);
    EXPECT_EQ(window.size(), QSize(320, 440));

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

// Only the controls meant to be seen reach into the client area; the stash
// lies wholly below it.
TEST_F(LayoutTest, OnlyTheVisibleTablesReachTheClientArea)
{
    // Judged by place and not by visibility, so the hidden Option4 and Option5 belong to the set
    // as well.
    const QSet<QString> inSight = {
        "Image2",  "SS",      "Command1", "Command2", "Frame2", "Frame3",  "Text15", "Label2(0)",
        "JJJ(0)",  "Label12", "JJJ(1)",   "Command3", "Label6", "Text1",   "Check2", "Check7",
        "Label7",  "Text2",   "Check3",   "Check8",   "Label8", "Text3",   "Check6", "Label9",
        "Text9",   "Check4",  "Label10",  "Text10",   "Check5", "Label11", "Text11", "Label1",
        "Option2", "Option3", "Option4",  "Option5",
    };
    const QRect clientArea(0, 0, 320, 440);
    QSet<QString> reaching;
    int controls = 0;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue; // a control's own parts
        ++controls;
        // Moved into window coordinates first, because a control's own position counts from its
        // frame: Label(13) is at y 63 in its parent, yet has to be measured from the top of the
        // window.
        const QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // Touching the client area at all counts as reaching it; a control that does not must
        // start at y 440 or lower, so one lying off to the side fails too.
        if (place.intersects(clientArea))
            reaching << widget->objectName();
        else
            EXPECT_GE(place.top(), 440) << widget->objectName().toStdString();
    }
    EXPECT_EQ(reaching, inSight);
    EXPECT_EQ(controls, 100); // the 99 with a tab index, and the banner
}

// Every control in sight lies inside the frame that holds it and inside the
// window, as the table places it: a row added or moved without the rest
// fails here, with no display. The credit line's left edge alone is meant
// to lie outside the window.
TEST(LayoutTable, EveryControlInSightLiesInsideItsFrameAndTheWindow)
{
    const QRect window(QPoint(0, 0), WindowSize);
    int checked = 0;
    for (const PlacedControl &control : PlacedControls()) {
        if (!control.inSight)
            continue;
        SCOPED_TRACE(control.name.toStdString());
        ++checked;
        QRect place = control.place;
        // Moves the left edge alone and keeps the right one, so the credit line is still held to
        // the window on its other three sides.
        if (control.name == QLatin1String("Text15"))
            place.setLeft(0);
        EXPECT_TRUE(window.contains(place))
                << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
        if (control.container.isEmpty())
            continue;
        const PlacedControl *frame = FindPlaced(control.container);
        ASSERT_NE(frame, nullptr);
        // Uses the place as the table gives it, so both rectangles have to be in window
        // coordinates, unlike the container-relative places in the first test of LayoutTest.
        EXPECT_TRUE(frame->place.contains(control.place))
                << "outside " << control.container.toStdString();
    }
    // Keeps the loop from passing without having looked at anything, for instance when no row is
    // marked as in sight.
    EXPECT_EQ(checked, 34); // the 36 that reach the window, but Czech and Slovak
}
