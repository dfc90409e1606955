// What flows through the view tree: keys, mouse actions, commands and
// broadcasts, as one small value.
//
// Keys and commands go along the focus chain (the current view of each
// group), mouse actions to the view under the pointer, broadcasts to every
// view. A view that has used an event clears it, which stops its journey.
// A turn of the mouse wheel goes to the view under the pointer too, and
// selects nothing: the views that scroll scroll, the others let it pass.
#pragma once

#include <cstdint>

#include "editor/tv/commands.h"
#include "editor/tv/geometry.h"
#include "editor/tv/key_codes.h"

namespace tv {

class View;

enum class EventType : std::uint8_t { Nothing, KeyDown, MouseDown, MouseUp, MouseMove, MouseWheel, Command, Broadcast };

struct MouseData {
    Point where;               // screen position, from (0, 0)
    std::uint8_t buttons = 0;  // kLeftButton while held
    bool doubleClick = false;
    int wheel = 0;             // MouseWheel: -1 a turn up, +1 a turn down
};
constexpr std::uint8_t kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
// The lines (or list items) one turn of the wheel scrolls.
constexpr int kWheelLines = 3;

struct Event {
    EventType type = EventType::Nothing;
    KeyCode key = 0;        // KeyDown
    MouseData mouse;        // Mouse*
    Command command = 0;    // Command, Broadcast
    void* info = nullptr;   // Command, Broadcast: the sender or a payload

    // A press, a release or a move (the wheel aside: loops that follow a
    // button held pass over it).
    bool isMouse() const {
        return type == EventType::MouseDown || type == EventType::MouseUp || type == EventType::MouseMove;
    }
    static Event keyDown(KeyCode code) {
        Event e;
        e.type = EventType::KeyDown;
        e.key = code;
        return e;
    }
    static Event message(EventType type, Command command, void* info = nullptr) {
        Event e;
        e.type = type;
        e.command = command;
        e.info = info;
        return e;
    }
    static Event mouseAction(EventType type, Point where, std::uint8_t buttons, bool doubleClick = false) {
        Event e;
        e.type = type;
        e.mouse = MouseData{where, buttons, doubleClick};
        return e;
    }
    static Event mouseWheel(Point where, int turn) {
        Event e;
        e.type = EventType::MouseWheel;
        e.mouse = MouseData{where, 0, false, turn};
        return e;
    }
};

}  // namespace tv
