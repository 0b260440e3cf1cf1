#include "frame/start/Startup.h"

#include "board/tarvek.h"
#include "frame/layout/Scaling.h"
#include "platform/Application.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"

void CreateGameWindows() {
    InitializeStartModule();
    // The name entry window comes first: it becomes the main window, and
    // every later window scales by the factor its creation handler sets.
    Application->CreateForm(Form4);
    // The focus ring grows with the layout, so the class sees where the
    // keys go.
    TControl::SetFocusRingWidth(MarkWidth());
    Application->CreateForm(Form2);
    Application->CreateForm(Form1);
    Application->CreateForm(Form3);
    Application->CreateForm(Form5);
    // Each window is opened from the one it stands over.
    Form4->StandOver(*Form2);
    Form3->StandOver(*Form2);
    Form1->StandOver(*Form2);
    Form5->StandOver(*Form1);
}
