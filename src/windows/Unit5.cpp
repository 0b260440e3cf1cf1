#include "windows/Unit5.h"

#include "frame/ScaleTable.h"
#include "frame/Scaling.h"

TForm5* Form5 = nullptr;

TForm5::TForm5() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
}

void TForm5::BuildDesign() {
    SetCaption(" Winnaar");
    SetBorderStyle(TBorderStyle::bsSizeable);
    SetBorderIcons({false, false, false});
    SetPosition(TPosition::poScreenCenter);
    SetColor(clBtnFace);
    SetFont(TFont {"MS Sans Serif", -11, false, clWindowText});
    SetBounds(121, 113, 544, 172);

    WinnaarLabel = new TLabel(*this);
    WinnaarLabel->SetBounds(24, 45, 180, 36);
    WinnaarLabel->SetFont(TFont {"Times New Roman", -32, true, clWindowText});
    WinnaarLabel->SetCaption("winnaarlabel");

    Button1 = new TButton(*this);
    Button1->SetBounds(230, 104, 75, 25);
    Button1->SetCaption("OK");
}

void TForm5::FormCreate() {
    ApplyScaleTable(
        {
            {this, WidthLeftTopHeightFont},
            {WinnaarLabel, WidthLeftTopHeightFont},
            {Button1, WidthLeftTopHeightFont},
        },
        Scale);
}
