#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "Relação de Entradas": the supplier invoices received in a period, one
// line per invoice with its values ("Resumido"), or their items under each
// invoice ("Detalhado").
namespace kv::incoming {

struct FiltroRelacaoEntradas {
    QString dataInicial, dataFinal;  // dd/MM/yyyy as typed
    bool porEmissao = false;         // the issue date in place of the entry date
    enum class Ordem { NotaFiscal, Alfabetica, AbcValor, PorData } ordem = Ordem::NotaFiscal;
    QStringList empresas;      // empty: the user's companies
    QList<int> fornecedores;   // CFCODIGO; empty: any
    QStringList operacoes;     // OE_CODIGO; empty: any
    QList<int> produtos;       // PR_REGISTRO, or GR_REGISTRO with porGrupo; empty: any
    bool porGrupo = false;
    // The purchases code kind naming the column of an item's product code
    // in "Detalhado" ("0" to "5"); empty: the company's configured kind.
    QString tipoCodigo;
};

struct RecusaRelacaoEntradas {
    QString texto;
    QString foco;  // "MaDataI" or "MaDataF"
};

struct LinhaRelacaoEntradas {
    int nf_registro = 0;
    QDate data;  // the chosen date
    int nf_numero = 0;
    QString fo_razao;
    Decimal VlrMercadoria, VlrIpi, vlricms;  // sums over the items
    Decimal nf_vlrtotalnf, nf_vlrseguro, nf_vlrfrete, nf_vlroutrasdesp, nf_desconto, nf_icmsretido;
};

// One item of a listed invoice ("Detalhado"), with its invoice's values.
struct LinhaDetalhadaEntradas {
    int nf_registro = 0;
    QDate data;  // the chosen date
    int nf_numero = 0;
    QString fo_razao;
    QString CodProduto, DescProduto;  // the item's own, else its product's
    Decimal QtdeProduto, VlrUnitProduto, it_vlrsubtotal, VlrIpiProduto, VlrIcms;
    Decimal nf_icmsretido;  // the item's retained ICMS ST
    Decimal nf_vlrfrete, nf_vlrseguro, nf_vlroutrasdesp, nf_desconto, TotalNf;  // the invoice's
    // The item's total: subtotal, IPI and retained ICMS.
    Decimal total() const { return it_vlrsubtotal + VlrIpiProduto + nf_icmsretido; }
};

class RelacaoEntradas {
public:
    static std::optional<RecusaRelacaoEntradas> verificar(const FiltroRelacaoEntradas& f);
    // The keys (GR_REGISTRO) of the product groups with those codes, for
    // the filter by group; {-1} when none is found, so unknown groups list
    // nothing rather than everything.
    static QList<int> gruposPorCodigo(const QStringList& codigos);
    // One line per invoice (however many of its items match the product
    // filter), in the ascending order chosen; equal keys newest first.
    static QList<LinhaRelacaoEntradas> linhas(const FiltroRelacaoEntradas& f);
    // "Notas de  Entradas", A4 landscape, with the sums of every money column.
    static ui::BandedReport relatorio(const FiltroRelacaoEntradas& f, const QList<LinhaRelacaoEntradas>& linhas,
                                      const QString& empresa, const QString& usuario);
    // The same over the invoices read as the pages are laid out (the
    // statement runs here), summed as they go by.
    static ui::BandedReport relatorio(const FiltroRelacaoEntradas& f, const QString& empresa, const QString& usuario);

    // Every item of each listed invoice (all of them, not only those the
    // product filter names), in the ascending order chosen: by number,
    // supplier, the item's subtotal, or date and number; equal keys newest
    // invoice first, its items in order.
    static QList<LinhaDetalhadaEntradas> linhasDetalhadas(const FiltroRelacaoEntradas& f);
    // "Notas de Entradas", A4 portrait: a group per invoice number and
    // supplier with the invoice's values and its items' sums, and the whole
    // report's, each invoice's own values counted once. The rows are read as
    // the pages are laid out; `casasEntrada` is the decimals of quantities
    // and unit values as zeros ("00").
    static ui::BandedReport relatorioDetalhado(const FiltroRelacaoEntradas& f, const QString& empresa,
                                               const QString& usuario, const QString& casasEntrada);
};

}  // namespace kv::incoming
