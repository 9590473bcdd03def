#!/usr/bin/python3
"""Random-input soak of the real Dachvis window.

Starts its own Xvfb and openbox, runs the program in a temporary folder (in a mount namespace
where everything else is read-only, /dev and /sys included, so that no click into a file dialog
can touch anything outside) and drives it with random clicks, drags, keys and typed text. The
file dialogs' question whether to delete what they show (which may be "/") is always answered
no. After every action the
program must answer a _NET_WM_PING; it fails on a crash, a sanitizer report or a ping that
stays unanswered for PING_FRIST seconds.

Every action draws from its own generator, seeded with (seed, number): the same seed gives the
same sequence of actions, whatever the program's state made of the earlier ones.

Usage: soak.py PROGRAMM SEKUNDEN SEED
Environment: DACHVIS_SOAK_BEKANNT=REGEX marks a crash whose report matches REGEX as known:
it is listed, the program is started anew and the run goes on.
"""

import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import struct
import tempfile
import time
import zlib

from Xlib import X, XK, Xatom, display, error, protocol
from Xlib.ext import xtest

PING_FRIST = 10.0
# The title of the question Qt's file dialogs ask before deleting, in either language (the
# program's own windows have no such title).
DATEI_LOESCHEN_TITEL = ("Löschen", "Delete")
# A calculation processes events only every RefreshAnz iterations: in random order on the
# largest grid, 1000 sweeps of the sanitizer build take minutes on a busy machine, and
# legitimately so. It is looked at once a minute (gdb stops it meanwhile) and has to come up
# for air within this.
RECHEN_BLICK = 60.0
RECHEN_FRIST = 1800.0
BILDSCHIRM = (1280, 1024)
# The main window's title in either language: random input may pick English in the settings,
# and the program starts in it after a close.
HAUPTTITEL = ("Widerstandverlauf", "resistance profile")
LSAN_AUSNAHMEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "soak-lsan.supp")

# The driver's own window manager set-up: one desktop, no buttons in the title bar, no key
# bindings and no root menu (which could start programs or end the session). The close box
# is left out because openbox answers it for a window that is slow to answer its ping with
# a prompt whose "Exit" sends SIGTERM: random input would confirm it. The driver sends the
# close box's message itself.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><titleLayout>L</titleLayout></theme>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <dragThreshold>3</dragThreshold>
    <doubleClickTime>400</doubleClickTime>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="BRCorner">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Right">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Bottom">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""

# Run inside a fresh mount namespace: the play folder stays writable, every other mount
# becomes read-only; then the program starts in the play folder's working directory.
SANDKASTEN = r"""
set -eu
spiel=$1; shift
punkte=$(awk '{print $5}' /proc/self/mountinfo)
mount --bind "$spiel" "$spiel"
for p in $punkte; do
  case "$p" in /proc|/proc/*|/dev/shm) continue ;; esac
  mount -o remount,bind,ro "$p" 2>/dev/null || true
done
# Device nodes work on a read-only mount, and /sys needs no writing either; shared memory gets
# a folder of its own where the system lets it (else the delete question, which the driver
# always declines, is what keeps the walk out of it).
mount -t tmpfs -o size=64m tmpfs /dev/shm 2>/dev/null || true
if touch "$spiel/../.soak-probe" 2>/dev/null; then
  rm -f "$spiel/../.soak-probe"
  echo "soak: the file system outside the play folder is still writable" >&2
  exit 97
fi
cd "$spiel/ordner"
exec "$@"
"""

# Typed text: what number fields, file names, the help text and the combo box take. No "/"
# and no "~" (a file dialog would leave the folder), and ".." is broken up below.
ZEICHEN = ("0123456789" * 3 + ".,-+eE " * 2 + "abcdefghijklmnopqrstuvwxyzXYZ"
           + "_()#%&=!?'\"*:;<>|@[]{}^\\" + "äöüßÄÖÜ")
UMLAUTE = "äöüßÄÖÜ"

TASTEN = ["Return", "KP_Enter", "Escape", "Tab", "ISO_Left_Tab", "BackSpace", "Delete", "Left",
          "Right", "Up", "Down", "Home", "End", "Prior", "Next", "space", "Insert", "F1", "F2",
          "F4", "Menu", "minus", "comma", "period", "0", "1", "5", "9", "a", "s", "e"]
