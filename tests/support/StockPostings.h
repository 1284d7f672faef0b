#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

namespace kv::test {

// Posts one movement through the stock model's own procedure, as the stock
// screens post it: type `tipo` of kind `letra` ("E", "S", "I"...), `qtde`
// units at unit cost `custo` in division `divisao` on `data` ("2024-01-31").
inline void lancarEstoque(const QSqlDatabase& db, const char* empresa, int divisao, int produto, int tipo,
                          const char* letra, const char* data, double qtde, double custo = 0)
{
    QSqlQuery q(db);
    const QString sql =
        QStringLiteral("EXECUTE PROCEDURE ESTOQUE_INCLUIR_MOVIMENTO('%1', %2, %3, %4, '%5', %6, %7, 0, 0, 0, 0, "
                       "0, %8, '', 'A', 0, 0, '', 0, 0, NULL, 0, 0, 0, NULL, '%9', NULL, %8, 0, 0, 0, 0, 0, 0, "
                       "0, 0, 'S')")
            .arg(QLatin1String(empresa))
            .arg(divisao)
            .arg(produto)
            .arg(tipo)
            .arg(QLatin1String(data))
            .arg(qtde, 0, 'f', 4)
            .arg(qtde * custo, 0, 'f', 4)
            .arg(custo, 0, 'f', 4)
            .arg(QLatin1String(letra));
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
}

}  // namespace kv::test
