// Loading and saving files: encodings and line ends, the backup copy, the
// overwrite question of Save as, the close prompts, and failures that must
// lose nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <ctime>
#include <functional>

#include "../console/temp_dir.h"
#include "editor/tv/file_editor.h"
#include "editor/tv/safe_save.h"
#include "editor/tv/save_temporaries.h"
#include "editor_fixture.h"

namespace tv {
namespace {

using console::testing::readFile;
using console::testing::TempDir;
using testing::EditorFixture;

// Checks the conversion between file bytes and editor text, then loads and saves real files in
// temporary directories, and last the names used for backups and temporary files. A test opens an
// EditorFixture on a path, edits, and calls save, saveAs or valid on the window. The questions
// these raise take their replies from f.answers and are recorded in f.requests, so a test can tell
// a silent success from a confirmed one. Answers must be set before the call that asks.
TEST(FileText, DecodesUtf8Cp850AndLineEnds) {
    struct Case {
        std::string bytes;
        std::string text;
        bool crlf;
        FileEncoding encoding;
    };
    // In the editor a character is one Latin-1 byte, so é is \xE9. A lone \x82 is not valid UTF-8
    // and is therefore read as code page 850. The arrow is valid UTF-8 but has no Latin-1 byte and
    // becomes "?".
    const Case cases[] = {
        {"été\n", "\xE9t\xE9\n", false, FileEncoding::Utf8},
        {"a\r\nb\r\n", "a\nb\n", true, FileEncoding::Utf8},
        {"\x82t\x82", "\xE9t\xE9", false, FileEncoding::Cp850},   // code page 850 é
        {"→x", "?x", false, FileEncoding::Lossy},                  // beyond Latin-1
        {"a\rb", "a\rb", false, FileEncoding::Utf8},               // a lone CR is kept
    };
    for (const Case& c : cases) {
        const DecodedFile d = decodeFileText(c.bytes);
        EXPECT_EQ(d.text, c.text) << c.bytes;
        EXPECT_EQ(d.crlf, c.crlf) << c.bytes;
        EXPECT_EQ(d.encoding, c.encoding) << c.bytes;
        std::string back;
        encodeFileText(back, d.text, d.crlf);
        // encodeFileText is not told the encoding and writes UTF-8, so only files that were UTF-8
        // come back byte for byte.
        if (c.encoding == FileEncoding::Utf8) {
            EXPECT_EQ(back, c.bytes);
        }
    }
}

TEST(FileEditor, SavingTwiceKeepsTheFirstSaveInTheBackup) {
    TempDir dir;
    const std::string file = dir / "prog.Alg";
    EditorFixture f(file);
    f.type("DEBUT FIN", {kb::kF2});
    f.window->editor()->save();
    EXPECT_EQ(readFile(file), "DEBUT FIN");
    EXPECT_EQ(readFile(dir / "prog.BAK"), "");  // a new file gets an empty backup, as before
    f.type(";");
    // The backup receives what the file held just before this save, "DEBUT FIN", without the
    // semicolon.
    f.window->editor()->save();
    EXPECT_EQ(readFile(file), "DEBUT FIN;");
    EXPECT_EQ(readFile(dir / "prog.BAK"), "DEBUT FIN");
    EXPECT_FALSE(f.editor->modified());
}

TEST(FileEditor, KeepsCrLfAndReencodesCp850AfterSaying) {
    TempDir dir;
    const std::string file = dir.write("old.Alg", "SOIT \x82t\x82\r\nFIN\r\n");
    EditorFixture f(file);
    // The carriage returns are dropped on loading; that the file had them is remembered and used
    // again by the save.
    EXPECT_EQ(f.editor->text(), "SOIT \xE9t\xE9\nFIN\n");
    f.answers = {cm::kCancel};
    EXPECT_FALSE(f.window->editor()->save());  // the notice refused: nothing written
    EXPECT_EQ(readFile(file), "SOIT \x82t\x82\r\nFIN\r\n");
    f.answers = {cm::kOK};
    EXPECT_TRUE(f.window->editor()->save());
    // The line ends stay CR LF while each é grows from one byte to two.
    EXPECT_EQ(readFile(file), "SOIT été\r\nFIN\r\n");
    EXPECT_TRUE(f.window->editor()->save());  // told once only
    // Two notices for three saves: a refused notice is shown again at the next save, an accepted
    // one is not.
    EXPECT_EQ(f.requests, (std::vector<EditorRequest>{EditorRequest::EncodingNotice, EditorRequest::EncodingNotice}));
}

TEST(FileEditor, NameIsMatchedWithoutRegardToCase) {
    TempDir dir;
    dir.write("Prog.Alg", "DEBUT FIN\n");
    EditorFixture f(dir / "PROG.ALG");
    EXPECT_EQ(f.editor->text(), "DEBUT FIN\n");
    // The window takes the name found on the disk and not the one asked for, so a later save goes
    // to the same file and does not create a second one that differs only in case.
    EXPECT_EQ(f.window->editor()->path(), dir / "Prog.Alg");
}

TEST(FileEditor, SaveAsOntoAnExistingFileAsksFirst) {
    TempDir dir;
    const std::string other = dir.write("autre.Alg", "ancien");
    EditorFixture f(dir / "prog.Alg");
    f.type("nouveau");
    f.saveAsName = other;
    // The first answer accepts the name in saveAsName, the second replies to the overwrite
    // question.
    f.answers = {cm::kOK, cm::kNo};
    EXPECT_FALSE(f.window->editor()->saveAs());
    EXPECT_EQ(readFile(other), "ancien");
    // The window changes its path only once the save has succeeded. After a refusal, a plain save
    // must still go to prog.Alg.
    EXPECT_EQ(f.window->editor()->path(), dir / "prog.Alg");
    EXPECT_TRUE(f.editor->modified());
    f.answers = {cm::kOK, cm::kYes};
    EXPECT_TRUE(f.window->editor()->saveAs());
    EXPECT_EQ(readFile(other), "nouveau");
    // The backup is named after the file that was overwritten and holds its old contents.
    EXPECT_EQ(readFile(dir / "autre.BAK"), "ancien");
    EXPECT_EQ(f.window->editor()->path(), other);
    EXPECT_EQ(f.requests.back(), EditorRequest::ConfirmOverwrite);
}

TEST(FileEditor, ClosePromptsFollowTheAnswer) {
    TempDir dir;
    const std::string file = dir.write("p.Alg", "x");
    struct Case {
        Command answer;
        bool closes;
        std::string onDisk;
    };
    for (const Case& c : {Case{cm::kYes, true, "xy"}, Case{cm::kNo, true, "x"}, Case{cm::kCancel, false, "x"}}) {
        // The Yes case leaves "xy" on the disk, so the file is set back before each case.
        dir.write("p.Alg", "x");
        EditorFixture f(file);
        f.keys({kb::kEnd, 'y'});
        f.answers = {c.answer};
        // valid tells whether the window may close. Yes saves first, No gives up the change, and
        // Cancel keeps the window open.
        EXPECT_EQ(f.window->valid(cm::kClose), c.closes);
        EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::SaveModify});
        EXPECT_EQ(readFile(file), c.onDisk);
    }
    // Without a file name a different question is asked, and kQuit goes through the same check as
    // kClose.
    EditorFixture untitled;
    untitled.type("z");
    untitled.answers = {cm::kCancel};
    EXPECT_FALSE(untitled.window->valid(cm::kQuit));
    EXPECT_EQ(untitled.requests, std::vector<EditorRequest>{EditorRequest::SaveUntitled});
}

