// History lists: most recent last, no duplicates, bounded.
#include "editor/tv/history_store.h"

#include <algorithm>

namespace tv {

// Keeps a bounded list of strings per id: adding erases an equal string first, so a repeat moves
// to the end, and a 21st entry drops the first.
void HistoryStore::add(int id, const std::string& text) {
    if (text.empty()) return;
    std::vector<std::string>& l = lists_[id];
    l.erase(std::remove(l.begin(), l.end(), text), l.end());
    l.push_back(text);
    if (l.size() > kMaxEntries) l.erase(l.begin());
}

// An unknown id yields a shared empty vector, so reading adds no list.
const std::vector<std::string>& HistoryStore::list(int id) const {
    static const std::vector<std::string> kEmpty;
    const auto it = lists_.find(id);
    return it == lists_.end() ? kEmpty : it->second;
}

}  // namespace tv
