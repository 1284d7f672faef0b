#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kv::registries {

// Moving a supplier's payable titles (FORTITULOS) to another supplier.
class SupplierTitleMove {
public:
    struct Fornecedor {
        int chave = 0;
        QString reduzido;
        QString fantasia;
    };

    // The supplier of the supplier-registry company with that reduced code.
    static std::optional<Fornecedor> porReduzido(const QString& reduzido, const QString& empresaCadastro);
    // The supplier with that key, in the supplier-registry company.
    static std::optional<Fornecedor> porChave(int chave, const QString& empresaCadastro);

    // The old supplier's titles of the given companies (TI_DTAEMISSAO,
    // TI_DUPLICATA, TI_VLRTITULO, TI_DTAVENCIMENTO, TI_DTABAIXA).
    static QList<QVariantMap> titulos(int fornecedor, const QStringList& empresas);

    // The messages of the dialog's OK when it refuses, empty when the move
    // may go on.
    static QString recusa(int antigo, int novo);

    // Moves every title of the old supplier, settled or open, in the given
    // companies, in one transaction; the number of titles moved. Throws
    // db::DatabaseError (nothing moved).
    static int mover(int antigo, int novo, const QStringList& empresas);
};

}  // namespace kv::registries
