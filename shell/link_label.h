// The behaviour that every link label shares: a press on the link is claimed, so
// that the release acts wherever it happens, and the pointer becomes a pointing
// hand while it is over the link.
#pragma once

#include "framework/controls.h"
#include "framework/runtime.h"

namespace link_label {

// MouseDown: claims the click and does nothing else.
inline bool ClaimPress(fw::Label&, int, int) {
    return true;
}

// MouseEnter: the pointing hand.
inline void PointAt(fw::Label& label) {
    label.SetMouseCursor(fw::System::Cursors::FingerPointer);
}

// MouseExit: the arrow again.
inline void PointAway(fw::Label& label) {
    label.SetMouseCursor(fw::System::Cursors::StandardPointer);
}

// Binds the four mouse events of `label` to the window's handlers of that label.
template <class W>
void Bind(fw::Label& label, W& window, bool (W::*down)(fw::Label&, int, int),
          void (W::*up)(fw::Label&, int, int), void (W::*enter)(fw::Label&),
          void (W::*exit)(fw::Label&)) {
    label.MouseDown = [&window, down](fw::Label& l, int x, int y) {
        return (window.*down)(l, x, y);
    };
    label.MouseUp = [&window, up](fw::Label& l, int x, int y) { (window.*up)(l, x, y); };
    label.MouseEnter = [&window, enter](fw::Label& l) { (window.*enter)(l); };
    label.MouseExit = [&window, exit](fw::Label& l) { (window.*exit)(l); };
}

}  // namespace link_label
