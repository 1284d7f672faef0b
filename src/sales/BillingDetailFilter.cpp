/*
 * Holds the rules that keep the billing report's filter state consistent, and saves and restores
 * that state in an INI file per company. Each rule changes the BillingDetailFilter it is given,
 * and those that can raise messages return them for the caller to show. Rules call one another: a
 * type, direction or grouping change can untick other boxes, and the guards on unchanged values
 * and lowered flags stop those chains. On opening, abrir must run before restaurarAgrupamentos,
 * because abrir sets the report type the grouping rules depend on and applies that type's own
 * ticks, which the saved boxes then override. gravar writes the keys both of them read.
 */
#include "sales/BillingDetailFilter.h"

#include "common/IniRoutines.h"
#include "ui/FilterListRules.h"

#include <QDate>

namespace kv::sales {

// The names must match nomeDimensao letter for letter, accents included, since marcarAgrupamento
// finds an entry by comparing them. Produto has no entry, so ticking it never puts a name in
// gruposSelecionados.
const QList<TFiltro>& catalogoGrupos()
{
    static const QList<TFiltro> catalogo{
        {QStringLiteral("Operação"), QStringLiteral("OD_CODIGO"), QStringLiteral("OD_DESCRICAO")},
        {QStringLiteral("Cliente"), QStringLiteral("REDUZIDO"), QStringLiteral("RAZAO")},
        {QStringLiteral("Vendedor"), QStringLiteral("VE_CODIGO"), QStringLiteral("VE_DESCRICAO")},
        {QStringLiteral("CFOP"), QStringLiteral("NO_CODIGO"), QStringLiteral("NO_DESCRICAO")},
    };
    return catalogo;
}

Caixa& BillingDetailFilter::caixa(AgrupamentoFaturamento a)
{
    // Casting const away is sound here because this overload runs only on a non-const object; the
    // mapping from dimension to box stays in one place.
    return const_cast<Caixa&>(std::as_const(*this).caixa(a));
}

const Caixa& BillingDetailFilter::caixa(AgrupamentoFaturamento a) const
{
    switch (a) {
    case AgrupamentoFaturamento::Cliente: return cliente;
    case AgrupamentoFaturamento::Vendedor: return vendedor;
    case AgrupamentoFaturamento::Operacao: return operacao;
    case AgrupamentoFaturamento::CFOP: return cfop;
    // Produto leaves the switch instead of returning, so the function ends in a return for any
    // value, and a new enumerator without a case would silently get the product box.
    case AgrupamentoFaturamento::Produto: break;
    }
    return produtoAgrupado;
}

// The pointers lead into this very object: they are valid only while it lives, and a copy of the
// filter needs its own call. The names are also the prefixes of the INI keys, so renaming one
// loses the lists already saved under it.
QList<QPair<QString, ListaFiltro*>> BillingDetailFilter::frames()
{
    return {{QStringLiteral("frmEmpresa"), &empresas},       {QStringLiteral("frmVendedor"), &vendedores},
            {QStringLiteral("frmCFOP"), &cfops},             {QStringLiteral("frmOperSaida"), &operacoes},
            {QStringLiteral("frmCliente"), &clientes},       {QStringLiteral("frmProduto"), &produtos},
            {QStringLiteral("frmTipoProduto"), &tiposProduto}, {QStringLiteral("frmDivisaoProduto"), &divisoes}};
}

namespace BillingDetailRules {

namespace {

// UF is not among these, so it can stay ticked together with any one of them.
constexpr AgrupamentoFaturamento kDimensoes[] = {AgrupamentoFaturamento::Cliente, AgrupamentoFaturamento::Vendedor,
                                                  AgrupamentoFaturamento::Operacao, AgrupamentoFaturamento::CFOP,
                                                  AgrupamentoFaturamento::Produto};

// The catalogue name of a dimension box, whatever its caption shows.
QString nomeDimensao(AgrupamentoFaturamento a)
{
    switch (a) {
    case AgrupamentoFaturamento::Cliente: return QStringLiteral("Cliente");
    case AgrupamentoFaturamento::Vendedor: return QStringLiteral("Vendedor");
    case AgrupamentoFaturamento::Operacao: return QStringLiteral("Operação");
    case AgrupamentoFaturamento::CFOP: return QStringLiteral("CFOP");
    case AgrupamentoFaturamento::Produto: break;
    }
    // Empty means the dimension has no catalogue name; marcarAgrupamento tests for that before it
    // adds to gruposSelecionados.
    return {};
}

// A box changed by the program runs its click rules, as a click would; one
// set to the value it has changes nothing.
void definir(BillingDetailFilter& f, AgrupamentoFaturamento a, bool v, QStringList& avisos)
{
    // The comparison matters beyond saving work: marcarAgrupamento appends the name whenever it
    // ticks, so running it on a box already ticked would list the dimension twice.
    if (f.caixa(a).marcada != v)
        avisos << marcarAgrupamento(f, a, v);
}

void definirUf(BillingDetailFilter& f, bool v, QStringList& avisos)
{
    if (f.uf.marcada != v)
        avisos << marcarUf(f, v);
}

void desmarcarEntradas(BillingDetailFilter& f, QStringList& avisos)
{
    if (!f.entradas)
        return;
    // The flag must fall before aplicarDirecao runs. With both directions still set,
    // aplicarDirecao would call verificarDirecao, which would come back here without end.
    f.entradas = false;
    avisos << aplicarDirecao(f);
}

// Both directions are allowed only for "Analítico NF" and an ungrouped
// "Sintético": otherwise "Entradas" is unticked.
void verificarDirecao(BillingDetailFilter& f, QStringList& avisos)
{
    const bool ambas = f.saidas && f.entradas;
    if ((ambas && f.tipoRel > 1) || (f.tipoRel == 0 && f.algumAgrupamentoDeNota())) {
        avisos << QString::fromUtf8(kAvisoDirecaoComTipo);
        desmarcarEntradas(f, avisos);
    }
}

// Run after a grouping box or UF has been ticked: the new tick stays and "Entradas" gives way.
void verificarDirecaoSintetico(BillingDetailFilter& f, QStringList& avisos)
{
    if (f.tipoRel == 0 && f.saidas && f.entradas) {
        avisos << QString::fromUtf8(kAvisoDirecaoComTipo);
        desmarcarEntradas(f, avisos);
    }
}

}  // namespace

QStringList aplicarTipo(BillingDetailFilter& f)
{
    QStringList avisos;
    // True for type 2 only at this point; type 4 enables the box again in its own case below.
    f.produtoAgrupado.habilitada = f.tipoRel == 2;
    // Type 0 does not accept order 0, the same pair aplicarOrdem refuses, so the order is moved to
    // 1 here without a message.
    if (f.tipoRel == 0)
        f.ordem = 1;
    // This can do more than untick a box. Going from type 1 to type 2 with both directions chosen
    // warns, unticks "Entradas" and reruns aplicarDirecao, which empties the operation and client
    // lists.
    verificarDirecao(f, avisos);
    const auto desmarcarNota = [&] {
        for (AgrupamentoFaturamento a : {AgrupamentoFaturamento::CFOP, AgrupamentoFaturamento::Vendedor,
                                         AgrupamentoFaturamento::Operacao})
            definir(f, a, false, avisos);
        definirUf(f, false, avisos);
        // Needed on its own because definirUf does nothing when UF is already unticked, and
        // ufPrimeiro could then keep its tick.
        f.ufPrimeiro.marcada = false;
        definir(f, AgrupamentoFaturamento::Cliente, false, avisos);
    };
    switch (f.tipoRel) {
    case 3:
        f.painelAgrupamento = false;
        definir(f, AgrupamentoFaturamento::Produto, false, avisos);
        desmarcarNota();
        for (Caixa* c : {&f.cfop, &f.vendedor, &f.operacao, &f.uf, &f.ufPrimeiro, &f.cliente})
            c->habilitada = false;
        break;
    // Type 4 groups by product or by client, and each run starts again from product: the client
    // box is unticked but left enabled, so the user can switch to it afterwards.
    case 4:
        f.painelAgrupamento = true;
        desmarcarNota();
        for (Caixa* c : {&f.cfop, &f.vendedor, &f.operacao, &f.uf, &f.ufPrimeiro})
            c->habilitada = false;
        f.produtoAgrupado.habilitada = true;
        f.cliente.habilitada = true;
        definir(f, AgrupamentoFaturamento::Produto, true, avisos);
        break;
    case 0:
    case 1:
    case 2:
        f.painelAgrupamento = true;
        for (Caixa* c : {&f.cliente, &f.cfop, &f.vendedor, &f.operacao, &f.uf, &f.ufPrimeiro})
            c->habilitada = true;
        break;
    // With no type chosen (-1) the panel and the invoice grouping boxes stay as they were.
    default:
        break;
    }
    return avisos;
}

QStringList aplicarOrdem(BillingDetailFilter& f)
{
    // The refused order is replaced at once, so the caller has to show the message and also
    // refresh its order list from the state.
    if (f.ordem == 0 && f.tipoRel == 0) {
        f.ordem = 1;
        return {QString::fromUtf8(kAvisoOrdem)};
    }
    return {};
}

QStringList aplicarDirecao(BillingDetailFilter& f)
{
    QStringList avisos;
    if (!f.saidas && !f.entradas)
        avisos << QString::fromUtf8(kAvisoDirecao);
    // The direction decides which operations and parties can be listed, so lines picked for the
    // previous direction are dropped on every run, even if the direction ends up the same.
    f.painelListas = true;
    f.operacoes.linhas.clear();
    f.clientes.linhas.clear();
    if (f.saidas && f.entradas) {
        f.operacoes.legenda = QStringLiteral("Operação");
        f.opcoesOperacaoVisiveis = true;
        f.clientes.legenda = QStringLiteral("Emitente");
        f.produtos.linhas.clear();
        f.vendedores.linhas.clear();
        // Has to come before verificarDirecao. If that check unticks "Entradas", a nested
        // aplicarDirecao sets the panel back to true along with the outgoing captions and kinds;
        // assigning false afterwards would leave the panel disabled with one direction chosen.
        f.painelListas = false;
        verificarDirecao(f, avisos);
    } else {
        f.opcoesOperacaoVisiveis = false;
        if (f.entradas) {
            f.operacoes.legenda = QStringLiteral("Operação de Entrada");
            f.operacoes.tipo = ui::TTipPes::OperEntrada;
            f.clientes.legenda = QStringLiteral("Fornecedor");
            f.clientes.tipo = ui::TTipPes::Fornecedor;
            f.legendaAgruparCliente = QStringLiteral("Fornecedor");
        } else if (f.saidas) {
            f.operacoes.legenda = QStringLiteral("Operação de Saida");
            f.operacoes.tipo = ui::TTipPes::OperSaida;
            f.clientes.legenda = QStringLiteral("Cliente");
            f.clientes.tipo = ui::TTipPes::Cliente;
            f.legendaAgruparCliente = QStringLiteral("Cliente");
        }
    }
    // Reads the flags again instead of relying on the branch taken, since verificarDirecao may
    // have cleared "Entradas" in the meantime.
    f.grupoOperacaoHabilitado = !(f.saidas && f.entradas);
    return avisos;
}

// Call it only when the box really changes, as definir does. Unticking just removes the name;
// ticking first unticks the other dimensions, which removes their names, so gruposSelecionados
// never holds more than one. With Cliente ticked, ticking CFOP leaves the list as just "CFOP".
QStringList marcarAgrupamento(BillingDetailFilter& f, AgrupamentoFaturamento a, bool marcado)
{
    QStringList avisos;
    f.caixa(a).marcada = marcado;
    const QString nome = nomeDimensao(a);
    if (!marcado) {
        f.gruposSelecionados.removeAll(nome);
        return avisos;
    }
    for (AgrupamentoFaturamento outra : kDimensoes)
        if (outra != a)
            definir(f, outra, false, avisos);
    if (!nome.isEmpty()) {
        for (const TFiltro& t : catalogoGrupos())
            if (t.NomeGrupo == nome) {
                f.gruposSelecionados << nome;
                break;
            }
    }
    verificarDirecaoSintetico(f, avisos);
    return avisos;
}

QStringList marcarUf(BillingDetailFilter& f, bool marcado)
{
    QStringList avisos;
    f.uf.marcada = marcado;
    if (marcado) {
        // Types 1 to 4 tick ufPrimeiro along with UF; type 0 leaves it as it is. The user may
        // still change it afterwards, and restaurarAgrupamentos does so with the saved value.
        if (f.tipoRel >= 1 && f.tipoRel <= 4)
            f.ufPrimeiro.marcada = true;
        verificarDirecaoSintetico(f, avisos);
    } else {
        f.ufPrimeiro.marcada = false;
    }
    f.estadoHabilitado = marcado;
    // Emptied on ticking as well as on unticking, so a state has to be set after this call to be
    // kept.
    f.estado.clear();
    return avisos;
}

void aplicarClienteFornecedor(BillingDetailFilter& f)
{
    if (f.clienteFornecedor == 1) {
        f.clientes.tipo = ui::TTipPes::Fornecedor;
        f.legendaAgruparCliente = QStringLiteral("Fornecedor");
    } else if (f.clienteFornecedor == 0) {
        f.clientes.tipo = ui::TTipPes::Cliente;
        f.legendaAgruparCliente = QStringLiteral("Cliente");
    }
}

void aplicarProduto(BillingDetailFilter& f)
{
    if (f.produto == 0)
        f.produtos.tipo = ui::TTipPes::Produto;
    else if (f.produto == 1)
        f.produtos.tipo = ui::TTipPes::Servico;
}

void fecharFiltroProduto(BillingDetailFilter& f)
{
    if (f.filtroProduto == 1)
        f.produtos.tipo = ui::TTipPes::GrpProduto2;
}

void sairFiltroProduto(BillingDetailFilter& f)
{
    f.produtos.tipo = f.filtroProduto == 0   ? ui::TTipPes::ClassificacaoFiscal
                      : f.filtroProduto == 1 ? ui::TTipPes::GrpProduto2
                                             : ui::TTipPes::Produto;
}

// The activity box wins over the party choice; the list's stored kind is used only when neither
// decides. The state is not changed.
ui::TTipPes tipoBuscaCliente(const BillingDetailFilter& f)
{
    if (f.atividade)
        return ui::TTipPes::Atividade;
    if (f.clienteFornecedor == 0)
        return ui::TTipPes::Cliente;
    if (f.clienteFornecedor == 1)
        return ui::TTipPes::Fornecedor;
    return f.clientes.tipo;
}

// The product filter is tested before the product or service choice. The group search uses
// GrpProduto, while the list's own kind for the same filter is GrpProduto2.
ui::TTipPes tipoBuscaProduto(const BillingDetailFilter& f)
{
    if (f.filtroProduto == 0)
        return ui::TTipPes::ClassificacaoFiscal;
    if (f.filtroProduto == 1)
        return ui::TTipPes::GrpProduto;
    if (f.produto == 0)
        return ui::TTipPes::Produto;
    if (f.produto == 1)
        return ui::TTipPes::Servico;
    return f.produtos.tipo;
}

QString empresasPesquisa(const BillingDetailFilter& f)
{
    QStringList codigos;
    for (int i : f.empresas.selecionadas)
        if (i >= 0 && i < f.empresas.linhas.size())
            codigos << ui::FilterListRules::code(f.empresas.linhas[i]).trimmed();
    // The outer quotes are left to the caller: codes 01 and 03 give 01","03.
    return codigos.join(QStringLiteral("\",\""));
}

bool dataAceita(const QString& texto)
{
    const QString t = texto.trimmed();
    // An untouched mask keeps its slashes, so once the blanks are removed only "//" is left, and
    // that counts as empty. The copies are needed because remove changes the string it is called
    // on.
    if (QString(t).remove(QLatin1Char(' ')).isEmpty() || QString(t).remove(QLatin1Char(' ')) == QLatin1String("//"))
        return true;
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy")).isValid();
}

}  // namespace BillingDetailRules

namespace BillingDetailState {

namespace {

const QString kArquivo = QStringLiteral("KVMARLO.INI");

struct Leitor {
    QString empresa;
    QString ler(const QString& chave) const
    {
        return LerIni(QString::fromLatin1(kSecao), chave + empresa, QString(), kArquivo);
    }
    // Only an exact "S" counts as ticked; any other text reads as unticked.
    bool sim(const QString& chave) const { return ler(chave) == QLatin1String("S"); }
    // An index of a list of `itens` entries, -1 meaning no choice; any other
    // text keeps `atual`.
    int indice(const QString& chave, int itens, int atual) const
    {
        bool ok = false;
        const int i = ler(chave).trimmed().toInt(&ok);
        // With 3 entries, "2" and "-1" are taken, while "3" or text that is not a number gives
        // back atual.
        return ok && i >= -1 && i < itens ? i : atual;
    }
};

void escrever(const QString& empresa, const QString& chave, const QString& valor)
{
    GravarIni(QString::fromLatin1(kSecao), chave + empresa, valor, kArquivo);
}

QString simNao(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

void lerLista(const Leitor& l, const QString& nome, ListaFiltro& lista)
{
    const QString n = l.ler(nome + QStringLiteral("Itens")).trimmed();
    bool ok = false;
    const int itens = n.toInt(&ok);
    // Without a readable count the list is left as it was. Lines are appended, so the list should
    // be empty on entry.
    if (!ok)
        return;
    for (int i = 0; i < itens; ++i)
        lista.linhas << l.ler(nome + QString::number(i));
}

}  // namespace

BillingDetailFilter abrir(const QString& empresa, QStringList* avisos)
{
    QStringList mostrados;
    BillingDetailFilter f;
    f.clienteFornecedor = f.saidas ? 0 : (f.entradas ? 1 : -1);
    f.produto = 0;

    const Leitor l{empresa};
    f.dataInicial = l.ler(QStringLiteral("MaDataI"));
    f.dataFinal = l.ler(QStringLiteral("MaDataF"));
    f.mensagem = l.ler(QStringLiteral("Mem_Mensagem"));
    const auto direcao = [&](bool& caixa, bool valor) {
        if (caixa == valor)
            return;
        caixa = valor;
        mostrados << BillingDetailRules::aplicarDirecao(f);
    };
    // "Entradas" goes first on purpose. Starting from the default "Saídas", a saved incoming-only
    // state passes through both directions, which type 1 allows; the other order would pass
    // through neither and add a message. The saved type is therefore read only after these two
    // steps.
    direcao(f.entradas, l.sim(QStringLiteral("ck_entrada")));
    direcao(f.saidas, l.sim(QStringLiteral("ck_saida")));
    f.dataFinal = l.ler(QStringLiteral("MaDataF"));
    f.tipoRel = l.indice(QStringLiteral("cmbTipoRel"), 5, 1);
    f.ordem = l.indice(QStringLiteral("cbOrdem"), 4, 0);
    f.situacao = l.indice(QStringLiteral("cmbSituacao"), 3, 0);
    const QString estado = l.ler(QStringLiteral("DBCL_EST"));
    if (!estado.isEmpty())
        f.estado = estado;
    f.romaneio = l.sim(QStringLiteral("chk_Romaneio"));
    f.clienteFornecedor = l.indice(QStringLiteral("cmbClienteFornecedor"), 2, f.clienteFornecedor);
    f.atividade = l.sim(QStringLiteral("ckbAtividade"));
    f.produto = l.indice(QStringLiteral("cmbProduto"), 2, f.produto);
    f.filtroProduto = l.indice(QStringLiteral("cmbFiltroProduto"), 2, f.filtroProduto);
    // Read after the saved directions are applied, because aplicarDirecao empties the operation
    // and client lines.
    for (const auto& [nome, lista] : f.frames())
        lerLista(l, nome, *lista);
    if (!f.saidas && !f.entradas)
        direcao(f.saidas, true);
    mostrados << BillingDetailRules::aplicarTipo(f);
    BillingDetailRules::fecharFiltroProduto(f);
    f.somenteCanceladas = l.sim(QStringLiteral("chk_Canceladas"));
    // Messages are added to what the caller's list already holds; with a null pointer they are
    // dropped.
    if (avisos)
        *avisos << mostrados;
    return f;
}

QStringList restaurarAgrupamentos(BillingDetailFilter& f, const QString& empresa)
{
    QStringList avisos;
    f.gruposSelecionados.clear();
    const Leitor l{empresa};
    const QPair<const char*, AgrupamentoFaturamento> caixas[] = {
        {"chkAgruparCliente", AgrupamentoFaturamento::Cliente},
        {"chkAgruparVendCompr", AgrupamentoFaturamento::Vendedor},
        {"chkAgruparOperacao", AgrupamentoFaturamento::Operacao},
        {"chkAgruparCFOP", AgrupamentoFaturamento::CFOP},
        {"chkAgruparPROD", AgrupamentoFaturamento::Produto},
    };
    // If several boxes were saved as ticked, the last one in this order wins, since each tick
    // clears the others.
    for (const auto& [chave, a] : caixas) {
        const bool v = l.sim(QString::fromLatin1(chave));
        if (f.caixa(a).marcada != v)
            avisos << BillingDetailRules::marcarAgrupamento(f, a, v);
    }
    const bool uf = l.sim(QStringLiteral("chkAgruparUF"));
    if (f.uf.marcada != uf)
        avisos << BillingDetailRules::marcarUf(f, uf);
    // Set after marcarUf, which ticks or clears this box itself and would otherwise overwrite the
    // saved value.
    f.ufPrimeiro.marcada = l.sim(QStringLiteral("chkOrdem"));
    return avisos;
}

void gravar(const BillingDetailFilter& f, const QString& empresa)
{
    const auto w = [&](const QString& chave, const QString& valor) { escrever(empresa, chave, valor); };
    w(QStringLiteral("MaDataI"), f.dataInicial);
    w(QStringLiteral("MaDataF"), f.dataFinal);
    // One INI value holds one line: the message's further lines are not kept.
    w(QStringLiteral("Mem_Mensagem"), f.mensagem.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')));
    w(QStringLiteral("ck_entrada"), simNao(f.entradas));
    w(QStringLiteral("ck_saida"), simNao(f.saidas));
    w(QStringLiteral("cmbTipoRel"), QString::number(f.tipoRel));
    w(QStringLiteral("cbOrdem"), QString::number(f.ordem));
    w(QStringLiteral("cmbSituacao"), QString::number(f.situacao));
    w(QStringLiteral("DBCL_EST"), f.estado);
    w(QStringLiteral("chk_Romaneio"), simNao(f.romaneio));
    w(QStringLiteral("cmbClienteFornecedor"), QString::number(f.clienteFornecedor));
    w(QStringLiteral("ckbAtividade"), simNao(f.atividade));
    w(QStringLiteral("cmbProduto"), QString::number(f.produto));
    w(QStringLiteral("cmbFiltroProduto"), QString::number(f.filtroProduto));
    // frames has no const form; the cast is used only to read the lists.
    for (const auto& [nome, lista] : const_cast<BillingDetailFilter&>(f).frames()) {
        // The count marks where the list ends: lines left in the INI file by a longer list are not
        // erased, but lerLista stops before them. For company "01" the third CFOP line goes under
        // "frmCFOP201", the prefix, the index 2 and then the company code. The highlighted lines
        // are not saved.
        w(nome + QStringLiteral("Itens"), QString::number(lista->linhas.size()));
        for (int i = 0; i < lista->linhas.size(); ++i)
            w(nome + QString::number(i), lista->linhas[i].trimmed());
    }
    w(QStringLiteral("chk_Canceladas"), simNao(f.somenteCanceladas));
    w(QStringLiteral("chkAgruparCliente"), simNao(f.cliente.marcada));
    w(QStringLiteral("chkAgruparVendCompr"), simNao(f.vendedor.marcada));
    w(QStringLiteral("chkAgruparOperacao"), simNao(f.operacao.marcada));
    w(QStringLiteral("chkAgruparCFOP"), simNao(f.cfop.marcada));
    w(QStringLiteral("chkAgruparPROD"), simNao(f.produtoAgrupado.marcada));
    w(QStringLiteral("chkAgruparUF"), simNao(f.uf.marcada));
    w(QStringLiteral("chkOrdem"), simNao(f.ufPrimeiro.marcada));
}

}  // namespace BillingDetailState

}  // namespace kv::sales
