#include "MonthPurchasesAndSales.h"
#include "ScenarioSaves.h"

#include "db/DataSet.h"
#include "finance/receivables/ReceivablesServices.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/GravacaoNotaEntradaClassica.h"
#include "incoming/ImportacaoPedidoEntrada.h"
#include "incoming/ItemNotaEntrada.h"
#include "incoming/ItemNotaEntradaClassica.h"
#include "incoming/SeriesEntrada.h"
#include "incoming/SituacaoItemEntrada.h"
#include "incoming/ValidacaoItemEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "incoming/TDmNotaEntradaClassica.h"
#include "incoming/TotaisNotaEntrada.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ImportacaoPedido.h"
#include "invoicing/ItemTyping.h"
#include "invoicing/PedidoNota.h"
#include "db/UnitOfWork.h"
#include "sales/OrderApproval.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrder.h"
#include "sales/SalesOrderStore.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/TdmNotaSaida.h"
#include "NfeTestSupport.h"
#include "nfe/TNfeGeracao.h"
#include "common/TConfigurarImpressora.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/ImprimirNotas.h"
#include "purchasing/AprovacaoPedidoCompra.h"
#include "registries/CertificateStore.h"
#include "support/NfeAuthorityStandIn.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/GeracaoPedidosCotacao.h"
#include "purchasing/ImportacaoRequisicao.h"
#include "purchasing/OrdemCompraClassica.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/TDmRequisicao.h"
#include "support/DecimalText.h"
#include "support/ScriptedAnswerer.h"

