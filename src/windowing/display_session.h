#pragma once

#include <QByteArray>

// Where Qt finds no display to open a window on (no X11 or Wayland session,
// as over SSH, or a display that does not answer), it ends the program with
// an abort and a hint to reinstall it. While a NoDisplayExit exists, that end
// is turned into the program's own: Qt's reasons, then told (a line for
// standard error, as the terminal reads it), and exit status 1. Made before the window's
// application object and dropped once it stands; Qt's other messages of that time are held back and
// given on then, as Qt would have given them.
class NoDisplayExit
{
public:
    explicit NoDisplayExit(const QByteArray &told);
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit &) = delete;
    NoDisplayExit &operator=(const NoDisplayExit &) = delete;
};
