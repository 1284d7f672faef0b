/*
 * Settles which product column and which company's product table a query should use, falling back
 * to PR_CODIGO or to the company itself.
 */
#include "stock/ColunasProduto.h"

#include "common/BusinessLookups.h"

#include <QStringList>

namespace kv::stock {

QString ColunaCodigoProduto(const QString& campo)
{
    static const QStringList colunas{QStringLiteral("PR_CODIGO"), QStringLiteral("PR_CHAVE01"),
                                     QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"),
                                     QStringLiteral("PR_BARRAS")};
    // Trimming and upper-casing come before the test, so " pr_barras " is accepted as PR_BARRAS.
    const QString c = campo.trimmed().toUpper();
    return colunas.contains(c) ? c : QStringLiteral("PR_CODIGO");
}

QString EmpresaDosProdutos(const QString& empresa)
{
    const QString tabela = EmpresaProdutos(empresa).trimmed();
    return tabela.isEmpty() ? empresa : tabela;
}

}  // namespace kv::stock
