#!/usr/bin/python3
"""The game played with real keys while the real screen reader runs, judged by what Orca would say.

Runs inside screen_reader_session.sh (ORCA_LOG names Orca's line-buffered debug log). Each scenario of the table
starts the game, presses keys with xdotool as a blind player would, and waits, with a deadline, for the lines of
Orca's log that show what it speaks ("SPEECH OUTPUT"), which keys it was given, and where it cut its own speech
off ("Interrupting presentation"). Exit status 1 with one line per failure.

    play_with_orca.py SCENARIO...      (the names of the table, SCENARIOS)
    play_with_orca.py --list           the scenarios' names, one a line
"""

import os
import re
import subprocess
import sys
import time

# Every wait has this deadline; a loaded machine answers in well under a second.
DEADLINE = float(os.environ.get("ZELTA_ORCA_DEADLINE", "30"))
BOARD = "KTR - ZELTA GAME"
HELP = "AJUDA - KTR ZELTA GAME - 1.0"
ABOUT = "CRIADO POR EQUIPE KTR"

# "SPEECH OUTPUT: 'text'{voice}": the text, whose line breaks (a line of the help) continue on the log's next line.
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)(' ?[\[{].*)?$")
BLOCK = re.compile(r"^(vvvvv|\^\^\^\^\^) PROCESS (.*?) (vvvvv|\^\^\^\^\^)$")


class Failure(Exception):
    pass


class OrcaLog:
    """Orca's debug log as it grows, read line by line."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.lines = []
        self.partial = ""

    def read(self):
        chunk = self.file.read()
        if chunk:
            text = self.partial + chunk
            parts = text.split("\n")
            self.partial = parts.pop()
            self.lines += parts

    def end(self):
        self.read()
        return len(self.lines)

    def wait(self, what, start, predicate):
        """The index of the first line from start on that satisfies predicate, waiting for it up to the deadline."""
        deadline = time.monotonic() + DEADLINE
        index = start
        while True:
            self.read()
            while index < len(self.lines):
                if predicate(self.lines[index]):
                    return index
                index += 1
            if time.monotonic() > deadline:
                raise Failure(f"waited {DEADLINE:.0f} s for Orca to {what}; it said since: {self.spoken(start)}")
            time.sleep(0.02)

    def spoken(self, start, end=None):
        said = []
        for line in self.lines[start:end]:
            m = SPEECH.search(line)
            if m:
                said.append(m.group(1))
        return said

    def cuts(self, start, end):
        """Speech Orca cut off while it handled an event of the program (not a key of the player's)."""
        found, block = [], None
        for line in self.lines[start:end]:
            m = BLOCK.match(line)
            if m:
                block = m.group(2) if m.group(1) == "vvvvv" else None
            elif "Interrupting presentation" in line and block and block.startswith("OBJECT EVENT"):
                found.append(block)
        return found


class Player:
    """The game started beside Orca, and the keys of a player."""

    def __init__(self, log):
        self.log = log
        self.mark = log.end()
        self.output = open(os.path.join(os.environ.get("SESSION_DIR", "."), "program.log"), "a")
        program = os.environ.get("ZELTA_PROGRAM") or os.environ["ZELTA_DEFAULT_PROGRAM"]
        self.game = subprocess.Popen([program], stdout=self.output, stderr=self.output)
        self.windows = []

    def close(self):
        """Ends the game and waits until its windows are gone, so that the next game's window is the only board.
        Raises Failure when the game had ended by itself."""
        ended = self.game.poll()
        if ended is None:
            self.game.terminate()
            try:
                self.game.wait(timeout=DEADLINE)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
        for window in self.windows:
            if window.poll() is None:
                window.kill()
                window.wait()
        self.output.close()
        deadline = time.monotonic() + DEADLINE
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^({BOARD}|{HELP}|{ABOUT})$"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            if time.monotonic() > deadline:
                raise Failure(f"the game's windows were still shown {DEADLINE:.0f} s after it ended")
            time.sleep(0.02)
        if ended is not None:
            raise Failure(f"the game ended by itself during the scenario, with status {ended}")

    def keys(self, *names):
        """Presses keys; what Orca says afterwards is looked for from the first key's press on."""
        self.mark = self.log.end()
        for name in names:
            before = self.log.end()
            subprocess.run(["xdotool", "key", "--", name], check=True)
            # Orca hears each key before the game does: the next key goes once Orca has taken this one.
            self.log.wait(f"receive the key {name}", before, lambda line: "KEYBOARD_EVENT:" in line)

    def type(self, text):
        self.mark = self.log.end()
        subprocess.run(["xdotool", "type", "--delay", "50", "--", text], check=True)

    def says(self, pattern, what=None):
        """Waits until Orca speaks an utterance matching pattern (a regular expression) after the last keys."""
        rx = re.compile(pattern)
        index = self.log.wait(what or f"say {pattern!r}", self.mark,
            lambda line: (m := SPEECH.search(line)) is not None and rx.search(m.group(1)) is not None)
        self.mark = index + 1
        return SPEECH.search(self.log.lines[index]).group(1)

    def silent_cuts_since(self, start, what):
        cuts = self.log.cuts(start, self.mark)
        if cuts:
            raise Failure(f"{what}: Orca cut its speech off {len(cuts)} time(s), in {sorted(set(cuts))}")

    def start(self):
        """The game started and its board made active by the window manager, with the focus on SOMAR, as a client
        of the bus reads them. (What Orca says at start is the title scenario's.)"""
        deadline = time.monotonic() + DEADLINE
        while (states := self.board_states()) != "the board is active, focused: ['SOMAR']":
            if time.monotonic() > deadline:
                raise Failure(f"waited {DEADLINE:.0f} s for the board to be active with the focus on SOMAR: "
                    f"{states}; {self.desktop()}")
            time.sleep(0.1)

    def title_spoken(self):
        """Orca speaks the board's title, then the focused SOMAR, when the game starts."""
        try:
            self.says(rf"^{BOARD} frame", "speak the board's title at start")
            self.says(r"^SOMAR push button", "speak the focused SOMAR at start")
        except Failure as error:
            raise Failure(f"{error}; {self.desktop()}") from None

    def desktop(self):
        """What the desktop shows: the active window, and what the game is doing."""
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        state = "ended"
        if self.game.poll() is None:
            with open(f"/proc/{self.game.pid}/wchan") as wchan, open(f"/proc/{self.game.pid}/stat") as stat:
                state = f"state {stat.read().split()[2]}, waiting in {wchan.read() or '-'}"
        return f"the active window is {active.stdout.strip() or 'none'!r}; the game: {state}"

    @staticmethod
    def board_states():
        """The board's states and its focused control as a client of the bus reads them now."""
        # Debian's client library, loaded only where a scenario runs (listing the scenarios needs none).
        import pyatspi
        from gi.repository import GLib
        try:
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "KTR - GAME ZELTA":
                    for frame in app:
                        if frame is not None and frame.name == BOARD:
                            active = pyatspi.STATE_ACTIVE in frame.getState().getStates()
                            focused = [c.name for c in frame if c is not None
                                and pyatspi.STATE_FOCUSED in c.getState().getStates()]
                            return f"the board is {'active' if active else 'not active'}, focused: {focused}"
        except GLib.GError as error:  # a program that is starting or ending
            return f"the board is not readable ({error.message})"
        return "the board is not on the bus"

    def logs(self, pattern, what):
        """Waits for a line of Orca's log after the last keys (what it did, beside what it said)."""
        rx = re.compile(pattern)
        self.mark = self.log.wait(what, self.mark, lambda line: rx.search(line) is not None) + 1

    def says_in(self, said, pattern, what):
        """pattern in the utterance said, or in one that follows it."""
        if not re.search(pattern, said):
            self.says(pattern, what)

    def fill(self, digits):
        """From SOMAR, the digits typed into fields 1 to 8 (each entered by Tab), then Tab round to SOMAR again."""
        for digit in digits:
            self.keys("Tab")
            self.says(r"º CAMPO entry")
            self.type(digit)
            self.says(rf"^{digit}\s*$", f"echo the typed {digit}")
        self.keys("Tab", "Tab", "Tab", "Tab")
        self.says(r"^SOMAR push button", "speak SOMAR after the tab order came round")

    def other_window(self):
        """Another program's window opened over the board and closed again."""
        window = subprocess.Popen(["xmessage", "-name", "other", "-title", "OUTRO PROGRAMA", "OUTRO PROGRAMA"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.windows.append(window)
        self.mark = self.log.end()
        # The player clicks it, as the window manager may leave the focus where it was.
        deadline = time.monotonic() + DEADLINE
        while not (found := subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^OUTRO PROGRAMA$"],
                capture_output=True, text=True).stdout.split()):
            if time.monotonic() > deadline:
                raise Failure(f"the other program's window was not shown within {DEADLINE:.0f} s")
            time.sleep(0.02)
        subprocess.run(["xdotool", "windowactivate", found[0]], stderr=subprocess.DEVNULL)
        self.log.wait("hear the board's window go inactive", self.mark,
            lambda line: "window:deactivate for [frame | KTR - ZELTA GAME]" in line)
        self.mark = self.log.end()
        window.terminate()
        window.wait(timeout=DEADLINE)


LOSING = "27691439"  # the lines through field 8 are wrong
WINNING = "27691438"


def title_at_start(p):
    start = p.mark
    p.title_spoken()
    p.silent_cuts_since(start, "start-up")


def tab_through_fields(p):
    p.start()
    start = p.mark
    for n in range(1, 9):
        p.keys("Tab")
        p.says(rf"^{n}º CAMPO entry", f"speak field {n} after Tab")
    p.keys("Tab")
    p.says(r"^REINICIAR push button")
    p.silent_cuts_since(start, "Tab through the board")


def typed_digit_echoed(p):
    p.start()
    p.keys("Tab")
    p.says(r"^1º CAMPO entry")
    p.type("7")
    p.says(r"^7\s*$", "echo the typed digit")


def filled_field_says_its_value(p):
    p.start()
    p.keys("Tab")
    p.says(r"^1º CAMPO entry")
    p.type("7")
    p.says(r"^7\s*$")
    p.keys("Tab")
    p.says(r"^2º CAMPO entry")
    p.keys("shift+Tab")
    said = p.says(r"^1º CAMPO entry", "speak the filled field after Shift+Tab")
    p.says_in(said, r"\b7 selected", "speak the field's value, selected, after its name")


def losing_board(p):
    p.start()
    p.fill(LOSING)
    p.keys("Return")
    p.says(r"VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS", "speak the total warning")
    p.keys("Return")
    p.says(r"NÃO FOI DESTA VEZ\. TENTE NOVAMENTE", "speak the closing message")
    p.keys("Return")
    said = p.says(r"^SOMAR push button", "speak SOMAR when the box closed")
    p.says_in(said, r"^SOMAM 15: LINHA DE CIMA, LINHA DO MEIO, COLUNA DA ESQUERDA, COLUNA DO MEIO, "
        r"DIAGONAL DO CANTO INFERIOR ESQUERDO AO SUPERIOR DIREITO\. NÃO SOMAM 15: LINHA DE BAIXO, COLUNA DA DIREITA, "
        r"DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO\.$", "tell the right and the wrong lines on SOMAR")
    p.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    said = p.says(r"^8º CAMPO entry", "speak field 8")
    p.says_in(said, r"LINHA DE BAIXO NÃO SOMA 15, COLUNA DA DIREITA NÃO SOMA 15, "
        r"DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO NÃO SOMA 15\.", "tell field 8's lines")


def winning_board(p):
    p.start()
    p.fill(WINNING)
    p.keys("Return")
    p.says(r"PARABÉNS VOCÊ ACABA DE GANHAR", "speak the congratulation")
    p.keys("Return")
    said = p.says(r"^SOMAR push button", "speak SOMAR when the box closed")
    p.says_in(said, r"^TODAS AS LINHAS SOMAM 15\.$", "tell that every line sums to 15")
    if "VERMELHA" in " ".join(p.log.spoken(p.mark)):
        raise Failure("a red marker was spoken after a win")


def help_by_line(p):
    p.start()
    p.keys("shift+Tab", "shift+Tab")
    p.says(r"^AJUDA push button")
    p.keys("Return")
    p.says(rf"{HELP}", "announce the help window")
    p.says(r"^FECHAR push button", "speak the help window's close button")
    # Orca's flat review (desktop layout, keypad without Num Lock): 8 reads the current line, 7 the line before,
    # 9 the line after; the review starts at the focus, the close button below the text.
    p.keys("KP_Up")
    p.says(r"^FECHAR$", "read the close button's line by flat review")
    p.keys("KP_Home")
    p.says(r"^KTR - ZELTA GAME - 1\.0\s*$", "read the help's last line by flat review")
    p.keys("KP_Home")
    p.says(r'^Para voltar o jogo ao início clique no botão "REINICIAR"\.\s*$', "read the line before it")
    p.keys("KP_Home")
    p.says(r"^As bolinhas na cor azul representam que você venceu o jogo\.\s*$", "read the line before that")
    p.keys("KP_Prior")
    p.says(r'^Para voltar o jogo', "read the next line again")


def about_window(p):
    p.start()
    p.keys("shift+Tab")
    p.says(r"^SOBRE push button")
    p.keys("Return")
    p.says(rf"{ABOUT}", "announce the about window")


def focus_returns(p):
    p.start()
    p.keys("Tab", "Tab", "Tab")
    p.says(r"^3º CAMPO entry")
    p.other_window()
    p.says(r"^3º CAMPO entry", "speak the field that had the focus when the board is active again")
    p.type("6")
    p.says(r"^6\s*$", "echo the digit typed after the return")


def where_am_i(p):
    p.start()
    p.keys("Tab")
    p.says(r"^1º CAMPO entry")
    p.keys("KP_Enter")
    p.logs(r"Handler is Perform the basic Where Am I", "take the keypad's Enter as where am I")
    p.says(r"^1º CAMPO entry", "tell where the focus is (where am I)")


SCENARIOS = {
    "title_at_start": title_at_start,
    "tab_through_fields": tab_through_fields,
    "typed_digit_echoed": typed_digit_echoed,
    "filled_field_value": filled_field_says_its_value,
    "losing_board": losing_board,
    "winning_board": winning_board,
    "help_by_line": help_by_line,
    "about_window": about_window,
    "focus_back": focus_returns,
    "where_am_i": where_am_i,
}


def main(names):
    if names == ["--list"]:
        print("\n".join(SCENARIOS))
        return 0
    unknown = [n for n in names if n not in SCENARIOS]
    if not names or unknown:
        print(f"play_with_orca.py: name scenarios among {list(SCENARIOS)} (unknown: {unknown})", file=sys.stderr)
        return 2
    log = OrcaLog(os.environ["ORCA_LOG"])
    failures = 0
    for name in names:
        player = Player(log)
        try:
            SCENARIOS[name](player)
            print(f"passed: {name}")
        except (Failure, subprocess.SubprocessError) as error:
            failures += 1
            print(f"FAIL: {name}: {error}", file=sys.stderr)
        finally:
            try:
                player.close()
            except Failure as error:
                failures += 1
                print(f"FAIL: {name}: {error}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
