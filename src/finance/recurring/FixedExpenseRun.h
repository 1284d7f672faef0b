#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace kv::finance::recurring {

// The period run of the fixed expenses: one payable title for each due date
// of each fixed expense of the current company (or of one supplier) in a
// period, honouring the expense's month, its period and the closed months;
// a forecast title of that date, value and supplier becomes the definitive
// one instead of a second title. One unit of work: a failure writes none.
class FixedExpenseRun {
public:
    struct Pedido {
        QString inicio, fim, emissao;  // "dd/mm/yyyy" as typed
        int fornecedor = 0;            // 0 for every supplier
    };
    // Shown with each expense the run reaches: its description and the
    // titles written so far.
    using Progresso = std::function<void(const QString& descricao, int gerados)>;

    // The due dates of an expense of month `mes` (0 every month) and day
    // `dia` a period of `inicio`..`fim` considers, before the period, the
    // expense's own dates and the closed months are weighed.
    static QList<QDate> candidatos(const QDate& inicio, const QDate& fim, int mes, int dia);

    // Checks the dates (messages through the message service, the closed
    // start month asked), then writes the titles. Returns the number of
    // titles written, or -1 when the run stopped before writing.
    static int gerar(const Pedido& pedido, const Progresso& progresso = {});
};

}  // namespace kv::finance::recurring
