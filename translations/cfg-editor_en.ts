<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <!-- The file layer's messages -->
    <message id="file.refused-cannot-read">
        <translation>Cannot read the file: %1</translation>
    </message>
    <message id="file.refused-too-short">
        <translation>The file is too short for a settings file.</translation>
    </message>
    <message id="file.refused-bad-switch-byte">
        <translation>The switch at byte %1 of the file holds %2; it can only be 0, 1 or 2.</translation>
    </message>
    <message id="file.no-such-file">
        <translation>there is no such file</translation>
    </message>
    <message id="file.link-loop">
        <translation>this is a loop of symbolic links that lead to no file</translation>
    </message>
    <message id="file.folder">
        <translation>this is a folder, not a file</translation>
    </message>
    <message id="file.not-regular">
        <translation>this is not a regular file (but a pipe, a socket, a device or the like)</translation>
    </message>
    <message id="file.too-large">
        <translation>the file is too large to read in</translation>
    </message>
    <message id="file.too-large-sized">
        <translation>the file is too large to read in (%1 bytes)</translation>
    </message>
    <message id="file.cannot-open">
        <translation>cannot open the file: %1</translation>
    </message>
    <message id="file.cannot-open-for-writing">
        <translation>cannot open the file for writing: %1</translation>
    </message>
    <message id="file.read-failed">
        <translation>reading the file failed: %1</translation>
    </message>
    <message id="file.wrote-only">
        <translation>only %1 of %2 bytes were written: %3</translation>
    </message>
    <message id="file.cannot-cut">
        <translation>cannot cut the file to %1 bytes: %2</translation>
    </message>
    <message id="file.not-flushed">
        <translation>what was written did not reach the disk: %1</translation>
    </message>
    <message id="file.close-failed">
        <translation>saved, and what was written had reached the disk, but closing the file gave an error: %1</translation>
    </message>
    <message id="file.created-not-removed">
        <translation>%1
the file this save created could not be removed either: %2</translation>
    </message>
    <message id="file.cannot-compare">
        <translation>%1
cannot read the file to see whether it was changed: %2</translation>
    </message>
    <message id="file.locked">
        <translation>another program is saving this file; waited %1 seconds for it to finish</translation>
    </message>
    <message id="file.file-is-its-backup">
        <translation>this file and its backup %1 are one file (a link), so writing it would change the only copy; nothing was written</translation>
    </message>
    <message id="file.shrank-during-save">
        <translation>another program cut the file short during the save, to %1 bytes (the fields need %2); nothing was written</translation>
    </message>
    <message id="file.too-short-on-disk">
        <translation>the file has been cut short to %1 bytes, too short for the fields (they need %2 bytes)</translation>
    </message>
    <message id="file.backup-folder">
        <translation>a folder stands where the backup goes</translation>
    </message>
    <message id="file.backup-not-committed">
        <translation>cannot make the file's earlier bytes its backup %1: %2</translation>
    </message>
    <message id="file.left-over-not-settled">
        <translation>a save that was cut off left %1 behind, and it cannot be settled (it may be the backup that %2 should hold): %3</translation>
    </message>
    <message id="file.side-file-not-a-file">
        <translation>%1 is not a regular file</translation>
    </message>
    <message id="file.folder-not-flushed">
        <translation>saved, but the backup's entry in its folder may not be on the disk yet: %1</translation>
    </message>
    <message id="file.no-backup-to-restore">
        <translation>there is no backup to restore: %1 does not exist</translation>
    </message>
    <message id="file.backup-not-regular">
        <translation>the backup %1 is not a regular file (but a folder, a link or the like), so it cannot be restored</translation>
    </message>
    <message id="file.backup-not-usable">
        <translation>the backup %1 cannot be restored: %2</translation>
    </message>
    <message id="file.no-byte">
        <translation>the file has only %1 bytes, so there is no byte %2</translation>
    </message>
    <message id="file.name-not-in-encoding">
        <translation>the name "%1" is not in UTF-8, so it cannot be used as it is; rename the file first</translation>
    </message>
    <message id="file.not-put-back">
        <translation>%1
