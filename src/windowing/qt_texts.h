#pragma once

// Qt's own texts in its dialogs (the open-file dialog's buttons and labels,
// a text box's menu) in Simplified Chinese, as the window's boxes are, when
// the system has Qt's Chinese translation. Without it they stay English.
// Returns whether the translation was found. Call it once, after the
// QApplication is made and before any window exists.
bool InstallChineseQtTexts();
