/*
 * Runs the searches with which forms pick a record, and hands back its code and key through
 * reference parameters. Most functions only copy their parameters into a PresetArgs and name a
 * preset: executarPreset finds the row of that name, has prepararPreset fill a TSearchQuery, runs
 * it and turns the outcome into a PresetResults, which aplicar copies to the caller.
 * executarPesquisa runs a descriptor the caller has filled. The functions at the end set up their
 * search by hand or go through resolver, which asks the user only when several rows match.
 */
#include "ui/forms/SearchPresetRunner.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "ui/LookupKinds.h"
#include "ui/forms/TFPesqGruProd.h"
#include "ui/forms/TSearchQuery.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QVariantMap>

namespace kv::ui {

namespace {

// C and R receive what the row's rule gives them; the integer result of the
// sales-order presets is returned.
int aplicar(const PresetResults& r, QString* codigo, QString* registro)
{
    // A null pointer means the caller takes no such result. When the row's rule gives no value,
    // the caller's string keeps what it held before, so an old code can remain there.
    if (codigo && r.temCodigo)
        *codigo = r.codigo;
    if (registro && r.temRegistro)
        *registro = r.registro;
    return r.inteiro;
}

// The one row, none ("0") or the user's choice among several.
void resolver(const QString& sql, const QVariantMap& params, const QString& coluna,
              const std::function<void(QString&)>& escolher, QString& resultado)
{
    // The keys of params are the names in the statement without the colon: the entry "Reduzido"
    // fills :Reduzido. A name changed in one place must change in the other.
    db::DataSet query;
    query.sql() << sql;
    for (auto it = params.begin(); it != params.end(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    // One row is taken without opening a window. No row gives "0", so callers must test for that
    // and not for an empty string. With two or more rows escolher writes straight into resultado,
    // and whatever it leaves there is the answer.
    if (query.recordCount() == 1)
        resultado = query.field(coluna).asString();
    else if (query.isEmpty())
        resultado = QStringLiteral("0");
    else
        escolher(resultado);
}

}  // namespace

// The name is the only link between a wrapper below and its preset. It is a plain string, so a
// misspelt one still compiles and shows up only at run time, when no row is found.
PresetResults executarPreset(const QString& rotina, const PresetArgs& args)
{
    // An unknown name ends here with a default PresetResults: no window opens and no error is
    // raised.
    const SearchPresetRow* row = searchPreset(rotina);
    if (!row)
        return {};
    // The list runs on a data set of the call's own: the search rewrites its
    // statement, and the shared data sets keep theirs for the forms.
    db::DataSet lista;
    // Declared after lista and therefore destroyed before it, so its Query pointer cannot outlive
    // the data set even when Executar throws.
    TSearchQuery pesquisa;
    // Must come before Query is set and the search runs: it turns the row and the arguments into
    // the descriptor that Executar works from.
    prepararPreset(*row, args, pesquisa);
    pesquisa.Query = &lista;
    pesquisa.Executar();
    // resultadoPreset receives a descriptor already detached from the list, so it has to work from
    // what the search left in the descriptor itself and cannot reach the rows through Query.
    pesquisa.Query = nullptr;
    return resultadoPreset(*row, args, pesquisa);
}

// For descriptors filled by the caller, such as those of the prepararPesquisa* functions. The
// caller's object lives on after the call, so its Query must not be left pointing at the local
// data set. When Executar throws, codigo and registro are not touched.
void executarPesquisa(TSearchQuery& pesquisa, QString& codigo, QString& registro)
{
    db::DataSet lista;
    // A data set the caller has already attached is used and stays attached; the local one serves
    // only when Query is null, and only then is Query reset.
    const bool propria = !pesquisa.Query;
    if (propria)
        pesquisa.Query = &lista;
    try {
        pesquisa.Executar();
    } catch (...) {
        // Without this reset a caller that catches the exception and uses the descriptor again
        // would follow a pointer to a destroyed data set, and propria would come out false the
        // next time.
        if (propria)
            pesquisa.Query = nullptr;
        throw;
    }
    if (propria)
        pesquisa.Query = nullptr;
    // The code can be split over two columns, so both parts are trimmed and joined: a Chave of
    // "1045 " and an Auxiliar of "7" give "10457". With an empty Auxiliar the code is just the
    // trimmed Chave. Registro is copied as it stands.
    codigo = pesquisa.Chave.trimmed() + pesquisa.Auxiliar.trimmed();
    registro = pesquisa.Registro;
}

// codigo is the output and comes before the input empresa. Both are QString, so two variables
// passed in the wrong order still compile; the order also differs between wrappers, so check it at
// each call.
void PesquisaPedidoCompra(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaPedidoCompra", a), &codigo, &registro);
}

// The plainest form of wrapper: only formCadastro is filled and the other PresetArgs fields keep
// their defaults. What is listed and what comes back as code and key is decided by the preset row,
// so a change of columns or filters belongs there and not here.
void PesquisaEmpresa(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaEmpresa", a), &codigo, &registro);
}

void PesquisaDivisao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaDivisao", a), &codigo, &registro);
}

// Passes the same arguments as PesquisaTipoMovimentoAjuste; only the preset name tells the two
// searches apart.
void PesquisaTipoMovimentoInventario(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaTipoMovimentoInventario", a), &codigo, &registro);
}

void PesquisaTipoMovimentoAjuste(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaTipoMovimentoAjuste", a), &codigo, &registro);
}

void PesquisaRequisicao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaRequisicao", a), &codigo, &registro);
}

// The supplier travels in valor, the general-purpose filter value. Here the input comes before
// both outputs, unlike in PesquisaNotaSaida, where it stands between them.
void PesquisaNotaEntrada(const QString& formCadastro, const QString& fornecedor, QString& codigo,
                         QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = fornecedor;
    aplicar(executarPreset("PesquisaNotaEntrada", a), &codigo, &registro);
}

// Takes the same arguments as PesquisaSaidaAvulsa, so a wrong preset name in either would quietly
// open the other's search.
void PesquisaEntradaAvulsa(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaEntradaAvulsa", a), &codigo, &registro);
}

void PesquisaSaidaAvulsa(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaSaidaAvulsa", a), &codigo, &registro);
}

void PesquisaProcessoImportacao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaProcessoImportacao", a), &codigo, &registro);
}

