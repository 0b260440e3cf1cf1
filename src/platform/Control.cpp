/*
 * Carries out the shared control operations on the Qt widget behind each control. Position, size
 * and the shown and enabled states are read back from the widget, while the font is stored in the
 * control and pushed to the widget. Steps that concern the window, such as focus and held fonts,
 * go through the form that ParentForm() finds.
 */
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QWidget>

TControl::TControl(std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {
}

TControl::~TControl() = default;

QWidget& WidgetOf(const TControl& control) {
    return control.GetPeer().Widget();
}

TControl* ControlOf(const QWidget* widget) {
    const auto* peer = dynamic_cast<const TControl::Peer*>(widget);
    return peer ? &peer->Control : nullptr;
}

int TControl::Left() const {
    ApplyHeldFont();
    return WidgetOf(*this).x();
}

int TControl::Top() const {
    ApplyHeldFont();
    return WidgetOf(*this).y();
}

int TControl::Width() const {
    ApplyHeldFont();
    return WidgetOf(*this).width();
}

int TControl::Height() const {
    ApplyHeldFont();
    return WidgetOf(*this).height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    height = FittedHeight(height);
    // Clamped after fitting, so a width of -5 becomes 0, and so does a negative fitted height.
    WidgetOf(*this).setGeometry(left, top, std::max(0, width), std::max(0, height));
    BoundsChanged();
}

bool TControl::Visible() const {
    // The control's own state: one shown on a window still hidden counts as visible, which Qt's
    // isVisible() would deny.
    return !WidgetOf(*this).isHidden();
}

void TControl::Show() {
    QWidget& widget = WidgetOf(*this);
    if (!widget.isHidden())
        return;
    RenewBeforeShowing(widget);
    widget.setVisible(true);
    ReportShown(widget);
}

void TControl::Hide() {
    WidgetOf(*this).setVisible(false);
}

bool TControl::Enabled() const {
    // Qt sets this when the widget itself is disabled, so a disabled parent alone leaves the
    // answer true.
    return !WidgetOf(*this).testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
    QWidget& widget = WidgetOf(*this);
    if (!enabled) {
        if (TForm* form = ParentForm(); form && form->ActiveControl() == this)
            form->ForgetActiveControl();
        // Qt would hand the focus on to the next control, which would then
        // run its OnEnter; taking it away leaves no control focused.
        if (widget.window()->focusWidget() == &widget)
            widget.clearFocus();
    }
    widget.setEnabled(enabled);
}

void TControl::FontChanged() {
    // While the form holds the font, font_ already has the new one but the widget keeps its old.
    if (TForm* form = ParentForm(); form && form->HoldFontOf(*this))
        return;
    WidgetOf(*this).setFont(ToQFont(font_));
}

void TControl::SetHint(const std::string& hint) {
    WidgetOf(*this).setToolTip(QString::fromStdString(hint));
}

void TControl::SetAccessibleName(const std::string& name) {
    WidgetOf(*this).setAccessibleName(QString::fromStdString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    WidgetOf(*this).setAccessibleDescription(QString::fromStdString(description));
}

bool TControl::CanFocus() const {
    const QWidget& widget = WidgetOf(*this);
    const QWidget* window = widget.window();
    // The window itself is left out, so a control can qualify before its window is shown.
    for (const QWidget* w = &widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() || w->testAttribute(Qt::WA_ForceDisabled))
            return false;
    }
    return true;
}

void TControl::SetFocus() {
    if (TForm* form = ParentForm())
        form->FocusControl(*this);
    WidgetOf(*this).setFocus(Qt::OtherFocusReason);
}

TForm* TControl::ParentForm() const {
    return FormOf(WidgetOf(*this).window());
}
