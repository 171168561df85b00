/*
 * Constant strings only, with no functions or state; as inline variables they are single objects
 * shared by the sources that include them, and QStringLiteral lays out their text at compile time.
 */
#pragma once
// The program's own addresses and names, kept in one place.

#include <QString>

namespace vyx::links {

inline const QString kHomepage = QStringLiteral("https://vyx-unit-converter.example.org/");
inline const QString kHomepageShort = QStringLiteral("https://vyx.example.org/");
inline const QString kSupportPage = QStringLiteral("https://vyx-unit-converter.example.org/support/");
inline const QString kMailAddress = QStringLiteral("feedback@vyx-unit-converter.example.org");
inline const QString kDownloadSiteName = QStringLiteral("Vyx Downloads");
inline const QString kDownloadSite = QStringLiteral("https://downloads.example.org/vyx-unit-converter/");
inline const QString kAuthor = QStringLiteral("the Vyx developers");
inline const QString kMaker = QStringLiteral("Vyx Qorb Software");
inline const QString kTesters = QStringLiteral("the Vyx test team");
// Text rather than a number, so it goes into a sentence as it stands.
inline const QString kYears = QStringLiteral("2026");

} // namespace vyx::links