// tipoNota goes into valor, the field that PesquisaNotaEntrada uses for a supplier: what valor
// means depends on the preset, not on PresetArgs.
void PesquisaNotaSaida(const QString& formCadastro, QString& codigo, const QString& tipoNota,
                       QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = tipoNota;
    aplicar(executarPreset("PesquisaNotaSaida", a), &codigo, &registro);
}

void PesquisaNotaEntradaProduto(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaNotaEntradaProduto", a), &codigo, &registro);
}

// Returns the integer result of the preset besides filling codigo. There is no key parameter, and
// the nullptr makes aplicar skip that result even if the row supplies one.
int PesquisaPedidoVenda(const QString& formCadastro, QString& codigo)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    return aplicar(executarPreset("PesquisaPedidoVenda", a), &codigo, nullptr);
}

// Has the same interface as PesquisaPedidoVenda but runs a separate preset, so the meaning of the
// text put in codigo follows that preset's own rule.
int PesquisaPedidoVendaRegistro(const QString& formCadastro, QString& codigo)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    return aplicar(executarPreset("PesquisaPedidoVendaRegistro", a), &codigo, nullptr);
}

// The quotation counterpart of PesquisaPedidoVenda, with the same use of the return value. A
// caller that ignores the integer loses it, as it is stored nowhere else.
int PesquisaOrcamentoVenda(const QString& formCadastro, QString& codigo)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    return aplicar(executarPreset("PesquisaOrcamentoVenda", a), &codigo, nullptr);
}

void PesquisaOperacaoCompra(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaOperacaoCompra", a), &codigo, &registro);
}

// porRegistro is handed on unread as opcao, and its accepted values are a matter for the preset.
// PesquisaOperacaoSaida fills the same fields, so the two should be changed together.
void PesquisaOperacaoEntrada(const QString& formCadastro, QString& codigo, const QString& empresa,
                             const QString& porRegistro, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    a.opcao = porRegistro;
    aplicar(executarPreset("PesquisaOperacaoEntrada", a), &codigo, &registro);
}

