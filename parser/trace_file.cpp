// The trace file's place and its creation failure message.
#include "parser/trace_file.h"

#include <cerrno>

#include "console/files.h"

namespace parser {

std::string traceFilePath(std::string_view sourcePath) {
    return console::normalizeSeparators(console::directoryPart(sourcePath)) +
           std::string(kTraceFileName);
}

std::string_view traceCreationFailure(int err) {
    return err == EROFS ? "Disque protégé en écriture" : "Erreur disque";
}

}  // namespace parser
