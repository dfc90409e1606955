// The tracing recursive-descent parser of kelparse.
//
// One procedure per grammar procedure of Q, each writing its rule text into
// the trace as it applies it and, after every token it accepts, the class of
// the new current token ("Unité : n"). It looks one token ahead, never
// backtracks and stops at the first error: a token that does not fit raises
// the syntax error numbered at that point, which ends the pass. Its only
// state besides the scanner is the file-type flag, one for the whole
// program, and the nesting depth that bounds its recursion.
//
// The procedures live in three files by part of the grammar: declarations
// and types, instructions, expressions; this class is the place they meet.
#pragma once

#include "console/text_file.h"
#include "lexer/scanner.h"
#include "lexer/token.h"
#include "parser/rules.h"

namespace parser {

class TracingParser {
public:
    TracingParser(lexer::Scanner& scanner, console::TextOutput& trace)
        : scanner_(scanner), trace_(trace) {}

    // Scans the first token and lists its class.
    void readFirstToken();
    // Parses the whole source, from the first token to the end of the
    // source. Returns only when the program is valid.
    void parseProgram();

private:
    // Tracing and tokens (tracing_parser.cpp).
    bool at(lexer::TokenClass syn) const { return scanner_.token().syn == syn; }
    void accept();
    void expect(lexer::TokenClass syn, int error);
    [[noreturn]] void fail(int error);
    void writeRule(Rule rule);
    void writeUnit();

    // Program and modules (tracing_parser.cpp).
    void module();

    // Declarations and types (parse_declarations.cpp).
    void declarations();
    void identifierList();
    void declaration();
    void fileBufferPart();
    void field();
    void type();
    void fileType();
    void fileElementType();
    void structureType();
    void fieldList();
    void listType();
    void listElementType();
    void typeNameList();

    // Instructions (parse_instructions.cpp).
    void instructionList();
    void instruction();
    bool instructionIsEmpty() const;
    void whileInstruction();
    void ifInstruction();
    void procExpInstruction();
    void readInstruction();
    void writeInstruction();
    void createCharMachine();
    void setElementInstruction();
    void initInstruction();
    void initItem();
    void forInstruction();
    void procExp2Instruction();
    void callInstruction();
    void procIdfIdfInstruction();
    void procExp3Instruction();
    void openInstruction();
    void threeExpressionArguments();
    void assignment();

    // Expressions (parse_expressions.cpp).
    void expression();
    void expressionList();
    void simpleExpression();
    void term();
    void factor();
    void identifierFactor();
    void predefinedFunction();

    lexer::Scanner& scanner_;
    console::TextOutput& trace_;
    bool fileTypeFlag_ = false;  // a FICHIER type waits for its BUFFER part
    int depth_ = 0;              // nesting of the recursive procedures
};

// The syntax error number of a check that has no message (the heading
// alone).
constexpr int kNoMessage = 0;

}  // namespace parser
