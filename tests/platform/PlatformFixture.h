#pragma once

#include "platform/Application.h"
#include "platform/Form.h"
#include "support/GameFixture.h"

#include <functional>
#include <string>
#include <vector>

// A bare window for exercising the platform layer. Its creation handler is
// whatever the test has put in CreationHandler before making it.
class TTestForm : public TForm {
public:
    TTestForm() {
        OnCreate = [this] {
            if (CreationHandler)
                CreationHandler(*this);
        };
    }
    static inline std::function<void(TTestForm&)> CreationHandler;
};

// The same, but its design says visible: it is shown as soon as it is made.
class TVisibleTestForm : public TTestForm {
public:
    TVisibleTestForm() { SetDesignVisible(true); }
};

// Windows made through the application object, which destroys them after
// each test; errors, beeps and time are those of GameFixture.
class PlatformTest : public GameFixture {
protected:
    void TearDown() override {
        TTestForm::CreationHandler = nullptr;
        GameFixture::TearDown();
    }

    template<class Form = TTestForm> Form* MakeForm() {
        Form* form = nullptr;
        Application->CreateForm(form);
        return form;
    }

    // A log that handlers append to, to check the order they ran in.
    std::vector<std::string> log;
};
