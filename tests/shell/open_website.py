#!/usr/bin/env python3
"""Opens the program's web site as a player does: moves the pointer onto the title bar's web-site link and
clicks it.

Usage: open_website.py PID TIMEOUT_SECONDS"""
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

sys.dont_write_bytecode = True  # nothing written beside the tests
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
from drive_export import find  # noqa: E402


def main():
    pid, timeout = int(sys.argv[1]), float(sys.argv[2])
    link = find(pid, lambda node: node.get_role() == Atspi.Role.LINK, timeout)
    if link is None:
        print("the page shows no link")
        return 1
    box = Atspi.Component.get_extents(link, Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    Atspi.generate_mouse_event(x, y, "abs")
    Atspi.generate_mouse_event(x, y, "b1c")
    return 0


if __name__ == "__main__":
    sys.exit(main())
