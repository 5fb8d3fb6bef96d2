#include "settings_file/cfg_image.h"

#include "settings_file/cfg_error.h"

#include <QFile>
#include <QFileInfo>

#include <limits>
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

CfgImage ReadCfgFile(const QString &path)
{
    // The reasons are looked up only once the open has failed, so that an
    // open that works costs no more system calls than it must.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QFileInfo info(path);
        if (!info.exists())
            throw fileError(path, QStringLiteral("文件不存在。"));
        if (info.isDir())
            throw fileError(path, QStringLiteral("这是一个文件夹，不是文件。"));
        throw fileError(path, QStringLiteral("无法打开文件：%1").arg(file.errorString()));
    }

    const qint64 size = file.size();
    if (size > std::numeric_limits<qint32>::max())
        throw fileError(path, QStringLiteral("文件太大，无法读入。"));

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

void StoreCfgFile(const CfgImage &CfgData, const QString &CfgPath)
{
    // ReadWrite without Truncate: creates a missing file, keeps a longer one.
    QFile file(CfgPath);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        if (QFileInfo(CfgPath).isDir())
            throw fileError(CfgPath, QStringLiteral("这是一个文件夹，不是文件。"));
        throw fileError(CfgPath, QStringLiteral("无法打开文件写入：%1").arg(file.errorString()));
    }
    try {
        WriteCfgImage(file, CfgData);
    } catch (const CfgError &error) {
        throw fileError(CfgPath, error.detail());
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw fileError(
                CfgPath,
                QStringLiteral("关闭文件时出错，文件可能没有写完整：%1").arg(file.errorString()));
}
