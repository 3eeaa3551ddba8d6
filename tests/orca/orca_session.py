"""A real screen reader for the tests: Orca, speaking through speech-dispatcher and espeak-ng, and
what it speaks as read from its debug log.

Runs on the X server in DISPLAY, under a window manager, inside a private session bus
(dbus-run-session), where the AT-SPI bus starts on demand. Everything Orca and the speech server
keep (settings, sockets, logs) stays in a folder of the session's own, so that a person's Orca or
another test's is never asked. There is no sound server: espeak-ng speaks into ALSA's null
device. Run by Debian's own interpreter, whose modules Orca's are."""
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from orca import orca_platform

# The release of Orca, as (major, minor): 43 on Debian 12, 48 on Debian 13.
ORCA_VERSION = tuple(int(part) for part in orca_platform.version.split(".")[:2])
TIMEOUT = int(os.environ.get("TAMVELO_ORCA_WAIT", "60"))  # seconds for any one state; generous for a loaded machine

# Orca itself, started without its launcher, which refuses to start while any process named
# "orca" runs (a person's, or another test's on its own bus).
ORCA = """
import sys
from orca import debug, orca, settings_manager
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
# Orca 43 (Debian 12) names its settings manager in camel case, Orca 48 (Debian 13) in snake case.
if hasattr(settings_manager, "get_manager"):
    manager = settings_manager.get_manager()
    prefs_dir = manager.get_prefs_dir
else:
    manager = settings_manager.getManager()
    prefs_dir = manager.getPrefsDir
# A page that has loaded is not read out whole: that reading goes on while keys are pressed, and a
# key that stops it moves the focus to where it was. Orca then speaks the line of the focus.
manager.activate(None, {"sayAllOnLoad": False})
sys.path.insert(0, prefs_dir())
sys.exit(orca.main())
"""

SPEECH_SETTINGS = """
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "de"
LogDir "{log}"
"""

# A line of the debug log that Orca hands to the speech server, in SSML: what it speaks, key
# echo and reading the page included.
SPOKEN = re.compile(r" - SPEECH DISPATCHER: Speaking '(.*)' ?$")
MARKUP = re.compile(r"<[^>]*>")


def spoken_text(ssml):
    return html.unescape(MARKUP.sub("", ssml)).strip()


class Failure(Exception):
    pass


class OrcaSession:
    """Orca running on the session bus; `spoken()` is what it has said so far, a line each."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tamvelo-orca-")
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env.pop("LANGUAGE", None)
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\n")
        speech = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speech)
        with open(os.path.join(speech, "speechd.conf"), "w") as f:
            f.write(SPEECH_SETTINGS.format(log=self.dir))
        self.log = os.path.join(self.dir, "orca.log")
        self.orca = subprocess.Popen([sys.executable, "-c", ORCA, self.log], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.read = 0
        try:
            self.wait_for("Orca to start speaking", lambda lines: lines)
        except Failure:
            self.close()
            raise

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return []
        return [spoken_text(m.group(1)) for m in map(SPOKEN.search, text.splitlines()) if m]

    def mark(self):
        """From here on, `wait_for` looks only at what Orca speaks after this."""
        self.read = len(self.lines())

    def wait_for(self, what, found, timeout=TIMEOUT):
        """Waits until `found(lines since the mark)` is true and returns the lines; fails saying
        what it waited for and what Orca said instead."""
        deadline = time.monotonic() + timeout
        while True:
            lines = self.lines()[self.read:]
            if found(lines):
                return lines
            if self.orca.poll() is not None:
                raise Failure(f"Orca ended (exit code {self.orca.returncode}) while waiting for "
                              f"{what}; it spoke {lines}")
            if time.monotonic() > deadline:
                raise Failure(f"{what} was not spoken within {timeout} s; Orca spoke {lines}")
            time.sleep(0.1)

    def wait_until_idle(self, quiet=1.0, timeout=TIMEOUT):
        """Waits until Orca has written nothing to its log for `quiet` seconds: it has dealt with
        every event it had, a page's end of loading among them."""
        deadline = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while True:
            now = time.monotonic()
            current = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if current != size:
                size, since = current, now
            elif now - since >= quiet:
                return
            if now > deadline:
                raise Failure(f"Orca was still busy after {timeout} s")
            time.sleep(0.05)

    def speech_server(self):
        pid_file = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as f:
                return int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            return None

    def close(self):
        server = self.speech_server()
        self.orca.terminate()
        try:
            self.orca.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.orca.kill()
            self.orca.wait()
        if server is not None:
            try:
                os.kill(server, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if os.environ.get("TAMVELO_KEEP_ORCA_LOG"):
            print(f"Orca's log: {self.log}")
        else:
            shutil.rmtree(self.dir, ignore_errors=True)


def press(*keys):
    """Presses each key on the X server, as a person's keyboard does."""
    for key in keys:
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def type_text(text):
    """Types the text on the X server, key by key."""
    subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)
