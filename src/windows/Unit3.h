#pragma once

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Memo.h"

// The help window: the rules of the game as fixed, read-only text.
class TForm3 : public TForm {
public:
    TForm3();

    TMemo* Memo1;
    TButton* Button1;

    void FormCreate();
    void Button1Click();
    void FormClose(TCloseAction& action);

private:
    void BuildDesign();
};

extern TForm3* Form3;
