#pragma once

#include "ui/FormEntryTypes.h"
#include "ui/SearchHooks.h"

#include <QString>

#include <any>
#include <optional>

class QWidget;

namespace kv::ui {

namespace detail {
// Finds the registered form, checks its types against `types` (throwing
// FormEntryMismatch when they differ), creates it, hands it the request,
// runs it modally and returns what it gives back; nothing when no form of
// that class is built.
std::optional<std::any> openRegisteredForm(QWidget* parent, const QString& className,
                                           const FormEntryTypes& types, const std::any& request);
}  // namespace detail

// Opens another subsystem's form by class name through the table of
// registered forms, modally: the form gets `request` before it is shown and
// is freed after it closes, once its result has been read. Returns nothing
// when no form of that class is built, after telling the user so
// (RegisterForms::sayNotBuilt). A form registered
// with other request or result types, or with none, throws
// FormEntryMismatch before anything is created.
template <class Request, class Result>
std::optional<Result> openForm(QWidget* parent, const QString& className, const Request& request)
{
    std::optional<std::any> r =
        detail::openRegisteredForm(parent, className, FormEntryTypes::of<Request, Result>(), request);
    if (!r)
        return std::nullopt;
    return std::any_cast<Result>(std::move(*r));
}

// The same through a declared call, whose types and class name it carries.
template <class Request, class Result>
std::optional<Result> openForm(QWidget* parent, const FormCall<Request, Result>& call, const Request& request)
{
    return openForm<Request, Result>(parent, QString::fromLatin1(call.className), request);
}

// Opens the registered form of that class or form name modally, with no
// typed request, and frees it once it closes; a window that is no dialog
// runs inside a dialog of its own. A form not built says so. Returns whether
// the form was opened.
bool openModal(QWidget* parent, const QString& className, const MenuRights& rights = {});

}  // namespace kv::ui