void PesquisaOperacaoSaida(const QString& formCadastro, QString& codigo, const QString& empresa,
                           const QString& porRegistro, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    a.opcao = porRegistro;
    aplicar(executarPreset("PesquisaOperacaoSaida", a), &codigo, &registro);
}

void PesquisaFornecedor(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaFornecedor", a), &codigo, &registro);
}

// Differs from PesquisaFornecedor in the preset and in passing a company, which the plain supplier
// search leaves at its default.
void PesquisaFornecedorReduzido(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaFornecedorReduzido", a), &codigo, &registro);
}

void PesquisaCliente(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaCliente", a), &codigo, &registro);
}

// Takes the same arguments as PesquisaCliente; the difference in what reaches codigo comes from
// the preset's result rule, as aplicar copies whatever that rule provides.
void PesquisaClienteRetornaReduzido(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaClienteRetornaReduzido", a), &codigo, &registro);
}

// The seller's key, not the typed seller code, is expected in registroVendedor.
// PegarRegistroVendedor below turns a code into that key.
void PesquisaClienteVendedor(const QString& formCadastro, QString& codigo, const QString& registroVendedor,
                             QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = registroVendedor;
    aplicar(executarPreset("PesquisaClienteVendedor", a), &codigo, &registro);
}

// ignorado has no effect on the search. It holds a place in the parameter list between empresa and
// registro, so removing it means changing the callers as well.
void PesquisaClienteReduzido(const QString& formCadastro, QString& codigo, const QString& empresa,
                             const QString& ignorado, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    Q_UNUSED(ignorado);
    aplicar(executarPreset("PesquisaClienteReduzido", a), &codigo, &registro);
}

void PesquisaClienteAtivo(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaClienteAtivo", a), &codigo, &registro);
}

// Has the same name, parameters and namespace as the declaration in RegistrySearchPresets.h, so
// both denote one function and a change of signature concerns both places.
void PesquisaFormaPagamento(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaFormaPagamento", a), &codigo, &registro);
}

// Sends an option but no company. The two other department searches, PesquisaDepartamentoEmpresa
// and PesquisaDepartamentoCodigo, do the reverse: a company and no option.
void PesquisaDepartamento(const QString& formCadastro, QString& codigo, const QString& porRegistro,
                          QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.opcao = porRegistro;
    aplicar(executarPreset("PesquisaDepartamento", a), &codigo, &registro);
}

// Fills the same fields as PesquisaDespesaEmpresa, company included. That parameter is therefore
// not what separates the two; their presets are.
void PesquisaDespesa(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaDespesa", a), &codigo, &registro);
}

void PesquisaDespesaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                            QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaDespesaEmpresa", a), &codigo, &registro);
}

// Mirrors PesquisaDespesa for income, and PesquisaReceitaEmpresa mirrors PesquisaDespesaEmpresa:
// the four wrappers pass identical fields and vary only in the preset they name.
void PesquisaReceita(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaReceita", a), &codigo, &registro);
}

void PesquisaReceitaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                            QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaReceitaEmpresa", a), &codigo, &registro);
}

// comEmpresa is passed as opcao next to the company itself. It is a QString and not a bool, so the
// preset, not this function, decides which text counts as yes.
void PesquisaTipo(const QString& formCadastro, QString& codigo, const QString& empresa,
                  const QString& comEmpresa, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    a.opcao = comEmpresa;
    aplicar(executarPreset("PesquisaTipo", a), &codigo, &registro);
}

// The supplier is the filter value and is not checked here: an empty one is passed on to the
// preset as it is.
void PesquisaContaFornecedor(const QString& formCadastro, QString& codigo, const QString& fornecedor,
                             QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = fornecedor;
    aplicar(executarPreset("PesquisaContaFornecedor", a), &codigo, &registro);
}

void PesquisaContaCorrente(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaContaCorrente", a), &codigo, &registro);
}

