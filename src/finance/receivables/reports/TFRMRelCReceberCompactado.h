#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/ReportDocument.h"

namespace kv::finance::receivables {

// "Relatórios de Títulos Compactados": one short line per title with its
// days late, breaks per company, client or account and day, and the general
// totals. With "Incluir títulos atrasados" the open titles dated before the
// period are added by a UNION (a title in both parts is listed once).
class TFRMRelCReceberCompactado : public ReceivableReportFields {
public:
    QString QRLabel17;  // the client/account footer's caption
    // The server's time the days late count from; read by abrir() when
    // not set.
    QDateTime agora;

    // Every value bound; `Conta` is the account code (CT_CODIGO) here.
    ReportStatement MontarSQL() const;
    void abrir();
    const QList<QVariantMap>& linhas() const { return linhas_; }
    bool vazio() const { return linhas_.isEmpty(); }

    // The "Atraso" column: days from due to payment, or to now when open
    // and due; blank when exactly zero.
    static QString diasAtraso(const QVariantMap& linha, const QDateTime& agora);
    TotaisGerais totaisGerais() const;

    ui::ReportDocument relatorio() const;

private:
    QList<QVariantMap> linhas_;
};

}  // namespace kv::finance::receivables
