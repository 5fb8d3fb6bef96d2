// Opening a file from the desktop: named on the command line at start-up,
// or dropped onto the window later. Either is opened as a file picked in the
// dialog is, with the same checks and boxes.

#include "editor_window/editor_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

using Kind = ScriptedPlatform::CallKind;

namespace {

const QString Warning = QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~");

QByteArray withMusic(int volume, int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    bytes[36] = char(volume);
    return bytes;
}

std::unique_ptr<QMimeData> dragOf(const QList<QUrl> &urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    // File managers offer the names as text too, which a text box would
    // take for itself.
    QStringList names;
    for (const QUrl &url : urls)
        names << url.toString();
    data->setText(names.join(QLatin1Char('\n')));
    return data;
}

// Drags data over target and drops it there, as the platform delivers a
// drag: the enter event finds the widget that takes the drop.
bool dragAndDrop(QWidget &target, const QMimeData &data)
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return true;
}

} // namespace

TEST(StartUpFile, OpensAfterTheWarningAndTheSecondCopyTestWithoutTheDialog)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;

    ASSERT_TRUE(editor.startWithFile(path));

    const auto &calls = editor.platform.calls;
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::MsgBox);
    EXPECT_EQ(calls[0].text, Warning);
    EXPECT_EQ(calls[1].kind, Kind::PrevInstance);
    EXPECT_TRUE(editor.platform.callsOf(Kind::OpenDialog).empty());
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
    EXPECT_TRUE(editor.window.isVisible());
    EXPECT_EQ(editor.shownPath(), path);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("42"));

    // The open button still asks the dialog afterwards.
    const QString other = files.write("other.cfg", withMusic(7));
    EXPECT_TRUE(editor.open(other));
    EXPECT_EQ(editor.platform.callsOf(Kind::OpenDialog).size(), 1u);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("7"));
}

TEST(StartUpFile, ASecondCopyEndsBeforeItOpensTheFile)
{
    TempFiles files;
    const QString path = files.write("game.cfg", withMusic(42));
    Editor editor;
    editor.platform.previousInstance = true;

    EXPECT_FALSE(editor.startWithFile(path));

    EXPECT_EQ(editor.platform.boxPrompts(), (QStringList { Warning, "程序已经运行！" }));
    EXPECT_TRUE(editor.platform.HasEnded());
    EXPECT_TRUE(editor.window.CfgPath().isEmpty());
}

TEST(Drop, ADroppedFileOpensAsIfPickedAndSaveWritesIt)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString dropped = files.write("dropped.cfg", withMusic(7, 80));
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    editor.text("Text9").setText(QStringLiteral("99")); // lost, as with the open button

    const auto data = dragOf({ QUrl::fromLocalFile(dropped) });
    ASSERT_TRUE(dragAndDrop(editor.window, *data));

    // In the system's own form, as the dialog gives it.
    EXPECT_EQ(editor.window.CfgPath(), QDir::toNativeSeparators(dropped));
    EXPECT_EQ(editor.shownPath(), QDir::toNativeSeparators(dropped));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("7"));
    EXPECT_EQ(editor.platform.callsOf(Kind::OpenDialog).size(), 1u); // only the start-up one
    editor.text("Text9").setText(QStringLiteral("8"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(dropped), withMusic(8, 80));
    EXPECT_EQ(TempFiles::read(first), withMusic(42));
}

// A file dragged over a text box is the window's to open: the box takes no
// text from it.
TEST(Drop, AFileDroppedOnATextBoxOpensTheFile)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString dropped = files.write("dropped.cfg", withMusic(7));
    Editor editor;
    ASSERT_TRUE(editor.start(first));

    const auto data = dragOf({ QUrl::fromLocalFile(dropped) });
    ASSERT_TRUE(dragAndDrop(editor.text("Text10"), *data));

    EXPECT_EQ(editor.window.CfgPath(), QDir::toNativeSeparators(dropped));
    EXPECT_EQ(editor.text("Text10").Text(), QString::number(quint8(withMusic(7)[40])));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("7"));
}

TEST(Drop, ARefusedFileChangesNothing)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString tooShort = files.write("short.cfg", patternedCfg(49));
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    editor.text("Text9").setText(QStringLiteral("99"));

    const auto data = dragOf({ QUrl::fromLocalFile(tooShort) });
    ASSERT_TRUE(dragAndDrop(editor.window, *data));

    EXPECT_EQ(editor.platform.boxPrompts(), (QStringList { Warning, "文件长度太小！" }));
    EXPECT_EQ(editor.platform.callsOf(Kind::MsgBox).back().title, QStringLiteral("程序终止"));
    EXPECT_FALSE(editor.platform.HasEnded());
    EXPECT_EQ(editor.window.CfgPath(), first);
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("99"));
    EXPECT_EQ(TempFiles::read(tooShort), patternedCfg(49));
}

TEST(Drop, OnlyOneLocalFileIsTaken)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString a = files.write("a.cfg", withMusic(1));
    const QString b = files.write("b.cfg", withMusic(2));
    Editor editor;
    ASSERT_TRUE(editor.start(first));

    const QList<QUrl> refused[] = {
        { QUrl::fromLocalFile(a), QUrl::fromLocalFile(b) },
        { QUrl(QStringLiteral("https://example.invalid/game.cfg")) },
    };
    for (const QList<QUrl> &urls : refused) {
        const auto data = dragOf(urls);
        EXPECT_FALSE(dragAndDrop(editor.window, *data));
    }
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    EXPECT_FALSE(dragAndDrop(editor.window, text));

    EXPECT_EQ(editor.window.CfgPath(), first);
    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
}
