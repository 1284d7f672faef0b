#pragma once

#include "nfe/NotaNfe.h"
#include "nfe/TKvNFe.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace kv::nfe {

// What the document build takes besides the invoice.
struct MontagemNfe {
    int tipoEmissao = 1;      // the form's emission type
    int ambiente = 2;         // 1 production, 2 homologation
    QString fuso;             // the workstation's offset, "-03:00"
    QString versaoPrograma;   // verProc
    QString clienteProprio;   // CODIGOS.CFCODIGO: the configuration's own client
    QVariant dataContingencia;  // CODIGOS.NFE_DT_CONTIGENCIA
    QString justificativaContingencia;  // CODIGOS.NFE_JST_CONTIGENCIA
    int casasSaida = 2;       // CODIGOS.CO_CASASSAIDA: decimals of quantities and unit prices
    QString tipoPagamento;    // FORMAPAGTO.FO_NFE_TPAG of the invoice's payment form
};

// The NF-e of a saved invoice in layout 4.00, every value in the form the
// XML takes. A value the document refuses raises ENfeVazio.
std::unique_ptr<TKvNFe> montarNfe(const NotaNfe& nota, const MontagemNfe& m);

}  // namespace kv::nfe
