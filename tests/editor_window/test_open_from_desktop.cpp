// Opening a file from the desktop: named on the command line at start-up,
// or dropped onto the window later. Either is opened as a file picked in the
// dialog is, with the same checks and boxes.

#include "editor_window/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using Kind = ScriptedPlatform::CallKind;

namespace {

const QString Warning = QStringLiteral("注意~此功能将改变游戏设置数据~请注意备份~");

QByteArray withMusic(int volume, int length = 64)
{
    QByteArray bytes = patternedCfg(length);
    bytes[36] = char(volume);
    return bytes;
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

namespace {

// Where a drag is let go, and what the window does with it.
enum class DropOnto { Window, TextBox };

struct DropCase
{
    const char *name;
    // What the drag carries, given the file that may be opened.
    std::function<std::unique_ptr<QMimeData>(const QString &dropped, const TempFiles &files)>
            carries;
    DropOnto onto;
    bool opens; // otherwise the window does not take the drag at all
};

std::unique_ptr<QMimeData> theFile(const QString &dropped, const TempFiles &)
{
    return DragOf({ QUrl::fromLocalFile(dropped) });
}

// A file refused as unusable is told as a file picked in the dialog is: see
// the refusal table in test_open_save.cpp. A drag that carries anything but
// one local file is not taken.
const DropCase DropCases[] = {
    { "OneFileOnTheWindow", theFile, DropOnto::Window, true },
    // A text box passes the file on to the window and takes no text from it.
    { "OneFileOnATextBox", theFile, DropOnto::TextBox, true },
    { "TwoFiles",
      [](const QString &dropped, const TempFiles &files) {
          return DragOf({ QUrl::fromLocalFile(dropped),
                          QUrl::fromLocalFile(files.write("b.cfg", withMusic(2))) });
      },
      DropOnto::Window, false },
    { "ARemoteFile",
      [](const QString &, const TempFiles &) {
          return DragOf({ QUrl(QStringLiteral("https://example.invalid/game.cfg")) });
      },
      DropOnto::Window, false },
    { "TextAlone",
      [](const QString &, const TempFiles &) {
          auto data = std::make_unique<QMimeData>();
          data->setText(QStringLiteral("just text"));
          return data;
      },
      DropOnto::Window, false },
};

class Drop : public ::testing::TestWithParam<DropCase>
{
};

} // namespace

// A file taken from a drop opens as if picked with the open button: the
// edits before it are dropped with the file they were for, and Save writes
// the dropped file.
TEST_P(Drop, OpensOneLocalFileAsIfPicked)
{
    const DropCase &c = GetParam();
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    const QString dropped = files.write("dropped.cfg", withMusic(7, 80));
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    editor.text("Text9").setText(QStringLiteral("99"));

    const auto data = c.carries(dropped, files);
    QWidget &target = c.onto == DropOnto::Window ? static_cast<QWidget &>(editor.window)
                                                 : editor.text("Text10");
    EXPECT_EQ(DragAndDrop(target, *data), c.opens);

    EXPECT_EQ(editor.platform.boxPrompts(), QStringList { Warning });
    EXPECT_EQ(editor.platform.callsOf(Kind::OpenDialog).size(), 1u); // only the start-up one
    if (!c.opens) {
        EXPECT_EQ(editor.window.CfgPath(), first);
        EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("99"));
        return;
    }
    // In the system's own form, as the dialog gives it.
    EXPECT_EQ(editor.window.CfgPath(), QDir::toNativeSeparators(dropped));
    EXPECT_EQ(editor.shownPath(), QDir::toNativeSeparators(dropped));
    EXPECT_EQ(editor.text("Text9").Text(), QStringLiteral("7"));
    EXPECT_EQ(editor.text("Text10").Text(), QString::number(quint8(withMusic(7, 80)[40])));
    editor.text("Text9").setText(QStringLiteral("8"));
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(TempFiles::read(dropped), withMusic(8, 80));
    EXPECT_EQ(TempFiles::read(first), withMusic(42));
}

INSTANTIATE_TEST_SUITE_P(Drags, Drop, ::testing::ValuesIn(DropCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A dropped name that is not UTF-8 is refused as the command line refuses
// it, and the file whose name it would read as, beside it, is not opened.
TEST(Drop, ANameThatIsNotUtf8IsRefused)
{
    TempFiles files;
    const QString first = files.write("first.cfg", withMusic(42));
    // The file whose name the address reads as, where the system can name
    // it (Wine under the GB18030 code page cannot).
    QFile beside(files.path(QString(QChar(0xFFFD)) + QStringLiteral(".cfg")));
    if (beside.open(QIODevice::WriteOnly))
        beside.write(withMusic(7));
    beside.close();
    Editor editor;
    ASSERT_TRUE(editor.start(first));
    QUrl dropped = QUrl::fromLocalFile(files.path("x.cfg"));
    dropped.setPath(dropped.path(QUrl::FullyEncoded)
                            .replace(QStringLiteral("/x.cfg"), QStringLiteral("/%FF.cfg")),
                    QUrl::TolerantMode);
    // Read as text, it names the file beside it.
    ASSERT_EQ(QFileInfo(dropped.toLocalFile()).fileName(), QString(QChar(0xFFFD)) + ".cfg");
    const auto data = DragOf({ dropped });
    EXPECT_TRUE(DragAndDrop(editor.window, *data));
    const QStringList prompts = editor.platform.boxPrompts();
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts.last().contains(QStringLiteral("UTF-8"))) << prompts.last().toStdString();
    EXPECT_EQ(editor.window.CfgPath(), first);
}
