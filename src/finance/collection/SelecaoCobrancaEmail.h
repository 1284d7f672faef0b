#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv::finance_collection {

// What the collection-by-e-mail form holds when it selects.
struct FiltroCobrancaEmail {
    enum class Data { Nenhuma, Emissao, Vencimento };
    Data data = Data::Vencimento;  // the date the period filters and orders by
    QDate inicial, final_;          // null when not typed
    int cliente = 0;                // CFCODIGO; 0: any client
    int tipo = 0;                   // TP_REGISTRO (boletos only); 0: any type
    QString empresa;                // the typed company (invoices only); blank: every company
    QString empresaAtual;           // the company the boletos are of
    QString docInicial, docFinal;   // TI_DUPLICATA range (invoices), both or nothing
    QString referencia;             // "MM/yyyy" (invoices); blank or the empty mask: none
    bool soNaoEnviados = false;
    bool contratoVisivel = false;   // the contract condition only applies while its box is shown
    bool comContrato = true;
};

// The two selections of the collection by e-mail: the open titles of the
// current company that have a bank (boletos) and the titles of any state
// (invoices), each listed once for every contact of its client that takes
// boletos or invoices by e-mail. Every typed value is a bound parameter.
class SelecaoCobrancaEmail {
public:
    static QString SqlBoletos(const FiltroCobrancaEmail& filtro, QVariantMap& valores);
    // With the contacts join, or without it (one row per title, for producing the files).
    static QString SqlFaturas(const FiltroCobrancaEmail& filtro, QVariantMap& valores, bool contatos = true);
    // The invoice selection without the contacts join (MontarSqlFaturas).
    static QString MontarSqlFaturas(const FiltroCobrancaEmail& filtro, QVariantMap& valores)
    {
        return SqlFaturas(filtro, valores, false);
    }

    // The open selections. A boleto selection that fails shows "Não foi
    // possível abrir boletos no momento." with the database's text and is
    // null; an invoice selection that fails is null without a message.
    static std::unique_ptr<db::DataSet> AbrirBoletos(const FiltroCobrancaEmail& filtro);
    static std::unique_ptr<db::DataSet> AbrirFaturas(const FiltroCobrancaEmail& filtro);

    // Whether a row of the selection was already sent (TI_ENVIADOPOREMAIL
    // "S"); the data set is left on its first row.
    static bool TemEnviado(db::DataSet& selecao);
};

}  // namespace kv::finance_collection
