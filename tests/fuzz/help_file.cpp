// Fuzz target: the editor's reader of its help file (AideQ12.HLP).
//
// The input is the file. The reader refuses it or gives topics filed under
// their own numbers, whose every link lies on a line of its topic. (The
// link's cells are not checked against the line: in a file that is not
// UTF-8, a byte just before a link's brace joins the first byte of its
// words into one character, so the cells counted piece by piece drift from
// the line's; the help viewer clips links to their line.)
#include <cstdint>
#include <string>

#include "editor/tv/help_file.h"
#include "fuzz_support.h"

namespace {

void checkTopic(const tv::HelpTopic& topic) {
    for (const tv::HelpLink& link : topic.links) {
        if (link.line < 0 || link.line >= static_cast<int>(topic.lines.size()) || link.column < 0 || link.length < 0)
            fuzz::fault("a link of topic " + std::to_string(topic.number) + " lies outside its text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto help = tv::HelpFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!help) return 0;
    for (const auto& [number, topic] : help->topics()) {
        if (number != topic.number) fuzz::fault("topic " + std::to_string(topic.number) + " filed as " + std::to_string(number));
        if (help->topic(number) != &topic) fuzz::fault("topic " + std::to_string(number) + " is not found by its number");
        checkTopic(topic);
    }
    return 0;
}
