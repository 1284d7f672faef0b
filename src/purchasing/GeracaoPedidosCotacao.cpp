#include "purchasing/GeracaoPedidosCotacao.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/ListaChaves.h"
#include "db/UnitOfWork.h"
#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/EscopoEmpresas.h"
#include "purchasing/LeituraCompras.h"
#include "purchasing/PedidoCompra.h"
#include "purchasing/TDmPedidoCompra.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <map>

namespace kv::purchasing {

namespace {

// An item of the quotation that an order of the quotation's company made
// from it holds already. A line imported from a requisition is its approval
// row (one product approved twice is two lines, each ordered on its own);
// a line typed without one is its product.
const char* const kItemPedido =
    "exists (select 1 from ORDCOMPRA O join ORDCITENS OI on OI.OC_REGISTRO = O.OC_REGISTRO "
    "where O.CO_COTACAO = I.CO_REGISTRO and O.CECODEMP = C.CECODEMP and OI.PR_REGISTRO = I.PR_REGISTRO "
    "and (coalesce(I.IA_REGISTRO, 0) = 0 or OI.IA_REGISTRO = I.IA_REGISTRO))";

}  // namespace

QList<CotacaoParaPedido> PesquisarCotacoesParaPedido(const FiltroGeracaoPedidos& f)
{
    QString sql =
        QStringLiteral("select distinct C.CO_REGISTRO, C.CO_NUMERO, C.CO_DATA, C.CECODEMP from COTACAO C "
                       "left join OPENTRADA OE on OE.OE_REGISTRO = C.OE_REGISTRO "
                       "left join COMPRADORES B on B.CO_REGISTRO = C.CO_COMPRADOR "
                       "where exists (select 1 from ITENSCOTACAO I where I.CO_REGISTRO = C.CO_REGISTRO "
                       "and not %1)")
            .arg(QLatin1String(kItemPedido));
    QVariantMap p;
    if (f.inicio.isValid() && f.fim.isValid()) {
        sql += QStringLiteral(" and C.CO_DATA >= :D1 and C.CO_DATA < :D2");
        p.insert("D1", QDateTime(f.inicio, QTime(0, 0)));
        p.insert("D2", QDateTime(f.fim.addDays(1), QTime(0, 0)));
    }
    if (f.numeroInicial != 0 && f.numeroFinal != 0) {
        sql += QStringLiteral(" and C.CO_NUMERO between :N1 and :N2");
        p.insert("N1", f.numeroInicial);
        p.insert("N2", f.numeroFinal);
    }
    if (!f.operacao.trimmed().isEmpty()) {
        sql += QStringLiteral(" and OE.OE_CODIGO = cast(:OP as varchar(20))");
        p.insert("OP", codigoQuatroDigitos(f.operacao.trimmed()));
    }
    // The user's companies only, even with another company typed.
    sql += QStringLiteral(" and ") + condicaoEmpresasPermitidas(QStringLiteral("C.CECODEMP"), {f.empresa}, p);
    if (!f.comprador.trimmed().isEmpty()) {
        bool ok = false;
        const int codigo = f.comprador.trimmed().toInt(&ok);
        sql += QStringLiteral(" and B.CO_CODIGO = :B");
        p.insert("B", ok ? codigo : -1);
    }
    sql += QStringLiteral(" order by C.CO_NUMERO");
    QList<CotacaoParaPedido> lista;
    for (const QVariantMap& l : lerLinhas(conexaoLeitura(), sql, p))
        lista << CotacaoParaPedido{inteiro(l.value("CO_REGISTRO")), inteiro(l.value("CO_NUMERO")),
                                   l.value("CO_DATA").toDateTime(), texto(l.value("CECODEMP"))};
    return lista;
}

std::vector<ParticipantePedido> ParticipantesParaPedido(int coRegistro)
{
    const QSqlDatabase db = conexaoLeitura();
    std::vector<ParticipantePedido> lista;
    for (const QVariantMap& l : lerLinhas(
             db,
             QStringLiteral("select P.*, G.FO_DESCRICAO, K.FC_NOME, F.FO_FANTASIA, C.CO_NUMERO, C.CO_DATA, "
                            "C.CECODEMP, C.OE_REGISTRO, C.CO_COMPRADOR from PARTCOTACAO P "
                            "join COTACAO C on C.CO_REGISTRO = P.CO_REGISTRO "
                            "join FORNECEDORES F on F.CFCODIGO = P.CFCODIGO "
                            "left join FORMAPAGTO G on G.FO_REGISTRO = P.FO_REGISTRO "
                            "left join FORCONTATOS K on K.CFCODIGO = P.CFCODIGO and K.FC_REGISTRO = "
                            "P.FC_REGISTRO where P.CO_REGISTRO = :C order by F.FO_FANTASIA, P.CFCODIGO"),
             {{"C", coRegistro}})) {
        ParticipantePedido p;
        p.CFCODIGO = inteiro(l.value("CFCODIGO"));
        p.PC_DTVALIDADE = l.value("PC_DTVALIDADE").toDateTime();
        p.PC_TPFRETE = texto(l.value("PC_TPFRETE"));
        p.PC_VLRFRETE = decimal(l.value("PC_VLRFRETE"));
        p.FO_REGISTRO = inteiro(l.value("FO_REGISTRO"));
        p.FO_DESCRICAO = texto(l.value("FO_DESCRICAO"));
        p.FC_NOME = texto(l.value("FC_NOME"));
        p.FO_FANTASIA = texto(l.value("FO_FANTASIA"));
        p.CO_REGISTRO = coRegistro;
        p.CO_NUMERO = inteiro(l.value("CO_NUMERO"));
        p.CO_DATA = l.value("CO_DATA").toDateTime();
        p.CECODEMP = texto(l.value("CECODEMP"));
        p.OE_REGISTRO = inteiro(l.value("OE_REGISTRO"));
        p.CO_COMPRADOR = inteiro(l.value("CO_COMPRADOR"));
        for (const QVariantMap& i : lerLinhas(
                 db,
                 QStringLiteral(
                     "select I.*, PR.PR_DESCRICAO, PR.PR_TIPO, PR.PR_UNDVENDA, R.RQ_NUMERO, "
                     "RI.DE_REGISTRO from ITENSCOTACAO I join COTACAO C on C.CO_REGISTRO = I.CO_REGISTRO "
                     "join PRODUTOS PR on PR.PR_REGISTRO = I.PR_REGISTRO "
                     "left join REQUISICAO R on R.RQ_REGISTRO = I.RQ_REGISTRO "
                     "left join REQUISICAO_ITENS RI on RI.RQ_REGISTRO = I.RQ_REGISTRO and "
                     "RI.IT_ITEM = I.IT_ITEM where I.CO_REGISTRO = :C and I.CFCODIGO = :F and not %1 "
                     "order by I.CO_ITEM")
                     .arg(QLatin1String(kItemPedido)),
                 {{"C", coRegistro}, {"F", p.CFCODIGO}})) {
            ItemParaPedido it;
            it.PR_DESCRICAO = texto(i.value("PR_DESCRICAO"));
            it.IT_QTDE = decimal(i.value("IT_QTDE"));
            it.IT_VLRUNIT = decimal(i.value("IT_VLRUNIT"));
            it.IT_VLRDESC = decimal(i.value("IT_VLRDESC"));
            it.IT_ALIQ = decimal(i.value("IT_ALIQ"));
            it.IT_TOTALITEM = decimal(i.value("IT_TOTALITEM"));
            it.CO_NUMERO = p.CO_NUMERO;
            it.PR_REGISTRO = inteiro(i.value("PR_REGISTRO"));
            it.CFCODIGO = p.CFCODIGO;
            it.CO_REGISTRO = coRegistro;
            it.CO_ITEM = inteiro(i.value("CO_ITEM"));
            it.PR_TIPO = texto(i.value("PR_TIPO"));
            it.PR_UNDVENDA = texto(i.value("PR_UNDVENDA"));
            it.RQ_REGISTRO = inteiro(i.value("RQ_REGISTRO"));
            it.RQ_NUMERO = inteiro(i.value("RQ_NUMERO"));
            it.IT_ITEM = inteiro(i.value("IT_ITEM"));
            it.IA_REGISTRO = inteiro(i.value("IA_REGISTRO"));
            it.DE_REGISTRO = inteiro(i.value("DE_REGISTRO"));
            p.TOTAL += TotalOfertaItem(it);
            p.itens.push_back(it);
        }
        lista.push_back(p);
    }
    return lista;
}

int MelhorOfertaPorFornecedor(std::vector<ParticipantePedido>& participantes)
{
    int melhor = -1;
    for (int k = 0; k < int(participantes.size()); ++k) {
        const Decimal& t = participantes[size_t(k)].TOTAL;
        if (t > Decimal() && (melhor < 0 || t <= participantes[size_t(melhor)].TOTAL))
            melhor = k;
    }
    if (melhor >= 0)
        for (ItemParaPedido& i : participantes[size_t(melhor)].itens)
            i.marcado = !i.marcado;
    return melhor;
}

Decimal TotalOfertaItem(const ItemParaPedido& i)
{
    const Decimal bruto = i.IT_QTDE * i.IT_VLRUNIT;
    return bruto - ((bruto * i.IT_VLRDESC).divided(Decimal(100), 8) +
                    (i.IT_ALIQ * i.IT_VLRUNIT).divided(Decimal(100), 8));
}

namespace {

// The quotation line an item prices: its approval row, or its product when
// it came from none (a negative key, so the two never meet).
qint64 linhaDaCotacao(const ItemParaPedido& i)
{
    return i.IA_REGISTRO != 0 ? qint64(i.IA_REGISTRO) : -qint64(i.PR_REGISTRO);
}

}  // namespace

int MelhorOfertaPorItens(std::vector<ParticipantePedido>& participantes)
{
    // Each line of the quotation by its lowest positive price: a product
    // approved twice is two lines, and each is ordered whole.
    std::map<qint64, Decimal> menor;
    for (const ParticipantePedido& p : participantes)
        for (const ItemParaPedido& i : p.itens)
            if (i.IT_VLRUNIT > Decimal()) {
                auto it = menor.find(linhaDaCotacao(i));
                if (it == menor.end() || i.IT_VLRUNIT < it->second)
                    menor[linhaDaCotacao(i)] = i.IT_VLRUNIT;
            }
    int primeiro = -1;
    for (const auto& [linha, preco] : menor)
        for (int k = 0; k < int(participantes.size()); ++k)
            for (ItemParaPedido& i : participantes[size_t(k)].itens)
                if (linhaDaCotacao(i) == linha && i.IT_VLRUNIT == preco) {
                    i.marcado = !i.marcado;
                    if (primeiro < 0)
                        primeiro = k;
                    break;  // the first such item of the participant
                }
    return primeiro;
}

QList<LinhaCarrinho> MontarCarrinho(const std::vector<ParticipantePedido>& participantes)
{
    QList<LinhaCarrinho> carrinho;
    QSet<QString> vistos;
    for (const ParticipantePedido& p : participantes)
        for (const ItemParaPedido& i : p.itens) {
            if (!i.marcado || !(i.IT_VLRUNIT > Decimal()))
                continue;
            const QString chave = QStringLiteral("%1|%2|%3|%4")
                                      .arg(p.CFCODIGO)
                                      .arg(i.PR_REGISTRO)
                                      .arg(i.CO_REGISTRO)
                                      .arg(i.CO_ITEM);
            if (vistos.contains(chave))
                continue;
            vistos.insert(chave);
            LinhaCarrinho c;
            c.CO_NUMERO = p.CO_NUMERO;
            c.CO_REGISTRO = p.CO_REGISTRO;
            c.CFCODIGO = p.CFCODIGO;
            c.CECODEMP = p.CECODEMP;
            c.OPENTRADA = p.OE_REGISTRO;
            c.CO_COMPRADOR = p.CO_COMPRADOR;
            c.PC_VLRFRETE = p.PC_VLRFRETE;
            c.FO_REGISTRO = p.FO_REGISTRO;
            c.FC_NOME = p.FC_NOME;
            c.PC_FRETE = p.PC_TPFRETE;
            c.FO_FANTASIA = p.FO_FANTASIA;
            c.CO_DATA = p.CO_DATA;
            c.PR_REGISTRO = i.PR_REGISTRO;
            c.PR_DESCRICAO = i.PR_DESCRICAO.left(50);
            c.QTDE = i.IT_QTDE;
            c.VLRUNIT = i.IT_VLRUNIT;
            c.DESCONTO = i.IT_VLRDESC;
            c.TIPO = i.PR_TIPO;
            c.UNIDADE = i.PR_UNDVENDA;
            c.CO_ITEM = i.CO_ITEM;
            c.DE_REGISTRO = i.DE_REGISTRO;
            c.RQ_REGISTRO = i.RQ_REGISTRO;
            c.IT_ITEM = i.IT_ITEM;
            c.IA_REGISTRO = i.IA_REGISTRO;
            carrinho << c;
        }
    return carrinho;
}

Decimal DescontoUnitarioPedido(const Decimal& unitario, const Decimal& percentual)
{
    return (unitario * percentual).divided(Decimal(100), 2);
}

namespace {

// The products' codes in the purchases code column, read in one statement
// rather than one per cart row.
QHash<int, QString> codigosDosProdutos(const QList<int>& produtos, const QString& coluna)
{
    QVariantList chaves;
    for (int p : produtos)
        chaves << p;
    QVariantMap valores;
    const QString condicao = db::CondicaoEmLista(QStringLiteral("PR_REGISTRO"), chaves, QStringLiteral("P"), valores);
    QHash<int, QString> codigos;
    for (const QVariantMap& l :
         lerLinhas(conexaoLeitura(),
                   QStringLiteral("select PR_REGISTRO, %1 as CHAVE from PRODUTOS where %2").arg(coluna, condicao),
                   valores))
        codigos.insert(inteiro(l.value("PR_REGISTRO")), texto(l.value("CHAVE")));
    return codigos;
}

}  // namespace

namespace {

// Locks what one supplier's order of a quotation is made of: the supplier's
// participation (another generation taking up or making that supplier's
// order waits), and every participant's items of the products ordered (one
// ordering a line from another supplier waits). The items are locked by one
// statement, which reaches them in the order the rows are stored whatever
// the products asked, so that two generations never wait on each other. A
// generation that committed meanwhile makes the lock fail as a conflict.
void travarItensDaCotacao(db::UnitOfWork& work, int cotacao, int fornecedor, const QList<int>& produtos)
{
    escrever(
        work,
        QStringLiteral("update PARTCOTACAO set CFCODIGO = CFCODIGO where CO_REGISTRO = :C and CFCODIGO = :F"),
        {{"C", cotacao}, {"F", fornecedor}});
    QVariantList chaves;
    for (int produto : produtos)
        chaves << produto;
    QVariantMap params{{"C", cotacao}};
    const QString condicao = db::CondicaoEmLista(QStringLiteral("PR_REGISTRO"), chaves, QStringLiteral("P"), params);
    escrever(work,
             QStringLiteral("update ITENSCOTACAO set IC_REGISTRO = IC_REGISTRO where CO_REGISTRO = :C and %1")
                 .arg(condicao),
             params);
}

// Moves the approval rows the cart rows ordered to status 5 (ordered), as
// SP_ITENSCOTADO does for one row, in one statement: each requisition's
// rows by their keys.
void aprovacoesPedidas(db::UnitOfWork& work, const QList<LinhaCarrinho>& carrinho, const QList<int>& linhas)
{
    std::map<int, QVariantList> porRequisicao;
    for (int k : linhas)
        if (carrinho[k].RQ_REGISTRO != 0)
            porRequisicao[carrinho[k].RQ_REGISTRO] << carrinho[k].IA_REGISTRO;
    if (porRequisicao.empty())
        return;
    QVariantMap params;
    QStringList condicoes;
    for (const auto& [requisicao, aprovacoes] : porRequisicao) {
        const QString r = QStringLiteral("R%1").arg(condicoes.size());
        params.insert(r, requisicao);
        condicoes << QStringLiteral("(RQ_REGISTRO = :%1 and %2)")
                         .arg(r, db::CondicaoEmLista(QStringLiteral("IA_REGISTRO"), aprovacoes, r + QStringLiteral("A"),
                                                     params));
    }
    escrever(work,
             QStringLiteral("update ITENSAPROVADOS_REQ set IA_STATUS = 5 where ") +
                 condicoes.join(QStringLiteral(" or ")),
             params);
}

// The items the quotation's orders in the company hold, as the unit's
// transaction sees the orders, counted the way a cart row asks: a line with
// an approval row by that row, one without by its product. Read once per
// quotation for a supplier's rows, not one statement per row.
class ItensDosPedidos {
public:
    ItensDosPedidos(db::UnitOfWork& work, const QString& empresa) : work_(work), empresa_(empresa) {}

