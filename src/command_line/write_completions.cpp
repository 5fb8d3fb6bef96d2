// Writes the shells' completions of cfg-editor, made when the program is
// built from its own tables, so that they never miss an option or a field:
//   write_completions BASH_FILE ZSH_FILE
// The options complete where a word begins with "-", the field names
// (with their "=") after --set, and file names elsewhere and after "--".

#include "command_line/command_line.h"
#include "settings_file/cfg_fields.h"

#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

QString fieldAssignments()
{
    QStringList names;
    for (const CfgField &field : CfgFields)
        names << QString::fromLatin1(field.name) + QLatin1Char('=');
    return names.join(QLatin1Char(' '));
}

QString bashCompletion()
{
    return QStringLiteral(
                   R"(# bash completion for cfg-editor: its options, the field names after --set,
# and file names.
_cfg_editor()
{
    local current=${COMP_WORDS[COMP_CWORD]} word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        if [[ $word == -- ]]; then
            mapfile -t COMPREPLY < <(compgen -f -- "$current")
            return
        fi
    done
    if [[ ${COMP_WORDS[COMP_CWORD-1]} == --set ]]; then
        compopt -o nospace 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -W "%1" -- "$current")
    elif [[ $current == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "%2" -- "$current")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$current")
    fi
}
complete -o filenames -o bashdefault -F _cfg_editor cfg-editor
)")
            .arg(fieldAssignments(), CommandOptionNames().join(QLatin1Char(' ')));
}

QString zshCompletion()
{
    return QStringLiteral(R"(#compdef cfg-editor
# zsh completion for cfg-editor: its options, the field names after --set,
# and file names.
local -a options=(%2)
local -a fields=(%1)
if (( ${words[(I)--]} && ${words[(I)--]} < CURRENT )); then
    _files
elif [[ ${words[CURRENT-1]} == --set ]]; then
    compadd -S '' -- $fields
elif [[ ${words[CURRENT]} == -* ]]; then
    compadd -- $options
else
    _files
fi
)")
            .arg(fieldAssignments(), CommandOptionNames().join(QLatin1Char(' ')));
}

bool writeFile(const char *path, const QString &text)
{
    QFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(text.toUtf8()) == text.toUtf8().size() && file.flush();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s BASH_FILE ZSH_FILE\n", argv[0]);
        return 2;
    }
    if (!writeFile(argv[1], bashCompletion()) || !writeFile(argv[2], zshCompletion())) {
        std::fprintf(stderr, "%s: cannot write the completions\n", argv[0]);
        return 1;
    }
    return 0;
}