// Gives the account's code only. Use PesquisaContaCorrente when the key is needed too, since this
// one discards any key the preset returns.
void PesquisaContaCorrenteCodigo(const QString& formCadastro, QString& codigo)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaContaCorrenteCodigo", a), &codigo, nullptr);
}

void PesquisaOperacaoMercantil(const QString& formCadastro, QString& codigo, const QString& empresa,
                               QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaOperacaoMercantil", a), &codigo, &registro);
}

void PesquisaOperacaoEstoque(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaOperacaoEstoque", a), &codigo, &registro);
}

void PesquisaNaturezaOperacao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaNaturezaOperacao", a), &codigo, &registro);
}

void PesquisaClassificacaoFiscal(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaClassificacaoFiscal", a), &codigo, &registro);
}

// An overload of the function in RegistrySearchPresets.h, which takes empresa last and optional.
// Where both are visible, a const or temporary company in third place selects this one; four
// non-const QString variables fit both and make the call ambiguous.
void PesquisaGrupoProduto(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaGrupoProduto", a), &codigo, &registro);
}

// PesquisaContatoCliente works the same way with a customer in valor, so the owner of the contacts
// is identified by the preset name together with that one field.
void PesquisaContatoFornecedor(const QString& formCadastro, QString& codigo, const QString& fornecedor,
                               QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = fornecedor;
    aplicar(executarPreset("PesquisaContatoFornecedor", a), &codigo, &registro);
}

void PesquisaContatoCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                            QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = cliente;
    aplicar(executarPreset("PesquisaContatoCliente", a), &codigo, &registro);
}

// The quotation number goes into numero, the integer field, and item receives what the preset
// calls the code. primeiro becomes opcao and is not interpreted here.
void PesquisaItemAprovadoCotacao(const QString& formCadastro, QString& item, int numero,
                                 const QString& empresa, const QString& primeiro, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.numero = numero;
    a.empresa = empresa;
    a.opcao = primeiro;
    aplicar(executarPreset("PesquisaItemAprovadoCotacao", a), &item, &registro);
}

void PesquisaCotacao(const QString& formCadastro, QString& codigo, const QString& empresa, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaCotacao", a), &codigo, &registro);
}

// The company is text here and goes into empresa, whereas PesquisaEnderecoEntregaEmpresa takes it
// as an int and passes it through numero.
void PesquisaEnderecoCobrancaEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                     QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaEnderecoCobrancaEmpresa", a), &codigo, &registro);
}

// Uses three inputs at once: the product type as valor, the company as empresa and campoStatus as
// opcao. All three are QString, so swapping two of them at a call compiles and merely filters on
// the wrong thing.
void PesquisaProduto(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                     const QString& empresa, const QString& campoStatus, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = tipoProduto;
    a.empresa = empresa;
    a.opcao = campoStatus;
    aplicar(executarPreset("PesquisaProduto", a), &codigo, &registro);
}

// Same parameters and same mapping as PesquisaProduto. A new argument for one normally has to be
// considered for the other, as callers can exchange the two by name alone.
void PesquisaProdutoVendas(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                           const QString& empresa, const QString& campoStatus, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = tipoProduto;
    a.empresa = empresa;
    a.opcao = campoStatus;
    aplicar(executarPreset("PesquisaProdutoVendas", a), &codigo, &registro);
}

// Searches by a column the caller names, with valor as the text to look for. No formCadastro is
// set, and only the key is returned: the caller already knows the value, so any code from the
// preset is dropped by the nullptr.
void PesquisaProdutoPorCampo(const QString& coluna, const QString& valor, bool pesquisarAoAbrir,
                             QString& registro)
{
    PresetArgs a;
    a.coluna = coluna;
    a.valor = valor;
    a.pesquisarAoAbrir = pesquisarAoAbrir;
    aplicar(executarPreset("PesquisaProdutoPorCampo", a), nullptr, &registro);
}

// The type goes into valor as in PesquisaProduto, but neither a company nor a status field is
// passed.
void PesquisaServico(const QString& formCadastro, QString& codigo, const QString& tipoProduto,
                     QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = tipoProduto;
    aplicar(executarPreset("PesquisaServico", a), &codigo, &registro);
}

