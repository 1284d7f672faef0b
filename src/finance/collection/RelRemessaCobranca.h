#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "ui/ReportDocument.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

// "Relatório Remessa Cobrança": the titles of a remittance just written, one
// line each with the document, due date, value, carteira, agency, account,
// client, nosso número and who prints the boleto, and the count of lines.
// Letter landscape.
class RelRemessaCobranca {
public:
    struct Opcoes {
        QString empresa;  // the company's razão social
        QString usuario;
        QString arquivo;  // the remittance file's path
        bool clienteEmite = true;  // "Cliente Emite Boleto"
        QImage logo;               // empty: none
        QDate emissao = QDate::currentDate();
    };
    // The report's lines from the boleto selection's rows (its columns
    // TI_DUPLICATA, TI_DTAVENCIMENTO, TI_VLRTITULO, CT_CARTEIRA, CT_AGENCIA,
    // CT_CONTA, CL_RAZAO, TI_AVISO).
    static QList<QVariantMap> Linhas(db::DataSet& selecao);
    static ui::ReportDocument Documento(const QList<QVariantMap>& linhas, const Opcoes& opcoes);
};

}  // namespace kv::finance_collection
