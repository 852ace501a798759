#!/usr/bin/python3
"""A screen-reader player's game, through the accessibility bus alone (AT-SPI, pyatspi).

Finds the program on the AT-SPI desktop, checks the role, name and states of every object of its three windows,
plays the typical winning game (the eight texts set through the editable-text interface, "click" on SOMAR, the
box's text read, "click" on its OK), then a losing board, and reads which lines the markers call wrong. It also
checks the events a screen reader follows: text changes, focus, the box's window activation. Exit status 1 with
one line per failure.

    play_through_atspi.py APPLICATION-NAME
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = sys.argv[1] if len(sys.argv) > 1 else "KTR - GAME ZELTA"
BOARD = "KTR - ZELTA GAME"
HELP = "AJUDA - KTR ZELTA GAME - 1.0"
ABOUT = "CRIADO POR EQUIPE KTR"
TIMEOUT = 20.0

FIELDS = [f"{n}º CAMPO" for n in range(1, 9)]
LINES = [
    "LINHA DE CIMA", "LINHA DO MEIO", "LINHA DE BAIXO",
    "COLUNA DA ESQUERDA", "COLUNA DO MEIO", "COLUNA DA DIREITA",
    "DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO",
    "DIAGONAL DO CANTO INFERIOR ESQUERDO AO SUPERIOR DIREITO",
]
# The line that ends at each ring position, clockwise from the top-left corner.
RING_LINES = [7, 4, 5, 6, 8, 1, 2, 3, 7, 6, 5, 4, 8, 3, 2, 1]
COLOURS = ["VERMELHA", "VERDE", "AZUL"]


def marker_name(colour, ring):
    return f"BOLINHA {colour} NA PONTA DA {LINES[RING_LINES[ring] - 1]}"


failures = []
events = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


def expect(condition, message):
    if not condition:
        fail(message)
    return condition


def pump(seconds=0.0):
    """Lets the client's own loop deliver events (and the program answer) for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, predicate):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        pump()
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    fail(f"timed out waiting for {what}")
    return None


def states(obj):
    return set(obj.getState().getStates())


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def find_app():
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.name == APP_NAME:
            return app
    return None


def window(app, name, role=None):
    for w in children(app):
        # A box that is closing may be gone between the count and the look-up.
        if w is not None and w.name == name and (role is None or w.getRole() == role):
            return w
    return None


def text_of(obj):
    t = obj.queryText()
    return t.getText(0, -1)


def do_click(obj):
    name = obj.name
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    expect(names == ["click"], f"{name!r}: actions {names}, expected ['click']")
    started = time.monotonic()
    done = action.doAction(0)
    took = time.monotonic() - started
    # The press comes from the program's loop afterwards: the call is answered at once, even when the press opens
    # a modal box (the object may be gone by now, when the press closed its window).
    expect(done, f"{name!r}: doAction(0) answered false")
    expect(took < 2.0, f"{name!r}: doAction took {took:.1f} s")


def showing(obj):
    s = states(obj)
    return pyatspi.STATE_SHOWING in s and pyatspi.STATE_VISIBLE in s


def check_object(obj, role, name, must, must_not, where):
    expect(obj.getRole() == role, f"{where}: role {obj.getRoleName()}, expected {pyatspi.Role(role)}")
    expect(obj.name == name, f"{where}: name {obj.name!r}, expected {name!r}")
    s = states(obj)
    for state in must:
        expect(state in s, f"{where} ({name!r}): state {pyatspi.stateToString(state)} missing")
    for state in must_not:
        expect(state not in s, f"{where} ({name!r}): state {pyatspi.stateToString(state)} unexpected")


