// Finding, reading and showing the help file.
#include "editor/help_command.h"

#include "console/files.h"
#include "console/process.h"
#include "editor/messages.h"
#include "editor/tv/help_viewer.h"
#include "editor/tv/message_box.h"

namespace kelpad {

std::optional<std::string> findHelpFile() {
    std::vector<std::string> dirs = {"", console::programDirectory()};
    for (const std::string& dir : console::dataDirectories()) dirs.push_back(dir);
    for (const std::string& dir : dirs)
        if (auto found = console::findExistingFile(dir + text::kHelpFile)) return found;
    return std::nullopt;
}

void showHelpTopic(tv::Application& app, std::uint16_t topic, bool fromKey) {
    std::optional<tv::HelpFile> file;
    std::string bytes;
    if (const auto path = findHelpFile(); path && console::readWholeFile(*path, bytes)) file = tv::HelpFile::parse(bytes);
    if (!file) {
        tv::messageBox(app, fromKey ? text::kHelpOpenFromKey : text::kHelpOpenFromMenu, tv::mb::kError | tv::mb::kOKButton);
        return;
    }
    // Above everything, the menu included: F1 may come while a menu is open.
    tv::HelpWindow w(*file, topic);
    app.execView(w);
}

}  // namespace kelpad
