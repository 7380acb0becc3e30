"""What a blind user hears of the web edition: the page in Debian's Chromium or Firefox ESR under
the Orca screen reader, key by key, in focus mode and in browse mode.

usage: dbus-run-session -- /usr/bin/python3 orca_speech_test.py TSX LOCALE_DIR LOG_DIR BROWSER WIDTH

Starts Orca speaking French, its speech logged, as the program's own Orca test does
(tests/e2e/orca_speech.py), then the built site served on the loopback interface and opened in a
window of BROWSER, chromium or firefox, WIDTH pixels wide (site_in_window.ts, run by TSX): 1280
gives the page as the window, less than 800 its one column. Then it walks the key paths of a
blind user with xdotool: after each key it waits until Orca has said what it must and has then
been quiet for a moment, and checks what was said. On failure, or with ZORVENT_KEEP_LOGS set, the
logs are kept in LOG_DIR.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import orca_speech  # noqa: E402
from orca_speech import OrcaSession, fail, heard_in_order  # noqa: E402

# What is never heard anywhere: the signs of the hint read out, a result read by a role, the
# dashes of the labels, the sign between the boxes and R1, the unit of the digits and the lists'
# buttons, which only a mouse uses; nor English, from a page or a browser that speaks it.
NEVER = ["oméga", "flèche", "pluss", "barre d’état", "tiret", "égal", "Volts", "Liste Base",
         "Liste Multiplicateur",
         "button", "tab", "status", "selected", "heading", "list", "combo box", "spin button",
         "read only", "entry", "blank", "clickable"]
# Chromium's window title, "ZORVENT – Chromium", is read with its dash when the window opens.
NEVER_AT_START = [word for word in NEVER if word != "tiret"]

# In browse mode Control+Home goes to the top of the page, and Down reads the next line: the page is
# read line after line, down to its last, the credit. (Orca's own reading of a whole page waits
# for the synthesiser's marks of progress, which the module that logs the speech does not give
# reliably: it is turned off as the page opens, and not used.)
READ_THE_PAGE = ["key ctrl+Home", "read Calcul de LM317"]
# More lines than either page has.
LINES_AT_MOST = 40

HINT_AT_MINIMUM = ("Valeurs E24 voisines, 1,6 ohms, 1,26 V. 1,8 ohms, 1,26 V. En série, 1 ohms "
                   "plus 1 ohms, 1,26 V, écart plus 13,64 pour cent. Montage réel, tension de "
                   "référence 1,20 à 1,30 V")
# The ranges a real circuit gives with R1 at the lowest wanted voltage, and what the supply needs
# for them, in words.
RANGE_AT_MINIMUM = ["Résistances à 1 pour cent, 1,20 à 1,32 V",
                    "À prévoir, charge au moins 4,60 milliampères, entrée 4,32 à 40 V",
                    "Résistances à 5 pour cent, 1,20 à 1,32 V",
                    "À prévoir, charge au moins 4,81 milliampères, entrée 4,32 à 40 V"]
# The same with the output page's R1 of 110 ohms.
RANGE_AT_110_OHMS = ["Montage réel, tension de référence 1,20 à 1,30 V", "au plus 100 microampères",
                     "Résistances à 1 pour cent, 1,78 à 1,98 V",
                     "À prévoir, charge au moins 4,60 milliampères, entrée 4,98 à 40 V",
                     "Résistances à 5 pour cent, 1,74 à 2,03 V",
                     "À prévoir, charge au moins 4,81 milliampères, entrée 5,03 à 40 V"]


def value_and_results(value, results):
    """A control's new value and the results it gives, as each browser has them said: Chromium
    tells Orca of the value first, Firefox of either first, and Orca says them in that order."""
    return {"chromium": [value, results],
            "firefox": [(f"{value} {results}", f"{results} {value}")]}


# Key paths, each from where the one before left off: what the user does, one action after the
# other, what must be heard along the way, in that order (or by browser where the browsers
# differ), and what must never be. Tab onto a control that takes keys, the tabs, a box or a
# spinner, turns Orca to focus mode, and onto a result back to browse mode; Orca+A (Insert+A)
# turns focus mode to browse mode. In browse mode Tab goes on from where the reading is.
PATHS = [
    # As the page opens, Orca's focus goes to the document, which it calls by the page's title, or
    # to the tab in front, which it then says, and not again when Tab brings the browser's focus
    # there. Orca names the window as it opens, with the page's title only where the page has
    # given it by then.
    ("the page opens", [], ["cadre", ("ZORVENT", "Résistance R1 onglet de page")],
     NEVER_AT_START),
    ("Tab to the tab row", ["key Tab"], ["tabulation"], NEVER),
    ("browse mode over the resistor page as it opens", ["key Insert+a", *READ_THE_PAGE],
     ["Sélectionnez la tension de sortie voulue", "5,00 V", "Chiffre des unités",
      "RESISTANCE R1 OBTENUE PAR CALCULS", "660,0 ohms", "Valeurs E24 voisines, 620 ohms, 4,77 V",
      "Calcul de LM317"], NEVER),
    # A spinner and a box are described by their page's results as they take the focus.
    ("back to the tab row, Tab to the units spinner", ["key ctrl+Home", "key Tab", "key Tab"],
     ["Résistance R1", "onglet", "Chiffre des unités", "5", "bouton de réglage",
      "5,00 V, R1 660,0 ohms"], NEVER),
    ("Up", ["key Up"], value_and_results("6", "6,00 V, R1 836,00 ohms"),
     NEVER + ["Résistance R1 calculée"]),
    ("Down four times", ["key Down"] * 4, ["2,00 V, R1 132,00 ohms"], NEVER),
    ("Down below the floor", ["key Down"], value_and_results("1", "Minimum 1,26 V, R1 1,76 ohms"),
     NEVER),
    ("Tab to the tens spinner, Down at its end", ["key Tab", "key Down"],
     ["Chiffre des dizaines", "0", "1,26 V, R1 1,76 ohms", "Déjà au minimum"], NEVER),
    ("Down at its end again", ["key Down"], ["Déjà au minimum"], NEVER),
    ("Tab after the hundredths spinner, to R1 and its hint", ["key Tab"] * 3,
     ["Chiffre des centièmes", "RESISTANCE R1 OBTENUE PAR CALCULS", "1,76 ohms",
      HINT_AT_MINIMUM, *RANGE_AT_MINIMUM], NEVER),
    ("browse mode over the resistor page", READ_THE_PAGE,
     ["Sélectionnez la tension de sortie voulue", "1,26 V", "Chiffre des unités",
      "RESISTANCE R1 OBTENUE PAR CALCULS", "1,76 ohms", HINT_AT_MINIMUM, "Calcul de LM317"],
     NEVER),
    ("to the output-voltage page", ["key ctrl+Home", "key Tab", "key Left"],
     ["Résistance R1", "Tension de sortie", "onglet"], NEVER),
    ("Tab to Multiplicateur", ["key Tab"], ["Multiplicateur", "x 1", "R1 10 ohms, 1,31 V"], NEVER),
    ("Down", ["key Down"], value_and_results("x 10", "R1 100 ohms, 1,82 V"), NEVER),
    ("Tab to Base, pick from its list", ["key Tab", "key alt+Down", "key Down", "key Return"],
     ["Base", "R1 100 ohms, 1,82 V", "11", "R1 110 ohms, 1,88 V"], NEVER),
    # A digit erased, the text is no entry: the results are not said.
    ("erase a digit", ["key BackSpace"], ["1"], NEVER + ["R1 110 ohms"]),
    # R1 takes no focus: Tab goes on to the output voltage, which has a hint. The box's word comes
    # once the focus has moved, a polite one.
    ("Tab away from Base, to the output voltage and its range", ["key Tab"],
     ["TENSION DE SORTIE OBTENUE PAR CALCULS", "1,88 V", *RANGE_AT_110_OHMS, "Base, retour à 11"],
     NEVER),
    ("browse mode over the output-voltage page", READ_THE_PAGE,
     ["Sélectionnez la valeur de la résistance R1 en ohms", "Multiplicateur", "x 10", "Base",
      "11", "Résistance R1 en ohms", "110", "TENSION DE SORTIE OBTENUE PAR CALCULS", "1,88 V",
      *RANGE_AT_110_OHMS, "Calcul de LM317"], NEVER),
]


# The browsers, each by the program that the opener starts.
BROWSERS = {"chromium": "chromium", "firefox": "firefox-esr"}


def paths_in(browser):
    """The key paths, with what Orca says in this browser where the browsers differ: what must
    be heard, or by browser."""
    return [(name, actions, hears[browser] if isinstance(hears, dict) else hears, never)
            for name, actions, hears, never in PATHS]


def act(action, session):
    """Does what a user does; "read PHRASE" reads on with Down, each line heard out, until
    PHRASE is heard."""
    verb, phrase = action.split(" ", 1)
    if verb != "read":
        orca_speech.act(action, session)
        return
    since = session.speech.said()
    for _ in range(LINES_AT_MOST):
        before = session.speech.said()
        orca_speech.act("key Down", session)
        session.speech.listen(action, (), before, before)
        if heard_in_order(session.speech.utterances(since, None), [phrase]):
            return
    fail(f"{action}: not heard after {LINES_AT_MOST} lines")


def main():
    if len(sys.argv) != 6 or sys.argv[4] not in BROWSERS:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    tsx, locale_dir, log_dir, browser, width = sys.argv[1:]
    opener = os.path.join(os.path.dirname(os.path.abspath(__file__)), "site_in_window.ts")
    with OrcaSession(locale_dir, log_dir, tools=[BROWSERS[browser]],
                     orca_settings={"sayAllOnLoad": False}) as session:
        # The site as the web edition's tests find it (tests/web/paths.ts).
        env = dict(session.env, **{name: os.environ[name] for name in ("ZORVENT_WEB_SITE",)
                                   if name in os.environ})
        session.start([tsx, opener, browser, width, "1000"], browser, env=env,
                      cwd=os.path.dirname(opener))
        session.walk(paths_in(browser), act)


main()
