// Colours: one application palette of attributes, and the roles views ask
// for.
//
// A view never writes an attribute of its own: it asks for a role (its
// text, a frame, a button's shortcut letter ...). The role is looked up in
// the section of the application palette that belongs to the kind of window
// the view sits in (a blue editor window, a cyan help window, a grey window,
// a dialog), so the colour dialog changes every view of a kind at once and
// the whole palette can be saved as one string of attribute bytes.
#pragma once

#include <cstdint>
#include <string>

namespace tv {

// The roles of window contents and dialog controls.
enum class Role : std::uint8_t {
    FramePassive, FrameActive, FrameIcon, ScrollPage, ScrollIcon, Text, SelectedText, Highlight,
    StaticText, LabelNormal, LabelSelected, LabelShortcut,
    ButtonNormal, ButtonDefault, ButtonSelected, ButtonDisabled, ButtonShortcut, ButtonShadow,
    ClusterNormal, ClusterSelected, ClusterShortcut,
    InputNormal, InputSelected, InputArrow,
    HistoryButton, HistorySides, HistoryBarPage, HistoryBarIcon,
    ListNormal, ListFocused, ListSelected, ListDivider, InfoPane, ClusterDisabled,
    Count
};

// The kinds of windows, each with its section of the palette.
enum class WindowKind : std::uint8_t { Blue, Cyan, Grey, Dialog };

// Roles of the views that sit directly on the application.
enum class AppRole : std::uint8_t {
    Desktop, MenuNormal, MenuDisabled, MenuShortcut, MenuSelected, MenuSelectedDisabled, MenuSelectedShortcut
};

namespace palette {
constexpr int kDesktop = 0;
constexpr int kMenus = 1;        // 6 entries, in AppRole order
constexpr int kBlueWindow = 7;   // 8 entries each: the first eight roles
constexpr int kCyanWindow = 15;
constexpr int kGreyWindow = 23;
constexpr int kDialog = 31;      // 32 entries
constexpr int kSize = 63;
}  // namespace palette

// The palette the application starts with.
std::string defaultPalette();

// The palette index of a role in a kind of window.
int paletteIndex(WindowKind kind, Role role);
int paletteIndex(AppRole role);

}  // namespace tv
