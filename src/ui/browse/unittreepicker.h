#pragma once
// The unit tree picker: the current category's units grouped into Metric, Foreign and Other.

#include "ui/controls/controlarray.h"
#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

#include <QTreeWidget>

namespace vyx::ui {

// Where the tree picker's controls stand, in twips: the window without title bar, its controls
// within the client area inside its one-pixel border.
namespace unittreelayout {
inline constexpr TwPlace kWindow{0, 0, 3210, 2775};
inline constexpr TwPlace kTree{45, 0, 2775, 2415};
inline constexpr TwPlace kHelpLine{0, 2520, 3135, 255};
inline constexpr TwPlace kInfoButton{2880, 120, 300, 315};
inline constexpr TwPlace kCloseButton{2880, 2160, 300, 315};
} // namespace unittreelayout

class UnitTreePicker : public Window {
    Q_OBJECT
public:
    // The keyboard goes back to the main window when the picker is left by a key.
    explicit UnitTreePicker(QWidget& mainWindow);

    QTreeWidget* tree;
    Label* helpLine;                      // its tag names the field a pick fills: "from" or "to"
    ControlArray<Picture> pictureButtons; // 0 info, 2 close

    // Rebuilds the tree from a category's range of units: group nodes in order of first
    // occurrence, unit nodes in table order, nothing expanded or selected. A range outside the
    // unit table gives an empty tree.
    void BuildTree(int firstUnit, int lastUnit);
    // The tree of a category's units; an empty tree for -1.
    void ShowCategory(int category);
    // The category the tree shows; -1 for none.
    int Category() const { return category_; }

    // Serves a unit field of the main window: 1 the from-unit, 2 the to-unit.
    void ServeField(int field);

    // The picture number (1 to 7) a node shows.
    static int PictureOf(const QTreeWidgetItem* node);

signals:
    // A unit was picked for a unit field of the main window: 1 the from-unit, 2 the to-unit.
    void unitPicked(int field, const QString& name);
    // The picker was left, whichever way.
    void closed();
    // The i button asks for the Encyclopedia on a unit of the unit table.
    void unitInformationWanted(int unit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated();
    void onDeactivated();
    void onTreeClicked();
    void onTreeDoubleClicked();
    void onPictureButtonClicked(int index);

    // The selected node, or none.
    QTreeWidgetItem* SelectedNode() const;
    // Tells which unit was picked for the field the help line names; false when it names none.
    bool Pick(const QTreeWidgetItem* node);

    // The unit a node names: the unit of that name in the category the tree shows (the last one
    // when several share it); -1 for a group node or a name not found.
    int UnitOfNode(const QString& nodeText) const;

    QWidget& mainWindow_;
    int category_ = -1;
};

} // namespace vyx::ui
