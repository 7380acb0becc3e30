"""What a blind user hears: the program under the Orca screen reader, key by key.

usage: dbus-run-session -- /usr/bin/python3 orca_speech_test.py PROGRAM LOCALE_DIR LOG_DIR

Starts a private X server with the openbox window manager, speech-dispatcher with its generic
output module writing each message to a file instead of sounding it, and Debian's Orca with a
settings folder of its own, all under French regional settings (compiled into LOCALE_DIR the
first time, as a French desktop has them installed). Then it starts the program and walks the
key paths of a blind user with xdotool: after each it waits until Orca has said what it must and
has then been quiet for a moment, and checks what was said. Everything heard is printed, path by
path; on failure, or with ZORVENT_KEEP_LOGS set, the logs (Orca's own debug log among them) are
kept in LOG_DIR.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

from session import clean_env, fail, poll, start_x, take_orca_lock, walk

# Orca takes longer than a plain AT-SPI client to settle on a busy machine.
WAIT_S = 15
# Orca has said all it will about a key once it has been quiet this long.
QUIET_S = 0.8
LOCALE = "fr_FR.UTF-8"


def compile_locale(locale_dir):
    """French regional settings, compiled once into the build folder: glibc finds them through
    LOCPATH, and Orca, speech-dispatcher and the role names of AT-SPI all need them."""
    target = os.path.join(locale_dir, LOCALE)
    if os.path.isdir(target):
        return
    partial = target + ".partial"
    shutil.rmtree(partial, ignore_errors=True)
    os.makedirs(partial)
    result = subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", partial],
                            capture_output=True, text=True)
    # localedef warns about some of glibc's own sources and still writes a usable locale.
    if not os.path.exists(os.path.join(partial, "LC_CTYPE")):
        fail(f"localedef could not compile {LOCALE}: {result.stderr}")
    os.rename(partial, target)


def start_speech_dispatcher(env, work, spoken):
    """speech-dispatcher on a socket of its own, with one output module: the generic module,
    whose command appends each message to the file spoken, one line a message. The audio
    output it insists on opening is ALSA's null device: nothing sounds."""
    config = os.path.join(work, "speech-dispatcher")
    os.makedirs(os.path.join(config, "modules"))
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        # As Debian's own configuration: the same symbol dictionaries, so that punctuation
        # is read out as a user hears it.
        conf.write(f'LogDir "{work}"\n'
                   'LogLevel 3\n'
                   'DefaultLanguage "fr"\n'
                   'SymbolsPreproc "char"\n'
                   'SymbolsPreprocFile "gender-neutral.dic"\n'
                   'SymbolsPreprocFile "font-variants.dic"\n'
                   'SymbolsPreprocFile "symbols.dic"\n'
                   'SymbolsPreprocFile "emojis.dic"\n'
                   'SymbolsPreprocFile "orca.dic"\n'
                   'SymbolsPreprocFile "orca-chars.dic"\n'
                   'AudioOutputMethod "alsa"\n'
                   'AudioALSADevice "null"\n'
                   'AddModule "file" "sd_generic" "file.conf"\n'
                   'DefaultModule file\n')
    with open(os.path.join(config, "modules", "file.conf"), "w") as conf:
        # The module hands $DATA to sh between single quotes. It cuts a message after any of
        # its delimiters followed by a blank: a control character no message holds keeps each
        # one whole. A message's own line breaks become blanks, so that a line is a message.
        conf.write("GenericExecuteSynth \"printf '%s' \\'$DATA\\' | tr '\\\\n' ' ' >> "
                   f"{spoken}; echo >> {spoken}\"\n"
                   "GenericMaxChunkLength 100000\n"
                   'GenericDelimiters "\x01"\n'
                   'GenericLanguage "fr" "fr" "utf-8"\n'
                   'AddVoice "fr" "MALE1" "fr"\n')
    socket = os.path.join(work, "speechd.sock")
    process = subprocess.Popen(
        ["speech-dispatcher", "--run-single", "--timeout", "0",
         "--communication-method", "unix_socket", "--socket-path", socket,
         "--config-dir", config, "--log-dir", work],
        env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "sd.log"), "w"))
    poll("speech-dispatcher did not open its socket", lambda: os.path.exists(socket))
    return process, "unix_socket:" + socket


def write_orca_settings(folder):
    """A fresh settings folder, as after installing Orca: its defaults, from the first start."""
    os.makedirs(folder)
    with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
        conf.write('{"general": {}, "profiles": {"default": {"profile": ["Default", "default"]}},'
                   ' "pronunciations": {}, "keybindings": {}}\n')


