/*
 * Lets assistive technology read and edit the window's text boxes through Qt's accessibility
 * framework. Once presentToScreenReaders() has registered the factory, Qt calls it for an object
 * that needs an accessible interface, and a TextBox gets an adapter. The adapter keeps no text,
 * caret or selection of its own: queries and edits go straight to the widget. Offsets are QString
 * indexes, and a range's end is exclusive.
 */
#include "editor_window/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

namespace {

// A text box as a screen reader reads it: its text, caret and selection,
// and edits made through the reader. Qt's own reports every attribute run
// of a line edit as empty, and Orca, which joins those runs into the range
// it speaks, then leaves out the value's last character ("6" for 60): the
// whole text is one run here.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
        // Widgets connected to this signal are reported as controlled by the box.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box().text();
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            box().setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = box().isReadOnly();
        state.selectableText = true;
        return state;
    }
    // Each base has its own address inside the object and the caller casts the void pointer
    // straight back to the interface it asked for, so the static_cast must come before the
    // conversion to void.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // Without a selection selectionStart() is -1, so the zeros set above stand as an empty
        // range.
        if (selectionIndex == 0 && box().hasSelectedText()) {
            *startOffset = box().selectionStart();
            *endOffset = box().selectionEnd();
        }
    }
    int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces the one there.
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            box().deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The box takes a start and a length: offsets 2 and 5 select 3 characters from 2.
        if (selectionIndex == 0)
            box().setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box().cursorPosition(); }
    void setCursorPosition(int position) override { box().setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range must stop here: 3 to 2 would give mid() a length of -1, which means the
        // rest of the text.
        if (startOffset > endOffset)
            return QString();
        return box().text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box().text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString shown = box().text();
        // Also keeps shown.at(offset) below in range; the position after the last character has no
        // rectangle.
        if (offset < 0 || offset >= shown.size())
            return QRect();
        const QFontMetrics metrics(box().font());
        const QRect area = box().textArea();
        // The whole text is placed by its alignment first, then the character by the width of what
        // precedes it. Centred text 14 pixels wide in an area 50 wide starts 18 pixels in; with
        // 7-pixel digits, offset 1 is at 25.
        const int width = metrics.horizontalAdvance(shown);
        int left = area.left();
        if (box().alignment() & Qt::AlignHCenter)
            left += (area.width() - width) / 2;
        else if (box().alignment() & Qt::AlignRight)
            left = area.right() - width;
        const QRect place(left + metrics.horizontalAdvance(shown.left(offset)), area.top(),
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(box().mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box().cursorPositionAt(box().mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end is brought into view first and the start last, so the start stays visible when
        // the range is wider than the box. The caret is left at startIndex.
        box().setCursorPosition(endIndex);
        box().setCursorPosition(startIndex);
    }
    // The offset asked about is ignored: for "60" the run is 0 to 2 at any offset, with no
    // attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // Edits through the reader are the player's, held to the typing limit.
    void deleteText(int startOffset, int endOffset) override
    {
        box().setText(box().text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box().setText(box().text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // One setText() rather than a deletion and an insertion, so that the half-edited value is
        // never set.
        box().setText(box().text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The unchecked cast rests on the constructor, which accepts nothing but a TextBox.
    TextBox &box() const { return *static_cast<TextBox *>(widget()); }
};

QAccessibleInterface *textBoxAccessible(const QString &className, QObject *object)
{
    // Qt tries an object's class name and then those of its base classes, so a class derived from
    // TextBox matches as well. Returning null leaves other objects to Qt's remaining factories; Qt
    // owns the adapter returned.
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    return nullptr;
}

} // namespace

void TextBox::presentToScreenReaders()
{
    // The static's initialiser runs once, so repeated calls install nothing more. Qt caches
    // interfaces, so this belongs before a box is first queried.
    static const bool installed = [] {
        QAccessible::installFactory(textBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
