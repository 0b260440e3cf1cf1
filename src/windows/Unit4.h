#pragma once

#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Label.h"

// The name entry window: the first window, where the two players type their
// names, which it hands to the match.
class TForm4 : public TForm {
public:
    TForm4();

    TEdit* Edit1;
    TEdit* Edit2;
    TLabel* Label1;
    TLabel* Label2;
    // The instruction in large type, on a screen wider than 4:3 only.
    TLabel* Instruction = nullptr;

    void FormCreate();
    void FormActivate();
    void Edit1KeyPress(char16_t& key);
    void Edit2KeyPress(char16_t& key);

private:
    void BuildDesign();
    void LayOutForWideScreen();
};

extern TForm4* Form4;
