#pragma once

#include "settings_file/cfg_error.h"
#include "settings_file/cfg_image.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>

enum class FieldKind {
    Number, // a text box showing the value in decimal digits
    Check, // a check box whose state (0, 1 or 2) is the value
};

struct CfgField
{
    qint32 offset;
    int width; // 1 or 2 bytes, low byte first
    FieldKind kind;
    Message meaning; // how a box names the field
    const char *name; // a stable English name, for scripts and the command line
};

// The sixteen edited fields, in the order in which open and save walk them.
// clang-format off
inline constexpr std::array<CfgField, 16> CfgFields{ {
        { 16, 2, FieldKind::Number, { "field.resolution-width" }, "resolution-width" },
        { 20, 2, FieldKind::Number, { "field.resolution-height" }, "resolution-height" },
        { 4, 1, FieldKind::Number, { "field.shadow" }, "shadow" },
        { 8, 1, FieldKind::Number, { "field.mouse" }, "mouse" },
        { 12, 1, FieldKind::Number, { "field.hotkey" }, "hotkey" },
        { 24, 1, FieldKind::Check, { "field.minimap" }, "minimap" },
        { 25, 1, FieldKind::Check, { "field.screen-shake" }, "screen-shake" },
        { 26, 1, FieldKind::Check, { "field.hw-cursor" }, "hw-cursor" },
        { 27, 1, FieldKind::Check, { "field.vblank" }, "vblank" },
        { 28, 1, FieldKind::Number, { "field.unknown-28" }, "unknown-28" },
        { 36, 1, FieldKind::Number, { "field.music" }, "music" },
        { 40, 1, FieldKind::Number, { "field.sound" }, "sound" },
        { 44, 1, FieldKind::Number, { "field.fx" }, "fx" },
        { 48, 1, FieldKind::Check, { "field.fx-on" }, "fx-on" },
        { 52, 1, FieldKind::Check, { "field.sound-on" }, "sound-on" },
        { 56, 1, FieldKind::Check, { "field.music-on" }, "music-on" },
} };
// clang-format on

// An image must be this long for every field to lie inside it.
qint32 CfgFieldsEnd();

// The hidden time limit beyond the fields, read and never written: its
// minutes, and which of its three outcomes is chosen.
inline constexpr qint32 TimeLimitMinutesOffset = 264;
inline constexpr qint32 TimeLimitOutcomeOffset = 268;

// What a field's control shows: the display text of a number field, the
// check state of a check field.
struct FieldValue
{
    QString text;
    qint16 state = 0;

    static FieldValue number(const QString &text) { return { text, 0 }; }
    static FieldValue check(qint16 state) { return { {}, state }; }
};

// The bytes one field writes: the low byte, and for a two-byte field the
// high byte.
struct FieldBytes
{
    int row;
    quint8 low;
    quint8 high; // written only for two-byte fields
};

// The codec. Overflow and subscript-out-of-range are raised as CfgError.
qint32 BytesToLong(qint32 b0, qint32 b1, qint32 b2);
void LongToBytes(qint32 value, quint8 &d0, quint8 &d1, quint8 &d2);
// The longest number at the start of the text; blanks count nowhere. The
// full-width digits, signs, period, E and e read as their ASCII forms, and
// the ideographic space as a blank.
double ParseNumber(QStringView text);
// The same reading, but the whole text must be that number: for a value
// given in a script, where "8O" is a typo, not an 8. Nothing when it is not.
std::optional<double> ParseWholeNumber(QStringView text);
qint32 RoundToLong(double number);

FieldValue DecodeField(const CfgImage &image, int row);
// A field's value as text: a number field's text, a check field's state in
// digits. It is what the encode parses.
QString FieldText(int row, const FieldValue &value);
// Computes a field's bytes without touching any image, so that a save can
// encode all sixteen fields before it changes any of them.
FieldBytes EncodeFieldBytes(int row, const FieldValue &input);
void ApplyFieldBytes(CfgImage &image, const FieldBytes &bytes);
void EncodeField(CfgImage &image, int row, const FieldValue &input);

// A field whose value cannot be stored: its row, what it held, and why.
class FieldEncodeError : public CfgError
{
public:
    FieldEncodeError(int row, const FieldValue &value, const CfgError &cause);

    int row() const { return row_; }
    // The value as the player sees it: the box's text or the check state.
    QString shownValue() const { return shownValue_; }

private:
    int row_;
    QString shownValue_;
};

// The bytes a save writes, by row; a row without them keeps what the file
// holds.
using CfgFieldEdits = std::array<std::optional<FieldBytes>, CfgFields.size()>;

// Encodes the values that readRow gives, reading each just before its row is
// encoded; a row it gives nothing for is left out. Either every value given
// is encoded or, when one cannot be stored (FieldEncodeError), none is.
CfgFieldEdits EncodeFieldEdits(const std::function<std::optional<FieldValue>(int row)> &readRow);
void ApplyFieldEdits(CfgImage &image, const CfgFieldEdits &edits);

// Why an image cannot be shown in full, if it cannot: its fields may run
// past its end (a file of 50 to 56 bytes), or a switch byte may hold a state
// no check box has.
struct CfgFieldsCheck
{
    enum Kind {
        Showable,
        FieldsBeyondEnd,
        BadSwitchByte,
    };
    Kind kind;
    qint32 offset = -1; // the switch byte's offset, or the image's length
    int value = 0; // what the switch byte holds
};

CfgFieldsCheck CheckCfgFields(const CfgImage &image);
