// Where the shell finds the files its windows show.
//
// Work files (listings, sources) are read in the current directory. Help
// texts are looked for there first, then in the installed data folder
// (share/kelmar-q beside the program's bin/), then in the source tree's
// data/ folder for a program run from its build directory. Names are
// matched without regard to case everywhere, so "Aidequad.txt" and
// "aidequad.txt" are the same file.
#pragma once

#include <string>

namespace shell {

// The help texts, by the names the shell uses.
namespace help {
inline constexpr const char* kCompilers = "aidecomp.txt";
inline constexpr const char* kGrammar = "aidegram.txt";
inline constexpr const char* kLanguage = "aidelang.txt";
inline constexpr const char* kEnvironment = "Envkq.Txt";
inline constexpr const char* kQuadruples = "Aidequad.txt";
inline constexpr const char* kSemantic = "Aidesem.txt";
inline constexpr const char* kLexical = "aidelex.txt";
inline constexpr const char* kSyntax = "aidesynt.txt";
inline constexpr const char* kTables = "aidetabl.txt";
inline constexpr const char* kInterpreter = "aideinte.txt";
inline constexpr const char* kDemo = "demo-kq.txt";
}  // namespace help

bool isHelpText(const std::string& name);

// The path to open for a file shown in a window or printed: the existing
// file the name designates, or the name itself when there is none (opening
// it then fails with the reason to report).
std::string viewedFilePath(const std::string& name);

}  // namespace shell
