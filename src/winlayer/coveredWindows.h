#pragma once
// A window of the program wholly beneath a full-screen one that the program
// raised later cannot be seen: it gives back its pixels (up to a whole screen's
// worth) until it can be seen again, and is then painted whole.  Only the
// program's own raising covers a window; the window system exposing or
// activating one uncovers it at once, whatever the program thinks the order is.

namespace coveredWindows {

// Decides again for every shown window: after one is shown, raised, hidden,
// moved or resized.
void restack();

} // namespace coveredWindows
