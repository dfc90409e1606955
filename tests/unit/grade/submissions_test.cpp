// What counts as a submission in the submissions folder, and what is set aside.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "grade/submissions.h"
#include "tests/unit/console/temp_dir.h"

namespace grade {
namespace {

using console::testing::TempDir;

// Checks which entries of a folder findSubmissions accepts, which it sets aside with a reason, and
// how it names them. Each test builds a small tree in a temporary directory and compares whole
// lists, so order matters as much as content. This helper keeps the order of the result and
// reduces it to the names shown.
std::vector<std::string> names(const SubmissionsFound& f) {
    std::vector<std::string> out;
    for (const HandedIn& h : f.submissions) out.push_back(h.name);
    return out;
}

TEST(Submissions, FilesAndOneFileFoldersAreSubmissionsTheRestIsSetAsideWithItsReason) {
    TempDir d;
    d.write("copies/dupont.Alg", "DEBUT FIN\n");
    d.write("copies/MARTIN.ALG", "DEBUT FIN\n");
    d.write("copies/notes.txt", "pas un programme\n");
    // Neither this hidden file nor notes.txt appears in either list: they are passed over without
    // a reason being given.
    d.write("copies/.cache.Alg", "caché\n");
    d.write("copies/durand/tp3.alg", "DEBUT FIN\n");
    // Other files beside a single .Alg do not disqualify a folder; what counts is the number of
    // .Alg files.
    d.write("copies/durand/lisezmoi.txt", "\n");
    d.write("copies/paire/a.Alg", "\n");
    d.write("copies/paire/b.Alg", "\n");
    d.write("copies/vide/rien.txt", "\n");
    d.write("copies/correction/notes.csv", "\n");  // the output folder, put here
    d.write("ailleurs/secret.Alg", "ne pas lire\n");
    ASSERT_EQ(symlink((d / "ailleurs/secret.Alg").c_str(), (d / "copies/lien.Alg").c_str()), 0);
    ASSERT_EQ(symlink((d / "ailleurs").c_str(), (d / "copies/dossier-lien").c_str()), 0);
    // Opening a FIFO for reading blocks until a writer comes, so it has to be turned away by its
    // type before any attempt to read it.
    ASSERT_EQ(mkfifo((d / "copies/tube.Alg").c_str(), 0600), 0);
    // A link is reported when it could pass for a submission, as lien.Alg or a linked folder
    // could; this one ends in .txt and is ignored.
    ASSERT_EQ(symlink((d / "ailleurs/secret.Alg").c_str(), (d / "copies/durand-lien.txt").c_str()), 0);

    SubmissionsFound f;
    std::string error;
    // The second argument names the output folder. Without it, "correction" would be set aside as
    // a folder without a .Alg file.
    ASSERT_TRUE(findSubmissions(d / "copies", d / "copies/correction", f, error)) << error;
    // Names sort by bytes, so capitals come before small letters. A folder gives its own name to
    // the submission: "durand", not "tp3".
    EXPECT_EQ(names(f), (std::vector<std::string>{"MARTIN", "dupont", "durand"}));
    EXPECT_EQ(f.submissions[2].source, d / "copies/durand/tp3.alg");
    EXPECT_EQ(f.setAside, (std::vector<std::string>{"dossier-lien : lien symbolique, non suivi",
                                                    "lien.Alg : lien symbolique, non suivi",
                                                    "paire : dossier de 2 fichiers .Alg (un seul est attendu)",
                                                    "tube.Alg : n'est pas un fichier ordinaire",
                                                    "vide : dossier sans fichier .Alg"}));
}

TEST(Submissions, NamesThatWouldShowAlikeAreToldApart) {
    TempDir d;
    d.write("copies/x.Alg", "\n");
    d.write("copies/x/prog.Alg", "\n");
    d.write("copies/\xE9t\xE9.Alg", "\n");  // a name in Latin-1 bytes, not UTF-8
    d.write("copies/\xC3\xA9t\xC3\xA9.Alg", "\n");
    d.write("copies/a\x1b[31m.Alg", "\n");  // a terminal sequence in a name
    SubmissionsFound f;
    std::string error;
    ASSERT_TRUE(findSubmissions(d / "copies", "", f, error)) << error;
    // The order follows the names as shown: the lone byte E9 is shown as Ú (C3 9A), which sorts
    // before é (C3 A9), although the raw byte E9 would sort after C3. The escape byte becomes a
    // question mark, and the second "x" gets a number.
    EXPECT_EQ(names(f), (std::vector<std::string>{"a?[31m", "x", "x (2)", "\xC3\x9At\xC3\x9A", "été"}));
}

// A path to a .Alg file stands for a folder with one submission. A missing path and a file with
// another extension both fail, each with its own message.
TEST(Submissions, ASingleFileIsTheOnlySubmissionAndAMissingFolderIsAnError) {
    TempDir d;
    const std::string one = d.write("dupont.Alg", "DEBUT FIN\n");
    SubmissionsFound f;
    std::string error;
    ASSERT_TRUE(findSubmissions(one, "", f, error));
    EXPECT_EQ(names(f), std::vector<std::string>{"dupont"});
    SubmissionsFound none;
    EXPECT_FALSE(findSubmissions(d / "absent", "", none, error));
    EXPECT_EQ(error, d / "absent" + " : dossier introuvable");
    d.write("notes.txt", "\n");
    EXPECT_FALSE(findSubmissions(d / "notes.txt", "", none, error));
    EXPECT_EQ(error, d / "notes.txt" + " : n'est ni un dossier ni un fichier .Alg");
}

}  // namespace
}  // namespace grade
