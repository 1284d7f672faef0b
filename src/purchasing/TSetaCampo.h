#pragma once

#include <QString>

namespace kv::purchasing {

// The PRODUTOS column purchasing uses as the product code. The base yields
// no column; TSetaCampo maps the company's purchases code kind.
class TCampo {
public:
    virtual ~TCampo() = default;
    virtual QString NomeCampo() const { return {}; }
    QString Campo;  // the name as last kept
};

class TSetaCampo : public TCampo {
public:
    // Takes the kind of the current company's configuration.
    TSetaCampo();
    explicit TSetaCampo(const QString& tipoCodigo);

    // '0' and '1' PR_CODIGO, '2' PR_CHAVE01, '3' PR_CHAVE02, '4' PR_CHAVE03,
    // '5' PR_BARRAS; anything else no column.
    QString NomeCampo() const override;

    QString TipoCodigo;
    QString CampoProduto;

private:
    void guardar();
};

}  // namespace kv::purchasing
