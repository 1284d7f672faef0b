/*
 * Keeps one purchase order in memory, read over the read connection, and saves or deletes it in
 * one unit of work. Opening by number or by key runs through a single loader that closes the
 * current order, reads header and items, and then rebuilds the product and service views. Those
 * views are copies derived from the order's items, so they have to be rebuilt after the items
 * change. A new order takes its date from the server date read earlier, so that read comes first.
 * A save works on a copy of the order, which replaces the open one only after the commit.
 */
#include "purchasing/TDmPedidoCompra.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/ListaChaves.h"
#include "db/UnitOfWork.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/NumeracaoPedidoCompra.h"

#include <QHash>

#include <algorithm>

namespace kv::purchasing {

namespace {

// Not an owning pointer: the constructor sets it and the destructor clears it, so whoever created
// the module still has to destroy it.
TDmPedidoCompra* g_instancia = nullptr;

// Ends in a space so that a where clause can be appended directly. The company is an inner join,
// so an order whose company row is gone is not found. The other joins are left joins, so an order
// without a buyer, quotation or contact still opens with those fields null.
QString kSelectPedido()
{
    return QStringLiteral(
        "select o.*, e.EM_RAZAO, f.FO_REDUZIDO, f.FO_FANTASIA, fp.FO_CODIGO, fp.FO_DESCRICAO, "
        "c.CO_CODIGO, c.CO_DESCRICAO, ct.CO_NUMERO, ec.EC_APELIDO, oe.OE_DESCRICAO, oe.OE_CODIGO, "
        "eg.EG_CODIGO, eg.EG_APELIDO, fc.FC_NOME "
        "from ORDCOMPRA o join EMPRESAS e on e.CECODEMP = o.CECODEMP "
        "left join FORNECEDORES f on f.CFCODIGO = o.CFCODIGO "
        "left join FORMAPAGTO fp on fp.FO_REGISTRO = o.FO_REGISTRO "
        "left join COMPRADORES c on c.CO_REGISTRO = o.CO_REGISTRO "
        "left join COTACAO ct on ct.CO_REGISTRO = o.CO_COTACAO "
        "left join EMP_COBRANCA ec on ec.EC_REGISTRO = o.EC_REGISTRO "
        "left join OPENTRADA oe on oe.OE_REGISTRO = o.OE_REGISTRO "
        "left join EMP_EDENTREGA eg on eg.EG_REGISTRO = o.EG_REGISTRO "
        "left join FORCONTATOS fc on fc.CFCODIGO = o.CFCODIGO and fc.FC_REGISTRO = o.FC_REGISTRO ");
}

// Fields are matched by column name, and a name absent from the select gives an invalid QVariant
// instead of an error, so a change to the select must be mirrored here. The items are not filled
// here; abrirPor adds them.
PedidoCompra pedidoDaLinha(const QVariantMap& r)
{
    PedidoCompra p;
    p.OC_REGISTRO = inteiro(r.value("OC_REGISTRO"));
    p.OC_CODIGO = inteiro(r.value("OC_CODIGO"));
    p.CECODEMP = texto(r.value("CECODEMP"));
    p.EM_RAZAO = texto(r.value("EM_RAZAO"));
    p.OC_DTACOMPRA = r.value("OC_DTACOMPRA").toDateTime();
    p.OC_DTAPREVISAO = r.value("OC_DTAPREVISAO").toDateTime();
    p.CFCODIGO = inteiro(r.value("CFCODIGO"));
    p.FO_REDUZIDO = texto(r.value("FO_REDUZIDO"));
    p.FO_FANTASIA = texto(r.value("FO_FANTASIA"));
    p.FC_REGISTRO = inteiro(r.value("FC_REGISTRO"));
    p.FC_NOME = texto(r.value("FC_NOME"));
    p.FO_REGISTRO = inteiro(r.value("FO_REGISTRO"));
    p.FO_CODIGO = texto(r.value("FO_CODIGO"));
    p.FO_DESCRICAO = texto(r.value("FO_DESCRICAO"));
    p.CO_REGISTRO = inteiro(r.value("CO_REGISTRO"));
    p.CO_CODIGO = codigoQuatroDigitos(texto(r.value("CO_CODIGO")));
    p.CO_DESCRICAO = texto(r.value("CO_DESCRICAO"));
    p.OE_REGISTRO = inteiro(r.value("OE_REGISTRO"));
    p.OE_CODIGO = texto(r.value("OE_CODIGO"));
    p.OE_DESCRICAO = texto(r.value("OE_DESCRICAO"));
    p.OR_REGISTRO = inteiro(r.value("OR_REGISTRO"));
    p.DE_REGISTRO = inteiro(r.value("DE_REGISTRO"));
    p.EG_REGISTRO = inteiro(r.value("EG_REGISTRO"));
    p.EG_CODIGO = texto(r.value("EG_CODIGO"));
    p.EG_APELIDO = texto(r.value("EG_APELIDO"));
    p.EC_REGISTRO = inteiro(r.value("EC_REGISTRO"));
    p.EC_APELIDO = texto(r.value("EC_APELIDO"));
    p.CO_COTACAO = inteiro(r.value("CO_COTACAO"));
    p.CO_NUMERO = inteiro(r.value("CO_NUMERO"));
    p.RQ_REGISTRO = inteiro(r.value("RQ_REGISTRO"));
    p.OC_VENDEDOR = texto(r.value("OC_VENDEDOR"));
    p.OC_FRETE = texto(r.value("OC_FRETE"));
    p.OC_VLRFRETE = decimal(r.value("OC_VLRFRETE"));
    p.OC_OUTDESPESA = decimal(r.value("OC_OUTDESPESA"));
    p.OC_VLRSUBTOTAL = decimal(r.value("OC_VLRSUBTOTAL"));
    p.OC_ALQDESCONTO = decimal(r.value("OC_ALQDESCONTO"));
    p.OC_VLRDESCONTO = decimal(r.value("OC_VLRDESCONTO"));
    p.OC_VLRTOTAL = decimal(r.value("OC_VLRTOTAL"));
    p.OC_OBS1 = texto(r.value("OC_OBS1"));
    p.OC_OBS2 = texto(r.value("OC_OBS2"));
    p.OC_OBS3 = texto(r.value("OC_OBS3"));
    p.OC_OBS4 = texto(r.value("OC_OBS4"));
    // Taken with toString directly, without the texto helper the other text columns go through.
    p.OC_OBSERCACAO = r.value("OC_OBSERCACAO").toString();
    p.OC_STATUS = texto(r.value("OC_STATUS"));
    p.OC_DTAAPROVACAO = r.value("OC_DTAAPROVACAO").toDateTime();
    p.US_REGISTRO = inteiro(r.value("US_REGISTRO"));
    p.OC_APROVADO = texto(r.value("OC_APROVADO"));
    p.OC_PARCFIN = texto(r.value("OC_PARCFIN"));
    p.OC_GERARPARCELAS = texto(r.value("OC_GERARPARCELAS"));
    // This field and the next stay QVariants, so a null read from the database remains distinct
    // from 0 and is written back as null by colunasPedido.
    p.OC_EMPAGUARDO = r.value("OC_EMPAGUARDO");
    p.OC_GERENTE = r.value("OC_GERENTE");
    return p;
}

// Mixes the item's own columns with descriptions joined from product, requisition and department.
// The joined ones are for display: valoresItem does not write them back.
ItemPedidoCompra itemDaLinha(const QVariantMap& r)
{
    ItemPedidoCompra i;
    i.IT_CODIGO = inteiro(r.value("IT_CODIGO"));
    i.IT_PRODUTO = texto(r.value("IT_PRODUTO"));
    i.IT_DESCRICAO = texto(r.value("IT_DESCRICAO"));
    i.PR_REGISTRO = inteiro(r.value("PR_REGISTRO"));
    i.OC_TIPO = texto(r.value("OC_TIPO"));
    i.OC_UNIDADE = texto(r.value("OC_UNIDADE"));
    i.IT_QUANTIDADE = decimal(r.value("IT_QUANTIDADE"));
    i.IT_VLRUNITARIO = decimal(r.value("IT_VLRUNITARIO"));
    i.IT_ALIQIPI = decimal(r.value("IT_ALIQIPI"));
    i.IT_VLRIPI = decimal(r.value("IT_VLRIPI"));
    i.IT_VLRTOTAL = decimal(r.value("IT_VLRTOTAL"));
    i.DE_REGISTRO = inteiro(r.value("DE_REGISTRO"));
    i.RQ_REGISTRO = inteiro(r.value("RQ_REGISTRO"));
    i.IT_ITEM = inteiro(r.value("IT_ITEM"));
    i.IA_REGISTRO = inteiro(r.value("IA_REGISTRO"));
    i.PR_DESCRICAO = texto(r.value("PR_DESCRICAO"));
    i.PR_UNDVENDA = texto(r.value("PR_UNDVENDA"));
    i.PR_TIPO = texto(r.value("PR_TIPO"));
    i.RQ_NUMERO = inteiro(r.value("RQ_NUMERO"));
    i.DE_CODIGO = texto(r.value("DE_CODIGO"));
    i.DE_DESCRICAO = texto(r.value("DE_DESCRICAO"));
    return i;
}

// Serves both the insert and the update, and leaves out the joined descriptions. Every column
// listed here must also be read in pedidoDaLinha; otherwise saving an opened order would overwrite
// the stored value with the field's default.
QVariantMap colunasPedido(const PedidoCompra& p)
{
    // The nulls carry a type, so the parameter is still bound as a date or a text. Empty text is
    // stored as null, so the two can't be told apart after a reload.
    auto dataOuNulo = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); };
    auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
    return {
        {"OC_REGISTRO", p.OC_REGISTRO},
        {"OC_CODIGO", p.OC_CODIGO},
        {"CECODEMP", p.CECODEMP},
        {"OC_DTACOMPRA", dataOuNulo(p.OC_DTACOMPRA)},
        {"OC_DTAPREVISAO", dataOuNulo(p.OC_DTAPREVISAO)},
        {"CFCODIGO", chaveOuNulo(p.CFCODIGO)},
        {"FC_REGISTRO", chaveOuNulo(p.FC_REGISTRO)},
        {"FO_REGISTRO", chaveOuNulo(p.FO_REGISTRO)},
        {"CO_REGISTRO", chaveOuNulo(p.CO_REGISTRO)},
        {"OE_REGISTRO", chaveOuNulo(p.OE_REGISTRO)},
        {"OR_REGISTRO", chaveOuNulo(p.OR_REGISTRO)},
        {"DE_REGISTRO", chaveOuNulo(p.DE_REGISTRO)},
        {"EG_REGISTRO", chaveOuNulo(p.EG_REGISTRO)},
        {"EC_REGISTRO", chaveOuNulo(p.EC_REGISTRO)},
        {"CO_COTACAO", chaveOuNulo(p.CO_COTACAO)},
        {"RQ_REGISTRO", chaveOuNulo(p.RQ_REGISTRO)},
        {"OC_VENDEDOR", textoOuNulo(p.OC_VENDEDOR)},
        {"OC_FRETE", textoOuNulo(p.OC_FRETE)},
        {"OC_VLRFRETE", QVariant::fromValue(p.OC_VLRFRETE)},
        {"OC_OUTDESPESA", QVariant::fromValue(p.OC_OUTDESPESA)},
        {"OC_VLRSUBTOTAL", QVariant::fromValue(p.OC_VLRSUBTOTAL)},
        {"OC_ALQDESCONTO", QVariant::fromValue(p.OC_ALQDESCONTO)},
        {"OC_VLRDESCONTO", QVariant::fromValue(p.OC_VLRDESCONTO)},
        {"OC_VLRTOTAL", QVariant::fromValue(p.OC_VLRTOTAL)},
        {"OC_OBS1", textoOuNulo(p.OC_OBS1)},
        {"OC_OBS2", textoOuNulo(p.OC_OBS2)},
        {"OC_OBS3", textoOuNulo(p.OC_OBS3)},
        {"OC_OBS4", textoOuNulo(p.OC_OBS4)},
        {"OC_OBSERCACAO", textoOuNulo(p.OC_OBSERCACAO)},
        {"OC_STATUS", textoOuNulo(p.OC_STATUS)},
        {"OC_DTAAPROVACAO", dataOuNulo(p.OC_DTAAPROVACAO)},
        {"US_REGISTRO", chaveOuNulo(p.US_REGISTRO)},
        {"OC_APROVADO", textoOuNulo(p.OC_APROVADO)},
        {"OC_PARCFIN", textoOuNulo(p.OC_PARCFIN)},
        {"OC_GERARPARCELAS", textoOuNulo(p.OC_GERARPARCELAS)},
        {"OC_EMPAGUARDO", p.OC_EMPAGUARDO.isValid() ? p.OC_EMPAGUARDO : QVariant(QMetaType(QMetaType::Int))},
        {"OC_GERENTE", p.OC_GERENTE.isValid() ? p.OC_GERENTE : QVariant(QMetaType(QMetaType::Int))},
    };
}

