#pragma once

#include <QString>

namespace kv::registries {

// Chooses the PRODUTOS column by which users type a product's code, from the
// configured purchases product-code kind.
class TCampo {
public:
    TCampo();
    virtual ~TCampo() = default;

    // The column for the kind ("0"/"1" PR_CODIGO, "2".."4" PR_CHAVE01..03,
    // "5" PR_BARRAS); empty for any other kind.
    static QString colunaDoTipo(const QString& tipo);
    // The column under the selected company's purchases kind.
    virtual QString NomeCampo() const;

    QString Campo;
};

}  // namespace kv::registries
