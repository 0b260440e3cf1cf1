#include "platform/Control.h"

#include "platform/Accessible.h"
#include "platform/Form.h"

#include <QWidget>

TControl::TControl(QWidget& widget) : widget_(widget) {
}

// A label sizes itself to its caption in its font, an edit to the height
// of its text: the window applies the fonts it still holds before a bound
// is read.
void TControl::ApplyHeldFont() const {
    if (TForm* form = ParentForm(); form && form != this)
        form->ReleaseFontsOfBuiltWindow();
}

int TControl::Left() const {
    ApplyHeldFont();
    return widget_.x();
}

int TControl::Top() const {
    ApplyHeldFont();
    return widget_.y();
}

int TControl::Width() const {
    ApplyHeldFont();
    return widget_.width();
}

int TControl::Height() const {
    ApplyHeldFont();
    return widget_.height();
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    height = FittedHeight(height);
    widget_.setGeometry(left, top, std::max(0, width), std::max(0, height));
    BoundsChanged();
}

bool TControl::Visible() const {
    return !widget_.isHidden();
}

void TControl::Show() {
    if (!widget_.isHidden())
        return;
    RenewBeforeShowing(widget_);
    widget_.setVisible(true);
    ReportShown(widget_);
}

void TControl::Hide() {
    widget_.setVisible(false);
}

void TControl::SetVisible(bool visible) {
    visible ? Show() : Hide();
}

bool TControl::Enabled() const {
    return !widget_.testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
    if (!enabled) {
        if (TForm* form = ParentForm(); form && form->ActiveControl() == this)
            form->ForgetActiveControl();
        // Qt would hand the focus on to the next control, which would then
        // run its OnEnter; taking it away leaves no control focused.
        if (widget_.window()->focusWidget() == &widget_)
            widget_.clearFocus();
    }
    widget_.setEnabled(enabled);
}

void TControl::SetFont(const TFont& font) {
    parentFont_ = false;
    font_ = font;
    FontChanged();
}

void TControl::InheritFont(const TFont& windowFont) {
    if (!parentFont_)
        return;
    font_ = windowFont;
    FontChanged();
}

void TControl::SetColor(TColor color) {
    parentColor_ = false;
    color_ = color;
    ColorChanged();
}

void TControl::InheritColor(TColor windowColor) {
    if (!parentColor_)
        return;
    color_ = windowColor;
    ColorChanged();
}

void TControl::FontChanged() {
    if (TForm* form = ParentForm(); form && form->HoldFontOf(*this))
        return;
    widget_.setFont(font_.ToQFont());
}

void TControl::ColorChanged() {
}

void TControl::SetHint(const std::string& hint) {
    widget_.setToolTip(QString::fromStdString(hint));
}

void TControl::SetAccessibleName(const std::string& name) {
    widget_.setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    widget_.setAccessibleDescription(QString::fromStdString(description));
}

bool TControl::CanFocus() const {
    const QWidget* window = widget_.window();
    for (const QWidget* w = &widget_; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() || w->testAttribute(Qt::WA_ForceDisabled))
            return false;
    }
    return true;
}

void TControl::SetFocus() {
    if (TForm* form = ParentForm())
        form->FocusControl(*this);
    widget_.setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const {
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

TForm* TControl::ParentForm() const {
    return dynamic_cast<TForm*>(widget_.window());
}
