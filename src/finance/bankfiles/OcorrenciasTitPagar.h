#pragma once

#include "finance/bankfiles/TitulosVisao.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kv::finance::bankfiles {

// A title a CNAB 240 return names, with the five codes the bank returned
// for it and the number the bank gave the payment (203-222, kept to 16).
struct TituloOcorrencia {
    TituloVisao titulo;
    QString NumeroAtribBAnco;
    QStringList oc;  // oc1 .. oc5
};

// A code that occurs in the file, once, with the first title that carried it.
struct LegendaOcorrencia {
    int ti_registro = 0;
    QString ocorrencia;
    QString desc_ocorrencia;
};

struct OcorrenciasArquivo {
    QList<TituloOcorrencia> titulos;
    QList<LegendaOcorrencia> legenda;
};

// Reads the detail lines ("3" at 8) of a return: each line's title number
// by its segment (A, J, O, N; other segments skipped), a title row for every
// line whose title exists, and the legend of the codes that occur. A title
// number that is not a number throws RemessaErro naming the line; nothing is
// kept then.
OcorrenciasArquivo CarregarArquivoOcorrencias(const QStringList& linhas);

}  // namespace kv::finance::bankfiles
