#pragma once

#include <QString>

namespace kv {

// What PesquisarCodigo looks up: CampoCodigo and CampoDescricao of the Tabela
// row whose CampoPesquisa equals Valor (numeric when Numerico), limited to a
// company when Empresa is given and by the SQL condition Complemento.
struct TSelectParams {
    QString Tabela;
    QString CampoCodigo;
    QString CampoDescricao;
    QString CampoPesquisa;
    QString Valor;
    QString Empresa;
    QString Complemento;
    bool Numerico = false;
};

void PreencherSelectParams(TSelectParams& params, const QString& tabela, const QString& campoCodigo,
                           const QString& campoDescricao, const QString& campoPesquisa, const QString& valor,
                           const QString& empresa, const QString& complemento, bool numerico);

}  // namespace kv
