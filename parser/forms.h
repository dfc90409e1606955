// What every parser of Q, the compiler's included, decides alike from the
// current token alone.
#pragma once

#include <cstdint>

#include "lexer/token.h"

namespace parser {

// The classes that can start a term of an expression.
constexpr bool startsTerm(std::uint8_t syn) {
    switch (syn) {
    case lexer::TK_IDF:
    case lexer::TK_CSTENUM:
    case lexer::TK_CSTECHAINE:
    case lexer::TK_FONC_IDF:
    case lexer::TK_PAROUV:
    case lexer::TK_NON:
    case lexer::TK_CSTELOG:
    case lexer::TK_FONC_EXP:
    case lexer::TK_ELEMENT:
    case lexer::TK_FONC_EXP2:
    case lexer::TK_NIL:
        return true;
    default:
        return false;
    }
}

// The words that close an instruction list, and the semicolon: before them
// an instruction is empty.
constexpr bool endsInstruction(std::uint8_t syn) {
    switch (syn) {
    case lexer::TK_FINTANTQUE:
    case lexer::TK_SINON:
    case lexer::TK_FSI:
    case lexer::TK_FIN:
    case lexer::TK_FPOUR:
    case lexer::TK_POINTVIRGULE:
        return true;
    default:
        return false;
    }
}

}  // namespace parser
