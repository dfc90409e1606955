// The nesting limit of the parsers of Q.
//
// A parser recurses once per level of nesting in the source (parentheses,
// NON, arguments of calls and predefined functions, instructions inside SI,
// TANTQUE and POUR), and the source's length is not bounded, so a program
// could nest deeper than any stack. Every recursive procedure holds a
// guard (the grammar walk's own, or a NestingGuard in the compiler's
// parser); past kMaxNesting levels the pass stops with a syntax error block
// of its own, outside the numbered messages.
#pragma once

#include <string_view>

#include "lexer/scanner.h"

namespace parser {

constexpr int kMaxNesting = 1000;
constexpr std::string_view kNestingMessage = "** Imbrication trop profonde";

// Writes the error block for a nesting past the limit, at the current
// token, records failure and ends the pass.
[[noreturn]] void nestingTooDeep(lexer::Scanner& scanner);

// One level of nesting for as long as it lives.
class NestingGuard {
public:
    NestingGuard(int& depth, lexer::Scanner& scanner);
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

}  // namespace parser
