"""What the tests that listen to Orca share: Debian's Orca speaking French on a private X server,
its speech written to a file by speech-dispatcher, and key paths walked at a person's pace, each
key heard out before the next.

An OrcaSession starts a private X server with the openbox window manager, speech-dispatcher with
its generic output module writing each message to a file instead of sounding it, and Orca with a
settings folder of its own, all under French regional settings (compiled into a folder the first
time, as a French desktop has them installed). The test then starts what Orca is to read and walks
its key paths. Everything heard is printed, path by path; on failure, or with ZORVENT_KEEP_LOGS
set, the logs (Orca's own debug log among them) are kept in the log folder.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time

from session import clean_env, fail, poll, start_x, stop, take_orca_lock

# Orca takes longer than a plain AT-SPI client to settle on a busy machine.
WAIT_S = 15
# Orca has said all it will about a key once it has been quiet this long.
QUIET_S = 0.8
# The longest Orca may take to read what a key asks for, a whole page among them.
READ_S = 120
LOCALE = "fr_FR.UTF-8"


def compile_locale(locale_dir):
    """French regional settings, compiled once into the build folder: glibc finds them through
    LOCPATH, and Orca, speech-dispatcher and the role names of AT-SPI all need them."""
    target = os.path.join(locale_dir, LOCALE)
    if os.path.isdir(target):
        return
    partial = f"{target}.partial.{os.getpid()}"
    shutil.rmtree(partial, ignore_errors=True)
    os.makedirs(partial)
    result = subprocess.run(["localedef", "-i", "fr_FR", "-f", "UTF-8", partial],
                            capture_output=True, text=True)
    # localedef warns about some of glibc's own sources and still writes a usable locale.
    if not os.path.exists(os.path.join(partial, "LC_CTYPE")):
        fail(f"localedef could not compile {LOCALE}: {result.stderr}")
    try:
        os.rename(partial, target)
    except OSError:
        # Another test compiled it at the same time.
        shutil.rmtree(partial, ignore_errors=True)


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


def write_orca_settings(folder, general):
    """A fresh settings folder, as after installing Orca: its defaults, from the first start, but
    for the general settings given."""
    os.makedirs(folder)
    with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
        json.dump({"general": general,
                   "profiles": {"default": {"profile": ["Default", "default"]}},
                   "pronunciations": {}, "keybindings": {}}, conf)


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

    def utterances(self, start, end):
        """What Orca said from its utterance start to the one before end."""
        return self._lines()[start:end]

    def listen(self, what, hears=(), since=None, answered_after=None, speaker=None):
        """Waits until the utterances since line since (by default, since the last call) hold
        each phrase of hears, in order, and, given answered_after, Orca has said something past
        that many utterances; and then until Orca has been quiet for QUIET_S. All that was said
        is then read. Given the speaker's process, fails at once if it ends."""
        since = self.read if since is None else since
        started = changed = time.monotonic()
        count = -1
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
            # Orca may read for a long while, a whole page; it is given up on once it has
            # been quiet for WAIT_S without saying all it must, or has read for READ_S.
            if now - changed > WAIT_S or now - started > READ_S:
                expected = list(hears) or ["anything"]
                fail(f"{what}: expected to hear {expected}, heard {lines[since:]}")
            time.sleep(0.05)
        self.read = len(lines)


def normalised(text):
    """Blanks as one space, none before punctuation: speech-dispatcher sets the comma of "6,00"
    apart, "6 ,00", for the synthesiser to pause rather than say "virgule"."""
    return re.sub(r" ([,.;:])", r"\1", " ".join(text.split()))


def heard_in_order(utterances, phrases):
    """Whether the utterances hold each phrase, in order. A phrase may be a tuple of phrases of
    which any one will do: the first found counts."""
    said = normalised(" ".join(utterances))
    at = 0
    for phrase in phrases:
        alternatives = phrase if isinstance(phrase, tuple) else (phrase,)
        found = [(said.find(normalised(one), at), one) for one in alternatives]
        found = [(place, one) for place, one in found if place >= 0]
        if not found:
            return False
        place, one = min(found)
        at = place + len(normalised(one))
    return True


def never_heard(utterances, phrase):
    """Whether a phrase is absent from what was said: a word is looked for whole, without regard
    to case, so that "tab" is not found in "tableau"."""
    said = normalised(" ".join(utterances))
    return re.search(rf"(?<!\w){re.escape(normalised(phrase))}(?!\w)", said,
                     re.IGNORECASE) is None


