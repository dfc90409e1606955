// The banner and the closing screen are drawn in screen coordinates over the
// whole screen, with the pauses of the old program between the frames (the
// platform skips them when nobody looks at the screen).
#include "shell/opening_screens.h"

#include "shell/paint.h"

namespace shell {

namespace {

constexpr int kFramePauseMs = 200, kFarewellPauseMs = 1000;
constexpr int kBannerFrames = 5, kClosingFrames = 4;
constexpr int kBlack = 0, kWhite = 15, kBlue = 1, kRed = 4, kMagenta = 5;

constexpr const char* kTitleLine = "KELMAR-Q  -  compilateur visible du langage Q";
constexpr const char* kBannerName = " K   E   L   M   A   R  -  Q";
constexpr const char* kBannerSubtitle = " Compilateur visible";
constexpr const char* kBannerPrompt = " << Appuyer sur une touche >>";
constexpr const char* kFarewell = "    KELMAR - Q     ";

// Frame i of the banner and the closing screen: characters in colour
// i + 3 on background i + 5, inside background i.
void drawFrame(Shell& shell, int col1, int row1, int col2, int row2, int i) {
    console::Screen& s = shell.screen;
    drawDoubleFrame(s, col1, row1, col2, row2, colours(s, i + 3, i + 5), colours(s, kWhite, i));
}

void clearScreen(Shell& shell, int text, int background) {
    fillRect(shell.screen, 1, 1, console::kScreenWidth, console::kScreenHeight,
             colours(shell.screen, text, background));
}

}  // namespace

void showOpeningBanner(Shell& shell) {
    console::Screen& s = shell.screen;
    hideCursor(s);
    clearScreen(shell, kWhite, kBlack);
    for (int i = 1; i <= kBannerFrames; ++i) {
        drawFrame(shell, 40 - 7 * i, 12 - 2 * i, 40 + 7 * i, 12 + 2 * i, i);
        shell.platform.pause(kFramePauseMs);
    }
    drawFrame(shell, 1, 1, 79, console::kScreenHeight, kBannerFrames);
    const std::uint8_t frameColours = colours(s, kBannerFrames + 3, kBannerFrames + 5);
    putText(s, 25, 8, internal(kBannerName), frameColours);
    putText(s, 8, 12, internal(kBannerSubtitle), frameColours);
    putText(s, 49, 24, internal(kBannerPrompt), colours(s, kWhite, kMagenta));
    shell.readKey();
}

// The product's name, or the outcome of the last pass while it stands.
void drawTitleLine(Shell& shell) {
    console::Screen& s = shell.screen;
    const std::uint8_t attr = colours(s, kWhite, kBlue);
    fillRect(s, 1, 1, console::kScreenWidth, 1, attr);
    std::string title = shell.state.outcomeLine.empty() ? internal(kTitleLine) : shell.state.outcomeLine;
    if (title.size() > static_cast<std::size_t>(console::kScreenWidth)) title.resize(console::kScreenWidth);
    putText(s, (console::kScreenWidth - static_cast<int>(title.size())) / 2 + 1, 1, title, attr);
}

void showClosingScreen(Shell& shell) {
    console::Screen& s = shell.screen;
    clearScreen(shell, kWhite, kBlack);
    drawDoubleFrame(s, 1, 1, 79, console::kScreenHeight, colours(s, 6, 7), colours(s, kWhite, kMagenta));
    for (int i = 1; i <= kClosingFrames; ++i) {
        drawFrame(shell, 7 * i + 1, 2 * i + 1, 80 - 7 * i, 25 - 2 * i, i);
        shell.platform.pause(kFramePauseMs);
        if (i < kClosingFrames) clearScreen(shell, kWhite, kBlack);
    }
    putText(s, 32, 13, internal(kFarewell), colours(s, kWhite, kRed));
    shell.platform.pause(kFarewellPauseMs);
    clearScreen(shell, kWhite, kBlack);
}

}  // namespace shell
