#include "platform/Edit.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TEdit::TEdit(TForm& form) : QLineEdit(&form), TControl(static_cast<QWidget&>(*this)) {
    // Typing reports through textEdited; changes made by code report
    // through SetText, so each change runs OnChange exactly once.
    connect(this, &QLineEdit::textEdited, this, [this] { Fire(OnChange); });
    form.AddControl(*this);
}

void TEdit::SetText(const std::string& text) {
    if (const QString changed = QString::fromStdString(text); changed != this->text())
        setText(changed);
    Fire(OnChange);
}

void TEdit::SelectAll() {
    if (selectedText() != text())
        selectAll();
}

void TEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (companion_)
        companion_->FollowEdit();
}

// An edit that gets the focus from the keyboard or from the program selects
// its text, so the first typed character replaces it (a default name); a
// click still places the cursor.
void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (selectsOnFocus_ && event->reason() != Qt::MouseFocusReason)
        SelectAll();
}

// A click or tap into a box that holds only "0" selects it, so that a typed
// number replaces it instead of gaining a leading zero ("015").
void TEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && text() == QStringLiteral("0"))
        SelectAll();
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (companion_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        companion_->Step(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    char16_t key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = u'\r';
    else if (!event->text().isEmpty())
        key = event->text().at(0).unicode();
    if (key != 0 && OnKeyPress) {
        Fire(OnKeyPress, key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

int TEdit::FittedHeight(int requested) const {
    return autoSize_ ? sizeHint().height() : requested;
}

void TEdit::FontChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ToQColor(Font().Color));
    // A locked box still shows its number, greyed like any disabled text.
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    setPalette(palette);
    TControl::FontChanged();
    SetHeight(Height());
}

void TEdit::BoundsChanged() {
    if (companion_)
        companion_->FollowEdit();
}
