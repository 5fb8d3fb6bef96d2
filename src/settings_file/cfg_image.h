#pragma once

#include "settings_file/cfg_error.h"
#include "settings_file/disk_calls.h"

#include <QByteArray>
#include <QString>

class QFileDevice;
class QIODevice;

// Files shorter than this are refused; there is no upper limit.
constexpr qint32 MinCfgLength = 50;

// The settings file's bytes in file order. Reading or writing outside
// 0 … length() − 1 raises the subscript-out-of-range error.
class CfgImage
{
public:
    CfgImage() = default;
    explicit CfgImage(QByteArray bytes);

    qint32 length() const { return qint32(bytes_.size()); }
    quint8 byte(qint32 index) const;
    void setByte(qint32 index, quint8 value);
    const QByteArray &bytes() const { return bytes_; }

private:
    void checkIndex(qint32 index) const;

    QByteArray bytes_;
};

enum class LoadResult {
    Accepted,
    TooShort,
};

// Reads the whole file at path. A missing file, a folder, anything else that
// is not a regular file once links are followed (a named pipe, a socket, a
// device: refused before they are opened, so nothing waits), a file too
// large for the memory left, and any read failure are file errors; nothing
// is created or written on disk.
CfgImage ReadCfgFile(const QString &path);

// Loads path into CfgData and CfgPath together: the file is read into a new
// image, which replaces the old one only when it is long enough. Otherwise
// (or on an error) both keep what they held.
LoadResult LoadCfgFile(CfgImage &CfgData, QString &CfgPath, const QString &path);

// Writes bytes into the open file from offset at on, then flushes them to
// the device: the save's one write. A device that takes fewer bytes than
// offered, or a flush that fails, is a file error naming path.
void StoreCfgFile(QFileDevice &file, const QString &path, qint64 at, const QByteArray &bytes,
                  DiskCalls &disk);

// Writes bytes to an open device at its current position; a device that
// takes fewer bytes than offered is a file error naming how many it took.
void WriteCfgBytes(QIODevice &device, const QByteArray &bytes);

// Reads a file that is already open, whole, from its first byte.
CfgImage ReadOpenCfgFile(QFileDevice &file, const QString &path);

// The file error that names path and says why.
CfgError CfgFileError(const QString &path, const Wording &reason);
