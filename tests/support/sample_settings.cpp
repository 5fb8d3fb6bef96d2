/*
 * Builds settings images in memory and changes single bytes of a copy.
 */
#include "support/sample_settings.h"
#include "support/cfg_lengths.h"

QByteArray patternedCfg(int length)
{
    QByteArray bytes(length, '\0');
    for (int i = 0; i < length; ++i)
        bytes[i] = char((i * 7 + 3) % 256);
    for (const int offset : SwitchOffsets()) {
        // An image of 50 bytes has no byte 52 to set.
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
