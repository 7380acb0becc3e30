"""The window as a screen reader sees it, through AT-SPI on a real X server.

usage: dbus-run-session -- /usr/bin/python3 screen_reader_test.py PROGRAM

Starts a private X server with the openbox window manager, turns accessibility on as a screen
reader does (org.a11y.Status.IsEnabled on the session bus), starts the program under French
regional settings and reads its tree: each control's role, name and value, R1's description with
the E24 values around it and the results' descriptions with the range a real circuit gives, the
page behind out of the tree until its tab is clicked. Then it
clicks a spinner's arrow with the pointer and reads the new result and description, as a screen
reader would announce them.
"""

import os
import subprocess
import sys
import tempfile

import pyatspi
from gi.repository import Gio, GLib

from session import clean_env, fail, poll, start_x, stop, walk

def enable_accessibility():
    """What a screen reader does as it starts: the a11y bus says assistive technology runs."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def find(app, role, name):
    for node in walk(app):
        if node.getRoleName() == role and node.name == name:
            return node
    fail(f"no {role} named {name!r}; the tree has: " +
         "; ".join(f"{n.getRoleName()} {n.name!r}" for n in walk(app)))


def real_world_range(at_1_percent, at_5_percent):
    """The range a real circuit gives, as screen readers read it, from its two ranges of
    voltages, each followed by what the supply needs: the load, and the input from 3 V above the
    range's high end."""
    def needs(voltages, load):
        hundredths = round(float(voltages.split(" à ")[1].replace(",", ".")) * 100) + 300
        return (f"À prévoir, charge au moins {load} milliampères, "
                f"entrée {hundredths // 100},{hundredths % 100:02} à 40 V")
    return ("Montage réel, tension de référence 1,20 à 1,30 V, courant d'ajustement au plus "
            f"100 microampères, Résistances à 1 pour cent, {at_1_percent} V. "
            f"{needs(at_1_percent, '4,60')}. "
            f"Résistances à 5 pour cent, {at_5_percent} V. {needs(at_5_percent, '4,81')}")


def click(env, display, node, quarter=2):
    """Clicks a control where the screen reader says it is: in the middle across, and a
    quarter, a half or three quarters of the way down."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height * quarter // 4), "click", "1"],
                   env=dict(env, DISPLAY=display), check=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program = sys.argv[1]
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run under dbus-run-session")

    work = tempfile.TemporaryDirectory()
    env = clean_env(work.name, "fr_FR.UTF-8")

    display, helpers = start_x(env)
    program_process = None
    try:
        enable_accessibility()
        program_process = subprocess.Popen(
            [program], env=dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb"),
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        app = poll("the program did not show in the accessibility tree within 10 s",
                   lambda: application("ZORVENT"))
        frame = poll("the window did not show in the accessibility tree",
                     lambda: next((n for n in walk(app) if n.name == "Pelisande"), None))
        print(f"window {frame.name!r} in the tree of {app.name!r}")

        # The tabs by their words, without the dashes their captions have around them.
        tabs = find(app, "page tab list", "Résistance R1")
        pages = [n for n in walk(tabs) if n.getRoleName() == "page tab" and showing(n)]
        if [page.name for page in pages] != ["Tension de sortie", "Résistance R1"]:
            fail(f"the tab row shows the tabs {[page.name for page in pages]}")

        # The results are read-only fields named by what they are, their value as text; the spinners
        # are spin buttons with a name and a numeric value.
        r1 = find(app, "text", "Résistance R1 calculée")
        if text_of(r1) != "660,0 ohms":
            fail(f"R1 reads {text_of(r1)!r}, expected '660,0 ohms'")
        for name, value in (("Chiffre des dizaines", 0), ("Chiffre des unités", 5),
                            ("Chiffre des dixièmes", 0), ("Chiffre des centièmes", 0)):
            spinner = find(app, "spin button", name)
            if spinner.queryValue().currentValue != value:
                fail(f"the spinner {name!r} is at {spinner.queryValue().currentValue}")
        # The E24 hint, then the range a real circuit gives, its signs in words.
        start_hint = ("Valeurs E24 voisines, 620 ohms, 4,77 V. 680 ohms, 5,11 V. "
                      "En série, 560 ohms plus 100 ohms, 5,00 V, écart plus 0,00 pour cent. "
                      + real_world_range("4,72 à 5,35", "4,45 à 5,68"))
        if r1.description != start_hint:
            fail(f"R1 is described as {r1.description!r}, expected {start_hint!r}")

        # Only the page in front is in the tree: the output-voltage page comes with its tab.
        if any(n.getRoleName() == "combo box" for n in walk(app)):
            fail("the boxes of the output-voltage page are in the tree while it is behind")
        click(env, display, pages[0])
        base = poll("the boxes did not come into the tree with their page",
                    lambda: next((n for n in walk(app) if n.getRoleName() == "combo box"
                                  and n.name == "Base"), None))

        # The boxes are named by their labels and read their text as their value.
        for name, value in (("Base", " 10"), ("Multiplicateur", " x 1")):
            box = find(app, "combo box", name)
            field = next(n for n in walk(box) if n.getRoleName() == "text")
            if text_of(field) != value:
                fail(f"the box {name!r} reads {text_of(field)!r}, expected {value!r}")
            labels = [r.getTarget(0).name for r in box.getRelationSet()
                      if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            if labels != [name]:
                fail(f"the box {name!r} is labelled by {labels}, expected [{name!r}]")
        for name, value in (("Tension de sortie", "1,31 V"), ("Résistance R1 en ohms", "10")):
            result = find(app, "text", name)
            if text_of(result) != value:
                fail(f"the result {name!r} reads {text_of(result)!r}, expected {value!r}")
        # The output voltage is described by the range a real circuit gives.
        output_voltage = find(app, "text", "Tension de sortie")
        if output_voltage.description != real_world_range("1,25 à 1,37", "1,24 à 1,37"):
            fail(f"the output voltage is described as {output_voltage.description!r}")
        if base is None or any(n.name == "Résistance R1 calculée" for n in walk(app)):
            fail("the resistor page is still in the tree while it is behind")
        click(env, display, pages[1])
        poll("the resistor page did not come back into the tree with its tab",
             lambda: any(n.name == "Résistance R1 calculée" for n in walk(app)))
        print("names, roles and values as expected")

        # A click on the upper arrow of the hundredths spinner, where the screen reader says
        # it is, and the result it then reads.
        hundredths = find(app, "spin button", "Chiffre des centièmes")
        click(env, display, hundredths, quarter=1)
        result = find(app, "text", "Résistance R1 calculée")
        poll("after a click on the arrow the result does not read 661,76 ohms: "
             f"{text_of(result)!r}", lambda: text_of(result) == "661,76 ohms")
        poll("the spinner's value did not become 1",
             lambda: hundredths.queryValue().currentValue == 1)
        hint = ("Valeurs E24 voisines, 620 ohms, 4,77 V. 680 ohms, 5,11 V. "
                "En série, 620 ohms plus 43 ohms, 5,02 V, écart plus 0,19 pour cent. "
                + real_world_range("4,73 à 5,36", "4,46 à 5,70"))
        poll(f"after the click R1 is described as {result.description!r}",
             lambda: result.description == hint)
        print("a click on the arrow reads 661,76 ohms, with the E24 values around it and its range")
    finally:
        stop(([program_process] if program_process is not None else []) + helpers)
        work.cleanup()


main()
