#include "windowing/native.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

namespace Native { } // namespace Native

#else // POSIX

namespace Native { } // namespace Native

#endif
