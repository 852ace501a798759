#pragma once

#include "platform/ui/graphics.h"

class FormPeer;
class TControl;
class WidgetSet;

// What a control needs of the window that holds it: the widget set its peer comes from, the window's peer it lives
// in, the window's font and colour it starts with, and the window's record of the focused control. TForm implements
// it; a control knows its window only through this, so the control units never include the form's.
class ControlOwner {
public:
    virtual WidgetSet& Widgets() const = 0;
    virtual FormPeer& Peer() const = 0;
    virtual const TFont& Font() const = 0;
    virtual TColor Color() const = 0;
    virtual TControl* ActiveControl() const = 0;
    virtual void SetActiveControl(TControl* control) = 0;

protected:
    ~ControlOwner() = default;
};
