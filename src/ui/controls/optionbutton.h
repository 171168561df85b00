#pragma once

#include <QRadioButton>

namespace vyx::ui {

// An option button without caption.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent) : QRadioButton(parent) {}
};

} // namespace vyx::ui
