#pragma once
// A plain model of the category box that LoadCategories fills.

#include "database/database.h"
#include "platform/errors.h"

#include <QStringList>

namespace vyx::test {

class ListModel final : public ListControl {
public:
    void AddItem(const QString& text) override { items.append(text); }
    int ListCount() const override { return static_cast<int>(items.size()); }
    void ChooseEntry(int index) override {
        if (index < 0 || index >= items.size()) Raise(kErrInvalidProperty);
        listIndex = index;
    }
    QStringList items;
    int listIndex = -1;
};

} // namespace vyx::test
