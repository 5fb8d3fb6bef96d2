#pragma once

#include <QByteArray>

// The one pattern of every sample settings file, for the suites and (through
// sample_settings_file) for the scripted runs: byte i is (i * 7 + 3) mod 256,
// but the field table's switches (bytes 24 to 27, 48, 52 and 56) are i mod
// 3, so that each holds a state the window accepts.
QByteArray patternedCfg(int length);

// The image with the byte at the offset set to the value.
QByteArray withByte(QByteArray bytes, int offset, int value);
