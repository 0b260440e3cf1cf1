#include "platform/Label.h"

#include "platform/Form.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QLabel>

namespace {
using LabelPeer = TWidgetPeer<QLabel>;

QLabel& PeerOf(const TLabel& label) {
    return static_cast<LabelPeer&>(label.GetPeer());
}
} // namespace

TLabel::TLabel(TForm& form) : TControl(std::make_unique<LabelPeer>(*this, &WidgetOf(form))) {
    QLabel& label = PeerOf(*this);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    form.AddControl(*this);
}

void TLabel::SetCaption(const std::string& caption) {
    QLabel& label = PeerOf(*this);
    if (placeholder_) {
        placeholder_ = false;
        label.setAccessibleName(QString());
    }
    caption_ = caption;
    // A label without text shows nothing, not even its background, so it
    // leaves no mark on what the window draws beneath it.
    label.setAutoFillBackground(!caption.empty());
    label.setText(QString::fromStdString(caption));
    AutoSize();
}

void TLabel::SetPlaceholderName(const std::string& name) {
    placeholder_ = true;
    SetAccessibleName(name);
}

void TLabel::AlignRight(int width) {
    fixedWidth_ = width;
    PeerOf(*this).setAlignment(Qt::AlignRight | Qt::AlignTop);
    AutoSize();
}

int TLabel::TextWidth(const std::string& text) const {
    return QFontMetrics(ToQFont(Font())).horizontalAdvance(QString::fromStdString(text));
}

void TLabel::FontChanged() {
    QLabel& label = PeerOf(*this);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(Font().Color));
    SetPaletteOf(label, palette);
    TControl::FontChanged();
    AutoSize();
}

void TLabel::ColorChanged() {
    QLabel& label = PeerOf(*this);
    QPalette palette = label.palette();
    // Not SetPaletteOf: the window sets this role too, and a label's own
    // colour must stay its own even while it matches the window's.
    palette.setColor(QPalette::Window, ToQColor(Color()));
    label.setPalette(palette);
}

void TLabel::AutoSize() {
    // A held font is not the one the label will show; it is measured once
    // the window lets its fonts go.
    if (const TForm* form = ParentForm(); form && form->HoldingFonts())
        return;
    QLabel& label = PeerOf(*this);
    // An empty caption measures as one space, so the label keeps a size.
    const QString measured = caption_.empty() ? QStringLiteral(" ") : label.text();
    const QFontMetrics metrics(label.font());
    label.resize(
        fixedWidth_ > 0 ? fixedWidth_ : metrics.horizontalAdvance(measured), metrics.height());
}
