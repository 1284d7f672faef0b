#pragma once

#include "finance/bankfiles/BankfilesServices.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// The report "Títulos Enviados": every title of the form's list (the
// rejected ones too), a total per typed line and a grand total with the
// count, on Letter landscape.
struct RelTitulosEnviados {
    QString DataInicial, DataFinal;
    QString arquivo;  // the remittance file; the report shows its name without the folder
    int sequencial = 0;
    QString usuario;
    QDate data = QDate::currentDate();
    QImage logo;  // the company's logo; none: no image

    ui::ReportDocument Documento(const QList<TituloRemessa>& titulos) const;
};

}  // namespace kv::finance::bankfiles
