#pragma once

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/memo.h"

// The help window: the rules of the game and the colours of the markers, shown by the board window's help button.
// Its layout comes from Unit2.dfm; its creation handler copies the hidden memo's lines into the label.
class TForm2 : public TForm {
public:
    using TForm::TForm;

    TMemo* Memo1 = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;

    void FormCreate();
    void Button1Click();

    const char* ClassName() const override { return "TForm2"; }
    const char* DescriptionName() const override { return "Unit2.dfm"; }
    const FormBindings& Bindings() const override;
};

extern TForm2* Form2;
