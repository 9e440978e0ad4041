#pragma once

// Makes the font built into the program the application's font, so text fits
// its designed rectangle on every machine.
void installFonts();
