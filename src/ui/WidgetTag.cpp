/*
 * Keeps an integer mark in an object's property; a null object reads as 0 and ignores writes.
 */
#include "ui/WidgetTag.h"

#include <QObject>
#include <QVariant>

namespace kv {

int widgetTag(const QObject* widget)
{
    return widget ? widget->property(kTagProperty).toInt() : 0;
}

void setWidgetTag(QObject* widget, int tag)
{
    if (widget)
        widget->setProperty(kTagProperty, tag);
}

}  // namespace kv