// The customer is passed as text in valor; the address searches below take theirs as an int in
// numero. Moving a value to the other field would leave the preset without the one it is given
// here.
void PesquisaObservacaoCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                               QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = cliente;
    aplicar(executarPreset("PesquisaObservacaoCliente", a), &codigo, &registro);
}

void PesquisaClassificacaoObservacao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaClassificacaoObservacao", a), &codigo, &registro);
}

void PesquisaComprador(const QString& formCadastro, QString& codigo, const QString& empresa,
                       QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaComprador", a), &codigo, &registro);
}

// One of several tax-situation searches with identical parameters;
// PesquisaCodigoSituacaoTributariaICMS is a separate preset for the same tax, so choose by name
// with care.
void PesquisaSituacaoTributariaICMS(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaSituacaoTributariaICMS", a), &codigo, &registro);
}

void PesquisaSituacaoTributariaPisCofins(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaSituacaoTributariaPisCofins", a), &codigo, &registro);
}

void PesquisaTransportadora(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaTransportadora", a), &codigo, &registro);
}

void PesquisaMotivoReprovacao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaMotivoReprovacao", a), &codigo, &registro);
}

void PesquisaLayout(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaLayout", a), &codigo, &registro);
}

// RegistrySearchPresets.h declares this signature too. Callers see only the function, so whether a
// search is described by a preset row or by a filled descriptor makes no difference to them.
void PesquisaAtividade(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaAtividade", a), &codigo, &registro);
}

void PesquisaNivel(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaNivel", a), &codigo, &registro);
}

void PesquisaVendedor(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaVendedor", a), &codigo, &registro);
}

void PesquisaGerenteVendas(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaGerenteVendas", a), &codigo, &registro);
}

// Adds the company to what PesquisaGerenteVendas passes. The company stands between codigo and
// registro, so changing a call from one to the other means inserting an argument in the middle.
void PesquisaGerenteVendasEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                  QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaGerenteVendasEmpresa", a), &codigo, &registro);
}

// Unlike PesquisaPedidoVenda it returns no integer and does hand back a key, so the two cannot be
// exchanged at a call.
void PesquisaPedidoVendaSimples(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaPedidoVendaSimples", a), &codigo, &registro);
}

void PesquisaPedidoPendente(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaPedidoPendente", a), &codigo, &registro);
}

// The customer narrows the search through valor; PesquisaPedidoPendente is the variant that leaves
// this field at its default.
void PesquisaPedidoPendenteCliente(const QString& formCadastro, QString& codigo, const QString& cliente,
                                   QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = cliente;
    aplicar(executarPreset("PesquisaPedidoPendenteCliente", a), &codigo, &registro);
}

void PesquisaBanco(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaBanco", a), &codigo, &registro);
}

// The customer is an int and goes into numero. The delivery and invoicing address searches that
// follow use the same field, and the preset name alone selects the kind of address.
void PesquisaEnderecoCobrancaCliente(const QString& formCadastro, QString& codigo, int cliente,
                                     QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.numero = cliente;
    aplicar(executarPreset("PesquisaEnderecoCobrancaCliente", a), &codigo, &registro);
}

void PesquisaEnderecoEntregaCliente(const QString& formCadastro, QString& codigo, int cliente,
                                    QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.numero = cliente;
    aplicar(executarPreset("PesquisaEnderecoEntregaCliente", a), &codigo, &registro);
}

void PesquisaEnderecoFaturamentoCliente(const QString& formCadastro, QString& codigo, int cliente,
                                        QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.numero = cliente;
    aplicar(executarPreset("PesquisaEnderecoFaturamentoCliente", a), &codigo, &registro);
}

void PesquisaCarimbo(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaCarimbo", a), &codigo, &registro);
}

void PesquisaObservacaoPadrao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaObservacaoPadrao", a), &codigo, &registro);
}

void PesquisaDadosCobrancaCliente(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaDadosCobrancaCliente", a), &codigo, &registro);
}

void PesquisaFatorICMS(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaFatorICMS", a), &codigo, &registro);
}

