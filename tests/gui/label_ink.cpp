#include "tests/gui/label_ink.h"

#include "platform/ui/fltk/fltk_label.h"
#include "platform/ui/fltk/fltk_test_access.h"
#include "platform/ui/label.h"

#include <FL/fl_draw.H>

TextInk LabelTextInk(TLabel& label)
{
    auto& drawn = static_cast<FltkLabel&>(FltkWidgetOf(*label.Peer()));
    fl_font(drawn.Font, drawn.Size);
    int dx = 0, dy = 0, width = 0, height = 0;
    fl_text_extents(label.Caption().c_str(), dx, dy, width, height);
    return { width, height };
}
