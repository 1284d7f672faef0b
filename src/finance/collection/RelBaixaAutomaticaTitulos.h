#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "ui/ReportDocument.h"

namespace kv::finance_collection {

// "Análise do Retorno Bancário": every record of a return file with what the
// settlement did, grouped by occurrence code with its totals, the overall
// totals, the legend of the occurrences printed and, when asked, the search
// log. A4 landscape.
class RelBaixaAutomaticaTitulos {
public:
    struct Opcoes {
        QDate dataArquivo;
        bool somenteRejeitados = false;
        bool exibirLog = false;
        QString usuario;
        QString empresa;  // the company's razão social
        QImage logo;      // empty: none
        QDate emissao = QDate::currentDate();
    };
    static ui::ReportDocument Documento(const QList<LinhaRetorno>& linhas, const QStringList& log,
                                        const Opcoes& opcoes);
    // The razão social the report's header names; empty for an unknown company.
    static QString RazaoEmpresa(const QString& empresa);
};

}  // namespace kv::finance_collection
