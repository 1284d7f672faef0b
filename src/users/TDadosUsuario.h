#pragma once

#include "users/LoggedUserField.h"

#include <QString>
#include <QStringList>

namespace kv::users {

struct UserHolder;

// A user's row, supervisor status and scopes (the companies and sellers the
// user may work with).
//
// The scopes are always those of the holder's user: PegarEmpresas and
// PegarVendedores take the user id (and, for companies, whether linked
// companies count) from the holder, reload the user and recompute the lists.
class TDadosUsuario {
public:
    // `holder` null: the logged-in user's holder (loggedUser().holder()).
    explicit TDadosUsuario(UserHolder* holder = nullptr);

    int Registro = 0;
    QString Nome;
    QString NomeCompleto;
    bool TrocarSenha = false;
    LoggedUserField<int> Usuario;  // on dadosUsuario(), the logged-in user's id
    QString Conta;
    QString SenhaEmail;  // scrambled, as stored
    QString AtivaEmail;
    int Vendedor = 0;
    bool Supervisor = false;
    bool NaoSolicitar = false;
    bool AutorizaTerceiros = false;
    bool EditaNumeroNF = false;
    QStringList Empresas;
    QStringList Vendedores;
    bool TodasEmpresas = false;
    bool EmpresaFornecedor = false;
    bool EmpresaCliente = false;
    bool EmpresaProduto = false;
    bool EmpresaReceitaDespesa = false;
    bool EmpresaDepartamento = false;
    bool EmpresaConfigurador = false;
    QStringList ListaTodasEmpresas;
    QStringList ListaEmpresasUsuario;

    // Loads the user Usuario (the super user without reading the tables) and
    // starts new, empty lists. Database errors throw db::DatabaseError.
    void Carregar();

    // The allowed companies as quoted codes joined by commas ('0001','0002').
    QString PegarEmpresas();
    // The allowed sellers' VE_REGISTRO, quoted and joined by commas; blank
    // entries are skipped. Read on the second connection.
    QString PegarVendedores();

    void SetTodasEmpresas(bool value) { TodasEmpresas = value; }
    void SetEmpresaCliente(bool value) { EmpresaCliente = value; }
    void SetEmpresaConfigurador(bool value) { EmpresaConfigurador = value; }
    void SetEmpresaDepartamento(bool value) { EmpresaDepartamento = value; }
    void SetEmpresaFornecedor(bool value) { EmpresaFornecedor = value; }
    void SetEmpresaProduto(bool value) { EmpresaProduto = value; }
    void SetEmpresaReceitaDespesa(bool value) { EmpresaReceitaDespesa = value; }

private:
    UserHolder& holder() const;
    void reloadForHolder();
    void fillTodasEmpresas();
    void fillEmpresasUsuario(bool incluirVinculadas);

    UserHolder* holder_ = nullptr;
};

// The logged-in user's data object of the business forms
// (loggedUser().dados()): its Usuario is the logged-in user's id (call
// Carregar before reading the user's row).
TDadosUsuario& dadosUsuario();

}  // namespace kv::users
