// Writes the sample settings file that the scripted runs open (the window
// tests under Xvfb, the bare Debians, Wine): 64 bytes of patternedCfg, with
// the music volume (byte 36) the number given, if one is.
//
//   sample_settings_file PATH [MUSIC]

#include "support/sample_settings.h"

#include <QFile>
#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    constexpr int MusicOffset = 36;
    if (argc < 2 || argc > 3) {
        std::fputs("usage: sample_settings_file PATH [MUSIC]\n", stderr);
        return 2;
    }
    QByteArray bytes = patternedCfg(64);
    if (argc == 3) {
        bool number = false;
        const int music = QByteArray(argv[2]).toInt(&number);
        if (!number || music < 0 || music > 255) {
            std::fprintf(stderr, "sample_settings_file: the music volume '%s' is not a byte\n",
                         argv[2]);
            return 2;
        }
        bytes = withByte(bytes, MusicOffset, music);
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        std::fprintf(stderr, "sample_settings_file: cannot write %s: %s\n", argv[1],
                     qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
