#pragma once

#include <QString>

class QFontMetrics;

#include <vector>

class QWidget;

// Sets the caption of a label, frame, check box, option or command button,
// and returns false for a kind of control that has none. A caption that the
// control's width cuts short starts its tooltip, so that the player can
// still read it whole; a caption that fits adds nothing to the tooltip, and
// neither does one on a control out of the window's sight.
bool ShowCaption(QWidget &control, const QString &caption);

// Gives the captions of the controls that are labels, frames and buttons in
// sight one font: the face and size, from the window's face (and with
// narrowFaces the narrower Latin faces of this system) at 12 or 11 pixels,
// that shows the most of them whole; of those, the largest, and the
// window's face before a narrower one. A caption still too long for its
// place ends with an ellipsis (ElidedCaption, as the window's style draws
// it), its tooltip starting with it whole. The framed path label and the
// text boxes keep the window's font.
void ShareCaptionFont(const std::vector<QWidget *> &controls, bool narrowFaces);

// Sets what the control's tooltip says it does, after its caption when that
// is cut; an empty text takes it away.
void ShowExplanation(QWidget &control, const QString &explanation);

// Whether any of the control lies inside its window's area, as placed now.
bool InSight(const QWidget &control);

// Whether the caption shows whole in the control as it is placed now, in
// the control's own font and style; a label's ends a pixel before the text
// box beside it.
bool CaptionFits(const QWidget &control, const QString &caption);

// The caption as it shows in width pixels in the font: whole where it fits;
// otherwise its longest start that leaves room for an ellipsis after it, cut
// between two characters as the player reads them (never inside a letter
// and its accents) and never inside a number or a range ("1-10"), so that
// what shows never reads as another value.
QString ElidedCaption(const QString &caption, const QFontMetrics &metrics, int width);
