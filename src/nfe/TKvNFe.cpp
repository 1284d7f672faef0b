/*
 * Keeps an NF-e's items, instalments and references in lists that own them and lends plain
 * pointers by index, which stay valid while a list grows because each entry is a separate heap
 * object.
 */
#include "nfe/TKvNFe.h"

namespace kv::nfe {

namespace {

template <typename T>
T* entrada(const std::vector<std::unique_ptr<T>>& lista, int indice)
{
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (indice < 0 || indice >= int(lista.size()))
        return nullptr;
    return lista[std::size_t(indice)].get();
}

}  // namespace

void TKvNFe::AddItem(std::unique_ptr<TNFeDadosDoItem> item)
{
    if (item)
        itens_.push_back(std::move(item));
}

void TKvNFe::AddCobranca(std::unique_ptr<TNFeDadosCobranca> cobranca)
{
    if (cobranca)
        cobrancas_.push_back(std::move(cobranca));
}

void TKvNFe::AddNRef(std::unique_ptr<TNFeDadosNRef> nref)
{
    if (nref)
        nrefs_.push_back(std::move(nref));
}

TNFeDadosDoItem* TKvNFe::Item(int indice) const
{
    return entrada(itens_, indice);
}

TNFeDadosCobranca* TKvNFe::Cobranca(int indice) const
{
    return entrada(cobrancas_, indice);
}

TNFeDadosNRef* TKvNFe::NRef(int indice) const
{
    return entrada(nrefs_, indice);
}

}  // namespace kv::nfe
