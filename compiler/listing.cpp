// Printers of the fsem.klq listing.
#include "compiler/listing.h"

#include "compiler/text_format.h"
#include "console/encoding.h"

namespace compiler {

namespace {

// Turns a module's tables into text, section by section: data zone length, objects, types,
// quadruples, symbols, lists. moduleListing drives the work, asking a row printer for each record
// and collecting the results in a Lines buffer that adds the line ends. Record numbers shown run
// from 1, while the vectors behind them are indexed from 0. Nothing here changes the tables.
constexpr int kListedCopWidth = 5;  // COPs are cut to their first 5 characters

class Lines {
public:
    void add(const std::string& line) {
        text_ += line;
        text_ += '\n';
    }
    // A heading written with its accents as UTF-8 in the code.
    void addHeading(const char* utf8) { add(console::toInternal(utf8)); }
    // Moves the text out, so it is called once, after the last add.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

std::string flagColumn(bool flag) { return std::string("    ") + flagLetter(flag); }

}  // namespace

std::string tabobListingLine(int number, const TabobEntry& e) {
    // The one-character view lets the Statut be padded like a text column instead of being added
    // as a number.
    return rightAligned(number, 3) + rightAligned(std::string_view(&e.statut, 1), 8) +
           rightAligned(e.type, 8) + rightAligned(e.nombre, 8) + rightAligned(e.adresse, 8);
}

std::string quadrupleListingLine(int number, const Quadruple& q) {
    // substr accepts a COP shorter than the width and returns it whole; "Alloc_bloc" is listed as
    // "Alloc", "B" stays "B".
    const std::string_view cop = std::string_view(q.cop).substr(0, kListedCopWidth);
    // PT1 is written without padding, so the columns after it move right by one for each further
    // digit: 7 and 12 do not line up.
    return rightAligned(number, 3) + " " + rightAligned(cop, kListedCopWidth) + "   " +
           plain(q.pt1) + flagColumn(q.bpt1) + rightAligned(q.pt2, 8) + flagColumn(q.bpt2) +
           rightAligned(q.pt3, 8) + flagColumn(q.bpt3) + rightAligned(q.num, 8);
}

std::string symbolListingLine(int number, const std::string& identifier, int validf) {
    return rightAligned(number, 3) + "  " + rightAligned(identifier, 12) + rightAligned(validf, 10);
}

std::string listListingLine(int number, const ComplementaryList& list) {
    std::string line = rightAligned(number, 3) + "  ";
    // Cells (3, true) and (12, false) give "--> 3 V --> 12 F " after the number; an empty list
    // leaves the number and two blanks.
    for (const ListCell& c : list) line += "--> " + plain(c.value) + " " + flagLetter(c.flag) + " ";
    return line;
}

std::string moduleListing(std::uint8_t dataZoneLength, const TableSet& t) {
    Lines out;
    // The concatenated string is a temporary, but it lives until the call ends, so the pointer
    // from c_str stays valid while addHeading converts it.
    out.addHeading(("Longueur de la zone de données :  " + plain(dataZoneLength)).c_str());
    out.add("");
    out.add("Table des objets : TABOB");
    out.add("Pteurtabob : " + plain(t.pteurtabob()));
    out.add("       Statut    Type   Nombre     Adresse");
    for (int i = 1; i <= t.pteurtabob(); ++i) out.add(tabobListingLine(i, t.object(i)));
    out.add("");
    out.add("Table des types : TABTYP");
    out.add(t.tabtyp);
    out.add("");
    out.addHeading("Table des quadruplés : QUADRUPLES");
    out.add("Pteurquad : " + plain(t.pteurquad()));
    out.add("     COP  (PT1  BPT1) (PT2  BPT2)  (PT3  BPT3)   NUM");
    for (int i = 1; i <= t.pteurquad(); ++i) {
        out.add(quadrupleListingLine(i, t.quadruples[static_cast<std::size_t>(i - 1)]));
    }
    out.add("");
    out.add("Table des symboles : TABIDF-VALIDF");
    out.add("Toptabidf : " + plain(t.toptabidf()));
    out.add("             TABIDF     VALIDF");
    for (int i = 1; i <= t.toptabidf(); ++i) {
        // One index serves both vectors, which hold an identifier and its VALIDF at the same
        // position.
        const auto k = static_cast<std::size_t>(i - 1);
        out.add(symbolListingLine(i, t.tabidf[k], t.validf[k]));
    }
    out.add("");
    out.addHeading("Table complémentaire : TABCOMP");
    out.add("Pteurtabcomp : " + plain(t.pteurtabcomp()));
    for (int i = 1; i <= t.pteurtabcomp(); ++i) {
        out.add(listListingLine(i, t.tabcomp[static_cast<std::size_t>(i - 1)]));
    }
    return out.take();
}

}  // namespace compiler
