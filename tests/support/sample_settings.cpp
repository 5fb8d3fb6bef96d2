/*
 * Builds settings images in memory, the same bytes for the same length.
 */
#include "support/sample_settings.h"

QByteArray patternedCfg(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + 3) % 256);
    // Offset 56 gets 2; an image shorter than 57 bytes skips it.
    for (int offset : { 24, 25, 26, 27, 48, 52, 56 }) {
        if (offset < length)
            bytes[offset] = char(offset % 3);
    }
    return bytes;
}

QByteArray withByte(QByteArray bytes, int offset, int value)
{
    bytes[offset] = char(value);
    return bytes;
}
