// Shorthand for the layout description of a window's control.
#pragma once

#include "framework/controls.h"

// A control of the given kind, name, parent (empty for the window), position, size,
// text and text size; the other settings keep their defaults.
inline fw::ControlSpec Spec(fw::ControlKind kind, const char* name, const char* parent, int left,
                            int top, int width, int height, const char* text = "",
                            int textSize = 0) {
    fw::ControlSpec spec;
    spec.kind = kind;
    spec.name = name;
    spec.parent = parent;
    spec.left = left;
    spec.top = top;
    spec.width = width;
    spec.height = height;
    spec.text = text;
    spec.textSize = textSize;
    return spec;
}