// An item row of ORDCITENS, its values in the order of the columns.
const InsercaoDeLinhas& insercaoItens()
{
    // Built on the first call and reused for every item row afterwards. The sixteen names pair by
    // position with the values from valoresItem, so a column added, removed or moved here needs
    // the same change there.
    static const InsercaoDeLinhas insercao(
        QStringLiteral("ORDCITENS"),
        {QStringLiteral("OC_REGISTRO"), QStringLiteral("IT_CODIGO"), QStringLiteral("IT_PRODUTO"),
         QStringLiteral("IT_DESCRICAO"), QStringLiteral("PR_REGISTRO"), QStringLiteral("OC_TIPO"),
         QStringLiteral("OC_UNIDADE"), QStringLiteral("IT_QUANTIDADE"), QStringLiteral("IT_VLRUNITARIO"),
         QStringLiteral("IT_ALIQIPI"), QStringLiteral("IT_VLRIPI"), QStringLiteral("IT_VLRTOTAL"),
         QStringLiteral("DE_REGISTRO"), QStringLiteral("RQ_REGISTRO"), QStringLiteral("IT_ITEM"),
         QStringLiteral("IA_REGISTRO")});
    return insercao;
}

// The order's key comes as a parameter because a new order receives it only during the save. The
// position of each value decides its column; a swap of two values of like type would be stored
// without an error.
QVariantList valoresItem(int ocRegistro, const ItemPedidoCompra& i)
{
    return {
        ocRegistro,
        i.IT_CODIGO,
        i.IT_PRODUTO,
        i.IT_DESCRICAO,
        chaveOuNulo(i.PR_REGISTRO),
        i.OC_TIPO,
        i.OC_UNIDADE,
        i.IT_QUANTIDADE.toDouble(),
        QVariant::fromValue(i.IT_VLRUNITARIO),
        QVariant::fromValue(i.IT_ALIQIPI),
        QVariant::fromValue(i.IT_VLRIPI),
        QVariant::fromValue(i.IT_VLRTOTAL),
        chaveOuNulo(i.DE_REGISTRO),
        chaveOuNulo(i.RQ_REGISTRO),
        chaveOuNulo(i.IT_ITEM),
        chaveOuNulo(i.IA_REGISTRO),
    };
}

}  // namespace

