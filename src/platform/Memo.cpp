/*
 * Wraps a Qt plain text editor as a memo whose text is exchanged as a list of lines. Text and
 * caret live in the widget alone, so Lines and SetLines convert on each call and no copy can go
 * stale. Font and colour changes are passed on through the widget's palette.
 */
#include "platform/Memo.h"

#include "platform/Form.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/Widgets.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// The text area covers the memo but for its thin frame: the focus ring is
// drawn on it, and drawn again when the focus comes or goes, which
// otherwise repaints only the caret.
struct MemoPeer : TWidgetPeer<QPlainTextEdit> {
    using TWidgetPeer<QPlainTextEdit>::TWidgetPeer;

protected:
    void paintEvent(QPaintEvent* event) override {
        // The text is painted first, so that the ring lies on top of it.
        QPlainTextEdit::paintEvent(event);
        PaintFocusRing(*viewport(), *this);
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

QPlainTextEdit& PeerOf(const TMemo& memo) {
    return static_cast<MemoPeer&>(memo.GetPeer());
}
} // namespace

TMemo::TMemo(TForm& form) : TControl(std::make_unique<MemoPeer>(*this, &WidgetOf(form))) {
    QPlainTextEdit& memo = PeerOf(*this);
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form.AddControl(*this);
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    // Splitting an empty text gives one empty string, so a memo set to no lines reads back as one
    // blank line.
    for (const QString& line : PeerOf(*this).toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    QPlainTextEdit& memo = PeerOf(*this);
    memo.setPlainText(joined.join(QLatin1Char('\n')));
    // The cursor is made after the text is replaced, so it starts at the top of the new document.
    // Lines holding only white space are skipped: with "", " " and "Hi" the caret lands on the
    // third. If every line is blank, it stops on the last, which has no valid successor.
    QTextCursor caret(memo.document());
    while (caret.block().text().trimmed().isEmpty() && caret.block().next().isValid())
        caret.movePosition(QTextCursor::NextBlock);
    memo.setTextCursor(caret);
}

void TMemo::SetReadOnly(bool readOnly) {
    QPlainTextEdit& memo = PeerOf(*this);
    memo.setReadOnly(readOnly);
    // This must follow setReadOnly, which resets the interaction flags to mouse selection only;
    // the keyboard flag is what keeps the caret usable.
    if (readOnly)
        memo.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TMemo::FontChanged() {
    QPlainTextEdit& memo = PeerOf(*this);
    QPalette palette = memo.palette();
    palette.setColor(QPalette::Text, ToQColor(Font().Color));
    SetPaletteOf(memo, palette);
    TControl::FontChanged();
}

void TMemo::ColorChanged() {
    QPlainTextEdit& memo = PeerOf(*this);
    QPalette palette = memo.palette();
    // A text editor fills its text area with the Base role, not with Window as a label does.
    palette.setColor(QPalette::Base, ToQColor(Color()));
    SetPaletteOf(memo, palette);
}
