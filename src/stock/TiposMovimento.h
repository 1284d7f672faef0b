#pragma once

#include <QString>

namespace kv::db {
class UnitOfWork;
}

namespace kv::stock {

struct TipoMovimento {
    int EMT_REGISTRO = 0;  // 0: the database assigns the next free number
    QString EMT_DESCRICAO;
    QString EMT_TIPO = QStringLiteral("E");
    QString EMT_MOVIMENTA_ESTOQUE = QStringLiteral("S");
    QString EMT_INVENTARIO_FINAL = QStringLiteral("N");
};

inline const QString kCodigoJaAtribuido = QStringLiteral("Código já atribuído para outro cadastro.");

// The message refusing a typed code held by another type: any holder while
// inserting, a holder other than the edited type's own code while editing.
QString RecusaCodigoTipo(int codigo, bool inserindo, int codigoEditado);

// "Final" as stored: only an inventory type keeps it checked.
QString InventarioFinal(const QString& tipo, const QString& final);

// The next number the database hands out that no type holds.
int ProximoCodigoTipoMovimento();

// Whether any movement uses the type (it cannot be deleted then).
bool TipoMovimentoEmUso(int codigo);

// Writes the type in the caller's unit of work and returns its number. Only
// an inventory type keeps "Final" checked. A code taken meanwhile fails at
// the key with the text of a taken code, nothing written.
int GravarTipoMovimento(TipoMovimento t, bool inserindo, int codigoEditado, db::UnitOfWork& work);

// Deletes an unused type; a used one is refused by the database's key.
void ExcluirTipoMovimento(int codigo, db::UnitOfWork& work);

}  // namespace kv::stock
