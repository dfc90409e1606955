// The application takes the size of its screen, which follows the terminal
// in an interactive editor (the headless screen never changes): the menu
// bar and the status line stretch to the new width, the clock keeps to the
// right end, the status line to the last row, centred views stay centred,
// and the desktop takes the rest, keeping its windows on it
// (desktop_resize.cpp).
#include "editor/tv/application.h"

namespace tv {

void Application::followScreenSize() {
    const Rect screen(0, 0, screen_.columns(), screen_.rows());
    if (screen != bounds()) changeBounds(screen);
}

}  // namespace tv
