/*
 * Keeps a text edit to plain text, with LF line ends inside and CR LF outside.
 */
#include "ui/controls/multilinetext.h"

#include <QMimeData>

namespace vyx::ui {

MultiLineText::MultiLineText(QWidget* parent) : QTextEdit(parent) {
    // Formatted text is pasted as plain text.
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void MultiLineText::SetCrLfText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

bool MultiLineText::canInsertFromMimeData(const QMimeData* source) const {
    return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
}

void MultiLineText::insertFromMimeData(const QMimeData* source) {
    // Repeats the test of canInsertFromMimeData, so that inserting does not depend on that having
    // been asked first.
    if (source && !source->formats().isEmpty()) QTextEdit::insertFromMimeData(source);
}

} // namespace vyx::ui
