#include "MonthPurchasesAndSales.h"

#include "purchasing/AprovacaoPedidoCompra.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/GeracaoPedidosCotacao.h"
#include "purchasing/ImportacaoRequisicao.h"
#include "purchasing/OrdemCompraClassica.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/TDmRequisicao.h"
#include "support/DecimalText.h"

#include <gtest/gtest.h>

namespace kv::scenario {

using kv::test::dec;

// ---------------------------------------------------------------------------
// Step 1. The figures of the purchase, by hand:
//   requisition: 100 PARAFUSO and 10 CHAPA DE ACO, approved whole for purchase;
//   offers:      ACO FORTE  100 x 1.20 = 120.00 and 10 x 45.00 = 450.00, total 570.00
//                METAL SUL  100 x 1.10 = 110.00 and 10 x 47.00 = 470.00, total 580.00
//   best offer by supplier total: ACO FORTE (570.00 < 580.00), one order of 570.00;
//   its payment form 30/60: two instalments of 570.00 / 2 = 285.00, due on the
//   order's date + 30 and + 60 days.
namespace compra {
constexpr int qtdParafuso = 100;
constexpr int qtdChapa = 10;
const char* const precoParafusoA = "1.20";
const char* const precoChapaA = "45.00";
const char* const precoParafusoB = "1.10";
const char* const precoChapaB = "47.00";
const char* const totalA = "570.00";   // 100 x 1.20 + 10 x 45.00
const char* const totalB = "580.00";   // 100 x 1.10 + 10 x 47.00
const char* const parcela = "285.00";  // 570.00 / 2
}  // namespace compra

void step1(const ScenarioCodes& c, PurchaseOutputs& out)
{
    using namespace purchasing;
    // The requisition, as its window saves it.
    {
        TDmRequisicao dm;
        dm.ExecutarDataServer();
        dm.NovaRequisicao(c.usuario);
        dm.requisicao.MR_REGISTRO = c.motivoRequisicao;
        QString aviso;
        for (const auto& [produto, quantidade] :
             {std::pair{c.parafuso, compra::qtdParafuso}, std::pair{c.chapa, compra::qtdChapa}}) {
            ItemRequisicao* i = dm.NovoItem(QString(), aviso);
            ASSERT_NE(i, nullptr) << aviso.toStdString();
            i->PR_REGISTRO = produto;
            i->IT_QTDREQUISITADA = quantidade;
            i->quantidadeInformada = true;
        }
        dm.Gravar();
        out.requisicao = dm.requisicao.RQ_REGISTRO;
    }
    ASSERT_GT(out.requisicao, 0);
    // Approved whole for purchase, as the decision window marks both lines.
    {
        std::vector<LinhaDecisao> linhas;
        int item = 0;
        for (const auto& [produto, quantidade] :
             {std::pair{c.parafuso, compra::qtdParafuso}, std::pair{c.chapa, compra::qtdChapa}}) {
            LinhaDecisao l;
            l.IT_ITEM = ++item;
            l.PR_REGISTRO = produto;
            l.QtdeRequisitada = l.QtdeAprovar = l.QtdeAprovada = quantidade;
            l.DataAprovada = QDateTime(QDate::currentDate(), QTime(9, 0));
            l.marcada = true;
            linhas.push_back(l);
        }
        GravarDecisoes(out.requisicao, ModoDecisao::Comprar, linhas, c.usuario);
    }
    // The quotation: both suppliers offered the approved items.
    {
        TDmCotacao dm;
        dm.NovaCotacao(c.usuario);
        dm.cotacao.CO_CODIGO = c.compradorCodigo;
        FiltroImportacao f;
        f.empresa = c.empresa;
        QList<ItemAprovadoImportacao> aprovados = PesquisarItensAprovados(f);
        ASSERT_EQ(aprovados.size(), 2);
        MarcarTodos(aprovados, true);
        for (const auto& [reduzido, parafuso, chapa] :
             {std::tuple{c.fornecedorAReduzido, compra::precoParafusoA, compra::precoChapaA},
              std::tuple{c.fornecedorBReduzido, compra::precoParafusoB, compra::precoChapaB}}) {
            const int k = dm.NovoParticipante();
            dm.DefinirFornecedor(k, reduzido);
            ParticipanteCotacao& p = dm.cotacao.participantes[size_t(k)];
            ASSERT_EQ(ImportarParaCotacao(aprovados, p), 2);
            for (ItemCotacao& i : p.itens)
                i.IT_VLRUNIT = dec(i.PR_REGISTRO == c.parafuso ? parafuso : chapa);
        }
        dm.Gravar();
        out.cotacao = dm.cotacao.CO_REGISTRO;
    }
    ASSERT_GT(out.cotacao, 0);
    // The order for the best offer.
    std::vector<ParticipantePedido> ps = ParticipantesParaPedido(out.cotacao);
    ASSERT_EQ(ps.size(), 2u);
    std::map<int, Decimal> totais;
    for (const ParticipantePedido& p : ps)
        totais[p.CFCODIGO] = p.TOTAL;
    EXPECT_EQ(totais[c.fornecedorA], dec(compra::totalA));
    EXPECT_EQ(totais[c.fornecedorB], dec(compra::totalB));
    const int melhor = MelhorOfertaPorFornecedor(ps);
    ASSERT_GE(melhor, 0);
    EXPECT_EQ(ps[size_t(melhor)].CFCODIGO, c.fornecedorA);
    const ResultadoGeracaoPedidos r = GerarPedidosDoCarrinho(MontarCarrinho(ps), QStringLiteral("entrega na sede"),
                                                             c.usuario);
    ASSERT_EQ(r.erros, QStringList());
    ASSERT_EQ(r.pedidos.size(), 1);
    out.pedido = int(valor(QStringLiteral("select max(OC_REGISTRO) from ORDCOMPRA")).toInt());
    ASSERT_GT(out.pedido, 0);

    // Its payable instalments, as the order window saves it with the payment
    // form 30/60 and the purchase operation that integrates.
    std::optional<OrdemCompraClassica> o = AbrirOrdemClassica(out.pedido, c.empresa);
    ASSERT_TRUE(o);
    o->FO_REGISTRO = c.forma3060;
    o->OR_REGISTRO = c.operacaoCompra;
    out.pedidoCodigo = o->OC_CODIGO;
    out.dataPedido = o->OC_DTACOMPRA.date();
    EXPECT_EQ(o->OC_VLRTOTAL, dec(compra::totalA));
    ASSERT_TRUE(IntegraFinanceiro(*o));
    GravarOrdemClassica(*o, PlanoDaOrdem(*o), c.usuario);
    // Approved.
    ASSERT_TRUE(MudarSituacaoPedido(out.pedido, QStringLiteral("1"), out.dataPedido, c.usuario));

    EXPECT_EQ(linhas(QStringLiteral("select CFCODIGO, OC_STATUS, %1, %2 from ORDCOMPRA")
                         .arg(dinheiro("OC_VLRSUBTOTAL"), dinheiro("OC_VLRTOTAL"))),
              QStringList{QStringLiteral("%1 1 %2 %2").arg(c.fornecedorA).arg(compra::totalA)});
    EXPECT_EQ(linhas(QStringLiteral("select PR_REGISTRO, cast(IT_QUANTIDADE as integer), "
                                    "%1 from ORDCITENS order by PR_REGISTRO").arg(dinheiro("IT_VLRUNITARIO"))),
              (QStringList{QStringLiteral("%1 %2 %3").arg(c.parafuso).arg(compra::qtdParafuso).arg(compra::precoParafusoA),
                           QStringLiteral("%1 %2 %3").arg(c.chapa).arg(compra::qtdChapa).arg(compra::precoChapaA)}));
    const QStringList titulos = linhas(
        QStringLiteral("select TI_PARCELA, %1, cast(TI_DTAVENCIMENTO as date), "
                       "CFCODIGO from FORTITULOS where OC_REGISTRO = %2 order by TI_PARCELA")
            .arg(dinheiro("TI_VLRTITULO"))
            .arg(out.pedido));
    EXPECT_EQ(titulos,
              (QStringList{QStringLiteral("1 %1 %2 %3")
                               .arg(compra::parcela, out.dataPedido.addDays(30).toString(Qt::ISODate))
                               .arg(c.fornecedorA),
                           QStringLiteral("2 %1 %2 %3")
                               .arg(compra::parcela, out.dataPedido.addDays(60).toString(Qt::ISODate))
                               .arg(c.fornecedorA)}));
    for (const QString& k : linhas(QStringLiteral("select TI_REGISTRO from FORTITULOS where OC_REGISTRO = %1 "
                                                  "order by TI_PARCELA")
                                       .arg(out.pedido)))
        out.titulosPedido << k.toInt();
}

void step2(const ScenarioCodes&, const PurchaseOutputs&, IncomingOutputs&) {}
void step3(const ScenarioCodes&, const IncomingOutputs&, SalesOutputs&) {}

}  // namespace kv::scenario
