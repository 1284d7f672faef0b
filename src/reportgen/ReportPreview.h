#pragma once

#include "reportgen/ReportDefinition.h"

#include <QString>

#include <array>

namespace kv::reportgen {

// What the definition registry shows and checks while its fields are
// typed: the three column-title lines as the page header prints them,
// against the report's width.
struct VisualizacaoDoRelatorio {
    std::array<QString, 3> linhas;
    int maximoColunas = 80;
    // The preview panel's width in pixels for 80, 132 and 250 columns.
    int larguraDoPainel = 566;

    static VisualizacaoDoRelatorio montar(const DefinicaoDoRelatorio& d);

    bool linhaExcedida(int linha) const;  // linha 1 to 3
    // The column a new field of `linha` is proposed at: one blank after the
    // line's last title.
    int colunaProposta(int linha) const;
    // The end marker's hint: positions used and free.
    QString dica(int linha) const;
    // The warning after a field is posted: the last exceeded line's; empty
    // when none is.
    QString aviso() const;

    // The "Tit. Quebra" check against the definition's break count: empty
    // when the value is acceptable.
    static QString mensagemDaQuebra(const QString& titQuebra, int quebras);
};

}  // namespace kv::reportgen
