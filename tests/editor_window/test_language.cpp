#include "editor_window/editor_fixture.h"
#include "editor_window/texts.h"
#include "support/cfg_lengths.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

namespace {

// One control's caption in both languages. Index -1 marks a control that stands alone; 0 and up
// picks an element of a control array, whose object name then reads like Label2(0).
struct Caption
{
    const char *name;
    int index;
    const char *chinese;
    const char *english;
};

// The captions that follow the language, written out independently of the
// window's own table.
// clang-format off
const Caption Switched[] = {
    { "Label1", -1, "本程序会直接保存，请注意备份！", "Save will overwrite the original file！" },
    { "Label2", 0, "分辨率", "Resolution" },
    { "Label6", -1, "阴影0-5", "Clouds0-5" },
    { "Label7", -1, "鼠标1-10", "Mouse1-10" },
    { "Label8", -1, "热键1-10", "Kyes1-10" },
    { "Label9", -1, "音乐大小", "Music" },
    { "Label10", -1, "音效大小", "Volce" },
    { "Label11", -1, "FX大小", "FX" },
    { "Check2", -1, "缩略地图", "Radar" },
    { "Check3", -1, "画面抖动", "Quake" },
    { "Check4", -1, "HW CURSOR(不建议开启)", "HW CURSOR(Recommended to Close)" },
    { "Check5", -1, "VBlank   (不建议开启)", "VBlank   (Recommended to Close)" },
    { "Check6", -1, "FX开关", "FX" },
    { "Check7", -1, "音效开关", "Volce" },
    { "Check8", -1, "音乐开关", "Music" },
    { "Frame2", -1, "游戏设置", "Game Option" },
    { "Command1", -1, "打开Cfg文件", "*.cfg File" },
    { "Command2", -1, "保存", "Save" },
};
// clang-format on

const QString ChineseTitle = QStringLiteral("分辨率及游戏设置编辑器-Steam版");
// Set by choosing English and kept from then on: going back to Chinese does not bring the Chinese
// title back.
const QString EnglishTitle = QStringLiteral("Game Option - Orv Steam Version");

// Every caption and text on the window, by control name.
QMap<QString, QString> allTexts(Money &window)
{
    QMap<QString, QString> texts;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Widgets without a name are a control's own parts, and in the map they would all land on
        // one empty key.
        if (widget->objectName().isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts[widget->objectName()] = label->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts[widget->objectName()] = frame->title();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts[widget->objectName()] = button->text();
        else if (auto *box = qobject_cast<QLineEdit *>(widget))
            texts[widget->objectName()] = box->text();
    }
    texts[QStringLiteral("title")] = window.windowTitle();
    return texts;
}

// Starts an editor on a real file before each test. The files are declared first and so destroyed
// last, after the editor that has one of them open.
struct LanguageTest : ::testing::Test
{
    TempFiles files;
    Editor editor;

    // A failed assertion in SetUp keeps the test body from running, so no test goes on with an
    // editor that did not start.
    void SetUp() override { ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(300)))); }

    void choose(const char *option) { editor.window.optionButton(option).click(); }

    void expectColumn(bool english)
    {
        for (const Caption &c : Switched) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(editor.window.caption(c.name, c.index),
                      QString::fromUtf8(english ? c.english : c.chinese));
        }
    }
};

} // namespace

// Before a choice the window is already Chinese, apart from a lower-case cfg on the open button.
// The expected map is therefore the starting snapshot with that one entry replaced, so a change to
// the title or a text box would show too.
TEST_F(LanguageTest, ChineseFirstChangesOnlyTheOpenButton)
{
    QMap<QString, QString> expected = allTexts(editor.window);
    expected[QStringLiteral("Command1")] = QStringLiteral("打开Cfg文件");
    EXPECT_EQ(editor.window.caption("Command1"), QStringLiteral("打开cfg文件"));

    choose("Option2");

    EXPECT_EQ(allTexts(editor.window), expected);
    EXPECT_TRUE(editor.window.optionButton("Option2").Value());
}

