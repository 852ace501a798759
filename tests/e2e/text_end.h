#pragma once

// Tells whether the text of a message box ends with a full stop, from the box's pixels alone: every text the game
// shows in a box ends with one, so a box whose last line does not end in a small dot at the baseline has lost the
// end of its text (clipped, or wrapped out of sight).

#include <string>

class WindowImage;

// "full-stop" when the last line of text ends with a dot; otherwise a sentence saying what the line ends with.
std::string DescribeTextEnd(const WindowImage& image);
