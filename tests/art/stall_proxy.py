#!/usr/bin/env python3
"""A proxy that accepts every connection and never answers, so a download through it hangs. Writes the
port it listens on to the file given, then serves until killed.

Usage: stall_proxy.py PORT_FILE"""
import socket
import sys


def main():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(8)
    with open(sys.argv[1], "w", encoding="utf-8") as file:
        file.write(str(listener.getsockname()[1]))
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)  # kept open, never read or answered


if __name__ == "__main__":
    main()
