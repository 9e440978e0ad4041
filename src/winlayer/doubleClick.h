#pragma once
// A double-click acts as one click.  The second press of a double-click (within
// the desktop's double-click time and distance of the press before it) and its
// release reach none of the program's windows: not the control that the first
// click pressed, whose action may have changed meanwhile (a run started turns
// "+" into its pause), nor a window that the first click showed under the
// pointer.  Slower or farther clicks, keys and screen readers act as ever.

namespace doubleClick {

// Watches the mouse from now on; once is enough, more changes nothing.
void actOnce();

} // namespace doubleClick
