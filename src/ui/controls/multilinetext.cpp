#include "ui/controls/multilinetext.h"

#include <QMimeData>
#include <QScrollBar>

namespace vyx::ui {

MultiLineText::MultiLineText(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

void MultiLineText::SetCrLfText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
}

void MultiLineText::_q_ensureVisible(const QRectF& rect) {
    const QRect r = rect.toAlignedRect();
    const auto bring = [](QScrollBar* bar, int from, int to, int visible) {
        if (from < bar->value())
            bar->setValue(from);
        else if (to > bar->value() + visible)
            bar->setValue(to + 1 - visible);
    };
    bring(verticalScrollBar(), r.top(), r.bottom(), viewport()->height());
    bring(horizontalScrollBar(), r.left(), r.right(), viewport()->width());
}

bool MultiLineText::canInsertFromMimeData(const QMimeData* source) const {
    return source && !source->formats().isEmpty() && QTextEdit::canInsertFromMimeData(source);
}

void MultiLineText::insertFromMimeData(const QMimeData* source) {
    if (source && !source->formats().isEmpty()) QTextEdit::insertFromMimeData(source);
}

} // namespace vyx::ui
