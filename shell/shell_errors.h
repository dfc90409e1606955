// The error line: a numbered message on row 25 that waits for Enter.
//
// The numbers 1, 2, 3, 5, 6 and 8 are those the old operating system gave
// for the same conditions, so a system error is shown through the same
// table; errorCodeFor turns a Linux errno into that number.
#pragma once

#include <string>
#include <string_view>

#include "shell/shell.h"

namespace shell {

enum ShellError {
    kForbidden = 1,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kNoSuchFile = 4,
    kAccessDenied = 5,
    kBadFileHandle = 6,
    kPrinterNotReady = 7,
    kOutOfMemory = 8,
    kNoFileForMask = 9,
    kSearchFailed = 10,
    kSearchFirst = 11,
};

// The characters of a message the error line has room for, between its
// heading and its prompt.
constexpr int kErrorTextRoom = 45;

// The message of a code, internal text ("Erreur d'exécution" for any other).
std::string errorMessage(int code);
// The code of the old system's error for an errno (0 when none matches).
int errorCodeFor(int err);

// " Erreur : " and the message in blinking red on light grey, the prompt
// for Enter at column 57; returns when Enter is pressed (or the input
// ends). The caller redraws its key bar.
void showError(Shell& shell, int code);
// The same line with a text of its own (internal text, cut before the
// prompt): what a child said went wrong.
void showErrorText(Shell& shell, const std::string& text);
// The same line for a file that could not be read: the message of its
// error followed by the file's name.
void showFileError(Shell& shell, std::string_view fileName, int err);

}  // namespace shell
