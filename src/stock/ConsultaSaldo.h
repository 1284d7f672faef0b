#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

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

}  // namespace kv::stock
