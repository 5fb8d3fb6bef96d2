#include "settings_file/cfg_virtual_store.h"

#include <QDir>

namespace {

// Windows' paths, read on any system (so that the rule can be tried
// anywhere): either separator, and the case of no letter counts.
QString withSlashes(const QString &path)
{
    QString plain = path;
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (plain.endsWith(QLatin1Char('/')))
        plain.chop(1);
    return plain;
}

QString comparable(const QString &path)
{
    return withSlashes(path).toCaseFolded();
}

} // namespace

std::optional<QString> ProtectedRootOf(const QString &path, const ProtectedFolders &folders)
{
    const QString file = comparable(path);
    for (const QString &root : folders.roots) {
        const QString folder = comparable(root);
        if (!folder.isEmpty() && file.startsWith(folder + QLatin1Char('/')))
            return root;
    }
    return std::nullopt;
}

std::optional<QString> VirtualStoreCopy(const QString &path, const ProtectedFolders &folders)
{
    if (folders.localAppData.isEmpty() || !ProtectedRootOf(path, folders))
        return std::nullopt;
    // The path without its drive ("C:"), below the user's VirtualStore.
    const QString plain = withSlashes(path);
    const QString withoutDrive = plain.indexOf(QLatin1Char(':')) == 1 ? plain.mid(2) : plain;
    return QDir::toNativeSeparators(withSlashes(folders.localAppData)
                                    + QStringLiteral("/VirtualStore") + withoutDrive);
}
