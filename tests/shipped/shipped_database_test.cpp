// The database the program ships with, loaded through the program's own loaders.

#include "database/database.h"
#include "engine/convert.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/fakes.h"
#include "support/list_model.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace vyx {
namespace {

// Checks the shipped data files as the program sees them after its own loader has read them. The
// suite loads them once into State() and a list model, and the tests after that only read. Find
// turns a category and unit name into an index. The conversion tests put the source index in slot
// 0 and the target index in slot 4 before they call ConvertValue. The decimal separator is shared
// state too, so it is set before the load and set to a point again when the suite ends.
class ShippedDatabase : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ResetState();
        SetDecimalSeparator(QLatin1Char(','));
        // The folder ends with a separator.
        State().settings.appFolder =
            QDir::toNativeSeparators(QStringLiteral(VYX_DATA_DIR)) + QDir::separator();
        // Has to exist before LoadUnits runs. As a local it lives to the end of this function, so
        // it covers the load and not the tests.
        test::ScriptedMessageBoxes boxes; // any report fails the test
        // Outlives this function because a later test counts its entries; TearDownTestSuite
        // deletes it.
        box = new test::ListModel;
        LoadUnits(*box);
    }
    static void TearDownTestSuite() {
        delete box;
        SetDecimalSeparator(QLatin1Char('.'));
    }

    // The Info of a synonym holds the name of the real category it stands for, not a description.
    static bool IsSynonym(const CategoryRecord& c) { return c.Kind == QStringLiteral("!"); }

    // The unit of a category by name.
    static int Find(const QString& category, const QString& name) {
        // categoryCount is the index of the last category, not their number, so the loop includes
        // it. The second bound keeps a bad count from reading past the table.
        for (int c = 0; c <= State().database.categoryCount && c < kCategoryTableSize; ++c) {
            if (State().database.categories[c].Name != category) continue;
            for (int i = State().database.categories[c].FirstUnit;
                 i <= State().database.categories[c].LastUnit; ++i)
                if (State().database.units[i].Name == name) return i;
        }
        // The failure is not fatal: the test is marked as failed and the caller goes on with
        // UNUSED_UNIT.
        ADD_FAILURE() << "no unit " << name.toStdString() << " in " << category.toStdString();
        return UNUSED_UNIT;
    }

    // One pointer for the whole suite, since gtest makes a new fixture object for each test.
    static inline test::ListModel* box = nullptr;
};

TEST_F(ShippedDatabase, LoadsWithoutAReportAndFillsTheBoxes) {
    // One more than categoryCount, because that is the last index.
    EXPECT_EQ(box->items.size(), State().database.categoryCount + 1);
    EXPECT_LE(State().database.categoryCount, 50);
    EXPECT_LE(State().database.unitCount, 1500);
    EXPECT_FALSE(State().database.version.isEmpty());
    EXPECT_NE(State().database.categories[0].Name, QStringLiteral("Temperature"));
}

// Real categories must own their units alone, while a synonym must repeat the exact range of its
// target. The two kinds are therefore checked on separate paths.
TEST_F(ShippedDatabase, RangesNamesFactorsAndFlagsAreSound) {
    int units = 0, real = 0;
    std::map<int, QString> owner; // unit index -> category
    for (int c = 0; c <= State().database.categoryCount; ++c) {
        const CategoryRecord& category = State().database.categories[c];
        SCOPED_TRACE(category.Name.toStdString());
        // These are assertions, not expectations, because the loop further down indexes the unit
        // table with both bounds.
        ASSERT_GE(category.FirstUnit, 0);
        ASSERT_LE(category.LastUnit, 1500);
        ASSERT_LE(category.FirstUnit, category.LastUnit);
        // UNUSED_UNIT marks an empty slot, so a real unit at that index could not be told from no
        // unit.
        EXPECT_FALSE(category.FirstUnit <= UNUSED_UNIT && UNUSED_UNIT <= category.LastUnit);
        EXPECT_FALSE(category.Info.isEmpty()) << "every category is described";
        if (IsSynonym(category)) {
            bool found = false;
            for (int r = 0; r <= State().database.categoryCount; ++r) {
                const CategoryRecord& target = State().database.categories[r];
                if (!IsSynonym(target) && target.Name == category.Info) {
                    found = true;
                    EXPECT_EQ(target.FirstUnit, category.FirstUnit);
                    EXPECT_EQ(target.LastUnit, category.LastUnit);
                }
            }
            EXPECT_TRUE(found) << "a synonym names a real category";
            // A synonym's units belong to its target too, so walking them here would be reported
            // as an overlap and counted twice.
            continue;
        }
        ++real;
        QSet<QString> names;
        const bool temperature = category.Name == QStringLiteral("Temperature");
        for (int i = category.FirstUnit; i <= category.LastUnit; ++i) {
            const UnitRecord& unit = State().database.units[i];
            SCOPED_TRACE(unit.Name.toStdString());
            // emplace refuses a key that is already there. With ranges 0 to 9 and 9 to 15, unit 9
            // fails in the second category.
            EXPECT_TRUE(owner.emplace(i, category.Name).second) << "ranges of real categories overlap";
            ++units;
            EXPECT_FALSE(unit.Name.isEmpty());
            EXPECT_EQ(unit.Name, unit.Name.toLower()) << "a capital can never be typed";
            EXPECT_FALSE(names.contains(unit.Name)) << "names are unique in a category";
            names.insert(unit.Name);
            for (const char* group : {"metric", "foreign", "other"})
                EXPECT_NE(unit.Name.toLower(), QString::fromLatin1(group));
            // Zero, negative, infinite and NaN factors all fail here.
            EXPECT_TRUE(std::isfinite(unit.Factor) && unit.Factor > 0);
            EXPECT_EQ(unit.Flags.size(), 5);
            EXPECT_LE(unit.Abbreviation.size(), 8);
            const bool scale = QStringLiteral("CFKAE").contains(QChar(FlagAt(unit.Flags, 4)));
            // Comparing the two booleans checks both directions: a temperature unit without one of
            // the letters fails, and so does any other unit that has one.
            EXPECT_EQ(scale, temperature) << "scale letters only on the temperature scales";
        }
    }
    // Lower bounds, so a load that yields only part of the data fails even if each unit in it is
    // sound. Synonyms are not counted.
    EXPECT_GE(units, 1200);
    EXPECT_GE(real, 45);
}