// The way through English and back is not a full round trip: the captions return to Chinese, the
// title does not.
TEST_F(LanguageTest, EnglishThenChineseKeepsTheEnglishTitle)
{
    const QMap<QString, QString> before = allTexts(editor.window);
    choose("Option3");
    expectColumn(true);
    EXPECT_EQ(editor.window.windowTitle(), EnglishTitle);
    EXPECT_FALSE(editor.window.optionButton("Option2").Value());

    choose("Option3"); // choosing it again sets the same texts
    expectColumn(true);

    choose("Option2");
    expectColumn(false);
    EXPECT_EQ(editor.window.windowTitle(), EnglishTitle);
    EXPECT_FALSE(editor.window.optionButton("Option3").Value());

    // Nothing outside the table changed on the way.
    QMap<QString, QString> after = allTexts(editor.window);
    for (const Caption &c : Switched) {
        // Rebuilds the object name that is the map's key: Label2 with index 0 gives Label2(0), and
        // a negative index gives the bare name.
        const QString key = c.index < 0 ? QString::fromLatin1(c.name)
                                        : QStringLiteral("%1(%2)").arg(c.name).arg(c.index);
        after.remove(key);
    }
    after.remove(QStringLiteral("title"));
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        EXPECT_EQ(it.value(), before.value(it.key())) << it.key().toStdString();
}

// Choosing English changes the caption on the status line, but the messages written there later,
// and the main text of the boxes, stay Chinese.
TEST_F(LanguageTest, StatusTextsAndBoxesStayChineseInEnglish)
{
    choose("Option3");
    EXPECT_EQ(editor.status(), QStringLiteral("Save will overwrite the original file！"));

    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), QStringLiteral("保存完毕！"));
    EXPECT_TRUE(RunHandler(editor.platform, [this] { editor.window.restoreStatusLine(); }));
    EXPECT_EQ(editor.status(), QStringLiteral("本程序会直接保存，请注意备份！"));

    editor.text("Text9").setText(QStringLiteral("-1"));
    // save() is true here too, though the value -1 is refused, so its result does not tell whether
    // the file was written; the box does.
    EXPECT_TRUE(editor.save());
    EXPECT_TRUE(editor.platform.boxPrompts().last().startsWith(QStringLiteral("“音乐大小”")));
}

namespace {

// Looks for one character in the main block of Chinese characters, U+4E00 to U+9FFF. Full-width
// punctuation lies outside it, so the ！ (U+FF01) that ends the English warning would not count as
// Chinese.
bool hasChinese(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

} // namespace

// Every setting the player sees says what it does, in the interface's
// language, with the range its caption gives; a switch also says what grayed
// means.
TEST_F(LanguageTest, EverySettingExplainsItselfInTheInterfacesLanguage)
{
    // clang-format off
    const struct
    {
        const char *name;
        int index;
        const char *range; // as the caption gives it, or none
        bool isSwitch;
    } settings[] = {
        { "JJJ", 0, nullptr, false },     { "JJJ", 1, nullptr, false },
        { "Text1", -1, "0-5", false },    { "Text2", -1, "1-10", false },
        { "Text3", -1, "1-10", false },   { "Text9", -1, nullptr, false },
        { "Text10", -1, nullptr, false }, { "Text11", -1, nullptr, false },
        { "Check2", -1, nullptr, true },  { "Check3", -1, nullptr, true },
        { "Check4", -1, nullptr, true },  { "Check5", -1, nullptr, true },
        { "Check6", -1, nullptr, true },  { "Check7", -1, nullptr, true },
        { "Check8", -1, nullptr, true },
    };
    // clang-format on
    const auto tips = [&] {
        // Reads the tooltips afresh on each call, in the order of the table, so that the lists can
        // be matched by position.
        QStringList shown;
        for (const auto &setting : settings)
            shown << editor.window.control(setting.name, setting.index).toolTip();
        return shown;
    };
    const QStringList chinese = tips();
    choose("Option3");
    const QStringList english = tips();
    for (std::size_t i = 0; i < std::size(settings); ++i) {
        const auto &setting = settings[i];
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(setting.name).arg(setting.index).toStdString());
        const QString &zh = chinese[int(i)];
        const QString &en = english[int(i)];
        EXPECT_TRUE(hasChinese(zh)) << zh.toStdString();
        EXPECT_FALSE(en.isEmpty());
        EXPECT_FALSE(hasChinese(en)) << en.toStdString();
        // No tooltip is another's: each says what its own setting does.
        EXPECT_EQ(chinese.count(zh), 1) << zh.toStdString();
        EXPECT_EQ(english.count(en), 1) << en.toStdString();
        if (setting.range) {
            EXPECT_TRUE(zh.contains(QLatin1String(setting.range))) << zh.toStdString();
            EXPECT_TRUE(en.contains(QLatin1String(setting.range))) << en.toStdString();
        }
        // Compared with the flag, so it holds both ways: a switch has to explain grayed, and a
        // number box such as Text1 must not mention it.
        EXPECT_EQ(zh.contains(QStringLiteral("灰色")), setting.isSwitch) << zh.toStdString();
        EXPECT_EQ(en.contains(QStringLiteral("Grayed")), setting.isSwitch) << en.toStdString();
    }
    choose("Option2");
    EXPECT_EQ(tips(), chinese);
}

