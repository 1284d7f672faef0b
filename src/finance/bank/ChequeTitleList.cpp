#include "finance/bank/ChequeTitleList.h"

#include "finance/receivables/FinancialRoutines.h"
#include "ui/NumberMask.h"

#include <algorithm>

namespace kv::finance::bank {

bool ChequeTitleList::adicionar(int titulo)
{
    if (std::any_of(titulos_.begin(), titulos_.end(),
                    [titulo](const auto& t) { return t.linha.titulo == titulo; }))
        return false;
    const std::optional<ChequeIssue::Titulo> t = ChequeIssue::titulo(titulo);
    if (!t || t->baixado)
        return false;
    titulos_ << *t;
    total_ += t->linha.valor;
    mexida_ = true;
    return true;
}

void ChequeTitleList::remover(const QList<int>& linhas)
{
    QList<int> ordem = linhas;
    std::sort(ordem.begin(), ordem.end(), std::greater<>());
    ordem.erase(std::unique(ordem.begin(), ordem.end()), ordem.end());
    for (int i : ordem) {
        if (i < 0 || i >= titulos_.size())
            continue;
        // What the line shows is what leaves the total, as the user saw it.
        total_ -= ChequeIssue::valorDoTexto(titulos_.at(i).linha.texto);
        titulos_.removeAt(i);
        mexida_ = true;
    }
}

void ChequeTitleList::limpar()
{
    titulos_.clear();
    total_ = Decimal();
    mexida_ = false;
}

QList<ChequeIssue::Linha> ChequeTitleList::linhas() const
{
    QList<ChequeIssue::Linha> l;
    for (const auto& t : titulos_)
        l << t.linha;
    return l;
}

QStringList ChequeTitleList::textos() const
{
    QStringList l;
    for (const auto& t : titulos_)
        l << t.linha.texto;
    return l;
}

QString ChequeTitleList::rotuloTotal() const
{
    return mexida_ ? QStringLiteral("Total dos Lançamentos -> ") +
                         ui::formatNumber(total_, QStringLiteral("###,###,###,##0.00"))
                   : QStringLiteral("Total dos Lançamentos ->");
}

QString ChequeTitleList::empresa() const
{
    return receivables::VerificarEmpresaTitulos(textos());
}

}  // namespace kv::finance::bank
