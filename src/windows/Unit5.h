#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"

// The winner window: names the winner at the end of a match.
class TForm5 : public TForm {
public:
    TForm5();

    TLabel* WinnaarLabel;
    TButton* Button1;

    void FormCreate();

private:
    void BuildDesign();
};

extern TForm5* Form5;
