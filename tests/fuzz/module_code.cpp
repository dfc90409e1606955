// Fuzz target: the interpreter's decoding of a module read back from its
// module table file.
//
// The input is the content of a $$$n.Tmp file. What the file reader takes
// is decoded as module 2 of a compiled program with three modules, as the
// interpreter decodes a module when execution first enters it: every
// operand is checked against the tables and the constants, and damaged
// tables are refused (DecodeFault) before anything could run from them.
// What is decoded must then hold together: one instruction per quadruple,
// every operand of a known operation decoded with a type, every trace
// header within the module's headers.
#include <cstdint>
#include <fstream>
#include <string>

#include "compiler/compile_driver.h"
#include "compiler/module_file.h"
#include "fuzz_support.h"
#include "interp/module_code.h"
#include "lexer/scanner.h"

namespace {

constexpr const char* kProgram =
    "SOIT a, b : ACTION; f : FONCTION(ENTIER); x, y : ENTIER; s : CHAINE; l : LISTE DE ENTIER;\n"
    "DEBUT x := f(2); s := 'texte'; APPEL a; APPEL b FIN\n"
    "ACTION a; SOIT t : TABLEAU(3) DE ENTIER; DEBUT y := x + 1; ECRIRE(s, y) FIN\n"
    "ACTION b; DEBUT SI x > 1 ECRIRE('vrai') SINON ECRIRE(VRAI) FSI FIN\n"
    "FONCTION f(n) : ENTIER; SOIT n : ENTIER; DEBUT f := n * 2 FIN\n";

// The program the decoded module belongs to, compiled once.
const compiler::CompilerState& compiledProgram() {
    static compiler::CompilerState state;
    static bool compiled = false;
    if (compiled) return state;
    compiled = true;
    const std::uint8_t* text = reinterpret_cast<const std::uint8_t*>(kProgram);
    fuzz::freshRun("prog.Alg", text, std::char_traits<char>::length(kProgram));
    lexer::PassFiles files;
    if (!files.source.open("prog.Alg")) fuzz::fault("the program cannot be opened");
    files.fcompil.create(lexer::kCompilerTitle);
    lexer::Scanner scanner(files);
    try {
        compiler::compileSource(scanner, state, nullptr);
    } catch (...) {
        fuzz::fault("the program of the module target does not compile");
    }
    files.closeAll();
    return state;
}

void checkDecoded(const interp::ModuleCode& m, const compiler::TableSet& tables) {
    if (m.pteurquad() != tables.pteurquad()) fuzz::fault("a quadruple was lost in decoding");
    for (const interp::Instruction& in : m.code) {
        // An operation outside the dispatch table stops the run before its
        // operands are looked at; they are not decoded.
        for (const interp::Operand* o : {&in.a, &in.b, &in.c})
            if (in.op != interp::Op::Unknown && o->type == nullptr) fuzz::fault("an operand was decoded without a type");
        if (std::size_t{in.headerStart} + in.headerLength > m.headers.size()) fuzz::fault("a trace header lies outside the headers");
    }
    if (m.objects.size() != tables.tabob.size() || m.lists.size() != tables.tabcomp.size())
        fuzz::fault("an object or a list was lost in decoding");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const compiler::CompilerState& state = compiledProgram();
    std::uint8_t length = 0;
    compiler::TableSet tables;
    std::string error;
    if (!compiler::parseModuleTables(std::string_view(reinterpret_cast<const char*>(data), size), length, tables, error))
        return 0;
    interp::TypeShapes shapes;
    const interp::DecodeContext context{&state, &shapes};
    try {
        const auto module = interp::decodeModule(2, length, tables, context);
        checkDecoded(*module, tables);
    } catch (const interp::DecodeFault& fault) {
        if (fault.reason.empty()) fuzz::fault("damaged tables refused without a reason");
    }
    return 0;
}
