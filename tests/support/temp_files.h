#pragma once

#include "support/sample_settings.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A private folder for one test, with helpers to lay down and read back
// settings files byte for byte. Paths are in the system's own form.
class TempFiles
{
public:
    TempFiles();

    QString path(const QString &name) const;
    QString write(const QString &name, const QByteArray &bytes) const;
    static QByteArray read(const QString &path);

private:
    QTemporaryDir dir_;
};

// Moves a file's modification time on, as a later write by another program
// would: a test otherwise runs within one tick of the file system's clock.
void touchLater(const QString &path, int seconds = 5);

// Writes the file anew as another program (the game) would: these bytes, at
// a later time.
void writtenByTheGame(const QString &path, const QByteArray &bytes);
