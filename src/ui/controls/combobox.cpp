#include "ui/controls/combobox.h"

#include "platform/errors.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace vyx::ui {
namespace {

// The application's style, except that a drop-down list opens as a list of a bounded number of
// entries below its box. Styles that open it as a menu over the box (Fusion among them) show
// every entry, as tall as the screen, whatever the box's maximum of visible entries.
class BoundedDropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    // One for all boxes, made with the first; it wraps a style of the application's kind of its
    // own, since a proxy owns the style it wraps.
    static QStyle& Shared() {
        static QPointer<QStyle> style;
        if (!style) {
            style = new BoundedDropDownStyle(QStyleFactory::create(QApplication::style()->name()));
            style->setParent(qApp);
        }
        return *style;
    }
};

} // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setStyle(&BoundedDropDownStyle::Shared());
    setMaxVisibleItems(kVisibleEntries);
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!settingFromCode_) emit chosen();
    });
}

void ComboBox::ChooseEntry(int index) {
    if (index < -1 || index >= count()) Raise(kErrInvalidProperty);
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
    emit chosen();
}

} // namespace vyx::ui