namespace {

// A box the player meets after start-up, and what it says: the Chinese
// prompt always, and in English below it once English is chosen.
struct BoxCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must not repeat.
    const char *name;
    // Makes the box appear in an editor that has game.cfg (64 bytes) open.
    std::function<void(Editor &editor, const TempFiles &files)> provoke;
    // Only how the box's main text has to begin; %1 stands for the path of game.cfg, filled in by
    // the test.
    QString chinese;
    // Checked the same way, but against the box's informative text.
    QString english;
};

const BoxCase BoxCases[] = {
    { "ATooShortFile",
      [](Editor &editor, const TempFiles &files) {
          editor.open(files.write("short.cfg", patternedCfg(CfgLengths::TooShortToLoad)));
      },
      QStringLiteral("文件长度太小！"),
      QStringLiteral("The file is too short for a settings file.") },
    { "ADamagedSwitch",
      [](Editor &editor, const TempFiles &files) {
          editor.open(files.write("switch.cfg", withByte(patternedCfg(64), 25, 200)));
      },
      QStringLiteral("文件第 25 字节的开关值是 200，只能是 0、1 或 2！"),
      QStringLiteral("The switch at byte 25 of the file holds 200; it can only be 0, 1 or 2.") },
    // The field goes by its name for scripts in English, and the codec's
    // reason is told in the box's language.
    { "AValueThatCannotBeStored",
      [](Editor &editor, const TempFiles &) {
          // 16777216 is 2 to the 24th, so by the rule in the message -16777216 could be stored
          // while -1 cannot.
          editor.text("Text9").setText(QStringLiteral("-1"));
          editor.save();
      },
      QStringLiteral(
              "“音乐大小”的值“-1”无法保存：负数 -1 无法存成字节（只有 16777216 的倍数可以）。\n"
              "文件没有改动。"),
      QStringLiteral(
              "The value “-1” of “music” cannot be stored: the negative number -1 cannot "
              "be stored as bytes (only multiples of 16777216 can)\nThe file is unchanged.") },
    // The file layer's reasons, in each language, each beginning its line.
    { "AFolderInTheFilesPlace",
      [](Editor &editor, const TempFiles &files) {
          // The file has to go first, since a directory cannot be made under a name already taken.
          const QString path = files.path("game.cfg");
          QFile::remove(path);
          QDir().mkdir(path);
          editor.open(path);
      },
      QStringLiteral("无法读取文件！\n%1\n这是一个文件夹，不是文件。"),
      QStringLiteral("Cannot read the file: %1\nThis is a folder, not a file") },
    { "AFileCutShortBelowTheFields",
      [](Editor &editor, const TempFiles &files) {
          writtenByTheGame(files.path("game.cfg"),
                           patternedCfg(CfgLengths::LongestWithoutEveryField));
          editor.save();
      },
      QStringLiteral("文件没有保存成功！\n%1\n这个文件已被改短，只有 %2 "
                     "个字节，放不下编辑器的数值（需要 %3 个字节）。")
              .replace(QLatin1String("%2"), QString::number(CfgLengths::LongestWithoutEveryField))
              .replace(QLatin1String("%3"), QString::number(CfgFieldsEnd())),
      QStringLiteral("The file was not saved.\n%1\nThe file has been cut short to %2 bytes, too "
                     "short for the fields (they need %3 bytes)")
              .replace(QLatin1String("%2"), QString::number(CfgLengths::LongestWithoutEveryField))
              .replace(QLatin1String("%3"), QString::number(CfgFieldsEnd())) },
    { "AFileChangedSinceItWasOpened",
      [](Editor &editor, const TempFiles &files) {
          // The length stays 64, so the change cannot be told by the file's size.
          writtenByTheGame(files.path("game.cfg"), withByte(patternedCfg(64), 40, 11));
          editor.save();
      },
      QStringLiteral("打开之后，这个文件已被其他程序改动过：\n%1\n"),
      QStringLiteral("Another program has changed this file since it was opened:\n%1\n") },
    // A problem told inside another message is told in the same language.
    { "NoTimeLimitInTheFile",
      [](Editor &editor, const TempFiles &) { editor.window.checkBox("Check1").click(); },
      QStringLiteral("无法显示时间限制：\n文件只有 64 个字节，没有时间限制（第 264 字节）。"),
      QStringLiteral("The time limit cannot be shown:\n"
                     "The file has only 64 bytes, so there is no time limit (byte 264).") },
    { "RestoringTheBackup",
      [](Editor &editor, const TempFiles &files) {
          files.write("game.cfg.bak", patternedCfg(64));
          RunHandler(editor.platform, [&editor] { editor.window.restoreBackup(); });
      },
      QStringLiteral("要用备份恢复这个文件吗？\n%1\n"),
      QStringLiteral("Restore this file from its backup?\n%1\n") },
};

