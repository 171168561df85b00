#pragma once

#include <QString>

class QObject;

namespace vyx::ui {

// The free-text Tag of any control.
QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

} // namespace vyx::ui
