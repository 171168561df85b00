#include "database/database.h"

#include "platform/errors.h"
#include "platform/number.h"
#include "platform/textfile.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>
#include <string>

namespace vyx {

namespace {

// A record of a table; 9 for an index outside it.
template <class Record, size_t N> Record& At(std::array<Record, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) Raise(kErrSubscript);
    return table[static_cast<size_t>(index)];
}

void ProcessPendingEvents() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

// 1-based position of the first "|" at or after start, 0 when there is none.
int FindBar(QByteArrayView line, int start) {
    if (start > line.size()) return 0;
    const qsizetype found = line.indexOf('|', start - 1);
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

QLatin1String Latin1(QByteArrayView bytes) {
    return QLatin1String(bytes.data(), bytes.size());
}
QLatin1String Latin1(const std::string& text) {
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

// Reads the next line, counts it and cuts it; each of the three may fail on its own. The count
// is 16-bit: past its top a line fails to count (an overflow) and the index stays.
void NextLine(LineReader& file, LineCutter& cutter, std::int16_t& index) {
    QByteArrayView line;
    TryStep([&] { line = file.ReadLineBytes(); });
    if (index < std::numeric_limits<std::int16_t>::max())
        ++index;
    else
        SetPendingError(RuntimeError(kErrOverflow));
    cutter.Scan(line);
}

// One text store of a loader: the field is cut first, then the record at the line index is
// reached.
template <class Record> using TextField = QString Record::*;
template <class Record, size_t N>
void StoreText(const LineCutter& cutter, int n, std::array<Record, N>& table, int index,
               TextField<Record> member) {
    TryStep([&] {
        QString field = cutter.Field(n);
        (At(table, index).*member) = std::move(field);
    });
}

// The description, kept undecoded.
void StoreDescription(const LineReader& file, const LineCutter& cutter, UnitTable& units, int index) {
    TryStep([&] {
        FileText text = file.Keep(cutter.FieldBytes(3));
        At(units, index).Description = std::move(text);
    });
}

// A whole-number store of the category loader.
using WholeField = std::int16_t CategoryRecord::*;
void StoreWhole(const LineCutter& cutter, int n, CategoryTable& categories, int index, WholeField member) {
    TryStep([&] {
        const std::int16_t value = RoundToInt16(ParseNumber(Latin1(cutter.FieldBytes(n))));
        At(categories, index).*member = value;
    });
}

} // namespace

UnitRecord& UnitAt(int index) {
    return At(DatabasePart().units, index);
}

CategoryRecord& CategoryAt(int index) {
    return At(DatabasePart().categories, index);
}

void LineCutter::Scan(QByteArrayView line) {
    line_ = line;
    TryStep([&] { p_[0] = Store16(FindBar(line_, 1)); });
    for (int k = 1; k < 4; ++k)
        TryStep([&] { p_[k] = Store16(FindBar(line_, Store16(p_[k - 1] + 1))); });
    TryStep([&] { p_[4] = Store16(static_cast<long long>(line_.size()) + 1); });
}

int LineCutter::FieldFailure(int n) const {
    const int before = n == 1 ? 0 : p_[n - 2];
    if (before + 1 > std::numeric_limits<std::int16_t>::max()) return kErrOverflow;
    return p_[n - 1] - before - 1 < 0 ? kErrInvalidCall : 0;
}

QByteArrayView LineCutter::FieldBytes(int n) const {
    // Mid$: start 1-based; a start beyond the end gives "", a length past the end stops there.
    if (const int failure = FieldFailure(n)) Raise(failure);
    const int before = n == 1 ? 0 : p_[n - 2];
    const int start = before + 1;
    const int length = p_[n - 1] - before - 1;
    if (start > line_.size()) return {};
    return line_.sliced(start - 1, std::min<qsizetype>(length, line_.size() - (start - 1)));
}

QString LineCutter::Field(int n) const {
    const QByteArrayView bytes = FieldBytes(n);
    return DecodeCp1252(bytes.data(), bytes.size());
}

void LoadUnits(ListControl& categoryBox) {
    UnitDatabase& database = DatabasePart();
    const bool pointDecimal = DecimalSeparator() == QLatin1Char('.');
    ClearPendingError();
    ProcessPendingEvents();
    std::int16_t index = -1;
    LineReader file;
    LineCutter cutter;
    std::string factorText; // kept across lines: a line whose factor cannot be cut reuses the last one
    if (TryStep([&] { file.Open(AppPath(QStringLiteral("file1.dat"))); })) {
        TryStep([&] { database.version = file.ReadLine(); });
        const RuntimeError beyondTable(kErrSubscript);
        while (!file.AtEnd()) {
            NextLine(file, cutter, index);
            if (index >= kUnitTableSize) {
                // Every store of a line past the table fails on the index, the factor's last. Told
                // without raising, so that a file of a million lines is read as fast as it is cut.
                SetPendingError(beyondTable);
                continue;
            }
            StoreText(cutter, 1, database.units, index, &UnitRecord::Name);
            StoreText(cutter, 2, database.units, index, &UnitRecord::Abbreviation);
            StoreDescription(file, cutter, database.units, index);
            StoreText(cutter, 5, database.units, index, &UnitRecord::Flags);
            TryStep([&] {
                const QByteArrayView field = cutter.FieldBytes(4);
                factorText.assign(field.data(), static_cast<size_t>(field.size()));
            });
            if (pointDecimal) {
                const size_t comma = factorText.find(',');
                if (comma != std::string::npos) factorText[comma] = '.';
            }
            TryStep([&] {
                UnitRecord& unit = At(database.units, index);
                if (FlagAt(unit.Flags, 5) == u'/') {
                    const double read = ParseNumber(Latin1(factorText));
                    unit.Factor = 1.0 / read; // infinite for 0, and reported as a division by zero
                    if (read == 0) Raise(kErrDivisionByZero);
                } else {
                    unit.Factor = ParseNumber(Latin1(factorText));
                }
            });
        }
        file.Close();
    }
    database.unitCount = index;
    ProcessPendingEvents();
    UnitRecord& unused = database.units[UNUSED_UNIT];
    unused.Factor = 1;
    unused.Name = QStringLiteral("Unused unit");
    ReportPendingError(QStringLiteral("Error in section 2-1, error "));
    LoadCategories(categoryBox);
}

void LoadCategories(ListControl& categoryBox) {
    UnitDatabase& database = DatabasePart();
    ClearPendingError();
    ProcessPendingEvents();
    std::int16_t index = -1;
    LineReader file;
    LineCutter cutter;
    if (TryStep([&] { file.Open(AppPath(QStringLiteral("file2.dat"))); })) {
        const RuntimeError beyondTable(kErrSubscript);
        while (!file.AtEnd()) {
            ProcessPendingEvents();
            NextLine(file, cutter, index);
            if (index >= kCategoryTableSize) {
                // Past the table the kind's store fails last: on its field when that cannot be
                // cut, else on the index.
                const int failure = cutter.FieldFailure(5);
                SetPendingError(failure != 0 ? RuntimeError(failure) : beyondTable);
                continue;
            }
            StoreText(cutter, 1, database.categories, index, &CategoryRecord::Name);
            StoreWhole(cutter, 2, database.categories, index, &CategoryRecord::FirstUnit);
            StoreWhole(cutter, 3, database.categories, index, &CategoryRecord::LastUnit);
            StoreText(cutter, 4, database.categories, index, &CategoryRecord::Info);
            StoreText(cutter, 5, database.categories, index, &CategoryRecord::Kind);
        }
        file.Close();
    }
    database.categoryCount = index;
    ProcessPendingEvents();
    for (int i = 0; i <= database.categoryCount; ++i)
        TryStep([&] { categoryBox.AddItem(CategoryAt(i).Name); });
    TryStep([&] { categoryBox.ChooseEntry(0); });
    ReportPendingError(QStringLiteral("Error in section 3-1, error "));
}

} // namespace vyx
