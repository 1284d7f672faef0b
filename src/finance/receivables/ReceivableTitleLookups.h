#pragma once

#include "platform/Decimal.h"

#include <QString>

#include <optional>

namespace kv::finance::receivables {

// The look-ups of the receivable title form's header and lines, each with
// bound values on the main connection. A code that is not a number finds
// nothing. The registries a company shares (clients, revenues, cost
// centres) are those its EMPRESAS row names.
namespace ReceivableTitleLookups {

QString nomeEmpresa(const QString& empresa);  // empty when unknown
bool empresaExiste(const QString& empresa);
// The separator the company's configuration row puts before an instalment
// suffix (CO_CARACTER_SUFIXO), trimmed.
QString caracterSufixo(const QString& empresa);
// The highest receivable title key stored; 0 for none.
int ultimoTitulo();
// The company whose registry `coluna` (EM_CLIENTECOD, EM_RECDESPCOD,
// EM_DEPARTAMENTOCOD) the company uses; the company itself when blank.
QString empresaCadastro(const QString& coluna, const QString& empresa);

struct Cliente {
    int registro = 0;  // CFCODIGO
    QString reduzido;
    QString razao;
    QString documento;  // CNPJ for CL_TIPO 1, CPF for 2, else empty
};
// By reduced code in the client registry of `empresa`.
std::optional<Cliente> clientePorReduzido(const QString& reduzido, const QString& empresa);
std::optional<Cliente> clientePorRegistro(int registro);

struct Tipo {
    int registro = 0;
    QString codigo;
    QString descricao;
    int diasVencimento = 0;
    bool diasForaSemana = false;
    bool baixaAutomatica = false;
    bool movimentoBancario = false;
};
std::optional<Tipo> tipoPorCodigo(const QString& codigo, const QString& empresa);
std::optional<Tipo> tipoPorRegistro(int registro);

struct CentroCusto {
    int registro = 0;
    QString codigo;
    QString descricao;
};
// A typed cost centre among the cost centres of the company's cost-centre
// registry.
std::optional<CentroCusto> centroCustoPorCodigo(const QString& codigo, const QString& empresa);
std::optional<CentroCusto> centroCustoPorRegistro(int registro);

struct Conta {
    int registro = 0;
    QString codigo;  // CT_CODIGO
    QString texto;   // bank, agency and account
};
// An account of the company, or one of no company.
std::optional<Conta> contaPorCodigo(const QString& codigo, const QString& empresa);
std::optional<Conta> contaPorRegistro(int registro);

struct Receita {
    int registro = 0;
    QString codigo;  // six digits
    QString descricao;
    int item = 0;  // RE_COD2; 0 is a group
    bool juros = false, multa = false, desconto = false, redutor = false;
    int vinculada = 0;  // RE_RECVINCULADA
    Decimal percentualVinculada;
    bool reduzVinculada = false;
};
std::optional<Receita> receitaPorCodigo(int grupo, int item, const QString& empresaReceitas);
std::optional<Receita> receitaPorRegistro(int registro);

QString nomeUsuario(int usuario);

}  // namespace ReceivableTitleLookups

}  // namespace kv::finance::receivables
