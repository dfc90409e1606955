// notes.csv: one row per submission, for a spreadsheet.
//
// Columns copie;resultat;ligne;message;reussis;total;note, UTF-8 with a byte
// order mark and semicolons, marks with a decimal comma: a French
// spreadsheet opens it as it is. A field holding a semicolon, a quote or a
// line end is quoted; a name or message that would start a formula (=, +,
// -, @) begins with an apostrophe, so that a spreadsheet shows it as text
// and never runs it.
#pragma once

#include <string>

#include "grade/class_results.h"

namespace grade {

std::string notesCsv(const ClassResults& results);

}  // namespace grade
