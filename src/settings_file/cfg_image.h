#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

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

// Pushes what has been written to an open file down to its storage device,
// past the system's caches. Gives an empty text once the bytes are there,
// otherwise the system's reason. What does it differs between systems, so
// the layer above hands it in.
using FlushToDevice = std::function<QString(QFileDevice &file)>;

// Writes every byte of CfgData over the file at CfgPath, from its first byte,
// in place, and flushes it to the device: a missing file is created again, a
// longer file keeps its bytes beyond the image, and nothing is truncated. A
// store that fails (a file error) takes away a file that it created itself.
void StoreCfgFile(const CfgImage &CfgData, const QString &CfgPath, const FlushToDevice &flush);

// Writes the whole image to an open device at its current position; a device
// that takes fewer bytes than offered is a file error naming how many it took.
void WriteCfgImage(QIODevice &device, const CfgImage &image);
