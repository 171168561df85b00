/*
 * Stores the text as a QObject property; a control never tagged reads back empty.
 */
#include "ui/controls/tag.h"

#include <QObject>
#include <QVariant>

namespace vyx::ui {

QString Tag(const QObject* control) {
    return control->property("vyxTag").toString();
}
void SetTag(QObject* control, const QString& tag) {
    control->setProperty("vyxTag", tag);
}

} // namespace vyx::ui
