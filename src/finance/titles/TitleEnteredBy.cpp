/*
 * Stamps an existing title row by its key in one statement, so it runs after the title's insert; a
 * missing user is bound as an int-typed null.
 */
#include "finance/titles/TitleEnteredBy.h"

#include "finance/titles/TitleStatements.h"

namespace kv::finance::titles {

void registrarLancamento(const QString& tabela, int titulo, int usuario)
{
    executarTitulos(QStringLiteral("update %1 set US_REGISTRO_LANCAMENTO = :U where TI_REGISTRO = :T").arg(tabela),
                    {{QStringLiteral("U"), usuario > 0 ? QVariant(usuario) : QVariant(QMetaType::fromType<int>())},
                     {QStringLiteral("T"), titulo}});
}

}  // namespace kv::finance::titles
