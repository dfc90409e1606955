// A shell on a plain Screen, driven by a script of keys, for unit tests.
//
// The platform hands out the scripted keys and then reports the end of
// the input (which ends a shell loop with console::ProgramStop), records
// the programs the shell starts instead of starting them (each ends as
// `childEnd` says), and gives a fixed time of day.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "console/program.h"
#include "console/screen.h"
#include "shell/paint.h"
#include "shell/shell.h"

namespace shell::testing {

class ScriptedPlatform : public Platform {
public:
    std::deque<console::Key> keys;
    std::vector<std::vector<std::string>> started;  // program name, then its arguments
    std::function<void(const std::string&)> childBody;  // what a "started" child does
    bool programsExist = true;
    ChildRun childEnd{true, true, 0, 0, 0, {}, {}};  // how a started child ends
    std::chrono::system_clock::time_point clock{};
    std::function<void()> beforeEachKey;  // looks at the screen a key is read on
    console::MouseReport mouse;  // what the last extKey(kMouse) reported

    std::optional<console::Key> readKey() override {
        if (beforeEachKey) beforeEachKey();
        if (keys.empty()) return std::nullopt;
        const console::Key k = keys.front();
        keys.pop_front();
        return k;
    }
    void pause(int) override {}
    ChildRun runChild(const std::string& name, const std::vector<std::string>& args) override {
        if (!programsExist) return ChildRun{};
        std::vector<std::string> call = {name};
        call.insert(call.end(), args.begin(), args.end());
        started.push_back(call);
        if (childBody && childEnd.started) childBody(name);
        return childEnd;
    }
    std::chrono::system_clock::time_point now() override { return clock; }
    console::MouseReport lastMouse() const override { return mouse; }
};

// The help texts in `dir`, where the shell looks for them first: a test
// program is not one the shell lets read the source tree's data.
inline void copyHelpTexts(const std::string& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(KELMAR_SOURCE_DATA_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".txt" || ext == ".Txt") std::filesystem::copy_file(entry.path(), std::filesystem::path(dir) / entry.path().filename());
    }
}

// Keys written compactly.
inline console::Key ch(char c) { return console::charKey(static_cast<std::uint8_t>(c)); }
inline console::Key ext(std::uint8_t scan) { return console::extKey(scan); }
inline const console::Key kEnter = console::charKey(13);
inline const console::Key kEsc = console::charKey(27);

struct ScriptedShell {
    console::Screen screen;
    ScriptedPlatform platform;
    Shell shell{screen, platform};

    // Characters as keys; a line end is the Enter key, as on the terminal.
    void type(const std::string& text) {
        for (char c : text) platform.keys.push_back(c == '\n' ? kEnter : ch(c));
    }
    void press(console::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) platform.keys.push_back(k);
    }
    // Runs `body` until it returns or the script runs out.
    void run(const std::function<void()>& body) {
        try {
            body();
        } catch (const console::ProgramStop&) {
        }
    }
    // Screen row (1..25) as UTF-8.
    std::string row(int r) const {
        const std::string dump = screen.textDump();
        std::size_t start = 0;
        for (int i = 1; i < r; ++i) start = dump.find('\n', start) + 1;
        return dump.substr(start, dump.find('\n', start) - start);
    }
    char32_t at(int col, int row) const { return screen.cell(col, row).ch; }
    std::uint8_t attrAt(int col, int row) const { return screen.cell(col, row).attr; }
};

}  // namespace shell::testing
