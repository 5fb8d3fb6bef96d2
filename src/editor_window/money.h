#pragma once

#include "editor_window/control_ref.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_file.h"
#include "settings_file/cfg_texts.h"
#include "windowing/platform.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class CheckBox;
class DropDownButton;
class OptionButton;
class TextBox;
struct Wording;

// The editor's one window: every control, the two timers, the open-file
// dialog, the loaded settings file, and the event handlers.
class Money : public QWidget
{
    Q_OBJECT
public:
    explicit Money(Platform &platform, QWidget *parent = nullptr);
    ~Money() override;

    // The loaded settings file: only an accepted open replaces them, together.
    const CfgImage &CfgData() const { return loaded_.CfgData; }
    const QString &CfgPath() const { return loaded_.CfgPath; }
    // Counts the loops of the time-limit handler; nothing else reads it.
    qint16 loopIndex() const { return LoopIndex; }
    const QTimer &timer1() const { return Timer1; }
    const QTimer &timer2() const { return Timer2; }

    // A control by name, and an element of a control array by name and
    // index; one that does not exist is the missing-element error.
    QWidget &control(const char *name, int index = ControlRef::NoIndex) const;
    QWidget &control(const ControlRef &ref) const { return control(ref.name, ref.index); }
    TextBox &textBox(const char *name, int index = ControlRef::NoIndex);
    CheckBox &checkBox(const char *name, int index = ControlRef::NoIndex);
    OptionButton &optionButton(const char *name, int index = ControlRef::NoIndex);
    QLabel &label(const char *name, int index = ControlRef::NoIndex);
    QGroupBox &frame(const char *name, int index = ControlRef::NoIndex);
    QPushButton &commandButton(const char *name);

    // The caption of a label, frame, check box, option or command button.
    QString caption(const char *name, int index = ControlRef::NoIndex);

    // Every control's name as the window knows it ("Text1", "JJJ(0)"), in tab
    // order.
    QStringList controlNamesInTabOrder() const;

    // The sizes, in device pixels, of the screens that the resolution menu
    // offers first; none given, the system's screens as they are when the
    // menu opens.
    using ScreenSizes = std::function<QList<QSize>()>;
    void setScreenSizes(ScreenSizes sizes) { screenSizes_ = std::move(sizes); }

    // The menu that a right-click on the path line SS shows, in the
    // interface's language: the backup put back, the file's folder shown,
    // the files opened before.
    void fillPathMenu(QMenu &menu);

    // The event handlers. The platform calls them through RunHandler; the
    // control (or event) each answers is named beside it. Load opens
    // fileToOpen, when one is given, in place of asking the dialog.
    void startUp(const QString &fileToOpen = {}); // Load
    void openAnotherFile(); // Command1
    void save(); // Command2
    void restoreStatusLine(); // Timer1
    void showChinese(); // Option2
    void showEnglish(); // Option3
    void showTimeLimit(); // Check1
    void watchStash(); // Timer2: checks the minimap switch while Text4 holds "1"
    void pickResolution(const QSize &size); // an item of Command3's menu
    void restoreBackup(); // an item of SS's menu
    void openContainingFolder(); // an item of SS's menu

protected:
    void showEvent(QShowEvent *event) override;
    // A settings file dropped onto the window opens as if picked in the dialog.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The Menu key and Shift+F10 on a control without a menu of its own open
    // the path line's menu, which the mouse reaches by a right-click on SS.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The controls the handlers work with, found once when the window is
    // built.
    struct Controls
    {
        QLabel *path = nullptr; // SS
        QLabel *status = nullptr; // Label1
        QPushButton *open = nullptr; // Command1
        QPushButton *save = nullptr; // Command2
        DropDownButton *resolutions = nullptr; // Command3
        TextBox *width = nullptr; // JJJ(0)
        TextBox *height = nullptr; // JJJ(1)
        OptionButton *chinese = nullptr; // Option2
        OptionButton *english = nullptr; // Option3
        CheckBox *timeLimit = nullptr; // Check1
        TextBox *minutes = nullptr; // TT
        QLabel *minutesLabel = nullptr; // Label2(12)
        std::array<OptionButton *, 3> outcomes {}; // Option1(0) to Option1(2)
        TextBox *watched = nullptr; // Text4
        CheckBox *minimap = nullptr; // Check2
        TextBox *credit = nullptr; // Text15
        // The field map's controls, in its order: a text box or a check box.
        struct Field
        {
            TextBox *text = nullptr;
            CheckBox *check = nullptr;
        };
        std::array<Field, CfgFields.size()> fields;
        // The controls whose captions follow the language, with their
        // captions, in the order the language switch sets them.
        struct Captioned
        {
            QWidget *control = nullptr;
            Message caption;
        };
        std::vector<Captioned> captioned;
    };

