/*
 * Supplies the captions of a two-choice company copy window and passes the chosen copy on to
 * ExpenseRevenueCopy.
 */
#include "registries/forms/TFrmCopiaDespRec.h"

#include "registries/ExpenseRevenueCopy.h"

namespace kv::registries {

TFrmCopiaDespRec::TFrmCopiaDespRec(QWidget* parent)
    : CompanyCopyWindow(QStringLiteral("FrmCopiaDespRec"), QStringLiteral("Copiar Despesa / Receita"),
                        QStringLiteral("Despesas"), QStringLiteral("Receitas"), parent)
{
}

// The flag follows the order of the captions given to the constructor: true copies Despesas, false
// Receitas. Swapping one without the other would copy the wrong kind.
copia::Resultado TFrmCopiaDespRec::copiar(bool primeiro, const QString& origem, const QString& destino,
                                          const copia::ValidadorEmpresa& validar)
{
    return ExpenseRevenueCopy::copiar(primeiro ? ExpenseRevenueCopy::Tipo::Despesas
                                               : ExpenseRevenueCopy::Tipo::Receitas,
                                      origem, destino, validar);
}

}  // namespace kv::registries