// The first live instance becomes the shared one. A second one created meanwhile works on its own
// data but is not what instancia returns.
TDmPedidoCompra::TDmPedidoCompra()
{
    if (!g_instancia)
        g_instancia = this;
}

// The check keeps a secondary instance from clearing the reference to the shared one when it is
// destroyed.
TDmPedidoCompra::~TDmPedidoCompra()
{
    if (g_instancia == this)
        g_instancia = nullptr;
}

// Null while no instance is registered; it never creates one, so callers must check.
TDmPedidoCompra* TDmPedidoCompra::instancia()
{
    return g_instancia;
}

// The date is also kept in dataServidor, which NovoPedido copies without asking the server again.
QDateTime TDmPedidoCompra::ExecutarDataServer()
{
    dataServidor = lerValor(conexaoLeitura(), QStringLiteral("select DATA from SP_DATASERVER")).toDateTime();
    return dataServidor;
}

// Closes before reading, so when nothing matches it returns false with no order open, and the
// previous one is already gone. The condition's parameter names must match the keys in params.
// Ordering by key gives a fixed order of rows should several orders share a number.
bool TDmPedidoCompra::abrirPor(const QString& condicao, const QVariantMap& params)
{
    Fechar();
    const QSqlDatabase db = conexaoLeitura();
    const QVariantMap linha = lerLinha(db, kSelectPedido() + condicao + QStringLiteral(" order by o.OC_REGISTRO"), params);
    if (linha.isEmpty())
        return false;
    pedido = pedidoDaLinha(linha);
    // A column name can't be a bound parameter, so it is spliced into the statement and must be a
    // plain column of PRODUTOS. With none configured, a typed null keeps the select's shape the
    // same.
    const QString coluna = campo.CampoProduto.isEmpty() ? QStringLiteral("cast(null as varchar(13))")
                                                        : QStringLiteral("p.") + campo.CampoProduto;
    const QList<QVariantMap> itens = lerLinhas(
        db,
        QStringLiteral("select i.*, p.PR_DESCRICAO, p.PR_UNDVENDA, p.PR_TIPO, r.RQ_NUMERO, d.DE_CODIGO, "
                       "d.DE_DESCRICAO, %1 as CHAVE from ORDCITENS i "
                       "left join PRODUTOS p on p.PR_REGISTRO = i.PR_REGISTRO "
                       "left join REQUISICAO r on r.RQ_REGISTRO = i.RQ_REGISTRO "
                       "left join DEPARTAMENTOS d on d.DE_REGISTRO = i.DE_REGISTRO "
                       "where i.OC_REGISTRO = :R order by i.IT_CODIGO")
            .arg(coluna),
        {{"R", pedido.OC_REGISTRO}});
    for (const QVariantMap& i : itens)
        pedido.itens.push_back(itemDaLinha(i));
    // Must be set before the views are built: preencherVisao leaves them empty while no order is
    // open.
    aberto = true;
    InsereProduto();
    InsereServico();
    return true;
}

