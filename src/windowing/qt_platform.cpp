#include "windowing/qt_platform.h"

#include "program_name.h"
#include "windowing/native.h"
#include "windowing/qt_texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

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

// The boxes speak Chinese whatever the window's language, their buttons too:
// Qt's own button texts are English unless a translation is installed.
void nameButtons(QMessageBox &box)
{
    static const struct
    {
        QMessageBox::StandardButton button;
        const char *text;
    } Names[] = {
        { QMessageBox::Ok, "确定" },
        { QMessageBox::Yes, "是(&Y)" },
        { QMessageBox::No, "否(&N)" },
    };
    for (const auto &name : Names) {
        if (QAbstractButton *button = box.button(name.button))
            button->setText(QString::fromUtf8(name.text));
    }
}

// Qt's own texts in Chinese, as the boxes are: the dialog's, and those that
// come inside a box (why a file could not be opened, say). Loaded with the
// first box, which comes before any file is opened, not while the window is
// built.
void useChineseQtTexts()
{
    static const bool chinese = InstallChineseQtTexts();
    Q_UNUSED(chinese);
}

} // namespace

MsgBoxAnswer QtPlatform::showMsgBox(const QString &prompt, const QString &informative,
                                    MsgBoxStyle style, const QString &title)
{
    useChineseQtTexts();
    const bool question = style == MsgBoxStyle::YesNoWarning;
    QMessageBox box(iconOf(style), title, prompt,
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, window_);
    nameButtons(box);
    if (!informative.isEmpty())
        box.setInformativeText(informative);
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
                                   const QString &initDir, const QStringList &places)
{
    useChineseQtTexts();
    QFileDialog dialog(window_, title, initDir, QtFilter(filter));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The side bar Qt's own dialog starts with (the computer, the home
    // folder) and the places, each time anew: Qt would otherwise bring back
    // the side bar of its last dialog, with libraries long gone.
    QList<QUrl> sideBar { QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath()) };
    for (const QString &place : places)
        sideBar << QUrl::fromLocalFile(QDir::fromNativeSeparators(place));
    dialog.setSidebarUrls(sideBar);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

bool QtPlatform::prevInstance()
{
    // The claim was made when the process started, before the warning box:
    // the copy that started first is the one that goes on. A claim that
    // could not be made at all keeps nobody out.
    return Native::ClaimSingleCopy() == Native::SingleCopyClaim::HeldByAnotherCopy;
}

QString QtPlatform::appPath()
{
    QString folder = QCoreApplication::applicationDirPath();
#ifdef CFG_PORTABLE_WINDOW
    // The portable window is lib/cfg-editor-window in the folder the player
    // unpacked, which is the program's folder to him.
    folder = QFileInfo(folder).path();
#endif
    return QDir::toNativeSeparators(folder);
}

CopyPlace QtPlatform::copyPlace()
{
    return PlaceOfProgram(QCoreApplication::applicationDirPath());
}

QString QtPlatform::homeFolder()
{
    return QDir::homePath();
}

QStringList QtPlatform::steamGameFolders()
{
    return SystemSteamGameFolders();
}

namespace {

// The settings the platform keeps for the program (~/.config/cfg-editor on
// Linux, the registry's HKEY_CURRENT_USER\Software\cfg-editor on Windows):
// the recent files and nothing else.
QSettings programSettings()
{
    const QString name = QString::fromUtf8(ProgramName);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, name, name);
}

const QString RecentFilesKey = QStringLiteral("recentFiles");

} // namespace

QStringList QtPlatform::recentFiles()
{
    return programSettings().value(RecentFilesKey).toStringList();
}

void QtPlatform::keepRecentFiles(const QStringList &files)
{
    // A list that cannot be kept (a home that cannot be written) only
    // leaves the next dialog where it would start without it.
    programSettings().setValue(RecentFilesKey, files);
}

DiskCalls &QtPlatform::disk()
{
    return Native::Disk();
}

ProtectedFolders QtPlatform::adminOnlyFolders()
{
    return Native::AdminOnlyFolders();
}

void QtPlatform::openFolder(const QString &folder, std::function<void()> whenItFails)
{
#ifdef Q_OS_WIN
    // The shell says at once whether it could show the folder.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        whenItFails();
#else
    // xdg-open says by its exit status whether a file manager took the
    // folder; Qt's own way only starts it and tells nothing. It may also go
    // on running as long as the file manager does: that is no failure, and
    // it belongs to no window, so that closing the editor ends neither.
    auto *opener = new QProcess;
    const auto failed = [opener, whenItFails = std::move(whenItFails)] {
        opener->deleteLater();
        whenItFails();
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart)
                             failed();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int status, QProcess::ExitStatus how) {
                         if (how != QProcess::NormalExit || status != 0)
                             failed();
                         else
                             opener->deleteLater();
                     });
    if (window_) {
        // Once the window is gone there is nobody to tell.
        QObject::connect(window_, &QObject::destroyed, opener, [opener] {
            opener->disconnect();
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        });
    }
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), { folder });
#endif
}

void QtPlatform::showUnhandledError(const QString &description, const QString &title)
{
    QMessageBox box(QMessageBox::Critical, title, description, QMessageBox::Ok, window_);
    nameButtons(box);
    box.exec();
}

void QtPlatform::Quit(int exitCode)
{
    if (window_)
        window_->hide();
    QCoreApplication::exit(exitCode);
}
