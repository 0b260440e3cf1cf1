#include "windows/Unit4.h"

#include "frame/ScaleTable.h"
#include "frame/Scaling.h"
#include "platform/Screen.h"

TForm4* Form4 = nullptr;

namespace {

TEdit* MakeNameEdit(TForm& form, int top, const std::string& text, bool enabled) {
    auto* edit = new TEdit(form);
    edit->SetBounds(208, top, 150, 21);
    edit->SetText(text);
    edit->SetMaxLength(20);
    edit->SetEnabled(enabled);
    return edit;
}

TLabel* MakeLabel(TForm& form, int top, const std::string& caption) {
    auto* label = new TLabel(form);
    label->SetBounds(56, top, label->Width(), label->Height());
    label->SetCaption(caption);
    return label;
}

} // namespace

TForm4::TForm4() {
    BuildDesign();
    OnCreate = [this] { FormCreate(); };
}

void TForm4::BuildDesign() {
    SetCaption(" Vul je naam in en druk op ENTER");
    SetBorderStyle(TBorderStyle::bsSingle);
    SetBorderIcons({false, false, false});
    SetColor(clAqua);
    SetFont(TFont {"MS Sans Serif", -11, false, clWindowText});
    SetClientSize(444, 164);
    SetLeft(17);
    SetTop(328);

    Edit1 = MakeNameEdit(*this, 40, "Speler links", true);
    Edit2 = MakeNameEdit(*this, 80, "Speler rechts", false);
    Label1 = MakeLabel(*this, 40, "Speler 1, vul je naam in:");
    Label2 = MakeLabel(*this, 88, "Speler 2, vul je naam in:");
    setTabOrder(Edit1, Edit2);
}

void TForm4::FormCreate() {
    SetScaleFactor(Screen->Width());
    // The window's place comes from its own constants, not its design place.
    SetWidth(Scale(Width()));
    SetLeft(Scale(13));
    SetTop(Scale(345));
    SetHeight(Scale(Height()));
    TFont font = Font();
    font.SetSize(Scale(font.Size()));
    SetFont(font);

    ApplyScaleTable(
        {
            {Label1, WidthLeftTopHeightFont},
            {Label2, WidthLeftTopHeightFont},
            {Edit1, WidthLeftTopHeightFont},
            {Edit2, WidthLeftTopHeightFont},
        },
        Scale);
}
