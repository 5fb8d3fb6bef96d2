#pragma once

#include "settings_file/cfg_texts.h"

// The words on a message box's buttons, the platform's own where Qt's are
// English unless a translation is installed.
namespace BoxTexts {

inline constexpr Message Ok { "box.ok" };
inline constexpr Message Yes { "box.yes" };
inline constexpr Message No { "box.no" };

} // namespace BoxTexts
