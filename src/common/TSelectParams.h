#pragma once

#include <QString>
#include <QVariant>

#include <optional>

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

// The row PesquisarCodigo shows: its code and its description.
struct SelectParamsRow {
    QVariant codigo;
    QString descricao;
};

// Reads that row on the second connection, the value and the company bound;
// nothing when no row matches. Database errors propagate as DatabaseError.
std::optional<SelectParamsRow> LerSelectParams(const TSelectParams& params);

}  // namespace kv
