#pragma once

#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/Edit.h"
#include "platform/Form.h"
#include "platform/Graphics.h"
#include "platform/Label.h"
#include "platform/Panel.h"
#include "platform/qt/Widgets.h"

#include <QSize>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A window's design as a table, checked against the window the program made:
// every text, font, colour and place that the players see, so that a changed
// letter or pixel fails a test.

// A width or height that the control takes from its caption or its font.
constexpr int SizesItself = -1;

struct DesignedWindow {
    std::string Caption;
    bool FixedSize;
    // The buttons of the title bar, as TitleBarOf writes them.
    std::string TitleBar;
    TColor Color;
    TFont Font;
    TWindowState State;
    int Left;
    int Top;
    // The design gives either the client area's size or the whole window's;
    // the other is left invalid.
    QSize Client;
    QSize Outer;
    bool ShownAtCreation;
    bool Enabled;
};

struct DesignedControl {
    const char* Name;
    TControl* Control;
    // A label's, button's or panel's caption, or an edit's text.
    std::string Caption;
    std::string Hint;
    // Images have no font.
    std::optional<TFont> Font;
    // Where the design gives a background colour; labels take their window's.
    std::optional<TColor> Color;
    int Left;
    int Top;
    int Width;
    int Height;
    bool Enabled;
    bool Visible;
};

inline void PrintTo(const TFont& font, std::ostream* out) {
    *out << '"' << font.Name << "\", " << -font.Height << " px" << (font.Bold ? ", bold" : "")
         << ", colour 0x" << std::hex << font.Color << std::dec;
}

inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

inline std::string CaptionOf(const TControl& control) {
    if (const auto* label = dynamic_cast<const TLabel*>(&control))
        return label->Caption();
    if (const auto* button = dynamic_cast<const TButton*>(&control))
        return button->Caption();
    if (const auto* panel = dynamic_cast<const TPanel*>(&control))
        return panel->Caption();
    if (const auto* edit = dynamic_cast<const TEdit*>(&control))
        return edit->Text();
    return "";
}

// The title bar's buttons as the window asks the window manager for them:
// "close box", "minimize", "maximize", or nothing at all.
inline std::string TitleBarOf(const TForm& form) {
    const Qt::WindowFlags flags = WidgetOf(form).windowFlags();
    std::string buttons;
    const auto add = [&](Qt::WindowType flag, const char* name) {
        if (!flags.testFlag(flag))
            return;
        buttons += buttons.empty() ? "" : ", ";
        buttons += name;
    };
    add(Qt::WindowCloseButtonHint, "close box");
    add(Qt::WindowMinimizeButtonHint, "minimize");
    add(Qt::WindowMaximizeButtonHint, "maximize");
    return buttons;
}

inline void ExpectWindowDesign(const TForm& form, const DesignedWindow& design) {
    EXPECT_EQ(form.Caption(), design.Caption);
    const QWidget& window = WidgetOf(form);
    EXPECT_EQ(window.minimumSize() == window.maximumSize(), design.FixedSize) << "fixed size";
    EXPECT_EQ(TitleBarOf(form), design.TitleBar);
    EXPECT_EQ(form.Color(), design.Color);
    EXPECT_EQ(form.Font(), design.Font);
    EXPECT_EQ(form.WindowState(), design.State);
    EXPECT_EQ(form.Left(), design.Left) << "left";
    EXPECT_EQ(form.Top(), design.Top) << "top";
    if (design.Client.isValid()) {
        EXPECT_EQ(window.size(), design.Client) << "client size";
    }
    if (design.Outer.isValid()) {
        EXPECT_EQ(QSize(form.Width(), form.Height()), design.Outer) << "outer size";
    }
    EXPECT_EQ(form.Visible(), design.ShownAtCreation) << "shown at creation";
    EXPECT_EQ(form.Enabled(), design.Enabled) << "enabled";
}

inline void ExpectControlDesigns(const std::vector<DesignedControl>& rows) {
    for (const DesignedControl& row : rows) {
        SCOPED_TRACE(row.Name);
        const TControl& control = *row.Control;
        EXPECT_EQ(CaptionOf(control), row.Caption);
        EXPECT_EQ(WidgetOf(control).toolTip().toStdString(), row.Hint) << "hint";
        if (row.Font) {
            EXPECT_EQ(control.Font(), *row.Font);
        }
        if (row.Color) {
            EXPECT_EQ(control.Color(), *row.Color) << "colour";
        }
        EXPECT_EQ(control.Left(), row.Left) << "left";
        EXPECT_EQ(control.Top(), row.Top) << "top";
        if (row.Width != SizesItself) {
            EXPECT_EQ(control.Width(), row.Width) << "width";
        }
        if (row.Height != SizesItself) {
            EXPECT_EQ(control.Height(), row.Height) << "height";
        }
        EXPECT_EQ(control.Enabled(), row.Enabled) << "enabled";
        EXPECT_EQ(control.Visible(), row.Visible) << "visible";
    }
}

// The controls that Tab stops at, in the order Tab visits them, named as
// in the rows; whether they are enabled at the moment does not matter. The
// list starts at the control that a window coming to the front gives the
// focus to, when it can take it.
inline std::vector<std::string> TabOrderOf(
    const TForm& form, const std::vector<DesignedControl>& rows) {
    std::vector<std::string> names;
    const QWidget* window = &WidgetOf(form);
    const QWidget* widget = window;
    while ((widget = widget->nextInFocusChain()) != window) {
        if (widget->window() != window || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        std::string name = "an unnamed control";
        for (const DesignedControl& row : rows)
            if (&WidgetOf(*row.Control) == widget)
                name = row.Name;
        names.push_back(name);
    }
    return names;
}

// Tab goes round: the same round, read from `first` on.
inline std::vector<std::string> RoundFrom(
    std::vector<std::string> round, const std::string& first) {
    const auto start = std::find(round.begin(), round.end(), first);
    std::rotate(round.begin(), start, round.end());
    return round;
}