void PesquisaIndiceEconomico(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaIndiceEconomico", a), &codigo, &registro);
}

// The chooser PegarRegistroVendedor opens when a typed code matches several sellers. It returns
// only the key, since the code is the value the user started from, and it sets no formCadastro.
void PesquisaVendedorMesmoCodigo(const QString& codigoVendedor, bool pesquisarAoAbrir, QString& registro)
{
    PresetArgs a;
    a.valor = codigoVendedor;
    a.pesquisarAoAbrir = pesquisarAoAbrir;
    aplicar(executarPreset("PesquisaVendedorMesmoCodigo", a), nullptr, &registro);
}

// Plays the same part for PegarCodigoClientePorReduzido, which passes true for pesquisarAoAbrir
// and takes the key as the customer's CFCodigo.
void PesquisaClienteMesmoReduzido(const QString& reduzido, bool pesquisarAoAbrir, QString& registro)
{
    PresetArgs a;
    a.valor = reduzido;
    a.pesquisarAoAbrir = pesquisarAoAbrir;
    aplicar(executarPreset("PesquisaClienteMesmoReduzido", a), nullptr, &registro);
}

// Has no pesquisarAoAbrir parameter, unlike the customer and seller versions, so that field keeps
// the default of PresetArgs.
void PesquisaFornecedorMesmoReduzido(const QString& reduzido, QString& registro)
{
    PresetArgs a;
    a.valor = reduzido;
    aplicar(executarPreset("PesquisaFornecedorMesmoReduzido", a), nullptr, &registro);
}

// Shares its fields with PesquisaGrupoReceita. An empty company is passed on unchanged; no default
// is filled in at this level.
void PesquisaGrupoDespesa(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaGrupoDespesa", a), &codigo, &registro);
}

void PesquisaGrupoReceita(const QString& formCadastro, QString& codigo, const QString& empresa,
                          QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaGrupoReceita", a), &codigo, &registro);
}

void PesquisaTabelaComissao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaTabelaComissao", a), &codigo, &registro);
}

void PesquisaConfiguracao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaConfiguracao", a), &codigo, &registro);
}

void PesquisaFechamentoMensal(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaFechamentoMensal", a), &codigo, &registro);
}

void PesquisaAdicionalComissao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaAdicionalComissao", a), &codigo, &registro);
}

void PesquisaImpostoContasPagar(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaImpostoContasPagar", a), &codigo, &registro);
}

void PesquisaLayoutArquivoTexto(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaLayoutArquivoTexto", a), &codigo, &registro);
}

// Identical in its arguments to PesquisaDepartamentoCodigo, so what a caller finds in codigo after
// each of them is settled by the two presets' result rules.
void PesquisaDepartamentoEmpresa(const QString& formCadastro, QString& codigo, const QString& empresa,
                                 QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaDepartamentoEmpresa", a), &codigo, &registro);
}

void PesquisaMotivoRequisicao(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaMotivoRequisicao", a), &codigo, &registro);
}

void PesquisaTipoMovimentoEstoque(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaTipoMovimentoEstoque", a), &codigo, &registro);
}

void PesquisaMotivoCancelamento(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaMotivoCancelamento", a), &codigo, &registro);
}

// Whatever limits the list to approved requisitions has to come from the preset, because this
// wrapper passes nothing more than PesquisaRequisicao does.
void PesquisaRequisicaoAprovada(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaRequisicaoAprovada", a), &codigo, &registro);
}

void PesquisaUsuario(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaUsuario", a), &codigo, &registro);
}

void PesquisaControleSerie(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaControleSerie", a), &codigo, &registro);
}

void PesquisaSituacaoTributariaIPI(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaSituacaoTributariaIPI", a), &codigo, &registro);
}

void PesquisaCodigoSituacaoTributariaICMS(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaCodigoSituacaoTributariaICMS", a), &codigo, &registro);
}

// The company is an int and is passed in numero, not in a.empresa, which stays at its default. A
// preset for this search must therefore read the number.
void PesquisaEnderecoEntregaEmpresa(const QString& formCadastro, QString& codigo, int empresa,
                                    QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.numero = empresa;
    aplicar(executarPreset("PesquisaEnderecoEntregaEmpresa", a), &codigo, &registro);
}

