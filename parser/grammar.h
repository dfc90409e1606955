// The grammar of Q, walked once for every parser that follows it.
//
// One procedure per grammar procedure of Q, the rule as its first comment:
// the sequence of tokens each accepts, its checks and their error numbers
// are written here and nowhere else. It looks one token ahead, never
// backtracks and stops at the first error. What a parser makes of the walk
// is told through GrammarActions at fixed points: the tracing parser writes
// a rule text where the walk names a rule, the indenter starts lines and
// moves its indentation where the walk names a point of the layout; each
// ignores the other's points.
//
// The procedures live in three files by part of the grammar (declarations
// and types, instructions, expressions) besides the program and modules in
// grammar.cpp; this class is the place they meet. Its only state is the
// file-type flag, one for the whole program, and the nesting depth that
// bounds its recursion (kMaxNesting, parser/nesting.h).
#pragma once

#include "lexer/token.h"
#include "parser/rules.h"

namespace parser {

// Places of the walk where a layout changes: each names what was just
// recognised or what comes next.
enum class LayoutPoint {
    DeclarationsStart,   // SOIT of a program or module is next
    DeclarationsOpened,  // after that SOIT: its declarations go one step right
    DeclarationNext,     // a further declaration starts (a repeated SOIT may come first)
    DeclarationEnded,    // after a declaration's semicolon
    DeclarationsEnded,   // the declarations of a program or module are over, DEBUT is next
    ModuleNext,          // an ACTION or FONCTION is next
    ModuleNamed,         // the name of a module was just accepted
    BlockOpened,         // a body starts: after DEBUT, the condition of a loop or SI, SINON
    BlockClosed,         // a body ends: before FIN, FINTANTQUE, SINON, FSI, FINPOUR
    InstructionsStart,   // the first instruction of a list is next
    InstructionNext,     // after the semicolon between two instructions
};

class GrammarActions {
public:
    virtual ~GrammarActions() = default;

    // The scanner's current and previous tokens: the walk keeps these
    // references, so they must stay the same objects, updated in place.
    virtual const lexer::Token& token() const = 0;
    virtual const lexer::Token& previous() const = 0;
    // The scanner stands on the end marker of the source.
    virtual bool atEndMarker() const = 0;
    // Takes the current token and reads the next.
    virtual void accept() = 0;
    // Syntax error `error` at the current token; ends the pass.
    [[noreturn]] virtual void fail(int error) = 0;
    // The source nests deeper than kMaxNesting; ends the pass.
    [[noreturn]] virtual void nestingTooDeep() = 0;

    virtual void rule(Rule) {}
    virtual void layout(LayoutPoint) {}
};

class Grammar {
public:
    explicit Grammar(GrammarActions& actions)
        : act_(actions), token_(actions.token()), previous_(actions.previous()) {}

    // The whole source, from the current token to the end of the source.
    // Returns only when the program is valid.
    void parseProgram();

private:
    bool at(lexer::TokenClass syn) const { return token_.syn == syn; }
    void accept() { act_.accept(); }
    void expect(lexer::TokenClass syn, int error) {
        if (!at(syn)) act_.fail(error);
        accept();
    }

    // One level of recursion for as long as it lives.
    class Nesting {
    public:
        explicit Nesting(Grammar& grammar);
        ~Nesting() { --depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        int& depth_;
    };

    // Program and modules (grammar.cpp).
    void module();
    void body();

    // Declarations and types (grammar_declarations.cpp).
    void declarations();
    void listOf(lexer::TokenClass syn, int error);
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

    // Instructions (grammar_instructions.cpp).
    void instructionList();
    void blockOfInstructions();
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

    // Expressions (grammar_expressions.cpp).
    void expression();
    void expressionList();
    void simpleExpression();
    void term();
    void factor();
    void identifierFactor();
    void predefinedFunction();

    GrammarActions& act_;
    const lexer::Token& token_;
    const lexer::Token& previous_;
    bool fileTypeFlag_ = false;  // a FICHIER type waits for its BUFFER part
    int depth_ = 0;              // nesting of the recursive procedures
};

// The syntax error number of a check that has no message (the heading
// alone).
constexpr int kNoMessage = 0;

}  // namespace parser
