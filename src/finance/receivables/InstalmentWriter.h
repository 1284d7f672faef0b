#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/TIncluiContasApagar.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::receivables {

// Writes a confirmed instalment plan as titles: one receivable (or payable)
// title per instalment not wholly paid by the advance, each with one line,
// and for every instalment that uses the advance a pair of settled titles
// recording the use, linked to the first ordinary title of the run. A run is
// one unit of work (the caller's when open): a failed write ends it with the
// service's text and nothing of the run stays once the caller rolls back.
class InstalmentWriter {
public:
    // The receivable document.
    struct Receber {
        int operacao = 0;  // OD_REGISTRO of the outgoing operation
        QString empresaCliente;
        QDate dataCondicao;
        bool dataFixa = false;
        QString produto;  // the product code of the document's current item
        int produtoRegistro = 0;  // its PR_REGISTRO (the advance titles' cost centre)
        QDate emissao;
        int registro = 0;  // NF_REGISTRO
        int numero = 0;    // document number
        int cliente = 0;   // CFCODIGO
        // A loose sales exit: its key (SA_REGISTRO; the titles then carry no
        // invoice) and its document as typed, which the titles' numbers
        // start with in place of the nine-digit number.
        int saidaAvulsa = 0;
        QString documentoTexto;
    };
    // The payable document.
    struct Pagar {
        int operacao = 0;  // OE_REGISTRO of the entry operation
        // A purchase order's titles: the order's key (into OC_REGISTRO, the
        // document key then 0) and its purchase operation (OR_REGISTRO of
        // OPCOMPRA), which gives type, cost centre, account and expense in
        // place of the entry operation.
        int ordemCompra = 0;
        int operacaoCompra = 0;
        // A goods entry without invoice: its key (into EN_REGISTRO, the
        // document key then 0).
        int entradaAvulsa = 0;
        int fornecedor = 0;
        QDate emissao;
        int registro = 0;
        int numero = 0;
        bool utilizarSaldo = false;  // the dialog's "Utilizar Saldo" box
        // Settle the instalments the user marked ("Baixa Automática") as
        // they are written: on their due date, for their whole value, to the
        // operation's account with its type, when the user may settle
        // payables ("FrmBaixaFornecedor") and the operation has an account.
        // Unset, or without the right or the account, they are written open.
        bool baixarMarcadas = false;
        QList<TIncluiContasApagar::Rateio> rateios;
        QHash<int, int> itensNota;  // document line -> cost centre
        bool ratear = false;
    };
    // The settlement of marked instalments, and whether the user may settle
    // at once: a snapshot of the rights of the caller's menu item.
    struct Baixa {
        int conta = 0;  // CT_REGISTRO; settles only above 0
        int tipo = 0;   // TP_REGISTRO
        QString codigoTipo;
        bool permitida = false;

        // Whether the logged-in user's rights on the menu item `menu` show
        // it visible and enabled, as the settlement at once asks.
        static bool permitidaPelo(const QString& menu);
    };
    struct Resultado {
        int primeiroTitulo = 0;
        int ultimoTitulo = 0;
        int qtdUtilizacao = 0;
        QStringList valoresTitulos;  // payables: each value as "0000000000.00"
    };

    // Receivable titles; the advance titles are settled only when the user
    // may settle receivables ("FrmBaixaCliente"), read once for the run.
    // Throws std::runtime_error with the service's text, or
    // db::DatabaseError, when a write fails; an unknown operation writes
    // nothing.
    static Resultado CarregarParcelas(const InstalmentPlan& plano, const Receber& documento, const Baixa& baixa);
    // Payable titles, never settled here but the advance ones and, when the
    // document asks for it (`baixarMarcadas`), the marked instalments.
    static Resultado CarregarParcelasPAGAR(const InstalmentPlan& plano, const Pagar& documento);

    // The IPI share of instalment `numero` of `quantidade`.
    static Decimal parteIpi(const InstalmentPlan& plano, int numero, int quantidade);
    // The document number of an instalment's title.
    static QString duplicata(const InstalmentPlan& plano, int numero, const Parcela& parcela);
    // A text document's title number: the document, the company's suffix
    // separator and the instalment's letter, or its number without leading
    // zeros when the plan numbers its suffixes.
    static QString duplicataTexto(const InstalmentPlan& plano, const QString& documento, const Parcela& parcela);
};

}  // namespace kv::finance::receivables
