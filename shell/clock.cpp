// The clock reads the time once, when its box opens, as the old shell did:
// it has no timer.
#include "shell/clock.h"

#include <cstdio>

#include "shell/paint.h"
#include "shell/window_drawing.h"

namespace shell {

namespace {

constexpr const char* kBox[] = {
    "╔═════════════════════╗",
    "║ Heure :             ║",
    "╚═════════════════════╝",
};
constexpr int kBoxX = 58, kBoxY = 1, kTimeX = 68, kTimeY = 2;
constexpr int kWhite = 15, kBlue = 1;

}  // namespace

std::string clockText(const std::tm& time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

void showClock(Shell& shell) {
    console::Screen& s = shell.screen;
    const std::uint8_t attr = colours(s, kWhite, kBlue);
    int y = kBoxY;
    for (const char* line : kBox) putUtf8(s, kBoxX, areaRow(y++), line, attr);
    const std::time_t now = std::chrono::system_clock::to_time_t(shell.platform.now());
    std::tm local{};
    localtime_r(&now, &local);
    putText(s, kTimeX, areaRow(kTimeY), clockText(local), attr);
    shell.readKey();
    redrawAll(shell);
}

}  // namespace shell