TEST_F(ShippedDatabase, ConversionsAgreeWithTheLegalDefinitions) {
    // Each row says that `amount` of `from` equals `expected` of `to`. An amount other than 1
    // makes both sides whole where the single unit has no short decimal value: 3937 us survey feet
    // are 1200 metres, and 36 kilometres per hour are 10 metres per second.
    const struct {
        const char* category;
        const char* from;
        const char* to;
        double amount;
        double expected;
    } cases[] = {
        {"Length", "inch", "metre", 1, 0.0254},
        {"Length", "foot", "metre", 1, 0.3048},
        {"Length", "yard", "metre", 1, 0.9144},
        {"Length", "mile", "metre", 1, 1609.344},
        {"Length", "mile", "foot", 1, 5280},
        {"Length", "mile", "yard", 1, 1760},
        {"Length", "nautical mile", "metre", 1, 1852},
        {"Length", "us survey foot", "metre", 3937, 1200},
        {"Length", "astronomical unit", "metre", 1, 149597870700},
        {"Length", "ångström", "metre", 1, 1e-10},
        {"Area", "acre", "square metre", 1, 4046.8564224},
        {"Area", "hectare", "square metre", 1, 10000},
        {"Volume", "gallon (us)", "litre", 1, 3.785411784},
        {"Volume", "gallon (us)", "fluid ounce (us)", 1, 128},
        {"Volume", "gallon (imperial)", "litre", 1, 4.54609},
        {"Volume", "gallon (imperial)", "fluid ounce (imperial)", 1, 160},
        {"Volume", "barrel (oil)", "gallon (us)", 1, 42},
        {"Volume", "cup (us)", "tablespoon (us)", 1, 16},
        {"Mass", "pound", "kilogram", 1, 0.45359237},
        {"Mass", "pound", "ounce", 1, 16},
        {"Mass", "pound", "grain", 1, 7000},
        {"Mass", "short ton", "pound", 1, 2000},
        {"Mass", "long ton", "pound", 1, 2240},
        {"Mass", "troy ounce", "grain", 1, 480},
        {"Mass", "tonne", "kilogram", 1, 1000},
        {"Time", "week", "second", 1, 604800},
        {"Time", "year (julian)", "day", 1, 365.25},
        {"Time", "year (gregorian)", "day", 1, 365.2425},
        {"Speed", "kilometre per hour", "metre per second", 36, 10},
        {"Speed", "knot", "metre per second", 3600, 1852},
        {"Speed", "mile per hour", "metre per second", 1, 0.44704},
        {"Acceleration", "standard gravity", "gal", 1, 980.665},
        {"Force", "kilogram-force", "newton", 1, 9.80665},
        {"Force", "pound-force", "newton", 1, 4.4482216152605},
        {"Force", "newton", "dyne", 1, 100000},
        {"Pressure", "bar", "pascal", 1, 100000},
        {"Pressure", "psi", "pascal", 1, 6894.757293168361},
        {"Energy", "calorie (international table)", "joule", 1, 4.1868},
        {"Energy", "calorie (thermochemical)", "joule", 1, 4.184},
        {"Energy", "british thermal unit (international table)", "joule", 1, 1055.05585262},
        {"Energy", "electronvolt", "joule", 1, 1.602176634e-19},
        {"Power", "horsepower (mechanical)", "watt", 1, 745.69987158227022},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        SlotArray places;
        // The other slots must be empty, so that the result depends on the pair 0 and 4 alone.
        places.fill(UNUSED_UNIT);
        // The names are read as UTF-8 because one of them, ångström, goes beyond ASCII.
        places[0] = static_cast<std::int16_t>(Find(QString::fromUtf8(c.category), QString::fromUtf8(c.from)));
        places[4] = static_cast<std::int16_t>(Find(QString::fromUtf8(c.category), QString::fromUtf8(c.to)));
        const double value = ConvertValue(c.amount, places);
        // The tolerance is relative, a few rounding steps of a double. For 5280 it allows about
        // 5e-12, and for the electronvolt about 1.6e-34, where a fixed tolerance would accept
        // nearly anything. A NaN result fails, since its comparison is false.
        EXPECT_LE(std::fabs(value - c.expected), std::fabs(c.expected) * 1e-15) << value;
    }
}

