#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kv::ui {

// A company as the pickers return it.
struct EmpresaEscolhida {
    QString codigo;  // CECODEMP
    QString razao;   // EM_RAZAO
    QString cnpj;    // EM_CNPJ
};

// The rules behind the company pickers: which companies the logged-in user
// may pick, the look-up of a typed code and the change of the workstation's
// selected company. Every list and look-up leaves out the company "0000" and
// the companies the user may not work in.
class CompanyChoice {
public:
    // A typed code padded to four digits; "0000" when it is not a number.
    static QString normalizarCodigo(const QString& digitado);
    // The company with that code (compared without regard to case), when the
    // user may see it. Database errors throw db::DatabaseError.
    static std::optional<EmpresaEscolhida> buscar(const QString& codigo);
    // The companies the user may pick, by code.
    static QList<EmpresaEscolhida> listar();
    // Makes the company the workstation's selected company: the general
    // status's numeric code (left as it was when the code is not a number),
    // the setting Codigo, and every setting written back to the registry.
    static void selecionar(const QString& codigo);
};

}  // namespace kv::ui
