#include "windowing/display_session.h"

#include <QList>
#include <QMessageLogContext>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QByteArray noDisplayTold;
QList<HeldMessage> held;

// Qt's line that it found the platform's plugin but could not load it only
// sends the player to reinstall the program: the display is what failed.
bool sendsToReinstall(const HeldMessage &message)
{
    return message.category == "qt.qpa.plugin";
}

void holdOrTell(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.append({ type, QByteArray(context.category ? context.category : ""), text });
        return;
    }
    QTextStream err(stderr);
    for (const HeldMessage &message : std::as_const(held)) {
        if (!sendsToReinstall(message))
            err << message.category << ": " << message.text << '\n';
    }
    err.flush();
    std::fwrite(noDisplayTold.constData(), 1, size_t(noDisplayTold.size()), stderr);
    std::fflush(stderr);
    // Qt would abort once this returns; nothing of the program has started.
    std::_Exit(1);
}

} // namespace

NoDisplayExit::NoDisplayExit(const QByteArray &told)
{
    noDisplayTold = told;
    qtHandler = qInstallMessageHandler(holdOrTell);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(qtHandler);
    const QList<HeldMessage> given = std::exchange(held, {});
    for (const HeldMessage &message : given) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
