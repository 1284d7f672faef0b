#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace kv::accounting {

class IntegracaoContabil;
struct LinhaLancamento;

// One line of a settlement as a text layout or the worksheet gave it out:
// its accounts (one of them blank for a line of a multiple entry), its
// value, and the bank code and document it went with.
struct LinhaExportada {
    QString tipo;    // "D" payable, "R" receivable
    int titulo = 0;  // TI_REGISTRO
    QDate baixa;     // the settlement's date, the entry's
    QString lote, documento;
    QString contaDebito, contaCredito;
    Decimal valor;
};

// The lines of a multiple entry of settlements as each settlement gave them
// out: its own lines and, when the entry has a bank line, the bank's share
// of them (the other side of their sum), so that each settlement's lines
// add up on their own; a line without a settlement's identifier ("D" or
// "R" + the title) is the bank's.
QList<LinhaExportada> LinhasExportadasDoLote(const QList<LinhaLancamento>& linhas, const QString& lote);

// Keeps the lines of the settlements a run gave out, in one transaction:
// those of an earlier export of the same settlement (type, title, date) are
// replaced. Throws DatabaseError.
void GuardarBaixasExportadas(const QList<LinhaExportada>& linhas);

// Text layouts and worksheet: each settlement of the run's companies given
// out by a run of an earlier period and cancelled within this run's period
// after that (payable when `pagar`, else receivable) is reversed on the
// cancellation's date: its lines with their sides swapped, logged "Baixa
// integrada em MM/AAAA estornada." with the settlement's month. A
// settlement made again is given out anew by its own posting. A line the
// layout cannot carry refuses the reversal with the layout's finding,
// naming the title and the month, and holds the file back.
void EstornarBaixasExportadas(IntegracaoContabil& run, bool pagar);

}  // namespace kv::accounting
