// Fuzz target: the editor's restore of its desktop file (kelpad-2.DSK) at
// start-up.
//
// Half of the inputs are taken as the whole file; the others patch the
// desktop file of an editor with two windows (pairs of a two-byte offset
// and a byte), so the object stream's checks past the signature are what
// decides. Either way the editor starts: it restores the desktop or says
// the file is damaged, and runs until its input ends.
#include <cstdint>
#include <string>

#include "console/files.h"
#include "console/screen.h"
#include "editor/desktop_file.h"
#include "editor/kelpad_app.h"
#include "editor/messages.h"
#include "editor/tv/input_source.h"
#include "fuzz_support.h"

namespace {

// Starts the editor on the desktop file there is, with `input` as its keys.
void startEditor(tv::ScriptedInput& input, const std::function<void(kelpad::KelpadApp&)>& after = {}) {
    console::Screen screen;
    kelpad::KelpadApp app(screen, input);
    try {
        app.start("");
        if (after) after(app);
        app.run();
    } catch (const tv::InputEnded&) {
    }
}

std::string goodDesktop() {
    std::string bytes;
    tv::ScriptedInput input;
    input.key(tv::kb::kEnter);
    startEditor(input, [&bytes](kelpad::KelpadApp& app) {
        app.openEditor("");
        app.openEditor("prog.Alg");
        bytes = kelpad::desktopBytes(app);
    });
    return bytes;
}

std::string patchedDesktop(const std::uint8_t* data, std::size_t size) {
    static const std::string good = goodDesktop();
    std::string bytes = good;
    for (std::size_t i = 0; i + 3 <= size && !bytes.empty(); i += 3) {
        const std::size_t offset = (static_cast<std::size_t>(data[i]) << 8 | data[i + 1]) % bytes.size();
        bytes[offset] = static_cast<char>(data[i + 2]);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::prepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::freshRun("prog.Alg", reinterpret_cast<const std::uint8_t*>("DEBUT FIN\n"), 10);
    const std::string bytes = (data[0] & 1) != 0 ? patchedDesktop(data + 1, size - 1)
                                                 : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!console::writeWholeFile(kelpad::text::kDesktopFile, bytes)) fuzz::fault("the desktop file cannot be written");
    tv::ScriptedInput input;
    for (int i = 0; i < 3; ++i) input.key(tv::kb::kEnter);
    startEditor(input);
    return 0;
}
