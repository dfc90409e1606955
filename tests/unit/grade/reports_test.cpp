// notes.csv, the output folder and the terminal's table.
#include <gtest/gtest.h>

#include <filesystem>

#include "grade/csv_report.h"
#include "grade/output_folder.h"
#include "grade/summary.h"
#include "tests/unit/console/temp_dir.h"

namespace grade {
namespace {

// Checks what a grading leaves for the teacher: the text of notes.csv, the table for the terminal,
// and the folder that receives the results. The first two tests build submissions in memory with
// this helper, which fixes the total at 3, and compare the generated text. The last one works on
// real files in a temporary directory and checks both what is replaced and what survives.
Submission graded(const char* name, Verdict v, int line, const char* message, int passed, double mark) {
    Submission s;
    s.name = name;
    s.verdict = v;
    s.line = line;
    s.message = message;
    s.passed = passed;
    s.total = 3;
    s.mark = mark;
    return s;
}

// Covers the cell rules together: a leading = or - gets an apostrophe so that a spreadsheet reads
// text and not a formula, and a cell holding a semicolon, a quote or a line break is quoted, with
// inner quotes doubled.
TEST(NotesCsv, OneRowPerSubmissionQuotedWhereNeededAndNeverAFormula) {
    ClassResults r;
    r.submissions = {graded("Alice Dupont", Verdict::Executed, 0, "", 3, 20),
                     graded("=SOMME(A1)", Verdict::SemanticError, 4, "Identificateur  non  déclaré", 0, 0),
                     graded("b;c", Verdict::RuntimeError, 12, "test \"grand\" : Division par zéro", 1, 6.666666),
                     graded("-x", Verdict::Executed, 0, "échoués : a\nb", 2, 12.5)};
    // The text opens with the UTF-8 byte order mark. A line of 0 becomes an empty cell, and marks
    // take a decimal comma with at most two decimals: 6.666666 gives 6,67, 12.5 gives 12,5 and 20
    // stays 20.
    EXPECT_EQ(notesCsv(r),
              "\xEF\xBB\xBF"
              "copie;resultat;ligne;message;reussis;total;note\n"
              "Alice Dupont;exécuté;;;3;3;20\n"
              "'=SOMME(A1);erreur sémantique;4;Identificateur  non  déclaré;0;3;0\n"
              "\"b;c\";erreur à l'exécution;12;\"test \"\"grand\"\" : Division par zéro\";1;3;6,67\n"
              "'-x;exécuté;;\"échoués : a\nb\";2;3;12,5\n");
}

TEST(Summary, ColumnsAlignedOnCharactersAndLongNamesCut) {
    ClassResults r;
    // "élève" is 5 characters but 7 bytes in UTF-8, so padding counted in bytes would shift its
    // row two columns to the left.
    r.submissions = {graded("élève", Verdict::Executed, 0, "", 3, 20),
                     graded("a", Verdict::LimitExceeded, 0, "", 0, 0),
                     graded("un nom beaucoup trop long pour tenir dans la colonne", Verdict::Executed, 0, "", 1, 5)};
    r.setAside = {"groupe : dossier de 2 fichiers .Alg (un seul est attendu)"};
    const std::string table = summaryTable(r, "correction");
    EXPECT_NE(table.find("élève                                     exécuté                 3/3    20\n"), std::string::npos) << table;
    EXPECT_NE(table.find("a                                         limite dépassée         0/3    0\n"), std::string::npos);
    // The name column is 40 characters wide, followed by two blanks: 39 characters of the name are
    // kept and the ellipsis takes the fortieth.
    EXPECT_NE(table.find("un nom beaucoup trop long pour tenir da…  exécuté"), std::string::npos) << table;
    EXPECT_NE(table.find("non corrigé : groupe : dossier de 2 fichiers .Alg"), std::string::npos);
    // The count covers the graded submissions; the entry set aside is listed above but not
    // counted.
    EXPECT_NE(table.find("3 copies, notes sur 20 : correction/notes.csv, correction/rapport.html\n"), std::string::npos);
}

TEST(OutputFolder, OnlyAnEmptyFolderOrAGradingsIsUsedAndItsOwnFilesAloneReplaced) {
    using console::testing::readFile;
    console::testing::TempDir d;
    // The literal is cut after \xBF because a hexadecimal escape takes in every hexadecimal digit
    // that follows, and the c of "copie" is one.
    const std::string header = "\xEF\xBB\xBF" "copie;resultat;ligne;message;reussis;total;note\n";
    std::string error;

    // A new folder holds, from the start, the header of notes.csv: a grading
    // cut short is still known as one by the next.
    ASSERT_TRUE(prepareOutputFolder(d / "nouveau/correction", error)) << error;
    EXPECT_EQ(readFile(d / "nouveau/correction/notes.csv"), header);

    // Without a notes.csv, a folder that holds something is refused and its content must stay
    // untouched.
    d.write("cours/tp.Alg", "DEBUT FIN\n");
    EXPECT_FALSE(prepareOutputFolder(d / "cours", error));
    EXPECT_EQ(error, d / "cours" + " : dossier qui n'est pas vide et ne vient pas d'une correction (pas de notes.csv)");
    EXPECT_EQ(readFile(d / "cours/tp.Alg"), "DEBUT FIN\n");

    // The presence of notes.csv is enough to recognise a former grading, whatever the file
    // contains. The old copies and report must go, or they would mix with the new results.
    d.write("ancienne/notes.csv", "vieilles notes\n");
    d.write("ancienne/copies/x/Fcompil.klq", "\n");
    d.write("ancienne/rapport.html", "<p>\n");
    d.write("ancienne/a moi.txt", "gardé\n");
    ASSERT_TRUE(prepareOutputFolder(d / "ancienne", error)) << error;
    EXPECT_EQ(readFile(d / "ancienne/notes.csv"), header);
    EXPECT_FALSE(std::filesystem::exists(d / "ancienne/copies"));
    EXPECT_FALSE(std::filesystem::exists(d / "ancienne/rapport.html"));
    // A file that the grading did not produce survives the cleaning.
    EXPECT_EQ(readFile(d / "ancienne/a moi.txt"), "gardé\n");

    d.write("fichier", "");
    EXPECT_FALSE(prepareOutputFolder(d / "fichier", error));
    EXPECT_EQ(error, d / "fichier" + " : n'est pas un dossier");
}

}  // namespace
}  // namespace grade