// Carries only the parameter. Files and editor are made inside the test, because it needs a new
// pair for each language.
class Boxes : public ::testing::TestWithParam<BoxCase>
{
};

} // namespace

TEST_P(Boxes, KeepTheirChineseTextAndAddTheEnglishInEnglish)
{
    const BoxCase &c = GetParam();
    for (const bool english : { false, true }) {
        SCOPED_TRACE(english ? "in English" : "in Chinese");
        TempFiles files;
        const QString path = files.write("game.cfg", patternedCfg(64));
        Editor editor;
        ASSERT_TRUE(editor.start(path));
        editor.window.optionButton(english ? "Option3" : "Option2").click();

        c.provoke(editor, files);

        // The count is asserted, not just expected, because the lines below index both boxes.
        const auto boxes = editor.platform.callsOf(ScriptedPlatform::CallKind::MsgBox);
        ASSERT_EQ(boxes.size(), 2u); // the start-up warning, then this one
        EXPECT_TRUE(boxes[0].informative.isEmpty()); // no language is chosen yet
        const ScriptedPlatform::Call &box = boxes[1];
        // Only the beginning is compared: some rows stop after the line with the path, and what
        // the box says beyond that is left open.
        EXPECT_TRUE(box.text.startsWith(Filled(c.chinese, { path }))) << box.text.toStdString();
        if (english) {
            EXPECT_TRUE(box.informative.startsWith(Filled(c.english, { path })))
                    << box.informative.toStdString();
        } else {
            EXPECT_TRUE(box.informative.isEmpty()) << box.informative.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AfterStartUp, Boxes, ::testing::ValuesIn(BoxCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A value is put in once, as it is: a path with a % sign in it is not
// filled in again, and a number that stands twice is filled twice.
TEST(BoxTexts, FillEachValueInOnceAsItIs)
{
    // Filling one placeholder after another would find the %2 inside the first value and give "acb
    // / c".
    EXPECT_EQ(Filled(QStringLiteral("%1 / %2"), { QStringLiteral("a%2b"), QStringLiteral("c") }),
              QStringLiteral("a%2b / c"));
    EXPECT_EQ(Filled(QStringLiteral("in %1, out of %1"), { QStringLiteral("C:\\Program Files") }),
              QStringLiteral("in C:\\Program Files, out of C:\\Program Files"));
    // A % with no digit after it is ordinary text and stays.
    EXPECT_EQ(Filled(QStringLiteral("100% of %1"), { QStringLiteral("x") }),
              QStringLiteral("100% of x"));
}

namespace {

// The locale the window is started in, for one test, and put back after it.
class WindowLocale
{
public:
    explicit WindowLocale(const char *locale) : saved_(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", locale);
    }
    ~WindowLocale() { qputenv("LC_ALL", saved_); }

private:
    QByteArray saved_;
};

} // namespace

// Under a Traditional Chinese locale every Chinese text of the window is
// Traditional, the boxes' too; English stays English, and the boxes keep
// their Chinese above it.
TEST(TraditionalChinese, SpeaksTheWholeWindowAndItsBoxes)
{
    // clang-format off
    const struct
    {
        const char *name;
        int index;
        const char *traditional;
    } captions[] = {
        { "Option2", -1, "繁體中文" },
        { "Label2", 0, "解析度" },
        { "Label6", -1, "陰影0-5" },
        { "Check5", -1, "VBlank   (不建議開啟)" },
        { "Frame2", -1, "遊戲設定" },
        { "Command1", -1, "開啟cfg檔案" },
        { "Command2", -1, "儲存" },
        { "Label1", -1, "本程式會直接儲存，請注意備份！" },
    };
    // clang-format on
    for (const char *locale : { "zh_TW.UTF-8", "zh_HK.UTF-8", "zh_MO.UTF-8" }) {
        SCOPED_TRACE(locale);
        const WindowLocale set(locale);
        TempFiles files;
        Editor editor;
        ASSERT_TRUE(editor.start(files.write("game.cfg", patternedCfg(64))));
        for (const auto &c : captions) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(editor.window.caption(c.name, c.index), QString::fromUtf8(c.traditional));
        }
        EXPECT_EQ(editor.window.windowTitle(), QStringLiteral("解析度及遊戲設定編輯器-Steam版"));
        EXPECT_TRUE(editor.window.control("Text1").toolTip().startsWith(
                QStringLiteral("遊戲裡陰影的精細程度")));
        EXPECT_EQ(editor.platform.boxPrompts().value(0),
                  QStringLiteral("注意~此功能將改變遊戲設定資料~請注意備份~"));

        editor.window.optionButton("Option3").click();
        EXPECT_EQ(editor.window.caption("Label6"), QStringLiteral("Clouds0-5"));
        editor.text("Text9").setText(QStringLiteral("-1"));
        EXPECT_TRUE(editor.save());
        const auto boxes = editor.platform.callsOf(ScriptedPlatform::CallKind::MsgBox);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_TRUE(boxes[1].text.startsWith(QStringLiteral("「音樂大小」的值「-1」無法儲存")))
                << boxes[1].text.toStdString();
        EXPECT_TRUE(boxes[1].informative.startsWith(QStringLiteral("The value “-1” of “music”")))
                << boxes[1].informative.toStdString();

        editor.window.optionButton("Option2").click();
        EXPECT_EQ(editor.window.caption("Command1"), QStringLiteral("開啟Cfg檔案"));
    }
}

// A screen reader or a switch device chooses an option by its Toggle action,
// not by a click: the captions follow the option's state all the same, and
// the boxes' buttons and Qt's own texts follow the captions.
TEST_F(LanguageTest, TheOptionsToggleActionSwitchesTheCaptions)
{
    const auto toggle = [this](const char *option) {
        QAccessibleInterface *face
                = QAccessible::queryAccessibleInterface(&editor.window.optionButton(option));
        ASSERT_NE(face, nullptr);
        QAccessibleActionInterface *actions = face->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
    };
    toggle("Option3");
    EXPECT_TRUE(editor.window.optionButton("Option3").Value());
    expectColumn(true);
    EXPECT_EQ(editor.window.windowTitle(), EnglishTitle);
    EXPECT_EQ(editor.platform.Language(), EnglishLanguage());

    toggle("Option2");
    EXPECT_TRUE(editor.window.optionButton("Option2").Value());
    expectColumn(false);
    EXPECT_EQ(editor.platform.Language(), ChineseLanguage());
}

// Choosing the option already chosen is a Click too: it puts the language's
// warning back over "saved", as a first choice does.
TEST_F(LanguageTest, ClickingTheChosenOptionAgainSetsItsTextsAgain)
{
    choose("Option3");
    EXPECT_TRUE(editor.save());
    EXPECT_EQ(editor.status(), QStringLiteral("保存完毕！"));
    choose("Option3");
    EXPECT_EQ(editor.status(), QStringLiteral("Save will overwrite the original file！"));
}
