#!/usr/bin/env python3
"""Drives a picture export of the running program through the accessibility bus, as a screen-reader user
would: presses an export button, then "Save as JPEG…", types the target path into the save dialog and
saves. Waits until the file exists.

Usage: drive_export.py PID deck|match TARGET_PATH TIMEOUT_SECONDS
"deck" uses the first deck header's export button (one deck), "match" a history row's (both decks). A
history row is itself a button, so its export button is not in the accessibility tree: the row gets the
focus and the keyboard moves on to its export button."""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DECK_EXPORT_PREFIX = "\U0001F4E4"
# How long the keys that open a history row's export dialog are given before they are sent again.
KEYS_AGAIN_AFTER = 10.0


def walk(node):
    try:
        yield node
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                yield from walk(child)
    except GLib.Error:
        return  # a node that went away while it was read


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        try:
            app = desktop.get_child_at_index(index)
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass  # the entry of a program that has ended
    return None


def find(pid, accept, timeout):
    deadline = time.time() + timeout
    while time.time() < deadline:
        app = application(pid)
        if app is not None:
            for node in walk(app):
                try:
                    if accept(node):
                        return node
                except GLib.Error:
                    pass
        time.sleep(0.3)
    return None


def button(name_test):
    return lambda node: node.get_role() == Atspi.Role.PUSH_BUTTON and name_test(node.get_name() or "")


def press(node):
    Atspi.Action.do_action(node, 0)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def focused(node):
    return node.get_state_set().contains(Atspi.StateType.FOCUSED)


def wait_until(condition, timeout):
    deadline = time.time() + timeout
    while not condition():
        if time.time() >= deadline:
            return False
        time.sleep(0.1)
    return True


def gone(node):
    """Whether the node's window has closed (or the node went away)."""
    try:
        states = node.get_state_set()
        return states.contains(Atspi.StateType.DEFUNCT) or not states.contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return True


def save_as_jpeg(pid, timeout):
    return find(pid, button(lambda name: name.startswith("Save as JPEG")), timeout)


def open_match_export(pid, timeout):
    """The export dialog's "Save as JPEG…" button once the first history row's export button has opened
    it; None when there is no row, or the dialog did not open in the time given."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        # Keys sent before may have opened it since.
        save = save_as_jpeg(pid, 0.01)
        if save is not None:
            return save
        row = find(pid, button(lambda name: name.startswith("vs. ")), deadline - time.time())
        if row is None:
            return None
        Atspi.Component.grab_focus(row)
        # Each key goes once the focus has moved where the one before sent it.
        if not wait_until(lambda: focused(row), deadline - time.time()):
            return None
        key(0xFF09)  # Tab, to the row's export button
        if not wait_until(lambda: not focused(row), deadline - time.time()):
            return None
        key(0x0020)  # space presses it
        # A key that went astray (the row replaced while the list was drawn again, say) opens nothing:
        # the keys go again.
        save = save_as_jpeg(pid, min(KEYS_AGAIN_AFTER, deadline - time.time()))
        if save is not None:
            return save
    return None


def main():
    pid, mode, target, timeout = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    typed = sys.argv[5] if len(sys.argv) > 5 else target  # a bare name is saved in the dialog's folder
    if mode == "deck":
        export = find(pid, button(lambda name: name.startswith(DECK_EXPORT_PREFIX)), timeout)
        if export is None:
            print("no deck export button")
            return 1
        press(export)
        save = save_as_jpeg(pid, timeout)
    else:
        save = open_match_export(pid, timeout)
    if save is None:
        print("the export dialog did not open")
        return 1
    press(save)

    def name_field(node):
        return (node.get_role() == Atspi.Role.TEXT and "EditableText" in node.get_interfaces()
                and "zephlora.jpg" in (Atspi.Text.get_text(node, 0, -1) or ""))

    field = find(pid, name_field, timeout)
    if field is None:
        print("the save dialog did not open")
        return 1
    Atspi.EditableText.set_text_contents(field, typed)
    confirm = find(pid, button(lambda name: name.replace("_", "") == "Save"), timeout)
    if confirm is None:
        print("the save dialog has no Save button")
        return 1
    press(confirm)

    if not wait_until(lambda: os.path.exists(target) and os.path.getsize(target) > 0, timeout):
        print("no picture was saved")
        return 1
    # What comes next goes to the program's window, not to a save dialog that is still closing.
    if not wait_until(lambda: gone(confirm), timeout):
        print("the save dialog did not close")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