class Speech:
    """What Orca has said: the lines of the file speech-dispatcher writes, read as they come."""

    def __init__(self, path):
        self.path = path
        self.read = 0

    def _lines(self):
        try:
            with open(self.path, encoding="utf-8") as spoken:
                return spoken.read().splitlines()
        except FileNotFoundError:
            return []

    def said(self):
        """How many utterances Orca has made so far."""
        return len(self._lines())

    def listen(self, what, hears=(), since=None, answered_after=None, speaker=None):
        """Waits until the utterances since line since (by default, since the last call) hold
        each phrase of hears, in order, and, given answered_after, Orca has said something past
        that many utterances; and then until Orca has been quiet for QUIET_S. Returns the
        utterances since the last call. Given the speaker's process, fails at once if it ends."""
        since = self.read if since is None else since
        end = time.monotonic() + WAIT_S
        count, changed = -1, time.monotonic()
        while True:
            if speaker is not None and speaker.poll() is not None:
                fail(f"{what}: Orca ended with exit code {speaker.returncode} (orca.log)")
            lines = self._lines()
            now = time.monotonic()
            if len(lines) != count:
                count, changed = len(lines), now
            answered = answered_after is None or len(lines) > answered_after
            if answered and heard_in_order(lines[since:], hears) and now - changed >= QUIET_S:
                break
            if now > end:
                expected = list(hears) or ["anything"]
                fail(f"{what}: expected to hear {expected}, heard {lines[since:]}")
            time.sleep(0.05)
        new, self.read = lines[self.read:], len(lines)
        return new


def normalised(text):
    """Blanks as one space, none before punctuation: speech-dispatcher sets the comma of "6,00"
    apart, "6 ,00", for the synthesiser to pause rather than say "virgule"."""
    return re.sub(r" ([,.;:])", r"\1", " ".join(text.split()))


def heard_in_order(utterances, phrases):
    said = normalised(" ".join(utterances))
    at = 0
    for phrase in phrases:
        found = said.find(normalised(phrase), at)
        if found < 0:
            return False
        at = found + len(normalised(phrase))
    return True


def review(lines):
    """Orca's keys that review the window from its first line to its last, given how many lines
    it has: a key past the last line is not answered. Orca's desktop keys are the keypad's, without
    Num Lock, and Insert is the Orca key: Orca+7 takes the review to the first line, 9 to the next;
    Orca+Enter reads the title."""
    return ["key Insert+KP_Home"] + ["key KP_Page_Up"] * (lines - 1)


# Key paths, each from where the one before left off: what the user does, one action after the
# other (a key pressed, text typed), what must be heard along the way, in that order, and what
# must never be. Orca is heard out after each action, as a user listens before the next key: every
# action must be answered by something said.
PATHS = [
    ("start", [], ["Pelisande", "Résistance R1", "liste d’onglets"], ["tiret"]),
    ("Tab to the units spinner", ["key Tab"],
     ["Chiffre des unités", "5", "bouton de réglage", "5,00 V, R1 660,0 ohms"],
     ["panneau superposé", "Volts"]),
    ("Up", ["key Up"], ["6", "6,00 V, R1 836,00 ohms"], []),
    ("Down four times", ["key Down"] * 4, ["2,00 V, R1 132,00 ohms"], []),
    ("Down below the floor", ["key Down"], ["Minimum 1,26 V, R1 1,76 ohms"], []),
    ("Tab to the tens spinner, Down at its end", ["key Tab", "key Down"],
     ["Chiffre des dizaines", "0", "Déjà au minimum"], []),
    ("Tab to R1 and its hint", ["key Tab", "key Tab", "key Tab"],
     ["Résistance R1 calculée", "1,76 ohms", "Valeurs E24 voisines", "En série"], []),
    ("Tab round to the tabs, Left", ["key Tab", "key Left"],
     ["Tension de sortie", "onglet"], ["tiret"]),
    ("flat review of the output-voltage page", review(6),
     ["ALIMENTATION VARIABLE A LM317", "Tension de sortie", "Résistance R1",
      "Sélectionnez la valeur de la résistance R1", "1,31 V"],
     ["cadre", "panneau superposé", "barre d’état"]),
    ("read the title", ["key Insert+KP_Enter"], ["Pelisande"], []),
    ("Tab to Multiplicateur", ["key Tab"], ["Multiplicateur", "x 1", "R1 10 ohms, 1,31 V"],
     ["panneau superposé"]),
    ("Down", ["key Down"], ["x 10", "R1 100 ohms, 1,82 V"], []),
    ("Tab to Base, pick from its list", ["key Tab", "key alt+Down", "key Down", "key Return"],
     ["Base", "11", "R1 110 ohms, 1,88 V"], []),
    # Typed after a pick, the text is appended; it is no entry, so the results are not said (the
    # widget tests check that silence, which a late word of the pick would blur here). One key at
    # a time, each heard out as a user hears it: a key pressed while Orca still speaks the one
    # before cuts that one short.
    ("type 4 after the pick", ["type 4"], ["4"], []),
    ("type 7", ["type 7"], ["7"], []),
    ("Tab away from Base", ["key Tab"], ["Base, retour à 11"], []),
    ("back to the resistor page, flat review", ["key Right"] + review(6),
     ["Résistance R1", "Sélectionnez la tension de sortie voulue", "1,76 ohms"],
     ["cadre", "barre d’état"]),
]


