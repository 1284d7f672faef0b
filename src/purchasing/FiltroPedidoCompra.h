#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace kv::purchasing {

// The filters the approval and the portfolio share: an empty code, a range
// with one end blank or a number of 0 filters nothing.
struct FiltroPedidos {
    QString empresa;             // CECODEMP as stored
    QString comprador;           // CO_CODIGO as typed
    QString fornecedorReduzido;  // FO_REDUZIDO (the approval)
    int CFCODIGO = 0;            // the supplier key (the portfolio)
    int PR_REGISTRO = 0;         // orders with an item of this product
    QDate emissaoInicio, emissaoFim;
    QDate previsaoInicio, previsaoFim;
    int numeroInicio = 0, numeroFim = 0;
};

// The filter's conditions over the order alias OC, the buyer alias CO and the
// supplier alias FO, each starting with " and "; their values go into
// `params`. Every typed value is bound; a date range takes its last day whole.
QString CondicoesPedidos(const FiltroPedidos& filtro, QVariantMap& params);

// An order as the approval and the portfolio list it.
struct PedidoListado {
    int OC_REGISTRO = 0;
    int OC_CODIGO = 0;
    QDateTime OC_DTACOMPRA, OC_DTAPREVISAO;
    QString OC_STATUS;
    QString FO_FANTASIA, EM_RAZAO, CO_DESCRICAO;
    Decimal OC_VLRTOTAL;
};

// An item of a listed order.
struct ItemListadoPedido {
    int IT_CODIGO = 0;
    QString IT_PRODUTO, IT_DESCRICAO;
    Decimal IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRTOTAL;
    int NF_NUMERO = 0;  // the invoice that received it (0: none)
};

// The look-ups of the filter fields; false when nothing has the code.
// A company by the integer value of its code ("1" finds 0001): the stored
// code and its name.
bool EmpresaDoFiltro(const QString& digitado, QString& codigo, QString& nome);
// A buyer by CO_CODIGO, of any company.
bool CompradorDoFiltro(const QString& codigo, QString& nome);
// A supplier by its reduced code: its key and trade name.
bool FornecedorDoFiltro(const QString& reduzido, int& cfcodigo, QString& fantasia);
// A product by the configured purchase product code: its key and description.
bool ProdutoDoFiltro(const QString& codigo, int& prRegistro, QString& descricao);

// The server's date and time (SP_DATASERVER), the forms' default dates.
QDateTime DataDoServidor();

// The quantity and price format of the purchases' lists ("########0." and
// the configured decimals), with the decimal comma.
QString QuantidadeCompras(const Decimal& valor);
// A date of the lists (dd/MM/yyyy); empty when there is none.
QString DataCompras(const QDateTime& data);

}  // namespace kv::purchasing
