#pragma once

#include "settings_file/cfg_fields.h"

#include <QList>

#include <string_view>

// The lengths and offsets that the tests, the benchmarks and the fuzz
// targets write settings files of. The boundaries that the file format
// holds to stay literal, here alone; every other length or offset comes
// from the field table.
namespace CfgLengths {

// The longest file that is refused before its fields are looked at.
inline constexpr int TooShortToLoad = 49;
// The shortest file that is loaded at all.
inline constexpr int ShortestLoaded = 50;
// The longest file that is loaded but whose last fields lie beyond its end
// (from 50 bytes up to this one).
inline constexpr int LongestWithoutEveryField = 56;

} // namespace CfgLengths

// The offset of the field that scripts call name ("music"); a name that is
// no field stops the build.
constexpr qint32 OffsetOf(std::string_view name)
{
    for (const CfgField &field : CfgFields) {
        if (name == field.name)
            return field.offset;
    }
    throw "no field is called so";
}

// The row of that field in the field table.
constexpr int RowOf(std::string_view name)
{
    for (std::size_t row = 0; row < CfgFields.size(); ++row) {
        if (name == CfgFields[row].name)
            return int(row);
    }
    throw "no field is called so";
}

// The lowest offset of any field: the bytes before it are no field's.
constexpr qint32 FirstFieldOffset()
{
    qint32 first = CfgFields[0].offset;
    for (const CfgField &field : CfgFields)
        first = field.offset < first ? field.offset : first;
    return first;
}

// The offsets of the switches, in the field table's order.
inline QList<qint32> SwitchOffsets()
{
    QList<qint32> offsets;
    for (const CfgField &field : CfgFields) {
        if (field.kind == FieldKind::Check)
            offsets << field.offset;
    }
    return offsets;
}
