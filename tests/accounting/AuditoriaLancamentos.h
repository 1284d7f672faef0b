#pragma once

#include "platform/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>

// The entry audit every On-Line posting test runs: the accounting files of
// a company's year read back with pxdump alone and checked against each
// other.
namespace kv::accounting::fixture {

// One entry row as the file holds it.
struct LinhaLancada {
    int mes = 0;
    QString registro, lote, identificador, dia, codigoHistorico, debito, credito, centroDebito, centroCredito;
    bool multiplo = false;
    Decimal valor, valorDebito, valorCredito;
    QStringList historico;
};

// The entry rows of the year folder `pastaAno` for company `codigo`, month
// by month, in the files' order.
QList<LinhaLancada> LerLancamentos(const QString& pastaAno, const QString& codigo);

// Every multiple entry adds up (Σ Lc_Vld = Σ Lc_Vlc), a single entry carries
// one value three times and both accounts; each postable account's month
// column is the sum of its rows; each upper degree is the sum of the
// postable accounts under it; the company's Dc_D/Dc_C of a month are the
// month's sums; every entries file keeps its ten indexes and its .px.
// `grauAnalitico`: the grade of the postable accounts ("5" or "6").
void AuditarLancamentos(const QString& pastaAno, const QString& codigo, const QString& grauAnalitico = "5");

}  // namespace kv::accounting::fixture
