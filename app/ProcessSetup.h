// Settings of the whole process, made once at program start before the
// window toolkit starts.
#pragma once

// Masks all floating-point exceptions for the whole run, and keeps the heap
// that the software renderer fills and empties on every frame: glibc would
// otherwise hand the top of the heap back to the system after each frame and
// fault it in again (zeroed pages, copied into) on the next, which costs
// several times the frame's own drawing.
void SetUpProcess();
