#pragma once

#include "ui/BandedReport.h"

#include <QList>
#include <QString>

#include <optional>

namespace kv::sales {

// "Relatórios de Saidas Avulsas": the loose sales exits of a period, for one
// company or every company the user may use, optionally only those with one
// of the chosen products, with each exit's value and, on request, its items.
struct LooseSalesReportFilter {
    QString empresa;                  // blank: the user's companies
    QString dataInicial, dataFinal;   // dd/MM/yyyy
    bool detalhar = false;            // "Detalhar Itens"
    QList<int> produtos;              // PR_REGISTRO; empty: any
    QString documentoInicial, documentoFinal;  // " Seleção ", each bound applies when filled
    enum class Ordem { Data, Documento, Pedido } ordem = Ordem::Data;
};

struct LooseSalesReportError {
    QString mensagem;
    QString foco;  // "MaDataI" or "MaDataF"
};

// A product of the list: its key and the line shown ("code - description").
struct ProdutoDaLista {
    int registro = 0;
    QString linha;
};

class LooseSalesReport {
public:
    // "+": a product (type "P") by the code in the configured code column.
    static std::optional<ProdutoDaLista> produto(const QString& codigo);
    // "++": every product of type "P".
    static QList<ProdutoDaLista> todosOsProdutos();
    static std::optional<LooseSalesReportError> verificar(const LooseSalesReportFilter& f);
    // An item's value: its quantity to the nearest whole number (halves to
    // the even one) times its unit value; the stored totals are not used.
    static Decimal valorDoItem(double quantidade, const Decimal& unitario);
    // The layout (Letter portrait) over the exits the filter selects; the
    // period and user as given. Reads the database.
    static ui::BandedReport relatorio(const LooseSalesReportFilter& f, const QString& usuario);
};

}  // namespace kv::sales
