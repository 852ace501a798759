#include "info/unit3.h"

#include "platform/rtl/string_table.h"
#include "platform/rtl/sysutils.h"

TForm3* Form3 = nullptr;

const FormBindings& TForm3::Bindings() const
{
    static const FormBindings bindings {
        {
            BIND_CONTROL(TForm3, Label1),
            BIND_CONTROL(TForm3, Label2),
            BIND_CONTROL(TForm3, Label3),
            BIND_CONTROL(TForm3, Label4),
            BIND_CONTROL(TForm3, Label5),
            BIND_CONTROL(TForm3, Label6),
            BIND_CONTROL(TForm3, Label7),
            BIND_CONTROL(TForm3, Label8),
            BIND_CONTROL(TForm3, Label9),
            BIND_CONTROL(TForm3, Label10),
            BIND_CONTROL(TForm3, Label11),
            BIND_CONTROL(TForm3, Label12),
            BIND_CONTROL(TForm3, Label13),
            BIND_CONTROL(TForm3, Label14),
            BIND_CONTROL(TForm3, Image1),
        },
        {},
    };
    return bindings;
}

void NameAboutControls(TForm3& about)
{
    if (!about.Image1)
        throw Exception("The about window has no portrait before its description is read");
    about.Image1->SetAccessibleName(LoadResString(StringId::SPortraitName));
}
