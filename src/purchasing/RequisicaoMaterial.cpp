/*
 * Keeps the item numbers of a requisition in memory and turns its dates and situation codes into
 * priorities, texts and permissions. Nothing here reads or writes the database.
 */
#include "purchasing/RequisicaoMaterial.h"

#include <algorithm>
#include <cmath>

namespace kv::purchasing {

// The pointer goes into the vector itens, so it must not be kept across an insertion, a removal or
// a sort.
ItemRequisicao* RequisicaoMaterial::ItemPorNumero(int itItem)
{
    for (ItemRequisicao& i : itens)
        if (i.IT_ITEM == itItem)
            return &i;
    return nullptr;
}

void RequisicaoMaterial::ExcluirItem(int itItem)
{
    std::erase_if(itens, [itItem](const ItemRequisicao& i) { return i.IT_ITEM == itItem; });
    // Sorting first makes the new numbers follow the old ones: with 1, 2, 3, 4 and 2 removed, 3
    // becomes 2 and 4 becomes 3.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemRequisicao& a, const ItemRequisicao& b) { return a.IT_ITEM < b.IT_ITEM; });
    int numero = 0;
    for (ItemRequisicao& i : itens)
        i.IT_ITEM = ++numero;
}

int PrioridadePorPrazo(const QDateTime& solicitada, const QDateTime& entrega)
{
    // Seconds keep the part of a day: 10 days and 12 hours give 10.5, which rounds to 10 and is
    // still high; 11.5 gives 12, medium.
    const double dias = double(solicitada.secsTo(entrega)) / 86400.0;
    const double inteiros = std::nearbyint(dias);  // the default rounding mode: halves to even
    if (inteiros <= 10)
        return PrioridadeAlta;
    if (inteiros <= 20)
        return PrioridadeMedia;
    return PrioridadeBaixa;
}

QString TextoPrioridade(int prioridade)
{
    switch (prioridade) {
    case PrioridadeBaixa:
        return QStringLiteral("Baixa");
    case PrioridadeMedia:
        return QString::fromUtf8("Média");
    case PrioridadeAlta:
        return QStringLiteral("Alta");
    default:
        return {};
    }
}

QString SituacaoRequisicao(int situacao)
{
    static const char* const textos[] = {"Stand By", "Comprando Parcialmente", "Comprando", "Rejeitada",
                                         "Atendida", "Atendida Parcialmente"};
    return situacao >= 0 && situacao < int(std::size(textos)) ? QString::fromUtf8(textos[situacao])
                                                              : QString();
}

QString SituacaoNoFormulario(int situacao)
{
    static const char* const textos[] = {"Stand By", "Comprada parcialmente", "Comprada", "Rejeitada"};
    return situacao >= 0 && situacao < int(std::size(textos)) ? QString::fromUtf8(textos[situacao])
                                                              : QString();
}

// The notice doubles as the result: each branch sets or clears it, so an old text cannot block the
// edit.
bool RequisicaoEditavel(int situacao, QString& aviso)
{
    if (situacao == 2)
        aviso = QString::fromUtf8("Requisição já aprovada!!! Impossível editar!");
    else if (situacao == 1)
        aviso = QString::fromUtf8("Requisição aprovada parcialmente!!! Impossível editar!");
    else
        aviso.clear();
    return aviso.isEmpty();
}

bool RequisicaoExcluivel(int situacao, QString& aviso)
{
    // Stricter than editing: situation 3 may be edited but not deleted.
    aviso = situacao == 0 ? QString() : QString::fromUtf8("Requisição já Baixada!!! Impossível excluir.!");
    return aviso.isEmpty();
}

}  // namespace kv::purchasing
