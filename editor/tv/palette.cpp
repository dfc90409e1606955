// The default colours and where each role lives in the palette.
//
// Windows have eight entries (frames, scroll bars, text); a dialog has the
// same first entries and the colours of its controls after them. Controls
// put in a plain window borrow the window's text colours.
#include "editor/tv/palette.h"

#include <array>

namespace tv {

namespace {

constexpr std::uint8_t attr(int fore, int back) { return static_cast<std::uint8_t>((back << 4) | fore); }

// Text colours of the old screen.
enum : int { Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey, DarkGrey, LightBlue,
             LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White };

constexpr std::array<std::uint8_t, palette::kSize> kDefault = {
    attr(Blue, LightGrey),  // desktop
    // menus: normal, disabled, shortcut, selected, selected disabled, selected shortcut
    attr(Black, LightGrey), attr(DarkGrey, LightGrey), attr(Red, LightGrey),
    attr(Black, Green), attr(DarkGrey, Green), attr(Red, Green),
    // blue window: passive frame, active frame, icons, scroll page, scroll icons, text, selected, highlight
    attr(LightGrey, Blue), attr(White, Blue), attr(LightGreen, Blue), attr(Cyan, Blue),
    attr(Cyan, Blue), attr(Yellow, Blue), attr(Blue, LightGrey), attr(White, Cyan),
    // cyan window
    attr(LightGrey, Cyan), attr(White, Cyan), attr(LightGreen, Cyan), attr(Blue, Cyan),
    attr(Blue, Cyan), attr(Black, Cyan), attr(Yellow, Blue), attr(White, Blue),
    // grey window
    attr(White, LightGrey), attr(White, LightGrey), attr(LightGreen, LightGrey), attr(DarkGrey, LightGrey),
    attr(DarkGrey, LightGrey), attr(Black, LightGrey), attr(White, Blue), attr(Yellow, Blue),
    // dialog: frame, frame icons, scroll page, scroll icons, static text
    attr(White, LightGrey), attr(LightGreen, LightGrey), attr(Cyan, Blue), attr(Cyan, Blue),
    attr(Black, LightGrey),
    // labels: normal, selected, shortcut
    attr(Black, LightGrey), attr(White, LightGrey), attr(Yellow, LightGrey),
    // buttons: normal, default, selected, disabled, shortcut, shadow
    attr(Black, Green), attr(LightGreen, Green), attr(White, Green), attr(DarkGrey, LightGrey),
    attr(Yellow, Green), attr(Black, LightGrey),
    // clusters: normal, selected, shortcut
    attr(Black, Cyan), attr(White, Cyan), attr(Yellow, Cyan),
    // input lines: normal, selected, arrows
    attr(White, Blue), attr(White, Green), attr(LightGreen, Blue),
    // history: button, sides, scroll page, scroll icons
    attr(Black, Green), attr(Green, LightGrey), attr(Cyan, Blue), attr(Cyan, Blue),
    // lists: normal, focused, selected, divider; information pane; disabled cluster item
    attr(Black, Cyan), attr(White, Green), attr(Yellow, Cyan), attr(Blue, Cyan),
    attr(Yellow, Blue), attr(DarkGrey, Cyan),
    // reserved
    attr(Black, LightGrey), attr(Black, LightGrey),
};

int windowBase(WindowKind kind) {
    switch (kind) {
        case WindowKind::Blue: return palette::kBlueWindow;
        case WindowKind::Cyan: return palette::kCyanWindow;
        case WindowKind::Grey: return palette::kGreyWindow;
        case WindowKind::Dialog: return palette::kDialog;
    }
    return palette::kBlueWindow;
}

// In a dialog: the entry of each role.
int dialogOffset(Role role) {
    switch (role) {
        case Role::FramePassive:
        case Role::FrameActive: return 0;
        case Role::FrameIcon: return 1;
        case Role::ScrollPage: return 2;
        case Role::ScrollIcon: return 3;
        case Role::Text: return 4;
        case Role::SelectedText: return 25;
        case Role::Highlight: return 26;
        default: return static_cast<int>(role) - static_cast<int>(Role::StaticText) + 4;
    }
}

// In a plain window, the controls borrow the text colours.
int windowOffset(Role role) {
    if (static_cast<int>(role) < 8) return static_cast<int>(role);
    switch (role) {
        case Role::ListFocused:
        case Role::InputSelected:
        case Role::ButtonSelected:
        case Role::LabelSelected: return 6;
        case Role::ListSelected:
        case Role::LabelShortcut:
        case Role::ButtonShortcut: return 7;
        default: return 5;
    }
}

}  // namespace

std::string defaultPalette() { return std::string(kDefault.begin(), kDefault.end()); }

int paletteIndex(WindowKind kind, Role role) {
    const int base = windowBase(kind);
    return base + (kind == WindowKind::Dialog ? dialogOffset(role) : windowOffset(role));
}

int paletteIndex(AppRole role) { return palette::kDesktop + static_cast<int>(role); }

}  // namespace tv
