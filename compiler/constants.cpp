// The constant rule: one node per distinct constant, one object per module.
#include "compiler/constants.h"

namespace compiler {

// Scans the list from the front and binds the matching or appended node to the caller's module;
// object 0 in the result means the node already records nextObject, so the caller must create its
// object under exactly that number.
ConstantLookup lookUpConstant(ConstantsList& list, const std::string& text, bool moduleName,
                              int module, int nextObject) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        ConstantNode& node = list[i];
        if (node.text != text || node.moduleName != moduleName) continue;
        const int rank = static_cast<int>(i) + 1;
        if (node.module == module) return {node.object, rank};
        // Only the binding changes; text and position stay, so the rank given to earlier modules
        // remains valid.
        node.module = static_cast<std::uint8_t>(module);
        node.object = static_cast<std::uint8_t>(nextObject);
        return {0, rank};
    }
    ConstantNode node;
    node.text = text;
    node.moduleName = moduleName;
    node.object = static_cast<std::uint8_t>(nextObject);
    node.module = static_cast<std::uint8_t>(module);
    list.push_back(std::move(node));
    return {0, static_cast<int>(list.size())};
}

}  // namespace compiler
