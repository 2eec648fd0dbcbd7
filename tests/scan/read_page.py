#!/usr/bin/env python3
"""Reads a running program's page through the accessibility bus (AT-SPI), the way a screen reader does,
and waits until it shows exactly the expected drafted matches: one goddess combination whose win-loss
text is the expected one, and one history row ("vs. ...") per drafted match.

Usage: read_page.py PID EXPECTED_JSON_FILE TIMEOUT_SECONDS
The JSON file holds {"listed": n, "wins": w, "losses": l}."""
import json
import re
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WIN_LOSS = re.compile(r" (\d+)-(\d+)$")


def button_names(node, out):
    try:
        if node.get_role() == Atspi.Role.PUSH_BUTTON:
            out.append(node.get_name() or "")
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            if child is not None:
                button_names(child, out)
    except GLib.Error:
        pass  # a node that went away while it was read
    return out


def shown(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            names = button_names(app, [])
            combos = [tuple(int(n) for n in match.groups()) for match in map(WIN_LOSS.search, names) if match]
            rows = [name for name in names if name.startswith("vs. ")]
            return {"combinations": combos, "rows": len(rows)}
    return None


def main():
    pid, expected_file, timeout = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    with open(expected_file, encoding="utf-8") as file:
        expected = json.load(file)
    want = {"combinations": [(expected["wins"], expected["losses"])], "rows": expected["listed"]}
    deadline = time.time() + timeout
    seen = None
    while time.time() < deadline:
        seen = shown(pid)
        if seen == want:
            print(f"the page lists exactly the {expected['listed']} drafted replays")
            return 0
        time.sleep(0.5)
    print(f"expected {want}\nshown    {seen if seen is not None else 'no window of the program'}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