STRG_TASTEN = ["a", "c", "v", "x", "z", "y", "o", "s", "Return", "Home", "End", "Left",
               "Right", "BackSpace", "Delete", "Tab", "Insert"]

GEWICHTE = [("klick", 30), ("doppelklick", 8), ("ziehen", 12), ("taste", 15), ("text", 12),
            ("bewegen", 8), ("rad", 4), ("warten", 3), ("groesse", 2), ("schliessen", 2)]


class Befund(Exception):
    def __init__(self, art, text=""):
        super().__init__(art)
        self.art = art
        self.text = text


def gewichtet(r, paare):
    summe = sum(g for _, g in paare)
    x = r.random() * summe
    for wert, g in paare:
        x -= g
        if x < 0:
            return wert
    return paare[-1][0]


def kein_doppelpunkt(text):
    while ".." in text:
        text = text.replace("..", ". ")
    return text


def sanitizer_bericht(log):
    """The sanitizer's report in the program's output, or None."""
    zeilen = log.splitlines()
    muster = re.compile(r"==\d+==ERROR: |runtime error: |==\d+==WARNING: .*Sanitizer|"
                        r"SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer")
    for i, zeile in enumerate(zeilen):
        if muster.search(zeile):
            return "\n".join(zeilen[max(0, i - 2):])
    return None


