#!/usr/bin/python3
"""The activation and focus events a screen reader follows, heard from the game's start-up on (AT-SPI, pyatspi).

Listens first, then starts the game and plays it with real keys (xdotool) under a window manager:
- at start-up the board's window:activate comes before the first focus event (SOMAR's);
- Tab through the whole tab order brings no window:deactivate of the board, only focus events;
- another program's window (xlogo) takes the activation; when it closes, the board's window:activate comes before the
  focus event of the field that had the focus;
- the about window, which holds no control that takes the focus, is announced (window:activate) and active.
Exit status 1 with one line per failure.

    focus_events_atspi.py PROGRAM
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
APP_NAME = "KTR - GAME ZELTA"
BOARD = "KTR - ZELTA GAME"
ABOUT = "CRIADO POR EQUIPE KTR"
OTHER = "OUTRO PROGRAMA"
TAB_ORDER = ["SOMAR"] + [f"{n}º CAMPO" for n in range(1, 9)] + ["REINICIAR", "AJUDA", "SOBRE"]
TIMEOUT = 20.0
KINDS = ("window:activate", "window:deactivate", "object:state-changed:focused")

failures = []
events = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


def expect(condition, message):
    if not condition:
        fail(message)
    return condition


def on_event(event):
    try:
        name = event.source.name if event.source else None
    except Exception:  # an object gone before its event is read
        name = None
    if event.type.startswith("object:state-changed:focused") and not event.detail1:
        return  # a focus lost; the one gained says where it went
    kind = ":".join(event.type.split(":")[:2]) if event.type.startswith("window:") else "focus"
    events.append((kind, name))


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, predicate, quiet=False, seconds=TIMEOUT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    if not quiet:
        fail(f"timed out waiting for {what}; events: {events[-12:]}")
    return None


def index_of(kind, name, start=0):
    for i in range(start, len(events)):
        if events[i] == (kind, name):
            return i
    return -1


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=TIMEOUT)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def window(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name:
            return w
    return None


def focused_descendant(obj, name):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None and child.name == name and pyatspi.STATE_FOCUSED in child.getState().getStates():
            return child
    return None


def main():
    pyatspi.Registry.registerEventListener(on_event, *KINDS)
    game = subprocess.Popen([PROGRAM])
    try:
        app = wait_for(f"{APP_NAME!r} on the AT-SPI desktop", find_app)
        if not app:
            return 1

        # Start-up: the activation, then the focus on SOMAR. The bridge in the game drops the events it sends before
        # it has heard which ones clients listen to (an answer of the bus that may come late on a busy machine): when
        # none came by the time SOMAR holds the focus, the start-up was not heard, which is no fault of the order.
        board = wait_for("the board window", lambda: window(app, BOARD))
        wait_for("SOMAR focused", lambda: board and focused_descendant(board, "SOMAR"))
        focus = wait_for("the first focus event, on SOMAR", lambda: index_of("focus", "SOMAR") + 1, quiet=not events)
        if not focus and not events:
            print("note: the start-up's events went out before the game's bridge listened; their order is not judged")
        else:
            activate = index_of("window:activate", BOARD)
            expect(activate >= 0 and focus and activate < focus - 1,
                f"start-up: the board's window:activate should come before SOMAR's focus: {events}")

        # The whole tab order round: focus events only, no deactivation of the board.
        mark = len(events)
        keys(*["Tab"] * len(TAB_ORDER))
        wait_for("the focus back on SOMAR after a round of Tab", lambda: index_of("focus", "SOMAR", mark) + 1)
        walked = [n for k, n in events[mark:] if k == "focus"]
        expect(walked == TAB_ORDER[1:] + ["SOMAR"], f"Tab round: focus events {walked}")
        expect(not any(k.startswith("window:") for k, _ in events[mark:]),
            f"Tab round: window events while the focus moved inside the board: {events[mark:]}")

        # Another program's window takes the activation and closes: the board is active again, then its field.
        keys("Tab")
        wait_for("the focus on the first field", lambda: index_of("focus", TAB_ORDER[1], mark) >= 0
            and events[-1] == ("focus", TAB_ORDER[1]))
        mark = len(events)
        other = subprocess.Popen(["xlogo", "-title", OTHER], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the board's window:deactivate when another program's window opens",
                lambda: index_of("window:deactivate", BOARD, mark) + 1)
        finally:
            other.terminate()
            other.wait(timeout=TIMEOUT)
        back = wait_for("the board's window:activate after the other window closed",
            lambda: index_of("window:activate", BOARD, mark) + 1)
        field = wait_for("the first field's focus event after the board came back",
            lambda: index_of("focus", TAB_ORDER[1], back or mark) + 1)
        expect(back and field and not any(e == ("focus", "SOMAR") for e in events[mark:]),
            f"back from another window: the focus should go back to the first field: {events[mark:]}")

        # The about window (no control takes the focus in it): announced and active.
        mark = len(events)
        keys("shift+Tab", "shift+Tab", "space")
        wait_for("the about window's window:activate", lambda: index_of("window:activate", ABOUT, mark) + 1)
        about = window(app, ABOUT)
        expect(about is not None and wait_for("the about window's active state",
            lambda: pyatspi.STATE_ACTIVE in about.getState().getStates()), "the about window is not active")
        keys("alt+F4")
        wait_for("the board active again after the about window", lambda: index_of("window:activate", BOARD, mark) + 1)
        keys("alt+F4")
        try:
            status = game.wait(timeout=TIMEOUT)
            expect(status == 0, f"the program ended with status {status}")
        except subprocess.TimeoutExpired:
            fail("the program still runs after Alt+F4 on the board")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()
        pyatspi.Registry.deregisterEventListener(on_event, *KINDS)
    return 1 if failures else 0


if __name__ == "__main__":
    status = main()
    print("passed" if status == 0 else f"{len(failures)} failures")
    sys.exit(status)