the file could not be put back as it was; its earlier bytes are kept in %2, and the next save or restore puts them back or makes them the backup</translation>
    </message>
    <message id="file.not-put-back-without-copy">
        <translation>%1
the file could not be put back as it was; it may hold part of the new bytes</translation>
    </message>
    <message id="file.not-as-it-was-after-all">
        <translation>once written back, the file still differs from what it was</translation>
    </message>
    <message id="file.backup-of-another">
        <translation>the backup %1 belongs to another user, so the editor does not replace it</translation>
    </message>
    <message id="file.backup-name-too-long">
        <translation>the file's name is too long to take ".bak": a folder allows %1 bytes for a name</translation>
    </message>
    <message id="file.journal-places-taken">
        <translation>the places for the backup's copy (%1 and the few beside it) are all taken by other files</translation>
    </message>
    <message id="file.being-written">
        <translation>another program (most likely the game) is writing the file: it was still changing after %1 seconds; try again once it has finished</translation>
    </message>
    <message id="file.settled-finished">
        <translation>before it began, a save cut off earlier was finished: %1 now holds the file as it was before that save</translation>
    </message>
    <message id="file.settled-undone">
        <translation>before it began, a save cut off halfway earlier was undone: the file is as it was before that save</translation>
    </message>
    <message id="file.mode-not-shared">
        <translation>saved, but the backup could not be given the file's permissions (%1): only you can read and write it</translation>
    </message>
    <message id="file.out-of-memory">
        <translation>there is not enough memory left for it</translation>
    </message>
    <!-- Why a value cannot be stored -->
    <message id="codec.out-of-range">
        <translation>%1 lies outside -2147483648 to 2147483647</translation>
    </message>
    <message id="codec.negative-byte">
        <translation>the negative number %1 cannot be stored as bytes (only multiples of 16777216 can)</translation>
    </message>
    <message id="codec.not-a-number">
        <translation>not a number</translation>
    </message>
    <!-- The run-time errors' names -->
    <message id="error.run-time-error">
        <translation>run-time error '%1': %2</translation>
    </message>
    <message id="error.overflow">
        <translation>overflow</translation>
    </message>
    <message id="error.subscript-out-of-range">
        <translation>subscript out of range</translation>
    </message>
    <message id="error.invalid-property-value">
        <translation>invalid property value</translation>
    </message>
    <message id="error.missing-array-element">
        <translation>control array element does not exist</translation>
    </message>
    <message id="error.file-error">
        <translation>file error</translation>
    </message>
    <!-- The command line -->
    <message id="command.hint">
        <translation>%1 (cfg-editor --help lists the options)</translation>
    </message>
    <message id="command.file-missing">
        <translation>FILE is missing</translation>
    </message>
    <message id="command.one-file-only">
        <translation>one FILE only, not %1: %2</translation>
    </message>
    <message id="command.window-one-file">
        <translation>the window opens one FILE, not %1</translation>
    </message>
    <message id="command.one-command">
        <translation>only one of %1 at a time</translation>
    </message>
    <message id="command.no-backup-alone">
        <translation>--no-backup goes only with --set</translation>
    </message>
    <message id="command.expected-assignment">
        <translation>--set %1: expected NAME=VALUE</translation>
    </message>
    <message id="command.no-such-field">
        <translation>--set %1: no field is called "%2"; the fields are %3</translation>
    </message>
    <message id="command.set-twice">
        <translation>--set %1: %2 is set twice</translation>
    </message>
    <message id="command.not-a-switch">
        <translation>--set %1: a switch is 0 (off), 1 (on) or 2 (grayed)</translation>
    </message>
    <message id="command.not-a-number">
        <translation>--set %1: not a number in full (digits, with a sign, one decimal point and an exponent if need be)</translation>
    </message>
    <message id="command.cannot-store">
        <translation>--set %1: the value cannot be stored: %2</translation>
    </message>
    <message id="command.backup-failed">
        <translation>cannot write the backup %1: %2; nothing was saved (--no-backup saves without one)</translation>
    </message>
    <message id="command.restore-backup-failed">
        <translation>cannot keep the file as it is now as the backup %1: %2; nothing was restored</translation>
    </message>
    <message id="command.cannot-write">
        <translation>cannot write the file: %1</translation>
    </message>
    <message id="command.cannot-print">
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message id="command.description">
        <translation>Edits the resolution, volume and switch settings in a game's binary settings file (*.cfg).

  cfg-editor [FILE]                    open the window; with FILE, open that file at once instead of asking for one
  cfg-editor --print [--json] FILE     print the sixteen fields
  cfg-editor --set NAME=VALUE... [--no-backup] FILE
                                       change fields and save FILE in place
  cfg-editor --restore FILE            put FILE.bak back (and FILE into FILE.bak)

