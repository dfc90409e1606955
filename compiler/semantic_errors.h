// Semantic errors: their numbers, their messages, and the routine that
// reports one.
//
// The core never writes an error itself: a failed check throws
// SemanticFault with its number, and the compile driver, which owns the
// files, turns it into the error block under the offending source line
// (reportSemanticError). The core can thus be driven by tests and by the
// interpreter without a screen, and the first error still ends the pass.
#pragma once

#include <string>
#include <string_view>

#include "lexer/scanner.h"

namespace compiler {

// The checks, by the number the student sees.
enum SemanticErrorNumber : int {
    kErrTabidfFull = 2,
    kErrUndeclared = 3,
    kErrDoubleSpecification = 5,
    kErrNotBoolean = 6,
    kErrNotList = 7,
    kErrParameterNotDeclared = 9,
    kErrNotNumberMachine = 10,
    kErrNotCharMachine = 11,
    kErrIndexNotInteger = 12,
    kErrTabobFull = 13,
    kErrIncompatibleTypes = 14,
    kErrTypeAndOperator = 15,
    kErrOperationParameters = 17,
    kErrAssignmentTypes = 18,
    kErrNotInteger = 19,
    kErrIndexCount = 20,
    kErrParameterIncompatible = 21,
    kErrPointerNotList = 22,
    kErrTabcompFull = 23,
    kErrTabtypFull = 26,
    kErrExpressionNotAllowed = 27,
    kErrTooManyBounds = 29,
    kErrNotStructure = 31,
    kErrFieldNotConstant = 32,
    kErrQuadruplesFull = 33,
    kErrDoubleDefinition = 35,
    kErrNotAnnounced = 36,
    kErrFunctionType = 37,
    kErrAnnouncementInModule = 38,
    kErrNotDefined = 39,
    kErrParameterNotFile = 40,
    kErrNotFile = 41,
    kErrNoSuchField = 42,
    kErrTooManyModules = 43,
    kErrNoHeader = 44,
    kErrNotString = 45,
    kErrZeroBound = 46,
};

// Thrown by the core when a check fails; carries the error number.
struct SemanticFault {
    int number = 0;
};

[[noreturn]] inline void fail(int number) { throw SemanticFault{number}; }

// The heading line of a semantic error block, internal text.
std::string semanticHeading();

// The message line of error n, internal text; empty for a number without a
// message (24, 25, 30 and any number outside the table). 29 carries the
// maximum number of bounds after its text.
std::string semanticMessage(int n);

// Writes the error block at the current token's start column, records
// failure, closes the pass files and ends the pass (console::ProgramStop).
[[noreturn]] void reportSemanticError(lexer::Scanner& scanner, int n);

}  // namespace compiler