class Bildschirm:
    """Xvfb and openbox, both ours."""

    def __init__(self, ordner):
        self.prozesse = []
        lesen, schreiben = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
             "%dx%dx24" % BILDSCHIRM, "-nolisten", "tcp", "-noreset"],
            pass_fds=[schreiben], stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(ordner, "xvfb.log"), "w"))
        self.prozesse.append(self.xvfb)
        os.close(schreiben)
        nummer = b""
        ende = time.monotonic() + 30
        while not nummer.endswith(b"\n") and time.monotonic() < ende:
            bereit, _, _ = select.select([lesen], [], [], 1)
            if bereit:
                stueck = os.read(lesen, 16)
                if not stueck:
                    break
                nummer += stueck
        os.close(lesen)
        if not nummer.strip():
            raise RuntimeError("Xvfb startet nicht")
        self.name = ":" + nummer.decode().strip()

        rc = os.path.join(ordner, "openbox-rc.xml")
        with open(rc, "w") as datei:
            datei.write(OPENBOX_RC)
        env = dict(os.environ, DISPLAY=self.name)
        self.wm = subprocess.Popen(["openbox", "--config-file", rc, "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(ordner, "openbox.log"), "w"))
        self.prozesse.append(self.wm)

    def beenden(self):
        for p in reversed(self.prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


class Programm:
    """One run of the program in the sandbox; its output goes to a log of its own."""

    def __init__(self, pfad, spiel, protokolle, anzeige, nummer):
        self.log_pfad = os.path.join(protokolle, "programm-%d.log" % nummer)
        self.log = open(self.log_pfad, "w")
        heim = os.path.join(spiel, "heim")
        env = {
            "PATH": "/usr/bin:/bin",
            "DISPLAY": anzeige,
            "LANG": "C.UTF-8",
            # The file dialogs' home entry leads into the play folder.
            "HOME": heim,
            "XDG_CONFIG_HOME": os.path.join(heim, ".config"),
            "XDG_CACHE_HOME": os.path.join(heim, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(spiel, "laufzeit"),
            # The tests' options, less strict_string_checks: with it the X11 platform dies at
            # start-up, in libxkbcommon-x11's strndup of a key name that is counted, not
            # terminated (legal, and not ours).
            "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
            "LSAN_OPTIONS": "print_suppressions=0:suppressions=" + LSAN_AUSNAHMEN,
        }
        self.prozess = subprocess.Popen(
            ["unshare", "-m", "--propagation", "private", "/bin/sh", "-c", SANDKASTEN,
             "sandkasten", spiel, os.path.abspath(pfad)],
            env=env, stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT)
        self.pid = self.prozess.pid

    def laeuft(self):
        return self.prozess.poll() is None

    def ausgabe(self):
        self.log.flush()
        with open(self.log_pfad, errors="replace") as datei:
            return datei.read()

    def abschiessen(self):
        if self.laeuft():
            self.prozess.kill()
            self.prozess.wait()


class Treiber:
    def __init__(self, anzeige, seed, protokoll):
        self.d = display.Display(anzeige)
        self.d.set_error_handler(lambda *_: None)
        self.wurzel = self.d.screen().root
        # Qt sends its ping answer to the root window for StructureNotify (and the window
        # manager's SubstructureRedirect).
        self.wurzel.change_attributes(event_mask=X.StructureNotifyMask)
        self.seed = seed
        self.protokoll = protokoll
        self.programm = None
        self.ping_nummer = 0
        self.atome = {}
        self.zusatz_tasten = {}
        # How many actions met which window on top: shows what a run has reached.
        self.oben = {}
        self.beginn = time.monotonic()
        self.malpunkt = None
        self.umlaute_belegen()

    def atom(self, name):
        if name not in self.atome:
            self.atome[name] = self.d.intern_atom(name)
        return self.atome[name]

    # -- keyboard -------------------------------------------------------------------------

    def umlaute_belegen(self):
        """Puts the umlauts on unused key codes before the program reads the key map."""
        erster = self.d.display.info.min_keycode
        anzahl = self.d.display.info.max_keycode - erster + 1
        belegung = self.d.get_keyboard_mapping(erster, anzahl)
        frei = [erster + i for i, syms in enumerate(belegung) if not any(syms)]
        for zeichen, code in zip(UMLAUTE, reversed(frei)):
            sym = ord(zeichen)
            self.d.change_keyboard_mapping(code, [(sym, sym)])
            self.zusatz_tasten[sym] = code
        self.d.sync()

    def code(self, keysym):
        """Key code and whether Shift is needed."""
        if keysym in self.zusatz_tasten:
            return self.zusatz_tasten[keysym], False
        for code, index in self.d.keysym_to_keycodes(keysym):
            if index in (0, 1):
                return code, index == 1
        return None, False

    def taste(self, name, modifikatoren=()):
        keysym = XK.string_to_keysym(name)
        self.taste_sym(keysym, modifikatoren)

    def taste_sym(self, keysym, modifikatoren=()):
        code, umschalt = self.code(keysym)
        if code is None:
            return
        mods = [self.code(XK.string_to_keysym(m))[0] for m in modifikatoren]
        if umschalt:
            mods.append(self.code(XK.XK_Shift_L)[0])
        for m in mods:
            xtest.fake_input(self.d, X.KeyPress, m)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for m in reversed(mods):
            xtest.fake_input(self.d, X.KeyRelease, m)
        self.d.sync()

    def tippen(self, text):
        for zeichen in text:
            self.taste_sym(ord(zeichen))

    # -- pointer --------------------------------------------------------------------------

    def hin(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=int(x), y=int(y))
        self.d.sync()

    def knopf(self, knopf, art):
        xtest.fake_input(self.d, art, knopf)
        self.d.sync()

    # -- windows --------------------------------------------------------------------------

    def eigenschaft(self, fenster, name, typ):
        try:
            wert = fenster.get_full_property(self.atom(name), typ)
        except error.XError:
            return None
        return wert.value if wert else None

    def rechteck(self, fenster):
        try:
            geo = fenster.get_geometry()
            pos = self.wurzel.translate_coords(fenster, 0, 0)
        except error.XError:
            return None
        return (pos.x, pos.y, geo.width, geo.height)

    def gehoert_programm(self, fenster):
        pid = self.eigenschaft(fenster, "_NET_WM_PID", Xatom.CARDINAL)
        return bool(pid) and self.programm is not None and pid[0] == self.programm.pid

    def sichtbar(self, fenster):
        try:
            return fenster.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def fenster(self):
        """The program's managed windows, bottom to top: (window, rectangle, title)."""
        liste = self.eigenschaft(self.wurzel, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW)
        ergebnis = []
        for wid in liste or []:
            f = self.d.create_resource_object("window", wid)
            if not self.gehoert_programm(f) or not self.sichtbar(f):
                continue
            r = self.rechteck(f)
            if r is None:
                continue
            try:
                titel = f.get_wm_name() or ""
            except error.XError:
                titel = ""
            name = self.eigenschaft(f, "_NET_WM_NAME", self.atom("UTF8_STRING"))
            if name:
                titel = name.decode("utf-8", "replace") if isinstance(name, bytes) else str(name)
            ergebnis.append((f, r, titel))
        return ergebnis

    def aufklapper(self):
        """Open menus and lists of the program (unmanaged windows, tooltips left out)."""
        try:
            kinder = self.wurzel.query_tree().children
        except error.XError:
            return []
        tooltip = self.atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
        ergebnis = []
        for f in kinder:
            try:
                if not f.get_attributes().override_redirect:
                    continue
            except error.XError:
                continue
            if not self.sichtbar(f) or not self.gehoert_programm(f):
                continue
            typ = self.eigenschaft(f, "_NET_WM_WINDOW_TYPE", Xatom.ATOM)
            if typ and tooltip in typ:
                continue
            r = self.rechteck(f)
            if r:
                ergebnis.append((f, r, "Aufklapper"))
        return ergebnis

    def hauptfenster(self, liste=None):
        for eintrag in liste if liste is not None else self.fenster():
            if any(titel in eintrag[2] for titel in HAUPTTITEL):
                return eintrag
        return None

    def client_nachricht(self, fenster, typ, daten):
        ereignis = protocol.event.ClientMessage(window=fenster, client_type=self.atom(typ),
                                                data=(32, daten))
        try:
            fenster.send_event(ereignis, event_mask=0)
            self.d.flush()
        except error.XError:
            pass

    def bildschirmfoto(self, pfad):
        """The screen as a PNG, for a look at what the program showed at a finding."""
        breite, hoehe = BILDSCHIRM
        try:
            roh = self.wurzel.get_image(0, 0, breite, hoehe, X.ZPixmap, 0xFFFFFFFF).data
        except error.XError:
            return
        zeilen = bytearray()
        for y in range(hoehe):
            zeile = roh[y * breite * 4:(y + 1) * breite * 4]
            zeilen.append(0)
            # BGRX to RGB
            rgb = bytearray(breite * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = zeile[2::4], zeile[1::4], zeile[0::4]
            zeilen += rgb

        def stueck(art, daten):
            return (struct.pack(">I", len(daten)) + art + daten
                    + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))

        with open(pfad, "wb") as datei:
            datei.write(b"\x89PNG\r\n\x1a\n"
                        + stueck(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0))
                        + stueck(b"IDAT", zlib.compress(bytes(zeilen), 6)) + stueck(b"IEND", b""))

    def schliessen(self, fenster):
        self.client_nachricht(fenster, "WM_PROTOCOLS",
                              [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])

    # -- ping -----------------------------------------------------------------------------

    def ping(self, fenster, frist):
        """True when the program answered within frist seconds."""
        self.ping_nummer += 1
        nummer = self.ping_nummer
        self.client_nachricht(fenster, "WM_PROTOCOLS",
                              [self.atom("_NET_WM_PING"), nummer, fenster.id, 0, 0])
        ende = time.monotonic() + frist
        while True:
            while self.d.pending_events():
                e = self.d.next_event()
                if (e.type == X.ClientMessage and e.client_type == self.atom("WM_PROTOCOLS")
                        and e.data[1][0] == self.atom("_NET_WM_PING")
                        and e.data[1][1] == nummer):
                    return True
            rest = ende - time.monotonic()
            if rest <= 0 or not self.programm.laeuft():
                return False
            select.select([self.d.fileno()], [], [], min(rest, 0.5))

    # -- actions --------------------------------------------------------------------------

    def ziel(self, r, fenster, aufklapper):
        """A point on the screen to act on, and what lies there."""
        haupt = self.hauptfenster(fenster)
        oben = fenster[-1] if fenster else None
        u, v, w = r.random(), r.random(), r.random()
        if aufklapper and w < 0.7:
            _, (x, y, b, h), name = aufklapper[-1]
            return x + u * b, y + v * h, name
        if oben is not None and oben is not haupt and w < 0.8:
            _, (x, y, b, h), name = oben
            return x + u * b, y + v * h, "Fenster '%s'" % name
        if haupt is None or w > 0.97:
            return u * BILDSCHIRM[0], v * BILDSCHIRM[1], "Bildschirm"
        _, (x, y, b, h), _ = haupt
        name, (cx, cy, cb, ch) = self.bedienelement(r, b, h)
        if name == "PaintBox" and self.malpunkt is not None and r.random() < 0.5:
            # Back to where the last action in the picture went: a box just placed there is
            # selected, dragged, resized or opened with the right button.
            mx, my = self.malpunkt
            return x + mx + (u - 0.5) * 24, y + my + (v - 0.5) * 24, name
        if name == "PaintBox":
            self.malpunkt = (cx + u * cb, cy + v * ch)
        return x + cx + u * cb, y + cy + v * ch, name

    @staticmethod
    def bedienelement(r, b, h):
        """A control of the main window (client coordinates) as the layout places it."""
        spalte = [("SizeHor", (48, 35, 33, 21)), ("SizeVer", (104, 35, 33, 21)),
                  ("AKoordHor", (48, 75, 33, 21)), ("AKoordVer", (104, 75, 33, 21)),
                  ("W_Links", (64, 139, 65, 21)), ("W_Oben", (64, 163, 65, 21)),
                  ("W_Rechts", (64, 187, 65, 21)), ("W_Unten", (64, 211, 65, 21)),
                  ("W_Apunkt", (64, 243, 65, 21)), ("AnzHor", (63, 330, 68, 21)),
                  ("AnzVer", (63, 354, 68, 21)), ("maxIter", (63, 382, 68, 21)),
                  ("Refresh", (133, 382, 33, 21)), ("Abbruch", (63, 406, 68, 21)),
                  ("IterArt", (139, 408, 17, 17)), ("FarbSchema", (63, 436, 68, 21)),
                  ("Raster", (139, 437, 17, 19)), ("Calculate", (8, 468, 153, 65))]
        leiste = [("SavePic", (3, 1, 20, 18)), ("InstallMode", (40, 1, 20, 18)),
                  ("InsertKonst", (80, 1, 20, 18)), ("InsertFluid", (112, 2, 20, 18)),
                  ("LoadPar", (232, 1, 20, 18)), ("SavePar", (256, 1, 20, 18)),
                  ("Purge", (296, 1, 20, 18)), ("Kaestchen", (336, 0, 129, 20)),
                  ("Extras", (b - 73 - 5 - 58, 0, 58, 20)), ("Help", (b - 73, 1, 23, 20)),
                  ("About", (b - 45, 1, 40, 18))]
        flaechen = [("PaintBox", (176, 20, max(1, b - 176), max(1, h - 40))),
                    ("StatusBar", (0, h - 20, b, 20)), ("Splitter", (166, 20, 14, max(1, h - 40))),
                    ("Fenster", (0, 0, b, h))]
        gruppe = gewichtet(r, [(spalte, 35), (leiste, 25), (flaechen, 40)])
        if gruppe is flaechen:
            return gewichtet(r, [(e, g) for e, g in zip(flaechen, (70, 8, 7, 15))])
        return gruppe[int(r.random() * len(gruppe))]

    def aktion(self, nummer):
        r = random.Random("%d:%d" % (self.seed, nummer))
        art = gewichtet(r, GEWICHTE)
        fenster = self.fenster()
        if fenster and fenster[-1][2].strip() in DATEI_LOESCHEN_TITEL:
            # Qt's file dialog asks whether to delete the file or folder that random input
            # picked there. Confirmed, it walks the whole tree (all of "/" once) before the
            # window answers again, and every deletion outside the play folder fails on the
            # read-only mounts: nothing to learn, so the driver always declines.
            self.taste("Escape")
            self.protokoll.write("%d %.1f Löschfrage des Dateidialogs abgelehnt\n"
                                 % (nummer, time.monotonic() - self.beginn))
            self.protokoll.flush()
            return
        aufklapper = self.aufklapper()
        knopf = gewichtet(r, [(1, 70), (3, 20), (2, 10)])
        x, y, wo = self.ziel(r, fenster, aufklapper)
        oben = "Menü/Liste" if aufklapper else (fenster[-1][2].strip() or "(ohne Titel)"
                                                  if fenster else "(kein Fenster)")
        self.oben[oben] = self.oben.get(oben, 0) + 1
        x = min(max(x, 0), BILDSCHIRM[0] - 1)
        y = min(max(y, 0), BILDSCHIRM[1] - 1)
        text = "%s %s (%d,%d)" % (art, wo, x, y)
        if art == "klick":
            text += " Knopf %d" % knopf
            self.hin(x, y)
            self.knopf(knopf, X.ButtonPress)
            self.knopf(knopf, X.ButtonRelease)
        elif art == "doppelklick":
            text += " Knopf %d" % knopf
            self.hin(x, y)
            for _ in range(2):
                self.knopf(knopf, X.ButtonPress)
                self.knopf(knopf, X.ButtonRelease)
        elif art == "ziehen":
            if r.random() < 0.6:
                x2, y2 = x + r.uniform(-80, 80), y + r.uniform(-80, 80)
            else:
                x2, y2, wo2 = self.ziel(r, fenster, aufklapper)
                text += " nach " + wo2
            x2 = min(max(x2, 0), BILDSCHIRM[0] - 1)
            y2 = min(max(y2, 0), BILDSCHIRM[1] - 1)
            schritte = r.randint(2, 12)
            text += " -> (%d,%d) Knopf %d" % (x2, y2, knopf)
            self.hin(x, y)
            self.knopf(knopf, X.ButtonPress)
            for i in range(1, schritte + 1):
                self.hin(x + (x2 - x) * i / schritte, y + (y2 - y) * i / schritte)
                time.sleep(0.01)
            self.knopf(knopf, X.ButtonRelease)
        elif art == "taste":
            mod = gewichtet(r, [((), 70), (("Control_L",), 15), (("Shift_L",), 8),
                                (("Alt_L",), 7)])
            name = (STRG_TASTEN[int(r.random() * len(STRG_TASTEN))] if mod == ("Control_L",)
                    else TASTEN[int(r.random() * len(TASTEN))])
            text = "taste %s%s" % ("+".join(mod) + "+" if mod else "", name)
            self.taste(name, mod)
        elif art == "text":
            # Most typing goes where a click put the focus just before.
            if r.random() < 0.5:
                self.hin(x, y)
                self.knopf(1, X.ButtonPress)
                self.knopf(1, X.ButtonRelease)
            laenge = r.randint(1, 12)
            eingabe = kein_doppelpunkt("".join(r.choice(ZEICHEN) for _ in range(laenge)))
            text = "text %r nach Klick auf %s" % (eingabe, wo)
            self.tippen(eingabe)
        elif art == "bewegen":
            self.hin(x, y)
            if r.random() < 0.2:
                time.sleep(0.8)
        elif art == "rad":
            rad = 4 if r.random() < 0.5 else 5
            anzahl = r.randint(1, 5)
            text += " Rad %d x%d" % (rad, anzahl)
            self.hin(x, y)
            for _ in range(anzahl):
                self.knopf(rad, X.ButtonPress)
                self.knopf(rad, X.ButtonRelease)
        elif art == "warten":
            dauer = r.uniform(0.2, 2.0)
            text = "warten %.1f s" % dauer
            time.sleep(dauer)
        elif art == "groesse":
            ziel = fenster[-1] if fenster and r.random() < 0.5 else self.hauptfenster(fenster)
            if ziel is not None:
                f = ziel[0]
                if r.random() < 0.3:
                    b, h = 787, 562
                else:
                    b, h = r.randint(60, 1200), r.randint(40, 950)
                text = "groesse '%s' %dx%d" % (ziel[2], b, h)
                try:
                    f.configure(x=r.randint(0, 60), y=r.randint(0, 60), width=b, height=h)
                    self.d.sync()
                except error.XError:
                    pass
        elif art == "schliessen":
            # The main window's close box ends the program; it is pressed more rarely.
            if fenster and (fenster[-1] is not self.hauptfenster(fenster) or r.random() < 0.1):
                text = "schliessen '%s'" % fenster[-1][2]
                self.schliessen(fenster[-1][0])
            else:
                text = "schliessen (nicht gedrückt)"
        self.protokoll.write("%d %.1f %s\n" % (nummer, time.monotonic() - self.beginn, text))
        self.protokoll.flush()


def rueckverfolgung(pid):
    """The threads' stacks of a running process, from gdb."""
    try:
        aus = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "set pagination off",
                              "-ex", "thread apply all bt 40"],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120,
                             text=True, errors="replace")
        return aus.stdout
    except (OSError, subprocess.TimeoutExpired) as fehler:
        return "gdb: %s" % fehler


def rechnet_ohne_ereignisse(stapel):
    """True when the main thread is inside a calculation's sweeps, between two event rounds."""
    haupt = stapel.split("\nThread ")[-1] if "\nThread " in stapel else stapel
    rahmen = [z for z in haupt.splitlines() if re.match(r"#\d+ ", z)]
    for zeile in rahmen:
        if "processEvents" in zeile or "QEventLoop" in zeile:
            return False
        if "dachvis::Calculate" in zeile:
            return True
    return False


class Soak:
    def __init__(self, programm, sekunden, seed):
        self.programm_pfad = programm
        self.sekunden = sekunden
        self.seed = seed
        self.ordner = tempfile.mkdtemp(prefix="dachvis-soak-")
        self.spiel = os.path.join(self.ordner, "spiel")
        for unter in ("ordner", "heim", "laufzeit"):
            os.makedirs(os.path.join(self.spiel, unter))
        os.chmod(os.path.join(self.spiel, "laufzeit"), 0o700)
        self.protokoll_pfad = os.path.join(self.ordner, "aktionen.log")
        self.protokoll = open(self.protokoll_pfad, "w")
        self.bildschirm = None
        self.treiber = None
        self.programm = None
        self.starts = 0
        self.aktionen = 0
        self.bekannt = []
        self.bekannt_muster = os.environ.get("DACHVIS_SOAK_BEKANNT")

    def starten(self):
        self.starts += 1
        self.programm = Programm(self.programm_pfad, self.spiel, self.ordner,
                                 self.bildschirm.name, self.starts)
        self.treiber.programm = self.programm
        ende = time.monotonic() + 120
        while time.monotonic() < ende:
            if not self.programm.laeuft():
                self.ende_pruefen("beim Start")
                raise Befund("Programm endet beim Start", self.programm.ausgabe())
            haupt = self.treiber.hauptfenster()
            if haupt is not None:
                return
            time.sleep(0.2)
        raise Befund("Das Programmfenster erscheint nicht", self.programm.ausgabe())

    def ende_pruefen(self, wann):
        """The program has ended: fine after a close without a report; a finding otherwise."""
        code = self.programm.prozess.wait()
        ausgabe = self.programm.ausgabe()
        bericht = sanitizer_bericht(ausgabe)
        if code == 0 and bericht is None:
            return
        text = bericht or ausgabe[-4000:]
        if code < 0:
            art = "Absturz %s (Signal %d, %s)" % (wann, -code, signal.Signals(-code).name)
        else:
            art = "Absturz %s (Rückgabewert %d)" % (wann, code)
        if bericht and "LeakSanitizer" in bericht:
            art = "Speicherleck"
        elif bericht:
            art = "Sanitizer-Bericht %s" % wann
        raise Befund(art, text)

    def nach_aktion(self):
        haupt = self.treiber.hauptfenster()
        if haupt is not None and self.antwortet(haupt):
            return
        if self.programm.laeuft():
            # The main window has been closed: the program is on its way out (the leak check
            # at its end takes a while).
            try:
                self.programm.prozess.wait(120)
            except subprocess.TimeoutExpired:
                raise Befund("Hauptfenster verschwunden, Programm läuft weiter",
                             rueckverfolgung(self.programm.pid))
        self.ende_pruefen("nach Aktion %d" % self.aktionen)
        # Closed by the user, cleanly: start again on the settings it wrote.
        self.starten()

    def antwortet(self, haupt):
        """Waits for the main window to answer a ping. A calculation that runs its sweeps
        without an event round is waited for as long as one may take; anything else that
        keeps the window from answering is a hang. False when the program has ended or its
        main window has gone meanwhile."""
        if self.treiber.ping(haupt[0], PING_FRIST):
            return True
        if not self.programm.laeuft() or self.treiber.hauptfenster() is None:
            return False
        beginn = time.monotonic() - PING_FRIST
        stapel = rueckverfolgung(self.programm.pid)
        while rechnet_ohne_ereignisse(stapel) and time.monotonic() - beginn < RECHEN_FRIST:
            if self.treiber.ping(haupt[0], RECHEN_BLICK):
                self.protokoll.write("(Rechnung ohne Ereignisse: Antwort nach %d s)\n"
                                     % (time.monotonic() - beginn))
                return True
            if not self.programm.laeuft():
                return False
            stapel = rueckverfolgung(self.programm.pid)
        raise Befund("Hänger: keine Antwort auf _NET_WM_PING seit %d s"
                     % (time.monotonic() - beginn), stapel)

    def aufraeumen_schliessen(self):
        """Closes every window of the program the way a user would and waits for its end."""
        for runde in range(40):
            if not self.programm.laeuft():
                break
            aufklapper = self.treiber.aufklapper()
            fenster = self.treiber.fenster()
            if aufklapper:
                self.treiber.taste("Escape")
            elif fenster:
                oben = fenster[-1]
                if runde % 3 == 0:
                    self.treiber.schliessen(oben[0])
                elif runde % 3 == 1:
                    self.treiber.taste("Escape")
                else:
                    self.treiber.taste("Return")
            # Asked anew: the window closed just now may have been the main window.
            haupt = self.treiber.hauptfenster()
            if haupt is not None and not self.antwortet(haupt):
                break
            time.sleep(0.3)
        try:
            self.programm.prozess.wait(120)
        except subprocess.TimeoutExpired:
            stapel = rueckverfolgung(self.programm.pid)
            raise Befund("Programm endet nach dem Schließen nicht", stapel)
        self.ende_pruefen("beim Beenden")

    def bekannter_befund(self, befund):
        if not self.bekannt_muster or not re.search(self.bekannt_muster, befund.text):
            return False
        self.bekannt.append((self.aktionen, befund.art))
        print("soak: bekannter Befund nach Aktion %d: %s; neuer Start" % (self.aktionen, befund.art),
              flush=True)
        with open(self.protokoll_pfad) as datei:
            letzte = datei.readlines()[-1:]
        rahmen = [z.strip() for z in befund.text.splitlines() if re.match(r"\s+#[0-3] ", z)]
        for zeile in letzte + rahmen[:4]:
            print("  " + zeile.rstrip(), flush=True)
        return True

    def laufen(self):
        self.bildschirm = Bildschirm(self.ordner)
        self.treiber = Treiber(self.bildschirm.name, self.seed, self.protokoll)
        ende = time.monotonic() + 30
        while not self.treiber.eigenschaft(self.treiber.wurzel, "_NET_SUPPORTING_WM_CHECK",
                                           Xatom.WINDOW):
            if time.monotonic() > ende:
                raise RuntimeError("openbox startet nicht")
            time.sleep(0.1)
        self.starten()
        beginn = time.monotonic()
        naechste_meldung = beginn + 60
        while time.monotonic() - beginn < self.sekunden:
            try:
                self.treiber.aktion(self.aktionen)
                self.aktionen += 1
                self.nach_aktion()
            except Befund as befund:
                if not self.bekannter_befund(befund):
                    raise
                self.programm.abschiessen()
                self.starten()
            if time.monotonic() > naechste_meldung:
                naechste_meldung += 60
                print("soak: %d Aktionen nach %d s" % (self.aktionen, time.monotonic() - beginn),
                      flush=True)
        try:
            self.aufraeumen_schliessen()
        except Befund as befund:
            if not self.bekannter_befund(befund):
                raise
        return time.monotonic() - beginn

    def beenden(self, behalten):
        if self.programm is not None:
            self.programm.abschiessen()
        if self.bildschirm is not None:
            self.bildschirm.beenden()
        self.protokoll.close()
        if not behalten:
            shutil.rmtree(self.ordner, ignore_errors=True)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    programm, sekunden, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    soak = Soak(programm, sekunden, seed)
    print("soak: Seed %d, %d s, Ordner %s" % (seed, sekunden, soak.ordner), flush=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    try:
        dauer = soak.laufen()
    except Befund as befund:
        if soak.treiber is not None:
            soak.treiber.bildschirmfoto(os.path.join(soak.ordner, "bildschirm.png"))
        print("soak: BEFUND: %s" % befund.art)
        print("soak: Seed %d, nach %d Aktionen (Programmstart %d)"
              % (seed, soak.aktionen, soak.starts))
        print("soak: letzte Aktionen:")
        with open(soak.protokoll_pfad) as datei:
            for zeile in datei.readlines()[-15:]:
                print("  " + zeile.rstrip())
        print(befund.text)
        print("soak: Protokolle in %s" % soak.ordner)
        soak.beenden(behalten=True)
        return 1
    except BaseException:
        soak.beenden(behalten=True)
        raise
    for nummer, art in soak.bekannt:
        print("soak: bekannter Befund nach Aktion %d: %s" % (nummer, art))
    print("soak: oben lag: " + ", ".join("%s %d" % (name, anzahl) for name, anzahl in
                                         sorted(soak.treiber.oben.items(), key=lambda e: -e[1])))
    print("soak: %d Aktionen in %d s, Seed %d, %d Programmstarts, %d bekannte Befunde"
          % (soak.aktionen, dauer, seed, soak.starts, len(soak.bekannt)))
    soak.beenden(behalten=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
