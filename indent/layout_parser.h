// The indenter's parser: the grammar of Q, laid out as it is parsed.
//
// The procedures, their checks and their error numbers are those of every
// parser of Q; instead of a trace, they start new lines and move the
// indentation around the parts they recognise (declarations under SOIT,
// bodies under DEBUT, TANTQUE, SI, SINON and POUR, one instruction per
// line). The tokens themselves are written by the scanner as they are
// accepted. Like every parser of Q it looks one token ahead, never
// backtracks and stops at the first error; its recursion is bounded by the
// same nesting limit.
//
// The procedures live in three files by part of the grammar: declarations
// and types, instructions, expressions; this class is the place they meet.
#pragma once

#include "indent/indent_scanner.h"
#include "indent/layout.h"
#include "lexer/token.h"

namespace indent {

class LayoutParser {
public:
    LayoutParser(IndentScanner& scanner, Layout& layout) : scanner_(scanner), layout_(layout) {}

    void readFirstToken() { scanner_.nextToken(); }
    // Parses and lays out the whole source. Returns only when the program
    // is valid; the last token is then still to be written.
    void parseProgram();

private:
    // Tokens and errors (layout_parser.cpp).
    bool at(lexer::TokenClass syn) const { return scanner_.token().syn == syn; }
    void accept() { scanner_.nextToken(); }
    void expect(lexer::TokenClass syn, int error);
    [[noreturn]] void fail(int error);

    // One level of recursion for as long as it lives; past the limit the
    // pass ends with the nesting error.
    class Nesting {
    public:
        explicit Nesting(LayoutParser& parser);
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    // Program and modules (layout_parser.cpp).
    void module();
    void moduleHeading(bool isAction);
    void body();

    // Declarations and types (layout_declarations.cpp).
    void declarations();
    void identifierList();
    void declaration();
    void fileBufferPart();
    void typeNameList();
    void field();
    void fieldList();
    void type();
    void fileType();
    void fileElementType();
    void structureType();
    void listType();
    void listElementType();

    // Instructions (layout_instructions.cpp).
    void instructionList();
    void indentedInstructionList();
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
    void assignment();

    // Expressions (layout_expressions.cpp).
    void expression();
    void expressionList();
    void simpleExpression();
    void term();
    void factor();
    void identifierFactor();
    void predefinedFunction();

    IndentScanner& scanner_;
    Layout& layout_;
    bool fileTypeFlag_ = false;  // a FICHIER type waits for its BUFFER part
    int depth_ = 0;              // nesting of the recursive procedures
};

// The syntax error number of a check that has no message (the heading
// alone).
constexpr int kNoMessage = 0;

}  // namespace indent
