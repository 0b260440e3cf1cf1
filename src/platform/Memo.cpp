#include "platform/Memo.h"

#include "platform/Form.h"

#include <QTextBlock>
#include <QTextCursor>

TMemo::TMemo(TForm& form) : QPlainTextEdit(&form), TControl(static_cast<QWidget&>(*this)) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form.AddControl(*this);
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    for (const QString& line : toPlainText().split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    setPlainText(joined.join(QLatin1Char('\n')));
    QTextCursor caret(document());
    while (caret.block().text().trimmed().isEmpty() && caret.block().next().isValid())
        caret.movePosition(QTextCursor::NextBlock);
    setTextCursor(caret);
}

void TMemo::SetReadOnly(bool readOnly) {
    setReadOnly(readOnly);
    if (readOnly)
        setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
}

void TMemo::FontChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, ToQColor(Font().Color));
    setPalette(palette);
    TControl::FontChanged();
}

void TMemo::ColorChanged() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    setPalette(palette);
}
