#!/usr/bin/python3
"""Reads the text a running program shows through the accessibility bus (AT-SPI), the way a screen reader
would, and waits until the replay hashes on its page are exactly the expected ones.

Usage: read_page.py PID EXPECTED_FILE TIMEOUT_SECONDS
EXPECTED_FILE holds one upper-case replay hash per line."""
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

HASH = re.compile(r"\b[0-9A-F]{64}\b")


def texts(node, out):
    try:
        name = node.get_name()
        if name:
            out.append(name)
        text = node.get_text_iface()
        if text is not None:
            count = Atspi.Text.get_character_count(text)
            if count:
                out.append(Atspi.Text.get_text(text, 0, count))
        for index in range(node.get_child_count()):
            texts(node.get_child_at_index(index), out)
    except gi.repository.GLib.Error:
        pass  # a node that went away while it was read
    return out


def shown_hashes(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return set(HASH.findall("\n".join(texts(app, []))))
    return None


def main():
    pid, expected_file, timeout = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    expected = set(open(expected_file).read().split())
    deadline = time.time() + timeout
    shown = None
    while time.time() < deadline:
        shown = shown_hashes(pid)
        if shown == expected:
            print(f"the page lists exactly the {len(expected)} drafted replays")
            return 0
        time.sleep(0.5)
    print(f"expected {sorted(expected)}\nshown    {sorted(shown) if shown is not None else 'no window'}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
