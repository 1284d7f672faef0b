#pragma once

#include "sales/OrderRow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kv::ui {
class ReportDocument;
}

namespace kv::sales {

// "Relação de Pedido por Produtos": each product ordered in a range of issue
// dates with its balance before and after the range.
class OrdersByProductReport {
public:
    struct Statement {
        QString sql;
        QVariantMap params;
    };
    // "A Data Inicial Informada é Invalida" / "A Data Final Informada é Invalida".
    static std::optional<QString> verificar(const QString& inicial, const QString& final_);
    // The call of the procedure with the day before the start and the end.
    static Statement montar(const QDate& inicio, const QDate& fim, bool porCodigo);
    static QList<OrderRow> linhas(const QDate& inicio, const QDate& fim, bool porCodigo);
    static ui::ReportDocument relatorio(const QList<OrderRow>& linhas, const QString& inicial, const QString& final_,
                                        const QString& usuario);
};

}  // namespace kv::sales
