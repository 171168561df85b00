#include "startup/startup.h"

#include "database/database.h"
#include "engine/convert.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "state/state.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vyx {
namespace {

const FirstStartMark* firstStartMark = nullptr;

// The start-up report's last word where the welcome's mark cannot be kept, for want of a
// configuration folder that can be written: what is lost there. A copy that keeps its settings
// beside the program loses only the welcome.
QString LostWithoutAFolder(const ProgramSettings& settings) {
    return settings.savePath == settings.appFolder + kSettingsFileName
               ? QStringLiteral("No configuration folder: the welcome is skipped")
               : QStringLiteral("No configuration folder: settings cannot be saved");
}
QString programFolderForTesting;

// The main window's category box as the loaders see it.
class CategoryBox final : public ListControl {
public:
    void AddItem(const QString& text) override { ui::GetMainWindow().categoryBox->addItem(text); }
    int ListCount() const override { return ui::GetMainWindow().categoryBox->count(); }
    void ChooseEntry(int index) override { ui::GetMainWindow().categoryBox->ChooseEntry(index); }
};

QString ProgramFolder() {
    return programFolderForTesting.isEmpty() ? QCoreApplication::applicationDirPath()
                                             : programFolderForTesting;
}

} // namespace

void SetFirstStartMark(const FirstStartMark* mark) {
    firstStartMark = mark;
}
void SetProgramFolderForTesting(const QString& folder) {
    programFolderForTesting = folder;
}

void Main() {
    using namespace ui;
    ClearPendingError();
    ProgramSettings& settings = State().settings;
    settings.programVersion = ReleaseVersion();

    TryStep([&] {
        const QString folder = QDir::toNativeSeparators(ProgramFolder());
        settings.appFolder = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
    });

    LocateSettings();

    TryStep([&] {
        settings.decimals =
            ParseWholeNumber(ReadSetting(QStringLiteral("decimals"), QStringLiteral("2"), kSettingsSection));
    });
    TryStep([&] {
        settings.resultType = ParseWholeNumber(
            ReadSetting(QStringLiteral("resulttype"), QStringLiteral("0"), kSettingsSection));
    });
    const QString startStyle =
        ReadSetting(QStringLiteral("startadvanced"), QStringLiteral("0"), kSettingsSection);

    if (startStyle == QStringLiteral("1")) {
        TryStep([] { GetMainWindow().SwitchStyle(1); });
        TryStep([] { WithOptionsDialog([](OptionsDialog& options) { options.ShowStartStyle(1); }); });
    } else {
        TryStep([] { WithOptionsDialog([](OptionsDialog& options) { options.ShowStartStyle(0); }); });
    }
    ReportPendingError(QStringLiteral("Error in section 1-2, error "));

    // The welcome greets a first start, so it shows only once its mark is kept: where the mark
    // cannot be kept (no configuration folder, or one that cannot be written) it would greet every
    // start as the first, and wait for a click where nobody may be watching (a container, a system
    // service). What that costs is said without stopping the start: the status line ends its
    // report with it.
    bool markLost = false;
    TryStep([&] {
        if (!firstStartMark || !firstStartMark->IsFirstStart()) return;
        if (firstStartMark->Remember())
            GetWelcomeWindow().ShowModal();
        else
            markLost = true;
    });
    TryStep([&] {
        if (markLost) GetMainWindow().bottomBar->EndReportWith(LostWithoutAFolder(settings));
    });
    ReportPendingError(QStringLiteral("Error in section 1-3, error "));

    // The Options dialog is made when first opened; it shows these settings then.
    TryStep([&] {
        WithOptionsDialog(
            [decimals = settings.decimals](OptionsDialog& options) { options.ShowDecimals(decimals); });
    });
    TryStep([&] {
        // A format the dialog has no button for is reported now, not when the dialog is made.
        const int format = settings.resultType;
        if (!OptionsDialog::HasResultFormat(format)) Raise(kErrNoSuchControl);
        WithOptionsDialog([format](OptionsDialog& options) { options.ShowResultFormat(format); });
    });
    ReportPendingError(QStringLiteral("Error in section 1-4, error "));

    settings.decimalPattern = MakeDecimalPattern(settings.decimals);

    if (QFileInfo::exists(AppPath(QStringLiteral("high\\title.vyx")))) {
        TryStep([] { GetAboutWindow().banner->LoadPicture(AppPath(QStringLiteral("high\\title.vyx"))); });
        TryStep([] { GetSideMenu().menuPicture->LoadPicture(AppPath(QStringLiteral("high\\menu.vyx"))); });
        TryStep([] { GetMainWindow().bottomBar->LoadPicture(AppPath(QStringLiteral("high\\menupan.vyx"))); });
        TryStep(
            [] { GetMainWindow().titleBand->LoadPicture(AppPath(QStringLiteral("high\\category.vyx"))); });
    }
    ReportPendingError(QStringLiteral("Error in section 1-5, error "));

    CategoryBox categoryBox;
    LoadUnits(categoryBox);

    TryStep([&] {
        GetMainWindow().setWindowTitle(QStringLiteral("Vyx Unit Converter ") + settings.programVersion);
    });

    // The list picker is filled when first opened, unless the filling has something to tell: no
    // categories (its box has no entry to choose, reported in section 1-7) or a first category it
    // refuses (the refusal). Then it is made and filled now, so that it is told at start-up. The
    // categories past the table fail to be listed without a report of their own: the box's choice
    // of its first entry is a handler, which starts by clearing what is pending; the loader has
    // reported the table's end already.
    const UnitDatabase& database = State().database;
    if (database.categoryCount < 0 || database.categories[0].Name == QStringLiteral("Temperature"))
        GetUnitListPicker();
    WithUnitListPicker([](UnitListPicker& picker) {
        for (int i = 0; i <= State().database.categoryCount; ++i)
            TryStep([&] { picker.categoryBox->addItem(CategoryAt(i).Name); });
        TryStep([&] { picker.categoryBox->ChooseEntry(0); });
    });

    State().unitSlots.fill(UNUSED_UNIT);

    TryStep([] { GetMainWindow().show(); });
    ReportPendingError(QStringLiteral("Error in section 1-7, error "));
}

} // namespace vyx
