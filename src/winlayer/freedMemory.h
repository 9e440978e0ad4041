#pragma once
// Window-sized pixel buffers come and go as windows show, hide and are
// covered.  Left to itself the C library keeps a freed buffer of a few
// megabytes for the next one, so the process would hold the memory of every
// window it ever showed; this makes it give every large block back as soon as
// it is freed.  Called once, before the first window.
void returnFreedBlocksToSystem();
