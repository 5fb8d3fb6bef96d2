#pragma once

#include "editor_window/controls.h"
#include "editor_window/field_rows.h"
#include "editor_window/money.h"
#include "editor_window/start_up.h"
#include "support/printers.h"
#include "support/scripted_platform.h"
#include "support/temp_files.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include <memory>

// What a file manager's drag carries: the files' addresses, and the same as
// text, which a text box would take for itself.
inline std::unique_ptr<QMimeData> DragOf(const QList<QUrl> &urls)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    QStringList names;
    for (const QUrl &url : urls)
        names << url.toString();
    data->setText(names.join(QLatin1Char('\n')));
    return data;
}

// Drags data over target and drops it there, as the platform delivers a
// drag: the enter event finds the widget that takes the drop. False when
// nothing takes it.
inline bool DragAndDrop(QWidget &target, const QMimeData &data)
{
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return true;
}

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

    // Drops the file onto the window, as a file manager does.
    bool drop(const QString &path)
    {
        return DragAndDrop(window, *DragOf({ QUrl::fromLocalFile(path) }));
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