// The company is not part of the condition, so the number is looked up over the orders of all
// companies.
bool TDmPedidoCompra::Abrir(int ocCodigo)
{
    return abrirPor(QStringLiteral("where o.OC_CODIGO = :N"), {{"N", ocCodigo}});
}

bool TDmPedidoCompra::AbrirRegistro(int ocRegistro)
{
    return abrirPor(QStringLiteral("where o.OC_REGISTRO = :R"), {{"R", ocRegistro}});
}

// Drops unsaved changes without asking. The server date and the configured product column are left
// alone, so they serve the next order too.
void TDmPedidoCompra::Fechar()
{
    pedido = PedidoCompra();
    aberto = false;
    cdsProduto.clear();
    cdsServico.clear();
}

// Prepares the order in memory only; key and number are settled by the save. Call
// ExecutarDataServer beforehand: without it the purchase date is invalid, and colunasPedido would
// store it as null.
void TDmPedidoCompra::NovoPedido()
{
    Fechar();
    const QSqlDatabase db = conexaoLeitura();
    PedidoCompra& p = pedido;
    p.OC_FRETE = QStringLiteral("A");
    p.CECODEMP = configuracaoEmpresa().CECODEMP;
    const QVariantMap empresa = lerLinha(
        db, QStringLiteral("select EM_RAZAO, EC_REGISTRO, EG_REGISTRO from EMPRESAS where CECODEMP = :E"),
        {{"E", p.CECODEMP}});
    p.EM_RAZAO = texto(empresa.value("EM_RAZAO"));
    // Zero means the company has no default billing address. The key is kept even when the lookup
    // of its short name finds nothing.
    if (const int ec = inteiro(empresa.value("EC_REGISTRO")); ec != 0) {
        p.EC_REGISTRO = ec;
        p.EC_APELIDO = texto(
            lerValor(db, QStringLiteral("select EC_APELIDO from EMP_COBRANCA where EC_REGISTRO = :R"), {{"R", ec}}));
    }
    if (const int eg = inteiro(empresa.value("EG_REGISTRO")); eg != 0) {
        const QVariantMap entrega = lerLinha(
            db, QStringLiteral("select EG_REGISTRO, EG_CODIGO, EG_APELIDO from EMP_EDENTREGA where EG_REGISTRO = :R"),
            {{"R", eg}});
        // Unlike the billing address, the delivery address is taken over only when its row exists,
        // so a stale key in the company's row is not copied into the order.
        if (!entrega.isEmpty()) {
            p.EG_REGISTRO = eg;
            p.EG_CODIGO = texto(entrega.value("EG_CODIGO"));
            p.EG_APELIDO = texto(entrega.value("EG_APELIDO"));
        }
    }
    p.OC_DTACOMPRA = dataServidor;
    // A marker, not a real key: GravarPedidoNaUnidade replaces it with a drawn one, and Excluir
    // leaves an order that was never saved alone.
    p.OC_REGISTRO = kRegistroPedidoNovo;
    aberto = true;
}