    int daLinha(const LinhaCarrinho& c)
    {
        const Contagem& n = daCotacao(c.CO_REGISTRO);
        return c.IA_REGISTRO != 0 ? n.porAprovacao.value({c.PR_REGISTRO, c.IA_REGISTRO})
                                  : n.porProduto.value(c.PR_REGISTRO);
    }

private:
    struct Contagem {
        QHash<QPair<int, int>, int> porAprovacao;
        QHash<int, int> porProduto;
    };

    const Contagem& daCotacao(int cotacao)
    {
        auto it = cotacoes_.find(cotacao);
        if (it != cotacoes_.end())
            return it.value();
        Contagem n;
        // "+ 0" keeps the engine from reaching the orders by their key from
        // every item of the table: it starts from the quotation's orders
        // and reads their items by the items' key.
        for (const QVariantMap& l : lerLinhas(
                 work_.database(),
                 QStringLiteral("select OI.PR_REGISTRO, OI.IA_REGISTRO, count(*) as N from ORDCOMPRA O "
                                "join ORDCITENS OI on OI.OC_REGISTRO = O.OC_REGISTRO + 0 "
                                "where O.CO_COTACAO = :C and O.CECODEMP = :E and OI.PR_REGISTRO is not null "
                                "group by OI.PR_REGISTRO, OI.IA_REGISTRO"),
                 {{"C", cotacao}, {"E", empresa_}})) {
            const int produto = inteiro(l.value("PR_REGISTRO"));
            const int quantos = inteiro(l.value("N"));
            // An item without an approval row answers no row that has one.
            if (const int aprovacao = inteiro(l.value("IA_REGISTRO")); aprovacao != 0)
                n.porAprovacao[{produto, aprovacao}] += quantos;
            n.porProduto[produto] += quantos;
        }
        return cotacoes_.insert(cotacao, n).value();
    }

