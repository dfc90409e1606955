// The two constants lists shared by all modules.
//
// The short list holds numbers, VRAI, FAUX and NIL; the string list holds
// quoted texts, file header letters and the names of called modules. A
// constant's rank in its list (from 1) is the Adresse of every object that
// stands for it, in whatever module: the interpreter gives each node one
// value cell. Each node remembers the module that used it last and the
// object it has there, so that a module gets one object per constant.
//
// Module names and quoted texts share the string list but are told apart:
// a program may call an action A and also write the text 'A', and each must
// keep its own object (the reference to a module is no text to write).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace compiler {

struct ConstantNode {
    std::string text;
    bool moduleName = false;           // a called module's name, in the string list
    std::optional<std::uint32_t> cell; // filled by the interpreter; empty after compilation
    std::uint8_t object = 0;           // object number in the module that used it last
    std::uint8_t module = 0;           // that module's number
};

using ConstantsList = std::vector<ConstantNode>;  // the counter is its size

struct ConstantsLists {
    ConstantsList shortList;
    ConstantsList stringList;
};

// The outcome of looking a constant up for the module being compiled.
struct ConstantLookup {
    int object = 0;  // the object to use, or 0 when the caller must create one
    int rank = 0;    // the constant's rank in its list
};

// Applies the constant rule: finds the node (text and kind) or appends one,
// and rebinds it to `module`, whose next object will be `nextObject`.
ConstantLookup lookUpConstant(ConstantsList& list, const std::string& text, bool moduleName,
                              int module, int nextObject);

}  // namespace compiler
