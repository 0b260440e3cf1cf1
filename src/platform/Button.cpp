#include "platform/Button.h"

#include "platform/Dispatch.h"
#include "platform/Form.h"

#include <QKeyEvent>

TButton::TButton(TForm& form) : QPushButton(&form), TControl(static_cast<QWidget&>(*this)) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick); });
    form.AddControl(*this);
}

void TButton::SetCaption(const std::string& caption) {
    setText(QString::fromStdString(caption));
}

void TButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
