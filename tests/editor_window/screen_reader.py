#!/usr/bin/python3
"""Listens on the accessibility bus to the running editor, as a screen reader
does, while it acts on the window as a player does, and checks what a
screen reader is told: the boxes' values read whole, the window's status bar and the notices on it after a
save and after a restore, the controls out of sight that Tab reaches, and
the English option's Toggle action.

    screen_reader.py WINDOW-ID RECORD-FILE

WINDOW-ID is the editor's X window (for the keys); every event heard goes
into RECORD-FILE. Ends with status 1, saying what was missed, when a row
is not heard as it should be.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WARNING = "本程序会直接保存，请注意备份！"
SAVED = "保存完毕！"
RESTORED = "备份已恢复！"
TITLE = "分辨率及游戏设置编辑器-Steam版"
ENGLISH_WARNING = "Save will overwrite the original file！"
# The first Tab stop out of sight, after the width.
OUT_OF_SIGHT = "看不见：FX开关"
OUT_OF_SIGHT_DOES = "在窗口下方，看不见：旧的任务设置，不改变设置文件。"

window_id, record_path = sys.argv[1], sys.argv[2]
record = open(record_path, "w", encoding="utf-8")
heard = []  # (event type, detail1, role of the source, name of the source, any_data)
failures = []


def describe(accessible):
    try:
        return accessible.get_role_name(), accessible.get_name()
    except GLib.Error:
        return "gone", ""


def on_event(event):
    role, name = describe(event.source)
    data = event.any_data if isinstance(event.any_data, str) else ""
    heard.append((event.type, event.detail1, role, name, data))
    record.write(f"{event.type} ({event.detail1}) {role} '{name}' {data!r}\n")
    record.flush()


def listen():
    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:showing", "object:state-changed:focused",
                 "object:text-changed", "object:property-change:accessible-name",
                 "window:activate"):
        listener.register(kind)
    return listener


def pump(seconds):
    """Lets the bus deliver for the given time."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_until(found, seconds):
    """Pumps until found() is true or the time has passed; returns found()."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if found():
            return True
        pump(0.05)
    return found()


def descendants(accessible):
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for child in descendants(root):
        if child.get_role() == role and (name is None or child.get_name() == name):
            return child
    return None


def editor_application():
    def application():
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == "cfg-editor":
                return child
        return None

    found = []
    wait_until(lambda: found.append(application()) or found[-1] is not None, 20)
    return found[-1]


def act(accessible, action):
    """Does the named action (Press, Toggle) of the control, as a switch
    device or a screen reader's command does."""
    for index in range(Atspi.Action.get_n_actions(accessible)):
        if Atspi.Action.get_action_name(accessible, index) == action:
            Atspi.Action.do_action(accessible, index)
            return
    raise RuntimeError(f"{describe(accessible)} has no action {action}")


def keys(*names):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)
    subprocess.run(["xdotool", "key", *names], check=True)


def told(notice):
    """Whether a screen reader has been told the notice: a notification
    inside the status bar showing with that text, as Orca speaks it."""
    return lambda: any(kind == "object:state-changed:showing" and shown == 1
                       and role == "notification" and name == notice
                       for kind, shown, role, name, _ in heard)


def check(what, held):
    print(("heard:  " if held else "MISSED: ") + what)
    if not held:
        failures.append(what)


def answer_question(application, title, button_start):
    """Presses the button of the question box titled so whose name begins so."""
    box = []
    wait_until(lambda: box.append(find(application, Atspi.Role.ALERT, title)) or box[-1], 10)
    if not box[-1]:
        raise RuntimeError(f"no question box titled {title}")
    for child in descendants(box[-1]):
        if child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name().startswith(button_start):
            act(child, "Press")
            return
    raise RuntimeError(f"the box {title} has no button {button_start}")


def main():
    listener = listen()
    application = editor_application()
    if application is None:
        print("the editor never appeared on the accessibility bus")
        return 1
    frame = find(application, Atspi.Role.FRAME, TITLE)
    check("the window is a frame titled " + TITLE, frame is not None)
    if frame is None:
        return 1
    status = find(frame, Atspi.Role.STATUS_BAR)
    check("the status line is a status bar reading " + WARNING,
          status is not None and status.get_name() == WARNING
          and Atspi.Text.get_text(status, 0, -1) == WARNING)
    if status is None:
        return 1

    # A box's value is read whole: Orca speaks the text that its attribute
    # runs cover, one run after the other.
    width = find(frame, Atspi.Role.TEXT, "分辨率")
    value = Atspi.Text.get_text(width, 0, -1)
    run = Atspi.Text.get_attribute_run(width, 0, False)
    check(f"the width box's text '{value}' lies in one attribute run",
          value != "" and (run.start_offset, run.end_offset) == (0, len(value)))

    # Tab from the last box in sight goes on below the window, where the
    # stash says that it is out of sight and what it is.
    heard.clear()
    Atspi.Component.grab_focus(width)
    pump(0.3)
    keys("Tab")
    focused = []
    wait_until(lambda: focused.extend(
        source for kind, shown, _, source, _ in heard
        if kind == "object:state-changed:focused" and shown == 1) or focused, 5)
    stash = find(frame, Atspi.Role.TEXT, OUT_OF_SIGHT)
    check(f"Tab from the width goes to '{OUT_OF_SIGHT}', told what it does",
          focused[-1:] == [OUT_OF_SIGHT] and stash is not None
          and stash.get_description() == OUT_OF_SIGHT_DOES)

    # A save: its notice is told, then three seconds later the warning is
    # back without being told.
    heard.clear()
    act(find(frame, Atspi.Role.PUSH_BUTTON, "保存"), "Press")
    check("a save tells " + SAVED, wait_until(told(SAVED), 5))
    check("the status bar's text becomes " + SAVED,
          ("object:text-changed:insert", SAVED) in [(k, d) for k, _, _, _, d in heard])
    heard.clear()
    back = wait_until(lambda: any(kind == "object:text-changed:insert" and data == WARNING
                                  for kind, _, _, _, data in heard), 5)
    pump(0.3)
    check("three seconds on, the warning is back and no notice shows",
          back and status.get_name() == WARNING and not told(WARNING)()
          and any(k == "object:state-changed:showing" and d == 0 and r == "notification"
                  for k, d, r, _, _ in heard))

    # A restore, from the keyboard: the path line's menu from the save
    # button, its first item, and Yes in the question.
    heard.clear()
    Atspi.Component.grab_focus(find(frame, Atspi.Role.PUSH_BUTTON, "保存"))
    pump(0.3)
    keys("shift+F10")
    pump(0.5)
    keys("Return")
    answer_question(application, "恢复备份", "是")
    check("a restore tells " + RESTORED, wait_until(told(RESTORED), 5))

    # The English option's Toggle, as a switch device or a screen reader's
    # command chooses it: the option is chosen, and the captions follow.
    english = find(frame, Atspi.Role.RADIO_BUTTON, "English")
    act(english, "Toggle")
    check("Toggle on English chooses it, and the save button becomes Save",
          wait_until(lambda: find(frame, Atspi.Role.PUSH_BUTTON, "Save") is not None, 5)
          and english.get_state_set().contains(Atspi.StateType.CHECKED)
          and status.get_name() == ENGLISH_WARNING)

    listener.deregister("object:state-changed:showing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
