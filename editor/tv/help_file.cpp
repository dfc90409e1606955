// Reading a help file: topics, and links cut out of their lines.
#include "editor/tv/help_file.h"

#include <charconv>

#include "editor/tv/text.h"

namespace tv {

namespace {

// Turns the bytes of a help file into a map of topics whose lines are ready to show. parse splits
// the bytes into views, checks the signature, and feeds the lines after each topic mark to
// addLine, which strips link markup and records where the words ended up. Malformed marks and
// links are kept as plain text.
constexpr std::string_view kTopicMark = ".sujet ";

// One line of text: the shown line and its links.
void addLine(HelpTopic& t, std::string_view raw) {
    // `column` counts cells of the shown text while `pos` counts bytes of the raw line. "See
    // {menu:12}." becomes "See menu." with a link at column 4, length 4, to topic 12.
    std::string shown;
    int column = 0;
    std::size_t pos = 0;
    while (pos < raw.size()) {
        if (raw.compare(pos, 2, "{{") == 0) {
            shown += '{';
            ++column;
            pos += 2;
            continue;
        }
        if (raw[pos] == '{') {
            const std::size_t close = raw.find('}', pos);
            // The last colon before the brace is taken, so the words may contain colons:
            // "{a:b:12}" shows "a:b". A colon before the opening brace is rejected by colon > pos.
            const std::size_t colon = close == std::string_view::npos ? close : raw.rfind(':', close);
            int topic = 0;
            if (close != std::string_view::npos && colon != std::string_view::npos && colon > pos) {
                const auto [end, ec] = std::from_chars(raw.data() + colon + 1, raw.data() + close, topic);
                // The number must fill everything up to the brace; "{x:12a}" is not a link.
                if (ec == std::errc() && end == raw.data() + close) {
                    const std::string words(raw.substr(pos + 1, colon - pos - 1));
                    const int width = textWidth(words);
                    // The line is appended at the end, so the current count is already its index.
                    t.links.push_back(HelpLink{static_cast<int>(t.lines.size()), column, width, topic});
                    shown += words;
                    column += width;
                    pos = close + 1;
                    continue;
                }
            }
        }
        // Searching from pos + 1 lets a brace that opened no link be copied as text, and
        // guarantees progress.
        const std::size_t next = raw.find('{', pos + 1);
        const std::string_view piece = raw.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
        shown += piece;
        column += textWidth(piece);
        pos += piece.size();
    }
    t.lines.push_back(std::move(shown));
}

}  // namespace

std::optional<HelpFile> HelpFile::parse(std::string_view bytes) {
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::size_t end = bytes.find('\n', pos);
        // The last line may lack a newline; a final newline adds no empty line.
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    if (lines.empty() || lines[0] != kSignature) return std::nullopt;
    HelpFile file;
    HelpTopic* current = nullptr;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.substr(0, kTopicMark.size()) == kTopicMark) {
            std::string_view rest = line.substr(kTopicMark.size());
            int number = 0;
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (ec == std::errc()) {
                rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
                while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
                // Pointers into a std::map survive later insertions, so `current` stays valid. A
                // repeated number replaces the earlier topic.
                current = &file.topics_[number];
                *current = HelpTopic{number, std::string(rest), {}, {}};
                continue;
            }
        }
        if (current == nullptr) continue;  // comments and blank lines before the first topic
        addLine(*current, line);
    }
    // Blank lines that separate topics in the file would otherwise lengthen the scroll range.
    for (auto& [n, t] : file.topics_)
        while (!t.lines.empty() && t.lines.back().empty()) t.lines.pop_back();
    return file;
}

const HelpTopic* HelpFile::topic(int number) const {
    const auto it = topics_.find(number);
    return it == topics_.end() ? nullptr : &it->second;
}

}  // namespace tv
