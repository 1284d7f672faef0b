/*
 * Turns the configured product-code kind into the PRODUTOS column to search by.
 */
#include "registries/TCampo.h"

#include "common/ConfiguracaoEmpresa.h"

namespace kv::registries {

// A virtual call in a constructor runs this class's own NomeCampo, not an override. Campo keeps
// the column found at construction.
TCampo::TCampo() : Campo(NomeCampo()) {}

QString TCampo::colunaDoTipo(const QString& tipo)
{
    bool ok = false;
    switch (tipo.trimmed().toInt(&ok)) {
    case 0:
    case 1:
        // toInt also returns 0 for text that is no number, so ok tells "0" from "abc".
        return ok ? QStringLiteral("PR_CODIGO") : QString();
    case 2:
        return QStringLiteral("PR_CHAVE01");
    case 3:
        return QStringLiteral("PR_CHAVE02");
    case 4:
        return QStringLiteral("PR_CHAVE03");
    case 5:
        return QStringLiteral("PR_BARRAS");
    default:
        return {};
    }
}

QString TCampo::NomeCampo() const
{
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras;
    // A company with no kind configured types the plain code.
    return tipo.trimmed().isEmpty() ? QStringLiteral("PR_CODIGO") : colunaDoTipo(tipo);
}

}  // namespace kv::registries
