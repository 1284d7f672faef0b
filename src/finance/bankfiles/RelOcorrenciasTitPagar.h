#pragma once

#include "finance/bankfiles/OcorrenciasTitPagar.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QString>

namespace kv::finance::bankfiles {

// "RELATÓRIO DE OCORRÊNCIAS": the titles a return names with the five codes
// the bank returned for each, then the legend of the codes, on Letter
// landscape pages.
struct RelOcorrenciasTitPagar {
    QString usuario;
    QString arquivo;  // shown without its folder
    QDate data = QDate::currentDate();

    ui::ReportDocument Documento(const OcorrenciasArquivo& lido) const;
};

}  // namespace kv::finance::bankfiles