    static QString key(const char *name, int index);
    void buildControls();
    void buildTables();
    void chainTabOrder();
    void findControls();
    void connectHandlers();
    void nameControlsForScreenReaders();
    void handle(void (Money::*handler)());
    static void setCaption(QWidget &control, const QString &caption);
    void findCaptionedControls();
    void setCaptions(MessageLanguage language);
    // Gives the window's captions in sight one font, the one that shows
    // the most of them whole in the language.
    void shareCaptionFont(MessageLanguage language);
    // The tooltips that say what each setting does, and the resolution
    // button's name, in the language.
    void explainControls(MessageLanguage language);
    // The language the captions are in: English once it has been chosen.
    MessageLanguage interfaceLanguage() const;
    // A message box: its prompt the Chinese text, whatever the language, and
    // once English is chosen the English text below it. No title gives the
    // application's.
    MsgBoxAnswer tell(const Wording &text, MsgBoxStyle style = MsgBoxStyle::OkOnly,
                      const char *title = nullptr);
    void fillResolutionMenu(QMenu &menu);
    // Shows the path line's menu at global, the keyboard's first item chosen
    // when it opens from the keyboard.
    void showPathMenu(const QPoint &global, bool fromKeyboard);
    // The path line's menu ends with the files opened before the one open,
    // newest first; picking one opens it as the dialog would.
    void addRecentFiles(QMenu &menu, MessageLanguage language);
    void openRecentFile(const QString &file); // an item of SS's menu

    // Opens the chosen file if it can be shown in full; otherwise tells the
    // player why not and keeps the loaded file (at start-up, ends).
    void openChosenFile(const QString &chosen);
    // The file the game reads for the one chosen: on Windows, when Windows
    // keeps a copy of it in the user's VirtualStore, the player chooses.
    QString fileTheGameReads(const QString &chosen);
    // Loads the file; false, after a box that says why, when it is refused.
    bool acceptCfgFile(const QString &chosen);
    void showLoadedFile();
    // What the save asks the player while it holds the file.
    CfgSaveQuestions saveQuestions();
    // While another save holds the file: the window answers, Save disabled.
    void waitForAnotherSave();
    void endWaitForAnotherSave();
    // Tells the player how a save that did not go through ended.
    void tellNotSaved(const CfgSaveOutcome &outcome);

    // Why the loaded file's time limit cannot be shown; empty when it can.
    std::optional<Wording> timeLimitProblem() const;

    // The field controls, read and written in field-map order.
    FieldValue readField(int row) const;
    void showField(int row, const FieldValue &value);

    Platform &platform_;
    CfgFile loaded_;
    qint16 LoopIndex = 0;
    CommonDialog CommonDialog1;
    QTimer Timer1;
    QTimer Timer2;
    ScreenSizes screenSizes_;
    QHash<QString, QWidget *> controls_;
    // Every control with a tab index, with it: in tab order once chained.
    std::vector<std::pair<int, QWidget *>> tabOrder_;
    Controls ui_;
    bool shownOnce_ = false;
    bool waitingForAnotherSave_ = false;
    // The files (as full paths) already backed up by a save in this run, and
    // not restored since.
    QSet<QString> backedUp_;
};
