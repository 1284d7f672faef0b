#pragma once

#include "finance/bankfiles/BankfilesServices.h"

#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// A row of the remittance list the writers walk: the first title of the row
// (its key, dates, discount and fine), the amount of every title merged into
// it, and the credit class.
struct TituloEnvio {
    TituloRemessa titulo;
    int FB_TIPO = 0;  // the supplier account's kind as a number, 0 when blank
    // "1" account at the paying bank, "3" at another bank, "5" savings or no
    // kind known.
    QString TIPO;
    QList<int> titulosPagos;  // TI_REGISTRO of every title the row pays, the first one first
};

// VerificarCodigoBarras: whether some boleto title has a typed line of the
// wrong length (47 characters, 48 for a utility company).
bool VerificarCodigoBarras(const QList<TituloRemessa>& titulos);

// The rejected count shown when the form opens: boletos with a wrong typed
// line, titles without a type, and the titles the portfolio rejected.
int ContarRejeitados(const QList<TituloRemessa>& titulos, int titulosRejeitados);

// Whether the grid draws the title highlighted (a wrong boleto, no type, or
// rejected by the portfolio).
bool TituloDestacado(const TituloRemessa& titulo);

// The texts of the grid's "Tipo pagamento" and "Tipo" (account kind) columns.
QString TextoTipoPagamento(int tipo);
QString TextoTipoConta(const QString& fbTipo);

// MontarTitulosRemessa: rejected titles out; boletos of one supplier with one
// typed line merged into one row (amounts summed); other kinds only with a
// supplier account (or every one with `incluirTributos`); the credit class of
// each row against `codigoBanco`, the paying account's bank. Sorted by class,
// keeping the list's order within a class. A bank code that must be read as a
// number and is not throws RemessaErro naming the title.
QList<TituloEnvio> MontarTitulosRemessa(const QList<TituloRemessa>& titulos, int codigoBanco,
                                        bool incluirTributos = false);

// What the form does with each title it is given: a title with a supplier
// account takes that account's bank as its receiving bank and the account's
// numbers; a DOC or TED title also takes the holder's document and name.
// A key that is blank or not in FORNCONTA leaves the title as it is.
void CompletarContaFornecedor(TituloRemessa& titulo);

// The bank-001 run sorts the title list by payment kind, then by bank
// (the list's order kept among equals) before building the remittance list.
QList<TituloRemessa> OrdenarParaBanco001(QList<TituloRemessa> titulos);

}  // namespace kv::finance::bankfiles
