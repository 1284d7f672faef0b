/*
 * Carries a registry's item rows through reopening, saving and discarding, on a data set it does
 * not own. A save calls gravar() inside the caller's transaction and confirmar() once that has
 * been committed.
 */
#include "reportgen/forms/RegistryItems.h"

#include "db/DataSet.h"

namespace kv::reportgen {

void ItensDoCadastro::abrir(const QVariant& chave)
{
    itens_.cancelUpdates();
    itens_.close();
    itens_.setParam(QStringLiteral("Registro"), chave.isValid() ? chave : QVariant(0));
    itens_.open();
}

void ItensDoCadastro::gravar(db::Transaction& t, const QVariant& chave)
{
    itens_.checkBrowseMode();
    const int voltar = itens_.recNo();
    for (int r = 1; r <= itens_.recordCount(); ++r) {
        itens_.setRecNo(r);
        // Rows that already bear the key are left alone, so they gain no needless edit.
        if (itens_.value(campoChave_) != chave) {
            itens_.edit();
            itens_.setValue(campoChave_, chave);
            itens_.post();
        }
    }
    if (voltar > 0)
        itens_.setRecNo(voltar);
    itens_.applyUpdates(t);
}

void ItensDoCadastro::confirmar()
{
    itens_.commitUpdates();
}

void ItensDoCadastro::descartar()
{
    itens_.cancelUpdates();
}

}  // namespace kv::reportgen