The commands need no display and open no window.</translation>
    </message>
    <message id="command.print-option">
        <translation>Print the sixteen fields of FILE, one NAME=VALUE a line.</translation>
    </message>
    <message id="command.json-option">
        <translation>Print the fields as one JSON object instead (with or without --print).</translation>
    </message>
    <message id="command.set-option">
        <translation>Change the field NAME to VALUE and save FILE in place, after copying it to FILE.bak. Give --set once for each field; VALUE is read as the window reads a box.</translation>
    </message>
    <message id="command.no-backup-option">
        <translation>With --set: save without writing FILE.bak.</translation>
    </message>
    <message id="command.restore-option">
        <translation>Put FILE.bak back into FILE in place, and keep FILE as it was as the new FILE.bak: a second --restore undoes the first.</translation>
    </message>
    <message id="command.help-option">
        <translation>Show this help and exit.</translation>
    </message>
    <message id="command.version-option">
        <translation>Show the version and exit.</translation>
    </message>
    <message id="command.file-argument">
        <translation>The settings file.</translation>
    </message>
    <message id="command.fields-heading">
        <translation>
Fields (NAME for --set, as --print shows them):
</translation>
    </message>
    <message id="command.switch-field">
        <translation>switch: 0 off, 1 on, 2 grayed</translation>
    </message>
    <message id="command.number-field-of-a-byte">
        <translation>number, %1 byte</translation>
    </message>
    <message id="command.number-field-of-bytes">
        <translation>number, %1 bytes</translation>
    </message>
    <message id="command.field-row">
        <translation>%1 (byte %2)</translation>
    </message>
    <message id="command.help-tail">
        <translation>
A VALUE is a number in full, read as the window reads a box: blanks, full-width digits, a sign, one decimal point and an exponent are allowed, and a number too large for its field wraps to its width. A switch is 0, 1 or 2.

Before --set first writes over FILE, it copies FILE to FILE.bak beside it; to undo the change, run --restore FILE.

