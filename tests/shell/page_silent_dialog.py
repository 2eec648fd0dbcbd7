#!/usr/bin/env python3
"""Drives the program's "not responding" dialog through the accessibility bus, and stops the page's web
process at a chosen moment.

Usage:
  page_silent_dialog.py stop PID birth|loading|shown TIMEOUT
      Stops (SIGSTOP) the program's web process: the moment it shows in /proc ("birth"), once it has loaded
      the program's bridge extension and so begun to load the page ("loading"), or now, when the page is
      live ("shown"). Prints the stopped process's pid.
  page_silent_dialog.py shown PID TIMEOUT     waits until the dialog shows, with its three buttons
  page_silent_dialog.py gone PID TIMEOUT      waits until no such dialog shows
  page_silent_dialog.py press PID BUTTON TIMEOUT    presses the dialog's button ("Wait", "Reload", "Quit")
  page_silent_dialog.py webkit PID 0          prints the pids of the program's WebKit processes
  page_silent_dialog.py fatal PID TIMEOUT     waits for the program's message before its fatal exit, prints
      its text and closes it

Only the program's own windows are read, never the page's accessible tree: a stopped web process would not
answer for it. Every wait ends at its event; the timeout only guards against a hang."""
import os
import signal
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.dont_write_bytecode = True  # nothing written beside the tests
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from kill_web_process_at_birth import descendants_of, has_ended, is_web_process, process_name  # noqa: E402

BUTTONS = ("Wait", "Reload", "Quit")
DIALOG_TITLE = "The page is not responding"
FATAL_PREFIX = "Run zephlora: "


def webkit_processes(program):
    return [pid for pid in descendants_of(program) if process_name(pid).startswith(b"WebKit")]


def web_processes(program):
    return [pid for pid in descendants_of(program) if is_web_process(pid)]


def has_loaded_extension(pid):
    try:
        with open(f"/proc/{pid}/maps", "rb") as maps:
            return b"zephlora-bridge" in maps.read()
    except OSError:
        return False


def stop(program, moment, timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for pid in web_processes(program):
            if moment == "loading" and not has_loaded_extension(pid):
                continue
            os.kill(pid, signal.SIGSTOP)
            print(pid)
            return 0
        if has_ended(program):
            return 1
        if moment != "birth":
            time.sleep(0.01)
    return 1


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            pass
    return None


def top_windows(pid):
    app = application(pid)
    if app is None:
        return []
    windows = []
    try:
        for index in range(app.get_child_count()):
            child = app.get_child_at_index(index)
            if child is not None:
                windows.append(child)
    except GLib.Error:
        pass
    return windows


def buttons_of(dialog):
    """The dialog's push buttons by name (the dialog's own widgets only)."""
    found, waiting = {}, [dialog]
    while waiting:
        node = waiting.pop()
        try:
            if node.get_role() == Atspi.Role.PUSH_BUTTON:
                found[(node.get_name() or "").replace("_", "")] = node
            waiting.extend(node.get_child_at_index(i) for i in range(node.get_child_count()))
        except GLib.Error:
            pass
    return found


def dialog(pid):
    for window in top_windows(pid):
        try:
            if window.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG) and window.get_name() == DIALOG_TITLE:
                buttons = buttons_of(window)
                if all(name in buttons for name in BUTTONS):
                    return buttons
        except GLib.Error:
            pass
    return None


def fatal_message(pid):
    for window in top_windows(pid):
        try:
            name = window.get_name() or ""
            if window.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG) and name.startswith(FATAL_PREFIX):
                buttons = buttons_of(window)
                if "Close" in buttons:
                    return name, buttons["Close"]
        except GLib.Error:
            pass
    return None


def wait_until(program, condition, timeout):
    """Polls until the condition gives something, the program has ended, or the time is up."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        if has_ended(program):
            return None
        time.sleep(0.1)
    return None


def main():
    command, pid = sys.argv[1], int(sys.argv[2])
    timeout = float(sys.argv[-1])
    if command == "stop":
        return stop(pid, sys.argv[3], timeout)
    if command == "webkit":
        print(" ".join(str(process) for process in webkit_processes(pid)))
        return 0
    if command == "fatal":
        found = wait_until(pid, lambda: fatal_message(pid), timeout)
        if found is None:
            print("no message showed")
            return 1
        print(found[0])
        Atspi.Action.do_action(found[1], 0)
        return 0
    if command == "shown":
        if wait_until(pid, lambda: dialog(pid), timeout) is None:
            print("the dialog did not show")
            return 1
        return 0
    if command == "gone":
        if wait_until(pid, lambda: dialog(pid) is None, timeout) is None:
            print("the dialog did not go")
            return 1
        return 0
    if command == "press":
        buttons = wait_until(pid, lambda: dialog(pid), timeout)
        if buttons is None:
            print("the dialog did not show")
            return 1
        Atspi.Action.do_action(buttons[sys.argv[3]], 0)
        return 0
    print(f"unknown command {command}")
    return 2


if __name__ == "__main__":
    sys.exit(main())
