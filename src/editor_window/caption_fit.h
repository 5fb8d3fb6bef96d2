#pragma once

#include <QString>

class QWidget;

// Sets the caption of a label, frame, check box, option or command button,
// and returns false for a kind of control that has none. A caption that the
// control's width cuts short starts its tooltip, so that the player can
// still read it whole; a caption that fits adds nothing to the tooltip, and
// neither does one on a control out of the window's sight.
bool ShowCaption(QWidget &control, const QString &caption);

// Sets what the control's tooltip says it does, after its caption when that
// is cut; an empty text takes it away.
void ShowExplanation(QWidget &control, const QString &explanation);

// Whether any of the control lies inside its window's area, as placed now.
bool InSight(const QWidget &control);

// Whether the caption shows whole in the control as it is placed now, in
// the control's own font and style.
bool CaptionFits(const QWidget &control, const QString &caption);
