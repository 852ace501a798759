#include "info/unit2.h"

TForm2* Form2 = nullptr;

const FormBindings& TForm2::Bindings() const
{
    static const FormBindings bindings {
        { BIND_CONTROL(TForm2, Memo1), BIND_CONTROL(TForm2, Label1), BIND_CONTROL(TForm2, Button1) },
        { BIND_HANDLER(TForm2, FormCreate), BIND_HANDLER(TForm2, Button1Click) },
    };
    return bindings;
}

void TForm2::FormCreate()
{
    // The memo never shows: it only holds the text, which the label shows line by line.
    Label1->SetCaption(Memo1->Lines().Text());
}

void TForm2::Button1Click()
{
    Close();
}
