/*
 * Tells whether an open settings file still matches what was last read or written, going from
 * cheap tests to dear ones: length, the fields' bytes, the stamp, and only then the whole content
 * in chunks. The first difference ends the work with false, while a failed seek or read is thrown
 * as a FileError. The checks move the file's position, so a caller must seek before its own reads
 * or writes.
 */
#include "settings_file/cfg_disk_reference.h"

#include "settings_file/cfg_error.h"
#include "settings_file/cfg_fields.h"
#include "settings_file/cfg_texts.h"

#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 CompareChunk = qint64(1) << 20;

CfgError readError(const QString &path, const QString &reason)
{
    return CfgError(CfgErrorKind::FileError, Wording(FileTexts::CannotCompare).arg(path, reason));
}

} // namespace

CfgFileStamp StampCfgFile(const QString &path)
{
    const QFileInfo info(path);
    // The default stamp has exists false, so it never equals the stamp of an open file.
    if (!info.isFile())
        return {};
    return { true, info.size(), info.lastModified() };
}

CfgFileStamp StampCfgFile(const QFileDevice &file)
{
    return { true, file.size(), file.fileTime(QFileDevice::FileModificationTime) };
}

CfgDiskReference::CfgDiskReference(const CfgFileStamp &stamp, const CfgImage &image)
    : stamp_(stamp), fieldBytes_(image.bytes().left(CfgFieldsEnd()))
{ }

bool CfgDiskReference::fieldsAsRead(QFileDevice &file, const QString &path) const
{
    if (!file.seek(0))
        throw readError(path, file.errorString());
    const QByteArray head = file.read(fieldBytes_.size());
    // A short read without an error is no failure: the comparison below then reports a change.
    if (head.size() != fieldBytes_.size() && file.error() != QFileDevice::NoError)
        throw readError(path, file.errorString());
    return head == fieldBytes_;
}

bool CfgDiskReference::sameAsRead(const QByteArray &chunk, qint64 at, const QByteArray &image) const
{
    // The fields' bytes are compared with what was read, not with the edits
    // that the save has just put into the image.
    const qint64 end = at + chunk.size();
    // With the fields ending at 57, a first chunk of 40 bytes gives head 40, a second at 40 gives
    // 17, and later ones clamp to 0.
    const qint64 headEnd = std::min<qint64>(end, fieldBytes_.size());
    const qint64 head = std::max<qint64>(headEnd - at, 0);
    if (head > 0 && std::memcmp(chunk.constData(), fieldBytes_.constData() + at, size_t(head)) != 0)
        return false;
    return std::memcmp(chunk.constData() + head, image.constData() + at + head,
                       size_t(chunk.size() - head))
            == 0;
}

bool CfgDiskReference::unchanged(QFileDevice &file, const QString &path,
                                 const CfgImage &image) const
{
    if (file.size() != image.length() || !fieldsAsRead(file, path))
        return false;
    if (StampCfgFile(file) == stamp_)
        return true;

    if (!file.seek(0))
        throw readError(path, file.errorString());
    const QByteArray &bytes = image.bytes();
    qint64 at = 0;
    while (at < bytes.size()) {
        const QByteArray chunk = file.read(std::min(CompareChunk, bytes.size() - at));
        if (chunk.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                throw readError(path, file.errorString());
            return false; // it shrank while it was read
        }
        if (!sameAsRead(chunk, at, bytes))
            return false;
        at += chunk.size();
    }
    // A byte left over means the file grew after its length was checked.
    return file.read(1).isEmpty();
}
