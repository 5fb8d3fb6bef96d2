#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

// The window's own kinds of control, where Qt's behave otherwise than the
// editor needs.

// A text box whose MaxLength limits only what the player types or pastes: a
// text that the program sets is shown whole, however long.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    // 0 means no limit.
    void setTypingLimit(int maxLength);
    int typingLimit() const { return typingLimit_; }

    QString Text() const { return text(); }
    // The program's own setText: the text is shown whole, however long.
    void setTextWhole(const QString &text);

    // Where the box draws its line of text: inside its frame and text
    // margins, as the style places them.
    QRect textArea() const;

    // Makes text boxes read whole by screen readers; before any is asked for.
    static void presentToScreenReaders();

protected:
    // A dragged file is the window's to open, not text for the box.
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    void followLength();

    int typingLimit_ = 0;
};

// A check box with the states 0 (unchecked), 1 (checked) and 2 (grayed).
// Any other value is the invalid-property-value error. A click only ever
// checks or unchecks it; grayed comes from the program alone.
class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);

    qint16 Value() const;
    void setValue(int value);

protected:
    void nextCheckState() override;
};

// An option button of a group (the other option buttons in its container).
// Unlike a plain QRadioButton it can be cleared by the program, and every
// option of a group is a Tab stop of its own.
class OptionButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit OptionButton(QWidget *parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool value);

signals:
    // The option's Click: it has been chosen, however that came about (the
    // mouse, a key, a screen reader's or a switch device's Toggle action, a
    // handler), or it was clicked again while chosen.
    void chosen();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    bool chosenWhenPressed_ = false;
};

// A small button with a down arrow that opens a menu of choices below
// itself, by a click, by Space, or by Alt+Down as a drop-down list does. The
// menu is made the first time it opens, and emptied each time before
// `opening` asks for its items, so nothing is built before the player wants
// it and the items are those of the moment.
class DropDownButton : public QToolButton
{
    Q_OBJECT
public:
    explicit DropDownButton(QWidget *parent = nullptr);

    void openMenu();

signals:
    void opening(QMenu *menu);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QMenu *menu_ = nullptr;
};

// The path line: a label that keeps the whole path as its text (what a
// screen reader reads, and the tooltip when it is cut) and shows, where the
// path is longer than its place, the start and the file's name with an
// ellipsis between (ElidedPath): the end of a path is what tells one
// settings file from another.
class PathLine : public QLabel
{
    Q_OBJECT
public:
    explicit PathLine(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The path as it fits a width: whole where it fits; else as much of its
// start as fits, an ellipsis, and its last part (the file's name) whole, or,
// for a name too long itself, the end of the name after the ellipsis.
QString ElidedPath(const QString &path, const QFontMetrics &metrics, int width);
