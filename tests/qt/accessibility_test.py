#!/usr/bin/env python3
"""The built program as a screen reader sees it on the real accessibility bus (AT-SPI).

Run on an X server in DISPLAY, inside a private session bus (dbus-run-session), where the AT-SPI
bus and registry start on demand. Walks the program's tree and checks the twelve fields, the
output area, the two buttons, the first focus and the program's name; then types a text that does
not convert into a field, presses Calculate and checks that the error box appears as an alert
carrying its message.
Arguments: PROGRAM CLOSE_WINDOW."""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # seconds; generous for a loaded machine

# The texts the program shows and the cases every front end handles alike, written by the build
# from the program's constants and the C++ tests' tables.
with open(os.environ["TAMVELO_FRONT_END_CASES"], encoding="utf-8") as cases_file:
    CASES = json.load(cases_file)
CONTROLS = {control["name"]: control for control in CASES["controls"]}
FORM = CASES["formCaption"]
CALCULATE = CONTROLS["Button1"]["text"]
RESET = CONTROLS["Button2"]["text"]
OUTPUT = CONTROLS["_out"]["accessibleName"]
FIELDS = [c["accessibleName"] for c in CASES["controls"] if c["name"].startswith("Edit")]
# A text typed into a field that does not convert, and the report of it.
CONVERSION_ERROR = next(row for row in CASES["conversionErrors"] if row["name"] == "minus_inside")
MESSAGE = CONVERSION_ERROR["report"]


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} did not appear within {TIMEOUT} s")


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.GError:
            pass  # an application that is just leaving the bus
    return None


def alerts(pid):
    """The alerts of the program with that process id, or None while it shows none."""
    app = application(pid)
    if app is None:
        return None
    return [n for _, n, r in walk(app) if r == pyatspi.ROLE_ALERT] or None


def walk(node, depth=0):
    """Yields (depth, node, role) for the node and all below it. A node that is disappearing, such
    as a closing top-level, is skipped with everything below it: reading its role fails, or it
    reports -1 children."""
    try:
        role = node.getRole()
        count = node.childCount
    except GLib.GError:
        return
    if count < 0:
        return
    yield depth, node, role
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except GLib.GError:
            continue
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    states = node.getState()
    marks = " focused" if states.contains(pyatspi.STATE_FOCUSED) else ""
    return f"{node.getRoleName()}: {node.name!r}{marks}"


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def main():
    program, close_window = sys.argv[1:3]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([program], env=env)
    failures = []
    try:
        def window():
            app = application(app_process.pid)
            if app is None:
                return None
            windows = [n for d, n, _ in walk(app) if d == 1 and n.name == FORM]
            return (app, windows[0]) if windows else None

        app, frame = wait_for("the window on the accessibility bus", window)
        # The first focus is set once the window is shown; waits for it as a reader would.
        wait_for(f"the focus on {CALCULATE}", lambda: any(
            r == pyatspi.ROLE_PUSH_BUTTON and n.name == CALCULATE
            and n.getState().contains(pyatspi.STATE_FOCUSED) for _, n, r in walk(frame)))

        nodes = list(walk(app))
        for depth, node, role in nodes:
            print("  " * depth + describe(node))
        if app.name != FORM:
            failures.append(f"the application is named {app.name!r}, expected {FORM!r}")
        if frame.getRole() != pyatspi.ROLE_FRAME:
            failures.append(f"the window is a {frame.getRoleName()!r}, expected a frame")

        def named(name, role):
            return [n for _, n, r in nodes if n.name == name and r == role]

        for name in FIELDS:
            if len(named(name, pyatspi.ROLE_TEXT)) != 1:
                failures.append(f"no single text field named {name!r}")
        if len(named(OUTPUT, pyatspi.ROLE_TEXT)) != 1:
            failures.append(f"no output area named {OUTPUT!r}")
        for name in (CALCULATE, RESET):
            buttons = named(name, pyatspi.ROLE_PUSH_BUTTON)
            if len(buttons) != 1 or "Press" not in actions(buttons[0]):
                failures.append(f"no single button {name!r} with the action Press")
        focused = [n.name for _, n, _ in nodes if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if focused != [CALCULATE]:
            failures.append(f"focus on {focused}, expected {[CALCULATE]}")
        if failures:
            return failures

        field = named(CONTROLS["Edit5"]["accessibleName"], pyatspi.ROLE_TEXT)[0]
        field.queryEditableText().setTextContents(CONVERSION_ERROR["text"])
        button = named(CALCULATE, pyatspi.ROLE_PUSH_BUTTON)[0]
        button.queryAction().doAction(actions(button).index("Press"))

        alert = wait_for("an alert", lambda: alerts(app_process.pid))[0]
        texts = [n.name for _, n, r in walk(alert) if r == pyatspi.ROLE_LABEL]
        print(f"alert: {alert.name!r}, labels {texts!r}, description {alert.description!r}")
        # A reader speaks the box's labels with it; the message once, so not as its description
        # too.
        if texts.count(MESSAGE) != 1 or MESSAGE in alert.description:
            failures.append(f"the alert does not carry {MESSAGE!r} once, as a label")
        ok = [n for _, n, r in walk(alert) if r == pyatspi.ROLE_PUSH_BUTTON]
        if len(ok) != 1 or "Press" not in actions(ok[0]):
            failures.append("the alert has no button to press")
        else:
            ok[0].queryAction().doAction(actions(ok[0]).index("Press"))
            wait_for("the alert to close", lambda: not alerts(app_process.pid))
        return failures
    finally:
        closed = subprocess.run([close_window, FORM, str(TIMEOUT)]).returncode == 0
        try:
            status = app_process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            app_process.kill()
            status = app_process.wait()
        if not closed or status != 0:
            failures.append(f"window closed: {closed}, exit code {status}")


if __name__ == "__main__":
    failures = main()
    for failure in failures:
        print(f"FAIL: {failure}")
    sys.exit(1 if failures else 0)
