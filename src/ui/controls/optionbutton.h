#pragma once

#include <QPointer>
#include <QRadioButton>

namespace vyx::ui {

// An option button without caption.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent) : QRadioButton(parent) {}

    // The heading of the button's group, which screen readers speak as the group's name.
    QWidget* GroupLabel() const { return groupLabel_; }
    void SetGroupLabel(QWidget* heading) { groupLabel_ = heading; }

private:
    QPointer<QWidget> groupLabel_;
};

} // namespace vyx::ui
