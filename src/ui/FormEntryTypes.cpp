/*
 * Turns the types of a form call into readable text, builds the mismatch error from it, and keeps
 * one process-wide list of the calls that subsystems declare.
 */
#include "ui/FormEntryTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kv::ui {

QString typeName(const std::type_index& type)
{
    int status = 0;
    // The demangled name comes in a buffer from malloc, hence std::free as the deleter. On failure
    // the raw type.name() is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? QString::fromLatin1(name.get()) : QString::fromLatin1(type.name());
}

QString FormEntryTypes::describe() const
{
    return typeName(request) + QStringLiteral(" -> ") + typeName(result);
}

FormEntryMismatch::FormEntryMismatch(const QString& className, const QString& registered,
                                     const FormEntryTypes& sent)
    : std::logic_error(QStringLiteral("%1 takes %2, but the caller sends %3")
                           .arg(className, registered, sent.describe())
                           .toStdString()),
      className_(className)
{
}

namespace {

QList<FormCalls::Declared>& declared()
{
    static QList<FormCalls::Declared> calls;
    return calls;
}

}  // namespace

void FormCalls::declare(const Declared& call)
{
    // Calls are the same only when class, caller and both types agree; the same class and caller
    // with another result type is kept as a second entry.
    for (const Declared& d : declared())
        if (d.className == call.className && d.caller == call.caller && d.types == call.types)
            return;
    declared().append(call);
}

QList<FormCalls::Declared> FormCalls::all()
{
    return declared();
}

}  // namespace kv::ui
