#!/usr/bin/env python3
"""What a blind user hears: Orca, through speech-dispatcher and espeak-ng, on the program's own
window or on the page in a browser, with keys pressed on the X server as a person presses them.

Holds the first focus, the failure line after Calculate (twice, the same line again), each
field spoken by its equation and unknown as the focus reaches it, the result of a solvable system,
and the error box: its title and message once each, then OK, and after OK the focus back on
Calculate (the page's box with Orca 48 and later). Run on an X server in DISPLAY under a window
manager, inside a private session bus (dbus-run-session). Arguments: qt PROGRAM, or chromium|firefox SITE_FOLDER."""
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from orca_session import ORCA_VERSION, TIMEOUT, Failure, OrcaSession, press, type_text

# The texts the program shows and the cases every front end handles alike, written by the build
# from the program's constants and the C++ tests' tables.
with open(os.environ["TAMVELO_FRONT_END_CASES"], encoding="utf-8") as cases_file:
    CASES = json.load(cases_file)
CONTROLS = {control["name"]: control for control in CASES["controls"]}
# The fields in tab order, by the names a reader speaks, and what each holds in the example
# x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7, whose solution is (1/2/3).
EDITS = [c["name"] for c in CASES["controls"] if c["name"].startswith("Edit")]
FIELDS = [CONTROLS[name]["accessibleName"] for name in EDITS]
EXAMPLE = {row["field"]: row["text"] for row in CASES["oneTwoThree"]}
SOLVABLE = [EXAMPLE[name] for name in EDITS]
SOLUTION = CASES["oneTwoThreeListing"][-1]
FAILURE = CASES["failureLine"]
CONVERSION_ERROR = next(row for row in CASES["conversionErrors"] if row["name"] == "minus_inside")
MESSAGE = CONVERSION_ERROR["report"]
TITLE = CASES["programTitle"]
# Orca names a role in words of its own release: a button is a "push button" in Orca 43 and a
# "button" in Orca 48, a field "text" or "entry". The tests hold the name and that a role follows.
BUTTON = r"(push )?button"
FIELD = r"(text|entry)"
CALCULATE = rf"{re.escape(CONTROLS['Button1']['text'])} {BUTTON}"


def said(text):
    """Whether a line spoken is `text`, alone or as a notification; a reader's own full stop
    after it aside."""
    lines_of = re.compile(rf"^(notification )?{re.escape(text.rstrip('.'))}\.?$")
    return lambda lines: any(lines_of.match(line.strip()) for line in lines)


def spoke_start(pattern):
    """Whether a line spoken starts with what the regular expression `pattern` matches."""
    start = re.compile(pattern)
    return lambda lines: any(start.match(line) for line in lines)


def field_reached(name, in_focus_mode):
    """Whether the field was spoken by its name and a role and, where `in_focus_mode`, Orca has
    said that it switched to focus mode: in a page it takes digits for its keys to the next heading
    until then, as it does after a button."""
    field = re.compile(rf"^{re.escape(name)} {FIELD}\b")
    mode = said("Focus mode")
    return lambda lines: any(map(field.match, lines)) and (not in_focus_mode or mode(lines))


def wait_until(what, done):
    deadline = time.monotonic() + TIMEOUT
    while not done():
        if time.monotonic() > deadline:
            raise Failure(f"waited {TIMEOUT} s for {what}")
        time.sleep(0.1)


def tree(node, depth):
    """The node and what lies below it, `depth` levels down, in the AT-SPI tree."""
    try:
        yield node
        if depth > 0:
            for child in node:
                if child is not None:
                    yield from tree(child, depth - 1)
    except Exception:  # an object that went away while we looked
        return


def loaded_page():
    """The page, titled as the window is, once the browser has finished loading it, or None. Orca
    takes what changes in a page while it loads for part of the load, and speaks no live region
    then; a person meets the page once it stands."""
    import pyatspi

    for app in pyatspi.Registry.getDesktop(0):
        for node in tree(app, 8):
            if (node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and node.name == CASES["formCaption"]
                    and not node.getState().contains(pyatspi.STATE_BUSY)):
                return node
    return None


