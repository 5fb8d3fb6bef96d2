#pragma once

#include "settings_file/cfg_image.h"

#include <QByteArray>
#include <QString>

#include <QDateTime>

class QFileDevice;

// A cheap look at a file on disk: whether a file (not a folder or a device)
// is there, its size and when it was last written.
struct CfgFileStamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;

    bool operator==(const CfgFileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified;
    }
    bool operator!=(const CfgFileStamp &other) const { return !(*this == other); }
};

// The stamp of the file at path, and of a file that is open.
CfgFileStamp StampCfgFile(const QString &path);
CfgFileStamp StampCfgFile(const QFileDevice &file);

// What the settings file held when the editor last read or wrote it, so that
// a save can tell whether another program has written it since. The
// fields' bytes, which a save would write over, are compared every time,
// whatever the file's time says: a copy that puts the old time back (cp -p,
// rsync -t) is a change all the same. The file's other bytes are compared
// only when its stamp differs; a save keeps them as they are on disk anyway.
// It keeps the file's stamp and the first bytes of the image (those that
// hold the fields): between two saves only the fields' bytes of the image
// change, so the image's other bytes still are what was read, and a large
// file is not kept twice.
class CfgDiskReference
{
public:
    CfgDiskReference() = default;
    // stamp is taken before the file is read, so that a change during the
    // read makes the stamps differ and the bytes are compared.
    CfgDiskReference(const CfgFileStamp &stamp, const CfgImage &image);

    // Whether the open file still holds the image as read. A file that
    // cannot be read is a file error naming path.
    bool unchanged(QFileDevice &file, const QString &path, const CfgImage &image) const;

private:
    bool sameAsRead(const QByteArray &chunk, qint64 at, const QByteArray &image) const;

    bool fieldsAsRead(QFileDevice &file, const QString &path) const;

    CfgFileStamp stamp_;
    QByteArray fieldBytes_; // the image's bytes 0 … CfgFieldsEnd() − 1 as read
};