#include <QDir>
#include <QFile>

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

    EXPECT_EQ(
        linhas(QStringLiteral("select CFCODIGO, OC_STATUS, %1, %2 from ORDCOMPRA where OC_REGISTRO = %3")
                   .arg(dinheiro("OC_VLRSUBTOTAL"), dinheiro("OC_VLRTOTAL"))
                   .arg(out.pedido)),
        QStringList{QStringLiteral("%1 1 %2 %2").arg(c.fornecedorA).arg(compra::totalA)});
    EXPECT_EQ(
        linhas(QStringLiteral("select PR_REGISTRO, cast(IT_QUANTIDADE as integer), "
                              "%1 from ORDCITENS where OC_REGISTRO = %2 order by PR_REGISTRO")
                   .arg(dinheiro("IT_VLRUNITARIO"))
                   .arg(out.pedido)),
        (QStringList{
            QStringLiteral("%1 %2 %3").arg(c.parafuso).arg(compra::qtdParafuso).arg(compra::precoParafusoA),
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

// ---------------------------------------------------------------------------
// Step 2. The incoming invoice 4501 of ACO FORTE importing the order, by hand
// (item editor: subtotal = qty x unit; IPI and ICMS = RoundTo2(base x rate / 100);
// ST base = (subtotal + IPI) x (1 + IVA / 100); ICMS ST = RoundTo2(ST rate / 100 x
// ST base); retained = ICMS ST - ICMS; item total = subtotal + IPI + retained):
//   PARAFUSO 100 x 1.20 = 120.00; ICMS 18 % = 21.60; IVA 40 %: ST base 168.00,
//            ICMS ST 18 % = 30.24, retained 30.24 - 21.60 = 8.64; total 128.64
//   CHAPA    10 x 45.00 = 450.00; IPI 10 % = 45.00; ICMS 18 % = 81.00; total 495.00
//   invoice total = subtotals 570.00 + IPI 45.00 + retained 8.64 + freight 30.00
//                   - discount 20.00 = 633.64
//   titles by 30/60 from the issue date: 633.64 / 2 = 316.82 at +30 and +60 days
//   stock (cost = item total / qty, average from zero): PARAFUSO 100 at 1.2864,
//   CHAPA 10 at 49.50.
// Then the classic invoice 7702 of METAL SUL: 2 MOTOR at 800.00 with their
// serial numbers, no IPI: total 1600.00 (no titles: the company's purchases
// integrate with the payables at the order); stock MOTOR 2 at 800.00.
namespace entrada {
const char* const subtotalParafuso = "120.00";  // 100 x 1.20
const char* const icmsParafuso = "21.60";       // 120.00 x 18 / 100
const char* const baseStParafuso = "168.00";    // 120.00 x 1.40
const char* const icmsStParafuso = "30.24";     // 168.00 x 18 / 100
const char* const retidoParafuso = "8.64";      // 30.24 - 21.60
const char* const totalParafuso = "128.64";     // 120.00 + 8.64
const char* const subtotalChapa = "450.00";     // 10 x 45.00
const char* const ipiChapa = "45.00";           // 450.00 x 10 / 100
const char* const icmsChapa = "81.00";          // 450.00 x 18 / 100
const char* const totalChapa = "495.00";        // 450.00 + 45.00
const char* const frete = "30.00";
const char* const desconto = "20.00";
const char* const totalNota = "633.64";         // 570.00 + 45.00 + 8.64 + 30.00 - 20.00
const char* const parcela = "316.82";           // 633.64 / 2
const char* const custoParafuso = "1.2864";     // 128.64 / 100
const char* const custoChapa = "49.5000";       // 495.00 / 10
constexpr int numero = 4501;
constexpr int numeroMotor = 7702;
const char* const unitarioMotor = "800.00";
const char* const totalMotor = "1600.00";       // 2 x 800.00
const char* const custoMotor = "800.0000";      // 1600.00 / 2
}  // namespace entrada

namespace {

QString data(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// The taxes of an imported item typed in the item editor, its exits run in
// the order the user leaves the fields: ICMS situation and rate, IPI rate,
// then IVA, ST rate and "Retido" (which recompute subtotal, total and base).
void digitarImpostos(incoming::TDmNotaEntrada& dm, int produto, const char* situacaoIcms, const char* aliquotaIcms,
                     const char* aliquotaIpi, const char* iva = "0", const char* aliquotaSt = "0", bool retido = false)
{
    using namespace incoming::item_entrada;
    db::DataSet& it = dm.cdsItenNota;
    ASSERT_TRUE(it.locate(QStringLiteral("PR_REGISTRO"), produto));
    it.edit();
    // The situations as their exits look them up.
    const incoming::SituacaoIpi ipi = incoming::ConsultarSituacaoIpi(QStringLiteral("050"));
    ASSERT_TRUE(ipi.ok()) << ipi.erro.toStdString();
    it.setValue(QStringLiteral("RTI_CODIGO"), ipi.codigo);
    it.setValue(QStringLiteral("IT_RTIPITIPO"), ipi.tipo);
    incoming::TelaItemEntrada tela;
    tela.ufFornecedor = QStringLiteral("SP");
    tela.situacaoIcms = QLatin1String(situacaoIcms);
    const incoming::ResultadoValidacaoItem icms = incoming::ValidarCampo(6, tela);
    ASSERT_TRUE(icms.ok()) << icms.erro.toStdString();
    it.setValue(QStringLiteral("RTC_REGISTRO"), icms.registroIcms);
    if (it.hasField(QStringLiteral("RTC_TIPO")))
        it.setValue(QStringLiteral("RTC_TIPO"), icms.tipoIcms);
    for (const char* c : {"RTC_CODIGO", "IT_RTICMS"})
        if (it.hasField(QLatin1String(c)))
            it.setValue(QLatin1String(c), QLatin1String(situacaoIcms));
    it.setValue(QStringLiteral("IT_ALQICMS"), dec(aliquotaIcms));
    it.setValue(QStringLiteral("IT_ALQIPI"), dec(aliquotaIpi));
    it.setValue(QStringLiteral("IT_ALQIVA"), dec(iva));
    it.setValue(QStringLiteral("IT_ALQSUBSICMS"), dec(aliquotaSt));
    it.setValue(QStringLiteral("IT_RETIDANF"), retido ? QStringLiteral("S") : QStringLiteral("N"));
    auto d = [&](const char* c) { return it.field(QLatin1String(c)).asDecimal(); };
    incoming::ValoresItemEntrada v;
    v.quantidade = d("IT_QUANTIDADE");
    v.unitario = d("IT_VLRUNITARIO");
    v.aliquotaIpi = dec(aliquotaIpi);
    v.valorIpi = d("IT_VLRIPI");
    v.aliquotaIcms = dec(aliquotaIcms);
    v.valorIcms = d("IT_VLRICMS");
    v.aliquotaIva = dec(iva);
    v.aliquotaIcmsSubs = dec(aliquotaSt);
    v.retidoNaNota = retido;
    v.baseIcms = d("IT_VLRBASEICMS");
    v.total = d("IT_VLRTOTAL");
    const Decimal s = CalcularSubTotal(v);
    RecalcularBaseIcms(v, s);
    SairAliquotaIcms(v, true);
    SairAliquotaIpi(v, s, true);
    v.total = CalcularTotal(v, s);
    RecalcularBaseIcms(v, s);
    it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), s);
    it.setValue(QStringLiteral("IT_VLRIPI"), v.valorIpi);
    it.setValue(QStringLiteral("IT_VLRICMS"), v.valorIcms);
    it.setValue(QStringLiteral("IT_VLRBASESUBS"), v.baseSubs);
    it.setValue(QStringLiteral("IT_VLRICMSSUBS"), v.valorIcmsSubs);
    it.setValue(QStringLiteral("IT_VLRRETIDA"), v.valorRetido);
    it.setValue(QStringLiteral("IT_VLRBASEICMS"), v.baseIcms);
    it.setValue(QStringLiteral("IT_VLRTOTAL"), v.total);
    it.post();
    incoming::SomarIcmsRetido(dm);
}

// The instalment dialog confirmed as proposed.
std::optional<finance::receivables::InstalmentDialogResult> confirmarParcelas(
    const finance::receivables::InstalmentDialogRequest& p)
{
    finance::receivables::InstalmentDialogResult r;
    r.confirmado = true;
    r.plano = p.plano;
    return r;
}

// The stock of a product in a company after its last movement there:
// balance and average cost.
QString estoque(const QString& empresa, int produto)
{
    const QStringList l =
        linhas(QStringLiteral("select first 1 cast(EM_SALDO as varchar(24)), "
                              "cast(EM_CUSTO_MEDIO as varchar(24)) from "
                              "ESTOQUE_MOVIMENTO_DETALHE where PR_REGISTRO = %1 and CECODEMP = '%2' "
                              "order by EM_DATA desc, EM_ID desc")
                   .arg(produto)
                   .arg(empresa));
    return l.value(0);
}

}  // namespace

void step2(const ScenarioCodes& c, const PurchaseOutputs& compra, IncomingOutputs& out)
{
    using namespace incoming;
    const QDate emissao = compra.dataPedido;
    const QDate entradaDia = compra.dataPedido;
    TDmNotaEntrada& dm = TDmNotaEntrada::instancia();
    EstadoNotaEntrada estado;
    estado.usuario = c.usuario;
    dm.Abrir(0);
    db::DataSet& n = dm.cdsNotaEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), entrada::numero);
    n.setValue(QStringLiteral("NF_DTAENTRADA"), agoraNoDia(entradaDia));
    n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(emissao, QTime(0, 0)));
    estado.cabecalho.operacao = c.operacaoEntradaCodigo;
    estado.cabecalho.natureza = QStringLiteral("1102");
    estado.cabecalho.fornecedor = c.fornecedorAReduzido;
    estado.cabecalho.formaPagto = c.forma3060Codigo;
    {
        const auto r = SairFornecedor(dm, estado.cabecalho);
        ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    }
    ASSERT_TRUE(CarregarPedido(dm, compra.pedido));
    ASSERT_EQ(ImportarItensMarcados(dm, estado.itensAprovados), 2);
    ASSERT_NO_FATAL_FAILURE(digitarImpostos(dm, c.parafuso, "010", "18", "0", "40", "18", true));
    ASSERT_NO_FATAL_FAILURE(digitarImpostos(dm, c.chapa, "000", "18", "10"));
    // The goods' accounting account typed on each item, as the item window
    // takes it when the company keeps books: the merchandise stock 00150.
    for (int produto : {c.parafuso, c.chapa}) {
        ASSERT_TRUE(dm.cdsItenNota.locate(QStringLiteral("PR_REGISTRO"), produto));
        dm.cdsItenNota.edit();
        dm.cdsItenNota.setValue(QStringLiteral("CTACONTABIL"), QStringLiteral("00150"));
        dm.cdsItenNota.post();
    }
    n.setValue(QStringLiteral("NF_VLRFRETE"), dec(entrada::frete));
    n.setValue(QStringLiteral("NF_DESCONTO"), dec(entrada::desconto));
    InteracaoGravacaoEntrada interacao;
    interacao.solucionarInventario = [] { return false; };
    interacao.parcelas = confirmarParcelas;
    const ResultadoGravacaoEntrada r = GravarNotaEntrada(dm, estado, interacao);
    ASSERT_TRUE(r.gravada) << r.erro.toStdString();
    out.nota = r.registro;
    out.numero = entrada::numero;
    out.total = dec(entrada::totalNota);

    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(out.nota);
    EXPECT_EQ(linhas(QStringLiteral("select PR_REGISTRO, %1, %2, %3, %4, %5, %6, %7 from NOTAENTRADAITENS")
                         .arg(dinheiro("IT_VLRSUBTOTAL"), dinheiro("IT_VLRIPI"), dinheiro("IT_VLRICMS"),
                              dinheiro("IT_VLRBASESUBS"), dinheiro("IT_VLRICMSSUBS"), dinheiro("IT_VLRRETIDA"),
                              dinheiro("IT_VLRTOTAL")) +
                     daNota + QStringLiteral(" order by PR_REGISTRO")),
              (QStringList{QStringLiteral("%1 %2 0.00 %3 %4 %5 %6 %7")
                               .arg(c.parafuso)
                               .arg(entrada::subtotalParafuso, entrada::icmsParafuso, entrada::baseStParafuso,
                                    entrada::icmsStParafuso, entrada::retidoParafuso, entrada::totalParafuso),
                           QStringLiteral("%1 %2 %3 %4 0.00 0.00 0.00 %5")
                               .arg(c.chapa)
                               .arg(entrada::subtotalChapa, entrada::ipiChapa, entrada::icmsChapa,
                                    entrada::totalChapa)}));
    EXPECT_EQ(linhas(QStringLiteral("select %1, %2, %3, %4, %5 from NOTAENTRADA")
                         .arg(dinheiro("NF_VLRSUBTOTAL"), dinheiro("NF_VLRIPI"), dinheiro("NF_ICMSRETIDO"),
                              dinheiro("NF_VLRTOTALNF"), dinheiro("NF_VLRICMS")) +
                     daNota),
              QStringList{QStringLiteral("570.00 %1 %2 %3 102.60")  // ICMS 21.60 + 81.00
                              .arg(entrada::ipiChapa, entrada::retidoParafuso, entrada::totalNota)});
    EXPECT_EQ(linhas(QStringLiteral("select TI_PARCELA, %1, cast(TI_DTAVENCIMENTO as date), CFCODIGO from "
                                    "FORTITULOS")
                         .arg(dinheiro("TI_VLRTITULO")) +
                     daNota + QStringLiteral(" order by TI_PARCELA")),
              (QStringList{QStringLiteral("1 %1 %2 %3").arg(entrada::parcela, data(emissao.addDays(30))).arg(c.fornecedorA),
                           QStringLiteral("2 %1 %2 %3").arg(entrada::parcela, data(emissao.addDays(60))).arg(c.fornecedorA)}));
    for (const QString& k : linhas(QStringLiteral("select TI_REGISTRO from FORTITULOS") + daNota +
                                   QStringLiteral(" order by TI_PARCELA")))
        out.titulos << k.toInt();
    EXPECT_EQ(estoque(c.empresa, c.parafuso), QStringLiteral("100.0000 %1").arg(entrada::custoParafuso));
    EXPECT_EQ(estoque(c.empresa, c.chapa), QStringLiteral("10.0000 %1").arg(entrada::custoChapa));
    TDmNotaEntrada::liberar();

    // The motor, through the classic invoice with its serial numbers.
    {
        TDmNotaEntradaClassica dmc;
        EstadoNotaClassica ec;
        ec.formaPagto = c.forma3060Codigo;
        ec.natureza = QStringLiteral("1102");
        ec.emissao = emissao;
        ec.entrada = entradaDia;
        ec.documentoParte = QStringLiteral("22555888000172");
        dmc.Incluir({});
        db::DataSet& h = dmc.QuNfEntrada;
        h.setValue(QStringLiteral("NF_NUMERO"), entrada::numeroMotor);
        h.setValue(QStringLiteral("CFCODIGO"), c.fornecedorB);
        h.setValue(QStringLiteral("OE_REGISTRO"), c.operacaoEntrada);
        ItemNotaClassica i;
        i.numero = dmc.NovoItem();
        i.produto = c.motor;
        i.codigo = c.motorCodigo;
        i.quantidade = Decimal(2);
        i.valorUnitario = dec(entrada::unitarioMotor);
        i.rtIpi = QStringLiteral("050");
        i.aliquotaIpi = Decimal();
        CalcularSubtotalItem(i, 2);
        CalcularIpiItem(i);
        escreverItemClassico(dmc.QuNfItens, i);
        dmc.QuNfItens.post();
        const int marca = dmc.marcaSeries();
        ASSERT_GT(marca, 0);
        std::vector<SerieEntrada> series = SeriesParaDigitar(c.motor, marca, 2);
        ASSERT_EQ(series.size(), 2u);
        series[0].serie = c.serieMotor + QStringLiteral("0001");
        series[1].serie = c.serieMotor + QStringLiteral("0002");
        GravarSeriesEntrada(marca, series);
        InteracaoNotaClassica ic;
        ic.parcelas = confirmarParcelas;
        const ResultadoNotaClassica rc = GravarNotaEntradaClassica(dmc, ec, ic);
        ASSERT_TRUE(rc.gravada) << rc.erro.toStdString();
        out.notaMotor = rc.registro;
    }
    const QString daMotor = QStringLiteral(" where NF_REGISTRO = %1").arg(out.notaMotor);
    EXPECT_EQ(linhas(QStringLiteral("select %1 from NOTAENTRADA").arg(dinheiro("NF_VLRTOTALNF")) + daMotor),
              QStringList{entrada::totalMotor});
    // The company's purchases integrate with the payables at the order
    // (CO_COMPRASFIN "1"): the classic invoice writes no titles of its own.
    EXPECT_EQ(linhas(QStringLiteral("select count(*) from FORTITULOS") + daMotor), QStringList{"0"});
    out.seriesRecebidas = linhas(QStringLiteral("select CS_SERIE from CONTROLESERIE where NF_REGISTRO_ENTRADA = %1 "
                                                "and NF_REGISTRO_SAIDA is null order by CS_SERIE")
                                     .arg(out.notaMotor));
    EXPECT_EQ(out.seriesRecebidas, (QStringList{c.serieMotor + "0001", c.serieMotor + "0002"}));
    EXPECT_EQ(estoque(c.empresa, c.motor), QStringLiteral("2.0000 %1").arg(entrada::custoMotor));
}
// ---------------------------------------------------------------------------
// Step 3. The sale to COMERCIAL BOA VISTA (SP, nature 5102): a sales order of
// the goods approved, then invoiced with a service typed on the invoice, one
// invoice of goods and a service with an invoice discount of 100.00, by hand:
//   CHAPA    4 x 100.00 = 400.00, MOTOR 1 x 1,600.00 = 1,600.00: goods 2,000.00
//   discount rate P = 100.00 / 2,000.00 x 100 = 5.0000 %
//   CHAPA share 400.00 x 5 % = 20.00: subtotal 380.00, ICMS 18 % of 380.00 = 68.40
//   MOTOR share 1,600.00 x 5 % = 80.00: subtotal 1,520.00, ICMS 18 % = 273.60
//   goods 1,900.00 (ICMS 342.00 on a base of 1,900.00)
//   MONTAGEM 2 x 150.00 = 300.00, ISS 5 % = 15.00
//   invoice total = goods 1,900.00 + services 300.00 = 2,200.00
//   titles by 30/60 from the issue date: 2,200.00 / 2 = 1,100.00 at +30 and +60
//   stock after: CHAPA 10 - 4 = 6, MOTOR 2 - 1 = 1, average costs unchanged.
namespace venda {
const char* const subtotalChapa = "380.00";   // 4 x 100.00 - 20.00
const char* const icmsChapa = "68.40";        // 380.00 x 18 / 100
const char* const rateioChapa = "20.00";      // 400.00 x 5 / 100
const char* const subtotalMotor = "1520.00";  // 1600.00 - 80.00
const char* const icmsMotor = "273.60";       // 1520.00 x 18 / 100
const char* const rateioMotor = "80.00";      // 1600.00 x 5 / 100
const char* const produtos = "1900.00";       // 380.00 + 1520.00
const char* const icms = "342.00";            // 68.40 + 273.60
const char* const servicos = "300.00";        // 2 x 150.00
const char* const iss = "15.00";              // 300.00 x 5 / 100
const char* const desconto = "100.00";
const char* const total = "2200.00";          // 1900.00 + 300.00
const char* const parcela = "1100.00";        // 2200.00 / 2
constexpr int numero = 1;
}  // namespace venda

