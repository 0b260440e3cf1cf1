#include "platform/Label.h"

#include "platform/Form.h"

TLabel::TLabel(TForm& form) : QLabel(&form), TControl(static_cast<QWidget&>(*this)) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.AddControl(*this);
}

void TLabel::SetCaption(const std::string& caption) {
    if (placeholder_) {
        placeholder_ = false;
        setAccessibleName(QString());
    }
    caption_ = caption;
    // A label without text shows nothing, not even its background, so it
    // leaves no mark on what the window draws beneath it.
    setAutoFillBackground(!caption.empty());
    setText(QString::fromStdString(caption));
    AutoSize();
}

void TLabel::SetPlaceholderName(const std::string& name) {
    placeholder_ = true;
    SetAccessibleName(name);
}

void TLabel::FontChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ToQColor(Font().Color));
    setPalette(palette);
    TControl::FontChanged();
    AutoSize();
}

void TLabel::ColorChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(Color()));
    setPalette(palette);
}

void TLabel::AutoSize() {
    // A held font is not the one the label will show; it is measured once
    // the window lets its fonts go.
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    // An empty caption measures as one space, so the label keeps a size.
    const QString measured = caption_.empty() ? QStringLiteral(" ") : text();
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(measured), metrics.height());
}
