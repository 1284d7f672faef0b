/*
 * Compares the trimmed code kind as text at every call: " 3 " gives PR_CHAVE02, while "0", "1",
 * "03" and an empty kind all fall through to PR_CODIGO.
 */
#include "purchasing/ColunaCodigoCompras.h"

#include "common/ConfiguracaoEmpresa.h"

namespace kv::purchasing {

QString colunaCodigoCompras()
{
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras.trimmed();
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    return QStringLiteral("PR_CODIGO");
}

}  // namespace kv::purchasing