def focus_on_calculate():
    """Whether the page's own focus is on Calculate; Orca speaks the page's first object, that
    button, as the page finishes loading, wherever the focus is."""
    import pyatspi

    page = loaded_page()
    try:
        return page is not None and any(
            node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == CONTROLS["Button1"]["text"]
            and node.getState().contains(pyatspi.STATE_FOCUSED) for node in tree(page, 4))
    except Exception:  # an object that went away while we looked
        return False


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def browser_command(engine, url, profile):
    if engine == "chromium":
        # No offer to translate the German page, which would stand in its own alert.
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
            prefs.write('{"translate": {"enabled": false}}')
        return ["chromium", "--no-sandbox", f"--user-data-dir={profile}", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu", "--disable-sync",
                "--disable-background-networking", "--disable-component-update",
                "--force-renderer-accessibility", url]
    # A first run that shows no welcome page in a tab of its own.
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in (("browser.aboutwelcome.enabled", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("startup.homepage_welcome_url", '""'),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("browser.startup.page", "0")):
            prefs.write(f'user_pref("{name}", {value});\n')
    return ["firefox-esr", "--profile", profile, "--no-remote", url]


def run(orca, front_end, steps):
    """Presses the keys, appending to `steps` each key with what Orca spoke for it."""

    def step(keys, what, found):
        note_typing()
        orca.mark()
        press(*keys)
        lines = orca.wait_for(what, found)
        steps.append((" ".join(keys), lines))
        return lines

    def typed(text):
        orca.mark()
        type_text(text)
        steps.append((f"type {text}", None))

    def note_typing():
        """What Orca spoke as the last text was typed, up to the next key."""
        if steps and steps[-1][1] is None:
            steps[-1] = (steps[-1][0], orca.lines()[orca.read:])

    in_window = front_end == "qt"
    # The first focus, on Calculate, as the window or page opens.
    step([], "the first focus on Calculate", spoke_start(CALCULATE))
    if not in_window:
        wait_until("the page to have loaded", lambda: loaded_page() is not None)
        wait_until("the page's focus on Calculate", focus_on_calculate)
        orca.wait_until_idle()
    step(["space"], f"the failure line {FAILURE!r}", said(FAILURE))
    # Orca 48 drops a live region's message that repeats the last one within a second, as the
    # same change reported twice; a person's second press on the same system comes later.
    time.sleep(1.5)
    step(["space"], f"the failure line {FAILURE!r} again", said(FAILURE))
    for index, (name, value) in enumerate(zip(FIELDS, SOLVABLE)):
        from_button = not in_window and index == 0
        step(["Tab"], f"the field {name!r}" + (", in focus mode" if from_button else ""),
             field_reached(name, from_button))
        if value != "1":
            typed(value)
    step(["Tab", "Tab", "Tab"], "the focus back on Calculate", spoke_start(CALCULATE))
    step(["space"], f"the result {SOLUTION!r}", said(SOLUTION))
    if not in_window and ORCA_VERSION < (48,):
        # Orca 43 speaks a page's modal dialog by the focus alone: in Chromium it drops the focus's
        # move into the box, whose page left the tree under it, and in Firefox it has already put
        # its focus into the box when the page left, so that entering it brings nothing new.
        print(f"Orca {'.'.join(map(str, ORCA_VERSION))}: the page's error box is not held")
        return
    step(["Tab"], f"the field {FIELDS[0]!r}" + ("" if in_window else ", in focus mode"),
         field_reached(FIELDS[0], not in_window))
    typed(CONVERSION_ERROR["text"])
    step(["shift+Tab"], "the focus on Calculate", spoke_start(CALCULATE))
    step(["space"], "the error box's OK button", spoke_start(rf"OK {BUTTON}"))
    # All the box brings, also what a reader says after OK.
    orca.wait_until_idle()
    box = orca.lines()[orca.read:]
    steps[-1] = ("space", box)
    ok = next(i for i, line in enumerate(box) if re.match(rf"OK {BUTTON}", line))
    before_ok = " ".join(box[:ok])
    if (len(re.findall(rf"\b{TITLE}\b", " ".join(box))) != 1
            or " ".join(box).count(MESSAGE.rstrip(".")) != 1 or MESSAGE.rstrip(".") not in before_ok):
        raise Failure(f"the error box was spoken as {box}, expected its title {TITLE!r} and "
                      f"{MESSAGE!r} once each, then OK")
    step(["Return"], "the focus on Calculate after the box", spoke_start(CALCULATE))


def main():
    front_end, target = sys.argv[1:3]
    orca = OrcaSession()
    folder = tempfile.mkdtemp(prefix="tamvelo-speech-")
    server = None
    steps = []
    try:
        if front_end == "qt":
            app = subprocess.Popen([target], env=dict(orca.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        else:
            server = serve(target)
            url = f"http://127.0.0.1:{server.server_address[1]}/tamvelo.html"
            app = subprocess.Popen(browser_command(front_end, url, folder), env=orca.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            run(orca, front_end, steps)
        finally:
            app.terminate()
            try:
                app.wait(timeout=30)
            except subprocess.TimeoutExpired:
                app.kill()
                app.wait()
        return 0
    except Failure as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        # Each key and what Orca spoke for it, up to a failure too.
        for keys, lines in steps:
            print(f"{keys or '(start)'} -> {lines}")
        if server is not None:
            server.shutdown()
        orca.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