Exit status: %1 done, %2 the file cannot be read, used or written, %3 the command line is wrong. Nothing is written unless the status is %1.
</translation>
    </message>
    <message id="command.no-display">
        <translation>the window needs a graphical session (X11 or Wayland), and no display could be opened; without one, --print shows the values and --set changes them (cfg-editor --help lists the options)</translation>
    </message>
    <message id="command.usage-line">
        <translation>Usage: cfg-editor [options] [FILE]</translation>
    </message>
    <message id="command.options-heading">
        <translation>Options:</translation>
    </message>
    <message id="command.arguments-heading">
        <translation>Arguments:</translation>
    </message>
    <message id="command.unknown-option">
        <translation>Unknown option '%1'.</translation>
    </message>
    <message id="command.unknown-options">
        <translation>Unknown options: %1.</translation>
    </message>
    <message id="command.missing-value">
        <translation>Missing value after '%1'.</translation>
    </message>
    <message id="command.unexpected-value">
        <translation>Unexpected value after '%1'.</translation>
    </message>
    <message id="command.cannot-start-window">
        <translation>cannot start the window's program %1: %2</translation>
    </message>
    <message id="command.missing-library">
        <translation>the window needs the system library %1, which this system lacks: install the Debian package %2 (or the one that has it on another distribution) and start the editor again; --print and --set work without it</translation>
    </message>
    <!-- The window's title, boxes, status line and menus -->
    <message id="window.window-title">
        <translation>Game Option - Orv Steam Version</translation>
    </message>
    <message id="window.credit-line">
        <translation>%1 · free software · keep a backup before you change a file</translation>
    </message>
    <message id="window.credit-name">
        <translation>About</translation>
    </message>
    <message id="window.status-warning">
        <translation>Save will overwrite the original file！</translation>
    </message>
    <message id="window.saved">
        <translation>Saved！</translation>
    </message>
    <message id="window.start-warning">
        <translation>Note: this changes the game's settings file. Keep a backup of it.</translation>
    </message>
    <message id="window.already-running">
        <translation>The editor is already running.</translation>
    </message>
    <message id="window.already-running-title">
        <translation>凸 -_- 凸</translation>
    </message>
    <message id="window.dialog-title">
        <translation>Choose the cfg file to open!</translation>
    </message>
    <message id="window.dialog-filter">
        <translation>cfg files (*.cfg)|*.cfg</translation>
    </message>
    <message id="window.refused-title">
        <translation>The program stops</translation>
    </message>
    <message id="window.save-failed-title">
        <translation>Not saved</translation>
    </message>
    <message id="window.cannot-store">
        <translation>The value “%2” of “%1” cannot be stored: %3
The file is unchanged.</translation>
    </message>
    <message id="window.not-saved">
        <translation>The file was not saved.
%1</translation>
    </message>
    <message id="window.changed-on-disk-title">
        <translation>The file has been changed</translation>
    </message>
    <message id="window.changed-on-disk">
        <translation>Another program has changed this file since it was opened:
%1

Write the editor's values over it?
否 (No) writes nothing and keeps every change in the editor.</translation>
    </message>
    <message id="window.backup-failed-title">
        <translation>No backup</translation>
    </message>
    <message id="window.backup-failed">
        <translation>The backup cannot be written:
%1
%2

Save without a backup?
否 (No) writes nothing and keeps every change in the editor.</translation>
    </message>
    <message id="window.virtual-store-title">
        <translation>The copy Windows keeps</translation>
    </message>
    <message id="window.virtual-store-question">
        <translation>Windows keeps a copy of this file, and the game may read that copy rather than this file:
Chosen file: %1
Copy: %2

Open the copy? 否 (No) opens the chosen file.</translation>
    </message>
    <message id="window.protected-folder-hint">
        <translation>

This file is in %1, and writing in that folder needs administrator rights: run the editor as administrator, or move the game's folder out of %1.</translation>
    </message>
    <message id="window.path-menu-tip">
        <translation>Right-click the path to restore the backup or to open the containing folder.</translation>
    </message>
    <message id="window.restore-item">
        <translation>Restore the backup (%1)</translation>
    </message>
    <message id="window.no-backup-item">
        <translation>Restore the backup (there is none yet)</translation>
    </message>
    <message id="window.open-folder-item">
        <translation>Open the containing folder</translation>
    </message>
    <message id="window.restore-title">
        <translation>Restore the backup</translation>
    </message>
    <message id="window.restore-question">
        <translation>Restore this file from its backup?
%1
Backup: %2 (%3)

The file as it is now becomes the new backup, so restoring again undoes this.
Changes not saved in the editor are lost.</translation>
    </message>
    <message id="window.not-restored">
        <translation>The backup was not restored.
%1</translation>
    </message>
    <message id="window.time-limit-title">
        <translation>Time limit</translation>
    </message>
    <message id="window.no-time-limit">
        <translation>The time limit cannot be shown:
