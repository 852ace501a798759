#pragma once

class TLabel;

// The size of the ink of a label's whole text as the label's font draws it (unclipped), read from the toolkit's
// text extents (kept apart from the tests so that X's macros stay out of them).
struct TextInk {
    int Width = 0;
    int Height = 0;
};
TextInk LabelTextInk(TLabel& label);
