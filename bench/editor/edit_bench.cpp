// Editing a 5 MB source stays instant: the editor's work per key does not
// grow with the text.
//
// A Q program of 5 MB is generated in a temporary directory, opened in an
// editor window of the framework (no terminal: keys come from a script and
// the screen is painted in memory after every key, as in the real loop),
// then typed in, moved through, searched and replaced, undone and saved.
// Each step prints its time; the run fails when a step misses its target.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "console/files.h"
#include "console/screen.h"
#include "editor/tv/application.h"
#include "editor/tv/desktop.h"
#include "editor/tv/edit_window.h"
#include "editor/tv/input_source.h"

namespace {

using Clock = std::chrono::steady_clock;
// The shift gives 5 * 1,048,576 = 5,242,880 bytes. It is a floor, not an exact size: the generator
// stops after the line that reaches it, then adds its ending.
constexpr std::size_t kTextBytes = 5u << 20;

// Each body line carries its number twice, so no two are alike, and holds "total" twice, which
// gives the replace step its many matches.
std::string generateProgram() {
    std::string text = "SOIT i, total DES ENTIERS;\n     nom UNE CHAINE;\nDEBUT\n";
    for (int n = 0; text.size() < kTextBytes; ++n)
        text += "  total := total + " + std::to_string(n) + " * (i - 7); nom := 'ligne " + std::to_string(n) +
                "'; { commentaire }\n";
    // The word is written once, just before the end, so a search from the top has to cross nearly
    // the whole text to find it.
    text += "  RARE := 1\nFIN\n";
    return text;
}

// Both times are in the same unit for a given step: the mean per key for the key steps, the whole
// duration for the others.
struct Result {
    const char* what;
    double ms;
    double targetMs;
};

double timeIt(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// Exits with 2 when the temporary folder or the file cannot be made, 1 when a target is missed or
// the undo fails, and 0 otherwise. The steps share one window, so each starts from the cursor and
// text the one before it left.
int main() {
    char pattern[] = "/tmp/kelpad-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 2;
    const std::string dir = pattern;
    const std::string file = dir + "/grand.Alg";
    if (!console::writeWholeFile(file, generateProgram())) return 2;

    console::Screen screen;
    tv::ScriptedInput input;
    tv::Application app(screen, input);
    // Plays the keys queued so far. Running out of keys is reported by an exception, which is the
    // normal end here, so the same loop can be entered again for the next step.
    const auto run = [&] {
        try {
            app.run();
        } catch (const tv::InputEnded&) {
        }
    };
    // Answers yes to whatever the editor asks, so no step waits for a user.
    tv::setEditorDialog([](tv::EditorRequest, tv::EditorDialogArgs&) { return tv::cm::kYes; });

    std::vector<Result> results;
    tv::EditWindow* window = nullptr;
    // The desktop takes over the window through the unique_ptr; the raw pointer kept here is only
    // borrowed, for the later steps.
    results.push_back({"open 5 MB", timeIt([&] {
                           window = static_cast<tv::EditWindow*>(app.desktop()->insertWindow(
                               std::make_unique<tv::EditWindow>(app.desktop()->extent(), file, 1)));
                       }),
                       1000});
    tv::EditorView& editor = *window->editor();
    // Half the text lies on each side of the cursor, so typing cannot profit from being near
    // either end.
    editor.setCursor(editor.buffer().size() / 2, false);

    constexpr int kKeys = 2000;
    // All keys are queued before the clock starts, so queuing is not measured. The result is a
    // mean: a target of 2 ms lets the 2000 keys take 4 s together, and a single slow key can hide
    // in it.
    const auto perKey = [&](const char* what, const std::function<void(int)>& push, double target) {
        for (int i = 0; i < kKeys; ++i) push(i);
        results.push_back({what, timeIt(run) / kKeys, target});
    };
    // Every fortieth key is Enter, giving 50 new lines in 2000 keys with 39 letters before each.
    perKey("type a key in the middle (per key)", [&](int i) { input.key(i % 40 == 39 ? tv::kb::kEnter : 'a' + i % 26); }, 2);
    perKey("arrow down (per key)", [&](int) { input.key(tv::kb::kDown); }, 2);
    perKey("page down (per key)", [&](int) { input.key(tv::kb::kPgDn); }, 2);
    perKey("backspace (per key)", [&](int) { input.key(tv::kb::kBackspace); }, 2);
    perKey("shift-up selecting (per key)", [&](int) { input.key(tv::kb::kUp | tv::kShiftBit); }, 2);
    results.push_back({"to the end and back", timeIt([&] {
                           input.key(tv::kb::kCtrlEnd);
                           input.key(tv::kb::kCtrlHome);
                           run();
                       }),
                       100});
    results.push_back({"find near the end", timeIt([&] {
                           // The search settings are shared by the whole class, so they are set
                           // just before the call that uses them.
                           tv::EditorView::search() = tv::SearchState{"RARE", "", {true, false, false, false}, false};
                           editor.doSearch(false);
                       }),
                       100});
    results.push_back({"replace every \"total\" (~100 000)", timeIt([&] {
                           // The previous search moved the cursor near the end; the replacement
                           // has to start from the top to meet every match.
                           editor.setCursor(0, false);
                           tv::EditorView::search() = tv::SearchState{"total", "somme", {true, true, false, true}, true};
                           editor.doSearch(true);
                       }),
                       3000});
    const std::string replaced = editor.text();
    results.push_back({"undo the replacements", timeIt([&] { editor.undo(); }), 2000});
    // Neither the generator nor the typed runs of consecutive letters produce "somme", so finding
    // it means that some replacement survived the single undo.
    if (editor.text() == replaced || editor.text().find("somme") != std::string::npos) {
        std::printf("undo did not take back the replacements\n");
        return 1;
    }
    results.push_back({"save with backup", timeIt([&] { window->editor()->save(); }), 1000});

    bool ok = true;
    for (const Result& r : results) {
        const bool met = r.ms <= r.targetMs;
        // The step's own result is computed first, so a miss does not keep the later steps from
        // being printed.
        ok = ok && met;
        std::printf("%-40s %9.3f ms   (target %g ms)%s\n", r.what, r.ms, r.targetMs, met ? "" : "  MISSED");
    }
    tv::setEditorDialog({});
    // rmdir removes only an empty folder, so the source and its backup have to go first.
    std::remove(file.c_str());
    std::remove((dir + "/grand.BAK").c_str());
    ::rmdir(dir.c_str());
    return ok ? 0 : 1;
}