void PesquisaDepartamentoCodigo(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaDepartamentoCodigo", a), &codigo, &registro);
}

void PesquisaOrdemServico(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaOrdemServico", a), &codigo, &registro);
}

void PesquisaFonteDados(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaFonteDados", a), &codigo, &registro);
}

// The company is the sole filter passed; a search by date or account would need a further
// PresetArgs field or a new use of valor.
void PesquisaLancamentoBancario(const QString& formCadastro, QString& codigo, const QString& empresa,
                                QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.empresa = empresa;
    aplicar(executarPreset("PesquisaLancamentoBancario", a), &codigo, &registro);
}

void PesquisaCertificadoQualidade(const QString& formCadastro, QString& codigo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    aplicar(executarPreset("PesquisaCertificadoQualidade", a), &codigo, &registro);
}

// The invoice goes into valor and segundo into opcao. Both are plain text and neither is checked
// before the search.
void PesquisaItemNotaSaida(const QString& formCadastro, QString& codigo, const QString& nota,
                           const QString& segundo, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.valor = nota;
    a.opcao = segundo;
    aplicar(executarPreset("PesquisaItemNotaSaida", a), &codigo, &registro);
}

// The parameter valor is an output here and receives the preset's code; it is not the input field
// of the same name in PresetArgs, which stays at its default. Only seletor steers the search.
void PesquisaTipoDivisaoProduto(const QString& formCadastro, QString& valor, const QString& seletor,
                                const QString& ignorado, QString& registro)
{
    PresetArgs a;
    a.formCadastro = formCadastro;
    a.opcao = seletor;
    Q_UNUSED(ignorado);
    aplicar(executarPreset("PesquisaTipoDivisaoProduto", a), &valor, &registro);
}

// Does not use a preset row: table, key column, title and statement are handed straight to
// PesquisarSQL. Only registro goes back to the caller. empresaLinha is there because the call
// takes a variable in that place, and its content is dropped on return.
void PesquisaDespesaFixa(const QString& formCadastro, const QString& ignorado, QString& registro)
{
    Q_UNUSED(ignorado);
    db::DataSet lista;
    QString empresaLinha;
    // The left join keeps fixed expenses without a matching supplier, with empty supplier columns.
    // Fornecedores has a CECODEMP column as well, so the company column is given with its alias
    // FD; a bare name would be ambiguous in the joined statement. The alias must stay in step with
    // the one in the from clause.
    TfgpPesqQ::PesquisarSQL(
        &lista, configuracaoGlobal().codigo, QStringLiteral("FIXOSDESPESAS"), QStringLiteral("FD_REGISTRO"),
        QStringLiteral("Fixos de Despesa"),
        QStringLiteral(" select  f.fo_reduzido,  f.fo_razao,  fd.*  from fixosDespesas fd  "
                       "left join fornecedores f on (f.cfcodigo = fd.cfcodigo) "),
        formCadastro, registro, empresaLinha, 41, QStringLiteral("FD.CECODEMP"));
}

