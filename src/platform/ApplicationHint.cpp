/*
 * Keeps one process-wide text and tells a single watcher of each new one. set() stores before it
 * calls, so a watcher reading text() sees the new value.
 */
#include "platform/ApplicationHint.h"

namespace kv {

namespace {
QString& current()
{
    static QString text;
    return text;
}
std::function<void(const QString&)>& watcher()
{
    static std::function<void(const QString&)> w;
    return w;
}
}  // namespace

void ApplicationHint::set(const QString& text)
{
    current() = text;
    if (watcher())
        watcher()(text);
}

QString ApplicationHint::text()
{
    return current();
}

void ApplicationHint::setWatcher(std::function<void(const QString&)> w)
{
    watcher() = std::move(w);
}

}  // namespace kv
