#!/usr/bin/python3
"""Key latency on the accessibility bus: from a key pressed on the X server (XTest) to the digit in the field, as a
client of the bus hears it (the field's text-changed event). Every key goes through the screen reader's key
listeners first (the bridge asks the bus and, with Orca running, Orca) before the game handles it; the figures show
what that costs. Prints figures and asserts nothing.

    key_latency.py LABEL KEYS       (ZELTA_PROGRAM: the game; runs on DISPLAY with an accessibility bus)
"""

import ctypes
import os
import statistics
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LABEL = sys.argv[1]
KEYS = int(sys.argv[2])
PROGRAM = os.environ["ZELTA_PROGRAM"]
DEADLINE = 30.0

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("key_latency.py: cannot open the X display")


def press(keysym):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(keysym))
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)


inserted = []


def on_insert(event):
    if event.source and event.source.getRole() == pyatspi.ROLE_ENTRY:
        inserted.append(time.monotonic())


def pump_until(what, predicate):
    deadline = time.monotonic() + DEADLINE
    context = GLib.MainContext.default()
    while not predicate():
        if time.monotonic() > deadline:
            sys.exit(f"key_latency.py: waited {DEADLINE:.0f} s for {what}")
        context.iteration(True) if context.pending() else time.sleep(0.0005)


game = subprocess.Popen([PROGRAM], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^KTR - ZELTA GAME$"],
        check=True, capture_output=True, text=True, timeout=DEADLINE)
    subprocess.run(["xdotool", "windowactivate", "--sync", found.stdout.split()[0]], check=True, timeout=DEADLINE)
    pyatspi.Registry.registerEventListener(on_insert, "object:text-changed:insert")
    press(b"Tab")
    # The first digit, unmeasured, makes sure the field has the focus and the client hears it.
    press(b"7")
    pump_until("the first digit in the field", lambda: len(inserted) >= 1)
    latencies = []
    for i in range(KEYS):
        count = len(inserted)
        started = time.monotonic()
        press(b"7")
        pump_until(f"digit {i + 2} in the field", lambda: len(inserted) > count)
        latencies.append((inserted[count] - started) * 1000)
    latencies.sort()
    p90 = latencies[min(len(latencies) - 1, int(len(latencies) * 0.9))]
    print(f"{LABEL:<28} keys {KEYS:4d}   median {statistics.median(latencies):6.2f} ms   p90 {p90:6.2f} ms   "
        f"max {latencies[-1]:6.2f} ms")
finally:
    game.terminate()
    game.wait(timeout=DEADLINE)