def board_objects(board):
    """The board window's objects by kind: markers by ring and colour, the centre plate, fields, buttons."""
    objs = children(board)
    images = [o for o in objs if o.getRole() == pyatspi.ROLE_IMAGE]
    fields = [o for o in objs if o.getRole() == pyatspi.ROLE_ENTRY]
    buttons = [o for o in objs if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect(len(objs) == 61, f"board: {len(objs)} objects, expected 61 (49 pictures, 8 fields, 4 buttons)")
    return images, fields, buttons


def marker_states(board):
    """colour -> list of 16 booleans (showing), from the names of the board's pictures."""
    images, _, _ = board_objects(board)
    shown = {c: [None] * 16 for c in COLOURS}
    by_name = {}
    for image in images:
        by_name.setdefault(image.name, []).append(image)
    for colour in COLOURS:
        for ring in range(16):
            # Both ends of a line carry the same name: they are shown and hidden together.
            found = by_name.get(marker_name(colour, ring), [])
            expect(len(found) == 2, f"{len(found)} pictures named {marker_name(colour, ring)!r}, expected 2")
            shown[colour][ring] = bool(found) and all(showing(f) for f in found)
    return shown


def check_board_at_start(board):
    common = [pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE, pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING]
    check_object(board, pyatspi.ROLE_FRAME, BOARD, common, [], "board window")
    images, fields, buttons = board_objects(board)
    names = sorted(i.name for i in images)
    expected = sorted([marker_name(c, r) for c in COLOURS for r in range(16)] + ["5"])
    expect(names == expected, "board pictures: names differ from the 48 markers and the centre plate")
    for image in images:
        if image.name == "5":
            check_object(image, pyatspi.ROLE_IMAGE, "5", common, [], "centre plate")
            expect(image.queryImage().imageDescription == "5", "centre plate: image description is not '5'")
        else:
            check_object(image, pyatspi.ROLE_IMAGE, image.name, [], [pyatspi.STATE_SHOWING, pyatspi.STATE_VISIBLE],
                "hidden marker at start")
    expect([f.name for f in fields] == FIELDS, f"fields: {[f.name for f in fields]}")
    for field in fields:
        check_object(field, pyatspi.ROLE_ENTRY, field.name,
            common + [pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SINGLE_LINE], [],
            "field")
        expect(text_of(field) == "", f"{field.name}: text {text_of(field)!r} at start")
    expect([b.name for b in buttons] == ["SOMAR", "REINICIAR", "AJUDA", "SOBRE"], f"buttons: {[b.name for b in buttons]}")
    for button in buttons:
        check_object(button, pyatspi.ROLE_PUSH_BUTTON, button.name, common + [pyatspi.STATE_FOCUSABLE], [], "button")
        ext = button.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        expect(ext.width == 121, f"{button.name}: width {ext.width}, expected 121")
    return fields, buttons


def set_fields(fields, values):
    for field, value in zip(fields, values):
        field.queryEditableText().setTextContents(value)
    for field, value in zip(fields, values):
        expect(wait_for(f"{field.name} to read {value!r}", lambda f=field, v=value: text_of(f) == v),
            f"{field.name}: text {text_of(field)!r} after setting {value!r}")


def open_box(app, expected_text, what):
    box = wait_for(f"the box of {what}", lambda: window(app, APP_NAME, pyatspi.ROLE_ALERT))
    if not box:
        return None
    check_object(box, pyatspi.ROLE_ALERT, APP_NAME, [pyatspi.STATE_SHOWING, pyatspi.STATE_MODAL], [], what)
    parts = children(box)
    labels = [p for p in parts if p.getRole() == pyatspi.ROLE_LABEL]
    oks = [p for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    expect(len(labels) == 1 and len(oks) == 1, f"{what}: box holds {[p.getRoleName() for p in parts]}")
    if labels:
        expect(text_of(labels[0]) == expected_text, f"{what}: box text {text_of(labels[0])!r}")
        expect(labels[0].name == expected_text, f"{what}: box label named {labels[0].name!r}")
    if oks:
        check_object(oks[0], pyatspi.ROLE_PUSH_BUTTON, "OK", [pyatspi.STATE_FOCUSED, pyatspi.STATE_SHOWING], [],
            f"{what}: OK")
    return oks[0] if oks else None


def box_texts(app):
    texts = []
    for w in children(app):
        try:
            if w is not None and w.getRole() == pyatspi.ROLE_ALERT:
                texts += [text_of(p) for p in children(w) if p is not None and p.getRole() == pyatspi.ROLE_LABEL]
        except GLib.GError:  # closing meanwhile
            pass
    return texts


def dismiss_box(app, ok, what):
    before = box_texts(app)
    do_click(ok)
    # The next box may open at once: this one is gone when its text is.
    wait_for(f"the box of {what} to close", lambda: len(box_texts(app)) < len(before) or box_texts(app) != before)


def on_event(event):
    try:
        events.append((event.type, event.source.name if event.source else None, event.detail1, event.any_data))
    except Exception:  # an object gone before its event is read
        events.append((event.type, None, event.detail1, None))


def seen(kind, name=None):
    return any(t.startswith(kind) and (name is None or n == name) for t, n, _, _ in events)


def main():
    pyatspi.Registry.registerEventListener(on_event, "object:text-changed", "object:state-changed:focused",
        "window:activate", "object:children-changed")
    app = wait_for(f"{APP_NAME!r} on the AT-SPI desktop", find_app)
    if not app:
        return 1
    expect(app.getRole() == pyatspi.ROLE_APPLICATION, f"application role {app.getRoleName()}")
    board = wait_for("the board window", lambda: window(app, BOARD))
    help_window, about = window(app, HELP), window(app, ABOUT)
    expect(help_window is not None and about is not None, "the help or the about window is missing")
    if not board or not help_window or not about:
        return 1
    fields, buttons = check_board_at_start(board)
    somar, reiniciar, ajuda, sobre = buttons

    # The help and about windows: there but hidden, then opened from the board's buttons.
    for frame, name in ((help_window, HELP), (about, ABOUT)):
        check_object(frame, pyatspi.ROLE_FRAME, name, [], [pyatspi.STATE_SHOWING], f"{name} before it is opened")
    do_click(ajuda)
    wait_for("the help window to show", lambda: showing(help_window))
    parts = children(help_window)
    roles = [p.getRoleName() for p in parts]
    expect(roles == ["text", "label", "push button"], f"help window holds {roles}")
    if len(parts) == 3:
        memo, label, close = parts
        check_object(memo, pyatspi.ROLE_TEXT, "", [pyatspi.STATE_MULTI_LINE], [pyatspi.STATE_SHOWING], "help memo")
        text = text_of(label)
        expect(text.startswith("Organize os números: 1, 2, 3, 4, 6, 7, 8 E 9") and text.count("\n") == 14,
            f"help label text {text[:60]!r}... with {text.count(chr(10))} line breaks")
        expect("As bolinhas na cor vermelha representam" in text, "help label: the colour lines are missing")
        check_object(label, pyatspi.ROLE_LABEL, text, [pyatspi.STATE_SHOWING], [], "help label")
        # Read line by line, as a screen reader's review does: the fourteen lines and their places on the screen.
        lines, offset = [], 0
        t = label.queryText()
        while offset < t.characterCount and len(lines) < 20:
            line, start, end = t.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            expect(start == offset and end > start, f"help line at {offset}: [{start}, {end})")
            lines.append(line.rstrip("\n"))
            offset = max(end, offset + 1)
        expect(lines[3] == 'Coloque os números em qualquer posição e clique no botão "SOMAR", para verificar'
            and lines[13] == "KTR - ZELTA GAME - 1.0" and len(lines) == 14, f"help text by line: {lines}")
        first = t.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        below = t.getCharacterExtents(len(lines[0]) + 1, pyatspi.DESKTOP_COORDS)
        frame = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        expect(first[2] > 0 and first[3] > 0 and first[0] >= frame.x and first[1] >= frame.y,
            f"help text: the first character at {first}, the label at {frame}")
        expect(below[1] >= first[1] + first[3] and below[0] == first[0],
            f"help text: the second line's first character at {below}, the first line's at {first}")
        attributes = dict(t.getDefaultAttributeSet())
        expect(attributes.get("language") == "pt-BR", f"help text attributes {attributes}")
        check_object(close, pyatspi.ROLE_PUSH_BUTTON, "FECHAR", [pyatspi.STATE_SHOWING, pyatspi.STATE_FOCUSABLE], [],
            "help close button")
        do_click(close)
        wait_for("the help window to hide", lambda: not showing(help_window))
    do_click(sobre)
    wait_for("the about window to show", lambda: showing(about))
    labels = [p for p in children(about) if p.getRole() == pyatspi.ROLE_LABEL]
    label_texts = [text_of(l) for l in labels]
    for expected in ("KTR - ZELTA GAME", "JANEIRO DE 2001 - ZELTÓPOLIS", "VERSÃO 1.0 - GAME DESENVOLVIDO PARA WINDOWS"):
        expect(expected in label_texts, f"about window: no label reads {expected!r} ({label_texts})")
    for part in children(about):
        expect(pyatspi.STATE_SHOWING in states(part) or part.getRole() != pyatspi.ROLE_LABEL or not part.name,
            f"about window: {part.getRoleName()} {part.name!r} not showing")
    about.queryComponent()  # a window is a component too
    # The portrait is named; the empty labels (spacers) are not there at all.
    parts = children(about)
    images = [p for p in parts if p.getRole() == pyatspi.ROLE_IMAGE]
    expect([i.name for i in images] == ["RETRATO DO CRIADOR DO JOGO"], f"about window pictures {[i.name for i in images]}")
    expect(len(labels) == 6 and all(label_texts), f"about window: {len(labels)} labels {label_texts}, expected 6")

    # Focus through the component interface, and the event a screen reader follows.
    fields[0].queryComponent().grabFocus()
    wait_for("the first field to be focused", lambda: pyatspi.STATE_FOCUSED in states(fields[0]))
    expect(wait_for("a focus event for the first field", lambda: seen("object:state-changed:focused", FIELDS[0])),
        "no focus event for the first field")

    # The typical game.
    set_fields(fields, ["2", "7", "6", "9", "1", "4", "3", "8"])
    t = fields[1].queryText()
    line, start, end = t.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    expect((line, start, end) == ("7", 0, 1), f"{FIELDS[1]}: line at 0 {(line, start, end)}")
    run, start, end = t.getAttributeRun(0, True)
    attributes = dict(run) if isinstance(run, dict) else dict(a.split(":", 1) for a in run)
    expect((start, end) == (0, 1), f"{FIELDS[1]}: attribute run [{start}, {end})")
    expect(attributes.get("language") == "pt-BR" and attributes.get("weight") == "700",
        f"{FIELDS[1]}: attributes {attributes}")
    box = fields[1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, width, height = t.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    expect(width > 0 and height > 0 and box.x <= x < box.x + box.width and box.y <= y < box.y + box.height,
        f"{FIELDS[1]}: its digit at {(x, y, width, height)}, the field at {box}")
    expect(wait_for("text-changed events", lambda: seen("object:text-changed:insert", FIELDS[7])),
        "no text-changed:insert event for the eighth field")
    do_click(somar)
    ok = open_box(app, "PARABÉNS VOCÊ ACABA DE GANHAR.", "the typical game")
    expect(seen("window:activate", APP_NAME) or wait_for("window:activate of the box",
        lambda: seen("window:activate", APP_NAME)), "no window:activate for the box")
    shown = marker_states(board)
    # The blue markers cover the green ones: only the colour on top is showing, once per ring position.
    expect(not any(shown["VERDE"]) and not any(shown["VERMELHA"]) and all(shown["AZUL"]),
        f"markers after the typical game: {shown}")
    expect(somar.description == "TODAS AS LINHAS SOMAM 15.", f"SOMAR after a win: description {somar.description!r}")
    if ok:
        dismiss_box(app, ok, "the typical game")

    # Reset, through its button.
    do_click(reiniciar)
    wait_for("the board to be cleared", lambda: all(text_of(f) == "" for f in fields))
    shown = marker_states(board)
    expect(not any(shown["VERDE"]) and not any(shown["VERMELHA"]) and not any(shown["AZUL"]),
        f"markers after the reset: {shown}")
    expect(wait_for("SOMAR's description to go with the reset", lambda: somar.description == ""),
        f"SOMAR after the reset: {somar.description!r}")

    # A losing board: the total warning first, then the closing message; the lines through field 8 are wrong.
    set_fields(fields, ["2", "7", "6", "9", "1", "4", "3", "9"])
    do_click(somar)
    ok = open_box(app, "VOCE ESTÁ USANDO NÚMEROS INCORRETOS OU REPETIDOS.", "the total warning")
    if ok:
        dismiss_box(app, ok, "the total warning")
    ok = open_box(app, "NÃO FOI DESTA VEZ. TENTE NOVAMENTE.", "the losing board")
    shown = marker_states(board)
    wrong = sorted({LINES[RING_LINES[r] - 1] for r in range(16) if shown["VERMELHA"][r]})
    right = sorted({LINES[RING_LINES[r] - 1] for r in range(16) if shown["VERDE"][r]})
    expect(wrong == sorted([LINES[2], LINES[5], LINES[6]]), f"red markers name the lines {wrong}")
    expect(len(right) == 5 and not set(right) & set(wrong), f"green markers name the lines {right}")
    expect(not any(shown["AZUL"]), "blue markers after a losing board")
    # What the check button and a field tell after their names: the lines' results, in the check's order.
    expect(somar.description == "SOMAM 15: LINHA DE CIMA, LINHA DO MEIO, COLUNA DA ESQUERDA, COLUNA DO MEIO, "
        "DIAGONAL DO CANTO INFERIOR ESQUERDO AO SUPERIOR DIREITO. NÃO SOMAM 15: LINHA DE BAIXO, COLUNA DA DIREITA, "
        "DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO.", f"SOMAR on a losing board: {somar.description!r}")
    expect(fields[7].description == "LINHA DE BAIXO NÃO SOMA 15, COLUNA DA DIREITA NÃO SOMA 15, "
        "DIAGONAL DO CANTO SUPERIOR ESQUERDO AO INFERIOR DIREITO NÃO SOMA 15.",
        f"{FIELDS[7]} on a losing board: {fields[7].description!r}")
    expect(fields[1].description == "LINHA DE CIMA SOMA 15, COLUNA DO MEIO SOMA 15.",
        f"{FIELDS[1]} on a losing board: {fields[1].description!r}")
    if ok:
        dismiss_box(app, ok, "the losing board")

    # An empty field: the error box, an alert as well.
    do_click(reiniciar)
    wait_for("the board to be cleared", lambda: all(text_of(f) == "" for f in fields))
    do_click(somar)
    ok = open_box(app, "ALGUM CAMPO ESTÁ VAZIO - PARA MAIORES DETALHES SOBRE O JOGO CLIQUE NO BOTÃO AJUDA.",
        "the error box")
    if ok:
        dismiss_box(app, ok, "the error box")

    pyatspi.Registry.deregisterEventListener(on_event, "object:text-changed", "object:state-changed:focused",
        "window:activate", "object:children-changed")
    if failures:
        print(f"{len(failures)} failure(s)", file=sys.stderr)
        return 1
    print("passed: the game played and read through AT-SPI alone")
    return 0


if __name__ == "__main__":
    sys.exit(main())
