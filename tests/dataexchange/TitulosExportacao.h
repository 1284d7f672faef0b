#pragma once

#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QList>

#include <gtest/gtest.h>

#include <utility>

// The titles the export tests read, written by the title writers of the
// payables and receivables.
namespace kv::dataexchange::fixture {

// A payable title of supplier 5 (a receivable of client 6) due a month
// after its issue, one line per (description, value) of code 003.012;
// `completo` gives it the type, cost centre and bank account.
inline void GravarTituloExportado(int registro, const char* empresa, const char* duplicata, const QDate& emissao,
                                  const QList<std::pair<const char*, int>>& linhas, bool completo = false,
                                  bool pagar = true)
{
    finance::receivables::TIncluiContasApagar p;
    finance::receivables::TIncluiContasAReceber r;
    finance::receivables::TitleCreationBase& t =
        pagar ? static_cast<finance::receivables::TitleCreationBase&>(p) : r;
    p.Fornecedor = 5;
    r.Cliente = 6;
    t.Registro = registro;
    t.Empresa = QString::fromLatin1(empresa);
    t.Duplicata = QString::fromLatin1(duplicata);
    t.Parcela = t.TotalParcelas = 1;
    t.DataEmissao = emissao;
    t.DataVencimento = emissao.addMonths(1);
    if (completo) {
        t.Tipo = 1;
        t.CentroCusto = 4;
        t.Conta = 9;
    }
    Decimal valor;
    for (const auto& l : linhas)
        valor += Decimal(l.second);
    t.ValorTitulo = t.ValorTotal = valor;
    t.Baixado = QStringLiteral("N");
    t.MontarTitulo();
    for (const auto& [descricao, v] : linhas) {
        t.ValorTotal = Decimal(v);
        t.ItemDescricao = QString::fromLatin1(descricao);
        p.ItemDespesa = r.ItemReceita = QStringLiteral("003012");
        t.IncluirItem();
        ++t.Item;
    }
    ASSERT_TRUE(t.Gravar()) << t.Erro.toStdString();
}

}  // namespace kv::dataexchange::fixture
