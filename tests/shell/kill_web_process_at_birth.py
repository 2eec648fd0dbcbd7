"""Kills each web process of the program the moment it shows in /proc, most often before it has
finished starting.

Usage: kill_web_process_at_birth.py <program's pid> <seconds> [<process name>]
Watches the program's descendants in /proc without pause for its web processes (WebKit may start them
inside a sandbox) and kills each at once, the page's reloaded one too, until the program has ended: then
exits 0, or 1 when it still runs after the time given (or no web process ever showed). With a process
name ("WebKitNetworkProcess", say), kills the processes of that name instead.
"""

import os
import signal
import sys
import time

# The kernel keeps the first 15 bytes of a process's name.
WEB_PROCESS_NAME = b"WebKitWebProcess"[:15]


def children_of(pid):
    """The process's children, as its threads' lists of children name them."""
    children = []
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return children
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/children", "rb") as listed:
                children.extend(int(child) for child in listed.read().split())
        except OSError:
            pass  # the thread has ended
    return children


def descendants_of(pid):
    found = []
    waiting = children_of(pid)
    while waiting:
        child = waiting.pop()
        found.append(child)
        waiting.extend(children_of(child))
    return found


def has_ended(pid):
    """Whether the process is gone or a zombie (ended, not yet waited for)."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as stat:
            return stat.read().rsplit(b")", 1)[1].split()[0] in (b"Z", b"X")
    except (OSError, IndexError):
        return True


def process_name(pid):
    """The kernel's name of the process (empty when it has gone)."""
    try:
        with open(f"/proc/{pid}/comm", "rb") as comm:
            return comm.read().rstrip(b"\n")
    except OSError:
        return b""


def is_web_process(pid):
    return process_name(pid) == WEB_PROCESS_NAME


def main():
    program = int(sys.argv[1])
    deadline = time.monotonic() + float(sys.argv[2])
    name = sys.argv[3].encode()[:15] if len(sys.argv) > 3 else WEB_PROCESS_NAME
    killed = set()
    while time.monotonic() < deadline:
        for pid in descendants_of(program):
            if pid not in killed and process_name(pid) == name:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                killed.add(pid)
        if has_ended(program):
            return 0 if killed else 1
    return 1


if __name__ == "__main__":
    sys.exit(main())
