#include "windowing/dialog_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace {

// Names of files are compared as the system compares them.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// A libraryfolders.vdf is Steam's KeyValues text: quoted keys, each followed
// by a quoted value or by a block in braces, and // comments.
struct VdfToken
{
    enum Kind { Text, Open, Close } kind;
    QString text;
};

// The text of a quoted token that starts after the quote at at; at is left
// after the closing quote. Steam writes a backslash in a path as two.
QString quotedText(const QByteArray &vdf, qsizetype &at)
{
    QByteArray text;
    while (at < vdf.size() && vdf[at] != '"') {
        char c = vdf[at++];
        if (c == '\\' && at < vdf.size()) {
            c = vdf[at++];
            if (c == 'n')
                c = '\n';
            else if (c == 't')
                c = '\t';
        }
        text += c;
    }
    ++at;
    return QString::fromUtf8(text);
}

std::vector<VdfToken> vdfTokens(const QByteArray &vdf)
{
    std::vector<VdfToken> tokens;
    qsizetype at = 0;
    while (at < vdf.size()) {
        const char c = vdf[at++];
        if (c == '"')
            tokens.push_back({ VdfToken::Text, quotedText(vdf, at) });
        else if (c == '{')
            tokens.push_back({ VdfToken::Open, {} });
        else if (c == '}')
            tokens.push_back({ VdfToken::Close, {} });
        else if (c == '/' && at < vdf.size() && vdf[at] == '/')
            at = vdf.indexOf('\n', at) < 0 ? vdf.size() : vdf.indexOf('\n', at);
    }
    return tokens;
}

bool isEntryNumber(const QString &key)
{
    bool number = false;
    key.toUInt(&number);
    return number;
}

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The game folder of a library, where it is there, as its real path.
std::optional<QString> gameFolderOf(const QString &library)
{
    const QString common = QDir(QDir::fromNativeSeparators(library))
                                   .filePath(QStringLiteral("steamapps/common"));
    if (!isFolder(common))
        return std::nullopt;
    return QFileInfo(common).canonicalFilePath();
}

QStringList subfolders(const QString &folder)
{
    QStringList found;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        found << dir.filePath(name);
    return found;
}

} // namespace

QString FirstDialogFolder(const DialogFolderFacts &facts)
{
    if (facts.place == CopyPlace::BesideTheGame)
        return facts.programFolder;
    // A folder that is gone (a card taken out) is passed over.
    for (const QString &file : facts.recentFiles) {
        const QString folder = QFileInfo(file).absolutePath();
        if (isFolder(folder))
            return QDir::toNativeSeparators(folder);
    }
    if (!facts.steamGameFolders.isEmpty())
        return facts.steamGameFolders.first();
    return QDir::toNativeSeparators(facts.home);
}

QStringList SteamLibrariesIn(const QByteArray &vdf)
{
    QStringList libraries;
    // The key of the block each depth is in; depth 1 is inside the
    // outermost block, whose entries are the libraries.
    QStringList blockKeys;
    std::optional<QString> key;
    for (const VdfToken &token : vdfTokens(vdf)) {
        if (token.kind == VdfToken::Open) {
            blockKeys << key.value_or(QString());
            key.reset();
        } else if (token.kind == VdfToken::Close) {
            if (!blockKeys.isEmpty())
                blockKeys.removeLast();
            key.reset();
        } else if (!key) {
            key = token.text;
        } else {
            const qsizetype depth = blockKeys.size();
            if (depth == 1 && isEntryNumber(*key))
                libraries << token.text;
            else if (depth == 2 && isEntryNumber(blockKeys.at(1))
                     && key->compare(QLatin1String("path"), Qt::CaseInsensitive) == 0)
                libraries << token.text;
            key.reset();
        }
    }
    libraries.removeAll(QString());
    return libraries;
}

QStringList SteamGameFolders(const QStringList &steamInstalls, const QStringList &cardFolders)
{
    QStringList libraries;
    for (const QString &install : steamInstalls) {
        libraries << install;
        QFile list(QDir(QDir::fromNativeSeparators(install))
                           .filePath(QStringLiteral("steamapps/libraryfolders.vdf")));
        // Steam keeps the list small; a file of another size is no list of its.
        if (list.size() < (1 << 20) && list.open(QIODevice::ReadOnly))
            libraries << SteamLibrariesIn(list.readAll());
    }
    libraries << cardFolders;
    QStringList found;
    for (const QString &library : libraries) {
        const std::optional<QString> common = gameFolderOf(library);
        if (common && !found.contains(QDir::toNativeSeparators(*common), FileNameCase))
            found << QDir::toNativeSeparators(*common);
    }
    return found;
}

QStringList LinuxSteamInstalls(const QString &home)
{
    const QDir dir(home);
    QStringList installs;
    for (const char *place : { ".steam/steam", ".local/share/Steam",
                               ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                               ".var/app/com.valvesoftware.Steam/.steam/steam" })
        installs << dir.filePath(QString::fromLatin1(place));
    return installs;
}

QStringList LinuxCardFolders(const QString &mediaFolder)
{
    QStringList cards;
    for (const QString &folder : subfolders(mediaFolder))
        cards << folder << subfolders(folder);
    return cards;
}

QStringList WithFileOpened(const QStringList &recent, const QString &path)
{
    QStringList kept { path };
    for (const QString &file : recent) {
        if (kept.size() < RecentFilesKept && !kept.contains(file, FileNameCase))
            kept << file;
    }
    return kept;
}