%1</translation>
    </message>
    <message id="window.no-time-limit-minutes">
        <translation>The file has only %1 bytes, so there is no time limit (byte %2).</translation>
    </message>
    <message id="window.no-time-limit-outcome">
        <translation>The file has only %1 bytes, so there is no time limit outcome (byte %2).</translation>
    </message>
    <message id="window.bad-time-limit-outcome">
        <translation>Byte %1 of the file holds %2; the time limit outcome can only be 0, 1 or 2.</translation>
    </message>
    <message id="window.no-such-control">
        <translation>The window has no control %1.</translation>
    </message>
    <message id="window.wrong-kind-of-control">
        <translation>The control %1 is not of this kind.</translation>
    </message>
    <message id="window.bad-check-value">
        <translation>A check box holds 0, 1 or 2, never %1.</translation>
    </message>
    <message id="window.resolution-menu">
        <translation>Common resolutions</translation>
    </message>
    <message id="window.this-screen">
        <translation>This screen %1</translation>
    </message>
    <message id="window.folder-not-shown">
        <translation>No file manager could show this folder; open it yourself:
%1</translation>
    </message>
    <message id="window.recent-files-section">
        <translation>Recent files</translation>
    </message>
    <message id="window.restored">
        <translation>The backup is restored.</translation>
    </message>
    <message id="window.out-of-sight">
        <translation>Out of sight: </translation>
    </message>
    <message id="window.out-of-sight-inert">
        <translation>Below the window, out of sight: an old mission setting that changes nothing in the settings file.</translation>
    </message>
    <message id="window.out-of-sight-field">
        <translation>Below the window, out of sight: the value of byte %1 of the file, saved with the rest.</translation>
    </message>
    <message id="window.out-of-sight-minimap">
        <translation>Below the window, out of sight: while it holds 1, the minimap switch stays ticked.</translation>
    </message>
    <message id="window.out-of-sight-time-limit">
        <translation>Below the window, out of sight: shows the file's time limit, and changes nothing in the file.</translation>
    </message>
    <!-- Tooltip lines that several settings share -->
    <message id="note.speed">
        <translation>1-10: the higher, the faster.</translation>
    </message>
    <message id="note.volume">
        <translation>0 is silent; the higher, the louder.</translation>
    </message>
    <message id="note.grayed">
        <translation>Grayed: the file holds 2 here, neither on nor off;
it is saved as it is, and a click ticks it.</translation>
    </message>
    <!-- The captions that follow the language -->
    <message id="caption.resolution">
        <translation>Resolution</translation>
    </message>
    <message id="caption.shadow">
        <translation>Clouds0-5</translation>
    </message>
    <message id="caption.mouse">
        <translation>Mouse1-10</translation>
    </message>
    <message id="caption.hotkey">
        <translation>Kyes1-10</translation>
    </message>
    <message id="caption.minimap">
        <translation>Radar</translation>
    </message>
    <message id="caption.screen-shake">
        <translation>Quake</translation>
    </message>
    <message id="caption.hw-cursor">
        <translation>HW CURSOR(Recommended to Close)</translation>
    </message>
    <message id="caption.vblank">
        <translation>VBlank   (Recommended to Close)</translation>
    </message>
    <message id="caption.music">
        <translation>Music</translation>
    </message>
    <message id="caption.sound">
        <translation>Volce</translation>
    </message>
    <message id="caption.fx">
        <translation>FX</translation>
    </message>
    <message id="caption.fx-on">
        <translation>FX</translation>
    </message>
    <message id="caption.sound-on">
        <translation>Volce</translation>
    </message>
    <message id="caption.music-on">
        <translation>Music</translation>
    </message>
    <message id="caption.game-option">
        <translation>Game Option</translation>
    </message>
    <message id="caption.open">
        <translation>*.cfg File</translation>
    </message>
    <message id="caption.save">
        <translation>Save</translation>
    </message>
    <message id="caption.open-first">
        <translation>*.cfg File</translation>
    </message>
    <!-- What each setting does, in its tooltip -->
    <message id="does.resolution-width">
        <translation>The width of the game's picture in pixels:
