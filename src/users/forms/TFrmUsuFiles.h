#pragma once

#include "users/UserHolder.h"

#include <QObject>
#include <QString>

#include <memory>

class QLineEdit;

namespace kv::users {

class TDadosUsuario;

// The invisible holder of a user's data, which checks the company codes and
// bank accounts typed into the business forms against the user's scopes. Its
// Usuario and IncluirVinculadas (from UserHolder) are its own, except on the
// process-wide frmUsuFiles(), where they are the logged-in user's.
class TFrmUsuFiles : public QObject, public UserHolder {
    Q_OBJECT
public:
    explicit TFrmUsuFiles(QObject* parent = nullptr);
    ~TFrmUsuFiles() override;

    QString EmpresaValidada;  // the last code validated, four digits

    // Created with every company-link option off.
    TDadosUsuario& DadosUsuario() { return *dadosUsuario_; }

    // Whether the user may work in the company `codigo` (any integer text; "1"
    // is company 0001). A blank code is refused silently, a non-numeric one
    // throws ConversionError. A refused company shows an error box and empties
    // and focuses `edit` when given.
    bool ValidarEmpresa(const QString& codigo, QLineEdit* edit, bool incluirVinculadas);
    // Whether the bank account belongs to one of the user's companies; an
    // error box when it does not. Read on the second connection.
    bool ValidarConta(const QString& conta);

private:
    std::unique_ptr<TDadosUsuario> dadosUsuario_;
};

// The process's holder of the logged-in user, created on first use.
TFrmUsuFiles& frmUsuFiles();

}  // namespace kv::users
