#pragma once
// The Encyclopedia's texts: what the program tells about a unit and about a category, drawn
// from the record's description, its flags and its kind.

#include "database/database.h"

#include <QString>

namespace vyx {

// The unit text as the Encyclopedia shows it: the description and an empty line when there is
// one, then the general remarks.
QString UnitInformation(const UnitRecord& unit);

// The category text: the synonym remark or the description, then the number of units.
QString CategoryInformation(const CategoryRecord& category);

// The tree's group node texts, which carry no information.
bool IsGroupNodeText(const QString& text);

} // namespace vyx
