#pragma once

#include "platform/ui/form.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The about window: title, version and credits on black, above the program's other windows. Built entirely from
// Unit3.dfm; it has no handlers, and its close box hides it.
class TForm3 : public TForm {
public:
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

extern TForm3* Form3;
