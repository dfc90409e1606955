// What every fuzz target shares: a process that runs the passes headless in
// a private directory, one fresh run per input, and the checks that turn a
// silent misbehaviour into a reported fault.
//
// A pass is library code that ends by throwing console::ProgramStop after
// writing its result; a target runs it in-process, input after input, so
// the work directory is emptied before each run and standard input is
// /dev/null (the wait for Enter returns at once, and no terminal is ever
// taken over).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fuzz {

// Once per process, from LLVMFuzzerInitialize: standard input from
// /dev/null, no screen dump or hand-off variable, the headless terminal
// open, and a private work directory made current (removed at exit).
// Since the runs change directory, the relative paths among libFuzzer's
// arguments (corpus folders, inputs to replay) are made absolute, and
// crash inputs go to the directory the target was started in.
void prepareProcess(int* argc, char*** argv);

// Empties the work directory and writes `bytes` into the file `name`.
void freshRun(std::string_view name, const std::uint8_t* data, std::size_t size);

// Runs `pass`; a ProgramStop is its normal end on an error, with the
// failure status and Erreur.klq holding 0. Any other stop (a file that
// could not be read or written, in a directory where every file can) is a
// fault.
void runPass(const std::function<void()>& pass);

// Checks the files the run left: only regular files with names from
// `allowed` (a name ending with '*' stands for any name with that start),
// every listing (*.klq) and module table file (*.Tmp) valid UTF-8 but
// those named in `cut` (files a bound stopped in mid-write), and
// Erreur.klq, when present, "0" or "1".
void checkWorkFiles(std::initializer_list<std::string_view> allowed,
                    std::initializer_list<std::string_view> cut = {});

// Strict UTF-8: shortest forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Reports a fault found by a check and aborts, so that libFuzzer keeps the
// input.
[[noreturn]] void fault(const std::string& what);

// The whole content of a file ("" when it cannot be read).
std::string readFile(const std::string& path);

}  // namespace fuzz
