#include "windowing/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

namespace {

QMessageBox::Icon iconOf(MsgBoxStyle style)
{
    switch (style) {
    case MsgBoxStyle::OkOnly:
        return QMessageBox::NoIcon;
    case MsgBoxStyle::OkInformation:
        return QMessageBox::Information;
    case MsgBoxStyle::YesNoWarning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgBoxAnswer QtPlatform::showMsgBox(const QString &prompt, MsgBoxStyle style, const QString &title)
{
    const bool question = style == MsgBoxStyle::YesNoWarning;
    QMessageBox box(iconOf(style), title, prompt,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    // A question's safe answer is the default: Enter never overwrites.
    if (question)
        box.setDefaultButton(QMessageBox::No);
    const int pressed = box.exec();
    if (!question)
        return MsgBoxAnswer::Ok;
    return pressed == QMessageBox::Yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}

QString QtPlatform::QtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString &description = parts.at(i);
        // Qt takes the patterns from the parentheses that end an entry: a
        // description that already ends in them is shown as it is.
        if (description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return entries.join(QStringLiteral(";;"));
}

QString QtPlatform::showOpenDialog(const QString &title, const QString &filter,
                                   const QString &initDir)
{
    const QString chosen = QFileDialog::getOpenFileName(window_, title, initDir, QtFilter(filter));
    return QDir::toNativeSeparators(chosen);
}

QString QtPlatform::InstanceLockPath()
{
    // The runtime folder is the user's own (mode 0700 on Linux, the local
    // profile on Windows), so no other user can take or hold this lock.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("cfg-editor.lock"));
}

bool QtPlatform::prevInstance()
{
    if (instanceLock_)
        return false; // this copy already holds the lock
    auto lock = std::make_unique<QLockFile>(InstanceLockPath());
    // A lock left by a copy that crashed names a process that is gone; QLockFile
    // then treats it as stale and takes it over. Its age says nothing: a copy
    // may run for hours. The native lock on the file keeps a live copy's lock
    // in place anyway; no stale time keeps it so where that lock is missing.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        instanceLock_ = std::move(lock);
        return false;
    }
    // Only a lock that another live copy holds means a copy is running; a
    // lock that cannot be made at all must not keep the player out.
    return lock->error() == QLockFile::LockFailedError;
}

QString QtPlatform::appPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void QtPlatform::showUnhandledError(const QString &description, const QString &title)
{
    QMessageBox box(QMessageBox::Critical, title, description, QMessageBox::Ok, window_);
    box.exec();
}

void QtPlatform::Quit(int exitCode)
{
    if (window_)
        window_->hide();
    QCoreApplication::exit(exitCode);
}
