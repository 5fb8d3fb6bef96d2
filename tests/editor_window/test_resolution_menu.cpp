#include "editor_window/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

const QStringList CommonItems = {
    "Steam Deck 1280×800", "1280×720",  "1366×768",  "1600×900",  "1920×1080",
    "1920×1200",           "2560×1080", "2560×1440", "3440×1440", "3840×2160",
};

struct ResolutionMenuTest : ::testing::Test
{
    TempFiles files;
    Editor editor;
    QString file;
    QList<QSize> screens = { { 2560, 1600 }, { 1920, 1080 } };

    void SetUp() override
    {
        editor.window.setScreenSizes([this] { return screens; });
        file = files.write("game.cfg", patternedCfg(300));
        ASSERT_TRUE(editor.start(file));
        editor.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor.window));
    }

    QWidget &button() { return editor.window.control("Command3"); }

    static QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

    QStringList itemsWhenClicked()
    {
        QTest::mouseClick(&button(), Qt::LeftButton);
        QMenu *menu = openMenu();
        if (!menu)
            return { "(no menu)" };
        QStringList items;
        for (const QAction *item : menu->actions())
            items << item->text();
        menu->close();
        return items;
    }

    QStringList resolution()
    {
        return { editor.text("JJJ", 0).Text(), editor.text("JJJ", 1).Text() };
    }
};

} // namespace

TEST_F(ResolutionMenuTest, OffersEachScreenOnceThenTheDeckThenTheCommonSizes)
{
    screens = { { 2560, 1600 }, { 1920, 1080 }, { 2560, 1600 } };
    EXPECT_EQ(itemsWhenClicked(),
              QStringList({ "本机屏幕 2560×1600", "本机屏幕 1920×1080" }) + CommonItems);

    editor.window.optionButton("Option3").click();
    EXPECT_EQ(itemsWhenClicked(),
              QStringList({ "This screen 2560×1600", "This screen 1920×1080" }) + CommonItems);
    EXPECT_EQ(button().toolTip(), QStringLiteral("Common resolutions"));

    // The list is the screens' when the menu opens: one unplugged, none left.
    screens = { { 3840, 2160 } };
    EXPECT_EQ(itemsWhenClicked(), QStringList({ "This screen 3840×2160" }) + CommonItems);
    screens = {};
    EXPECT_EQ(itemsWhenClicked(), CommonItems);

    editor.window.optionButton("Option2").click();
    EXPECT_EQ(button().toolTip(), QStringLiteral("常用分辨率"));
}

TEST_F(ResolutionMenuTest, TheKeyboardOpensItAndPicksFromWhatTheBoxesHold)
{
    const QByteArray before = TempFiles::read(file);
    // After the height in the tab order, and before the width.
    editor.text("JJJ", 1).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &button());

    const struct
    {
        const char *what;
        Qt::Key open;
        Qt::KeyboardModifiers modifiers;
        int downs; // arrows pressed in the open menu before Enter
        QStringList picked;
    } rows[] = {
        // The boxes hold none of the sizes: the menu opens on its first item.
        { "Space, Enter", Qt::Key_Space, Qt::NoModifier, 0, { "2560", "1600" } },
        // Now it opens on the size the boxes hold, and the arrows go on from there.
        { "Alt+Down, Down, Enter", Qt::Key_Down, Qt::AltModifier, 1, { "1920", "1080" } },
        { "Space, two Downs, Enter", Qt::Key_Space, Qt::NoModifier, 2, { "1280", "720" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        QTest::keyClick(&button(), row.open, row.modifiers);
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        for (int down = 0; down < row.downs; ++down)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(openMenu(), nullptr);
        EXPECT_EQ(resolution(), row.picked);
        EXPECT_EQ(QApplication::focusWidget(), &button());
    }

    // Escape closes it, Down alone goes on to the next control: neither picks.
    QTest::keyClick(&button(), Qt::Key_Space);
    ASSERT_NE(openMenu(), nullptr);
    QTest::keyClick(openMenu(), Qt::Key_Down);
    QTest::keyClick(openMenu(), Qt::Key_Escape);
    EXPECT_EQ(openMenu(), nullptr);
    QTest::keyClick(&button(), Qt::Key_Down);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), &button());
    EXPECT_EQ(resolution(), QStringList({ "1280", "720" }));

    // Nothing reaches the file before Save, which writes both numbers.
    EXPECT_EQ(TempFiles::read(file), before);
    EXPECT_TRUE(editor.save());
    QByteArray expected = before;
    expected[16] = char(1280 & 0xff);
    expected[17] = char(1280 >> 8);
    expected[20] = char(720 & 0xff);
    expected[21] = char(720 >> 8);
    EXPECT_EQ(TempFiles::read(file), expected);
}