// Offers product groups when the group table has rows and single products when it is empty. What
// codigo and registro mean thus depends on the data: a group's GR_CODIGO in the first case, a
// product's purchasing code and Pr_REGISTRO in the second.
void PesquisaProdutoGrupo(const QString& ignorado, QString& codigo, const QString& tipo, QString& registro)
{
    Q_UNUSED(ignorado);
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    db::DataSet lista;
    // Local like the data set and declared after it, so unlike in executarPesquisa the Query
    // pointer needs no reset: the descriptor is gone first, also when the search throws.
    TSearchQueryProd p;
    p.Query = &lista;
    // Set before the branch, so the company applies to groups and products alike.
    p.Empresa = c.EM_PRODUTOCOD;
    p.CodGrid = 18;
    // The count has no company condition: a single group of whatever company is enough to choose
    // the group list.
    if (lookupCount(QStringLiteral("select count(*) from grupoproduto")) > 0) {
        p.Tabela = QStringLiteral("GrupoProduto");
        // Groups use one column as both code and key. No auxiliary column is set, and tipo plays
        // no part in this branch.
        p.CampoChave = QStringLiteral("gr_codigo");
        p.CampoRegistro = QStringLiteral("GR_CODIGO");
        p.Titulo = QStringLiteral("Grupo Produtos");
        p.Agrupar = true;
    } else {
        p.Tabela = QStringLiteral("Produtos");
        // The code column comes from the company's settings, so the same product can come back
        // under a different code in another company.
        p.CampoChave = c.campoCodigoCompras;
        // With type "1" the check-digit column is the second part of the code, joined after the
        // search: "1045" and "7" become "10457". For other types the column name is empty, so no
        // second part is asked for.
        p.CampoAuxiliar = c.tipoCodigoCompras == QLatin1String("1") ? QStringLiteral("Pr_Digito") : QString();
        // A blank type, spaces included, sets no filter, and products are then not narrowed by
        // type. Otherwise the text is used untrimmed.
        if (!tipo.trimmed().isEmpty()) {
            p.CampoFiltro = QStringLiteral("Pr_Tipo");
            p.ValorFiltro = tipo;
        }
        p.NomeMenu = QStringLiteral("Produto2");
        p.CampoRegistro = QStringLiteral("Pr_REGISTRO");
        p.Titulo = QStringLiteral("Produtos");
        p.Agrupar = false;
    }
    p.Executar();
    // Joined in the same way as in executarPesquisa; keep both alike, or one product would get two
    // spellings of its code.
    codigo = p.Chave.trimmed() + p.Auxiliar.trimmed();
    registro = p.Registro;
}

// Turns a customer's short code into CFCodigo. The match is limited to the company that holds the
// customer registry, EM_CLIENTECOD, so the same short code in another company does not count as a
// duplicate. An unknown code gives "0"; a repeated one opens the chooser, which is told to search
// at once.
void PegarCodigoClientePorReduzido(const QString& reduzido, const QString& ignorado, QString& codigoCliente)
{
    Q_UNUSED(ignorado);
    resolver(
        QStringLiteral("select CFCodigo from Clientes where CL_Reduzido = :Reduzido and CECODEMP = :Empresa"),
        {{QStringLiteral("Reduzido"), reduzido},
         {QStringLiteral("Empresa"), configuracaoEmpresa().EM_CLIENTECOD}},
        QStringLiteral("CFCodigo"), [&](QString& r) { PesquisaClienteMesmoReduzido(reduzido, true, r); },
        codigoCliente);
}

// The supplier version, limited to EM_FORNECEDORCOD. The customer and supplier registries can
// belong to different companies, so the two settings must not be exchanged.
void PegarCodigoFornecedorPorReduzido(const QString& reduzido, const QString& ignorado,
                                      QString& codigoFornecedor)
{
    Q_UNUSED(ignorado);
    resolver(
        QStringLiteral(
            "select CFCodigo from Fornecedores where FO_Reduzido = :Reduzido and CECODEMP = :Empresa"),
        {{QStringLiteral("Reduzido"), reduzido},
         {QStringLiteral("Empresa"), configuracaoEmpresa().EM_FORNECEDORCOD}},
        QStringLiteral("CFCodigo"), [&](QString& r) { PesquisaFornecedorMesmoReduzido(reduzido, r); },
        codigoFornecedor);
}

// A code used once resolves to that seller's key whatever the company. If code 12 exists in two
// companies, the count is 2 and the chooser opens, even when just one of them belongs to the
// selected company.
void PegarRegistroVendedor(const QString& codigoVendedor, const QString& ignorado, QString& registro)
{
    Q_UNUSED(ignorado);
    // Counted over the sellers of every company, as the code is typed; the
    // chooser then lists those of the selected company.
    resolver(
        QStringLiteral("select ve_codigo, ve_registro from vendedores where ve_codigo = :Codigo"),
        {{QStringLiteral("Codigo"), codigoVendedor}}, QStringLiteral("ve_registro"),
        [&](QString& r) { PesquisaVendedorMesmoCodigo(codigoVendedor, true, r); }, registro);
}

}  // namespace kv::ui
