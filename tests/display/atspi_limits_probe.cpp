// Stock Qt widgets alone, none of the program's: a list, a one-line field and a label in a window.
// atspi_limits.sh sends this window the calls on the accessibility bus that only Qt's own bridge
// could answer safely, to show what each does where no interface of the program is involved.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Qt limits probe"));
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget(&window);
    list->addItems({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
    list->setAccessibleName(QStringLiteral("list"));
    layout->addWidget(list);
    auto* field = new QLineEdit(QStringLiteral("metre"), &window);
    field->setAccessibleName(QStringLiteral("field"));
    layout->addWidget(field);
    auto* label = new QLabel(QStringLiteral("caption"), &window);
    layout->addWidget(label);
    window.show();
    return QApplication::exec();
}
