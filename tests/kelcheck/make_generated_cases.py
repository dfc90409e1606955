#!/usr/bin/env python3
"""Writes the generated kelcheck cases: one program for each semantic error
the compiler can raise, programs at each table limit and one past it, and
sources too deeply nested to compile.

Each case gets `args` and `files/prog.Alg`; its `expected/` folder is made
by running the case with KELMAR_UPDATE_GOLDEN=1 and then checked by hand.
Run from anywhere: python3 tests/kelcheck/make_generated_cases.py
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def wrap(words, sep=", ", width=100):
    """Joins words with sep, breaking lines before `width` columns."""
    lines, line = [], ""
    for i, w in enumerate(words):
        piece = w + (sep if i < len(words) - 1 else "")
        if len(line) + len(piece) > width:
            lines.append(line.rstrip())
            line = ""
        line += piece
    lines.append(line.rstrip())
    return "\n".join(lines)


def identifiers(n):
    return ("SOIT " + wrap([f"i{k}" for k in range(1, n + 1)]) + " : ENTIER;\n"
            "DEBUT\nFIN\n")


def objects(constants):
    # One variable and `constants` distinct numbers in one ECRIRE.
    return ("SOIT n : ENTIER;\nDEBUT\nECRIRE(" +
            wrap([str(k) for k in range(1, constants + 1)]) + ")\nFIN\n")


def lists(n):
    # Every ECRIRE opens one complementary list.
    return "DEBUT\n" + ";\n".join("ECRIRE(1)" for _ in range(n)) + "\nFIN\n"


def tabtyp(fields):
    # One structure of `fields` integers: "(" + fields letters + ")".
    return ("SOIT s : STRUCTURE(" + wrap(["ENTIER"] * fields) + ");\n"
            "DEBUT\nFIN\n")


def file_header(fields):
    # A file of a structure of `fields` integers with a one-letter header:
    # "F(" + fields letters + ")" + "*S", extended where it stands.
    return ("SOIT f : FICHIER DE STRUCTURE(\n" + wrap(["ENTIER"] * fields) + "\n  )"
            "  ENTETE(CHAINE) BUFFER b;\nDEBUT\nFIN\n")


def quadruples(n):
    return "SOIT n : ENTIER;\nDEBUT\n" + ";\n".join("n := 1" for _ in range(n)) + "\nFIN\n"


def modules(n):
    names = [f"m{k}" for k in range(2, n + 2)]
    text = "SOIT " + wrap(names) + " : ACTION;\nDEBUT\nFIN\n"
    return text + "".join(f"ACTION {m};\nDEBUT\nFIN\n" for m in names[:29])


def bounds(n):
    return "SOIT t : TABLEAU(" + ",".join(["2"] * n) + ");\nDEBUT\nFIN\n"


def nesting(depth):
    opening = "\n".join(["(" * 50] * (depth // 50)) + "(" * (depth % 50)
    closing = "\n".join([")" * 50] * (depth // 50)) + ")" * (depth % 50)
    return "SOIT n : ENTIER;\nDEBUT\nn := " + opening + "\n1\n" + closing + "\nFIN\n"


# Each semantic error, by its number, with a program that raises it.
ERRORS = {
    "error-03-undeclared": "DEBUT\n  x := 1\nFIN\n",
    "error-05-declared-twice": "SOIT a, a : ENTIER;\nDEBUT\nFIN\n",
    "error-05-announced-name-declared": "SOIT x : ENTIER; x : ACTION;\nDEBUT\nFIN\n",
    "error-06-condition-not-boolean": "SOIT n : ENTIER;\nDEBUT\n  SI n ECRIRE(n) FSI\nFIN\n",
    "error-07-allouer-not-list": "SOIT n : ENTIER;\nDEBUT\n  ALLOUER(n)\nFIN\n",
    "error-09-parameter-not-declared":
        "SOIT a : ACTION;\nDEBUT\nFIN\nACTION a(p);\nSOIT q : ENTIER;\nDEBUT\nFIN\n",
    "error-10-not-number-machine": "SOIT n : ENTIER;\nDEBUT\n  n := NBRNOMBRE(n)\nFIN\n",
    "error-11-not-character-machine": "SOIT n : ENTIER;\nDEBUT\n  n := NBRCAR(n)\nFIN\n",
    "error-12-index-not-integer":
        "SOIT t : TABLEAU(5);\nDEBUT\n  ECRIRE(ELEMENT(t['a']))\nFIN\n",
    "error-14-operands-differ": "SOIT n : ENTIER;\nDEBUT\n  n := n + VRAI\nFIN\n",
    "error-14-integer-and-text": "SOIT n : ENTIER; b : BOOLEEN;\nDEBUT\n  b := n = 'x'\nFIN\n",
    "error-14-lirenombre-variable":
        "SOIT m : MACHINE_NOMBRE; c : CAR;\nDEBUT\n  LIRENOMBRE(m, c)\nFIN\n",
    "error-15-sign-before-boolean": "SOIT b : BOOLEEN;\nDEBUT\n  b := -VRAI\nFIN\n",
    "error-15-product-of-booleans": "SOIT b : BOOLEEN;\nDEBUT\n  b := b * b\nFIN\n",
    "error-17-aff-adr-value": "SOIT p : LISTE; n : ENTIER;\nDEBUT\n  AFF_ADR(p, n)\nFIN\n",
    "error-17-target-not-suited": "SOIT n : ENTIER;\nDEBUT\n  CREER_LISTE(n, [1])\nFIN\n",
    "error-17-too-many-structure-items":
        "SOIT s : (ENTIER, CHAINE);\nDEBUT\n  INIT_STRUCT(s, [1, 'a', 2])\nFIN\n",
    "error-17-group-beyond-field-bound":
        "SOIT s : (ENTIER, VECTEUR(2) DE CAR);\nDEBUT\n  INIT_STRUCT(s, [1, ['a', 'b', 'c']])\nFIN\n",
    "error-17-group-for-simple-field":
        "SOIT s : (ENTIER, CHAINE);\nDEBUT\n  INIT_STRUCT(s, [1, ['a']])\nFIN\n",
    "error-17-group-beyond-element-fields":
        "SOIT v : VECTEUR(2) DE (ENTIER, CHAINE);\nDEBUT\n  INIT_VECTEUR(v, [[1, 'a', 2]])\nFIN\n",
    "error-17-group-for-simple-element":
        "SOIT v : VECTEUR(2);\nDEBUT\n  INIT_VECTEUR(v, [[1, 2]])\nFIN\n",
    "error-18-assignment": "SOIT n : ENTIER;\nDEBUT\n  n := 'a'\nFIN\n",
    "error-18-nil-with-integer": "SOIT n : ENTIER; b : BOOLEEN;\nDEBUT\n  b := n = NIL\nFIN\n",
    "error-18-nil-equals-nil": "SOIT b : BOOLEEN;\nDEBUT\n  b := NIL = NIL\nFIN\n",
    "error-18-pour-start": "SOIT i : ENTIER;\nDEBUT\n  POUR i := 'a', 10 FPOUR\nFIN\n",
    "error-18-aff-struct-value":
        "SOIT s : (ENTIER, CHAINE); b : BOOLEEN;\nDEBUT\n  AFF_STRUCT(s, 2, b)\nFIN\n",
    "error-19-pour-limit": "SOIT i : ENTIER;\nDEBUT\n  POUR i := 1, 'z' FPOUR\nFIN\n",
    "error-19-caract-index": "SOIT s : CHAINE;\nDEBUT\n  s := CARACT(s, 'a')\nFIN\n",
    "error-20-index-count":
        "SOIT t : VECTEUR(3);\nDEBUT\n  ECRIRE(ELEMENT(t[1, 2]))\nFIN\n",
    "error-20-aff-element-index-count":
        "SOIT t : TABLEAU(3, 3);\nDEBUT\n  AFF_ELEMENT(t[1], 2)\nFIN\n",
    "error-21-longchaine": "SOIT n : ENTIER;\nDEBUT\n  n := LONGCHAINE(n)\nFIN\n",
    "error-21-ouvrir-mode":
        "SOIT f : FICHIER DE ENTIER BUFFER b;\nDEBUT\n  OUVRIR(f, 'data.txt', 'X')\nFIN\n",
    "error-21-lireseq-variable":
        "SOIT f : FICHIER DE ENTIER BUFFER b; s : CHAINE;\nDEBUT\n  LIRESEQ(f, s)\nFIN\n",
    "error-27-lire-list": "SOIT l : LISTE;\nDEBUT\n  LIRE(l)\nFIN\n",
    "error-27-lire-vector-of-structures":
        "SOIT t : VECTEUR(2) DE (ENTIER, CHAINE);\nDEBUT\n  LIRE(t)\nFIN\n",
    "error-31-struct-not-structure": "SOIT n : ENTIER;\nDEBUT\n  ECRIRE(STRUCT(n, 1))\nFIN\n",
    "error-32-field-not-constant":
        "SOIT s : (ENTIER, CHAINE); k : ENTIER;\nDEBUT\n  ECRIRE(STRUCT(s, k))\nFIN\n",
    "error-35-announced-twice": "SOIT a : ACTION; a : ACTION;\nDEBUT\nFIN\n",
    "error-35-defined-twice":
        "SOIT a : ACTION;\nDEBUT\nFIN\nACTION a;\nDEBUT\nFIN\nACTION a;\nDEBUT\nFIN\n",
    "error-36-appel-not-announced": "DEBUT\n  APPEL p\nFIN\n",
    "error-36-definition-not-announced": "DEBUT\nFIN\nACTION q;\nDEBUT\nFIN\n",
    "error-36-function-call-not-announced":
        "SOIT n : ENTIER;\nDEBUT\n  n := f(1)\nFIN\n",
    "error-37-function-type":
        "SOIT f : FONCTION(ENTIER);\nDEBUT\nFIN\nFONCTION f(x) : CHAINE;\n"
        "SOIT x : ENTIER;\nDEBUT\nFIN\n",
    "error-38-announcement-in-module":
        "SOIT a : ACTION;\nDEBUT\nFIN\nACTION a;\nSOIT b : ACTION;\nDEBUT\nFIN\n",
    "error-39-announced-not-defined":
        "SOIT a, b : ACTION;\nDEBUT\nFIN\nACTION a;\nDEBUT\nFIN\n",
    "error-40-ouvrir-not-file": "SOIT n : ENTIER;\nDEBUT\n  OUVRIR(n, 'x', 'N')\nFIN\n",
    "error-41-fermer-not-file": "SOIT n : ENTIER;\nDEBUT\n  FERMER(n)\nFIN\n",
    "error-42-no-such-field":
        "SOIT s : (ENTIER, CHAINE);\nDEBUT\n  ECRIRE(STRUCT(s, 3))\nFIN\n",
    "error-42-field-zero":
        "SOIT s : (ENTIER, CHAINE);\nDEBUT\n  ECRIRE(STRUCT(s, 0))\nFIN\n",
    "error-42-aff-struct-field":
        "SOIT s : (ENTIER); x : ENTIER;\nDEBUT\n  AFF_STRUCT(s, 2, x)\nFIN\n",
    "error-42-header-field":
        "SOIT f : FICHIER DE ENTIER ENTETE(ENTIER) BUFFER b;\nDEBUT\n  ECRIRE(ENTETE(f, 2))\nFIN\n",
    "error-44-no-header":
        "SOIT f : FICHIER DE ENTIER BUFFER b;\nDEBUT\n  ECRIRE(ENTETE(f, 1))\nFIN\n",
    "error-45-caract-not-string": "SOIT n : ENTIER;\nDEBUT\n  ECRIRE(CARACT(n, 1))\nFIN\n",
    "error-46-zero-bound": "SOIT t : TABLEAU(0);\nDEBUT\nFIN\n",
}

CASES = {
    "limit-identifiers-50": identifiers(50),
    "limit-identifiers-51": identifiers(51),
    "limit-objects-150": objects(149),
    "limit-objects-151": objects(150),
    "limit-lists-49": lists(49),
    "limit-lists-50": lists(50),
    "limit-tabtyp-254": tabtyp(252),
    "limit-tabtyp-255": tabtyp(253),
    "limit-tabtyp-file-header-254": file_header(249),
    "limit-tabtyp-file-header-255": file_header(250),
    "limit-quadruples-150": quadruples(150),
    "limit-quadruples-151": quadruples(151),
    "limit-modules-29": modules(29),
    "limit-modules-30": modules(30),
    "limit-bounds-5": bounds(5),
    "limit-bounds-6": bounds(6),
    "nesting-500-levels": nesting(500),
    "nesting-too-deep": nesting(1500),
}


def main():
    for name, source in {**ERRORS, **CASES}.items():
        case = os.path.join(HERE, name)
        os.makedirs(os.path.join(case, "files"), exist_ok=True)
        with open(os.path.join(case, "args"), "w") as f:
            f.write("prog.Alg\n")
        with open(os.path.join(case, "files", "prog.Alg"), "w") as f:
            f.write(source)


if __name__ == "__main__":
    main()
