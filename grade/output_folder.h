// The output folder: made ready before grading, filled after.
//
// A folder that exists must be empty or hold a previous grading (its
// notes.csv says so), whose results are then replaced: kelgrade never
// writes into, nor clears, a folder of the teacher's by mistake (-o .).
#pragma once

#include <string>

#include "grade/class_results.h"

namespace grade {

// false with `error` set when the folder cannot be used.
bool prepareOutputFolder(const std::string& folder, std::string& error);

// notes.csv and rapport.html; false with `error` set when one cannot be written.
bool writeReports(const std::string& folder, const ClassResults& results, std::string& error);

}  // namespace grade
