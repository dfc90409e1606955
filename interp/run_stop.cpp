// The run-time error messages and the screen text of each kind of stop.
#include "interp/run_stop.h"

#include <array>
#include <cstdint>
#include <string>

#include "console/encoding.h"
#include "console/files.h"
#include "lexer/batch_errors.h"

namespace interp {

namespace {

// Pairs a code with its UTF-8 text. The view points at a string literal, so it stays valid for the
// whole run.
struct ErrorMessage {
    int code;
    std::string_view message;
};

// The size is written out: a fifteenth entry does not compile until it is raised, and a removed
// one leaves a zero code with an empty text at the end.
constexpr std::array<ErrorMessage, 14> kMessages = {{
    {kErrNilPointer, "**** Premier paramètre = Nil !!!"},
    {kErrEndOfNumbers, "**** Fin machine-nombres rencontrée !!!"},
    {kErrEndOfCharacters, "**** Fin machine-caractères rencontrée !!!"},
    {kErrIndexOutOfBounds, "**** Indice en dehors des limites du tableau !!!"},
    {kErrTypeMismatch, "**** Non concordance des types !!!"},
    {kErrNoSuchModule, "**** Action inexistante !!!"},
    {kErrParameterCount, "**** Nombre de paramètres différent !!!"},
    {kErrDivisionByZero, "**** Division par zéro !!!"},
    {kErrMemoryShortage, "**** Espace mémoire insuffisant ou boucle infinie !!!"},
    {kErrUnsetValue, "**** Expression non calculable ( variable non initialisée ) !!!"},
    {kErrTooManyFiles, "**** Trop de fichier ouvert ( Maximum = 5) !!!"},
    {kErrFileNotOpen, "**** Fichier non ouvert !!!"},
    {kErrNoSuchPosition, "**** Position du fichier inéxistante  !!!"},
    {kErrStringIndex, "**** Indice en dehors des limites de la chaine !!!"},
}};

// Also the mark by which stopMessage recognises a heading line, so it has to stay at the very
// start of that line.
constexpr std::string_view kHeadingOpen = " >>> Erreur à l'éxécution  ( Ligne ";
// Goes to the console without conversion, which works because it is plain ASCII; an accented
// letter here would need writeUtf8.
constexpr std::string_view kHeadingClose = " ) : ";
constexpr std::string_view kReadError = "Erreur dans une lecture";
constexpr std::string_view kUnknownOperation = "Opération Inconnue :";
constexpr std::string_view kBadTablesOpen = "**** Tables de module illisibles : ";
constexpr std::string_view kBadMemory = "**** Référence en dehors de la mémoire !!!";
constexpr std::string_view kFileErrorOpen = "**** Fichier ";
constexpr std::string_view kClose = " !!!";
constexpr std::string_view kInterruptedBy = "**** Exécution interrompue par ";
constexpr std::string_view kEndedBy = "**** Exécution arrêtée par ";
constexpr std::string_view kTraceLimitOpen = "**** Trace plus longue que ";
constexpr std::string_view kTraceLimitClose = " octets !!!";
constexpr std::string_view kTraceLimitHow = "Limite fixée par KELMAR_TRACE_MAX (0 : aucune)";

void writeUtf8(RunConsole& console, std::string_view utf8) { console.write(console::toInternal(utf8)); }

void showHeading(RunConsole& console, int line) {
    writeUtf8(console, kHeadingOpen);
    // The line number is narrowed to 16 signed bits: 32767 is shown as it is, 40000 as -25536.
    console.write(std::to_string(static_cast<std::int16_t>(line)));
    console.writeLine(kHeadingClose);
}

// The heading, then the message made of `open`, the stop's detail and `close`.
void showMessage(RunConsole& console, const RunStop& stop, std::string_view open, std::string_view close) {
    showHeading(console, stop.line);
    writeUtf8(console, open);
    // The detail is written unconverted, unlike the texts around it: whoever fills a RunStop must
    // put text in the console's internal encoding there.
    console.write(stop.detail);
    writeUtf8(console, close);
    console.writeLine();
}

// The text of a window, kept.
class CapturedText final : public RunConsole {
public:
    void write(std::string_view internal) override { text += internal; }
    // No key ever comes: showStop only writes.
    std::optional<console::Key> readKey() override { return std::nullopt; }
    std::string text;
};

}  // namespace

void raiseRuntimeError(int code, int line) { throw RunStop{StopKind::RuntimeError, code, line, {}}; }
void raiseReadError() { throw RunStop{StopKind::ReadError, 0, 0, {}}; }
void raiseUnknownOperation(std::string_view cop) {
    // Copied into the stop, since the caller's characters may be gone once the exception has
    // unwound its frame.
    throw RunStop{StopKind::UnknownOperation, 0, 0, std::string(cop)};
}
void raiseBadTables(std::string_view detail, int line) {
    throw RunStop{StopKind::BadTables, 0, line, std::string(detail)};
}

// Code 0 selects the "interrompue" wording in showStop: "**** Exécution interrompue par limite de
// pas !!!".
void raiseStepLimit(int line) { throw RunStop{StopKind::Stopped, 0, line, "limite de pas"}; }

void raiseBadMemory(int line) { throw RunStop{StopKind::BadMemory, 0, line, {}}; }
void raiseFileError(std::string_view file, std::string_view cause, int line) {
    throw RunStop{StopKind::FileError, 0, line, std::string(file) + " : " + std::string(cause)};
}

// Builds the stop without throwing it, leaving that to the caller. An `err` of 0 means the trace's
// size limit was reached, not a system error: a limit of 5000 reads "**** Trace plus longue que
// 5000 octets !!!".
RunStop outputStop(const OutputFailure& failure, int line) {
    if (failure.err == 0) return RunStop{StopKind::TraceLimit, 0, line, std::to_string(failure.limit)};
    return RunStop{StopKind::FileError, 0, line,
                   console::toInternal(failure.path) + " : " + console::toInternal(console::describeErrno(failure.err))};
}

// Gives an empty view for a code not in the table; callers have to allow for it.
std::string_view runtimeMessage(int code) {
    for (const ErrorMessage& m : kMessages) {
        if (m.code == code) return m.message;
    }
    return {};
}

void showStop(RunConsole& console, const RunStop& stop) {
    switch (stop.kind) {
    case StopKind::RuntimeError:
        showHeading(console, stop.line);
        // With an unknown code the heading stands alone, with no blank line after it.
        if (!runtimeMessage(stop.code).empty()) {
            writeUtf8(console, runtimeMessage(stop.code));
            console.writeLine();
        }
        break;
    case StopKind::ReadError:
        writeUtf8(console, kReadError);
        console.writeLine();
        break;
    case StopKind::UnknownOperation:
        writeUtf8(console, kUnknownOperation);
        console.writeLine(stop.detail);
        break;
    case StopKind::BadTables:
        showHeading(console, stop.line);
        writeUtf8(console, kBadTablesOpen);
        console.writeLine(stop.detail);
        break;
    case StopKind::BadMemory:
        showHeading(console, stop.line);
        writeUtf8(console, kBadMemory);
        console.writeLine();
        break;
    case StopKind::FileError: showMessage(console, stop, kFileErrorOpen, kClose); break;
    case StopKind::Stopped: showMessage(console, stop, stop.code == 0 ? kInterruptedBy : kEndedBy, kClose); break;
    case StopKind::TraceLimit:
        showMessage(console, stop, kTraceLimitOpen, kTraceLimitClose);
        writeUtf8(console, kTraceLimitHow);
        console.writeLine();
        break;
    }
}

// Runs showStop into a string, so that the message cannot drift from the screen's wording, then
// joins its lines without the heading. A runtime error of unknown code gives an empty string.
std::string stopMessage(const RunStop& stop) {
    CapturedText window;
    showStop(window, stop);
    // Converted because the captured text is already in the internal encoding; the UTF-8 form
    // would not match its accented letters.
    const std::string heading = console::toInternal(kHeadingOpen);
    std::string message;
    std::string_view rest = window.text;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\r\n");
        const std::string_view line = rest.substr(0, end);
        // The test for npos matters: npos + 2 wraps round to 1, and the loop would go over the
        // last line again from its second character.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        const std::string plain = line.starts_with(heading) ? std::string() : lexer::plainMessage(line);
        if (plain.empty()) continue;
        // The space goes in only between two texts, as for the trace limit's two lines, so none
        // leads or trails.
        if (!message.empty()) message += ' ';
        message += plain;
    }
    return message;
}

}  // namespace interp