def act(action, session):
    """Does what a user does in the session: "key Tab" presses keys, "type 47" types text."""
    verb, argument = action.split(" ", 1)
    if verb == "key":
        command = ["xdotool", "key", *argument.split()]
    elif verb == "type":
        command = ["xdotool", "type", argument]
    else:
        fail(f"unknown action {action!r}")
    subprocess.run(command, env=session.env, check=True)


class OrcaSession:
    """Orca speaking French on a private X server, with speech-dispatcher logging what it says.
    A context manager: everything it started, and all that start() starts, ends with it."""

    TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "orca", "speech-dispatcher", "localedef")

    def __init__(self, locale_dir, log_dir, tools=(), orca_settings=None):
        if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
            fail("no session bus: run under dbus-run-session")
        for tool in (*self.TOOLS, *tools):
            if shutil.which(tool) is None:
                fail(f"{tool} is missing (scripts/install-packages test installs it)")
        self.locale_dir = os.path.abspath(locale_dir)
        self.log_dir = os.path.abspath(log_dir)
        self.orca_settings = orca_settings or {}
        self.processes = []
        self.orca_lock = None
        self.passed = False

    def __enter__(self):
        compile_locale(self.locale_dir)
        self.work_dir = tempfile.TemporaryDirectory()
        self.work = self.work_dir.name
        self.env = clean_env(self.work, LOCALE)
        self.env["LOCPATH"] = self.locale_dir
        self.started = time.monotonic()
        try:
            display, helpers = start_x(self.env, self.work)
            self.processes += helpers
            self.env["DISPLAY"] = display
            speechd, address = start_speech_dispatcher(
                self.env, self.work, os.path.join(self.work, "spoken.txt"))
            self.processes.insert(0, speechd)
            self.env["SPEECHD_ADDRESS"] = address
            self.speech = Speech(os.path.join(self.work, "spoken.txt"))
            settings = os.path.join(self.work, "orca")
            write_orca_settings(settings, self.orca_settings)
            # Held until the session ends.
            self.orca_lock = take_orca_lock()
            orca = self.start(["orca", "--user-prefs", settings, "--debug-file",
                               os.path.join(self.work, "orca-debug.log")], "orca")
            self.speech.listen("Orca at start", ["Lecteur d’écran activé"], speaker=orca)
            print(f"Orca speaks after {time.monotonic() - self.started:.1f} s")
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start(self, command, log_name, env=None, **popen):
        """Starts a program in the session, its output logged in log_name.log; it is ended
        first."""
        log = open(os.path.join(self.work, f"{log_name}.log"), "w")
        process = subprocess.Popen(command, env=env or self.env, stdout=log,
                                   stderr=subprocess.STDOUT, **popen)
        self.processes.insert(0, process)
        return process

    def walk(self, paths, act=act):
        """Walks the key paths, each from where the one before left off: its name, what the user
        does, one action after the other (act(action, session) does it), what must be heard along
        the way, in that order, and what must never be. Orca is heard out after each action, as a
        user listens before the next key: every action must be answered by something said."""
        for name, actions, hears, never in paths:
            since = self.speech.read
            ends = [since]
            for index, action in enumerate(actions):
                before = self.speech.said()
                act(action, self)
                last = index == len(actions) - 1
                self.speech.listen(name, hears if last else (), since, before)
                ends.append(self.speech.read)
            if not actions:
                self.speech.listen(name, hears)
                ends.append(self.speech.read)
            heard = [self.speech.utterances(start, end) for start, end in zip(ends, ends[1:])]
            utterances = [u for said in heard for u in said]
            print(f"{name}: " + " / ".join(" | ".join(said) for said in heard), flush=True)
            for phrase in never:
                if not never_heard(utterances, phrase):
                    fail(f"{name}: heard {phrase!r}, which must not be said")
        print(f"all paths heard after {time.monotonic() - self.started:.1f} s")
        self.passed = True

    def __exit__(self, *exception):
        stop(self.processes, WAIT_S)
        shutil.rmtree(self.log_dir, ignore_errors=True)
        if not self.passed or os.environ.get("ZORVENT_KEEP_LOGS"):
            shutil.copytree(self.work, self.log_dir,
                            ignore=shutil.ignore_patterns("home", "runtime", "*.sock"))
            print(f"Logs kept in {self.log_dir}", flush=True)
        self.work_dir.cleanup()
        if self.orca_lock is not None:
            self.orca_lock.close()
