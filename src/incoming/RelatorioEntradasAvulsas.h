#pragma once

#include "platform/Decimal.h"
#include "ui/BandedReport.h"

#include <QList>
#include <QString>

#include <optional>

// "Entradas Avulsas": the goods entries without invoice of a period, of one
// company or of every company the user may use, optionally only those
// holding one of the chosen products, each with its value and, on request,
// its items.
namespace kv::incoming {

struct FiltroEntradasAvulsas {
    QString empresa;                 // blank: the user's companies
    QString dataInicial, dataFinal;  // dd/MM/yyyy as typed
    QList<int> produtos;             // PR_REGISTRO; empty: any
    bool detalhar = false;           // "Detalhar Itens"
    QString inicial, final_;         // " Seleção ": a range of the order's column, each bound when filled
    enum class Ordem { Data, Documento, OrdemCompra } ordem = Ordem::Data;
};

struct RecusaEntradasAvulsas {
    QString texto;
    QString foco;  // "MaDataI" or "MaDataF"
};

// The code column of a purchases code kind ("0", "1": PR_CODIGO; "2" to
// "4": the access keys; "5": the bar code).
QString colunaCodigoEntradasAvulsas(const QString& tipo);

// A document range value with its digits zero-padded to six, anything after
// the digits kept ("12A" gives "000012A").
QString documentoDaSelecao(const QString& texto);

// A product of the filter list: its key and its line ("code - description").
struct ProdutoFiltroEntradas {
    int PR_REGISTRO = 0;
    QString linha;
};
// "+": the product of type "P" with that code in the kind's column.
std::optional<ProdutoFiltroEntradas> produtoFiltroEntradas(const QString& tipoCodigo, const QString& codigo);
// "++": every product of type "P".
QList<ProdutoFiltroEntradas> todosFiltroEntradas(const QString& tipoCodigo);

class RelatorioEntradasAvulsas {
public:
    static std::optional<RecusaEntradasAvulsas> verificar(const FiltroEntradasAvulsas& f);
    // The entries' keys in the report's order.
    static QList<int> entradas(const FiltroEntradasAvulsas& f);
    // Letter portrait; the period and user as given.
    static ui::BandedReport relatorio(const FiltroEntradasAvulsas& f, const QString& tipoCodigo,
                                      const QString& empresaCabecalho, const QString& usuario);
};

}  // namespace kv::incoming