// Copies the items of one kind into a view, replacing its content. For items P with product 7, S
// with product 9 and P with product 7, the kind P asks for product 7 once and yields two rows,
// both with its code. Changes made in a view do not reach the items, which are what the save
// writes.
void TDmPedidoCompra::preencherVisao(std::vector<LinhaVisaoPedido>& visao, const QString& tipo)
{
    visao.clear();
    if (!aberto)
        return;
    const QSqlDatabase db = conexaoLeitura();
    // Each product's code under the configured column, read for all the
    // order's products of this kind in one statement, not once per item.
    QHash<int, QString> chaves;
    if (!campo.CampoProduto.isEmpty()) {
        QVariantList produtos;
        for (const ItemPedidoCompra& i : pedido.itens)
            if (i.OC_TIPO == tipo && i.PR_REGISTRO != 0 && !produtos.contains(i.PR_REGISTRO))
                produtos << i.PR_REGISTRO;
        // An in-list with no values is not valid SQL, so the read is skipped when no item of this
        // kind has a product.
        if (!produtos.isEmpty()) {
            QVariantMap params;
            const QString condicao = db::CondicaoEmLista(QStringLiteral("PR_REGISTRO"), produtos, QStringLiteral("R"), params);
            // The two-argument form of arg fills both places in one pass, so a percent sign inside
            // the condition is not taken for a placeholder.
            for (const QVariantMap& p : lerLinhas(db,
                                                  QStringLiteral("select PR_REGISTRO, %1 as CHAVE from PRODUTOS where %2")
                                                      .arg(campo.CampoProduto, condicao),
                                                  params))
                chaves.insert(inteiro(p.value(QStringLiteral("PR_REGISTRO"))), texto(p.value(QStringLiteral("CHAVE"))));
        }
    }
    for (const ItemPedidoCompra& i : pedido.itens) {
        if (i.OC_TIPO != tipo)
            continue;
        LinhaVisaoPedido l;
        l.OC_REGISTRO = pedido.OC_REGISTRO;
        l.IT_CODIGO = i.IT_CODIGO;
        l.IT_PRODUTO = i.IT_PRODUTO;
        l.IT_DESCRICAO = i.IT_DESCRICAO;
        l.IT_QUANTIDADE = i.IT_QUANTIDADE;
        l.IT_VLRUNITARIO = i.IT_VLRUNITARIO;
        l.IT_VLRTOTAL = i.IT_VLRTOTAL;
        l.OC_UNIDADE = i.OC_UNIDADE;
        l.PR_REGISTRO = i.PR_REGISTRO;
        l.OC_TIPO = i.OC_TIPO;
        l.PR_DESCRICAO = i.PR_DESCRICAO;
        l.PR_UNDVENDA = i.PR_UNDVENDA;
        l.IT_ITEM = i.IT_ITEM;
        l.RQ_REGISTRO = i.RQ_REGISTRO;
        l.IA_REGISTRO = i.IA_REGISTRO;
        l.RQ_NUMERO = i.RQ_NUMERO;
        // For services the IPI value and the department keep their defaults in the view, even if
        // the item has them.
        if (tipo == QLatin1String("P")) {
            l.IT_VLRIPI = i.IT_VLRIPI;
            l.DE_REGISTRO = i.DE_REGISTRO;
        }
        // A product missing from the map gets an empty code, since QHash::value returns a default
        // string.
        if (!campo.CampoProduto.isEmpty() && i.PR_REGISTRO != 0)
            l.CHAVE = chaves.value(i.PR_REGISTRO);
        visao.push_back(l);
    }
}

