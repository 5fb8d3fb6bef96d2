/*
 * Asks Qt's accessibility interface what a screen reader would announce for the window's controls:
 * first that focusable ones have distinct, non-blank names, then that names change with the
 * language in a running editor.
 */
#include "editor_window/editor_fixture.h"

#include <QAccessible>

#include <gtest/gtest.h>

namespace {

QString spokenName(QWidget &widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&widget);
    // Without an interface the name is empty, which the callers' checks report as a failure.
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

TEST(Accessibility, EveryControlTheKeyboardReachesHasItsOwnName)
{
    ScriptedPlatform platform;
    Money window(platform);
    QHash<QString, QString> owners;
    for (const QString &name : window.controlNamesInTabOrder()) {
        QWidget *widget = window.findChild<QWidget *>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        // isHidden() rather than !isVisible(): the test never shows the window itself, and
        // children of an unshown window are not visible.
        if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden())
            continue;
        const QString spoken = spokenName(*widget);
        EXPECT_FALSE(spoken.trimmed().isEmpty()) << name.toStdString();
        EXPECT_FALSE(owners.contains(spoken))
                << name.toStdString() << " and " << owners.value(spoken).toStdString()
                << " are both read as " << spoken.toStdString();
        // Keyed by spoken name, so a clash can name both controls.
        owners.insert(spoken, name);
    }
}

TEST(Accessibility, BoxNamesFollowTheLanguage)
{
    TempFiles files;
    Editor editor;
    ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(60))));
    // Held across the language switch, so the same widget must be renamed, not replaced.
    QWidget &resolutions = editor.window.control("Command3");
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("阴影0-5"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("常用分辨率"));
    editor.window.optionButton("Option3").click();
    EXPECT_EQ(spokenName(editor.text("Text1")), QStringLiteral("Clouds0-5"));
    EXPECT_EQ(spokenName(editor.text("Text9")), QStringLiteral("Music"));
    EXPECT_EQ(spokenName(resolutions), QStringLiteral("Common resolutions"));
}
