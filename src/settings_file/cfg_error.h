#pragma once

#include "settings_file/cfg_texts.h"

#include <QString>

#include <stdexcept>

// The run-time errors of the editor. Each carries a description the player
// can read; the window decides which ones it tells in a box of its own and
// which ones travel up to the report of an unhandled error.
enum class CfgErrorKind {
    Overflow,
    SubscriptOutOfRange,
    InvalidPropertyValue,
    MissingArrayElement,
    FileError,
};

class CfgError : public std::runtime_error
{
public:
    CfgError(CfgErrorKind kind, const Wording &detail);

    CfgErrorKind kind() const { return kind_; }
    // The error's standing name and number, e.g. "运行时错误 '6'：溢出".
    QString title() const;
    // What went wrong in this instance, in the player's words, in both
    // languages.
    const Wording &detail() const { return detail_; }
    // title() and detail() together, as an error box shows them.
    QString description() const;

private:
    CfgErrorKind kind_;
    Wording detail_;
};

// The standing number and name of each kind, as the error box shows them.
int CfgErrorNumber(CfgErrorKind kind);
QString CfgErrorName(CfgErrorKind kind);

// What an error says to the player: a CfgError's description, or any other
// exception's text. The program's own texts are UTF-8, whatever the system's
// code page.
QString ErrorDescription(const std::exception &error);
