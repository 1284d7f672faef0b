#pragma once

#include "finance/bankfiles/LeituraRetorno.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// "Retorno de Arquivo": the occurrences a CNAB 240 return of another bank
// reported, one line each, on Letter landscape pages.
struct RelRetornoArquivo {
    QString usuario;
    QString arquivo;  // the return file ("NomeArquivo")
    QDate data = QDate::currentDate();

    ui::ReportDocument Documento(const QList<OcorrenciaRetorno>& ocorrencias) const;
};

}  // namespace kv::finance::bankfiles