    db::UnitOfWork& work_;
    const QString empresa_;
    QHash<int, Contagem> cotacoes_;
};

// The items this run itself stored, counted as ItensDosPedidos counts them: the
// cart's own choices (two suppliers of one line, both marked) stand.
struct ItensDestaGeracao {
    QHash<int, int> porAprovacao;
    QHash<int, int> porProduto;
    int de(const LinhaCarrinho& c) const
    {
        return c.IA_REGISTRO != 0 ? porAprovacao.value(c.IA_REGISTRO) : porProduto.value(c.PR_REGISTRO);
    }
    void somar(const LinhaCarrinho& c)
    {
        porAprovacao[c.IA_REGISTRO] += 1;
        porProduto[c.PR_REGISTRO] += 1;
    }
};

QString textoJaGerado(const LinhaCarrinho& c)
{
    return QStringLiteral("Pedido do item %1 da cotação %2 já gerado: o item não foi pedido outra vez.")
        .arg(c.PR_DESCRICAO.trimmed(), StrZero(c.CO_NUMERO, 6));
}

}  // namespace

ResultadoGeracaoPedidos GerarPedidosDoCarrinho(const QList<LinhaCarrinho>& carrinho, const QString& notas,
                                               int usuario)
{
    ResultadoGeracaoPedidos r;
    if (notas.trimmed().isEmpty())
        return r;
    const QString coluna = colunaCodigoCompras();
    // Read once, before any unit opens: no order of the run changes it.
    const bool aprovacaoAutomatica = AprovacaoAutomaticaDaEmpresa();
    ItensDestaGeracao destaGeracao;
    for (int inicio = 0; inicio < carrinho.size();) {
        int fim = inicio;
        while (fim + 1 < carrinho.size() && carrinho[fim + 1].CFCODIGO == carrinho[inicio].CFCODIGO)
            ++fim;
        const LinhaCarrinho& primeira = carrinho[inicio];
        const QString empresa = codigoQuatroDigitos(primeira.CECODEMP);
        QList<int> produtos;
        for (int k = inicio; k <= fim; ++k)
            produtos << carrinho[k].PR_REGISTRO;
        QStringList recusados;
        int gerado = 0;
        try {
            const QHash<int, QString> codigos = codigosDosProdutos(produtos, coluna);
            GravarRepetindoEmConflito([&] {
                recusados.clear();
                gerado = 0;
                // The order, its items and its approvals go together.
                db::UnitOfWork work;
                travarItensDaCotacao(work, primeira.CO_REGISTRO, primeira.CFCODIGO, produtos);
                ItensDosPedidos jaPedidos(work, empresa);
                QList<int> aPedir;
                for (int k = inicio; k <= fim; ++k) {
                    if (jaPedidos.daLinha(carrinho[k]) > destaGeracao.de(carrinho[k]))
                        recusados << textoJaGerado(carrinho[k]);
                    else
                        aPedir << k;
                }
                if (aPedir.isEmpty())
                    return;
                TDmPedidoCompra dm;
                // An order of this quotation and supplier in the company
                // takes the new items after its own.
                const int existente = inteiro(lerNaUnidade(
                    work,
                    QStringLiteral(
                        "select first 1 OC_REGISTRO from ORDCOMPRA where CO_COTACAO = :C and CECODEMP = :E "
                        "and CFCODIGO = :F order by OC_REGISTRO"),
                    {{"C", primeira.CO_REGISTRO}, {"E", empresa}, {"F", primeira.CFCODIGO}}));
                if (existente == 0 || !dm.AbrirRegistro(existente))
                    dm.NovoPedido();
                PedidoCompra& p = dm.pedido;
                const bool novo = p.novo();
                p.CO_COTACAO = primeira.CO_REGISTRO;
                p.CECODEMP = empresa;
                p.OC_DTACOMPRA = QDateTime(QDate::currentDate(), QTime(0, 0));
                if (primeira.OPENTRADA != 0)
                    p.OE_REGISTRO = primeira.OPENTRADA;
                p.CFCODIGO = primeira.CFCODIGO;
                p.CO_REGISTRO = primeira.CO_COMPRADOR;
                p.OC_VLRFRETE = primeira.PC_VLRFRETE;
                p.OC_OBSERCACAO = notas;
                p.OC_FRETE =
                    primeira.PC_FRETE == QLatin1String("1") ? QStringLiteral("A") : QStringLiteral("P");
                if (primeira.FO_REGISTRO != 0)
                    p.FO_REGISTRO = primeira.FO_REGISTRO;
                // The order keeps 20 characters of the contact's name.
                p.OC_VENDEDOR = primeira.FC_NOME.left(20);
                p.OC_PARCFIN = QStringLiteral("S");
                int numero = 0;
                for (const ItemPedidoCompra& i : p.itens)
                    numero = std::max(numero, i.IT_CODIGO);
                for (int k : aPedir) {
                    const LinhaCarrinho& c = carrinho[k];
                    ItemPedidoCompra i;
                    i.IT_CODIGO = ++numero;
                    i.IT_PRODUTO = codigos.value(c.PR_REGISTRO);
                    i.IT_DESCRICAO = c.PR_DESCRICAO;
                    i.IT_QUANTIDADE = c.QTDE;
                    i.IT_VLRUNITARIO = c.VLRUNIT - DescontoUnitarioPedido(c.VLRUNIT, c.DESCONTO);
                    i.IT_VLRTOTAL = (i.IT_QUANTIDADE * i.IT_VLRUNITARIO).rounded(4);
                    i.PR_REGISTRO = c.PR_REGISTRO;
                    i.OC_TIPO = c.TIPO.isEmpty() ? QStringLiteral("P") : c.TIPO;
                    i.OC_UNIDADE = c.UNIDADE;
                    i.IT_ITEM = c.IT_ITEM;
                    i.IA_REGISTRO = c.IA_REGISTRO;
                    i.RQ_REGISTRO = c.RQ_REGISTRO;
                    i.DE_REGISTRO = c.DE_REGISTRO;
                    p.itens.push_back(i);
                }
                // The freight is kept on the order but not added to its
                // total, and the order takes no discount.
                p.AtualizarTotais();
                p.OC_VLRDESCONTO = Decimal();
                p.OC_VLRTOTAL = p.OC_VLRSUBTOTAL;
                // No view of the order is shown: it is stored as it is.
                GravarPedidoNaUnidade(work, p, {novo, 0, usuario, aprovacaoAutomatica});
                aprovacoesPedidas(work, carrinho, aPedir);
                work.commit();
                gerado = p.OC_CODIGO;
                for (int k : aPedir)
                    destaGeracao.somar(carrinho[k]);
            });
            if (gerado != 0)
                r.pedidos << gerado;
            r.erros << recusados;
        } catch (const db::DatabaseError& e) {
            r.erros << e.message();
        }
        inicio = fim + 1;
    }
    return r;
}

}  // namespace kv::purchasing
