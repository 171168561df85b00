#include "ui/auxiliary/optionsdialog.h"

#include "platform/errors.h"
#include "platform/messagebox.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"
#include "ui/controls/artwork.h"
#include "ui/controls/events.h"
#include "ui/controls/keys.h"
#include "ui/controls/line.h"

#include <QCloseEvent>
#include <QDir>

namespace vyx::ui {
namespace {

using namespace optionslayout;

Label* BoldHeading(QWidget* parent, const QString& text, const TwPlace& place) {
    auto* label = new Label(parent, text);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    PlaceTw(label, place);
    return label;
}

const QString kSettingsSavedMessage =
    QStringLiteral("If you have made any changes, they will be used in the next conversion. If you have "
                   "changed the startup-value, it will be used next time you start Unit Converter.");

// What a group of option buttons is to screen readers. The readers of Qt 6.8's releases (Orca 48)
// say a named pane again with each of its buttons, and a named form once, on entering it; the
// readers before them (Orca 43) say a pane once.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr QAccessible::Role kChoiceGroupRole = QAccessible::Form;
#else
constexpr QAccessible::Role kChoiceGroupRole = QAccessible::Pane;
#endif

} // namespace

OptionsDialog::OptionsDialog() : Window(nullptr, kClosableDialog) {
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(QStringLiteral("Options"));
    // The designed size is the client area.
    SetClientSizeTw(kClient);
    titlePicture = PictureAt(this, kTitlePicture,
                             [](int w, int h) { return art::TitlePicture(QStringLiteral("Options"), w, h); });
    titlePicture->setAccessibleName(QStringLiteral("Options"));
    new Line(this, kTopRule);
    formatHeading = BoldHeading(this, QStringLiteral("Result format:"), kFormatHeading);
    decimalsHeading = BoldHeading(this, QStringLiteral("Decimals:"), kDecimalsHeading);
    new Line(this, kDivider);
    // Each group of option buttons stands in a panel named for it, which screen readers say once,
    // as the keyboard enters the group. (A caption beside each button as its label would be taken
    // for the group and heard twice.)
    formatPanel = new Panel(this);
    formatPanel->setObjectName(QStringLiteral("formatPanel"));
    formatPanel->setAccessibleName(QStringLiteral("Result format"));
    formatPanel->SetAccessibleRole(kChoiceGroupRole);
    PlaceTw(formatPanel, kFormatPanel);
    formatGroup_ = new QButtonGroup(this);
    static_assert(kFormatButtons.size() == kResultFormats && kFormatCaptions.size() == kResultFormats);
    const char* formats[kResultFormats] = {"Normal", "Scientific", "Thousand separators"};
    for (int i = 0; i < kResultFormats; ++i) {
        auto* button = new OptionButton(formatPanel);
        button->setObjectName(QStringLiteral("formatButtons(%1)").arg(i));
        button->setAccessibleName(QString::fromLatin1(formats[i]));
        PlaceTw(button, kFormatButtons[static_cast<size_t>(i)]);
        formatGroup_->addButton(button, i);
        formatButtons.Add(i, button);
        auto* label = new Label(formatPanel, QString::fromLatin1(formats[i]));
        label->SetFitToWidth(true); // "Thousand separators" is wider than its box in most fonts
        PlaceTw(label, kFormatCaptions[static_cast<size_t>(i)]);
        choiceCaptions.Add(i, label);
    }
    decimalsField = new TextBox(this);
    decimalsField->setObjectName(QStringLiteral("decimalsField"));
    decimalsField->setAccessibleName(QStringLiteral("Decimals"));
    PlaceTw(decimalsField, kDecimalsField);
    decimalsField->setText(QStringLiteral("1"));
    decimalsHeading->setBuddy(decimalsField);
    startHeading = BoldHeading(this, QStringLiteral("Start in..."), kStartHeading);
    startStylePanel = new Panel(this);
    startStylePanel->setObjectName(QStringLiteral("startStylePanel"));
    startStylePanel->setAccessibleName(QStringLiteral("Start in..."));
    startStylePanel->SetAccessibleRole(kChoiceGroupRole);
    PlaceTw(startStylePanel, kStartStylePanel);
    styleGroup_ = new QButtonGroup(this);
    const char* styles[] = {"Easy style", "Advanced style"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new OptionButton(startStylePanel);
        button->setObjectName(QStringLiteral("startStyleButtons(%1)").arg(i));
        button->setAccessibleName(QString::fromLatin1(styles[i]));
        PlaceTw(button, kStartStyleButtons[static_cast<size_t>(i)]);
        styleGroup_->addButton(button, i);
        startStyleButtons.Add(i, button);
        auto* label = new Label(startStylePanel, QString::fromLatin1(styles[i]));
        label->SetFitToWidth(true);
        PlaceTw(label, kStartStyleCaptions[static_cast<size_t>(i)]);
        choiceCaptions.Add(3 + i, label);
    }
    new Line(this, kBottomRule);
    okButton = ButtonAt(this, QStringLiteral("OK"), kOkButton);
    okButton->setAccessibleName(QStringLiteral("OK"));
    cancelButton = ButtonAt(this, QStringLiteral("Cancel"), kCancelButton);
    cancelButton->setAccessibleName(QStringLiteral("Cancel"));

    connect(decimalsField, &TextBox::textChanged, this, &OptionsDialog::onDecimalsChanged);
    decimalsField->SetKeyFilter([this](int& k) { onDecimalsKeyPressed(k); });
    connect(okButton, &Picture::clicked, this, &OptionsDialog::onOkClicked);
    connect(cancelButton, &Picture::clicked, this, &OptionsDialog::onCancelClicked);
    okButton->setFocusPolicy(Qt::TabFocus);
    cancelButton->setFocusPolicy(Qt::TabFocus);
    OnEscape(this, [this] { onCancelClicked(); });
    CenterOnScreen();
}

void OptionsDialog::ShowStartStyle(int style) {
    startStyleButtons(style).setChecked(true);
}
void OptionsDialog::ShowDecimals(int decimals) {
    decimalsField->setText(QString::number(decimals));
}
void OptionsDialog::ShowResultFormat(int format) {
    formatButtons(format).setChecked(true);
}

void OptionsDialog::onDecimalsChanged() {
    ClearPendingError();
    // Keeps the box within 1 to 15; setting the text raises this handler again, which then
    // finds a value in range and changes nothing.
    TryStep([&] {
        double value = 0;
        if (!TryParseNumber(decimalsField->text(), &value) || value > 15)
            decimalsField->setText(QStringLiteral("15"));
    });
    TryStep([&] {
        double value = 0;
        if (!TryParseNumber(decimalsField->text(), &value) || value < 1)
            decimalsField->setText(QStringLiteral("1"));
        decimalsHeading->setBuddy(decimalsField);
    });
}

void OptionsDialog::onDecimalsKeyPressed(int& keyAscii) {
    if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == keys::kBackspace) return;
    if (keyAscii == keys::kEnter) {
        onOkClicked(); // the single-line box inserts nothing for Enter
        return;
    }
    keyAscii = 0;
    Desktop().Beep();
}

