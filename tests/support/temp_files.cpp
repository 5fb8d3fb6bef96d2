/*
 * Lays down test files, reads them back and moves their modification times on. Failed steps are
 * reported through GoogleTest, except in read.
 */
#include "support/temp_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempFiles::TempFiles()
{
    EXPECT_TRUE(dir_.isValid());
}

QString TempFiles::path(const QString &name) const
{
    // In the system's own form, as the editor names every file it opens.
    return QDir::toNativeSeparators(dir_.filePath(name));
}

QString TempFiles::write(const QString &name, const QByteArray &bytes) const
{
    const QString full = path(name);
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << full.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size());
    return full;
}

QByteArray TempFiles::read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void touchLater(const QString &path, int seconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    // Counts from the file's own time, not the clock: two calls with 5 move it 10 seconds.
    const QDateTime modified = QFileInfo(path).lastModified();
    ASSERT_TRUE(file.setFileTime(modified.addSecs(seconds), QFileDevice::FileModificationTime));
}

void writtenByTheGame(const QString &path, const QByteArray &bytes)
{
    {
        // The block closes the file, which flushes its bytes, before touchLater sets the time; a
        // later flush could stamp it anew.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    touchLater(path);
}
