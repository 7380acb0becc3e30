"""What a blind user hears: the program under the Orca screen reader, key by key.

usage: dbus-run-session -- /usr/bin/python3 orca_speech_test.py PROGRAM LOCALE_DIR LOG_DIR

Starts Orca speaking French, its speech logged (orca_speech.OrcaSession), then the program, and
walks the key paths of a blind user with xdotool: after each it waits until Orca has said what it
must and has then been quiet for a moment, and checks what was said. On failure, or with
ZORVENT_KEEP_LOGS set, the logs are kept in LOG_DIR.
"""

import subprocess
import sys

from orca_speech import OrcaSession
from session import fail, poll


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
    ("Tab to R1, its hint and its range", ["key Tab", "key Tab", "key Tab"],
     ["Résistance R1 calculée", "1,76 ohms", "Valeurs E24 voisines", "En série",
      "Montage réel", "tension de référence 1,20 à 1,30 V", "au plus 100 microampères",
      "Résistances à 1 pour cent, 1,20 à 1,32 V",
      "À prévoir, charge au moins 4,60 milliampères, entrée 4,32 à 40 V",
      "Résistances à 5 pour cent, 1,20 à 1,32 V",
      "À prévoir, charge au moins 4,81 milliampères, entrée 4,32 à 40 V"],
     []),
    ("Tab round to the tabs, Left", ["key Tab", "key Left"],
     ["Tension de sortie", "onglet"], ["tiret"]),
    # The schematic is read by what it shows; the signs and units the texts say in words, "=",
    # the digits, their comma and "Volts", are not.
    ("flat review of the output-voltage page", review(7),
     ["ALIMENTATION VARIABLE A LM317", "Schéma de l'alimentation", "Tension de sortie",
      "Résistance R1", "Sélectionnez la valeur de la résistance R1", "1,31 V", "Calcul de LM317"],
     ["cadre", "panneau superposé", "barre d’état", "égal"]),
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
    # Past the boxes, the output voltage, read with the range a real circuit gives.
    ("Tab away from Base, to the output voltage", ["key Tab"],
     ["Base, retour à 11", "Tension de sortie", "1,88 V", "Montage réel",
      "tension de référence 1,20 à 1,30 V", "au plus 100 microampères",
      "Résistances à 1 pour cent, 1,78 à 1,98 V",
      "À prévoir, charge au moins 4,60 milliampères, entrée 4,98 à 40 V",
      "Résistances à 5 pour cent, 1,74 à 2,03 V",
      "À prévoir, charge au moins 4,81 milliampères, entrée 5,03 à 40 V"],
     []),
    ("Tab round to the tabs, back to the resistor page, flat review",
     ["key Tab", "key Right"] + review(6),
     ["Résistance R1", "Schéma de l'alimentation", "Sélectionnez la tension de sortie voulue",
      "1,26 V", "1,76 ohms", "Calcul de LM317"],
     ["cadre", "barre d’état", "Volts"]),
]


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    program, locale_dir, log_dir = sys.argv[1:]
    with OrcaSession(locale_dir, log_dir) as session:
        # The pointer rests in a corner, away from any tooltip.
        subprocess.run(["xdotool", "mousemove", "0", "0"], env=session.env, check=True)
        program = session.start([program], "program",
                                env=dict(session.env, QT_QPA_PLATFORM="xcb"))
        # What Orca says first is heard once the window shows: a program slow to start on a busy
        # machine is told apart from a screen reader that says nothing.
        def window_shows():
            if program.poll() is not None:
                fail(f"the program ended at start with exit code {program.returncode}")
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid)],
                                  env=session.env, capture_output=True).returncode == 0

        poll("the program showed no window within 30 s", window_shows, 30)
        session.walk(PATHS)


main()
