#include "finance/bank/TitleCompanyAccess.h"

#include "users/TDadosUsuario.h"

namespace kv::finance::bank {

bool podeBaixarNaEmpresa(const QString& empresa)
{
    users::TDadosUsuario& dados = users::dadosUsuario();
    dados.PegarEmpresas();
    return dados.Empresas.contains(empresa.trimmed());
}

QString textoSemDireitoNaEmpresa()
{
    return QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!");
}

}  // namespace kv::finance::bank
