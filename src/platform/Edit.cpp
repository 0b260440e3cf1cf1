#include "platform/Edit.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

struct TEdit::Peer : TWidgetPeer<QLineEdit> {
    Peer(TEdit& edit, TForm& form) : TWidgetPeer<QLineEdit>(edit, &WidgetOf(form)), Edit(edit) { }
    TEdit& Edit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

namespace {
QLineEdit& PeerOf(const TEdit& edit) {
    return static_cast<TEdit::Peer&>(edit.GetPeer());
}
} // namespace

TEdit::TEdit(TForm& form) : TControl(std::make_unique<Peer>(*this, form)) {
    QLineEdit& edit = PeerOf(*this);
    // Typing reports through textEdited; changes made by code report
    // through SetText, so each change runs OnChange exactly once.
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [this] { Fire(OnChange); });
    form.AddControl(*this);
}

std::string TEdit::Text() const {
    return PeerOf(*this).text().toStdString();
}

void TEdit::SetText(const std::string& text) {
    QLineEdit& edit = PeerOf(*this);
    if (const QString changed = QString::fromStdString(text); changed != edit.text())
        edit.setText(changed);
    Fire(OnChange);
}

void TEdit::SetMaxLength(int characters) {
    PeerOf(*this).setMaxLength(characters);
}

void TEdit::SelectAll() {
    QLineEdit& edit = PeerOf(*this);
    if (edit.selectedText() != edit.text())
        edit.selectAll();
}

void TEdit::SetThickFrame(TColor color, int width) {
    frameColor_ = color;
    frameWidth_ = std::max(0, width);
    // The text keeps as far from the frame as it keeps from the thin one,
    // where the focus ring has room.
    QLineEdit& edit = PeerOf(*this);
    edit.setTextMargins(frameWidth_, 0, frameWidth_, 0);
    edit.update();
}

void TEdit::SetTextHidden(bool hidden) {
    textHidden_ = hidden;
    PeerOf(*this).setEchoMode(hidden ? QLineEdit::NoEcho : QLineEdit::Normal);
}

void TEdit::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    if (companion_)
        companion_->FollowEdit();
}

// An edit that gets the focus from the keyboard or from the program selects
// its text, so the first typed character replaces it (a default name); a
// click still places the cursor.
void TEdit::Peer::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (Edit.selectsOnFocus_ && event->reason() != Qt::MouseFocusReason)
        Edit.SelectAll();
}

// A click or tap into a box that holds only "0" selects it, so that a typed
// number replaces it instead of gaining a leading zero ("015").
void TEdit::Peer::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && text() == QStringLiteral("0"))
        Edit.SelectAll();
}

void TEdit::Peer::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (Edit.frameWidth_ > 0) {
        QPainter painter(this);
        PaintRing(painter, rect(), Edit.frameWidth_, ToQColor(Edit.frameColor_));
    }
    PaintFocusRing(*this, *this, Edit.frameWidth_);
}

void TEdit::Peer::keyPressEvent(QKeyEvent* event) {
    TEditCompanion* companion = Edit.companion_;
    if (companion && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        companion->Step(event->key() == Qt::Key_Up ? +1 : -1);
        event->accept();
        return;
    }
    char16_t key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = u'\r';
    else if (!event->text().isEmpty())
        key = event->text().at(0).unicode();
    if (key != 0 && Edit.OnKeyPress) {
        Fire(Edit.OnKeyPress, key);
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

int TEdit::FittedHeight(int requested) const {
    return autoSize_ ? PeerOf(*this).sizeHint().height() : requested;
}

void TEdit::FontChanged() {
    QLineEdit& edit = PeerOf(*this);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Text, ToQColor(Font().Color));
    // A locked box still shows its number, greyed like any disabled text.
    palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clGrayText));
    SetPaletteOf(edit, palette);
    TControl::FontChanged();
    SetHeight(Height());
}

void TEdit::BoundsChanged() {
    if (companion_)
        companion_->FollowEdit();
}
