// Where Windows keeps its copy of a file under a protected folder, as a
// table of paths: the rule alone, whatever system the test runs on.

#include "settings_file/cfg_virtual_store.h"

#include <QDir>
#include <gtest/gtest.h>

#include <optional>

TEST(VirtualStore, TheCopyOfAFileUnderAProtectedFolder)
{
    const ProtectedFolders folders {
        { "C:\\Program Files", "C:\\Program Files (x86)", "C:\\Program Files", "C:\\WINDOWS" },
        "C:\\Users\\player\\AppData\\Local",
    };
    const struct
    {
        const char *path;
        const char *copy; // none when the rule does not apply
        const char *root;
    } cases[] = {
        { "C:\\Program Files\\Game\\game.cfg",
          "C:\\Users\\player\\AppData\\Local\\VirtualStore\\Program Files\\Game\\game.cfg",
          "C:\\Program Files" },
        { "C:\\Program Files (x86)\\Game\\Data\\game.cfg",
          "C:\\Users\\player\\AppData\\Local\\VirtualStore\\Program Files "
          "(x86)\\Game\\Data\\game.cfg",
          "C:\\Program Files (x86)" },
        // Windows' paths know no case, and either separator.
        { "c:/program files/Game/game.cfg",
          "C:\\Users\\player\\AppData\\Local\\VirtualStore\\program files\\Game\\game.cfg",
          "C:\\Program Files" },
        { "C:\\Windows\\game.cfg",
          "C:\\Users\\player\\AppData\\Local\\VirtualStore\\Windows\\game.cfg", "C:\\WINDOWS" },
        // Not under a protected folder, though a name begins the same way.
        { "C:\\Program Files Games\\game.cfg", nullptr, nullptr },
        { "C:\\Games\\Program Files\\game.cfg", nullptr, nullptr },
        { "D:\\Program Files\\Game\\game.cfg", nullptr, nullptr },
        { "C:\\Program Files", nullptr, nullptr },
        { "C:\\Users\\player\\game.cfg", nullptr, nullptr },
        { "/home/player/game.cfg", nullptr, nullptr },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<QString> copy = VirtualStoreCopy(QString::fromUtf8(c.path), folders);
        EXPECT_EQ(copy.value_or(QStringLiteral("(none)")),
                  c.copy ? QDir::toNativeSeparators(QString::fromUtf8(c.copy).replace('\\', '/'))
                         : QStringLiteral("(none)"));
        const std::optional<QString> root = ProtectedRootOf(QString::fromUtf8(c.path), folders);
        EXPECT_EQ(root.value_or(QStringLiteral("(none)")),
                  QString::fromUtf8(c.root ? c.root : "(none)"));
    }
}

// Without the folders (any system but Windows, or an environment without
// them) the rule never applies.
TEST(VirtualStore, NoFoldersNoCopy)
{
    EXPECT_FALSE(VirtualStoreCopy(QStringLiteral("C:\\Program Files\\Game\\game.cfg"), {}));
    EXPECT_FALSE(VirtualStoreCopy(QStringLiteral("C:\\Program Files\\Game\\game.cfg"),
                                  { { "C:\\Program Files" }, {} }));
}
