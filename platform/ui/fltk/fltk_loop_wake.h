#pragma once

// Ends the event wait of a loop whose condition a callback has just changed (a box dismissed, the program told to
// end). FLTK's wait returns after it ran a timer callback only when another timer is still pending, and after an
// idle callback only while one stays registered; a box dismissed from a timer callback would otherwise leave its loop
// waiting on the X server until some unrelated event came, for ever on a quiet display.
namespace FltkLoopWake {

// From now on every wait returns at once, until Clear.
void Request();
// Called by the loop that saw its condition change, once it has left its wait.
void Clear();

} // namespace FltkLoopWake
