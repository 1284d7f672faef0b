#pragma once

#include "finance/receivables/reports/ReceivableReportBase.h"
#include "ui/BandedReport.h"
#include "ui/ReportDocument.h"

#include <memory>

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
    // Runs the listing's statement and reads its first row; the report reads
    // the others as it prints them. Throws db::DatabaseError.
    void abrir();
    bool vazio() const { return vazio_; }
    // Every row of the statement read at once (the report itself holds none).
    QList<QVariantMap> linhas() const;

    // The "Atraso" column: days from due to payment, or to now when open
    // and due; blank when exactly zero.
    static QString diasAtraso(const QVariantMap& linha, const QDateTime& agora);
    // The general totals of linhas() (the report sums them as it prints).
    TotaisGerais totaisGerais() const;

    // The pages as they are laid out, over the rows abrir() opened (a second
    // layout runs the statement again); no rows without abrir().
    std::shared_ptr<ui::ReportStream> paginas();
    // The whole report laid out.
    ui::ReportDocument relatorio();

private:
    std::shared_ptr<ui::ReportDataSource> fonte_;
    bool vazio_ = true;
    bool fonteLida_ = false;
};

}  // namespace kv::finance::receivables
