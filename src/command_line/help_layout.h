#pragma once

#include <QString>
#include <QStringView>

// The help's lines as a terminal shows them: an East Asian wide character
// (a Chinese letter, a full-width mark) takes two columns, so a line is
// measured in columns, not in characters.

// The columns that the text takes in a terminal.
int DisplayWidth(QStringView text);

// The text with each line that is wider than the columns broken, between
// words or between two Chinese letters (never before a closing mark such as
// "，" or "）", nor after an opening one), each following part indented as
// far as the line's text begins after its last run of two or more blanks
// (an option's description, a column of a table) or its leading blanks.
QString WrappedToWidth(const QString &text, int columns);
