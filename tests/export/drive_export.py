#!/usr/bin/python3
"""Drives a picture export of the running program through the accessibility bus, as a screen-reader user
would: presses an export button, then "Save as JPEG…", types the target path into the save dialog and
saves. Waits until the file exists.

Usage: drive_export.py PID deck|match TARGET_PATH TIMEOUT_SECONDS
"deck" uses the first deck header's export button (one deck), "match" a history row's (both decks)."""
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DECK_EXPORT_PREFIX = "\U0001F4E4"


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
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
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
    node.get_action_iface().do_action(0)


def main():
    pid, mode, target, timeout = int(sys.argv[1]), sys.argv[2], sys.argv[3], float(sys.argv[4])
    if mode == "deck":
        opener = button(lambda name: name.startswith(DECK_EXPORT_PREFIX))
    else:
        opener = button(lambda name: name == "Export")
    export = find(pid, opener, timeout)
    if export is None:
        print(f"no {mode} export button")
        return 1
    press(export)

    save = find(pid, button(lambda name: name.startswith("Save as JPEG")), timeout)
    if save is None:
        print("the export dialog did not open")
        return 1
    press(save)

    def name_field(node):
        return (node.get_role() == Atspi.Role.TEXT and node.get_editable_text_iface() is not None
                and "zephlora.jpg" in (node.get_text_iface().get_text(0, -1) or ""))

    field = find(pid, name_field, timeout)
    if field is None:
        print("the save dialog did not open")
        return 1
    text = field.get_editable_text_iface()
    text.set_text_contents(target)
    confirm = find(pid, button(lambda name: name.replace("_", "") == "Save"), timeout)
    if confirm is None:
        print("the save dialog has no Save button")
        return 1
    press(confirm)

    deadline = time.time() + timeout
    while time.time() < deadline:
        if os.path.exists(target) and os.path.getsize(target) > 0:
            return 0
        time.sleep(0.2)
    print("no picture was saved")
    return 1


if __name__ == "__main__":
    sys.exit(main())
