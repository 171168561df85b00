/*
 * Builds the Encyclopedia's texts for a unit and for a category out of a database record. The unit
 * text stacks an underlined heading, at most one remark chosen from the flags, the abbreviation
 * and a closing appeal, and puts the description in front of all that. The category text begins
 * according to the kind and ends with the number of units. Both functions only read the record
 * they are given.
 */
#include "database/information.h"

#include "platform/messagebox.h"

namespace vyx {
namespace {

const QString kHeading = QStringLiteral("General information about the unit");

// The first position decides before the third is looked at, so flags beginning with M or U never
// reach the second switch. Flags too short for a position read as 0 there and end in the empty
// text.
QString FlagRemark(const QString& flags) {
    const QString one = kCrLf;
    const QString two = kCrLf + kCrLf;
    switch (FlagAt(flags, 1)) {
    case u'M':
        return QStringLiteral("The unit is a metric unit, and it's exact") + one;
    case u'U':
        return QStringLiteral("The unit is foreign unit. The factor may be exact, but the unit can be old "
                              "and not used anymore.") +
               two;
    default:
        break;
    }
    switch (FlagAt(flags, 3)) {
    case u'W':
        return QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS unit. It's factor can "
                              "have many variations") +
               one;
    case u'E':
        return QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS unit. It's factor is "
                              "exact, but it can have many decimals.") +
               one;
    case u'-':
        return QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS foreign unit.") + two;
    case u'D':
        return QStringLiteral(
                   "The units factor is very unsure. If you can confirm the factor, please let us know.") +
               two;
    default:
        return QString();
    }
}

} // namespace

QString UnitInformation(const UnitRecord& unit) {
    QString text = kHeading + kCrLf;
    // A row of macrons as long as the heading, which underlines it.
    text += QString(kHeading.size(), QChar(0x00AF)) + kCrLf;
    text += FlagRemark(unit.Flags);
    if (!unit.Abbreviation.isEmpty()) {
        text += QStringLiteral("The abbrevation used in the 'Advanced' section is: ") + unit.Abbreviation;
        // Position 4 also holds the scale letters, so a temperature unit gets no sentence about
        // prefixes.
        if (FlagAt(unit.Flags, 4) == u'1')
            text += QStringLiteral(
                ", and if it hasn't already got a prefix, a prefix can be used together with the unit.");
    }
    text += kCrLf + kCrLf;
    text += QStringLiteral(" !!! If you have more information about this unit please") + kCrLf;
    text += QStringLiteral("     let us know. What's in it for you? - who knows? !!!") + kCrLf;
    if (unit.Description.IsEmpty()) return text;
    return unit.Description.Text() + kCrLf + kCrLf + text;
}

QString CategoryInformation(const CategoryRecord& category) {
    QString text;
    if (category.Kind == QStringLiteral("!")) {
        text = QStringLiteral("This is only a virtual unit, a copy of the \"") + category.Info +
               QStringLiteral("\" category.") + kCrLf +
               QStringLiteral("Select the real category if you want more info.") + kCrLf + kCrLf +
               QStringLiteral("It is easier to find and navigate if the categories have synonyms") + kCrLf +
               kCrLf;
    } else if (category.Kind == QStringLiteral("-")) {
        text = category.Info + kCrLf + kCrLf;
    }
    // Both ends belong to the category: units 10 to 14 count as 5. A last unit one below the first
    // gives 0, and one lower still gives a negative count.
    const int units = category.LastUnit - category.FirstUnit + 1;
    // The sign's place is a blank for a number that is not negative.
    const QString count = units < 0 ? QString::number(units) : QStringLiteral(" ") + QString::number(units);
    return text + QStringLiteral("General information about this category:") + kCrLf +
           QStringLiteral("Units: ") + count;
}

bool IsGroupNodeText(const QString& text) {
    return text == QStringLiteral("Metric") || text == QStringLiteral("Other") ||
           text == QStringLiteral("Foreign");
}

} // namespace vyx
