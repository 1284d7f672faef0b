#pragma once

#include <QList>
#include <QString>

#include <stdexcept>
#include <typeindex>
#include <typeinfo>

namespace kv::ui {

// The request a form opened by class name takes before it is shown, and the
// result it gives back after it closes. A form of one subsystem opens another
// subsystem's form by class name; the two types are what keep such a call
// honest, since the class name alone is only a string.
struct FormEntryTypes {
    std::type_index request = typeid(void);
    std::type_index result = typeid(void);

    template <class Request, class Result> static FormEntryTypes of()
    {
        return {typeid(Request), typeid(Result)};
    }
    bool operator==(const FormEntryTypes&) const = default;
    // "kv::finance::receivables::RevenueSwapRequest -> ...RevenueSwapResult".
    QString describe() const;
};

// The readable name of a C++ type, for messages.
QString typeName(const std::type_index& type);

// A typed open of a form whose registered request or result differs from
// the caller's, or whose registration takes no typed request at all. Thrown,
// never swallowed: such a call is a programming error, not a user's.
class FormEntryMismatch : public std::logic_error {
public:
    FormEntryMismatch(const QString& className, const QString& registered, const FormEntryTypes& sent);
    const QString& className() const { return className_; }

private:
    QString className_;
};

// One subsystem's call of another's form: the class it opens, by name, and
// the request and result types it sends and expects. Call sites open forms
// through one of these constants, so that the table below names every call.
template <class Request, class Result> struct FormCall {
    using RequestType = Request;
    using ResultType = Result;
    const char* className;
    const char* caller;  // the subsystem that opens it ("registries")
};

// Every form call the subsystems declare, gathered at start-up by their
// registration routines, so that a test can check each against the table of
// registered forms without opening anything.
class FormCalls {
public:
    struct Declared {
        QString className;
        QString caller;
        FormEntryTypes types;
    };

    template <class Request, class Result> static void declare(const FormCall<Request, Result>& call)
    {
        declare({QString::fromLatin1(call.className), QString::fromLatin1(call.caller),
                 FormEntryTypes::of<Request, Result>()});
    }
    // A second declaration of the same call changes nothing.
    static void declare(const Declared& call);
    static QList<Declared> all();
};

}  // namespace kv::ui
