#pragma once
// Whether the trainers open in exercise mode: the settings key
// "exercise/mode", "off" (the default) or "on", in the same files as the
// display choice; the command line's --exercise turns it on for one run.

namespace exerciseSetting {

bool chosen(bool commandLine);

} // namespace exerciseSetting
