#pragma once

#include "ui/ReportDocument.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// What the search by notes narrows to; an empty text or an invalid date is
// no condition.
struct ClientNotesFilter {
    QString empresa;        // the client-registry company
    QString reduzido;       // CL_REDUZIDO, exactly
    QString classificacao;  // CLASS_OBSCLIENTE_REGISTRO
    QDate inicial, final;   // both filled, or no period
    bool porCliente = true;
    int cliente = 0;  // the report: one client (CFCODIGO), 0 every client
};

// The search of clients by their notes and the service-history report.
class ClientNotesSearch {
public:
    // The client list (CL_REDUZIDO, CL_RAZAO, CL_FANTASIA, CL_CNPJ, CL_CPF, CFCODIGO).
    static db::DataSet* criarClientes(QObject* parent);
    // The notes list of one client, with DESCRICAO and the calculated DataHora.
    static db::DataSet* criarObservacoes(QObject* parent);
    // Localizar: the clients with notes matching the filter, each once.
    static void lerClientes(db::DataSet& clientes, const ClientNotesFilter& f);
    // The registry's opening: only that client, with notes within the period (none for 0).
    static void lerClienteDoCadastro(db::DataSet& clientes, int cliente, const QDate& inicial,
                                     const QDate& final);
    // The notes of the selected client under the filter (empty for 0).
    static void lerObservacoes(db::DataSet& observacoes, int cliente, const ClientNotesFilter& f);

    // A note's text as the report prints it: lines of 107 characters, the
    // first always, the second to fifth only when not blank; nothing past 535.
    static QStringList linhasDoTexto(const QString& texto);
    // The company header lines of the report (name, address, postal code and
    // phones, CNPJ and IE, site and e-mail), from the company's row.
    static QStringList cabecalhoEmpresa(const QString& empresa);
    // The report: notes with a classification of the filter's clients,
    // grouped, with the workstation company's logo on every page.
    static ui::ReportDocument relatorio(const QString& empresaCabecalho, const ClientNotesFilter& f,
                                        const QString& usuario);
};

}  // namespace kv::registries
