#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QStringList>

// How the window's text is drawn, in one place: the interface font that
// every window of the program uses (its family and size), the narrower
// Latin faces a caption too long for its control may take, and the text
// boxes' margins. What each system offers is in a file of its own
// (window_look_posix.cpp, window_look_windows.cpp; CMake picks one); how a
// font is chosen from it is shared (window_look.cpp).
//
// The layout is fixed in pixels: a text box is 18 pixels high, and the
// label before a box has about four Chinese characters' room at a 12-pixel
// em. A font is measured against those places before it is taken, since
// neither Windows' interface font nor a stand-in under Wine was drawn for
// them.

// What a system offers for the window's text.
struct SystemTextLook
{
    // Families for the interface font, best first. On Windows the first is
    // the system's own message font; under Wine that may be a stand-in.
    QStringList interfaceFamilies;
    // Latin faces narrower than the interface font's Latin letters.
    QStringList narrowFaces;
    // Between a text box's frame and its line of text, in pixels: room the
    // line does not get.
    QMargins textBoxMargins;
    // The style the window is drawn in, whose frames and indicators the
    // layout leaves room for; empty for the system's own.
    QString style;
    // How the interface font's glyphs are fitted to the pixels.
    QFont::HintingPreference hinting;
};

// This system's offer (window_look_posix.cpp or window_look_windows.cpp).
// The first call needs the QGuiApplication.
const SystemTextLook &ThisSystemsTextLook();

// Makes the program's look that of every window it opens from now on, once
// the QApplication is made: the system's style as WindowStyle adapts it,
// the interface font, readable tooltips. The main window also keeps the
// interface font as its own, so that a desktop that sets the program's font
// later (qt6ct does, once the program runs) changes its boxes and dialogs,
// which make room for any font, but not the fixed layout.
void UseTheWindowsLook();

// The sizes a font is tried at, in pixels, largest first: the layout was
// drawn for a 12-pixel em, and text below 11 pixels is hard to read.
inline constexpr int TextPixelSizes[] = { 12, 11 };

// The interface font: the first family, at the first size, that draws every
// character the window shows, each in a text face, draws every text box's
// text inside its frame and ends every label before the text box beside it;
// failing that, one that asks less of the faces (DrawsTheWindowsText). When
// none does, the first installed family at 12 pixels.
// QApplication::setFont() takes it, right after the QApplication is made,
// so that the window, its message boxes and the open dialog share it.
QFont InterfaceFont();

// Whether a font draws the layout as the player must see it (what
// InterfaceFont() asks of each candidate).
bool FontFitsTheLayout(const QFont &font);

// Whether a font really draws every character the window shows: the digits,
// the Latin captions and, with chinese, the Chinese captions; with
// inTextFaces, each in a face drawn for a window's text (sans-serif, not a
// serif, symbol, script or typewriter face). InterfaceFont() asks it too,
// first of all, then less where no installed face can.
bool DrawsTheWindowsText(const QFont &font, bool chinese, bool inTextFaces);

// The tooltips' text as it must stand out from their background: the
// lightness apart, of 255, below which the text is made black or white.
inline constexpr int MinToolTipContrast = 96;
// The text colour a tooltip shows on base: text, or black or white where
// text hardly stands out from base.
QColor ReadableToolTipText(const QColor &base, const QColor &text);
// Every tooltip shown from now on takes ReadableToolTipText, whatever the
// style gave it. Called once the QApplication is made.
void MakeToolTipsReadable();

QMargins TextBoxMargins();

// The narrower Latin faces that this system has, best first.
const QStringList &InstalledNarrowFaces();
