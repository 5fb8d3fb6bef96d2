#pragma once

#include <QString>

class QWidget;

// Sets the caption of a label, frame, check box, option or command button,
// and returns false for a kind of control that has none. A caption that the
// control's width cuts short is also its tooltip, so that the player can
// still read it whole; a caption that fits leaves no tooltip, and so does
// one on a control out of the window's sight.
bool ShowCaption(QWidget &control, const QString &caption);

// Whether any of the control lies inside its window's area, as placed now.
bool InSight(const QWidget &control);

// Whether the caption shows whole in the control as it is placed now, in
// the control's own font and style.
bool CaptionFits(const QWidget &control, const QString &caption);
