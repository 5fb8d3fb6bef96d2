#pragma once

#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_image.h"
#include "windowing/platform.h"

#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;
class CheckBox;
class OptionButton;
class TextBox;

// The editor's one window: every control, the two timers, the open-file
// dialog, the loaded settings file, and the event handlers.
class Money : public QWidget
{
    Q_OBJECT
public:
    explicit Money(Platform &platform, QWidget *parent = nullptr);
    ~Money() override;

    // The loaded settings file: only an accepted open replaces them, together.
    CfgImage CfgData;
    QString CfgPath;
    // Counts the loops of the time-limit handler; nothing else reads it.
    qint16 LoopIndex = 0;

    CommonDialog CommonDialog1;
    QTimer Timer1;
    QTimer Timer2;

    // A control by name, and an element of a control array by name and
    // index; one that does not exist is the missing-element error.
    QWidget &control(const char *name, int index = ControlRef::NoIndex) const;
    QWidget &control(const ControlRef &ref) const { return control(ref.name, ref.index); }
    TextBox &textBox(const char *name, int index = ControlRef::NoIndex) const;
    CheckBox &checkBox(const char *name, int index = ControlRef::NoIndex) const;
    OptionButton &optionButton(const char *name, int index = ControlRef::NoIndex) const;
    QLabel &label(const char *name, int index = ControlRef::NoIndex) const;
    QGroupBox &frame(const char *name, int index = ControlRef::NoIndex) const;
    QPushButton &commandButton(const char *name) const;

    // Sets the caption of a label, frame, check box, option or command button.
    void setCaption(const char *name, int index, const QString &caption);
    QString caption(const char *name, int index = ControlRef::NoIndex) const;

    // Every control's name as the window knows it ("Text1", "JJJ(0)"), in tab
    // order.
    QStringList controlNamesInTabOrder() const;

    // The event handlers. The platform calls them through RunHandler.
    void Form_Load();
    void Command1_Click(); // the open command
    void Command2_Click(); // save
    void Timer1_Timer();
    void Option2_Click();
    void Option3_Click();
    void Check1_Click();
    void Timer2_Timer();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static QString key(const char *name, int index);
    void buildControls(); // the layout tables
    void connectHandlers();
    void nameControlsForScreenReaders();
    void handle(void (Money::*handler)());

    // Loads the chosen file if it can be shown in full; otherwise tells the
    // player why not and keeps the loaded file.
    bool acceptCfgFile(const QString &chosen);

    QString timeLimitProblem() const;

    // The field controls, read and written in field-map order.
    FieldValue readField(int row) const;
    void showField(int row, const FieldValue &value);

    Platform &platform_;
    QHash<QString, QWidget *> controls_;
    QList<QWidget *> tabOrder_;
    bool shownOnce_ = false;
};
