#pragma once

#include "finance/bankfiles/CancelamentoRemessa.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QString>

namespace kv::finance::bankfiles {

// "Títulos  Cancelados": the titles marked for cancellation, as listed
// (not merged), on Letter landscape pages.
struct RelCancelaRemTitPagar {
    QString usuario;
    QString arquivo;     // the return file; shown without its folder
    int sequencial = 0;  // the file number read before the file was written
    QDate data = QDate::currentDate();

    ui::ReportDocument Documento(const QList<TituloCancelamento>& titulos) const;
};

}  // namespace kv::finance::bankfiles
