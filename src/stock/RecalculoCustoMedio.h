#pragma once

#include "platform/Decimal.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace kv::db {
class UnitOfWork;
}

namespace kv::stock {

// One movement of the older stock model as the average cost reads it.
struct MovimentoCusto {
    QDateTime SE_DATA;
    qint64 SE_REGISTRO = 0;
    int OS_CODIGO = 0;
    Decimal SE_QTDE;
    Decimal SE_VALOR;
    bool alteraValorCompra = true;  // the entry's incoming operation lets it change the cost
    qint64 EN_REGISTRO = 0;
    qint64 NF_REGISTRO = 0;
};

// One row of a product's average-cost history.
struct CustoCalculado {
    QDateTime CP_DATA;
    Decimal media;          // kept to 12 places
    Decimal CP_CUSTOMEDIO;  // the average rounded to cents, halves up
    qint64 EN_REGISTRO = 0;
    qint64 NF_REGISTRO = 0;
};

// Operation codes of the older stock model: 100-199 and 300-399 bring goods
// in, 200-299 and 400-499 take them out; 301 is the opening balance.
bool codigoEntrada(int codigo);
bool codigoSaida(int codigo);
inline constexpr int kCodigoSaldoInicial = 301;

// The average-cost history of one product from its movements in the order of
// SE_DATA and SE_REGISTRO. Only movements with SE_REGISTRO not below
// `chaveInicial` count as entries; exits count by moment. An entry at
// 00:00:00 stands at 23:59:59 of its day, after that day's exits; the exits
// between the previous entry's moment and this one's, both included, are
// taken from the stock first. When the stock had run out the entry starts the
// average afresh at its own value.
QList<CustoCalculado> calcularCustoMedio(const QList<MovimentoCusto>& movimentos, qint64 chaveInicial = 0);

// Rebuilds, in the caller's unit of work, the balance rows of each product of
// the company from its documents after its latest opening balance, its
// average-cost history and its purchase value (its latest purchase, on an
// incoming invoice or on a goods entry that sets the price). `progresso`
// hears the rows done and the rows in all. A product with neither entry rows
// nor documents only loses its cost history.
class RecalculoCustoMedio {
public:
    explicit RecalculoCustoMedio(QString empresa);
    void executar(db::UnitOfWork& work, const QList<int>& produtos,
                  const std::function<void(int feitos, int total)>& progresso = {});

private:
    // The item rows of the company's documents of the product, any date.
    int linhasDosDocumentos(int produto) const;
    void reconstruir(int produto, const QDateTime& ultimaAbertura);
    void gravarCustos(int produto);
    void atualizarValorCompra(int produto);

    QString empresa_;
    QDateTime inicio_;  // start of the day of the latest opening balance; null when none
    // Whether each document posted again by the run may change the cost, by
    // its kind (TM_REGISTRO) and key.
    QHash<std::pair<int, qint64>, bool> alteraPorDocumento_;
};

}  // namespace kv::stock