namespace {

// The NF-e window's generation of the saved invoice: opened, built and
// signed with the test A1 (the sending offer answered No).
void gerarNfe(const ScenarioCodes& c, SalesOutputs& out)
{
    using kv::test::NfeTestPki;
    ASSERT_TRUE(NfeTestPki::instance().ok()) << qPrintable(NfeTestPki::instance().error());
    kv::test::NfeAuthorityStandIn autoridade;
    ASSERT_TRUE(autoridade.start(QStringLiteral(KV_NFE_SCHEMAS))) << qPrintable(autoridade.error());
    const QString pasta = qEnvironmentVariable("KORVANE_HOME") + QStringLiteral("/programa/");
    QDir().mkpath(pasta + QStringLiteral("Nfe/Log"));
    QDir().mkpath(pasta + QStringLiteral("Nfe/LogErro"));
    ASSERT_TRUE(autoridade.writeServerList(pasta + QStringLiteral("nfeServidoresHom.ini"), {"SP", "SVC-AN", "SVC-RS"}));
    qputenv("KORVANE_NFE_SENHA_CERTIFICADO", NfeTestPki::a1Password().toUtf8());
    registries::Pkcs12FolderStore loja(NfeTestPki::instance().a1Folder(),
                                       [](const QString&) { return NfeTestPki::a1Password(); });
    executar(QStringLiteral("insert into CERTIFICADOS_NFE (CECODEMP, CERTIFICADO, DATA_VALIDADE) values ('%1', '%2', "
                            "'2030-01-01')")
                 .arg(c.empresa, NfeTestPki::a1Name()));
    nfe::TNfeGeracao::Opcoes o;
    o.Registro = out.nota;
    o.empresa = c.empresa;
    o.usuario = c.usuario;
    o.pastaPrograma = pasta;
    o.versaoPrograma = QStringLiteral("Korvane 1.0");
    o.caBundle = NfeTestPki::instance().caCertificate();
    o.certificados = &loja;
    o.esperar = [](int) {};
    kv::test::ScriptedAnswerer caixas;
    caixas.reply(MessageButton::No);
    nfe::TNfeGeracao g(o);
    ASSERT_TRUE(g.Abrir());
    g.Gerar();
    qunsetenv("KORVANE_NFE_SENHA_CERTIFICADO");
    out.chaveNfe = valor(QStringLiteral("select NFE_ID from NOTASAIDA where NF_REGISTRO = %1").arg(out.nota))
                       .toString()
                       .trimmed();
    out.xmlAssinado = valor(QStringLiteral("select NFE_XMLASSINADO from NOTASAIDA where NF_REGISTRO = %1")
                                .arg(out.nota))
                          .toString();
    ASSERT_EQ(out.chaveNfe.size(), 44) << qPrintable(out.chaveNfe);
    // cUF 35, year and month of issue, the company's CNPJ, model 55, series 1, number 1.
    EXPECT_TRUE(out.chaveNfe.startsWith(QStringLiteral("35") + out.emissao.toString(QStringLiteral("yyMM")) +
                                        c.cnpj + QStringLiteral("55001000000001")))
        << qPrintable(out.chaveNfe);
}

}  // namespace

