"""What the Python tests on a display share: failing, waiting, a clean environment, a private X
server with the openbox window manager, and the walk of an AT-SPI tree."""

import fcntl
import os
import subprocess
import sys
import tempfile
import time

WAIT_S = 10


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def poll(what, check, wait_s=WAIT_S):
    """Calls check until it returns something true, for at most wait_s seconds."""
    end = time.monotonic() + wait_s
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > end:
            fail(what)
        time.sleep(0.05)


def take_orca_lock(wait_s=120):
    """Orca will not start while another Orca of the same user runs. Every test that starts it
    takes this lock first, and holds it while it runs, so that two such tests take turns, even
    from two test runs at once; returns the lock's file, to be kept open until the test ends."""
    lock = open(os.path.join(tempfile.gettempdir(), f"zorvent-orca-{os.getuid()}.lock"), "w")

    def taken():
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return True
        except BlockingIOError:
            return False

    poll(f"another test's Orca still runs after {wait_s} s", taken, wait_s)
    return lock


def clean_env(work, locale):
    """An environment of its own in the folder work, with a home and a runtime folder, under
    the given regional settings, so that the caller's desktop or configuration changes nothing;
    the session bus and the sanitizers' settings are kept."""
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "runtime")
    os.mkdir(home, 0o700)
    os.mkdir(runtime, 0o700)
    env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": runtime,
           "XDG_CONFIG_HOME": os.path.join(home, ".config"),
           "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
           "XDG_CACHE_HOME": os.path.join(home, ".cache"),
           "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
           "LANG": locale, "LC_ALL": locale}
    for sanitizer in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if sanitizer in os.environ:
            env[sanitizer] = os.environ[sanitizer]
    return env


def start_x(env, log_dir=None):
    """Starts a private Xvfb server and openbox on it, and waits until openbox has taken over the
    screen; returns the display and the processes, youngest first. Their output goes to log_dir
    when given."""
    def log(name):
        return open(os.path.join(log_dir, name), "w") if log_dir else subprocess.DEVNULL

    display_pipe_read, display_pipe_write = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(display_pipe_write), "-screen", "0", "1280x1024x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=[display_pipe_write], env=env, stdout=subprocess.DEVNULL,
        stderr=log("xvfb.log"))
    os.close(display_pipe_write)
    with os.fdopen(display_pipe_read) as pipe:
        number = pipe.readline().strip()
    if not number.isdigit():
        fail("Xvfb named no display")
    display = ":" + number
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=dict(env, DISPLAY=display),
                               stdout=subprocess.DEVNULL, stderr=log("openbox.log"))
    poll("openbox did not take over the screen",
         lambda: b"window id" in subprocess.run(
             ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=dict(env, DISPLAY=display),
             capture_output=True).stdout)
    return display, [openbox, xvfb]


def stop(processes, wait_s=WAIT_S):
    """Ends the processes that still run, each asked first and killed if it will not end within
    wait_s."""
    for process in processes:
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(wait_s)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def walk(node):
    """The node and all below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