TEST_F(ResolutionMenuTest, APickByMouseFillsBothBoxes)
{
    QTest::mouseClick(&button(), Qt::LeftButton);
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QAction *deck = menu->actions().value(2);
    ASSERT_NE(deck, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(deck).center());
    EXPECT_EQ(resolution(), QStringList({ "1280", "800" }));
}

// Run alone in a process of its own by the table below: prints the menu's
// first item, the size of the one screen the platform was given.
TEST(ScreenSizeProbe, DISABLED_PrintsThisScreensItem)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(300))));
    QWidget &button = editor.window.control("Command3");
    QTest::mouseClick(&button, Qt::LeftButton);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // UTF-8 whatever the code page, as the table reads it.
    std::printf("first item: %s\n", menu->actions().value(0)->text().toUtf8().constData());
    menu->close();
}

// The game is given device pixels, and at a fractional scale the logical
// size times the scale is off by one (2560 at 150 % came back as 2561).
TEST(ScreenSizes, AreTheScreensDevicePixelsAtEveryScale)
{
    const QSize screens[]
            = { { 2560, 1440 }, { 1366, 768 }, { 1920, 1080 }, { 1280, 800 }, { 3840, 2160 } };
    const char *scales[] = { "1", "1.25", "1.5", "1.75", "2" };
    TempFiles files;
    for (const QSize &screen : screens) {
        // The headless platform's one screen, as a monitor gives it. Named
        // from the probe's own folder: Qt reads the platform's options up
        // to each colon, and a Windows path has one.
        files.write("screen.json",
                    QStringLiteral(R"({"screens": [{"name": "probe", "width": %1, "height": %2}]})")
                            .arg(screen.width())
                            .arg(screen.height())
                            .toUtf8());
        for (const char *scale : scales) {
            const QString size = QStringLiteral("%1×%2").arg(screen.width()).arg(screen.height());
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 at %2").arg(size, scale)));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
            environment.insert("QT_SCREEN_SCALE_FACTORS", scale);
            QProcess probe;
            probe.setProcessEnvironment(environment);
            probe.setWorkingDirectory(QFileInfo(files.path("screen.json")).absolutePath());
            const QStringList arguments { "--gtest_filter=ScreenSizeProbe.*",
                                          "--gtest_also_run_disabled_tests" };
            probe.start(QCoreApplication::applicationFilePath(), arguments);
            // Under Wine, with other suites running beside, a process now and
            // then fails to start at all: such a start is made once more.
            if (!probe.waitForStarted(60000) && probe.error() == QProcess::FailedToStart)
                probe.start(QCoreApplication::applicationFilePath(), arguments);
            ASSERT_TRUE(probe.waitForFinished(60000)) << qPrintable(probe.errorString());
            const QString out = QString::fromUtf8(probe.readAllStandardOutput());
            EXPECT_EQ(probe.exitCode(), 0) << qPrintable(out);
            EXPECT_TRUE(out.contains("first item: 本机屏幕 " + size)) << qPrintable(out);
        }
    }
}
