// The exercise folder: its test cases, the solution, the scale.
#include <gtest/gtest.h>

#include "grade/exercise.h"
#include "tests/unit/console/temp_dir.h"

namespace grade {
namespace {

using console::testing::TempDir;

// Writes small exercise folders into a temporary directory and checks what readExercise makes of
// them. On success it fills lists that run in parallel, so one index gives a test case's name and
// weight, its input, its expected output and whether the solution must supply that output. On
// failure it returns false with a message that starts with the path at fault.
TEST(Exercise, PairsOutputsAloneAndTheScaleWeights) {
    TempDir d;
    d.write("ex/b.in", "3\n");
    d.write("ex/b.out", "6\n");
    d.write("ex/a.out", "bonjour\n");
    d.write("ex/bareme.txt", "poids b = 3\n");
    // Neither this hidden file nor the instructions below may count as a test case: the folder
    // must yield exactly two.
    d.write("ex/.b.in.swp", "");
    d.write("ex/consigne.txt", "Écrire la somme.\n");
    Exercise ex;
    std::string error;
    ASSERT_TRUE(readExercise(d / "ex", ex, error)) << error;
    EXPECT_EQ(ex.name, "ex");
    ASSERT_EQ(ex.tests.size(), 2u);
    EXPECT_EQ(ex.tests[0].name, "a");
    EXPECT_EQ(ex.tests[0].weight, 1);
    EXPECT_EQ(ex.tests[1].weight, 3);
    // A test with only an output file has an empty input path, and without a line in the scale its
    // weight is 1.
    EXPECT_EQ(ex.inputs[0], "");
    EXPECT_EQ(ex.inputs[1], d / "ex/b.in");
    EXPECT_EQ(ex.expected[0], "bonjour\n");
    EXPECT_TRUE(ex.solution.empty());
}

TEST(Exercise, ASolutionGivesTheOutputsThatAreNotWritten) {
    TempDir d;
    d.write("ex/a.in", "1\n");
    d.write("ex/b.in", "2\n");
    d.write("ex/b.out", "deux\n");
    // The solution is found whatever the capitals in its name. It stands in only for a, which has
    // no .out file; the written output of b is kept.
    d.write("ex/Solution.ALG", "DEBUT FIN\n");
    Exercise ex;
    std::string error;
    ASSERT_TRUE(readExercise(d / "ex", ex, error)) << error;
    EXPECT_EQ(ex.solution, d / "ex/Solution.ALG");
    EXPECT_EQ(ex.fromSolution, (std::vector<bool>{true, false}));
    EXPECT_EQ(ex.expected[1], "deux\n");
}

TEST(Exercise, AnExerciseThatCannotBeUsedIsSaidSo) {
    TempDir d;
    d.write("orphelin/a.in", "1\n");
    d.write("vide/consigne.txt", "\n");
    d.write("poids/a.out", "\n");
    d.write("poids/bareme.txt", "poids z = 2\n");
    d.write("bareme/a.out", "\n");
    d.write("bareme/bareme.txt", "\nnote = beaucoup\n");
    d.write("fichier", "\n");
    const struct {
        std::string folder, error;
    } cases[] = {
        {d / "orphelin", d / "orphelin/a.in : pas de a.out ni de solution.Alg"},
        {d / "vide", d / "vide : aucun test (fichiers NOM.in et NOM.out)"},
        {d / "poids", d / "poids/bareme.txt : poids d'un test qui n'existe pas : z"},
        {d / "bareme", d / "bareme/bareme.txt : ligne 2 : la note maximale doit être un nombre positif"},
        {d / "fichier", d / "fichier : n'est pas un dossier"},
        {d / "absent", d / "absent : dossier introuvable"},
    };
    for (const auto& c : cases) {
        Exercise ex;
        std::string error;
        EXPECT_FALSE(readExercise(c.folder, ex, error)) << c.folder;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
}  // namespace grade
