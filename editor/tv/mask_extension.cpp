// Finding the extensions of a name and of a mask.
#include "editor/tv/mask_extension.h"

#include "editor/tv/file_list.h"

namespace tv {

namespace {

// What follows the last dot of the last component, dot included; "" when
// there is no dot past the component's first character.
std::string extensionOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || dot <= start) return {};
    return path.substr(dot);
}

}  // namespace

std::string withMaskExtension(const std::string& name, const std::string& mask) {
    if (name.empty() || name.back() == '/' || !extensionOf(name).empty()) return name;
    const std::string extension = extensionOf(mask);
    if (extension.size() < 2 || hasWildcards(extension)) return name;
    return name + extension;
}

}  // namespace tv
