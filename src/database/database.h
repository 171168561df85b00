#pragma once
// The unit and category tables, filled once at start-up from file1.dat and file2.dat.

#include "platform/textfile.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

namespace vyx {

struct UnitRecord {
    QString Name;
    QString Abbreviation;
    FileText Description; // decoded when the Encyclopedia shows it
    double Factor = 0;
    QString Flags; // class letter, SI mark, precision mark, scale letter or prefix mark, reciprocal mark
};

struct CategoryRecord {
    QString Name;
    std::int16_t FirstUnit = 0;
    std::int16_t LastUnit = 0;
    QString Info; // description, or for a synonym the real category's name
    QString Kind; // "!" synonym, "-" described, anything else plain
};

constexpr int kUnitTableSize = 1501;
constexpr int kCategoryTableSize = 51;
constexpr std::int16_t UNUSED_UNIT = 1000;

// The tables and what the loaders learn with them: a part of the one ProgramState
// (state/state.h), which defines DatabasePart().
using UnitTable = std::array<UnitRecord, kUnitTableSize>;
using CategoryTable = std::array<CategoryRecord, kCategoryTableSize>;

struct UnitDatabase {
    UnitTable units;
    CategoryTable categories;
    std::int16_t unitCount = 0;     // the index of the last unit line read
    std::int16_t categoryCount = 0; // the index of the last category line read
    QString version;                // the first line of file1.dat
};
UnitDatabase& DatabasePart();

// Table access that raises 9 for an index outside the table.
UnitRecord& UnitAt(int index);
CategoryRecord& CategoryAt(int index);

// The character at 1-based position of a flags string, or 0 beyond its end.
inline char16_t FlagAt(const QString& flags, int position) {
    return position >= 1 && position <= flags.size() ? flags.at(position - 1).unicode() : 0;
}

// The category box that LoadCategories fills: the main window's, or a plain model of it.
class ListControl {
public:
    virtual ~ListControl() = default;
    virtual void AddItem(const QString& text) = 0;
    virtual int ListCount() const = 0;
    // Chooses an entry as the user does, so the box's click handling runs; 380 for an entry it
    // does not hold.
    virtual void ChooseEntry(int index) = 0;
};

// Fills Units from AppFolder + "file1.dat", reports section 2-1, then calls LoadCategories.
void LoadUnits(ListControl& categoryBox);
// Fills Categories from AppFolder + "file2.dat", lists the names in the box, selects the first
// and reports section 3-1.
void LoadCategories(ListControl& categoryBox);

// Cuts a line of the data files (Windows-1252 bytes, one character each) into its five
// "|"-separated fields by 16-bit positions; positions persist from one line to the next, as the
// loaders' working variables do. The line must outlive the fields' use.
class LineCutter {
public:
    void Scan(QByteArrayView line);
    // Field 1 to 5, decoded; raises 5 when its computed length is negative.
    QString Field(int n) const;
    // The failure Field(n) raises (5, or 6 for a start beyond 16 bits), 0 when it can be cut.
    int FieldFailure(int n) const;
    // The same field's bytes, undecoded.
    QByteArrayView FieldBytes(int n) const;

private:
    QByteArrayView line_;
    std::int16_t p_[5] = {0, 0, 0, 0, 0}; // p1..p4 and e
};

} // namespace vyx
