// The file dialog: what it lists, how it browses, and the names it refuses.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "../console/temp_dir.h"
#include "app_fixture.h"
#include "editor/tv/file_dialog.h"
#include "editor/tv/input_line.h"
#include "editor/tv/texts.h"

namespace tv {
namespace {

using console::testing::InDirectory;
using console::testing::TempDir;

// Checks directory listings on a temporary directory, then runs file dialogs whose working
// directory is such a directory. DialogFixture::run queues text and keys and executes the dialog;
// it returns the command that ended it, or 0 when the input ran out with the dialog still open.
// The same dialog can then be run again and goes on from the directory and mask it had reached.
// names reduces a listing to its names, in listing order, so that order is checked too.
std::vector<std::string> names(const DirectoryListing& l) {
    std::vector<std::string> out;
    for (const FileEntry& e : l.entries) out.push_back(e.name);
    return out;
}

TEST(FileList, MatchesTheMaskWithoutRegardToCaseThenListsDirectories) {
    TempDir dir;
    for (const char* f : {"b.Alg", "a.ALG", "c.txt", ".cache.Alg"}) dir.write(f, "");
    ::mkdir((dir / "sous").c_str(), 0755);
    const DirectoryListing l = listDirectory(dir.path() + "/", "*.Alg");
    // Files come first, in order, then directories with a trailing slash, which need not match the
    // mask. The dot file is absent although its name ends in ".Alg".
    EXPECT_EQ(names(l), (std::vector<std::string>{"a.ALG", "b.Alg", "../", "sous/"}));
    EXPECT_TRUE(matchesMask("PROG.alg", "*.Alg"));
    // The mask must cover the whole name; ".Alg" in the middle is not enough.
    EXPECT_FALSE(matchesMask("prog.Alg.bak", "*.Alg"));
    EXPECT_FALSE(listDirectory(dir / "absent/", "*").readable);
}

// The order of the members matters: dir has to exist before in enters it, and in is destroyed
// first, so the directory is left before it goes away.
struct DialogFixture : testing::AppFixture {
    TempDir dir;
    InDirectory in{dir.path()};
    DialogFixture() {
        dir.write("prog.Alg", "x");
        dir.write("sous/autre.Alg", "y");
    }
    Command run(FileDialog& d, const std::string& typed, std::initializer_list<KeyCode> keys = {kb::kEnter}) {
        input.text(typed);
        for (KeyCode k : keys) input.key(k);
        return execute(d);
    }
};

TEST(FileDialog, ATypedNameEndsTheDialog) {
    DialogFixture f;
    FileDialog d("*.Alg", "Ouvrir un fichier", "~N~om", fd::kOpenButton, 100);
    EXPECT_EQ(f.run(d, "nouveau.Alg"), cm::kFileOpen);
    EXPECT_EQ(d.fileName(), "nouveau.Alg");
    // The accepted name is stored in the history list whose number was given to the constructor.
    EXPECT_EQ(f.app->histories().list(100), std::vector<std::string>{"nouveau.Alg"});
}

TEST(FileDialog, ChoosingInTheListPutsTheNameInTheLine) {
    DialogFixture f;
    FileDialog d("*.Alg", "Ouvrir un fichier", "~N~om", fd::kOpenButton, 100);
    // Tab moves from the name line to the list, where the first entry is already focused.
    EXPECT_EQ(f.run(d, "", {kb::kTab, kb::kEnter}), cm::kFileOpen);
    EXPECT_EQ(d.fileName(), "prog.Alg");
}

TEST(FileDialog, DirectoriesAndMasksBrowseInsteadOfEnding) {
    DialogFixture f;
    FileDialog d("*.Alg", "Sauver fichier sous", "~N~om", fd::kOKButton, 101);
    EXPECT_EQ(f.run(d, "sous"), 0);  // went into the directory, still open
    EXPECT_EQ(d.directory(), "sous/");
    EXPECT_EQ(names(d.listing()), (std::vector<std::string>{"autre.Alg", "../"}));
    // After browsing, the line holds the mask again and not the directory name just typed.
    EXPECT_EQ(d.nameLine()->data(), "*.Alg");
    EXPECT_EQ(f.run(d, "*.txt"), 0);
    EXPECT_EQ(d.mask(), "*.txt");
    // Going up from "sous/" cancels that part, so the directory is empty again and not "sous/../".
    EXPECT_EQ(f.run(d, "../*.Alg"), 0);
    EXPECT_EQ(d.directory(), "");
    // A directory followed by a plain name does end the dialog. The command is kOK, since this
    // dialog has an OK button and no Open button.
    EXPECT_EQ(f.run(d, "sous/x.Alg"), cm::kOK);
    EXPECT_EQ(d.fileName(), "sous/x.Alg");
}

TEST(FileDialog, RefusesAMissingDirectoryAndBadNames) {
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{"absent/x.Alg", texts::kInvalidDirectory}, Case{"absent/*.Alg", texts::kInvalidDirectory},
                          Case{"a\x01.Alg", texts::kInvalidFileName}}) {
        DialogFixture f;
        FileDialog d("*.Alg", "Ouvrir un fichier", "~N~om", fd::kOpenButton, 100);
        // Put straight into the line, because \x01 sent through the keyboard would arrive as
        // Ctrl-A.
        d.nameLine()->setData(c.typed);
        EXPECT_EQ(f.run(d, ""), 0);
        EXPECT_NE(f.dump().find(c.message), std::string::npos) << c.typed << "\n" << f.dump();
        EXPECT_EQ(d.fileName(), "");
    }
}

TEST(FileDialog, TheInformationPaneDescribesTheFocusedEntry) {
    DialogFixture f;
    struct timespec times[2] = {{0, UTIME_OMIT}, {1704103200, 0}};  // 1 January 2024, 10:00 UTC
    ::utimensat(AT_FDCWD, "prog.Alg", times, 0);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // With TZ set to UTC, the local time shown does not depend on the machine that runs the test.
    FileDialog d("*.Alg", "Ouvrir un fichier", "~N~om", fd::kOpenButton, 100);
    // Tab focuses the list and so its first entry, prog.Alg, which the pane then describes.
    f.run(d, "", {kb::kTab});
    const std::string all = f.dump();
    EXPECT_NE(all.find("./*.Alg"), std::string::npos) << all;
    EXPECT_NE(all.find("prog.Alg"), std::string::npos);
    EXPECT_NE(all.find("1 Jan 2024  10:00"), std::string::npos) << all;
    ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
}  // namespace tv
