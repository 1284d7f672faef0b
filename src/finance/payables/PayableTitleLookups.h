#pragma once

#include "finance/payables/PayableHeaderRules.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kv::finance::payables {

// The look-ups of the payable title's header fields. Every typed value goes
// to the database as a bound parameter; a code that is no number finds
// nothing, so its field gives its own message.
namespace PayableTitleLookups {

struct Empresa {
    QString codigo, razao;
};
// The company with that code (zero-padded to four).
std::optional<Empresa> empresa(const QString& codigo);
// The companies whose cost centres, suppliers and expense codes a company
// uses (the company itself when its row names none).
QString empresaDepartamentos(const QString& empresa);
QString empresaFornecedores(const QString& empresa);
QString empresaDespesas(const QString& empresa);

struct CentroCusto {
    int registro = 0;
    QString codigo, descricao;
};
// A typed cost-centre code among the cost centres the company uses.
std::optional<CentroCusto> centroCusto(const QString& codigo, const QString& empresa);
std::optional<CentroCusto> centroCustoPorRegistro(int registro);
// The company's default cost centre (EMPRESAS.DE_REGISTRO).
std::optional<CentroCusto> centroCustoDaEmpresa(const QString& empresa);

struct Fornecedor {
    int cfcodigo = 0;
    QString reduzido, razao;
};
// The supplier with that reduced code (zero-padded to five) among the
// suppliers the company uses.
std::optional<Fornecedor> fornecedorPorReduzido(const QString& reduzido, const QString& empresa);
std::optional<Fornecedor> fornecedor(int cfcodigo);
// The supplier's CNPJ (kind 'J') or CPF (kind 'F'); empty for other kinds.
QString cnpjFornecedor(const QString& reduzido, const QString& empresa);

struct Tipo {
    int registro = 0;
    QString codigo, descricao, pagamento;
    bool baixaAutomatica = false;
};
// The type with that code in the company; 0 when blank, no number or none.
int codTipo(const QString& codigo, const QString& empresa);
std::optional<Tipo> tipo(int registro);
// The payment kind of the type code among the companies the user may use.
QString tipoPagamento(const QString& codigo, const QStringList& empresas);

// The supplier bank account with that key of the supplier.
std::optional<PayableHeaderRules::ContaFornecedor> contaFornecedor(const QString& chave, int cfcodigo);

struct Conta {
    int registro = 0;
    QString empresa, descricao;
};
// The bank account with that code ("0 - Carteira" for 0).
std::optional<Conta> conta(const QString& codigo);

// USUARIOS.US_NOME; empty when none.
QString nomeUsuario(int usuario);

}  // namespace PayableTitleLookups

}  // namespace kv::finance::payables
