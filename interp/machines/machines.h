// The abstract machines of Q: lists, arrays and vectors, structures,
// files, the character machine and the number machine.
//
// The dispatch loop sends every quadruple of a machine family to its
// operation here, one file per family. Each operation reaches memory
// through the cell operations of Memory, so that a machine's values are
// created, copied, traced and released exactly as the other values are;
// what the heap cannot hold (the live list cells, the file descriptors'
// fields and their disk files) is kept in MachineState.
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

// Fills the fields of a structure block from `values`, starting at
// `next` (which moves past the values used): a scalar field takes one
// value, a vector field (its vector made when it has none) one per
// element; stops after `fieldCount` fields or when the values run out.
void fillFields(Execution& x, Address block, const TypeShape& type, const std::vector<Operand>& values,
                std::size_t& next, int line, std::size_t fieldCount = static_cast<std::size_t>(-1));
// Whether the operand is a parameter of the running module that already
// holds what the caller passed (its declaration then keeps it).
bool isGivenParameter(const Execution& x, const Operand& o);
// The type of a structure field: its letter, or its vector ("V5E").
const TypeShape& fieldType(Execution& x, const FieldShape& field);

// The one-dimensional vector lines of the trace ("Contenu de la
// caractéristique : " and the three after it), shared by "Dt" and "Ds".
void traceArrayContent(Execution& x, Address descriptor);

}  // namespace interp::machines
