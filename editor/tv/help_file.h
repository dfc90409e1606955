// Help files of our own format: numbered topics of text with
// cross-references.
//
// The file is UTF-8 text. Its first line is the signature "AIDE KELMAR-Q 1".
// A line ".sujet N Title" opens topic N; the lines after it, up to the next
// topic, are its text, shown as they are. In the text, "{words:N}" shows
// "words" as a link to topic N, and "{{" stands for a brace. Lines that
// begin with '#' before the first topic are comments.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct HelpLink {
    int line = 0, column = 0, length = 0;  // in the topic's lines, in cells
    int topic = 0;
};

struct HelpTopic {
    int number = 0;
    std::string title;               // UTF-8
    std::vector<std::string> lines;  // UTF-8, links already shown as their words
    std::vector<HelpLink> links;     // in reading order
};

class HelpFile {
public:
    static constexpr const char* kSignature = "AIDE KELMAR-Q 1";

    // nullopt when the bytes are not a help file (no signature).
    static std::optional<HelpFile> parse(std::string_view bytes);
    const HelpTopic* topic(int number) const;
    const std::map<int, HelpTopic>& topics() const { return topics_; }

private:
    std::map<int, HelpTopic> topics_;
};

}  // namespace tv
