#include "ui/browse/unittreepicker.h"

#include "database/database.h"
#include "database/information.h"
#include "state/state.h"
#include "ui/controls/artwork.h"
#include "ui/controls/borderabove.h"
#include "ui/controls/events.h"
#include "ui/controls/tag.h"

#include <QKeyEvent>

namespace vyx::ui {
namespace {

using namespace unittreelayout;

constexpr int kBorderPx = 1; // the fixed single border drawn round the client area
constexpr int kPictureRole = Qt::UserRole;

// Places a control in the client area, inside the border.
void PlaceInClient(QWidget* w, const TwPlace& place) {
    PlaceTw(w, place);
    w->move(w->pos() + QPoint(kBorderPx, kBorderPx));
}

// The seven tree pictures; a node looks the same selected or not. Made once and never destroyed,
// as the artwork's texture.
const QIcon& TreeImage(int number) {
    static const auto& icons = *new std::array<QIcon, 8>([] {
        std::array<QIcon, 8> all;
        for (int i = 1; i <= 7; ++i)
            all[static_cast<size_t>(i)] = art::LazyIcon([i] { return art::TreeIcon(i); });
        return all;
    }());
    return icons[static_cast<size_t>(number)];
}

// What a picture tells a sighted user, in words for a screen reader; nothing for the plain ones.
QString PictureMeaning(int picture) {
    switch (picture) {
    case 3:
        return QStringLiteral("exact but long factor");
    case 4:
        return QStringLiteral("SI unit");
    case 5:
        return QStringLiteral("factor varies between definitions");
    case 7:
        return QStringLiteral("uncertain factor");
    default:
        return QString();
    }
}

QTreeWidgetItem* NewNode(QTreeWidgetItem* node, const QString& text, int picture) {
    node->setText(0, text);
    node->setIcon(0, TreeImage(picture));
    node->setData(0, kPictureRole, picture);
    if (const QString meaning = PictureMeaning(picture); !meaning.isEmpty())
        node->setData(0, Qt::AccessibleDescriptionRole, meaning);
    return node;
}

// The picture of a unit node, from the unit's flags.
int UnitPicture(const QString& flags) {
    switch (FlagAt(flags, 1)) {
    case u'M':
        return FlagAt(flags, 2) == u'S' ? 4 : 2;
    case u'U':
        return 6;
    default:
        switch (FlagAt(flags, 3)) {
        case u'E':
            return 3;
        case u'W':
            return 5;
        case u'D':
            return 7;
        default:
            return 2;
        }
    }
}

} // namespace

UnitTreePicker::UnitTreePicker(QWidget& mainWindow)
    : Window(nullptr, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("UnitTreePicker"));
    setAccessibleName(QStringLiteral("Unit tree"));
    // No title bar: the outer size is the client area and its single border.
    setFixedSize(Px(kWindow.width), Px(kWindow.height));
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setHeaderHidden(true);
    tree->headerItem()->setText(0, QString()); // not the number a hidden header has by default
    tree->setToolTip(QStringLiteral("Double-click on a unit to select it."));
    tree->setAccessibleName(QStringLiteral("Units"));
    tree->setIconSize(QSize(16, 16));
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setExpandsOnDoubleClick(false); // a group toggles on the click of the gesture alone
    // Names that differ only in their last words (a unit per foot, per metre) stay apart when
    // shortened; each unit's tool tip holds its whole name.
    tree->setTextElideMode(Qt::ElideMiddle);
    tree->installEventFilter(this);
    PlaceInClient(tree, kTree);
    helpLine = new Label(this, QStringLiteral("help will be displayed here"));
    helpLine->setObjectName(QStringLiteral("helpLine"));
    helpLine->setAlignment(Qt::AlignCenter);
    QFont small = helpLine->font();
    small.setPointSizeF(8); // the help line is one line across the window
    helpLine->setFont(small);
    helpLine->SetFitToWidth(true);
    PlaceInClient(helpLine, kHelpLine);
    auto* info = new Picture(this, [] { return art::InfoButton(kInfoButton.width, kInfoButton.height); });
    info->setObjectName(QStringLiteral("pictureButtons(0)"));
    info->setToolTip(QStringLiteral("You can get info about the unit if this button is visible"));
    // The tip tells a sighted user when the button shows; a reader says what it does.
    info->setAccessibleName(QStringLiteral("Describe the unit"));
    info->setAccessibleDescription(QStringLiteral("Shows the selected unit in the Encyclopedia"));
    PlaceInClient(info, kInfoButton);
    pictureButtons.Add(0, info);
    auto* close =
        new Picture(this, [] { return art::CloseTriangle(kCloseButton.width, kCloseButton.height); });
    close->setObjectName(QStringLiteral("pictureButtons(2)"));
    close->setToolTip(QStringLiteral("Click here to close this window"));
    close->setAccessibleName(QStringLiteral("Close"));
    PlaceInClient(close, kCloseButton);
    pictureButtons.Add(2, close);
    for (int i : {0, 2}) {
        connect(&pictureButtons(i), &Picture::clicked, this, [this, i] { onPictureButtonClicked(i); });
        pictureButtons(i).setFocusPolicy(Qt::TabFocus);
    }
    connect(tree, &QTreeWidget::itemClicked, this, [this] { onTreeClicked(); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { onTreeDoubleClicked(); });
    connect(this, &Window::activated, this, &UnitTreePicker::onActivated);
    connect(this, &Window::deactivated, this, &UnitTreePicker::onDeactivated);
    OnEscape(this, [this] {
        onPictureButtonClicked(2);
        mainWindow_.activateWindow();
    });
    // The fixed border sets the picker off from the main window's background below it.
    new BorderAbove(this);
}

void UnitTreePicker::ShowCategory(int category) {
    category_ = category;
    if (category < 0 || category >= kCategoryTableSize) {
        tree->clear();
        return;
    }
    const CategoryRecord& record = State().database.categories[static_cast<size_t>(category)];
    BuildTree(record.FirstUnit, record.LastUnit);
}

void UnitTreePicker::BuildTree(int firstUnit, int lastUnit) {
    tree->clear();
    if (firstUnit < 0 || lastUnit >= kUnitTableSize) return;
    struct Group {
        const char* key;
        const char* text;
        QTreeWidgetItem* node;
    } groups[] = {{"m", "Metric", nullptr}, {"u", "Foreign", nullptr}, {"o", "Other", nullptr}};
    // The nodes are put together apart from the tree and handed over at once: the tree then
    // lays itself out once instead of after every node.
    QList<QTreeWidgetItem*> topLevel;
    for (int i = firstUnit; i <= lastUnit; ++i) {
        const UnitRecord& unit = State().database.units[static_cast<size_t>(i)];
        const char16_t kind = FlagAt(unit.Flags, 1);
        Group& group = groups[kind == u'M' ? 0 : kind == u'U' ? 1 : 2];
        if (!group.node) {
            group.node = NewNode(new QTreeWidgetItem, QString::fromLatin1(group.text), 1);
            group.node->setData(0, Qt::UserRole + 1, QString::fromLatin1(group.key));
            topLevel.append(group.node);
        }
        QTreeWidgetItem* node = NewNode(new QTreeWidgetItem, unit.Name, UnitPicture(unit.Flags));
        node->setToolTip(0, unit.Name);
        group.node->addChild(node);
    }
    tree->addTopLevelItems(topLevel);
}

int UnitTreePicker::PictureOf(const QTreeWidgetItem* node) {
    return node->data(0, kPictureRole).toInt();
}

QTreeWidgetItem* UnitTreePicker::SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void UnitTreePicker::ServeField(int field) {
    SetTag(helpLine, field == 1 ? QStringLiteral("from") : QStringLiteral("to"));
}

bool UnitTreePicker::Pick(const QTreeWidgetItem* node) {
    const QString target = Tag(helpLine);
    const int field = target == QStringLiteral("from") ? 1 : target == QStringLiteral("to") ? 2 : 0;
    if (field == 0) return false;
    emit unitPicked(field, node->text(0));
    return true;
}

void UnitTreePicker::onActivated() {
    helpLine->setText(QStringLiteral("Select the unit you want to convert ") + Tag(helpLine) +
                      QStringLiteral("."));
}

void UnitTreePicker::onDeactivated() {
    hide();
    emit closed();
}

void UnitTreePicker::onTreeClicked() {
    QTreeWidgetItem* node = SelectedNode();
    if (!node) return;
    // A node is taken for a group by its text alone, so a unit named like a group is not pickable.
    if (IsGroupNodeText(node->text(0)))
        node->setExpanded(!node->isExpanded());
    else
        Pick(node);
}

void UnitTreePicker::onTreeDoubleClicked() {
    const QTreeWidgetItem* node = SelectedNode();
    if (!node || IsGroupNodeText(node->text(0))) return;
    Pick(node);
    hide();
}

void UnitTreePicker::onPictureButtonClicked(int index) {
    if (index == 0) {
        const QList<QTreeWidgetItem*> selected = tree->selectedItems();
        if (selected.isEmpty()) return;
        ClearPendingError();
        const int unit = UnitOfNode(selected.front()->text(0));
        if (unit >= 0) emit unitInformationWanted(unit);
    }
    if (index == 2) hide();
}

int UnitTreePicker::UnitOfNode(const QString& nodeText) const {
    int found = -1;
    TryStep([&] {
        const CategoryRecord& record = CategoryAt(category_);
        for (int i = record.FirstUnit; i <= record.LastUnit; ++i)
            if (UnitAt(i).Name == nodeText) found = i;
    });
    return IsGroupNodeText(nodeText) ? -1 : found;
}

bool UnitTreePicker::eventFilter(QObject* watched, QEvent* event) {
    // Enter picks the node under the keyboard's cursor as a double click does (on a group it
    // toggles the group, as a click does); the tree puts its cursor on the first node, unselected,
    // when it gets the focus.
    if (watched == tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QTreeWidgetItem* current = tree->currentItem()) current->setSelected(true);
            onTreeClicked();
            onTreeDoubleClicked();
            // The keyboard goes back to the main window once the picker is closed.
            if (isHidden()) mainWindow_.activateWindow();
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

} // namespace vyx::ui
