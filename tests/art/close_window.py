#!/usr/bin/env python3
"""Closes the running program's window from its own title bar, through the accessibility bus, as a
screen-reader user would: presses the button named "Close".

Usage: close_window.py PID TIMEOUT_SECONDS"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the tests
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
from drive_export import button, find, press  # noqa: E402


def main():
    pid, timeout = int(sys.argv[1]), float(sys.argv[2])
    close = find(pid, button(lambda name: name == "Close"), timeout)
    if close is None:
        print("no Close button in the program's window")
        return 1
    press(close)
    return 0


if __name__ == "__main__":
    sys.exit(main())