void TDmPedidoCompra::InsereProduto()
{
    preencherVisao(cdsProduto, QStringLiteral("P"));
}

void TDmPedidoCompra::InsereServico()
{
    preencherVisao(cdsServico, QStringLiteral("S"));
}

// Proposes a number without reserving it, so another user may take it before the save;
// GravarPedidoNaUnidade settles the final one. With 120 as the highest stored and 123 as the last
// drawn, the result is 124.
int TDmPedidoCompra::ProximoNumeroPedido()
{
    const QSqlDatabase db = conexaoLeitura();
    // Walks the number's index from its end to the first order of a company
    // that still exists.
    const int armazenado = inteiro(lerValor(
        db, QStringLiteral("select first 1 o.OC_CODIGO from ORDCOMPRA o where o.OC_CODIGO is not null and "
                           "exists (select 1 from EMPRESAS e where e.CECODEMP = o.CECODEMP) "
                           "order by o.OC_CODIGO desc")));
    const int sorteado = inteiro(lerValor(db, ultimoNumeroSorteadoSql(), parametrosSequenciaPedido()));
    const int maior = std::max(armazenado, sorteado);
    // With neither a stored nor a drawn number the answer is 0, not 1, so callers must treat 0 as
    // no proposal.
    return maior == 0 ? 0 : maior + 1;
}

