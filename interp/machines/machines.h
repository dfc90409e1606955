// The abstract machines of Q: lists, arrays and vectors, structures,
// files, the character machine and the number machine.
//
// The dispatch loop sends every quadruple of a machine family to its
// operation here, one file per family. An operation that a family does
// not provide yet ends the run cleanly with a run-time message naming its
// COP (raiseUnavailable), never with a crash or a wrong result: the
// declarations of arrays and structures ("Dt", "Ds") are here because
// LIRE, ECRIRE and assignment need the objects they create.
#pragma once

#include "interp/execution.h"

namespace interp::machines {

// Lists (lists.cpp): "Allouer", "Aff_adr", "Aff_val", "Valeur", "Suivant",
// "Liberer", "CREER_LISTE".
void listOperation(Execution& x, const Instruction& in);
// Arrays and vectors (arrays.cpp): "Dt", "Aff_element", "Element",
// "INIT_VECTEUR", "INIT_TABLEAU".
void arrayOperation(Execution& x, const Instruction& in);
// Structures (structures.cpp): "Ds", "AFF_STRUCT", "STRUCT", "INIT_STRUCT".
void structureOperation(Execution& x, const Instruction& in);
// Files (files.cpp): "Df", "Ouvrir", "LIREDIR", "ECRIREDIR", "LIRESEQ",
// "RAJOUTER", "ECRIRESEQ", "AFF_ENTETE", "ENTETE", "Alloc_bloc",
// "Finfich", "Fermer".
void fileOperation(Execution& x, const Instruction& in);
// Character and number machines (character_number_machines.cpp):
// "CREER_MCAR", "CREER_MNOMBRE", "LIRECAR", "Nbrcar", "LIRENOMBRE",
// "Nbrnombre".
void characterNumberOperation(Execution& x, const Instruction& in);

// The one-dimensional vector lines of the trace ("Contenu de la
// caractéristique : " and the three after it), shared by "Dt" and "Ds".
void traceArrayContent(Execution& x, Address descriptor);

}  // namespace interp::machines
