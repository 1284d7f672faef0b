/*
 * Lets a form ask the user to pick one record and hands the choice back to the calling code. Each
 * search is a free function: inputs come in as constant references, ints or bools, and the choice
 * goes out through non-constant QString references or, for three of the sales searches, partly as
 * an int return value. executarPreset takes a search by name, executarPesquisa runs a descriptor
 * that the caller already holds, and the Pesquisa functions give single searches a signature of
 * their own. The Pegar functions start from a typed code and need the user only when several rows
 * share it. Nearly all parameters are QString, so the compiler accepts two inputs in the wrong
 * order.
 */
#pragma once

#include "ui/SearchPresets.h"

#include <QString>

namespace kv::ui {

// Runs a preset of the table (ui/SearchPresets.h) through the generic search
// form: the descriptor the row gives, shown modally, and the results by the
// row's rule. Errors of the search reach the caller after the descriptor is
// freed. An unknown preset name shows nothing and gives empty results.
PresetResults executarPreset(const QString& rotina, const PresetArgs& args);

// A forward declaration is enough because the type is used here only by reference. Code that
// creates a descriptor to pass in must include the full class definition. The declaration stands
// inside kv::ui, so it names kv::ui::TSearchQuery and not a global class.
class TSearchQuery;
// A form's own search, outside the table: runs the descriptor on a data set
// of the call's own when it has none and gives the standard results,
// codigo = trimmed Chave + trimmed Auxiliar, registro = Registro.
void executarPesquisa(TSearchQuery& pesquisa, QString& codigo, QString& registro);

// The named presets. F (formCadastro) is the registry form the search's
// "Cadastro" button opens (empty disables it); C receives the code and R the
// registry number, both empty (or 0) after a cancelled search.
void PesquisaPedidoCompra(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro);
// The outputs replace what the caller's variables held, also on a cancel: a codigo of "123" comes
// back empty when the user closes the search without choosing. A form that wants to keep its old
// value passes local variables and copies them over after checking that something was chosen.
void PesquisaEmpresa(const QString& formCadastro, QString& codigo, QString& registro);
// Pass two different variables for codigo and registro. Both are plain references, so one variable
// given twice can hold only one of the two values afterwards. A temporary or a string literal does
// not bind to either.
void PesquisaDivisao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaTipoMovimentoInventario(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaTipoMovimentoAjuste(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaRequisicao(const QString& formCadastro, QString& codigo, QString& registro);
// The filter fornecedor stands before codigo here, while PesquisaContaFornecedor and
// PesquisaContatoFornecedor take it after. Both are QStrings, so a call copied from one of those
// still compiles with the supplier variable in the output position.
void PesquisaNotaEntrada(const QString& formCadastro, const QString& fornecedor, QString& codigo,
                         QString& registro);
void PesquisaEntradaAvulsa(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaSaidaAvulsa(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaProcessoImportacao(const QString& formCadastro, QString& codigo, QString& registro);
// tipoNota is an input although it stands between the two outputs. Only the const in the signature
// tells them apart; at the call site all four arguments look alike.
void PesquisaNotaSaida(const QString& formCadastro, QString& codigo, const QString& tipoNota,
                       QString& registro);
void PesquisaNotaEntradaProduto(const QString& formCadastro, QString& codigo, QString& registro);
// There is no registro parameter: the number is the return value, 0 after a cancelled search, and
// codigo is still written through its reference. Ignoring the return value therefore loses the
// number but not the code.
int PesquisaPedidoVenda(const QString& formCadastro, QString& codigo);
int PesquisaPedidoVendaRegistro(const QString& formCadastro, QString& codigo);
int PesquisaOrcamentoVenda(const QString& formCadastro, QString& codigo);
void PesquisaOperacaoCompra(const QString& formCadastro, QString& codigo, QString& registro);
// porRegistro is text and not a bool, and it follows empresa, which is text too, so exchanging the
// two goes unnoticed by the compiler. PesquisaOperacaoSaida has the same parameter list, so a call
// moved between the two needs only the name changed.
void PesquisaOperacaoEntrada(const QString& formCadastro, QString& codigo, const QString& empresa,
                             const QString& porRegistro, QString& registro);
void PesquisaOperacaoSaida(const QString& formCadastro, QString& codigo, const QString& empresa,
                           const QString& porRegistro, QString& registro);
void PesquisaFornecedor(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaFornecedorReduzido(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro);
void PesquisaCliente(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaClienteRetornaReduzido(const QString& formCadastro, QString& codigo, QString& registro);
// registroVendedor is an input and registro the output. When the seller comes from a typed code,
// PegarRegistroVendedor gives the registry number, but it can also give "0" or an empty string, so
// check its result before filtering with it.
void PesquisaClienteVendedor(const QString& formCadastro, QString& codigo, const QString& registroVendedor,
                             QString& registro);
// No parameter has a default value, so ignorado must be supplied even by callers with nothing to
// put there. Leaving it out does not compile, since registro would then be missing.
void PesquisaClienteReduzido(const QString& formCadastro, QString& codigo, const QString& empresa,
                             const QString& ignorado, QString& registro);
void PesquisaClienteAtivo(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaFormaPagamento(const QString& formCadastro, QString& codigo, QString& registro);
// The third argument is porRegistro here but empresa in PesquisaDepartamentoEmpresa and
// PesquisaDepartamentoCodigo. All three functions have the same parameter types, so changing from
// one to another means checking that argument by hand.
void PesquisaDepartamento(const QString& formCadastro, QString& codigo, const QString& porRegistro,
                          QString& registro);
void PesquisaDespesa(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro);
// Takes the same parameters as PesquisaDespesa, so the name alone decides which search runs.
// PesquisaReceita and PesquisaReceitaEmpresa form the same kind of pair.
void PesquisaDespesaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                            QString& registro);
void PesquisaReceita(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro);
void PesquisaReceitaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                            QString& registro);
// comEmpresa is a QString beside empresa, not a bool. Keep the order empresa, then comEmpresa,
// because an exchange compiles.
void PesquisaTipo(const QString& formCadastro, QString& codigo, const QString& empresa,
                  const QString& comEmpresa, QString& registro);
void PesquisaContaFornecedor(const QString& formCadastro, QString& codigo, const QString& fornecedor,
                             QString& registro);
void PesquisaContaCorrente(const QString& formCadastro, QString& codigo, QString& registro);
// Gives back only the code. A caller that also needs the registry number uses
// PesquisaContaCorrente, which has the extra output.
void PesquisaContaCorrenteCodigo(const QString& formCadastro, QString& codigo);
void PesquisaOperacaoMercantil(const QString& formCadastro, QString& codigo, const QString& empresa,
                               QString& registro);
void PesquisaOperacaoEstoque(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaNaturezaOperacao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaClassificacaoFiscal(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaGrupoProduto(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro);
void PesquisaContatoFornecedor(const QString& formCadastro, QString& codigo, const QString& fornecedor,
                               QString& registro);
void PesquisaContatoCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                            QString& registro);
// item takes the place that codigo has in the other searches and is an output. numero is an int,
// which guards its own position, but empresa and primeiro after it are both text and can be
// exchanged unnoticed.
void PesquisaItemAprovadoCotacao(const QString& formCadastro, QString& item, int numero,
                                 const QString& empresa, const QString& primeiro, QString& registro);
void PesquisaCotacao(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro);
void PesquisaEnderecoCobrancaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                     QString& registro);
// Three text filters follow codigo, in the order tipoProduto, empresa, campoStatus.
// PesquisaProdutoVendas repeats this list exactly, while PesquisaServico takes tipoProduto alone.
void PesquisaProduto(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                     const QString& empresa, const QString& campoStatus, QString& registro);
void PesquisaProdutoVendas(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                           const QString& empresa, const QString& campoStatus, QString& registro);
// Has neither formCadastro nor codigo: the first argument is already a search input, and only
// registro comes back. The bool needs care, because a string literal in its place converts
// silently to true, whatever its text.
void PesquisaProdutoPorCampo(const QString& coluna, const QString& valor, bool pesquisarAoAbrir,
                             QString& registro);
void PesquisaServico(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                     QString& registro);
void PesquisaObservacaoCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                               QString& registro);
void PesquisaClassificacaoObservacao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaComprador(const QString& formCadastro, QString& codigo, const QString& empresa,
                       QString& registro);
void PesquisaSituacaoTributariaICMS(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaSituacaoTributariaPisCofins(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaTransportadora(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaMotivoReprovacao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaLayout(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaAtividade(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaNivel(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaVendedor(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaGerenteVendas(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaGerenteVendasEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                  QString& registro);
void PesquisaPedidoVendaSimples(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaPedidoPendente(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaPedidoPendenteCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                                   QString& registro);
void PesquisaBanco(const QString& formCadastro, QString& codigo, QString& registro);
// cliente is an int here and in the next two searches, while PesquisaContatoCliente takes it as
// text. A form holding text has to convert it: QString::toInt gives 0 for "12A" as well as for an
// empty string, so use its ok argument where 0 must not pass for a client.
void PesquisaEnderecoCobrancaCliente(const QString& formCadastro, QString& codigo, int cliente,
                                     QString& registro);
void PesquisaEnderecoEntregaCliente(const QString& formCadastro, QString& codigo, int cliente,
                                    QString& registro);
void PesquisaEnderecoFaturamentoCliente(const QString& formCadastro, QString& codigo, int cliente,
                                        QString& registro);
void PesquisaCarimbo(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaObservacaoPadrao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaDadosCobrancaCliente(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaFatorICMS(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaIndiceEconomico(const QString& formCadastro, QString& codigo, QString& registro);
// codigoVendedor is an input, despite standing first where other searches take formCadastro. The
// bool is the same kind of switch as in PesquisaProdutoPorCampo, and the only output is registro.
void PesquisaVendedorMesmoCodigo(const QString& codigoVendedor, bool pesquisarAoAbrir, QString& registro);
void PesquisaClienteMesmoReduzido(const QString& reduzido, bool pesquisarAoAbrir, QString& registro);
// Unlike the client search above, this one has no pesquisarAoAbrir, so its caller cannot choose
// that behaviour.
void PesquisaFornecedorMesmoReduzido(const QString& reduzido, QString& registro);
void PesquisaGrupoDespesa(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro);
void PesquisaGrupoReceita(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro);
void PesquisaTabelaComissao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaConfiguracao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaFechamentoMensal(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaAdicionalComissao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaImpostoContasPagar(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaLayoutArquivoTexto(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaDepartamentoEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                 QString& registro);
void PesquisaMotivoRequisicao(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaTipoMovimentoEstoque(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaMotivoCancelamento(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaRequisicaoAprovada(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaUsuario(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaControleSerie(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaSituacaoTributariaIPI(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaCodigoSituacaoTributariaICMS(const QString& formCadastro, QString& codigo, QString& registro);
// empresa is an int here, while PesquisaEnderecoCobrancaEmpresa takes it as text. Code that calls
// both with the same company needs it in both forms.
void PesquisaEnderecoEntregaEmpresa(const QString& formCadastro, QString& codigo, int empresa,
                                    QString& registro);
void PesquisaDepartamentoCodigo(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro);
void PesquisaOrdemServico(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaFonteDados(const QString& formCadastro, QString& codigo, QString& registro);
void PesquisaLancamentoBancario(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro);
void PesquisaCertificadoQualidade(const QString& formCadastro, QString& codigo, QString& registro);
// nota and segundo are both text inputs between the two outputs, so their order is up to the
// caller to keep.
void PesquisaItemNotaSaida(const QString& formCadastro, QString& codigo, const QString& nota,
                           const QString& segundo, QString& registro);
// valor is the output in the place of codigo, and seletor is an input. ignorado has to be passed
// here as well, before registro.
void PesquisaTipoDivisaoProduto(const QString& formCadastro, QString& valor, const QString& seletor,
                                const QString& ignorado, QString& registro);

// The recurring fixed expenses (FIXOSDESPESAS with their supplier): the
// registry number of the chosen row.
void PesquisaDespesaFixa(const QString& formCadastro, const QString& ignorado, QString& registro);

// Products by group (the grouped search, its Cadastro button disabled): the
// product groups when there are any, else the products of the kind (blank:
// any). C receives the chosen product's code, R its registry number.
void PesquisaProdutoGrupo(const QString& ignorado, QString& codigo, const QString& tipo, QString& registro);

// The resolvers: the registry number of a typed reduced code or seller code,
// "0" when no row has it, the row's when one has, the user's choice among
// several (searching at once; empty when cancelled). The second argument is
// not used.
void PegarCodigoClientePorReduzido(const QString& reduzido, const QString& ignorado, QString& codigoCliente);
// codigoFornecedor receives a registry number in spite of its name, so do not show or store it as
// the reduced code. "0" means no row and empty means the user cancelled: isEmpty() catches only
// the second, while toInt() gives 0 for both.
void PegarCodigoFornecedorPorReduzido(const QString& reduzido, const QString& ignorado,
                                      QString& codigoFornecedor);
// The argument order is input, unused, output. The first two are constant references and the last
// is written, so pass a separate variable for registro: reusing the one that holds the typed code
// would overwrite that code with the registry number, or with "0".
void PegarRegistroVendedor(const QString& codigoVendedor, const QString& ignorado, QString& registro);

}  // namespace kv::ui