// Only the value 1 turns automatic approval on. The company asked about is the one in the current
// configuration.
bool AprovacaoAutomaticaDaEmpresa()
{
    return AprovacaoAutomaticaPedidos(configuracaoEmpresa().CECODEMP) == 1;
}

// Writes inside the caller's unit and does not commit. It changes p as it goes (key, status, user,
// number), and a rollback does not undo that, so pass a copy if the original must survive a
// failure.
void GravarPedidoNaUnidade(db::UnitOfWork& work, PedidoCompra& p, const GravacaoPedido& g)
{
    const bool novo = p.novo();
    if (novo) {
        p.OC_REGISTRO = novaChavePedido(work);
        p.OC_STATUS = QStringLiteral("0");
    }
    // Comes after the status of a new order is set, so approval wins: a new order goes from 0 to 1
    // here. Without automatic approval an existing order keeps the status it had.
    if (g.aprovacaoAutomatica)
        p.OC_STATUS = QStringLiteral("1");
    p.US_REGISTRO = g.usuario;
    // Numbering follows the caller's insercao flag, while the key and the choice between insert
    // and update follow p.novo(); the two must agree for a new order to get both.
    if (g.insercao) {
        const NumeroPedido numero = numerarPedido(work, p.OC_CODIGO, g.numeroProposto);
        // A typed number taken since it was checked refuses the save (the
        // unit rolls back), so that the user chooses: the next number, or
        // another of his own.
        if (numero.substituido)
            throw NumeroPedidoOcupado(numero.numero);
        p.OC_CODIGO = numero.numero;
    }
    // Built only now because it copies the key, status, user and number set above; built earlier,
    // it would store the old ones.
    const QVariantMap colunas = colunasPedido(p);
    if (novo)
        inserirLinha(work, QStringLiteral("ORDCOMPRA"), colunas);
    else
        atualizarLinha(work, QStringLiteral("ORDCOMPRA"), QStringLiteral("OC_REGISTRO"), colunas);
    // Items are replaced as a whole, so removed, changed and added ones need no comparison. For a
    // new order the delete matches nothing.
    escrever(work, QStringLiteral("delete from ORDCITENS where OC_REGISTRO = :R"), {{"R", p.OC_REGISTRO}});
    for (const ItemPedidoCompra& item : p.itens)
        insercaoItens().inserir(work, valoresItem(p.OC_REGISTRO, item));
}