void OptionsDialog::onOkClicked() {
    ClearPendingError();
    for (int k = 0; k <= 2; ++k)
        TryStep([&] {
            if (formatButtons(k).isChecked()) State().settings.resultType = static_cast<std::int16_t>(k);
        });
    TryStep([&] { State().settings.decimals = ParseWholeNumber(decimalsField->text()); });
    const int startStyle = startStyleButtons(0).isChecked() ? 0 : 1;
    // The three keys replace the file together: a save that fails half-way would otherwise leave
    // new decimals beside an old format and start style.
    const bool saved =
        WriteSettings({{QStringLiteral("decimals"), QString::number(State().settings.decimals)},
                       {QStringLiteral("startadvanced"), QString::number(startStyle)},
                       {QStringLiteral("resulttype"), QString::number(State().settings.resultType)}});
    State().settings.decimalPattern = MakeDecimalPattern(State().settings.decimals);
    hide();
    const QString file = QDir::toNativeSeparators(State().settings.savePath);
    const QString unsaved = QStringLiteral("If you have made any changes, they will be used in the next "
                                           "conversion. They could not be saved, however: ");
    const QString next = QStringLiteral(", so Unit Converter will start with its old settings next time.");
    // Without a configuration folder, the reason lies with the program's folder too: a copy that
    // could write there would have kept the settings beside the program.
    const QString noFolder = QStringLiteral(" (neither XDG_CONFIG_HOME nor HOME names one)");
    if (!saved && file.isEmpty() && InstalledCopy())
        MessageBox(unsaved +
                   QStringLiteral("an installed copy keeps your settings in your configuration folder, "
                                  "and there is none") +
                   noFolder + next);
    else if (!saved && file.isEmpty())
        MessageBox(unsaved + QStringLiteral("the settings file ") +
                   QDir::toNativeSeparators(State().settings.appFolder + kSettingsFileName) +
                   QStringLiteral(" cannot be written, and there is no configuration folder to keep "
                                  "your own copy in") +
                   noFolder + next);
    else if (!saved)
        MessageBox(unsaved + QStringLiteral("the settings file ") + file +
                   QStringLiteral(" cannot be written") + next);
    else if (State().settings.savePath == State().settings.appFolder + kSettingsFileName)
        MessageBox(kSettingsSavedMessage);
    else // a user's own copy, which the user should be able to find
        MessageBox(kSettingsSavedMessage + QStringLiteral(" Your settings are kept in ") + file +
                   QLatin1Char('.'));
}
void OptionsDialog::onCancelClicked() {
    hide();
}

void OptionsDialog::closeEvent(QCloseEvent* event) {
    // The close box only hides the dialog; its controls keep their state.
    event->ignore();
    onCancelClicked();
}

} // namespace vyx::ui
