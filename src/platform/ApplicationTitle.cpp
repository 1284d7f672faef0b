/*
 * Keeps one process-wide title; storing an empty one makes the Qt application name the answer
 * again.
 */
#include "platform/ApplicationTitle.h"

#include <QCoreApplication>

namespace kv {

namespace {

QString& storedTitle()
{
    static QString title;
    return title;
}

}  // namespace

QString applicationTitle()
{
    if (!storedTitle().isEmpty())
        return storedTitle();
    return QCoreApplication::applicationName();
}

void setApplicationTitle(const QString& title)
{
    storedTitle() = title;
}

}  // namespace kv