the number left of the X.</translation>
    </message>
    <message id="does.resolution-height">
        <translation>The height of the game's picture in pixels:
the number right of the X.</translation>
    </message>
    <message id="does.shadow">
        <translation>How finely the game draws shadows, 0-5:
the higher, the finer.</translation>
    </message>
    <message id="does.mouse">
        <translation>The game's mouse speed.</translation>
    </message>
    <message id="does.hotkey">
        <translation>The game's keyboard (hotkey) speed.</translation>
    </message>
    <message id="does.minimap">
        <translation>When ticked, the game shows its minimap (radar).</translation>
    </message>
    <message id="does.screen-shake">
        <translation>When ticked, the game's picture shakes,
for example at explosions.</translation>
    </message>
    <message id="does.hw-cursor">
        <translation>When ticked, the graphics card draws the mouse
pointer (hardware cursor). The caption advises
against it: on some computers the pointer
is then drawn wrongly.</translation>
    </message>
    <message id="does.vblank">
        <translation>When ticked, each new picture waits for the
screen's refresh (vertical sync): no tearing,
but it can be slower. The caption advises
against it.</translation>
    </message>
    <message id="does.music">
        <translation>The volume of the game's music.</translation>
    </message>
    <message id="does.sound">
        <translation>The volume of the game's sound effects.</translation>
    </message>
    <message id="does.fx">
        <translation>The volume of the game's FX sounds.</translation>
    </message>
    <message id="does.fx-on">
        <translation>When ticked, the game plays its FX sounds.</translation>
    </message>
    <message id="does.sound-on">
        <translation>When ticked, the game plays sound effects.</translation>
    </message>
    <message id="does.music-on">
        <translation>When ticked, the game plays music.</translation>
    </message>
    <!-- What a screen reader calls a box without a label -->
    <message id="spoken.resolution-height">
        <translation>Resolution X</translation>
    </message>
    <message id="spoken.unknown-28">
        <translation>Unknown value</translation>
    </message>
    <!-- How a box names a field -->
    <message id="field.resolution-width">
        <translation>resolution-width</translation>
    </message>
    <message id="field.resolution-height">
        <translation>resolution-height</translation>
    </message>
    <message id="field.shadow">
        <translation>shadow</translation>
    </message>
    <message id="field.mouse">
        <translation>mouse</translation>
    </message>
    <message id="field.hotkey">
        <translation>hotkey</translation>
    </message>
    <message id="field.minimap">
        <translation>minimap</translation>
    </message>
    <message id="field.screen-shake">
        <translation>screen-shake</translation>
    </message>
    <message id="field.hw-cursor">
        <translation>hw-cursor</translation>
    </message>
    <message id="field.vblank">
        <translation>vblank</translation>
    </message>
    <message id="field.unknown-28">
        <translation>unknown-28</translation>
    </message>
    <message id="field.music">
        <translation>music</translation>
    </message>
    <message id="field.sound">
        <translation>sound</translation>
    </message>
    <message id="field.fx">
        <translation>fx</translation>
    </message>
    <message id="field.fx-on">
        <translation>fx-on</translation>
    </message>
    <message id="field.sound-on">
        <translation>sound-on</translation>
    </message>
    <message id="field.music-on">
        <translation>music-on</translation>
    </message>
    <!-- The language's own name, on its option -->
    <message id="language.name">
        <translation>English</translation>
    </message>
    <!-- A message box's buttons -->
    <message id="box.ok">
        <translation>OK</translation>
    </message>
    <message id="box.yes">
        <translation>&amp;Yes</translation>
    </message>
    <message id="box.no">
        <translation>&amp;No</translation>
    </message>
</context>
</TS>