// The descriptions are English: a decimal comma would read 1,163 as eleven hundred. A side of the
// point with more than four digits is grouped by threes with a no-break space (0xA0 in the file).
TEST_F(ShippedDatabase, DescriptionsWriteDecimalsWithAPointAndGroupLongRuns) {
    // Needs a digit on both sides, so "1,163" is caught and a list such as "1, 2" is not.
    static const QRegularExpression decimalComma(QStringLiteral("[0-9],[0-9]"));
    for (int i = 0; i <= State().database.unitCount && i < kUnitTableSize; ++i) {
        const QString text = State().database.units[i].Description.Text();
        EXPECT_FALSE(text.contains(decimalComma)) << "unit " << i << ": " << text.toStdString();
    }
    for (int c = 0; c <= State().database.categoryCount && c < kCategoryTableSize; ++c) {
        const CategoryRecord& category = State().database.categories[c];
        // Other kinds are passed over; the Info of a synonym, for one, is a name and not a text.
        if (category.Kind != QStringLiteral("-")) continue;
        EXPECT_FALSE(category.Info.contains(decimalComma)) << category.Info.toStdString();
    }

    const struct {
        const char* category;
        const char* unit; // nullptr: the category's own description
        const char16_t* part;
    } cases[] = {
        {"Length", "inch", u"= 0.0254 m exactly"},
        {"Length", "mile", u"= 1609.344 m exactly"}, // four digits stay whole
        {"Length", "myriametre", u"= 10\u00a0000 m."},
        {"Length", "light-year", u"= 9\u00a0460\u00a0730\u00a0472\u00a0580\u00a0800 m exactly"},
        {"Mass", "pound", u"= 0.453\u00a0592\u00a037 kg exactly"},
        {"Power", "kilocalorie (international table) per hour", u"= 1.163 W exactly"},
        {"Typography", "didot point", u"DIN 16507"}, // a standard's number is a name
        {"Amount of substance", nullptr, u"exactly 6.022\u00a0140\u00a076E23 entities"},
    };
    for (const auto& c : cases) {
        const QString category = QString::fromUtf8(c.category);
        QString text;
        if (c.unit) {
            text = State().database.units[Find(category, QString::fromUtf8(c.unit))].Description.Text();
        } else {
            // Without a matching category the text stays empty and the check below fails.
            for (int i = 0; i <= State().database.categoryCount && i < kCategoryTableSize; ++i)
                if (State().database.categories[i].Name == category)
                    text = State().database.categories[i].Info;
        }
        // Only the part has to occur; the wording around it is free to change.
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.part))) << text.toStdString();
    }
}

// A factor alone cannot convert these scales, as their zero points differ. Two points fix both
// slope and offset: 100 * 1.8 + 32 = 212 and -40 * 1.8 + 32 = -40.
TEST_F(ShippedDatabase, TemperatureScalesConvertByFormula) {
    const int celsius = Find(QStringLiteral("Temperature"), QStringLiteral("degree celsius"));
    const int fahrenheit = Find(QStringLiteral("Temperature"), QStringLiteral("degree fahrenheit"));
    SlotArray places;
    places.fill(UNUSED_UNIT);
    places[0] = static_cast<std::int16_t>(celsius);
    places[4] = static_cast<std::int16_t>(fahrenheit);
    EXPECT_DOUBLE_EQ(ConvertValue(100, places), 212);
    EXPECT_DOUBLE_EQ(ConvertValue(-40, places), -40);
}

} // namespace
} // namespace vyx