TEST(FileEditor, ASaveIntoAMissingDirectoryFailsAndKeepsTheText) {
    TempDir dir;
    EditorFixture gone(dir / "parti/p.Alg");
    gone.type("texte");
    EXPECT_FALSE(gone.window->editor()->save());
    // This is the only request, so opening a name in a missing directory raised no question; the
    // failure shows up at the save.
    EXPECT_EQ(gone.requests, std::vector<EditorRequest>{EditorRequest::CreateError});
    EXPECT_TRUE(gone.editor->modified());
    EXPECT_EQ(gone.editor->text(), "texte");
}

TEST(FileEditor, ASaveThatCannotWriteLeavesTheOldFile) {
    // Root may write into a directory whatever its mode, so the save would succeed and the test
    // would prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    TempDir dir;
    const std::string file = dir.write("ro/p.Alg", "ancien");
    ::chmod((dir / "ro").c_str(), 0555);
    // The directory is what was made read-only: a save creates its new file beside the old one, so
    // the directory's permission decides. The mode is put back at the end so that the temporary
    // directory can be emptied.
    EditorFixture f(file);
    f.type("nouveau");
    EXPECT_FALSE(f.window->editor()->save());
    EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::CreateError});
    EXPECT_EQ(readFile(file), "ancien");
    ::chmod((dir / "ro").c_str(), 0755);
}