// Failures leave as exceptions, before the open order is touched: a new order keeps its marker and
// typed number, and the save can be tried again. The returned result is a default one.
ResultadoGravacao TDmPedidoCompra::Gravar(bool insercao, int numeroProposto, int usuario)
{
    PedidoCompra p = pedido;
    p.AtualizarTotais();
    {
        // The configuration is read before the unit opens: the save writes
        // none of it.
        const bool aprovado = AprovacaoAutomaticaDaEmpresa();
        db::UnitOfWork work;
        GravarPedidoNaUnidade(work, p, {insercao, numeroProposto, usuario, aprovado});
        work.commit();
    }
    // Only after the commit does the copy, with its key, number and totals, become the open order.
    // The views follow, since they are built from it.
    pedido = p;
    InsereProduto();
    InsereServico();
    return {};
}

// Does nothing when no order is open or it was never saved. When it is refused or fails, the order
// stays open, because Fechar runs only after the commit.
void TDmPedidoCompra::Excluir(int usuario)
{
    if (!aberto || pedido.novo())
        return;
    db::UnitOfWork work;
    const QVariantMap chave{{"R", pedido.OC_REGISTRO}};
    // Checked inside the unit and before any write. The select yields a constant, so a valid value
    // means that at least one entry invoice item refers to this order.
    if (lerNaUnidade(work, QStringLiteral("select first 1 1 from NOTAENTRADAITENS where OC_REGISTRO = :R"), chave)
            .isValid())
        throw PedidoRecusado(QStringLiteral("Nota de entrada já existente para este pedido!!!"));
    // Decides where the items' approvals return to. An order made from a quotation sends them back
    // to 3, quoted, since that quotation still holds them; one with CO_COTACAO 0 sends them to 2,
    // released.
    const int status = pedido.CO_COTACAO != 0 ? 3 : 2;
    for (const ItemPedidoCompra& item : pedido.itens) {
        // Service items are skipped: only product items have their status set back.
        if (item.OC_TIPO != QLatin1String("P"))
            continue;
        escrever(work, QStringLiteral("execute procedure SP_ITENSCOTADO :S, :C, 0, :P, :Q, :A"),
                 {{"S", status},
                  {"C", chaveOuNulo(pedido.CO_COTACAO)},
                  {"P", chaveOuNulo(item.PR_REGISTRO)},
                  {"Q", chaveOuNulo(item.RQ_REGISTRO)},
                  {"A", chaveOuNulo(item.IA_REGISTRO)}});
    }
    // Stamps the row just before it goes, so at the moment of deletion it names the user who
    // deletes, not the one who last saved.
    escrever(work, QStringLiteral("update ORDCOMPRA set US_REGISTRO = :U where OC_REGISTRO = :R"),
             {{"U", usuario}, {"R", pedido.OC_REGISTRO}});
    // Items go before the header, so no item row is left pointing at an order that is gone.
    escrever(work, QStringLiteral("delete from ORDCITENS where OC_REGISTRO = :R"), chave);
    escrever(work, QStringLiteral("delete from ORDCOMPRA where OC_REGISTRO = :R"), chave);
    work.commit();
    Fechar();
}

}  // namespace kv::purchasing
