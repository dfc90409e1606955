// The history lists of the input lines: what was typed in each, newest
// last, kept by list number while the program runs and saved with the
// desktop.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tv {

class HistoryStore {
public:
    static constexpr std::size_t kMaxEntries = 20;

    // Records `text` (internal text) in list `id`: an older equal entry is
    // dropped and the oldest goes when the list is full. Empty text is not kept.
    void add(int id, const std::string& text);
    const std::vector<std::string>& list(int id) const;
    const std::map<int, std::vector<std::string>>& all() const { return lists_; }
    void replaceAll(std::map<int, std::vector<std::string>> lists) { lists_ = std::move(lists); }

private:
    std::map<int, std::vector<std::string>> lists_;
};

}  // namespace tv
