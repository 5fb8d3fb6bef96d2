#include "settings_file/cfg_image.h"

#include "settings_file/cfg_error.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
#include <new>
#include <utility>

namespace {

CfgError fileError(const QString &path, const QString &reason)
{
    return CfgError(CfgErrorKind::FileError, QStringLiteral("%1\n%2").arg(path, reason));
}

} // namespace

CfgImage::CfgImage(QByteArray bytes) : bytes_(std::move(bytes)) { }

void CfgImage::checkIndex(qint32 index) const
{
    if (index < 0 || index >= length()) {
        throw CfgError(
                CfgErrorKind::SubscriptOutOfRange,
                QStringLiteral("文件只有 %1 个字节，没有第 %2 字节。").arg(length()).arg(index));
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

QString folderReason()
{
    return QStringLiteral("这是一个文件夹，不是文件。");
}

QString notRegularReason()
{
    return QStringLiteral("这不是普通文件（而是管道、套接字、设备之类），无法读取。");
}

QString tooLargeReason(qint64 size)
{
    if (size < 0)
        return QStringLiteral("文件太大，无法读入。");
    return QStringLiteral("文件太大，无法读入（%1 字节）。").arg(size);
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
        throw fileError(path, QStringLiteral("文件不存在。"));
    if (info.isDir())
        throw fileError(path, folderReason());
    throw fileError(path, notRegularReason());
}

// Reads the file whole; size is its length once it is known.
CfgImage readWholeFile(const QString &path, qint64 &size)
{
    checkIsRegularFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw fileError(path, QStringLiteral("无法打开文件：%1").arg(file.errorString()));
    // Looked at again on what was opened, in case the path was changed
    // between the look and the open.
    if (file.isSequential())
        throw fileError(path, notRegularReason());

    size = file.size();
    if (size > std::numeric_limits<qint32>::max())
        throw fileError(path, tooLargeReason(size));

    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n < 0)
            throw fileError(path, QStringLiteral("读取文件时出错：%1").arg(file.errorString()));
        if (n == 0)
            break; // the file shrank while it was read: keep what it holds now
        got += n;
    }
    bytes.truncate(qsizetype(got));
    return CfgImage(std::move(bytes));
}

} // namespace

CfgImage ReadCfgFile(const QString &path)
{
    qint64 size = -1;
    try {
        return readWholeFile(path, size);
    } catch (const std::bad_alloc &) {
        // The image that failed to fit is gone again, so there is memory
        // enough to tell it; the loaded file and its edits stay.
        throw fileError(path, tooLargeReason(size));
    }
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

void WriteCfgImage(QIODevice &device, const CfgImage &image)
{
    const QByteArray &bytes = image.bytes();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = device.errorString();
            throw CfgError(CfgErrorKind::FileError,
                           QStringLiteral("只写入了 %1 / %2 个字节：%3")
                                   .arg(written)
                                   .arg(bytes.size())
                                   .arg(reason));
        }
        written += n;
    }
}

namespace {

// Opens the file for writing in place, never truncating it. A missing file is
// created, and only then is true returned, so that a store that fails can
// take away what it made and no one else's file. A link whose file is gone
// is followed to where that file was.
bool openInPlace(QFile &file, const QString &path)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        file.setFileName(path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
            return false;
        const QFileInfo info(path);
        if (info.exists())
            break; // there, but it cannot be opened
        file.setFileName(info.isSymLink() ? info.symLinkTarget() : path);
        if (file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(file.fileName()))
            break; // still missing: the creation failed for a reason of its own
        // Another program created the file just now: open that one.
    }
    if (QFileInfo(path).isDir())
        throw fileError(path, folderReason());
    throw fileError(path, QStringLiteral("无法打开文件写入：%1").arg(file.errorString()));
}

void writeFlushAndClose(QFile &file, const CfgImage &image, const QString &path,
                        const FlushToDevice &flush)
{
    try {
        WriteCfgImage(file, image);
    } catch (const CfgError &error) {
        throw fileError(path, error.detail());
    }
    const QString notFlushed = flush(file);
    if (!notFlushed.isEmpty())
        throw fileError(path, QStringLiteral("写入的内容没能存到磁盘上：%1").arg(notFlushed));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw fileError(
                path,
                QStringLiteral("关闭文件时出错，文件可能没有写完整：%1").arg(file.errorString()));
}

} // namespace

void StoreCfgFile(const CfgImage &CfgData, const QString &CfgPath, const FlushToDevice &flush)
{
    QFile file;
    const bool created = openInPlace(file, CfgPath);
    try {
        writeFlushAndClose(file, CfgData, CfgPath, flush);
    } catch (const CfgError &error) {
        // A file this store made is taken away again: a failed save leaves
        // the disk as it found it.
        if (created && !file.remove()) {
            throw CfgError(CfgErrorKind::FileError,
                           QStringLiteral("%1\n这次保存新建的文件也没能删掉：%2")
                                   .arg(error.detail(), file.errorString()));
        }
        throw;
    }
}
