#pragma once

#include "platform/MessageService.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTextStream;
class QWidget;

namespace kv::tools {

// The two sweeps of the rights a window follows, run by FormSweeps for the
// kinds "supervisor" and "clerk" (see FormSweeps.h):
//
//   supervisor  the logged user is a supervisor granted every right the
//               user manager offers: every rights lookup a window makes
//               names a menu item of the program, the item that governs it
//               among them, and grants him; the record toolbar offers
//               Incluir and Localizar; no button is held for want of a right
//   clerk       the logged user is no supervisor: a window whose governing
//               item grants him no write right changes no row through any
//               button, key, list or pop-up menu (boxes answered yes, rows
//               counted by FormSweeps before and after); a window whose item
//               grants some offers what it grants and nothing else
class RightsSweep {
public:
    virtual ~RightsSweep() = default;

    // The sweep of `kind`, or null when it is none of these two.
    static std::unique_ptr<RightsSweep> forKind(const QString& kind);

    // Why the logged user cannot be swept as this kind (empty when he can).
    virtual QString unfit() = 0;
    // How a box shown while the window is swept is answered.
    virtual MessageButton answer(const MessageRequest& request) const { return request.defaultButton; }
    // Called before the window of `classe` is opened.
    virtual void opening(const QString& classe) = 0;
    // The faults of the opened window; `tried` counts what was tried.
    virtual QStringList sweep(QWidget& form, const QString& classe, int& tried) = 0;
};

std::unique_ptr<RightsSweep> supervisorSweep();
std::unique_ptr<RightsSweep> clerkSweep();

// Whether the program `programa`'s menu catalogue has an item named `nome`
// (by ME_NOME or ME_NOME_FORM, case ignored).
bool menuItemExists(const QString& programa, const QString& nome);

}  // namespace kv::tools
