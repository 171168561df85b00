#include "startup/startup.h"

#include "database/database.h"
#include "engine/convert.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "ui/auxiliary/form4.h"
#include "ui/auxiliary/form5.h"
#include "ui/auxiliary/form8.h"
#include "ui/browse/form10.h"
#include "ui/forms.h"
#include "ui/main/form1.h"
#include "ui/main/form2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vyx {
namespace {

const FirstStartMark* firstStartMark = nullptr;
QString programFolderForTesting;

// The main window's category box as the loaders see it.
class CategoryBox final : public ListControl {
public:
    void AddItem(const QString& text) override { ui::GetForm1().Combo1->AddItem(text); }
    int ListCount() const override { return ui::GetForm1().Combo1->ListCount(); }
    void SetListIndex(int index) override { ui::GetForm1().Combo1->SetListIndex(index); }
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
    ProgramVersion = ReleaseVersion();

    TryStep([] {
        const QString folder = QDir::toNativeSeparators(ProgramFolder());
        AppFolder = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
    });

    TryStep([] {
        double value = 0;
        if (!TryParseNumber(QStringLiteral("0,54"), &value) || value == 54) PointDecimal = true;
    });

    LocateSettings();

    TryStep([] {
        Decimals =
            ParseWholeNumber(ReadSetting(QStringLiteral("decimals"), QStringLiteral("2"), kSettingsSection));
    });
    TryStep([] {
        ResultType = ParseWholeNumber(
            ReadSetting(QStringLiteral("resulttype"), QStringLiteral("0"), kSettingsSection));
    });
    const QString startStyle =
        ReadSetting(QStringLiteral("startadvanced"), QStringLiteral("0"), kSettingsSection);

    if (startStyle == QStringLiteral("1")) {
        TryStep([] { GetForm1().Picture1->setVisible(true); });
        TryStep([] { WithForm8([](Form8& options) { options.Startstyle(1).SetValue(true); }); });
        TryStep([] { GetForm2().mnuStyle(1).setChecked(true); });
        TryStep([] { GetForm2().mnuStyle(0).setChecked(false); });
        TryStep([] { GetForm1().Combo1->setEnabled(false); });
    } else {
        TryStep([] { WithForm8([](Form8& options) { options.Startstyle(0).SetValue(true); }); });
    }
    ReportPendingError(QStringLiteral("Error in section 1-2, error "));

    TryStep([] {
        if (firstStartMark && firstStartMark->IsFirstStart()) {
            GetForm4().ShowModal();
            firstStartMark->Remember();
        }
    });
    ReportPendingError(QStringLiteral("Error in section 1-3, error "));

    // The Options dialog is made when first opened; it shows these settings then.
    TryStep([] {
        WithForm8(
            [decimals = QString::number(Decimals)](Form8& options) { options.Text1->setText(decimals); });
    });
    TryStep([] {
        // A format the dialog has no button for is reported now, not when the dialog is made.
        const int format = ResultType;
        if (!Form8::HasResultFormat(format)) Raise(kErrNoSuchControl);
        WithForm8([format](Form8& options) { options.Answerformat(format).SetValue(true); });
    });
    ReportPendingError(QStringLiteral("Error in section 1-4, error "));

    DecimalPattern = MakeDecimalPattern(Decimals);

    if (QFileInfo::exists(AppPath(QStringLiteral("high\\title.vyx")))) {
        TryStep([] { GetForm5().Image1->LoadPicture(AppPath(QStringLiteral("high\\title.vyx"))); });
        TryStep([] { GetForm2().Image1->LoadPicture(AppPath(QStringLiteral("high\\menu.vyx"))); });
        TryStep([] { GetForm1().Image1->LoadPicture(AppPath(QStringLiteral("high\\menupan.vyx"))); });
        TryStep([] { GetForm1().Image14->LoadPicture(AppPath(QStringLiteral("high\\category.vyx"))); });
    }
    ReportPendingError(QStringLiteral("Error in section 1-5, error "));

    CategoryBox categoryBox;
    LoadUnits(categoryBox);

    TryStep([] { GetForm1().setWindowTitle(QStringLiteral("Vyx Unit Converter ") + ProgramVersion); });

    // The list picker is filled when first opened, unless the filling has something to tell: no
    // categories (its box has no entry to choose, reported in section 1-7) or a first category it
    // refuses (the refusal). Then it is made and filled now, so that it is told at start-up. The
    // categories past the table fail to be listed without a report of their own: the box's choice
    // of its first entry is a handler, which starts by clearing what is pending; the loader has
    // reported the table's end already.
    if (CategoryCount < 0 || Categories[0].Name == QStringLiteral("Temperature")) GetForm10();
    WithForm10([](Form10& picker) {
        for (int i = 0; i <= CategoryCount; ++i)
            TryStep([&] { picker.Combo1->AddItem(CategoryAt(i).Name); });
        TryStep([&] { picker.Combo1->SetListIndex(0); });
    });

    ResetSlotUnits();

    TryStep([] { GetForm1().show(); });
    ReportPendingError(QStringLiteral("Error in section 1-7, error "));
}

} // namespace vyx
