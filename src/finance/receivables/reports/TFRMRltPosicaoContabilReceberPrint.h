#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// "Posição Contábil" of receivables: the titles of a period as they stood
// for the books at its end, open at the end date or received after their
// due date. A title settled inside the period counts at its face value; any
// other at the sum of its revenue lines without its own company's interest,
// fine and discount revenues (a line without a revenue counts).
class TFRMRltPosicaoContabilReceberPrint {
public:
    QDate DataInicial, DataFinal;
    bool porVencimento = false;  // "Vencimento"; else "Emissão"
    bool pagosEmAtraso = false;  // "Títulos Recebidos em Atraso"; else "Títulos em Aberto"
    bool porCliente = false;     // "Cliente": grouped by client name
    QString clienteReduzido;     // filters whatever the radio says
    QStringList Filiais;         // company codes
    QString empresa;             // QREmpresa
    QString usuario;
    QImage logo;
    QDate emissao = QDate::currentDate();
    int vias = 1;

    ReportStatement montarSQL() const;
    // Reads the rows with each title's value ("VALOR") and settlement date
    // as printed ("PAGTO").
    void abrir();
    const QList<QVariantMap>& linhas() const { return linhas_; }
    Decimal totalGeral() const;
    QString ordem() const;

    ui::ReportDocument relatorio() const;

private:
    QList<QVariantMap> linhas_;
};

}  // namespace kv::finance::receivables
