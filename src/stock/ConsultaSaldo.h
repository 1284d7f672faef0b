#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::stock {

struct FiltroSaldo {
    QString empresa;
    int divisao = 0;
    QDate data;
    QString campoCodigo = QStringLiteral("PR_CODIGO");
    QString produto;       // a code in that column, or blank
    QString grupo;         // a group code of the current company, or blank
    QString empresaAtual;  // whose groups are read
    bool somentePositivo = false;
};

struct LinhaSaldo {
    int PR_REGISTRO = 0;
    QString CODIGO;
    QString PR_DESCRICAO;
    QString PR_UNDCOMPRA;
    Decimal QTDE;
    Decimal CUSTO_MEDIO;
    Decimal QTDE_RESERVADA;
    Decimal QTDE_COMPRADA;
};

// The products of the company's product table with balance and average cost
// at the base date, reserved and bought quantities, in one statement.
QList<LinhaSaldo> ConsultarSaldos(const FiltroSaldo& f);
// The same list opened in `q` (fields PR_REGISTRO, CODIGO, PR_DESCRICAO,
// PR_UNDCOMPRA, QTDE, CUSTO_MEDIO, QTDE_RESERVADA, QTDE_COMPRADA and the
// product's codes PR_CODIGO, PR_CHAVE01..03, PR_BARRAS), in the database's order.
void AbrirSaldos(db::DataSet& q, const FiltroSaldo& f);

struct FiltroHistorico {
    QString empresa;
    int divisao = 0;
    int produto = 0;  // PR_REGISTRO
    QDate inicio;
    QDate fim;
    QString tipo;  // a kind letter, blank for every kind
};

struct LinhaHistorico {
    int EM_ID = 0;
    QDate DATA_MOV;
    QString EMT_TIPO;
    QString EMT_DESCRICAO;
    Decimal QTDE;
    Decimal CUSTO;
    Decimal CUSTOTOTAL;
    Decimal SALDO;
    Decimal CUSTOMEDIO;
    Decimal CUSTOMEDIOTOTAL;
};

// The kind letter of the "Exibir" choice (Entrada, Saída, Ajuste, Inventário,
// Devolução, Retorno, Transferência, Todos); blank for Todos.
QString LetraExibir(int item);

// The product's movements of the period (both days whole), in EM_DATA, EM_ID
// order, each with the balance right after it.
QList<LinhaHistorico> ConsultarHistorico(const FiltroHistorico& f);
// The same movements opened in `q`, with the fields of LinhaHistorico
// (CUSTOMEDIOTOTAL calculated as an exact product).
void AbrirHistorico(db::DataSet& q, const FiltroHistorico& f);

// The document behind a movement: its VW_ESTOQUE_MOVIMENTO row, matched by
// company, division, product, kind letter, EM_ID and day.
struct MovimentoDetalhado {
    QString empresa;
    int divisao = 0;
    int produto = 0;
    QString tipo;
    int emId = 0;
    QDate dia;
};
void AbrirDetalheMovimento(db::DataSet& q, const MovimentoDetalhado& m);

}  // namespace kv::stock
