#pragma once

#include "ui/TKvQuery.h"

#include <functional>

namespace kv::registries {

// The seller's audited cached-update query. A new seller is inserted with
// its key left to the database and read back from the same statement
// (RETURNING), so two sellers of the same code in different companies cannot
// be mixed up; then, in the same transaction, its audit rows and the rows
// that hang on the seller (its notes) are written for that key. Edits and
// deletes are logged as any audited query logs them, under VE_CODIGO.
class SellerDataSet : public ui::TKvQuery {
    Q_OBJECT
public:
    explicit SellerDataSet(QObject* parent = nullptr);

    static QStringList colunas();

    // Runs inside the save's transaction after a new seller's row was
    // inserted, with its key.
    std::function<void(int veRegistro, db::Transaction&)> aposInserir;

    // Whether the commission rate is read at all. Without it the row comes
    // with VE_COMISSAO null and a modify leaves the stored rate alone, so a
    // user who may not see the rate never receives it nor overwrites it.
    // Takes effect at the next open.
    void setComissaoCarregada(bool carregada);
    bool comissaoCarregada() const { return comissaoCarregada_; }
    // The key of the last seller inserted (0 before any).
    int chaveInserida() const { return chaveInserida_; }

protected:
    void applyChange(const RowChange& change, db::Transaction& transaction) override;

private:
    void montarComandos();

    int chaveInserida_ = 0;
    bool comissaoCarregada_ = false;
};

}  // namespace kv::registries
