#pragma once

#include "settings_file/cfg_image.h"

#include <QByteArray>
#include <QString>

class QFileDevice;

// What the settings file held when the editor last read or wrote it, so that
// a save can tell whether another program has written it since. A save
// compares the file's bytes with it every time, whatever the file's time
// says: a copy that puts the old time back (cp -p, rsync -t) is a change all
// the same. It keeps the first bytes of the image (those that hold the
// fields): between two saves only the fields' bytes of the image change, so
// the image's other bytes still are what was read, and a large file is not
// kept twice.
class CfgDiskReference
{
public:
    CfgDiskReference() = default;
    explicit CfgDiskReference(const CfgImage &image);

    // Whether the open file still holds the image as read. A file that
    // cannot be read is a file error naming path.
    bool unchanged(QFileDevice &file, const QString &path, const CfgImage &image) const;

private:
    bool sameAsRead(const QByteArray &chunk, qint64 at, const QByteArray &image) const;

    QByteArray fieldBytes_; // the image's bytes 0 … CfgFieldsEnd() − 1 as read
};
