// The memory check's probe: the program, and once its window is shown, one easy conversion typed
// into it key by key, as a user types it; the result is printed and the program leaves.

#include "startup/application.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>

namespace vyx::probe {
namespace {

int KeyOf(QChar c) {
    const char16_t u = c.toUpper().unicode();
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')) return u;
    return c == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key_unknown;
}

void Type(QWidget* field, const QString& keys) {
    field->setFocus();
    for (QChar c : keys) {
        const QString text = c == QLatin1Char('\r') ? QStringLiteral("\r") : QString(c);
        QKeyEvent press(QEvent::KeyPress, KeyOf(c), Qt::NoModifier, text);
        QCoreApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, KeyOf(c), Qt::NoModifier, text);
        QCoreApplication::sendEvent(field, &release);
    }
}

// 12 metres in feet, on the first category; true when the result reads 39.37 (either separator).
bool ConvertOnce() {
    ui::MainWindow& main = ui::GetMainWindow();
    Type(main.amountField, QStringLiteral("12"));
    Type(&main.unitFields(1), QStringLiteral("metre\r"));
    Type(&main.unitFields(2), QStringLiteral("foot\r"));
    const QString result = main.resultField->text();
    std::printf("12 %s = %s %s\n", qPrintable(main.unitFields(1).text()), qPrintable(result),
                qPrintable(main.unitFields(2).text()));
    return result == QStringLiteral("39.37") || result == QStringLiteral("39,37");
}

} // namespace
} // namespace vyx::probe

int main(int argc, char** argv) {
    const int status =
        vyx::RunProgram(argc, argv, [] { QCoreApplication::exit(vyx::probe::ConvertOnce() ? 0 : 1); });
    std::fflush(nullptr);
    std::quick_exit(status);
}
