#pragma once

#include "incoming/GravacaoProcessoImportacao.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace kv::incoming {

// The status choice of the portfolio.
enum class StatusCarteira { Pendente, Baixados, Concluidos, Cancelados, Todos };

struct FiltroCarteira {
    QString empresa;
    QDate inicial, final;  // both filled, or no date condition
    // The key of the supplier last chosen through the search when the field
    // is not blank (0 before any choice).
    std::optional<int> fornecedor;
    QString di;  // DI numbers starting with it
    StatusCarteira status = StatusCarteira::Todos;
};

// A footer total: the count and the CIF sum, or not run (empty count, 0,00).
struct TotalCarteira {
    bool calculado = false;
    int quantidade = 0;
    Decimal total;
};
struct TotaisCarteira {
    TotalCarteira pendentes, baixados, concluidos, geral;
};

// Reopens the portfolio's process list of `dados` with the filter (every
// value bound) in issue-date order and gives the footer totals the status
// choice asks for.
TotaisCarteira CarregarCarteira(invoicing::DadosImportacao& dados, const FiltroCarteira& filtro);

// What the portfolio and the process form refuse on a process of status
// `status` (and its current addition's `statusAdicao`), empty when allowed.
QString RecusaBaixa(const QString& status, const QString& statusAdicao);
QString RecusaCancelamento(const QString& status);
QString RecusaEdicao(const QString& status);

// A buyer by its code CO_CODIGO, the code the buyer search returns and the
// process keeps in IP_GERENCIA.
struct Comprador {
    int codigo = 0;
    QString nome;
};
std::optional<Comprador> CompradorPorCodigo(const QString& digitado);

// The name (FO_RAZAO) of the supplier of reduced code `reduzido` among the
// suppliers the supplier search lists; empty when none.
QString RazaoFornecedorReduzido(const QString& reduzido);

// The cancellation dialog's "&Cancelar": the process takes status 'C', the
// buyer and the date, in one unit of work; additions, items and invoices are
// not touched.
ResultadoImportacao CancelarProcessoImportacao(int processo, int compradorCodigo, const QDateTime& data);

}  // namespace kv::incoming
