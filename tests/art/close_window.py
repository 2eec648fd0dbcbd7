#!/usr/bin/env python3
"""Closes the running program's window from its own title bar, through the accessibility bus, as a
screen-reader user would: presses the button named "Close", and again, until the program has ended.

Only a button served by a live process is pressed: after its web process has died, the page's old
accessible tree can still be listed for a while, and a button of a page that is still starting may not
answer yet. So each round reads the tree anew, presses the first such button that takes the press, and
waits for the program to end; a press that did not end it (or could not be made) is made again, until the
time given has run out.

Usage: close_window.py PID TIMEOUT_SECONDS"""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the tests
here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(here, "..", "export"), os.path.join(here, "..", "shell")]
from drive_export import application, button, press, wait_until, walk  # noqa: E402
from gi.repository import GLib  # noqa: E402
from kill_web_process_at_birth import has_ended  # noqa: E402

# How long one press is given to end the program before the button is looked up and pressed again.
PRESS_AGAIN_AFTER = 5.0


def is_live_close_button(node):
    if not button(lambda name: name == "Close")(node) or "Action" not in node.get_interfaces():
        return False
    try:
        return not has_ended(node.get_process_id())
    except GLib.Error:
        return False  # the process that served it has left the bus


def press_live_close(pid):
    """Presses the first live "Close" button of the program's tree; whether one took the press."""
    app = application(pid)
    if app is None:
        return False
    for node in walk(app):
        try:
            if is_live_close_button(node):
                press(node)
                return True
        except GLib.Error:
            pass  # went away while it was read or pressed: the next one, or the next round
    return False


def main():
    pid, timeout = int(sys.argv[1]), float(sys.argv[2])
    deadline = time.time() + timeout
    pressed = 0
    while not has_ended(pid):
        left = deadline - time.time()
        if left <= 0:
            print(f"the program still runs after {pressed} presses of its Close button" if pressed else
                  "no live Close button in the program's window")
            return 1
        if press_live_close(pid):
            pressed += 1
            wait_until(lambda: has_ended(pid), min(PRESS_AGAIN_AFTER, left))
        else:
            wait_until(lambda: has_ended(pid), min(0.3, left))
    return 0


if __name__ == "__main__":
    sys.exit(main())
