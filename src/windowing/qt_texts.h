#pragma once

// Qt's own texts in its dialogs (the open-file dialog's buttons and labels,
// a text box's menu) in Simplified Chinese, as the window's boxes are, when
// the system has Qt's Chinese translation. Without it they stay English.
// Returns whether the translation was found. Needs the QApplication; texts
// made before it is called stay as they were.
bool InstallChineseQtTexts();
