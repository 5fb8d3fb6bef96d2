#pragma once

#include <QLabel>
#include <QString>

// The line that tells the player what has just happened (a save, a restore)
// and otherwise stands there with its warning. A screen reader knows it as
// the window's status bar, reads its whole text when asked, and hears each
// notice as it is told: the notice is a notification inside the status bar
// that shows while the line tells it, which is what screen readers speak of
// a status bar without the focus going there.
class StatusLine : public QLabel
{
    Q_OBJECT
public:
    enum class Tone {
        Standing, // the line's text between notices, read only when asked
        Notice, // told at once
    };

    explicit StatusLine(QWidget *parent = nullptr);

    // Shows the text as the window's other captions show theirs; a screen
    // reader gets it whole, however the line cuts it.
    void say(const QString &text, Tone tone);
    const QString &said() const { return said_; }
    bool telling() const { return tone_ == Tone::Notice; }

private:
    QString said_;
    Tone tone_ = Tone::Standing;
};
