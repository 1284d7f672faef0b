/*
 * Maps the purchases code kind, trimmed on construction, to a PRODUTOS column name; an unknown
 * kind gives an empty string, which the caller has to handle.
 */
#include "purchasing/TSetaCampo.h"

#include "common/ConfiguracaoEmpresa.h"

namespace kv::purchasing {

TSetaCampo::TSetaCampo() : TSetaCampo(configuracaoEmpresa().tipoCodigoCompras) {}

TSetaCampo::TSetaCampo(const QString& tipoCodigo) : TipoCodigo(tipoCodigo.trimmed())
{
    guardar();
}

QString TSetaCampo::NomeCampo() const
{
    if (TipoCodigo == QLatin1String("0") || TipoCodigo == QLatin1String("1"))
        return QStringLiteral("PR_CODIGO");
    if (TipoCodigo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (TipoCodigo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (TipoCodigo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (TipoCodigo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    return {};
}

// Both copies are set at construction only: a later change of TipoCodigo shows in NomeCampo() but
// not in them.
void TSetaCampo::guardar()
{
    CampoProduto = NomeCampo();
    Campo = CampoProduto;
}

}  // namespace kv::purchasing
