#pragma once

#include <QString>

namespace kv::registries {

// The searches of the revenue, cost-centre, withheld-tax, ICMS and
// operation-nature registries: each shows the generic search and returns the
// chosen row's key (empty when cancelled). `formCadastro` is the registry form
// that the search's register button opens.
QString PesquisaReceita(const QString& empresa, const QString& formCadastro, QString* codigo = nullptr);
QString PesquisaDepartamento(const QString& empresa, QString* codigo = nullptr);
QString PesquisaDespesa(const QString& empresa, QString* codigo = nullptr);
QString PesquisaFornecedorReduzido(const QString& empresa, const QString& formCadastro,
                                   QString* reduzido = nullptr);
QString PesquisaImpostoContasPagar();
QString PesquisaFatorICMS();
QString PesquisaSituacaoTributariaICMS();
QString PesquisaNaturezaOperacao();
QString PesquisaEmpresa(QString* razao = nullptr);
QString PesquisaSimplesIcms();
// The municipalities (codes above 100): the chosen MU_CODIGOMUNICIPIO.
QString PesquisaMunicipio();

// The chart-of-accounts search: the chosen account's reduced code (Pl_Cta),
// empty when cancelled or when the chart cannot be opened.
QString PesquisarPlanoContas();

}  // namespace kv::registries
