#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

namespace kv::reportgen {

struct ModeloDeRelatorio;

// The rows a template prints: its columns and values, in print order.
struct LinhasDoModelo {
    QStringList colunas;
    QList<QVariantList> linhas;
};

// The rows of a duplicating label model (label mode and "Duplicar"):
// `pular` blank labels first, then each row of the report as many times as
// the model says (QTDEDUPL when the origin is "Fixo", else the integer in
// the row's column CAMPO, none when CAMPO is blank or not a column), each
// copy numbered 1, 2, ... in DUPLICACAO. Any other template prints its rows
// as they are and skips nothing.
LinhasDoModelo linhasParaImprimir(const ModeloDeRelatorio& m, const LinhasDoModelo& relatorio, int pular);

}  // namespace kv::reportgen