// The saved invoice printed to preview files, as the print window's preview
// button prints it: on goods layout 1 ("M"), one bill of the total 2.200,00
// (in words), the goods lines 380,00 and 1.520,00 after their discount
// shares, goods 1.900,00 and ICMS 342,00; and on combined layout 14 ("C"),
// whose boxes hold the services 300,00, the ISS 15,00, the products as the
// total less the services 2.200,00 - 300,00 = 1.900,00 and the instalments
// 1.100,00.
void imprimir(const SalesOutputs& out)
{
    TConfigurarImpressora impressora;
    impressora.Tipo = QStringLiteral("1");
    impressora.Compactada = true;
    impressora.Linhas = 55;
    impressora.Porta = QStringLiteral("1");
    impressora.PathImpressora = qEnvironmentVariable("KORVANE_HOME") + QStringLiteral("/porta.prn");
    impressora.Gravar();
    executar(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '1', CO_NFSAIDAITENS = 20, "
                            "CO_NFSAIDACARIMBOS = 2, CO_LAYOUT_FATURA_LINHA = 8"));
    const auto imprimirComo = [&](const QString& tipo) {
        invoiceprint::PedidoImpressaoNotas p;
        p.notaInicial = p.notaFinal = out.numero;
        p.modo = 2;
        p.tipo = tipo;
        const invoiceprint::ResultadoImpressaoNotas r =
            invoiceprint::ImprimirNotas(p, invoiceprint::carregarConfiguracao(tipo.left(1)), {});
        QFile f(r.destino);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(r.destino);
        const QByteArray b = f.readAll();
        f.close();
        QFile::remove(r.destino);
        return b;
    };
    // First on a layout with no goods form: the run writes no line of the
    // invoice, says so, and leaves it unprinted, to be printed on its own
    // layout.
    executar(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '8'"));
    {
        invoiceprint::PedidoImpressaoNotas p;
        p.notaInicial = p.notaFinal = out.numero;
        p.modo = 2;
        p.tipo = QStringLiteral("M");
        QString recusa;
        try {
            invoiceprint::ImprimirNotas(p, invoiceprint::carregarConfiguracao(QStringLiteral("M")), {});
        } catch (const std::runtime_error& e) {
            recusa = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(recusa, QString::fromUtf8("O layout 8 não imprime nota fiscal mercantil: a nota %1 não foi "
                                            "impressa nem marcada como impressa. Escolha o layout da nota na "
                                            "configuração da empresa.")
                              .arg(out.numero));
        EXPECT_EQ(
            linhas(QStringLiteral("select NF_STATUS, coalesce(cast(NF_DTASAIDA as varchar(30)), '-') from "
                                  "NOTASAIDA where NF_REGISTRO = %1")
                       .arg(out.nota)),
            QStringList{QStringLiteral("1 -")});
    }
    executar(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '1'"));
    const QByteArray mercantil = imprimirComo(QStringLiteral("M"));
    EXPECT_TRUE(mercantil.contains("CHAPA DE ACO")) << mercantil.toStdString();
    EXPECT_TRUE(mercantil.contains("MOTOR ELETRICO"));
    EXPECT_TRUE(mercantil.contains("2.200,00")) << "total";
    EXPECT_TRUE(mercantil.contains("DOIS MIL E DUZENTOS REAIS")) << "the total in words";
    EXPECT_TRUE(mercantil.contains("380,00")) << "CHAPA after its share of the discount";
    EXPECT_TRUE(mercantil.contains("1.520,00")) << "MOTOR after its share of the discount";
    EXPECT_TRUE(mercantil.contains("1.900,00")) << "goods";
    EXPECT_TRUE(mercantil.contains("342,00")) << "ICMS";
    executar(QStringLiteral("update CODIGOS set CO_CODIGO_LAYOUT_NF = '14'"));
    const QByteArray combinada = imprimirComo(QStringLiteral("C"));
    EXPECT_TRUE(combinada.contains("2.200,00")) << "total\n" << combinada.toStdString();
    EXPECT_TRUE(combinada.contains("300,00")) << "services";
    EXPECT_TRUE(combinada.contains("15,00")) << "ISS";
    EXPECT_TRUE(combinada.contains("1.900,00")) << "products";
    EXPECT_TRUE(combinada.contains("1.100,00")) << "instalment";
    EXPECT_TRUE(combinada.contains("MONTAGEM"));
}

// The sales order of the goods (4 CHAPA at 100.00 and 1 MOTOR at 1,600.00:
// 400.00 + 1,600.00 = 2,000.00), saved by the order window's save at the
// sellers' level and approved there by the sales manager; an operation that
// titles at the invoice opens no titles at the approval. Its key.
int pedidoDeVenda(const ScenarioCodes& c, const QDate& hoje)
{
    executar(QStringLiteral(
        "update or insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) "
        "values (4, 1, 'VENDEDOR', 'M') matching (NV_REGISTRO)"));
    executar(QStringLiteral("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values "
                            "(%1, '%2', 6, 'DORA')")
                 .arg(c.vendedor)
                 .arg(c.empresa));
    executar(QStringLiteral("update OPSAIDA set OD_INTEGRANANOTA = 'S' where OD_REGISTRO = %1").arg(c.operacaoSaida));
    sales::SalesOrder o;
    o.header.insert(QStringLiteral("PV_TIPO"), QStringLiteral("PV"));
    o.header.insert(QStringLiteral("CFCODIGO"), c.clientePj);
    o.header.insert(QStringLiteral("PV_DTAEMISSAO"), hoje);
    o.header.insert(QStringLiteral("NV_REGISTRO"), 4);
    o.header.insert(QStringLiteral("OD_REGISTRO"), c.operacaoSaida);
    o.header.insert(QStringLiteral("FO_REGISTRO"), c.forma3060);
    const auto item = [&o](int produto, const QString& codigo, const char* descricao, double qtde, const char* preco) {
        sales::OrderRow i = o.novoItemProduto();
        i.insert(QStringLiteral("IT_PRODUTO"), codigo);
        i.insert(QStringLiteral("PR_REGISTRO"), produto);
        i.insert(QStringLiteral("IT_DESCRICAO"), QString::fromLatin1(descricao));
        i.insert(QStringLiteral("IT_UNIDADE"), QStringLiteral("UN"));
        i.insert(QStringLiteral("IT_QUANTIDADE"), qtde);
        i.insert(QStringLiteral("IT_VLRUNITARIO"), QVariant::fromValue(dec(preco)));
        i.insert(QStringLiteral("IT_ALQIPI"), QVariant::fromValue(Decimal()));
        i.insert(QStringLiteral("IT_ALQICMS"), QVariant::fromValue(Decimal(18)));
        i.insert(QStringLiteral("IT_RTICMS"), QStringLiteral("000"));
        i.insert(QStringLiteral("IT_RTICMSTIPO"), QStringLiteral("1"));
        sales::calcularItemProduto(i);
        o.produtos << i;
    };
    item(c.chapa, c.chapaCodigo, "CHAPA DE ACO", 4, "100.00");
    item(c.motor, c.motorCodigo, "MOTOR ELETRICO", 1, "1600.00");
    sales::OrderSaveResult r;
    {
        db::UnitOfWork work;
        sales::OrderSaveContext ctx;
        ctx.empresa = c.empresa;
        ctx.usuario = c.usuario;
        r = sales::gravarPedido(work, o, ctx);
        work.commit();
    }
    EXPECT_GT(r.registro, 0);
    EXPECT_EQ(linhas(QStringLiteral("select %1 from PEDIDOVENDAS where PV_REGISTRO = %2")
                         .arg(dinheiro("PV_VLRTOTALNF"))
                         .arg(r.registro)),
              QStringList{"2000.00"});  // 4 x 100.00 + 1 x 1600.00
    sales::OrderApproval::Aprovacao a;
    a.pvRegistro = r.registro;
    a.nivelEscolhido = 1;
    a.registroNivel = 4;
    a.aprovador = c.vendedor;
    a.data = hoje;
    a.usuario = c.usuario;
    a.produtos = sales::OrderApproval::lerPedido(r.registro)->produtos;
    const sales::OrderApproval::Resultado ap = sales::OrderApproval::aprovar(a);
    EXPECT_TRUE(ap.aprovado);
    EXPECT_TRUE(ap.titulos.isEmpty());
    EXPECT_EQ(linhas(QStringLiteral("select VE_APROVADO from PEDIDOVENDAS where PV_REGISTRO = %1").arg(r.registro)),
              QStringList{"S"});
    return r.registro;
}

void step3(const ScenarioCodes& c, const IncomingOutputs&, SalesOutputs& out)
{
    using namespace invoicing;
    // The boxes the invoice shows, told when a step is refused.
    kv::test::ScriptedAnswerer caixas;
    auto textos = [&caixas] {
        QStringList t;
        for (const MessageRequest& m : caixas.shown())
            t << m.text;
        return t.join(QStringLiteral(" | ")).toStdString();
    };
    const QDate hoje = QDate::currentDate();
    TdmNotaSaida dm;
    dm.NovaNota();
    db::DataSet& h = dm.QuNfSaida;
    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
    h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_NUMERO"), venda::numero);
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
    h.setValue(QStringLiteral("CFCODIGO"), c.clientePj);
    h.setValue(QStringLiteral("NO_REGISTRO"), c.naturezaVenda);
    h.setValue(QStringLiteral("OD_REGISTRO"), c.operacaoSaida);
    h.setValue(QStringLiteral("FO_REGISTRO"), c.forma3060);
    h.setValue(QStringLiteral("DV_REGISTRO"), c.divisao);
    h.setValue(QStringLiteral("NF_DTAEMISSAO"), agoraNoDia(hoje));
    NotaSaidaFormState& f = dm.formulario;
    f.tela.codigoNatureza = QStringLiteral("5102");
    f.NaturezasOperacao = {QString::number(c.naturezaVenda), QString::number(c.naturezaVendaFora)};
    f.ufParceiro = c.estado;
    f.notaMercantil = true;
    f.LimitarLinhasCorpo = false;
    f.TotalLinhasCorpo = 20;
    // The approved order's number typed: its goods fill the invoice.
    out.pedidoVenda = pedidoDeVenda(c, hoje);
    ASSERT_GT(out.pedidoVenda, 0);
    h.setValue(QStringLiteral("NF_NUMEROPEDIDO"),
               valor(QStringLiteral("select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = %1").arg(out.pedidoVenda))
                   .toString());
    AcoesPedido acoes;
    acoes.CarregarPedido = [&dm](int pedido, int parte) { return ImportarPedido(dm, pedido, parte); };
    acoes.Gravar = [] { return false; };
    acoes.Incluir = [] {};
    SairPedido(dm, acoes, QString(), false);
    ASSERT_EQ(h.field(QStringLiteral("PV_REGISTRO")).asInteger(), out.pedidoVenda) << textos();
    ASSERT_EQ(dm.cdsNfItens.recordCount(), 2) << textos();
    ASSERT_TRUE(kv::test::digitarItem(dm, {1, c.montagemCodigo.toLatin1().constData(), 2, "150.00"}, hoje)) << textos();
    f.paginaItem = 0;
    h.setValue(QStringLiteral("NF_VLRDESCNOTA"), dec(venda::desconto));
    DescontoValorDigitado(dm);
    InteracaoGravacao interacao;
    interacao.parcelas = confirmarParcelas;
    int impressoes = 0;
    interacao.imprimir = [&impressoes] { ++impressoes; };
    interacao.gerarNFe = [] {};
    const ResultadoGravacao r = GravarNotaSaida(dm, interacao);
    ASSERT_TRUE(r.gravada) << textos();
    out.nota = r.registro;
    out.numero = venda::numero;
    out.serie = QStringLiteral("1");
    out.emissao = hoje;
    out.cliente = c.clientePj;
    out.total = dec(venda::total);
    out.totalProdutos = dec(venda::produtos);
    out.totalServicos = dec(venda::servicos);
    out.desconto = dec(venda::desconto);

    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(out.nota);
    // The order is invoiced by it.
    EXPECT_EQ(linhas(QStringLiteral("select PV_REGISTRO from NOTASAIDA") + daNota),
              QStringList{QString::number(out.pedidoVenda)});
    EXPECT_TRUE(sales::OrderApproval::pedidoFaturado(out.pedidoVenda));
    EXPECT_EQ(linhas(QStringLiteral("select PR_REGISTRO, %1, %2, %3 from NOTASAIDAITENS")
                         .arg(dinheiro("IT_VLRDESCRATEIO"), dinheiro("IT_VLRSUBTOTAL"), dinheiro("IT_VLRICMS")) +
                     daNota + QStringLiteral(" and IT_TIPOPRODUTO = 'P' order by PR_REGISTRO")),
              (QStringList{QStringLiteral("%1 %2 %3 %4").arg(c.chapa).arg(venda::rateioChapa, venda::subtotalChapa, venda::icmsChapa),
                           QStringLiteral("%1 %2 %3 %4").arg(c.motor).arg(venda::rateioMotor, venda::subtotalMotor, venda::icmsMotor)}));
    EXPECT_EQ(linhas(QStringLiteral("select %1, %2 from NOTASAIDAITENS")
                         .arg(dinheiro("IT_VLRSUBTOTAL"), dinheiro("IT_VLRISS")) +
                     daNota + QStringLiteral(" and IT_TIPOPRODUTO = 'S'")),
              QStringList{QStringLiteral("%1 %2").arg(venda::servicos, venda::iss)});
    const struct {
        const char* coluna;
        const char* esperado;
    } cabecalho[] = {{"NF_VLRSUBTOTAL", venda::produtos}, {"NF_VLRBASEICMS", venda::produtos},
                     {"NF_VLRICMS", venda::icms},         {"NF_VLRTOTALSRV", venda::servicos},
                     {"NF_VLRISS", venda::iss},           {"NF_VLRDESCNOTA", venda::desconto},
                     {"NF_VLRTOTALNF", venda::total}};
    for (const auto& k : cabecalho)
        EXPECT_EQ(linhas(QStringLiteral("select %1 from NOTASAIDA").arg(dinheiro(QLatin1String(k.coluna))) + daNota),
                  QStringList{QLatin1String(k.esperado)})
            << k.coluna;
    EXPECT_EQ(linhas(QStringLiteral("select TI_PARCELA, %1, cast(TI_DTAVENCIMENTO as date), CFCODIGO from CLITITULOS")
                         .arg(dinheiro("TI_VLRTITULO")) +
                     daNota + QStringLiteral(" order by TI_PARCELA")),
              (QStringList{QStringLiteral("1 %1 %2 %3").arg(venda::parcela, data(hoje.addDays(30))).arg(c.clientePj),
                           QStringLiteral("2 %1 %2 %3").arg(venda::parcela, data(hoje.addDays(60))).arg(c.clientePj)}));
    for (const QString& l : linhas(QStringLiteral("select TI_REGISTRO, %1, cast(TI_DTAVENCIMENTO as date) from "
                                                  "CLITITULOS")
                                       .arg(dinheiro("TI_VLRTITULO")) +
                                   daNota + QStringLiteral(" order by TI_PARCELA"))) {
        const QStringList c3 = l.split(u' ');
        out.titulos << c3.value(0).toInt();
        out.valoresTitulos << dec(c3.value(1).toLatin1().constData());
        out.vencimentos << QDate::fromString(c3.value(2), Qt::ISODate);
    }
    // Its NF-e, built from the saved invoice, signed with the test
    // certificate and checked against the schema; vNF = vProd 2,000.00 -
    // vDesc 100.00 + vServ 300.00 = 2,200.00.
    ASSERT_NO_FATAL_FAILURE(gerarNfe(c, out));
    EXPECT_TRUE(out.xmlAssinado.contains(QStringLiteral("<vNF>%1</vNF>").arg(venda::total)));
    EXPECT_TRUE(out.xmlAssinado.contains(QStringLiteral("<vProd>2000.00</vProd>")));  // 400.00 + 1600.00
    EXPECT_TRUE(out.xmlAssinado.contains(QStringLiteral("<vDesc>%1</vDesc>").arg(venda::desconto)));
    EXPECT_TRUE(out.xmlAssinado.contains(
        QStringLiteral("<ISSQNtot><vServ>%1</vServ><vBC>%1</vBC><vISS>%2</vISS>").arg(venda::servicos, venda::iss)));
    EXPECT_TRUE(out.xmlAssinado.contains(QStringLiteral("<Signature")));
    EXPECT_EQ(kv::nfe::test::errosDeEsquema(out.xmlAssinado, QStringLiteral("nfe_v4.00.xsd")).toStdString(), "");

    // Printed on a goods layout and on a combined layout.
    ASSERT_NO_FATAL_FAILURE(imprimir(out));

    // The motor's serial numbers: a number received on an incoming invoice
    // is free (no outgoing invoice, status "Em Estoque"); the invoice save
    // links only the numbers waiting for it (mark 0), which the serial
    // registry writes and nothing in the invoice form does, so the sale
    // leaves both received numbers as they were.
    EXPECT_EQ(linhas(QStringLiteral(
                         "select CS_SERIE, coalesce(NF_REGISTRO_SAIDA, -1), CS_STATUS from CONTROLESERIE "
                         "where PR_REGISTRO = %1 and CECODEMP = '%2' order by CS_SERIE")
                         .arg(c.motor)
                         .arg(c.empresa)),
              (QStringList{c.serieMotor + "0001 -1 A", c.serieMotor + "0002 -1 A"}));

    // The goods left the stock at their average cost.
    EXPECT_EQ(estoque(c.empresa, c.chapa), QStringLiteral("6.0000 %1").arg(entrada::custoChapa));
    EXPECT_EQ(estoque(c.empresa, c.motor), QStringLiteral("1.0000 %1").arg(entrada::custoMotor));
    // What the goods sold cost, at the averages the purchase set: 4 plates at
    // 495,00 / 10 = 49,50, 4 x 49,50 = 198,00; the motor at 1.600,00 / 2 = 800,00.
    // (The save's postings of an item, a reversal among them, add up to its exit.)
    const auto custoDaSaida = [&](int produto) {
        return linhas(QStringLiteral("select cast(sum(EM_QTDE) as varchar(24)), cast(min(EM_CUSTO) as varchar(24)), "
                                     "cast(max(EM_CUSTO) as varchar(24)), cast(sum(EM_CUSTO_TOTAL) as varchar(24)) "
                                     "from ESTOQUE_MOVIMENTO_DETALHE "
                                     "where NF_REGISTRO = %1 and NF_TIPO = 'S' and PR_REGISTRO = %2")
                          .arg(out.nota)
                          .arg(produto));
    };
    EXPECT_EQ(custoDaSaida(c.chapa), QStringList{"4.0000 49.5000 49.5000 198.0000"});
    EXPECT_EQ(custoDaSaida(c.motor), QStringList{"1.0000 800.0000 800.0000 800.0000"});
}

}  // namespace kv::scenario
