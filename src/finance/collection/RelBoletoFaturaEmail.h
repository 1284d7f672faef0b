#pragma once

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include "ui/ReportDocument.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

// One line of the collection-by-e-mail list: a selected row (a title for
// one receiving contact of its client) and its e-mail state.
struct LinhaRelCobrancaEmail {
    QString CNPJ;
    QString RazaoCliente;
    QString DataEnvio;     // dd/MM/yyyy; empty when never sent
    QString NumeroBoleto;  // TI_REGISTRO
    QString Enviado;       // "S" or "N"
    QString BoletoOuFatura;  // "B" or "F"
    QString Email;
};

// "Cobrança por e-mail": the rows of both selections in client-name order
// with their send date, and the counts of boletos and invoices sent and not
// sent, each count line only when above 0.
class RelBoletoFaturaEmail {
public:
    struct Cabecalho {
        QString empresa;
        QString usuario;
        QString periodo;  // start + " a " + end, as typed
        QImage logo;
        QDate emissao = QDate::currentDate();
    };
    // CarregarRelatorio: every row of the selection, from the first, as a line of kind `tipo`.
    static void CarregarRelatorio(db::DataSet& selecao, const QString& tipo, QList<LinhaRelCobrancaEmail>& linhas);
    // The lines ordered by client name (equal names keep their order); letter paper.
    static ui::ReportDocument Documento(QList<LinhaRelCobrancaEmail> linhas, const Cabecalho& cabecalho);
};

}  // namespace kv::finance_collection
