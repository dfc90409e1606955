// The error line of a batch run.
#include "lexer/batch_errors.h"

#include <cstdio>
#include <utility>

#include "console/encoding.h"
#include "console/terminal.h"

namespace lexer {

namespace {

// Composes the one-line form of a source error and prints it on stderr in batch mode only.
// reportInBatch takes the path and line from the pass files, batchErrorLine puts them before the
// column, and errorDescription joins the kind's words, the number and the message stripped by
// plainMessage.
constexpr std::pair<ErrorKind, std::string_view> kKindWords[] = {
    {ErrorKind::Lexical, "erreur lexicale"},
    {ErrorKind::Syntax, "erreur syntaxique"},
    {ErrorKind::Semantic, "erreur sémantique"},
};

std::string_view kindWords(ErrorKind kind) {
    for (const auto& [k, words] : kKindWords)
        if (k == kind) return words;
    // A kind absent from the table gives an empty view, so the description has no words for it.
    return {};
}

}  // namespace

std::string plainMessage(std::string_view internal) {
    std::string text = console::toUtf8(internal);
    std::string_view s = text;
    auto dropFront = [&s](std::string_view chars) {
        while (!s.empty() && chars.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
    };
    dropFront("* ");
    // "(n)*": the number some long messages carry after their stars.
    if (!s.empty() && s.front() == '(' && s.find(")*") != std::string_view::npos) {
        // "** (12)* Texte !!!" is "(12)* Texte !!!" by now: ")*" is found at 3, 5 characters go,
        // and the trims leave "Texte".
        s.remove_prefix(s.find(")*") + 2);
        dropFront("* ");
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '!')) s.remove_suffix(1);
    // Returned as a copy because s points into the local text.
    return std::string(s);
}

std::string errorDescription(const SourceError& error) {
    std::string text(kindWords(error.kind));
    if (error.number != kUnnumbered) text += " " + std::to_string(error.number);
    const std::string message = plainMessage(error.message);
    if (!message.empty()) text += " : " + message;
    return text;
}

std::string batchErrorLine(std::string_view file, int line, const SourceError& error) {
    return std::string(file) + ":" + std::to_string(line) + ":" + std::to_string(error.column) + ": " +
           errorDescription(error);
}

void reportInBatch(const PassFiles& files, const SourceError& error) {
    if (!console::Terminal::batchMode()) return;
    const std::string text = batchErrorLine(files.sourcePath, files.fcompil.lastLine(), error) + "\n";
    std::fputs(text.c_str(), stderr);
}

}  // namespace lexer
