#pragma once

#include "ui/BandedReport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::sales {

// "Relatório de Faturamento": the outgoing invoices of a period with their
// product items and taxes, for service invoices, goods invoices or both,
// filtered by companies, clients, operations and products, in invoice
// number, alphabetical or value order; grouped by operation, invoice by
// invoice, or one line per invoice ("Resumido").
struct BillingByKindFilter {
    enum class Faturamento { Servico, Mercantil, Consolidada } faturamento = Faturamento::Mercantil;
    enum class Ordem { NotaFiscal, Alfabetica, ABC } ordem = Ordem::NotaFiscal;
    bool resumido = false;  // " Tipo ": "Resumido" (else "Detalhado")
    bool agrupar = true;    // "Agrupar por Operação?"
    bool somenteCanceladas = false;
    bool romaneio = false;  // "Incluir Notas de Romaneio"
    enum class Direcao { Todas, Entrada, Saida } direcao = Direcao::Todas;
    QString dataInicial, dataFinal;  // dd/MM/yyyy
    QStringList empresas;            // codes; none: the user's companies
    QList<int> clientes;             // CFCODIGO
    QStringList operacoes;           // operation codes
    QList<int> produtos;             // PR_REGISTRO, or group codes with porGrupo
    bool porGrupo = false;           // "Grupo de produtos"
};

struct BillingByKindError {
    QString mensagem;
    QString foco;  // "MaDataI" or "MaDataF"
};

class BillingByKindReport {
public:
    // Invalid initial or final date, or a final date before the initial.
    static std::optional<BillingByKindError> verificar(const BillingByKindFilter& f);
    // The statement and its bound values: one row per invoice item, or per
    // invoice for the summary (cancelled invoices of the period at zero
    // unless only cancelled ones are asked for).
    static QString consulta(const BillingByKindFilter& f, QVariantMap& params);
    static QList<QVariantMap> linhas(const BillingByKindFilter& f);
    // The layout the filter chooses (A4 landscape): grouped by operation,
    // detailed invoice by invoice, or the summary.
    static ui::BandedReport relatorio(const BillingByKindFilter& f, const QList<QVariantMap>& linhas,
                                      const QString& usuario);
    static QString semRegistros() { return QStringLiteral("Nenhum registro selecionado."); }
    static QString textoOrdem(BillingByKindFilter::Ordem o);
};

}  // namespace kv::sales
