#pragma once

#include "windowing/native.h"
#include "windowing/qt_platform.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <cstdlib>
#include <iostream>
#include <string>

// The single-copy tests start copies of their own test binary to play
// copies of the program; a variable in the copy's environment tells it so,
// and it runs PlayTheProgram() before main.

// What a copy prints: its claim, then the answer of its previous-instance
// test.
namespace CopySays {
inline const QString Claimed = QStringLiteral("Claimed");
inline const QString Held = QStringLiteral("HeldByAnotherCopy");
inline const QString Unavailable = QStringLiteral("Unavailable");
inline const QString Told = QStringLiteral("told");
inline const QString GoesOn = QStringLiteral("goes on");
} // namespace CopySays

// What a copy does, with the player's part read from its input: as main()
// does, it claims first thing and prints the claim, waits in its "warning
// box" until it reads "go", then prints the answer of the previous-instance
// test and holds its claim until its input closes.
[[noreturn]] inline void PlayTheProgram()
{
    const auto say = [](const QString &words) { std::cout << words.toStdString() << std::endl; };
    switch (Native::ClaimSingleCopy()) {
    case Native::SingleCopyClaim::Claimed:
        say(CopySays::Claimed);
        break;
    case Native::SingleCopyClaim::HeldByAnotherCopy:
        say(CopySays::Held);
        break;
    case Native::SingleCopyClaim::Unavailable:
        say(CopySays::Unavailable);
        break;
    }
    std::string line;
    while (std::getline(std::cin, line) && line != "go") { }
    QtPlatform platform;
    say(platform.PrevInstance() ? CopySays::Told : CopySays::GoesOn);
    while (std::getline(std::cin, line)) { }
    std::_Exit(0);
}

// One copy, started at once with variable set to value in its environment.
class CopyOfTheProgram
{
public:
    CopyOfTheProgram(const char *variable, const QString &value, QProcessEnvironment environment)
    {
        environment.insert(QString::fromLatin1(variable), value);
        process_.setProcessEnvironment(environment);
        process_.start(QCoreApplication::applicationFilePath(), {});
    }
    virtual ~CopyOfTheProgram()
    {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000))
            kill();
    }

    // The claim it made when it started (it is then "showing its warning").
    QString claim() { return line(); }
    // The player dismisses its warning: the answer of its previous-instance
    // test, CopySays::Told or CopySays::GoesOn.
    QString dismissWarning()
    {
        process_.write("go\n");
        return line();
    }
    // Ends it the way a crash does: it has no chance to give anything back.
    void kill()
    {
        process_.kill();
        process_.waitForFinished(10000);
    }
    // Ends it as the program ends when the window closes.
    void close()
    {
        process_.closeWriteChannel();
        process_.waitForFinished(10000);
    }

private:
    QString line()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) { }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QProcess process_;
};
