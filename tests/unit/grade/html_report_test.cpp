// rapport.html as a page: student texts come out escaped everywhere, the
// page asks for nothing outside itself, every submission has its row and its
// section, a failed test case shows both outputs with the differing lines
// marked, and the histogram counts the marks in the right bins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grade/html_parts.h"
#include "grade/html_report.h"

namespace grade {
namespace {

// The listing of a submission that does not compile, as Fcompil.klq has it.
const char* const kFaultyListing =
    "Ligne          S O U R C E\n"
    "\n"
    "001  DEBUT\n"
    "002    x := 1 < 2 & y\n"
    "         ↑\n"
    " >>> Erreur sémantique :\n"
    "*** Identificateur  non  déclaré \n";

// Both outputs are the same text, as a passed run requires; a test that wants a difference changes
// one of them afterwards.
TestRun passed(const char* name) {
    TestRun run;
    run.name = name;
    run.verdict = TestVerdict::Passed;
    run.expected = run.obtained = "1\n2\n";
    return run;
}

// A small class: hostile names, a compile error, a failed and a stopped run.
ClassResults aClass() {
    ClassResults c;
    c.exercise = "somme <b>& co</b>";
    c.tests = {{"cas1", 1}, {"cas2", 2}};

    Submission alice;
    alice.name = "Alice Dupré";
    alice.folder = "Alice Dupré";
    alice.listing = "001  DEBUT\n002  FIN\n";
    alice.tests = {passed("cas1"), passed("cas2")};
    alice.passed = alice.total = 2;
    alice.mark = 20;

    Submission script;
    script.name = "<script>alert(\"x\")</script>";
    // In a link, a bare ? would start a query and a bare # a fragment, so this folder's name has
    // to be percent-encoded.
    script.folder = "a?b#c";
    script.verdict = Verdict::SemanticError;
    script.line = 2;
    script.column = 10;
    script.message = "Identificateur non déclaré <y>";
    // The listing carries its own < and &, so it tests escaping inside the highlighted block as
    // well as in names and messages.
    script.listing = kFaultyListing;
    script.total = 2;

    Submission quotes;
    quotes.name = "l'élève \"B\" & <i>fils</i>";
    quotes.folder = "eleve-b";
    quotes.listing = "001  DEBUT\n002    ECRIRE(x)\n003  FIN\n";
    TestRun failed;
    failed.name = "cas1";
    failed.verdict = TestVerdict::Failed;
    failed.expected = "1\n2\n3\n";
    failed.obtained = "1\n<5>\n3\n";
    TestRun stopped;
    stopped.name = "cas2";
    stopped.verdict = TestVerdict::Stopped;
    stopped.stop = Verdict::RuntimeError;
    stopped.stopLine = 2;
    stopped.stopMessage = "Division par zéro";
    stopped.expected = "4\n";
    quotes.tests = {failed, stopped};
    quotes.total = 2;
    quotes.message = "cas1, cas2";

    // The order sets the anchors the tests look up: Alice is copie-1, the one that does not
    // compile copie-2, and the one with a failed and a stopped run copie-3.
    c.submissions = {alice, script, quotes};
    c.setAside = {"notes <perso>.txt : pas un programme Q"};
    return c;
}

// The part of `page` from the element with this id to the end of its section.
std::string section(const std::string& page, const std::string& id) {
    const auto start = page.find("id=\"" + id + "\"");
    // An unknown id gives an empty text, in which no later search finds anything.
    if (start == std::string::npos) return {};
    return page.substr(start, page.find("</section>", start) - start);
}

// Every text found between `before` and the next `after`, in page order.
std::vector<std::string> between(const std::string& page, const std::string& before, const std::string& after) {
    std::vector<std::string> found;
    // The search goes on from the start of the text just found, not from its end. An opening with
    // no closing after it ends the loop and is left out. The text before must not be empty, or the
    // position would not advance.
    for (std::size_t at = page.find(before); at != std::string::npos; at = page.find(before, at)) {
        at += before.size();
        const std::size_t end = page.find(after, at);
        if (end == std::string::npos) break;
        found.push_back(page.substr(at, end - at));
    }
    return found;
}

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(HtmlEscaping, MarkupQuotesControlsAndBrokenUtf8AreMadeSafe) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    // Each byte that belongs to no valid sequence becomes one U+FFFD, written EF BF BD: E2 86
    // lacks its third byte and gives two of them. The control characters turn into their visible
    // pictures, such as ␍ for a carriage return.
    const Case cases[] = {
        {"<script>", "&lt;script&gt;"},
        {"a & b", "a &amp; b"},
        {"\"x\" 'y'", "&quot;x&quot; &#39;y&#39;"},
        {"été ↑\tfin\n", "été ↑\tfin\n"},            // valid UTF-8, tab and line feed stand
        {"a\rb\x01\x7f", "a␍b␁␡"},                    // controls are shown, not sent to the page
        {"\xc3", "\xef\xbf\xbd"},                      // cut in the middle of a character
        {"\xc0\xaf<", "\xef\xbf\xbd\xef\xbf\xbd&lt;"},  // an overlong form cannot hide a <
        {"\xe2\x86", "\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& c : cases) EXPECT_EQ(html::escaped(c.raw), c.shown) << c.raw;
}

TEST(HtmlReport, StudentTextsAreEscapedEverywhere) {
    const std::string page = htmlReport(aClass());
    // The page's own script is the only one.
    EXPECT_EQ(between(page, "<script", ">").size(), 1u);
    // These pieces come from different fields: submission names, the exercise's name, an error
    // message, the list of files set aside and a listing. A field written without escaping shows
    // up as its raw piece.
    for (const char* raw : {"<script>alert", "<b>& co", "<y>", "<i>fils", "\"B\"", "<perso>", "< 2 & y"})
        EXPECT_FALSE(holds(page, raw)) << raw;
    EXPECT_TRUE(holds(page, "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;"));
    EXPECT_TRUE(holds(page, "<title>Résultats — somme &lt;b&gt;&amp; co&lt;/b&gt;</title>"));
    EXPECT_TRUE(holds(page, "l&#39;élève &quot;B&quot; &amp; &lt;i&gt;fils&lt;/i&gt;"));
    EXPECT_TRUE(holds(page, "<li>notes &lt;perso&gt;.txt : pas un programme Q</li>"));
    // A folder's link cannot be read as a query or a fragment.
    EXPECT_TRUE(holds(page, "href=\"a%3Fb%23c/\""));
    // The address encodes the two UTF-8 bytes of é as %C3%A9 and the space as %20, while the
    // visible text of the link stays readable.
    EXPECT_TRUE(holds(page, "href=\"Alice%20Dupr%C3%A9/\">Alice Dupré/</a>"));
}

TEST(HtmlReport, ThePageAsksForNothingOutsideItself) {
    const std::string page = htmlReport(aClass());
    EXPECT_TRUE(holds(page, "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                            "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:;"));
    // A policy given in a meta element governs only what comes after it, so it has to stand before
    // the first style.
    EXPECT_LT(page.find("Content-Security-Policy"), page.find("<style>"));
    EXPECT_FALSE(holds(page, "http://"));
    EXPECT_FALSE(holds(page, "https://"));
    // The policy's own script-src and img-src do not trip this check, since a space follows them
    // and not an equals sign.
    EXPECT_FALSE(holds(page, "src="));
    EXPECT_FALSE(holds(page, "url("));
    EXPECT_FALSE(holds(page, "@import"));
    // A link may be an anchor in the page, the empty data: icon or a relative path. A path without
    // a colon cannot name a scheme, so it stays beside the report.
    for (const std::string& link : between(page, "href=\"", "\""))
        EXPECT_TRUE(link.starts_with('#') || link == "data:," || link.find(':') == std::string::npos) << link;
}

TEST(HtmlReport, EverySubmissionHasItsRowAndItsSection) {
    ClassResults c = aClass();
    // Anchors are numbered by position and not made from names, so this copy of Alice becomes
    // copie-4 and does not clash with copie-1.
    c.submissions.push_back(c.submissions[0]);  // two submissions of one name keep two anchors
    const std::string page = htmlReport(c);
    const std::string table = section(page, "tableau");
    const auto rows = between(table, "<tr><td><a href=\"#", "\">");
    EXPECT_EQ(rows, (std::vector<std::string>{"copie-1", "copie-2", "copie-3", "copie-4"}));
    // The sections carry the same ids in the same order as the rows, so each row's link has a
    // target.
    EXPECT_EQ(between(page, "<section class=\"copie\" id=\"", "\">"), rows);
    // The cells run verdict, line, message, tests passed, total and mark. A submission that does
    // not compile still shows its total of 2, with 0 passed and a mark of 0.
    EXPECT_TRUE(holds(table, "<td><span class=\"badge v-semantique\">erreur sémantique</span></td>"
                             "<td class=\"nombre\">2</td><td>Identificateur non déclaré &lt;y&gt;</td>"
                             "<td class=\"nombre\">0</td><td class=\"nombre\">2</td>"
                             "<td class=\"nombre note\">0</td></tr>"));
    for (const char* key : {"copie", "resultat", "ligne", "message", "reussis", "total", "note"})
        EXPECT_TRUE(holds(table, std::string("<th data-cle=\"") + key + "\"")) << key;
    EXPECT_TRUE(holds(page, "<b>4</b> copies"));
}

TEST(HtmlReport, TestCaseCountsSayHowManyPassedEach) {
    const std::string page = htmlReport(aClass());
    // The second cell is the weight, the third the passed runs over all submissions. Only Alice
    // passes, and the submission that did not compile still counts in the 3 although it has no
    // runs.
    EXPECT_TRUE(holds(page, "<tr><td>cas1</td><td class=\"nombre\">1</td><td class=\"nombre\">1 / 3</td>"));
    EXPECT_TRUE(holds(page, "<tr><td>cas2</td><td class=\"nombre\">2</td><td class=\"nombre\">1 / 3</td>"));
}

TEST(HtmlReport, AFailedTestShowsBothSidesWithTheDifferingLineMarked) {
    const std::string student = section(htmlReport(aClass()), "copie-3");
    EXPECT_TRUE(holds(student, "<tr><td class=\"n\">1</td><td>1</td><td>1</td></tr>"));
    EXPECT_TRUE(holds(student, "<tr class=\"ecart\"><td class=\"n\">2</td><td>2</td><td>&lt;5&gt;</td></tr>"));
    EXPECT_TRUE(holds(student, "<tr><td class=\"n\">3</td><td>3</td><td>3</td></tr>"));
    // The stopped run: its stop, and the expected line it never wrote.
    EXPECT_TRUE(holds(student, "arrêté</span> <span class=\"arret-cas\">erreur à l&#39;exécution à la ligne 2 : "
                               "Division par zéro</span>"));
    // The stopped run wrote nothing, so the line counts as a difference, and its obtained side has
    // a class of its own to tell a missing line from an empty one.
    EXPECT_TRUE(holds(student, "<tr class=\"ecart\"><td class=\"n\">1</td><td>4</td><td class=\"absent\"></td></tr>"));
    EXPECT_TRUE(holds(student, "<span class=\"arret\">002    ECRIRE(x)</span>\n"));
    // A passed run shows no outputs.
    EXPECT_FALSE(holds(section(htmlReport(aClass()), "copie-1"), "class=\"cote\""));
}

TEST(HtmlReport, TheErrorBlockOfAListingIsHighlighted) {
    const std::string student = section(htmlReport(aClass()), "copie-2");
    // The source line just above the arrow is marked as faulty, and everything from the arrow to
    // the end forms the error block. The spaces before the arrow must survive, or it would point
    // at another column.
    EXPECT_TRUE(holds(student, "001  DEBUT\n<span class=\"fautive\">002    x := 1 &lt; 2 &amp; y</span>\n"
                               "<span class=\"bloc-erreur\">         ↑\n &gt;&gt;&gt; Erreur sémantique :\n"
                               "*** Identificateur  non  déclaré </span></pre>"));
    EXPECT_TRUE(holds(student, "ligne 2, colonne 10 : Identificateur non déclaré &lt;y&gt;"));
    EXPECT_TRUE(holds(student, "la copie ne compile pas"));
}

TEST(HtmlReport, CutTextsEndWithAnEllipsisAndANote) {
    ClassResults c = aClass();
    c.submissions[0].listingCut = true;
    TestRun& run = c.submissions[0].tests[0];
    // The verdict has to change too: a passed run shows no outputs, so there would be no table to
    // check. run is a reference into c, so the report sees these changes.
    run.verdict = TestVerdict::Failed;
    run.obtained = "1\n2\n3\n";
    run.obtainedCut = true;
    const std::string student = section(htmlReport(c), "copie-1");
    EXPECT_TRUE(holds(student, "002  FIN\n…\n</pre>\n<p class=\"coupe\">Seul le début du listing est conservé.</p>"));
    // The ellipsis row has its mark only on the obtained side, since the expected text is whole.
    EXPECT_TRUE(holds(student, "<tr class=\"suite\"><td class=\"n\">…</td><td></td><td>…</td></tr>"));
    EXPECT_TRUE(holds(student, "Seul le début de la sortie obtenue est conservé."));
}

TEST(SideBySide, LinesPastTheCutOfATextAreNotCountedAsDifferences) {
    using M = html::LineMatch;
    struct Case {
        const char* what;
        const char* expected;
        bool expectedCut;
        const char* obtained;
        bool obtainedCut;
        std::vector<M> matches;
    };
    // A cut text says nothing about what follows its end. Against bonjour, a cut bo may still
    // continue the same way and is Unknown, while bx already differs at its second letter. Lines
    // beyond the cut are Unknown as well, but a last line equal to its counterpart, like the b of
    // the fourth case, is Same.
    const Case cases[] = {
        {"an extra line", "a\n", false, "a\nb\n", false, {M::Same, M::Differs}},
        {"a missing line", "a\nb\n", false, "a\n", false, {M::Same, M::Differs}},
        {"blanks at the end", "a\n", false, "a \n", false, {M::Differs}},
        {"past the obtained cut", "a\nb\nc\n", false, "a\nb", true, {M::Same, M::Same, M::Unknown}},
        {"the expected cut inside a line", "a\nbo", true, "a\nbonjour\nc\n", false, {M::Same, M::Unknown, M::Unknown}},
        {"a cut line that differs already", "a\nbx", true, "a\nbonjour\n", false, {M::Same, M::Differs}},
    };
    for (const Case& c : cases) {
        TestRun run;
        run.expected = c.expected;
        run.expectedCut = c.expectedCut;
        run.obtained = c.obtained;
        run.obtainedCut = c.obtainedCut;
        std::vector<M> matches;
        for (const html::LinePair& pair : html::compareLines(run)) matches.push_back(pair.match);
        EXPECT_EQ(matches, c.matches) << c.what;
    }
}

TEST(SideBySide, BlanksAtTheEndOfALineAreShown) {
    TestRun run;
    run.verdict = TestVerdict::Partial;
    run.expected = "total 3\n";
    run.obtained = "total 3  \n";
    html::HtmlOut out;
    html::appendSideBySide(out, run);
    // The two blanks at the end get a span of their own; without it the two sides of this partial
    // match would look alike.
    EXPECT_TRUE(holds(out.take(), "<td>total 3<span class=\"blancs\">  </span></td>"));
}

TEST(Histogram, OneBarPerBinWithItsCount) {
    ClassResults c = aClass();
    // The three submissions already there stay and three copies of Alice are added. Their old
    // marks do not matter, as the loop below sets all six.
    c.submissions.resize(6, c.submissions[0]);
    const double marks[] = {0, 12.5, 12.75, 13, 19.99, 20};
    for (std::size_t i = 0; i < 6; ++i) c.submissions[i].mark = marks[i];
    std::vector<std::string> expected(20, "0");
    // A bin holds its lower edge and not its upper one: 12.5 and 12.75 fall in bin 12, 13 opens
    // bin 13, and 19.99 goes in bin 19. The top mark would need a bin 20, so the last one takes it
    // in too.
    expected[0] = "1", expected[12] = "2", expected[13] = "1", expected[19] = "2";  // 20 falls in the last bin
    const std::string page = htmlReport(c);
    EXPECT_EQ(between(page, "<rect class=\"barre\" data-copies=\"", "\""), expected);
    EXPECT_TRUE(holds(page, "<title>de 19 à 20 inclus : 2 copies</title>"));
    for (const char* edge : {">0</text>", ">10</text>", ">20</text>", ">note</text>", ">copies</text>"})
        EXPECT_TRUE(holds(page, edge)) << edge;
}

TEST(Histogram, BinsAreRoundNumbersOfPointsOverTheWholeScale) {
    struct Case {
        double scale;
        double width;
        std::size_t bins;
    };
    // The width times the number of bins gives back the scale. None of these gets more than 20
    // bins: bins of 1 point would make 30 for a scale of 30, so it takes 2 points and 15 bins.
    for (const Case& c : {Case{20, 1, 20}, Case{10, 0.5, 20}, Case{100, 5, 20}, Case{30, 2, 15}, Case{7, 0.5, 14}}) {
        ClassResults results;
        // There are no submissions here, so the bins must follow from the scale alone.
        results.markScale = c.scale;
        const html::MarkBins bins = html::markBins(results);
        EXPECT_EQ(bins.width, c.width) << c.scale;
        EXPECT_EQ(bins.counts.size(), c.bins) << c.scale;
    }
}

TEST(HtmlReport, AnEmptyClassStillMakesAPage) {
    ClassResults c;
    c.exercise = "vide";
    const std::string page = htmlReport(c);
    // French keeps the singular for zero, unlike the 4 copies of the fuller class.
    EXPECT_TRUE(holds(page, "<b>0</b> copie"));
    EXPECT_TRUE(holds(page, "Aucune copie n'a été trouvée."));
    // The closing tag shows that the page is written to its end even with no tests, rows or marks.
    EXPECT_TRUE(holds(page, "</html>\n"));
}

}  // namespace
}  // namespace grade
