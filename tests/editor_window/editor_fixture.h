#pragma once

#include "editor_window/controls.h"
#include "editor_window/field_rows.h"
#include "editor_window/money.h"
#include "editor_window/start_up.h"
#include "support/printers.h"
#include "support/scripted_platform.h"
#include "support/temp_files.h"

#include <QLabel>

// The window on the scripted platform, started as main() starts it.
struct Editor
{
    ScriptedPlatform platform;
    Money window { platform };

    // Starts the editor with the dialog answering path. Returns whether the
    // program goes on.
    bool start(const QString &path)
    {
        platform.openAnswers.push_back(path);
        return StartEditor(platform, window);
    }

    // Starts the editor as "cfg-editor FILE" does, with no dialog answer.
    bool startWithFile(const QString &file) { return StartEditor(platform, window, file); }

    // Clicks the open button with the dialog answering path.
    bool open(const QString &path)
    {
        platform.openAnswers.push_back(path);
        return RunHandler(platform, [this] { window.openAnotherFile(); });
    }

    bool save()
    {
        return RunHandler(platform, [this] { window.save(); });
    }

    TextBox &text(const char *name, int index = ControlRef::NoIndex)
    {
        return window.textBox(name, index);
    }
    CheckBox &check(const char *name) { return window.checkBox(name); }
    QString status() { return window.label("Label1").text(); }
    QString shownPath() { return window.label("SS").text(); }

    // What the sixteen field controls show, in field-map order.
    QStringList fields()
    {
        QStringList shown;
        for (std::size_t row = 0; row < CfgFields.size(); ++row) {
            const ControlRef &shownIn = FieldRows[row].control;
            if (CfgFields[row].kind == FieldKind::Check)
                shown << QString::number(window.checkBox(shownIn.name).Value());
            else
                shown << window.textBox(shownIn.name, shownIn.index).Text();
        }
        return shown;
    }
};
