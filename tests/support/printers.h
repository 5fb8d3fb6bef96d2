#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString that fails a comparison as its text.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
