#!/usr/bin/env python3
"""The built program started through symbolic links of other names titles its error box by the
link's name, the name it was started by, with Qt's case mapping beyond ASCII too.

Run on an X server in DISPLAY, inside a private session bus (dbus-run-session): for each link,
types a text that does not convert into a field through the accessibility bus, presses Calculate,
and reads the box's title as the X server holds it and as the alert is named.
Arguments: PROGRAM CLOSE_WINDOW."""
import os
import subprocess
import sys
import tempfile

import pyatspi

from accessibility_test import (CALCULATE, CONTROLS, CONVERSION_ERROR, FORM, TIMEOUT, actions,
                                alerts, application, wait_for, walk)

# The link's name and the title the box must carry.
LINKS = [("Zahlen", "Zahlen"), ("GRÖSSE", "Grösse")]


def x_window_titles():
    """The titles of the X server's top-level windows."""
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True,
                          check=True).stdout
    return {line.split('"')[1] for line in tree.splitlines() if line.count('"') >= 2}


def box_titles(close_window, link):
    """Starts the program through `link` and returns the error box's X title and alert name."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app_process = subprocess.Popen([link], env=env, executable=link)
    try:
        def named(name, role):
            app = application(app_process.pid)
            if app is None:
                return None
            return [n for _, n, r in walk(app) if n.name == name and r == role] or None

        name = CONTROLS["Edit5"]["accessibleName"]
        field = wait_for(f"the field {name}", lambda: named(name, pyatspi.ROLE_TEXT))[0]
        field.queryEditableText().setTextContents(CONVERSION_ERROR["text"])
        button = named(CALCULATE, pyatspi.ROLE_PUSH_BUTTON)[0]
        button.queryAction().doAction(actions(button).index("Press"))

        alert_node = wait_for("an alert", lambda: alerts(app_process.pid))[0]
        alert_name = alert_node.name
        titles = x_window_titles() - {FORM}
        ok = [n for _, n, r in walk(alert_node) if r == pyatspi.ROLE_PUSH_BUTTON][0]
        ok.queryAction().doAction(actions(ok).index("Press"))
        wait_for("the alert to close", lambda: not alerts(app_process.pid))
        return titles, alert_name
    finally:
        subprocess.run([close_window, FORM, str(TIMEOUT)], check=False)
        try:
            app_process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            app_process.kill()
            app_process.wait()


def main():
    program, close_window = sys.argv[1:3]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, title in LINKS:
            link = os.path.join(folder, name)
            os.symlink(os.path.abspath(program), link)
            x_titles, alert_name = box_titles(close_window, link)
            print(f"link {name!r}: box titled {sorted(x_titles)} on X, alert {alert_name!r}")
            if title not in x_titles:
                failures.append(f"started as {name!r}: no window titled {title!r}")
            if alert_name != title:
                failures.append(f"started as {name!r}: the alert is named {alert_name!r}")
    return failures


failures = main()
for failure in failures:
    print(f"FAIL: {failure}")
sys.exit(1 if failures else 0)
