#pragma once

#include <QComboBox>

namespace vyx::ui {

// A drop-down list without typing. A user's choice and a selection chosen from code both signal
// chosen(). Its list shows at most kVisibleEntries entries at a time and scrolls for the rest.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent);
    static constexpr int kVisibleEntries = 20;
    // Chooses an entry as the user does, so that chosen() follows (unlike Qt's silent
    // setCurrentIndex); 380 for an entry the box does not hold.
    void ChooseEntry(int index);

signals:
    void chosen();

private:
    bool settingFromCode_ = false;
};

} // namespace vyx::ui