TEST(FileEditor, SavingThroughALinkReplacesTheFileNotTheLink) {
    TempDir dir;
    const std::string target = dir.write("vrai.Alg", "a");
    const std::string link = dir / "lien.Alg";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EditorFixture f(link);
    f.keys({kb::kEnd, 'b'});
    // The new file has to replace the link's target. Renaming it onto the link's own path would
    // turn the link into a plain file and leave the target with the old text.
    EXPECT_TRUE(f.window->editor()->save());
    EXPECT_EQ(readFile(target), "ab");
    struct stat st {};
    // lstat describes the link itself, where stat would follow it to the target.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST(FileEditor, AnUnreadableNameIsAReadError) {
    TempDir dir;
    ::mkdir((dir / "rep.Alg").c_str(), 0755);
    EditorFixture f;
    // The path names a directory: it exists but cannot be read as text. The window can still be
    // constructed, and the failed load is learnt from valid(kValid).
    EditWindow w(f.app->desktop()->extent(), dir / "rep.Alg", 2);
    EXPECT_FALSE(w.editor()->valid(cm::kValid));
    EXPECT_EQ(f.requests, std::vector<EditorRequest>{EditorRequest::ReadError});
}

TEST(FileEditor, ASaveAsksBeforeOverwritingAFileChangedOnTheDisk) {
    // make alters the file between loading and saving; asks tells whether the save must then raise
    // the question.
    struct Change {
        const char* what;
        std::function<void(const std::string& file)> make;
        bool asks;
    };
    // Sets the access time and the modification time, with no fraction of a second.
    const auto setTime = [](const std::string& file, std::time_t when) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    };
    const Change changes[] = {
        {"rewritten in place, longer", [](const std::string& file) { std::ofstream(file) << "autre programme"; }, true},
        {"rewritten in place, same size, other time",
         [&](const std::string& file) {
             // "y" is as long as the "x" it replaces, so the size gives no sign of the change. The
             // fixed time makes sure that the time does, even if the two writes fall in the same
             // clock tick.
             std::ofstream(file) << "y";
             setTime(file, 1000000000);
         },
         true},
        {"replaced by another editor's rename, same size and time",
         [&](const std::string& file) {
             // The new file gets the old one's modification time and has the same size, so a check
             // of those two alone would miss the swap. Both files exist until the rename, hence
             // they cannot share an inode number.
             struct stat st {};
             ::stat(file.c_str(), &st);
             const std::string other = file + ".neuf";
             std::ofstream(other) << "z";
             const timespec times[2] = {st.st_mtim, st.st_mtim};
             ::utimensat(AT_FDCWD, other.c_str(), times, 0);
             ::rename(other.c_str(), file.c_str());
         },
         true},
        {"removed", [](const std::string& file) { ::unlink(file.c_str()); }, false},
        {"untouched", [](const std::string&) {}, false},
    };
    for (const Change& c : changes) {
        // Each change is tried with each answer, 15 saves in all, with a new directory and a new
        // editor each time.
        for (const Command answer : {cm::kYes, cm::kNo, cm::kCancel}) {
            TempDir dir;
            const std::string file = dir.write("p.Alg", "x");
            EditorFixture f(file);
            f.keys({kb::kEnd, '!'});
            c.make(file);
            // Taken after the change and before the save: this is what a refused save has to leave
            // untouched.
            const std::string onDisk = ::access(file.c_str(), F_OK) == 0 ? readFile(file) : "";
            f.answers = {answer};
            // The answer counts only when the question is asked. No and Cancel both stop the save.
            const bool saves = !c.asks || answer == cm::kYes;
            EXPECT_EQ(f.window->editor()->save(), saves) << c.what;
            EXPECT_EQ(f.requests, c.asks ? std::vector<EditorRequest>{EditorRequest::DiskChanged}
                                         : std::vector<EditorRequest>{})
                << c.what;
            EXPECT_EQ(readFile(file), saves ? "x!" : onDisk) << c.what;
            EXPECT_EQ(f.editor->modified(), !saves) << c.what;
            f.requests.clear();
            if (saves) {
                // A save has to remember the state of the file it has just written. Otherwise the
                // editor would take its own work for someone else's change and ask again here.
                EXPECT_TRUE(f.window->editor()->save()) << c.what;  // its own save is no change
                EXPECT_TRUE(f.requests.empty()) << c.what;
            }
        }
    }
    TempDir dir;  // a file created after the window opened on a new name
    EditorFixture created(dir / "neuf.Alg");
    created.type("mien");
    dir.write("neuf.Alg", "le sien");
    // That there was no file at opening is remembered too, so one that has appeared since counts
    // as a change.
    EXPECT_FALSE(created.window->editor()->save());
    EXPECT_EQ(created.requests, std::vector<EditorRequest>{EditorRequest::DiskChanged});
    EXPECT_EQ(readFile(dir / "neuf.Alg"), "le sien");
}

