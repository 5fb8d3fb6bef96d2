#include "windowing/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() = default;

void QtPlatform::MsgBox(const QString &prompt, MsgBoxStyle style, const QString &title)
{
    QMessageBox box(style == MsgBoxStyle::OkInformation ? QMessageBox::Information
                                                        : QMessageBox::NoIcon,
                    title.isEmpty() ? AppTitle() : title, prompt, QMessageBox::Ok, window_);
    box.exec();
    leaveIfEnded();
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

QString QtPlatform::ShowOpenDialog(const QString &title, const QString &filter,
                                   const QString &initDir)
{
    const QString chosen = QFileDialog::getOpenFileName(window_, title, initDir, QtFilter(filter));
    leaveIfEnded();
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

bool QtPlatform::PrevInstance()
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

QString QtPlatform::AppPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void QtPlatform::ReportUnhandledError(const QString &description)
{
    QMessageBox box(QMessageBox::Critical, AppTitle(), description, QMessageBox::Ok, window_);
    box.exec();
}

void QtPlatform::Quit(int exitCode)
{
    if (window_)
        window_->hide();
    QCoreApplication::exit(exitCode);
}
