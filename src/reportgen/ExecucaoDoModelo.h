#pragma once

#include "reportgen/CondicaoDoRelatorio.h"
#include "reportgen/CopiasDaEtiqueta.h"
#include "reportgen/ModelosDeRelatorio.h"

#include <QList>
#include <QString>

namespace kv::reportgen {

class TDaMoEtiqueta;

// One filter of a source as its run-time input shows it: the kind of input
// (none for a type that gets no input) and its label, the field's
// description in the catalogue or its name, followed by ":".
struct EntradaDoFiltro {
    QString tabela;
    QString campo;
    std::optional<TipoDoFiltro> tipo;
    QString rotulo;
};

// Runs a template that has a data source: the inputs of its filters, and
// the rows it prints for the filled inputs.
class ExecucaoDoModelo {
public:
    explicit ExecucaoDoModelo(TDaMoEtiqueta& modulo);

    QList<EntradaDoFiltro> entradas(int fonteId);

    // Builds the WHERE from the filled inputs and stores its record in the
    // source's CONDICAO (emptied without filters); runs the source's checked
    // statement read-only with the values bound and its ORDER BY; gives the
    // rows in print order (copies and blank labels of a duplicating label
    // model, `pular` counted only there). A number input that is not a
    // number throws RecusaDaFonte before anything is stored or run. Every
    // table of the source is kept to the logged-in user's companies, here and
    // in linhasDaFonte (EscopoDasEmpresas; a table it cannot keep throws
    // TabelaSemEmpresaRecusada).
    LinhasDoModelo linhas(const ModeloDeRelatorio& m, const QList<FiltroPreenchido>& filtros, int pular = 0);

    // The rows the catalogue's viewer shows a template over: its source's
    // checked statement, read-only, without a condition and with nothing
    // stored (blank labels and copies as a print would make them); no rows
    // for a template without a source.
    LinhasDoModelo linhasDaFonte(const ModeloDeRelatorio& m);

private:
    TDaMoEtiqueta& modulo_;
};

}  // namespace kv::reportgen
