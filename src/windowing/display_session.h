#pragma once

#include <QString>

// Where Qt finds no display to open a window on (no X11 or Wayland session,
// as over SSH, or a display that does not answer), it ends the program with
// an abort and a hint to reinstall it. While a NoDisplayExit exists, that end
// is turned into the program's own: Qt's reasons, then told (a line on
// standard error), and exit status 1. Made before the window's application
// object and dropped once it stands; Qt's other messages of that time are
// held back and given on then, as Qt would have given them.
class NoDisplayExit
{
public:
    explicit NoDisplayExit(const QString &told);
    ~NoDisplayExit();

    NoDisplayExit(const NoDisplayExit &) = delete;
    NoDisplayExit &operator=(const NoDisplayExit &) = delete;
};
