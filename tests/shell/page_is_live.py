#!/usr/bin/env python3
"""Waits until the running program's page is live: its title bar's "Close" button can be read through the
accessibility bus, which only a running page process serves.

Usage: page_is_live.py PID TIMEOUT_SECONDS"""
import os
import sys

sys.dont_write_bytecode = True  # nothing written beside the tests
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "export"))
from drive_export import button, find  # noqa: E402


def main():
    pid, timeout = int(sys.argv[1]), float(sys.argv[2])
    if find(pid, button(lambda name: name == "Close"), timeout) is None:
        print("the program's page did not show its Close button")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
