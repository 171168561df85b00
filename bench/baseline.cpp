// The yardstick for the program's start-up: a bare Qt Widgets program that shows a window of the
// same controls (a category box of 51 entries, the line edits, a tree of the largest category)
// and quits after its first pass of events, as the program's start-up build does.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(470, 205);
    auto* box = new QComboBox(&window);
    box->setGeometry(160, 4, 177, 21);
    for (int i = 0; i < 51; ++i)
        box->addItem(QStringLiteral("Category %1").arg(i));
    const QRect fields[] = {{40, 64, 133, 21}, {216, 64, 193, 21}, {40, 136, 133, 21}, {216, 136, 193, 21}};
    for (const QRect& r : fields)
        (new QLineEdit(&window))->setGeometry(r);
    QTreeWidget tree; // the picker: built, not shown, as the program's
    tree.setHeaderHidden(true);
    QTreeWidgetItem* groups[3];
    for (int g = 0; g < 3; ++g)
        groups[g] = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Group %1").arg(g)));
    for (int i = 0; i < 138; ++i)
        new QTreeWidgetItem(groups[i % 3], QStringList(QStringLiteral("unit %1").arg(i)));
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