def centre_of(name):
    """The middle of the program's control of that accessible name, on the screen."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ZORVENT":
            for node in walk(app):
                if node.name == name:
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    return box.x + box.width // 2, box.y + box.height // 2
    fail(f"the program has no control named {name!r}")


def act(action, env):
    verb, argument = action.split(" ", 1)
    if verb == "key":
        command = ["xdotool", "key", *argument.split()]
    elif verb == "type":
        command = ["xdotool", "type", argument]
    elif verb == "point":
        command = ["xdotool", "mousemove", *map(str, centre_of(argument))]
    else:
        fail(f"unknown action {action!r}")
    subprocess.run(command, env=env, check=True)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program = sys.argv[1]
    locale_dir, log_dir = (os.path.abspath(folder) for folder in sys.argv[2:])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run under dbus-run-session")
    for tool in ("Xvfb", "openbox", "xdotool", "xprop", "orca", "speech-dispatcher",
                 "localedef"):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing (scripts/install-packages test installs it)")
    compile_locale(locale_dir)

    work_dir = tempfile.TemporaryDirectory()
    work = work_dir.name
    env = clean_env(work, LOCALE)
    env["LOCPATH"] = locale_dir

    spoken = os.path.join(work, "spoken.txt")
    orca_log = os.path.join(work, "orca-debug.log")
    processes = []
    passed = False
    started = time.monotonic()
    try:
        display, helpers = start_x(env, work)
        processes += helpers
        env["DISPLAY"] = display
        speechd, address = start_speech_dispatcher(env, work, spoken)
        processes.insert(0, speechd)
        env["SPEECHD_ADDRESS"] = address

        speech = Speech(spoken)
        settings = os.path.join(work, "orca")
        write_orca_settings(settings)
        # Held until the test ends.
        orca_lock = take_orca_lock()  # noqa: F841
        orca = subprocess.Popen(["orca", "--user-prefs", settings, "--debug-file", orca_log],
                                env=env, stdout=open(os.path.join(work, "orca.log"), "w"),
                                stderr=subprocess.STDOUT)
        processes.insert(0, orca)
        speech.listen("Orca at start", ["Lecteur d’écran activé"], speaker=orca)
        print(f"Orca speaks after {time.monotonic() - started:.1f} s")

        # The pointer rests in a corner, away from any tooltip.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=env, check=True)
        program_process = subprocess.Popen(
            [program], env=dict(env, QT_QPA_PLATFORM="xcb"), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(work, "program-stderr.log"), "w"))
        processes.insert(0, program_process)

        for name, actions, hears, never in PATHS:
            since = speech.read
            heard = []
            for index, action in enumerate(actions):
                # Each key is answered before the next, as a user listens before going on.
                before = speech.said()
                act(action, env)
                last = index == len(actions) - 1
                heard.append(speech.listen(name, hears if last else (), since, before))
            if not actions:
                heard.append(speech.listen(name, hears))
            utterances = [u for said in heard for u in said]
            print(f"{name}: " + " / ".join(" | ".join(said) for said in heard))
            for phrase in never:
                if heard_in_order(utterances, [phrase]):
                    fail(f"{name}: heard {phrase!r}, which must not be said")
        print(f"all paths heard after {time.monotonic() - started:.1f} s")
        passed = True
    finally:
        for process in processes:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(WAIT_S)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(log_dir, ignore_errors=True)
        if not passed or os.environ.get("ZORVENT_KEEP_LOGS"):
            shutil.copytree(work, log_dir, ignore=shutil.ignore_patterns("home", "runtime",
                                                                         "*.sock"))
            print(f"Logs kept in {log_dir}", file=sys.stderr)
        work_dir.cleanup()


main()
