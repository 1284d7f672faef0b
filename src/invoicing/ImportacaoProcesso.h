#pragma once

#include <QHash>
#include <QString>

#include <functional>

namespace kv::invoicing {

class TdmNotaSaida;

// Where the billing of one import process stands while it is spread over
// several invoices: the item limit per invoice and whether it is in force,
// and how many items of each addition (by IA_REGISTRO) earlier invoices took.
struct FaturamentoImportacao {
    int itensPorNota = 0;
    bool limitar = false;
    QHash<int, int> itensFaturados;
    int notas = 0;  // invoices filled so far
};

// Fills the new import invoice (kind "I", issued to the foreign supplier)
// from process `ipRegistro` of the current company and the additions marked
// "X" in the portfolio's additions data set of the module: supplier,
// incoming operation and nature, freight, insurance, the customs charges and
// one goods item per addition item, the addition's taxes spread over its
// items by their value. A later invoice of the same billing continues after
// the last item billed and numbers its items from 1; the customs fee and
// handling charge go on the first invoice only. A zero item total or FOB
// spreads 0. The additions wholly billed take status "B" and the process "A"
// (an addition left out) or "B", in the portfolio's data sets; the save
// writes them.
//
// Gives the number of additions, or 1 when it did nothing (the header is not
// being inserted, goods items exist already, blank key, no such process).
int ImportarProcessoImportacao(TdmNotaSaida& dm, const QString& ipRegistro, FaturamentoImportacao& andamento);

// The item count of the process, and the company's items per invoice and
// whether that limit is in force.
int TotalItensImportacao(int ipRegistro);
FaturamentoImportacao LimiteItensImportacao(const QString& empresa);

// How many invoices billing process `ipRegistro` takes: 1, or with the limit
// in force the items divided by the items per invoice, rounded up (one
// invoice when the limit is 0).
int NotasDaImportacao(int totalItens, const FaturamentoImportacao& limite);

// The billing branch of the invoice form's activation: one invoice per slice
// of the process, each started by `incluir` and filled; every invoice but the
// last saved at once by `gravar` (no print, no NF-e offer); the first failure
// ends the loop. The last invoice stays for the user. Gives the number of
// invoices filled.
struct PassosFaturamento {
    std::function<bool()> incluir;
    std::function<bool()> gravar;
};
int FaturarProcessoImportacao(TdmNotaSaida& dm, int ipRegistro, const PassosFaturamento& passos);

// The import branch of the invoice form's activation: nothing unless the
// portfolio's request asks for an invoice, and then once (the request is
// taken). New invoices bill the process as above; otherwise the process's
// invoice of the requested number is opened. Gives the invoices filled or
// opened.
int AtivarFaturamentoImportacao(TdmNotaSaida& dm, const PassosFaturamento& passos);

// The save's part for a new import invoice, in its unit of work: the
// additions this invoice completed take its number and status "B", and the
// process the status the fill gave it.
void GravarStatusImportacao(TdmNotaSaida& dm);

}  // namespace kv::invoicing
