#pragma once

#include <QTextEdit>

class QMimeData;

namespace vyx::ui {

// Multi-line text box with a vertical scroll bar, for plain text with CR LF line ends. Its names
// differ from those of Qt's setText (rich text) and toPlainText (LF line ends).
class MultiLineText : public QTextEdit {
    Q_OBJECT
public:
    explicit MultiLineText(QWidget* parent);
    // The text with CR LF line ends.
    QString CrLfText() const { return toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }
    // Shows a text with CR LF line ends as plain text.
    void SetCrLfText(const QString& text);

protected:
    // A clipboard or selection that nobody owns offers data without a single format, which Qt's
    // own paste reads past the end of; such data pastes nothing.
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace vyx::ui
