/*
 * Normalises a typed company code, then tests it against the user's freshly loaded companies.
 */
#include "users/CompanyAccess.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "platform/MessageService.h"
#include "users/TDadosUsuario.h"

namespace kv::users {

CompanyAccess checkCompanyAccess(TDadosUsuario& dados, const QString& codigo, QString* validada)
{
    if (codigo.trimmed().isEmpty())
        return CompanyAccess::Blank;
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(codigo));
    // Padded to match the stored form: "7" becomes "0007"; longer numbers are not cut.
    const QString empresa = QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
    // Filled before the check, so a refused code is returned too.
    if (validada)
        *validada = empresa;

    dados.PegarEmpresas();
    if (dados.Empresas.contains(empresa))
        return CompanyAccess::Allowed;
    // With every company allowed, a miss can only mean an unknown code.
    if (dados.TodasEmpresas)
        return CompanyAccess::NotACompany;
    MessageService::error(PegarNomeModulo(),
                          QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
    return CompanyAccess::Refused;
}

}  // namespace kv::users
