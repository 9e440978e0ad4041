#pragma once
// What the teacher chose for the display: ask at start-up, keep the resolution
// (the screens are fitted to the display) or switch it to 1024 by 768 for the
// run.  Where the choice is kept is the program shell's business.

enum class Resolution { Ask, Keep, Switch };
