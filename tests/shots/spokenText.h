#pragma once
// What a screen reader is told, as text that two builds can be compared by:
// what it finds on every shown window, asked through the accessibility
// interfaces as the desktop's bridge asks them, and what the program
// announces on its way there.

#include "support/harness.h"

// Turns the platform's accessibility on, as a screen reader's arrival does,
// and from then on keeps every announcement instead of passing it on.
void listenAsScreenReader();

// Every shown window, the lowest first: its title and accessible name, role
// and state, then each of its accessible objects in reading order (tables
// cell by cell, the news last): role, name, value and state, one a line.
QString spokenWindows(const Harness &h);

// The announcements kept since the last call, one a line: what changed, how,
// and what the changed object then says.
QString takeAnnouncements();