TEST(FileEditor, ASaveKeepsThePermissionsOfTheFileInTheFileAndTheBackup) {
    for (const mode_t mode : {0600, 0640, 0755}) {
        TempDir dir;
        const std::string file = dir.write("p.Alg", "x", mode);
        EditorFixture f(file);
        f.keys({kb::kEnd, 'y'});
        ASSERT_TRUE(f.window->editor()->save());
        struct stat saved {}, backup {};
        ASSERT_EQ(::stat(file.c_str(), &saved), 0);
        ASSERT_EQ(::stat((dir / "p.BAK").c_str(), &backup), 0);
        // The mask keeps the permission bits and drops the file type, which st_mode also holds.
        EXPECT_EQ(saved.st_mode & 07777, mode);
        // The backup matters as much as the file: the old text of a 0600 file must not become
        // readable to others through it.
        EXPECT_EQ(backup.st_mode & 07777, mode);
        EXPECT_EQ(readFile(dir / "p.BAK"), "x");
    }
}

TEST(FileEditor, ASaveDoesNotReplaceWhatIsNotAFile) {
    TempDir dir;
    // A rename onto a pipe succeeds and replaces it, so the system gives no error to rely on; the
    // save itself has to look at the type of what it would replace.
    ASSERT_EQ(::mkfifo((dir / "tube.Alg").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir((dir / "rep.Alg").c_str(), 0755), 0);
    // (Not tried on a device: a fault here would replace it, and root runs the tests.)
    for (const char* name : {"tube.Alg", "rep.Alg"}) {
        EditorFixture f(dir / "p.Alg");
        f.type("texte");
        f.saveAsName = dir / name;
        f.answers = {cm::kOK, cm::kYes};  // the name, then Oui to "Le fichier existe"
        // Even the Yes to overwriting does not allow the save, and the text stays marked as
        // modified.
        EXPECT_FALSE(f.window->editor()->saveAs()) << name;
        EXPECT_EQ(f.requests.back(), EditorRequest::CreateError) << name;
        EXPECT_TRUE(f.editor->modified()) << name;
    }
    struct stat st {};
    // A failed save is not enough: both objects must still be there with their own type.
    EXPECT_TRUE(::lstat((dir / "tube.Alg").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
    EXPECT_TRUE(::stat((dir / "rep.Alg").c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// A process number that nobody runs now.
pid_t deadProcess() {
    // The child ends at once with _exit, which skips the exit handlers and the output buffers
    // copied from the parent. Waiting for it is needed, since an ended child keeps its process
    // number until it has been waited for.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(SafeSave, LeftoversAreTheTemporaryFilesOfThatFileWhoseSaveIsGone) {
    const std::string dead = std::to_string(deadProcess());
    // The parent is a process that is surely running and is not this one, so it can stand for
    // another save in progress.
    const std::string self = std::to_string(::getpid()), parent = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool leftover;
    };
    // A temporary name is a dot, the file's name, ".kelpad-", a process number, a dash and six
    // characters, with "-bak" at the end for a backup. The false cases each break one part: a
    // running process, another file, no ending, a letter before the number, or number 0.
    const Case cases[] = {
        {".p.Alg.kelpad-" + dead + "-Ab12Cd", true},
        {".p.Alg.kelpad-" + dead + "-Ab12Cd-bak", true},
        {".p.Alg.kelpad-" + self + "-Ab12Cd", true},  // this process saves one file at a time
        {".p.Alg.kelpad-" + parent + "-Ab12Cd", false},  // a save still running
        {".q.Alg.kelpad-" + dead + "-Ab12Cd", false},  // another file's
        {".p.Alg.kelpad-" + dead, false},
        {".p.Alg.kelpad-x" + dead + "-Ab12Cd", false},
        {".p.Alg.kelpad-0-Ab12Cd", false},
        {"p.Alg", false},
        {"p.BAK", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isLeftoverOf(c.name, "/rep/p.Alg"), c.leftover) << c.name;
    // The name alone has 254 characters, which leaves no room for the additions, so the pattern
    // must shorten it. substr(5) drops "/rep/".
    const std::string longName = "/rep/" + std::string(250, 'n') + ".Alg";
    std::string entry = temporaryPattern(longName).substr(5);  // a name cut to leave room in NAME_MAX
    EXPECT_LE(entry.size() + 4, std::size_t{NAME_MAX});          // with "-bak"
    // The last six characters are the part that differs from one temporary file to the next; real
    // looking ones are put in their place.
    entry.replace(entry.size() - 6, 6, "Ab12Cd");
    // The test for leftovers has to shorten the long name the same way as the pattern does, or
    // such files would never be recognised.
    EXPECT_TRUE(isLeftoverOf(entry, longName));

    TempDir dir;
    const std::string file = dir.write("p.Alg", "x");
    // The same names are now put on the disk. Those without a leading dot are left out: p.Alg is
    // the file being edited, and p.BAK comes from the save.
    for (const Case& c : cases)
        if (c.name.front() == '.') dir.write(c.name, "reste");
    EditorFixture f(file);
    f.keys({kb::kEnd, 'y'});
    ASSERT_TRUE(f.window->editor()->save());
    // One save clears the leftovers and nothing else. The names expected to stay include p.Alg and
    // p.BAK, both present after the save.
    for (const Case& c : cases)
        EXPECT_EQ(::access((dir / c.name).c_str(), F_OK) == 0, !c.leftover) << c.name;
}

TEST(SafeSave, BackupNames) {
    EXPECT_EQ(backupName("prog.Alg"), "prog.BAK");
    // The dot in the directory "b.c" is not an extension, so the ending is added to the name and
    // replaces nothing.
    EXPECT_EQ(backupName("a/b.c/prog"), "a/b.c/prog.BAK");
    // A dot at the start of the name begins no extension either; for "x.tar.gz" only the last one
    // is replaced.
    EXPECT_EQ(backupName("dir/.cache"), "dir/.cache.BAK");
    EXPECT_EQ(backupName("x.tar.gz"), "x.tar.BAK");
}

}  // namespace
}  // namespace tv
