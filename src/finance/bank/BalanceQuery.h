#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::finance::bank {

// The balance query: bank accounts with their cleared balance at the end of
// a day, filtered by company, bank and account, and their total.
class BalanceQuery {
public:
    struct Filtro {
        QDate data;
        QString empresa;  // blank: every company; "1" is read as "0001"
        QString banco;    // BC_CODIGO; blank: any
        int conta = 0;    // CT_REGISTRO; 0: any
    };
    struct Linha {
        QString empresa;
        QString codigo;  // CT_CODIGO
        QString agencia;
        QString apelido;
        QString conta;
        QString digito;
        QString banco;  // BC_DESCRICAO
        int registro = 0;
        Decimal saldo;  // cleared up to the end of the day (null counts 0)
    };
    struct Resultado {
        QList<Linha> linhas;
        Decimal total;
    };
    // The company code as the query reads it: zero-padded to four digits.
    static QString empresaNormalizada(const QString& digitada);
    // The filter's company by its code (already normalised): its code and
    // name; none when no company has it.
    struct Empresa {
        QString codigo;
        QString razao;
    };
    static std::optional<Empresa> empresa(const QString& codigo);
    // The name of a bank by its number; none when there is no such bank.
    static std::optional<QString> nomeBanco(int codigo);
    // Refuses an invalid date ("Data Inválida", MovementRefusal). Reads on
    // the second connection.
    static Resultado consultar(const Filtro& filtro);
    // The same list written to a workbook: the grid's columns with its
    // titles, the balances as numbers. False (the export said why) when it
    // could not be written. Throws MovementRefusal, db::DatabaseError.
    static bool exportar(const Filtro& filtro, const QString& arquivo);

private:
    struct Consulta {
        QString sql;
        QVariantMap valores;
    };
    static Consulta consulta(const Filtro& filtro);
};

}  // namespace kv::finance::bank
