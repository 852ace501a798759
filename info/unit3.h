#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The about window: title, version and credits on black, above the program's other windows. Built entirely from
// Unit3.dfm; it has no handlers, and its close box hides it.
//
// The labels are bands stacked from the top edge (Label1 to Label9) and from the bottom edge (Label10 up to Label14),
// each as high as a line of its font on the classic system (14, 24 or 22 pixels), with the portrait in the space
// between. The description gives each band its place and height rather than measuring the fonts when the window is
// created: the stand-in for Arial on Linux is a pixel lower or higher than the classic face at every size (13, 25,
// 23), and measured bands would move the credits and the portrait off their places by up to eight pixels. The
// window cannot be resized, so bands fixed in place are what stacking from the two edges gives.
class TForm3 : public TForm {
public:
    using TForm::TForm;

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label14 = nullptr;
    TImage* Image1 = nullptr;

    const char* ClassName() const override { return "TForm3"; }
    const char* DescriptionName() const override { return "Unit3.dfm"; }
    const FormBindings& Bindings() const override;
};

// Names the portrait for a screen reader (a text of the string table): no caption names a picture.
void NameAboutControls(TForm3& about);

extern TForm3* Form3;
