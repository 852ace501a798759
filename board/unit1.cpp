#include "board/unit1.h"

#include "board/board_accessible_names.h"
#include "board/board_reset.h"
#include "board/form1_board_view.h"
#include "check/sum_check.h"
#include "platform/rtl/sysutils.h"

TForm1* Form1 = nullptr;

const FormBindings& TForm1::Bindings() const
{
    static const FormBindings bindings {
        {
            BIND_CONTROL(TForm1, Image1),
            BIND_CONTROL(TForm1, Image2),
            BIND_CONTROL(TForm1, Image3),
            BIND_CONTROL(TForm1, Image4),
            BIND_CONTROL(TForm1, Image5),
            BIND_CONTROL(TForm1, Image6),
            BIND_CONTROL(TForm1, Image7),
            BIND_CONTROL(TForm1, Image8),
            BIND_CONTROL(TForm1, Image9),
            BIND_CONTROL(TForm1, Image10),
            BIND_CONTROL(TForm1, Image11),
            BIND_CONTROL(TForm1, Image12),
            BIND_CONTROL(TForm1, Image13),
            BIND_CONTROL(TForm1, Image14),
            BIND_CONTROL(TForm1, Image15),
            BIND_CONTROL(TForm1, Image16),
            BIND_CONTROL(TForm1, Image17),
            BIND_CONTROL(TForm1, Image18),
            BIND_CONTROL(TForm1, Image19),
            BIND_CONTROL(TForm1, Image20),
            BIND_CONTROL(TForm1, Image21),
            BIND_CONTROL(TForm1, Image22),
            BIND_CONTROL(TForm1, Image23),
            BIND_CONTROL(TForm1, Image24),
            BIND_CONTROL(TForm1, Image25),
            BIND_CONTROL(TForm1, Image26),
            BIND_CONTROL(TForm1, Image27),
            BIND_CONTROL(TForm1, Image28),
            BIND_CONTROL(TForm1, Image29),
            BIND_CONTROL(TForm1, Image30),
            BIND_CONTROL(TForm1, Image31),
            BIND_CONTROL(TForm1, Image32),
            BIND_CONTROL(TForm1, Image33),
            BIND_CONTROL(TForm1, Image34),
            BIND_CONTROL(TForm1, Image35),
            BIND_CONTROL(TForm1, Image36),
            BIND_CONTROL(TForm1, Image37),
            BIND_CONTROL(TForm1, Image38),
            BIND_CONTROL(TForm1, Image39),
            BIND_CONTROL(TForm1, Image40),
            BIND_CONTROL(TForm1, Image41),
            BIND_CONTROL(TForm1, Image42),
            BIND_CONTROL(TForm1, Image43),
            BIND_CONTROL(TForm1, Image44),
            BIND_CONTROL(TForm1, Image45),
            BIND_CONTROL(TForm1, Image46),
            BIND_CONTROL(TForm1, Image47),
            BIND_CONTROL(TForm1, Image48),
            BIND_CONTROL(TForm1, Image49),
            BIND_CONTROL(TForm1, Edit1),
            BIND_CONTROL(TForm1, Edit2),
            BIND_CONTROL(TForm1, Edit3),
            BIND_CONTROL(TForm1, Edit4),
            BIND_CONTROL(TForm1, Edit5),
            BIND_CONTROL(TForm1, Edit6),
            BIND_CONTROL(TForm1, Edit7),
            BIND_CONTROL(TForm1, Edit8),
            BIND_CONTROL(TForm1, Button1),
            BIND_CONTROL(TForm1, Button2),
            BIND_CONTROL(TForm1, Button3),
            BIND_CONTROL(TForm1, Button4),
        },
        {
            BIND_HANDLER(TForm1, FormCreate),
            BIND_HANDLER(TForm1, Button1Click),
            BIND_HANDLER(TForm1, Button2Click),
            BIND_HANDLER(TForm1, Button3Click),
            BIND_HANDLER(TForm1, Button4Click),
        },
    };
    return bindings;
}

void TForm1::SetInfoWindows(TForm& help, TForm& about)
{
    help_ = &help;
    about_ = &about;
}

const BoardControls& TForm1::Board() const
{
    if (!board_.Centre)
        throw Exception("The board window's controls are not known before its creation handler has run");
    return board_;
}

void TForm1::FormCreate()
{
    board_ = ResolveBoardControls(*this);
    NameBoardControls(board_);
}

void TForm1::Button1Click()
{
    Form1BoardView view(Board(), *Button1);
    // The markers a check leaves are described whether it ends normally or with an error.
    try {
        RunCheck(view);
    } catch (...) {
        DescribeBoardControls(Board(), *Button1);
        throw;
    }
    DescribeBoardControls(Board(), *Button1);
}

void TForm1::Button2Click()
{
    Form1BoardView view(Board(), *Button1);
    ResetBoard(view);
    DescribeBoardControls(Board(), *Button1);
}

void TForm1::Button3Click()
{
    if (!help_)
        throw Exception("The board window was given no help window");
    help_->Show();
}

void TForm1::Button4Click()
{
    if (!about_)
        throw Exception("The board window was given no about window");
    about_->Show();
}
