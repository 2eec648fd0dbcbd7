#!/usr/bin/env python3
"""Finds a button of the running program's page by its exact name through the accessibility bus, as a
screen-reader user would, and either presses it or only waits until it is shown.

Usage: page_buttons.py press|wait PID NAME TIMEOUT_SECONDS"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the tests
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
from drive_export import button, find, press  # noqa: E402


def main():
    action, pid, name, timeout = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    found = find(pid, button(lambda shown: shown == name), timeout)
    if found is None:
        print(f"no button named {name!r} in the program's window")
        return 1
    if action == "press":
        press(found)
    return 0


if __name__ == "__main__":
    sys.exit(main())
