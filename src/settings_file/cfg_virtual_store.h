#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Where Windows keeps its own copy of a file under a protected folder.
// A program without administrator rights that writes a file under Program
// Files (or the Windows folder) writes, without knowing it, into a copy in
// the user's VirtualStore instead; from then on such a program reads that
// copy, and an old game under Program Files reads its settings from there,
// not from the file beside it.
struct ProtectedFolders
{
    QStringList roots; // %ProgramFiles%, %ProgramFiles(x86)%, %ProgramW6432%, %SystemRoot%
    QString localAppData; // %LOCALAPPDATA%
};

// The copy that Windows would keep for the file at path (a full path), in
// the system's own form, or nothing when path lies under none of the roots.
// Whether the copy exists is not looked at.
std::optional<QString> VirtualStoreCopy(const QString &path, const ProtectedFolders &folders);

// The protected folder that path lies under, as folders names it, or
// nothing.
std::optional<QString> ProtectedRootOf(const QString &path, const ProtectedFolders &folders);
