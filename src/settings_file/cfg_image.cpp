#include "settings_file/cfg_image.h"

#include "settings_file/cfg_texts.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <new>
#include <utility>

CfgError CfgFileError(const QString &path, const Wording &reason)
{
    return CfgError(CfgErrorKind::FileError,
                    Wording::same(QStringLiteral("%1\n%2")).arg(path, reason));
}

CfgImage::CfgImage(QByteArray bytes) : bytes_(std::move(bytes)) { }

void CfgImage::checkIndex(qint32 index) const
{
    if (index < 0 || index >= length()) {
        throw CfgError(CfgErrorKind::SubscriptOutOfRange,
                       Wording(FileTexts::NoByte).arg(length()).arg(index));
    }
}

quint8 CfgImage::byte(qint32 index) const
{
    checkIndex(index);
    return quint8(bytes_.at(index));
}

void CfgImage::setByte(qint32 index, quint8 value)
{
    checkIndex(index);
    bytes_[index] = char(value);
}

namespace {

Wording tooLargeReason(qint64 size)
{
    if (size < 0)
        return Wording(FileTexts::TooLarge);
    return Wording(FileTexts::TooLargeSized).arg(size);
}

// Why there is no file at path: nothing there, a link to something gone, or
// links that lead back to one another.
const Message &leadsNowhere(const QString &path)
{
    QStringList seen;
    QFileInfo step(path);
    while (step.isSymLink()) {
        const QString target = step.symLinkTarget();
        if (seen.contains(target) || seen.size() > 40)
            return FileTexts::LinkLoop;
        seen << target;
        step = QFileInfo(target);
    }
    return FileTexts::NoSuchFile;
}

// Opening a named pipe waits until some other program writes to it, so
// whatever is not a regular file is refused before it is opened. Why not is
// looked up only then: a regular file costs one look.
void checkIsRegularFile(const QString &path)
{
    const QFileInfo info(path); // follows links
    if (info.isFile())
        return;
    if (!info.exists())
        throw CfgFileError(path, leadsNowhere(path));
    if (info.isDir())
        throw CfgFileError(path, Wording(FileTexts::Folder));
    throw CfgFileError(path, Wording(FileTexts::NotRegular));
}

// Reads the open file whole from its first byte; size is its length once it
// is known.
CfgImage readWhole(QFileDevice &file, const QString &path, qint64 &size)
{
    size = file.size();
    if (size > std::numeric_limits<qint32>::max())
        throw CfgFileError(path, tooLargeReason(size));
    if (!file.seek(0))
        throw CfgFileError(path, Wording(FileTexts::ReadFailed).arg(file.errorString()));

    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n < 0)
            throw CfgFileError(path, Wording(FileTexts::ReadFailed).arg(file.errorString()));
        if (n == 0)
            break; // the file shrank while it was read: keep what it holds now
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return CfgImage(std::move(bytes));
}

// The image that failed to fit is gone again by the time this is called, so
// there is memory enough to tell it; the loaded file and its edits stay.
template<typename Read>
CfgImage readTelling(const QString &path, Read &&read)
{
    qint64 size = -1;
    try {
        return read(size);
    } catch (const std::bad_alloc &) {
        throw CfgFileError(path, tooLargeReason(size));
    }
}

} // namespace

CfgImage ReadCfgFile(const QString &path)
{
    return readTelling(path, [&path](qint64 &size) {
        checkIsRegularFile(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw CfgFileError(path, Wording(FileTexts::CannotOpen).arg(file.errorString()));
        // Looked at again on what was opened, in case the path was changed
        // between the look and the open.
        if (file.isSequential())
            throw CfgFileError(path, Wording(FileTexts::NotRegular));
        return readWhole(file, path, size);
    });
}

CfgImage ReadOpenCfgFile(QFileDevice &file, const QString &path)
{
    return readTelling(path, [&](qint64 &size) { return readWhole(file, path, size); });
}

LoadResult LoadCfgFile(CfgImage &CfgData, QString &CfgPath, const QString &path)
{
    CfgImage loaded = ReadCfgFile(path);
    if (loaded.length() < MinCfgLength)
        return LoadResult::TooShort;
    CfgData = std::move(loaded);
    CfgPath = path;
    return LoadResult::Accepted;
}

void WriteCfgBytes(QIODevice &device, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            throw CfgError(CfgErrorKind::FileError,
                           Wording(FileTexts::WroteOnly)
                                   .arg(written)
                                   .arg(bytes.size())
                                   .arg(device.errorString()));
        }
        written += n;
    }
}

void StoreCfgFile(QFileDevice &file, const QString &path, qint64 at, const QByteArray &bytes,
                  DiskCalls &disk)
{
    if (!file.seek(at))
        throw CfgFileError(
                path,
                Wording(FileTexts::WroteOnly).arg(0).arg(bytes.size()).arg(file.errorString()));
    try {
        WriteCfgBytes(file, bytes);
    } catch (const CfgError &error) {
        throw CfgFileError(path, error.detail());
    }
    const QString notFlushed = disk.flushToDevice(file);
    if (!notFlushed.isEmpty())
        throw CfgFileError(path, Wording(FileTexts::NotFlushed).arg(notFlushed));
}
