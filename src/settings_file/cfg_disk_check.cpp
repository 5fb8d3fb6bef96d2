/*
 * Tells whether the file on disk still holds the bytes that were read from it. An equal stamp
 * settles it without reading, and a different size counts as a change; only a new stamp with the
 * same size leads to a comparison byte by byte. The reference copies the leading field bytes when
 * it is built, so that must happen before the image is edited. Bytes after the fields come from
 * the caller's image.
 */
#include "settings_file/cfg_disk_check.h"

#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 CompareChunk = qint64(1) << 20;

CfgError readError(const QString &path, const QString &reason)
{
    return CfgError(CfgErrorKind::FileError,
                    QStringLiteral("%1\n无法读取文件，不能确认它是否被改动：%2").arg(path, reason));
}

} // namespace

CfgFileStamp StampCfgFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    return { true, info.size(), info.lastModified() };
}

CfgDiskReference::CfgDiskReference(const CfgFileStamp &stamp, const CfgImage &image)
    : stamp_(stamp), fieldBytes_(image.bytes().left(CfgFieldsEnd()))
{ }

bool CfgDiskReference::sameAsRead(const QByteArray &chunk, qint64 at, const QByteArray &image) const
{
    // The fields' bytes are compared with what was read, not with the edits
    // that the save has just put into the image.
    const qint64 end = at + chunk.size();
    // With 100 field bytes, a chunk of 300 at 0 has a head of 100; the next, at 300, gives 100 -
    // 300, raised to 0, and is compared with the image alone.
    const qint64 headEnd = std::min<qint64>(end, fieldBytes_.size());
    const qint64 head = std::max<qint64>(headEnd - at, 0);
    if (head > 0 && std::memcmp(chunk.constData(), fieldBytes_.constData() + at, size_t(head)) != 0)
        return false;
    return std::memcmp(chunk.constData() + head, image.constData() + at + head,
                       size_t(chunk.size() - head))
            == 0;
}

CfgDiskReference::State CfgDiskReference::compare(const QString &path, const CfgImage &image) const
{
    const CfgFileStamp now = StampCfgFile(path);
    if (!now.exists)
        return State::Missing;
    if (now == stamp_)
        return State::Unchanged;
    if (now.size != image.length())
        return State::Changed;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(path, file.errorString());
    const QByteArray &bytes = image.bytes();
    qint64 at = 0;
    while (at < bytes.size()) {
        // Capped at what the image has left, so that sameAsRead() never runs past its end.
        const QByteArray chunk = file.read(std::min(CompareChunk, bytes.size() - at));
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                throw readError(path, file.errorString());
            return State::Changed; // it shrank while it was read
        }
        if (!sameAsRead(chunk, at, bytes))
            return State::Changed;
        at += chunk.size();
    }
    // A byte beyond the image means the file grew after its stamp was taken.
    return file.read(1).isEmpty() ? State::Unchanged : State::Changed;
}
