#pragma once

// Starts reading the system's font configuration on a thread of its own, so
// that it overlaps connecting to the display: both come before the first text
// the program can lay out.
void loadFontConfigurationAhead();

// Makes the font built into the program the application's font, so text fits
// its designed rectangle on every machine.  Waits for the font configuration
// where loading it was started ahead.
void installFonts();
