#include "common/TSelectParams.h"

namespace kv {

void PreencherSelectParams(TSelectParams& params, const QString& tabela, const QString& campoCodigo,
                           const QString& campoDescricao, const QString& campoPesquisa, const QString& valor,
                           const QString& empresa, const QString& complemento, bool numerico)
{
    params.Tabela = tabela;
    params.CampoCodigo = campoCodigo;
    params.CampoDescricao = campoDescricao;
    params.CampoPesquisa = campoPesquisa;
    params.Valor = valor;
    params.Empresa = empresa;
    params.Complemento = complemento;
    params.Numerico = numerico;
}

}  // namespace kv
