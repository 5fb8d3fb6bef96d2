/*
 * Keeps the text and tone last told by a status line, and presents them to screen readers as a
 * status bar with one notification inside it. Qt asks the installed factory for an interface when
 * it needs one for the line, and that interface creates the notice and registers it. Both read the
 * line's current state at each query and keep no copy. Telling a new text therefore updates the
 * line first and sends the accessibility events afterwards.
 */
#include "editor_window/status_line.h"

#include "editor_window/caption_fit.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The notice of a status line, for a screen reader: a notification that
// shows while the line tells it. It is no widget of its own, so nothing on
// the screen changes for it.
class NoticeAccessible : public QAccessibleInterface
{
public:
    NoticeAccessible(StatusLine &line, QAccessibleInterface &parent) : line_(line), parent_(parent)
    { }

    bool isValid() const override { return true; }
    // The notice has no QObject behind it, so it has to be registered by hand and its events built
    // from the interface itself.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent_.window(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return &parent_; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && line_.telling() ? line_.said() : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return line_.telling() ? parent_.rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Follows the tone, so a reader that inspects the tree sees the same as one that listens
        // for the show and hide events.
        state.invisible = !line_.telling();
        state.readOnly = true;
        return state;
    }

private:
    StatusLine &line_;
    QAccessibleInterface &parent_;
};

// The status line for a screen reader: a status bar whose name and text are
// the whole line, with its notice as its one child.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StatusLineAccessible(StatusLine *line)
        : QAccessibleWidget(line, QAccessible::StatusBar),
          notice_(new NoticeAccessible(*line, *this))
    {
        // Registering hands the notice to Qt's accessibility cache, which deletes it by this id in
        // the destructor; deleting notice_ directly as well would free it twice.
        noticeId_ = QAccessible::registerAccessibleInterface(notice_);
    }
    ~StatusLineAccessible() override { QAccessible::deleteAccessibleInterface(noticeId_); }

    QAccessibleInterface *notice() const { return notice_; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? line().said() : QAccessibleWidget::text(t);
    }
    // The notice stays a child while nothing is told; its state and empty rectangle hide it, so
    // index 0 remains valid.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override { return index == 0 ? notice_ : nullptr; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child == notice_ ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return line().telling() && rect().contains(x, y) ? notice_ : nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a void pointer, so the cast to the text base must come first: with two
        // base classes, that base need not lie at the start of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, read-only: no caret and no selection.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 and 5 give the three characters from index 2.
        return line().said().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(line().said().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    const StatusLine &line() const { return *static_cast<const StatusLine *>(widget()); }

    NoticeAccessible *notice_;
    QAccessible::Id noticeId_ = 0;
};

QAccessibleInterface *statusLineAccessible(const QString &className, QObject *object)
{
    // Qt tries the class names from the object's own class upwards, so a match means the cast
    // below holds. Null leaves other classes to other factories.
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new StatusLineAccessible(static_cast<StatusLine *>(object));
    return nullptr;
}

// Sends the event about the line's notice, made for it.
void tellAboutNotice(StatusLine &line, QAccessible::Event type)
{
    auto *face = dynamic_cast<StatusLineAccessible *>(QAccessible::queryAccessibleInterface(&line));
    if (!face)
        return;
    QAccessibleEvent event(face->notice(), type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

StatusLine::StatusLine(QWidget *parent) : QLabel(parent)
{
    // A static initializer runs once, so the first line built installs the factory for all later
    // ones.
    static const bool installed = [] {
        QAccessible::installFactory(statusLineAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void StatusLine::say(const QString &text, Tone tone)
{
    // The old text and tone are taken before they are overwritten: the update event reports the
    // former, and the latter decides whether a notice has to be hidden.
    const QString before = said_;
    const bool wasTelling = telling();
    said_ = text;
    tone_ = tone;
    ShowCaption(*this, text);
    if (!QAccessible::isActive())
        return;
    // A notice told again shows anew, so that it is heard again.
    if (wasTelling)
        tellAboutNotice(*this, QAccessible::ObjectHide);
    // Replaces the whole text from position 0. Notice after notice sends hide, update, show;
    // standing to notice sends update, show; notice to standing sends hide, update.
    QAccessibleTextUpdateEvent changed(this, 0, before, text);
    QAccessible::updateAccessibility(&changed);
    if (telling())
        tellAboutNotice(*this, QAccessible::ObjectShow);
}
