#pragma once

#include "incoming/ItemNotaEntradaClassica.h"
#include "platform/Decimal.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kv::incoming {

// The look-ups of the classic incoming invoice's typed codes; every code goes
// in as a bound value. Each answers nullopt for a code it does not find.

struct ParteNotaClassica {
    int registro = 0;  // CFCODIGO
    QString reduzido, nome, cnpj, estado;
    int transportadora = 0, formaPagto = 0;
};

// The supplier of that reduced code in the registry company, with the ICMS
// rate of its state to the company's (0 without state or rate).
std::optional<ParteNotaClassica> FornecedorPorReduzido(const QString& reduzido);
std::optional<ParteNotaClassica> ClientePorReduzido(const QString& reduzido);
// The party's reduced code and name by key, for a stored invoice.
std::optional<ParteNotaClassica> ParteDaNota(int registro, bool cliente);

struct CodigoNotaClassica {
    int registro = 0;
    QString codigo, descricao;
    // The entry operation's: its nature, cost centre and flags.
    int natureza = 0, departamento = 0;
    bool integra = false, alteraValorCompra = false;
    // The payment term's short text (FO_REDUZIDA).
    QString reduzida;
};

// The entry operation of the code zero-padded to four, or as typed.
std::optional<CodigoNotaClassica> OperacaoClassicaPorCodigo(const QString& codigo);
std::optional<CodigoNotaClassica> NaturezaClassicaPorCodigo(const QString& codigo);
std::optional<CodigoNotaClassica> NaturezaClassicaPorRegistro(int registro);
std::optional<CodigoNotaClassica> FormaPagtoPorCodigo(const QString& codigo);
// The kinds of volume already used on incoming and outgoing invoices, sorted.
QStringList EspeciesDeVolume();
std::optional<CodigoNotaClassica> TransportadoraPorCodigo(const QString& codigo);
std::optional<CodigoNotaClassica> CodigoPorRegistro(const char* tabela, int registro);

// The product of a typed code, by the purchases kind, in the product company,
// with its IPI and ICMS situations and rates.
std::optional<ProdutoItemClassico> ProdutoClassicoPorCodigo(const QString& codigo);

// An ICMS situation code's key and type ("1" taxed, "2" exempt, "3" other).
std::optional<std::pair<int, QString>> SituacaoIcms(const QString& codigo);
bool SituacaoIpiExiste(const QString& codigo);

// The ICMS rate from the supplier's state to the company's.
Decimal AliquotaEstadoFornecedor(const QString& estado);

}  // namespace kv::incoming
