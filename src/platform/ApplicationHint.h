#pragma once

#include <QString>

#include <functional>

namespace kv {

// The application's hint: a process-wide text that long jobs set to tell the
// windows watching it what they are doing ("PogressoMax" + rows,
// "PogressoPos" + rows done) and that the status bar may show.
class ApplicationHint {
public:
    static void set(const QString& text);
    static QString text();
    // Called with every new text; an empty function removes the watcher.
    static void setWatcher(std::function<void(const QString&)> watcher);
};

}  // namespace kv
