#!/usr/bin/env python3
"""Writes a case's `keys` from its readable `keys.src`.

In keys.src, text stands for itself and <Name> for a key: <Enter>, <Esc>,
<Tab>, <BackTab>, <Backspace>, <Up> <Down> <Left> <Right> <Home> <End>
<PgUp> <PgDn> <Ins> <Del>, <F1> ... <F10>, <Shift-...>, <Ctrl-...> and
<Alt-...> of those that have them, <Ctrl-x> and <Alt-x> for a letter x,
<lt> for '<', <Click-C-R> for a press and release of the left mouse button
on screen column C, row R (from 1), <PasteStart> and <PasteEnd> for the marks
a terminal puts around pasted text. Line ends in keys.src are ignored, so a
script can be laid out on several lines.

    make_keys.py CASE_DIR...
"""
import re
import sys

ESC = "\x1b"
CSI = ESC + "["
# Keys and the bytes an xterm sends for them.
KEYS = {
    "Enter": "\r", "Esc": ESC + "\0", "Tab": "\t", "BackTab": CSI + "Z", "Backspace": "\x7f", "lt": "<",
    "Up": CSI + "A", "Down": CSI + "B", "Right": CSI + "C", "Left": CSI + "D",
    "Home": CSI + "H", "End": CSI + "F", "PgUp": CSI + "5~", "PgDn": CSI + "6~",
    "Ins": CSI + "2~", "Del": CSI + "3~",
    "F1": ESC + "OP", "F2": ESC + "OQ", "F3": ESC + "OR", "F4": ESC + "OS",
    "F5": CSI + "15~", "F6": CSI + "17~", "F7": CSI + "18~", "F8": CSI + "19~", "F9": CSI + "20~", "F10": CSI + "21~",
    "Alt-Backspace": ESC + "\x7f",
    "PasteStart": CSI + "200~", "PasteEnd": CSI + "201~",
}
# Modifier parameters of xterm's sequences.
MODS = {"Shift": "2", "Alt": "3", "Ctrl": "5"}


def modified(mod, name):
    base = KEYS[name]
    m = MODS[mod]
    if base.startswith(CSI) and base.endswith("~"):
        return base[:-1] + ";" + m + "~"
    if base.startswith(CSI):
        return CSI + "1;" + m + base[-1]
    if base.startswith(ESC + "O"):
        return CSI + "1;" + m + base[-1]
    raise ValueError(name)


def key(name):
    if name in KEYS:
        return KEYS[name]
    click = re.fullmatch(r"Click-(\d+)-(\d+)", name)
    if click:
        col, row = click.groups()
        return "%s<0;%s;%sM%s<0;%s;%sm" % (CSI, col, row, CSI, col, row)
    mod, _, rest = name.partition("-")
    if mod == "Ctrl" and len(rest) == 1 and rest.isalpha():
        return chr(ord(rest.upper()) - 64)
    if mod == "Alt" and len(rest) == 1:
        return ESC + rest.lower()
    if mod in MODS and rest in KEYS:
        return modified(mod, rest)
    raise ValueError("unknown key <%s>" % name)


def translate(src):
    out = []
    for piece in re.split(r"(<[^<>\s]+>)", src.replace("\n", "")):
        out.append(key(piece[1:-1]) if piece.startswith("<") and piece.endswith(">") else piece)
    return "".join(out)


for case in sys.argv[1:]:
    with open(case + "/keys.src", encoding="utf-8") as f:
        data = translate(f.read())
    with open(case + "/keys", "wb") as f:
        f.write(data.encode("utf-8"))
