#pragma once

#include "board/board_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/image.h"

// The board window: the eight fields, the 48 markers of the ring, the centre plate and the four buttons, all from
// Unit1.dfm. The program's main window.
class TForm1 : public TForm {
public:
    using TForm::TForm;

    // Markers: red Image1–Image16, green Image17–Image32, blue Image34–Image49, along the ring; Image33 is the
    // centre plate.
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
           *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    TImage *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr, *Image13 = nullptr,
           *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr;
    TImage *Image17 = nullptr, *Image18 = nullptr, *Image19 = nullptr, *Image20 = nullptr, *Image21 = nullptr,
           *Image22 = nullptr, *Image23 = nullptr, *Image24 = nullptr;
    TImage *Image25 = nullptr, *Image26 = nullptr, *Image27 = nullptr, *Image28 = nullptr, *Image29 = nullptr,
           *Image30 = nullptr, *Image31 = nullptr, *Image32 = nullptr;
    TImage *Image33 = nullptr, *Image34 = nullptr, *Image35 = nullptr, *Image36 = nullptr, *Image37 = nullptr,
           *Image38 = nullptr, *Image39 = nullptr, *Image40 = nullptr;
    TImage *Image41 = nullptr, *Image42 = nullptr, *Image43 = nullptr, *Image44 = nullptr, *Image45 = nullptr,
           *Image46 = nullptr, *Image47 = nullptr, *Image48 = nullptr;
    TImage* Image49 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
          *Edit7 = nullptr, *Edit8 = nullptr;
    TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

    // Gives the board the windows its "AJUDA" and "SOBRE" buttons show; the start-up does it once all are created.
    void SetInfoWindows(TForm& help, TForm& about);

    // The window's creation: takes the fields, markers and centre plate from their members into the board's
    // arrays, and names them for a screen reader.
    void FormCreate();
    // "SOMAR": runs the check on the board.
    void Button1Click();
    // "REINICIAR": hides every marker and empties every field.
    void Button2Click();
    // "AJUDA": shows the help window.
    void Button3Click();
    // "SOBRE": shows the about window.
    void Button4Click();

    const char* ClassName() const override { return "TForm1"; }
    const char* DescriptionName() const override { return "Unit1.dfm"; }
    const FormBindings& Bindings() const override;

private:
    // The board's controls by field and ring position; raises Exception before FormCreate has run.
    const BoardControls& Board() const;

    BoardControls board_;
    TForm* help_ = nullptr;
    TForm* about_ = nullptr;
};

extern TForm1* Form1;
