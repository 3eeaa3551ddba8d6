#!/usr/bin/env python3
"""The built program, started on the X server in DISPLAY without a session bus, leaves no process
behind when it ends: D-Bus autolaunch would start a dbus-daemon that outlives it.

This test is a child subreaper, so whatever the program starts and leaves, even a process that
daemonised itself, becomes a child of the test once the program has ended.
Arguments: PROGRAM CLOSE_WINDOW."""
import ctypes
import json
import os
import signal
import subprocess
import sys
import time

PR_SET_CHILD_SUBREAPER = 36
# The window's title, written by the build from the program's constants.
with open(os.environ["TAMVELO_FRONT_END_CASES"], encoding="utf-8") as cases_file:
    FORM = json.load(cases_file)["formCaption"]


def children():
    pids = []
    for task in os.listdir("/proc/self/task"):
        with open(f"/proc/self/task/{task}/children") as f:
            pids += [int(p) for p in f.read().split()]
    return pids


def command_line(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


def ended_within(pid, seconds):
    """Whether the child ends within the given time, reaped if it does."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if os.waitpid(pid, os.WNOHANG)[0] == pid:
            return True
        time.sleep(0.05)
    return False


def main():
    program, close_window = sys.argv[1:3]
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        sys.exit("cannot become a child subreaper")
    env = {k: v for k, v in os.environ.items() if k != "DBUS_SESSION_BUS_ADDRESS"}

    app = subprocess.Popen([program], env=env)
    closed = subprocess.run([close_window, FORM, "30"], env=env).returncode == 0
    try:
        status = app.wait(timeout=30)
    except subprocess.TimeoutExpired:
        app.kill()
        sys.exit("the program did not end after its window was closed")

    # A helper that the program's last moments started, such as the sanitizer's symbolizer in the
    # sanitizer build, ends as soon as it reads the end of its input; it was not left behind.
    left = [pid for pid in children() if not ended_within(pid, 5)]
    for pid in left:
        print(f"left behind: {pid} {command_line(pid)}")
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    if not closed or status != 0 or left:
        sys.exit(f"window closed: {closed}, exit code {status}, processes left: {len(left)}")
    print("no process left behind")


main()
