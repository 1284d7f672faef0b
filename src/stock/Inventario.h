#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::stock {

// Balances and costs are read, and a count posted, on the day before the
// inventory date.
QDate DataGravacaoInventario(const QDate& dataInventario);

// One product of the list inventory: its balance and average cost at the
// recording date and the counted values typed over them.
struct LinhaInventario {
    int PR_REGISTRO = 0;
    QString CODIGO;
    QString PR_DESCRICAO;
    QString PR_UNDCOMPRA;
    Decimal QTDE;
    Decimal SALDO_NOVO;
    Decimal CUSTO_MEDIO;
    Decimal CUSTO_NOVO;

    bool alterada() const { return SALDO_NOVO != QTDE || CUSTO_NOVO != CUSTO_MEDIO; }
};

struct ConsultaInventario {
    QString empresa;
    int divisao = 0;
    QDate dataInventario;
    QString campoCodigo = QStringLiteral("PR_CODIGO");  // the configured product-code column
    QString produto;                                    // a code in that column, or blank
    QString grupo;                                      // a group code of the current company, or blank
    QString empresaAtual;                               // the company whose groups are read
    bool porDescricao = false;
};

// The company's products (of the product table it uses) with balance and cost
// at the recording date, the new values starting as the current ones; read
// in one statement.
QList<LinhaInventario> ConsultarInventario(const ConsultaInventario& c);
// The same list opened in `q` with cached updates, for a screen to type the
// counts over: fields PR_REGISTRO, CODIGO, PR_DESCRICAO, PR_UNDCOMPRA, QTDE,
// SALDO_NOVO, CUSTO_MEDIO, CUSTO_NOVO, the new values set from the last row
// to the first to the current ones (an empty balance or cost counts as 0).
void AbrirInventario(db::DataSet& q, const ConsultaInventario& c);
// The rows of such a list as they stand, typed values included.
QList<LinhaInventario> LinhasDoInventario(db::DataSet& q);

// Whether the company's configuration names an adjustment movement type (a
// type of kind A) in CO_AJUSTE.
bool CodigoAjusteEstoque(const QString& empresa);

struct PedidoInventario {
    QString empresa;
    int divisao = 0;
    int tipo = 0;  // the inventory movement type; 0 when none was chosen
    QDate dataInventario;
    int usuario = 0;
    int ultimoMovimento = 0;  // read when the list was queried
    QList<LinhaInventario> linhas;
};

enum class ResultadoInventario { Postado, SemTipo, DataRecusada, SemAjuste, Desistiu, Falhou };

struct Inventariado {
    ResultadoInventario resultado = ResultadoInventario::Falhou;
    int documento = 0;
    int alteracoes = 0;
    int linhaRecusada = -1;  // the row whose date the retroactive check refused
};

// Posts the changed rows of a list inventory: the type, every changed row's
// date and the adjustment configuration are checked before anything is
// posted, the user confirms, and then one document number and one unit of
// work hold every count, numbered 1, 2, 3... over the changed rows. Shows
// the messages of each outcome.
Inventariado Inventariar(const PedidoInventario& p);

// The individual count of one product, checked before posting like the list
// (the date and the type too) and posted alone under a fresh number.
struct PedidoIndividual {
    QString empresa;
    int divisao = 0;
    int produto = 0;
    int tipo = 0;
    QDate dataInventario;
    int usuario = 0;
    int ultimoMovimento = 0;
    Decimal saldoAtual;
    Decimal custoAtual;
    Decimal novoSaldo;
    Decimal novoCusto;
};
// True when posted ("Registro incluído."); false with the failure's message.
bool GravarInventarioIndividual(const PedidoIndividual& p);

}  // namespace kv::stock
