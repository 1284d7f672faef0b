#include "NotasSalvasFixture.h"

#include "db/UnitOfWork.h"
#include "finance/receivables/ReceivablesServices.h"
#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ImportacaoPedido.h"
#include "invoicing/PedidoNota.h"
#include "platform/MessageService.h"
#include "sales/CommissionTables.h"
#include "sales/OrderApproval.h"
#include "sales/OrderCancellation.h"
#include "sales/OrderRow.h"
#include "sales/OrderValues.h"
#include "sales/SalesOrder.h"
#include "sales/SalesOrderStore.h"
#include "sales/SellerCommissionReport.h"
#include "stock/SaldoInicial.h"
#include "support/PdfText.h"
#include "support/TitleSettlements.h"
#include "ui/ReportDocument.h"
#include "users/TConfigModulos.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using finance::receivables::InstalmentDialogRequest;
using finance::receivables::InstalmentDialogResult;
using sales::SellerCommissionGroup;
using sales::SellerCommissionReport;
using sales::SellerCommissionSettings;

// The seller commission report over March 2026's sales as the program saved
// them: orders of PARAFUSO (71, 50,00 a unit, IPI 10 %) saved by the order
// save and approved, each invoiced by the invoice form filled from the order
// and saved with its instalments (operation 11 titles the invoice, payment
// form 51 in one instalment at 30 days, 52 in two at 30 and 60), the titles
// received through the receivables settlement. Sellers CARLOS (21, code 5,
// registry 3 %), DORA (22, code 6), EVA (24, code 7) and FABIO (25, code 8).
class SellerCommissionsOnSavedInvoicesTest : public NotasSalvasTest {
protected:
    void SetUp() override
    {
        NotasSalvasTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.codigos.insert(QStringLiteral("CO_JURRECEITA"), 201);
        c.codigos.insert(QStringLiteral("CO_MULRECEITA"), 202);
        c.codigos.insert(QStringLiteral("CO_DESRECEITA"), 203);
        users::configModulos().Usuario = 7;
        exec("update CODIGOS set CO_VENDASFIN = '2', CO_CARACTER_SUFIXO = '/', CO_DEFAULT_TIPO_SUFIXO = '1', "
             "CO_IPICOMISSAO = 'S', CO_SERIEM1 = '1'");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
             "(21, "
             "'0001', 5, 'CARLOS', 3)");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
             "(22, "
             "'0001', 6, 'DORA', 0)");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
             "(24, "
             "'0001', 7, 'EVA', 0)");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO, VE_COMISSAO) values "
             "(25, "
             "'0001', 8, 'FABIO', 0)");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (23, '0002', 9, "
             "'OUTRA')");
        exec("update CLIENTES set CECODEMP = '0001', CL_REDUZIDO = '00012', CL_FANTASIA = 'ACME' where "
             "CFCODIGO = 1");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, "
             "OD_INTEGRANANOTA, "
             "NO_REGISTRO, NO_REGISTRO1, NO_REGISTRO2) values (11, '0001', '0005', 'VENDA', 'S', 'S', 1, 2, "
             "2)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, NO_REGISTRO, "
             "NO_REGISTRO1, NO_REGISTRO2) values (12, '0001', '0006', 'REMESSA', 'N', 1, 2, 2)");
        exec(
            "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS, "
            "FO_INICIO, FO_TTDIAS) values (51, '00030', '30 DIAS', 1, 30, '1', 30)");
        exec(
            "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS, "
            "FO_INICIO, FO_TTDIAS) values (52, '00060', '30/60 DIAS', 2, 30, '1', 30)");
        exec(
            "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_UNDVENDA, PR_VLRVENDA, "
            "PR_TIPO, RTI_CODIGO, PR_ALQIPI) values (71, '0001', '000100', 'PARAFUSO', 'UN', 50, 'P', '050', "
            "10)");
        exec("insert into PEDIDOVENDAS_NIVEL (NV_REGISTRO, NV_NIVEL, NV_DESCRICAO, NV_TIPO) values (4, 1, "
             "'VENDEDOR', 'M')");
        exec("insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) values (7, '0001', 70)");
        exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) values (31, "
             "'0001', '0001', 'CARTEIRA', 'N')");
        interacao.parcelas = [](const InstalmentDialogRequest& r) -> std::optional<InstalmentDialogResult> {
            InstalmentDialogResult res;
            res.confirmado = true;
            res.plano = r.plano;
            return res;
        };
    }

    // The sellers of an order, 1 to 4, and their percentages.
    struct Vendedores {
        int registro[4] = {21, 22, 21, 24};
        const char* comissao[4] = {"0", "0", "0", "0"};
    };

    // An order of `qtde` PARAFUSO at `unitario` issued on `emissao` under
    // operation `operacao`, saved by the order save and, when `aprovar`,
    // approved at its only level. Its key.
    int pedido(const QDate& emissao, double qtde, const Vendedores& v, int forma = 51, bool aprovar = true,
               int operacao = 11, const char* unitario = "50")
    {
        sales::SalesOrder o;
        o.header.insert("PV_TIPO", "PV");
        o.header.insert("CFCODIGO", 1);
        o.header.insert("PV_DTAEMISSAO", emissao);
        o.header.insert("NV_REGISTRO", 4);
        o.header.insert("OD_REGISTRO", operacao);
        o.header.insert("FO_REGISTRO", forma);
        const char* colunas[] = {"PV_COMISSAOVENDEDOR", "PV_COMISSAOVENDEDOR2", "PV_COMISSAOVENDEDOR3",
                                 "PV_COMISSAOVENDEDOR4"};
        const char* vendedores[] = {"VE_REGISTRO", "VE_REGISTRO2", "VE_REGISTRO3", "VE_REGISTRO4"};
        for (int n = 0; n < 4; ++n) {
            if (v.registro[n] > 0)
                o.header.insert(QLatin1String(vendedores[n]), v.registro[n]);
            o.header.insert(QLatin1String(colunas[n]), QVariant::fromValue(dec(v.comissao[n])));
        }
        sales::OrderRow i = o.novoItemProduto();
        i.insert("IT_PRODUTO", "000100");
        i.insert("PR_REGISTRO", 71);
        i.insert("IT_DESCRICAO", "PARAFUSO");
        i.insert("IT_UNIDADE", "UN");
        i.insert("IT_QUANTIDADE", qtde);
        i.insert("IT_VLRUNITARIO", QVariant::fromValue(dec(unitario)));
        i.insert("IT_ALQIPI", QVariant::fromValue(dec("10")));
        i.insert("IT_ALQICMS", QVariant::fromValue(Decimal()));
        i.insert("IT_RTICMS", "000");
        i.insert("IT_RTICMSTIPO", "1");
        sales::calcularItemProduto(i);
        o.produtos << i;
        sales::OrderSaveResult r;
        {
            db::UnitOfWork work;
            sales::OrderSaveContext ctx;
            ctx.empresa = QStringLiteral("0001");
            ctx.usuario = 7;
            r = sales::gravarPedido(work, o, ctx);
            work.commit();
        }
        EXPECT_GT(r.registro, 0);
        if (!aprovar)
            return r.registro;
        sales::OrderApproval::Aprovacao a;
        a.pvRegistro = r.registro;
        a.nivelEscolhido = 1;
        a.registroNivel = 4;
        a.aprovador = 22;
        a.data = emissao;
        a.usuario = 7;
        a.produtos = sales::OrderApproval::lerPedido(r.registro)->produtos;
        EXPECT_TRUE(sales::OrderApproval::aprovar(a).aprovado);
        return r.registro;
    }

    // Invoice `numero` issued on `emissao`, filled from order `pv` as the
    // invoice form does when its number is typed; `mudar` types over the
    // header before the save. Its key.
    int nota(int numero, int pv, const QDate& emissao, const std::function<void(db::DataSet&)>& mudar = {})
    {
        dm->LocalizarRegistro(0);
        novaNota("M");
        h().setValue("NF_NUMERO", numero);
        h().setValue("NF_DTAEMISSAO", QDateTime(emissao, QTime(9, 0)));
        h().setValue("NO_REGISTRO", 2);
        h().setValue("OD_REGISTRO", 11);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        dm->formulario.notaMercantil = true;
        dm->formulario.LimitarLinhasCorpo = false;
        dm->formulario.TotalLinhasCorpo = 20;
        h().setValue(
            "NF_NUMEROPEDIDO",
            scalar(QStringLiteral("select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = %1").arg(pv))
                .toString());
        invoicing::AcoesPedido acoes;
        acoes.CarregarPedido = [this](int pedido, int parte) {
            return invoicing::ImportarPedido(*dm, pedido, parte);
        };
        acoes.Gravar = [] { return false; };
        acoes.Incluir = [] {};
        invoicing::SairPedido(*dm, acoes, QString(), false);
        EXPECT_EQ(h().field("PV_REGISTRO").asInteger(), pv) << textos().join(" | ").toStdString();
        if (mudar)
            mudar(h());
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(*dm, interacao);
        EXPECT_TRUE(r.gravada) << textos().join(" | ").toStdString();
        return r.registro;
    }

    // March's order and invoice 701: sellers 21, 22, 21 and 24 at 1, 2,5, 1
    // and 1 % on the order of 2 March, 5, 0, 7 and 4 % typed on its invoice
    // of 3 March.
    int notaDeMarco()
    {
        Vendedores v;
        v.comissao[0] = "1";
        v.comissao[1] = "2.5";
        v.comissao[2] = v.comissao[3] = "1";
        return nota(701, pedido(QDate(2026, 3, 2), 20, v), QDate(2026, 3, 3), [](db::DataSet& h) {
            const char* tipadas[] = {"5", "0", "7", "4"};
            for (int n = 1; n <= 4; ++n)
                h.setValue(QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(n), dec(tipadas[n - 1]));
        });
    }

    // The report's pages as pdftotext reads them.
    QStringList paginas(const ui::ReportDocument& doc, const QString& nome)
    {
        const QString pdf = home() + "/" + nome + ".pdf";
        doc.savePdf(pdf);
        return pdfPages(pdf);
    }

    // The titles of an invoice, in instalment order.
    QList<int> titulos(int nf)
    {
        QList<int> l;
        for (const QVariant& v :
             coluna(QStringLiteral(
                        "select TI_REGISTRO from CLITITULOS where NF_REGISTRO = %1 order by TI_DUPLICATA")
                        .arg(nf)))
            l << v.toInt();
        return l;
    }
    QVariantList coluna(const QString& sql)
    {
        QSqlQuery q(db());
        q.exec(sql);
        QVariantList l;
        while (q.next())
            l << q.value(0);
        return l;
    }

    // Title `ti` received on `data` for `recebido`, with the interest and
    // fine typed when it is above the title.
    void receber(int ti, const QDate& data, const char* recebido, const char* juros = "0")
    {
        const Decimal valor =
            Decimal::fromString(
                scalar(QStringLiteral("select TI_VLRTITULO from CLITITULOS where TI_REGISTRO = %1").arg(ti))
                    .toString())
                .rounded(2);
        const auto recusa = receberTitulo(ti, QStringLiteral("0001"), data, valor, dec(recebido),
                                          {7, QStringLiteral("70"), 31, QStringLiteral("1")}, dec(juros));
        ASSERT_FALSE(recusa) << recusa->toStdString();
    }

    static SellerCommissionSettings marco(SellerCommissionSettings::Tipo tipo)
    {
        SellerCommissionSettings s;
        s.tipo = tipo;
        s.inicio = QDate(2026, 3, 1);
        s.fim = QDate(2026, 3, 31);
        return s;
    }
    static const SellerCommissionGroup* grupo(const QList<SellerCommissionGroup>& g, int vendedor)
    {
        for (const SellerCommissionGroup& x : g)
            if (x.vendedor == vendedor)
                return &x;
        return nullptr;
    }

    invoicing::InteracaoGravacao interacao;
};

// Order 1 of March (sellers CARLOS, DORA, CARLOS, EVA at 1, 2,5, 1 and 1 %)
// for 20 PARAFUSO: 20 x 50,00 = 1.000,00 and IPI 10 % = 100,00, a total of
// 1.100,00. Its invoice takes the order's sellers, and the clerk types 5,
// 0, 7 and 4 % over their commissions before the save.
TEST_F(SellerCommissionsOnSavedInvoicesTest, SellerPercentagesByPositionAndSource)
{
    const int nf = notaDeMarco();
    EXPECT_EQ(scalar(QStringLiteral("select NF_VLRTOTALNF from NOTASAIDA where NF_REGISTRO = %1").arg(nf))
                  .toString(),
              "1100");
    auto s = marco(SellerCommissionSettings::Tipo::Faturamento);
    QList<SellerCommissionGroup> g = SellerCommissionReport::grupos(s);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(grupo(g, 22)->somaComissao, dec("27.5"));  // the order's 2,5 % of 1.100,00: the invoice's is 0
    EXPECT_EQ(grupo(g, 21)->linhas.size(), 1);           // seller 1 and 3 of one invoice: once
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("55"));    // at the position-1 5 %
    EXPECT_EQ(grupo(g, 24)->somaComissao, dec("44"));    // 4 %
    s.fonte = SellerCommissionSettings::Fonte::Cadastro;
    g = SellerCommissionReport::grupos(s);
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("33"));  // registry 3 %
    EXPECT_EQ(grupo(g, 24)->somaComissao, dec("44"));  // registry 0: the entry's own

    // The order type: the order's own percentages. A second order of March,
    // FABIO's, counts until it is cancelled.
    Vendedores fabio;
    fabio.registro[0] = 25;
    fabio.registro[1] = fabio.registro[2] = fabio.registro[3] = 0;
    fabio.comissao[0] = "10";
    const int outro = pedido(QDate(2026, 3, 10), 2, fabio, 51, false);
    s = marco(SellerCommissionSettings::Tipo::Pedido);
    g = SellerCommissionReport::grupos(s);
    EXPECT_EQ(grupo(g, 22)->somaComissao, dec("27.5"));
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("11"));  // 1 % of 1.100,00
    ASSERT_TRUE(grupo(g, 25));
    EXPECT_EQ(grupo(g, 25)->somaComissao, dec("11"));  // 10 % of 2 x 55,00
    ASSERT_FALSE(sales::OrderCancellation::gravarMotivo(1, QStringLiteral("DESISTENCIA")));
    sales::OrderCancellation::cancelar(outro, 22, 1, QDate(2026, 3, 11));
    g = SellerCommissionReport::grupos(s);
    EXPECT_EQ(g.size(), 3);
    EXPECT_FALSE(grupo(g, 25));

    // The frame's codes are the current company's sellers; other sellers are dropped.
    s = marco(SellerCommissionSettings::Tipo::Faturamento);
    s.vendedoresFiltro = {"6"};
    g = SellerCommissionReport::grupos(s);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g.first().vendedor, 22);
    // A user tied to sellers sees only those.
    exec("update or insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA') matching (US_REGISTRO)");
    exec("insert into USUARIOS_VEND (USU_VENDCOD, US_REGISTRO, VE_REGISTRO) values (1, 7, 24)");
    s.vendedoresFiltro.clear();
    s.usuario = 7;
    g = SellerCommissionReport::grupos(s);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g.first().vendedor, 24);
    // The invoice cancelled by the cancellation service owes no commission.
    cancelar(701);
    EXPECT_TRUE(SellerCommissionReport::grupos(s).isEmpty());
}

// Two invoices of 20 February, 1.100,00 each (IPI 100,00) in one title due
// on 22 March, CARLOS's at 10 %: the first received on 21 March for
// 1.110,00 (interest 6,00 and a fine of 4,00), the second on 10 March for
// 1.089,00 (a discount of 11,00).
TEST_F(SellerCommissionsOnSavedInvoicesTest, SettledTitlesBaseIpiPendingAndEmissionPeriod)
{
    Vendedores v;
    v.comissao[0] = "1";
    v.comissao[1] = "2.5";
    v.comissao[2] = v.comissao[3] = "1";
    const auto dezPorCento = [](db::DataSet& h) {
        h.setValue("NF_COMISSAO_VENDEDOR1", dec("10"));
        for (int n = 2; n <= 4; ++n)
            h.setValue(QStringLiteral("NF_COMISSAO_VENDEDOR%1").arg(n), Decimal());
    };
    const int primeira = nota(701, pedido(QDate(2026, 2, 20), 20, v), QDate(2026, 2, 20), dezPorCento);
    const int segunda = nota(702, pedido(QDate(2026, 2, 20), 20, v), QDate(2026, 2, 20), dezPorCento);
    ASSERT_EQ(titulos(primeira).size(), 1);
    ASSERT_EQ(titulos(segunda).size(), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("select cast(TI_DTAVENCIMENTO as date) from CLITITULOS where TI_REGISTRO = %1")
                   .arg(titulos(primeira).first()))
            .toDate(),
        QDate(2026, 3, 22));  // 30 days
    receber(titulos(primeira).first(), QDate(2026, 3, 21), "1110", "6");
    receber(titulos(segunda).first(), QDate(2026, 3, 10), "1089");

    auto s = marco(SellerCommissionSettings::Tipo::Liquidez);
    QList<SellerCommissionGroup> g = SellerCommissionReport::grupos(s);
    ASSERT_TRUE(grupo(g, 21));
    ASSERT_EQ(grupo(g, 21)->linhas.size(), 2);
    // 1.110,00 - 6,00 - 4,00 and 1.089,00 + 11,00.
    EXPECT_EQ(grupo(g, 21)->somaBase, dec("2200"));
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("220"));
    // The IPI out of the base: each title's lines carry its 100,00.
    exec("update CODIGOS set CO_IPICOMISSAO = 'N'");
    g = SellerCommissionReport::grupos(s);
    EXPECT_EQ(grupo(g, 21)->somaBase, dec("2000"));
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("200"));
    // An emission period outside the titles' issue: seller 1 has no group;
    // sellers 2 to 4 get theirs with no lines.
    s.emissaoInicial = QDate(2026, 3, 1);
    g = SellerCommissionReport::grupos(s);
    EXPECT_FALSE(grupo(g, 21) && grupo(g, 21)->linhas.size() > 0);
    ASSERT_TRUE(grupo(g, 22));
    EXPECT_TRUE(grupo(g, 22)->linhas.isEmpty());
    EXPECT_EQ(grupo(g, 22)->somaComissao, Decimal());
    s.emissaoInicial = QDate();
    EXPECT_EQ(grupo(SellerCommissionReport::grupos(s), 21)->linhas.size(), 2);  // blank dates: every issue

    // "Somente Pendentes": one line per open title; an invoice without
    // titles once. Invoice 703 of 5 March in two titles of 550,00 (due 4
    // April and 4 May), the first received; 704 of 6 March by an operation
    // that titles nothing.
    exec("update CODIGOS set CO_IPICOMISSAO = 'S'");
    const int terceira = nota(703, pedido(QDate(2026, 3, 5), 20, v, 52), QDate(2026, 3, 5), dezPorCento);
    ASSERT_EQ(titulos(terceira).size(), 2);
    receber(titulos(terceira).first(), QDate(2026, 3, 6), "550");
    const int quarta =
        nota(704, pedido(QDate(2026, 3, 6), 20, v, 51, true, 12), QDate(2026, 3, 6), dezPorCento);
    EXPECT_TRUE(titulos(quarta).isEmpty());
    s = marco(SellerCommissionSettings::Tipo::Faturamento);
    s.somentePendentes = true;
    g = SellerCommissionReport::grupos(s);
    ASSERT_EQ(grupo(g, 21)->linhas.size(), 2);
    EXPECT_EQ(grupo(g, 21)->somaBase,
              dec("550"));  // the open title; the invoice without titles has no title value
    // Open titles by due date.
    s = marco(SellerCommissionSettings::Tipo::EmAberto);
    EXPECT_TRUE(SellerCommissionReport::grupos(s).isEmpty());  // the open one falls due in May
    s.fim = QDate(2026, 5, 31);
    g = SellerCommissionReport::grupos(s);
    ASSERT_EQ(grupo(g, 21)->linhas.size(), 1);
    EXPECT_EQ(grupo(g, 21)->somaBase, dec("550"));
    EXPECT_EQ(grupo(g, 21)->somaComissao, dec("55"));
}

TEST_F(SellerCommissionsOnSavedInvoicesTest, DetailAdditionsSummaryAndEmptyReport)
{
    notaDeMarco();
    sales::CommissionAddition a;
    a.vendedor = 21;
    a.data = QDate(2026, 3, 15);
    a.historico = "DEVOLUCAO";
    a.valor = dec("-50.00");
    sales::CommissionTables::gravarAdicional(a);
    auto s = marco(SellerCommissionSettings::Tipo::Faturamento);
    EXPECT_EQ(grupo(SellerCommissionReport::grupos(s), 21)->liquido(), dec("5"));  // 55 - 50

    auto doc = SellerCommissionReport::relatorio(s);
    ASSERT_TRUE(std::holds_alternative<ui::ReportDocument>(doc));
    const ui::ReportDocument& d = std::get<ui::ReportDocument>(doc);
    EXPECT_TRUE(d.landscape);
    const QStringList pg = paginas(d, "comissoes");
    ASSERT_EQ(pg.size(), 4);  // a page per seller, then the summary
    EXPECT_TRUE(pg.at(0).contains("Faturamento/Percentual de comissão do próprio lançamento"));
    EXPECT_TRUE(pg.at(0).contains("Período: 01/03/2026 a 31/03/2026"));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Vendedor:\\s+00005\\s+CARLOS")));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("1.100,00\\s+5,00%\\s+55,00")));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("DEVOLUCAO\\s+\\(50,00\\)")));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Liquido a Receber ----->\\s+5,00")));
    EXPECT_FALSE(pg.at(1).contains("Liquido a Receber"));  // no additions, no footer
    EXPECT_TRUE(pg.at(3).contains("Resumo por Vendedor"));
    EXPECT_TRUE(pg.at(3).contains(QRegularExpression("00005\\s+CARLOS\\s+1.100,00\\s+5,00")));

    s.resumo = SellerCommissionSettings::Resumo::ApenasResumo;
    doc = SellerCommissionReport::relatorio(s);
    const ui::ReportDocument& r = std::get<ui::ReportDocument>(doc);
    EXPECT_FALSE(r.landscape);
    const QStringList rp = paginas(r, "resumo");
    ASSERT_EQ(rp.size(), 1);
    EXPECT_TRUE(rp.at(0).contains(QRegularExpression("00006\\s+DORA\\s+1.100,00\\s+27,50")));

    s.inicio = s.fim = QDate(2027, 1, 1);
    doc = SellerCommissionReport::relatorio(s);
    ASSERT_TRUE(std::holds_alternative<QString>(doc));
    EXPECT_EQ(std::get<QString>(doc), "Não existe dados a serem listados.");
}

// The variable table A pays 2 % at 20 days and 5 % at 10. PARAFUSO's opening
// balance of 1 March, 10 at 40,00, is its cost. CARLOS's invoices of 1
// March, each in titles of 30 days: 2 at 50,00 (title 110,00) received on
// the 21st, 1 at 60,00 (66,00) on the 11th, 1 at 60,00 on the 4th, and 1 at
// 60,00 in two titles whose second, due in April, is received on the 11th.
TEST_F(SellerCommissionsOnSavedInvoicesTest, VariableTablePaysTheRateOnTheTitlesMargin)
{
    for (const auto& [dias, pct] : {std::pair{20, "2"}, {10, "5"}}) {
        sales::OrderRow r{{"TC_TABELA", "A"}, {"TC_DIAS", dias}};
        sales::setDecimal(r, "TC_PERCENTUAL", dec(pct));
        sales::CommissionTables::gravarLinhaTabela(r);
    }
    {
        db::UnitOfWork work;
        stock::SaldoInicial saldo;
        saldo.CECODEMP = QStringLiteral("0001");
        saldo.PR_REGISTRO = 71;
        saldo.momento = QDateTime(QDate(2026, 3, 1), QTime(8, 0));
        saldo.quantidade = dec("10");
        saldo.valor = dec("40");
        ASSERT_FALSE(stock::gravarSaldoInicial(work, saldo));
        work.commit();
    }
    Vendedores v;
    v.registro[1] = v.registro[2] = v.registro[3] = 0;
    v.comissao[0] = "5";
    const QDate dia(2026, 3, 1);
    const auto vendaDe = [&](int numero, double qtde, const char* unitario, int forma = 51) {
        return titulos(nota(numero, pedido(dia, qtde, v, forma, true, 11, unitario), dia));
    };
    const QList<int> duas = vendaDe(701, 2, "50");
    const QList<int> dez = vendaDe(702, 1, "60");
    const QList<int> tres = vendaDe(703, 1, "60");
    const QList<int> abril = vendaDe(704, 1, "60", 52);
    ASSERT_EQ(abril.size(), 2);
    receber(duas.first(), QDate(2026, 3, 21), "110");
    receber(dez.first(), QDate(2026, 3, 11), "66");
    receber(tres.first(), QDate(2026, 3, 4), "66");
    receber(abril.last(), QDate(2026, 3, 11), "33");

    auto s = marco(SellerCommissionSettings::Tipo::Liquidez);
    s.fonte = SellerCommissionSettings::Fonte::Tabela;
    s.tabela = "a";
    const QList<sales::OrderRow> m = SellerCommissionReport::tabelaVariavel(s);
    ASSERT_EQ(m.size(), 3);
    QMap<QString, sales::OrderRow> porTitulo;
    for (const sales::OrderRow& r : m)
        porTitulo.insert(sales::textOf(r, "dp_numero").trimmed(), r);
    EXPECT_FALSE(porTitulo.contains("000000704/B"));  // due in April
    // 2 units cost 80,00 against the price 50,00: (50 / 80 - 1) x 100 =
    // -37,5 %, a base of -41,25 and no commission.
    ASSERT_TRUE(porTitulo.contains("000000701/A"));
    EXPECT_EQ(sales::decimalOf(porTitulo["000000701/A"], "cm_valorbase"), dec("-41.25"));
    EXPECT_EQ(sales::decimalOf(porTitulo["000000701/A"], "cm_valortotal"), Decimal());
    // 1 unit costs 40,00 against 60,00: 50 %, a base of 66,00 x 50 % = 33,00,
    // at 5 % for 10 days: 1,65.
    EXPECT_EQ(sales::decimalOf(porTitulo["000000702/A"], "cm_valorbase"), dec("33"));
    EXPECT_EQ(sales::decimalOf(porTitulo["000000702/A"], "cm_margem"), dec("5"));
    EXPECT_EQ(sales::decimalOf(porTitulo["000000702/A"], "cm_valortotal"), dec("1.65"));
    // 3 days: no row of the table.
    EXPECT_EQ(sales::decimalOf(porTitulo["000000703/A"], "cm_margem"), Decimal());
    EXPECT_EQ(sales::decimalOf(porTitulo["000000703/A"], "cm_valortotal"), Decimal());
    // Without movements in its range the procedure takes the purchase value
    // the opening balance left on the product: 3 x 40,00.
    EXPECT_EQ(scalar("select VALOR from SP_RETORNACUSTOMEDIO(71, 3, '0001', '2026-01-01', '2026-01-31')")
                  .toDouble(),
              120);

    auto doc = SellerCommissionReport::relatorio(s);
    const QStringList pg = paginas(std::get<ui::ReportDocument>(doc), "tabela");
    ASSERT_EQ(pg.size(), 1);
    EXPECT_TRUE(pg.at(0).contains("Relatório de Comissões de Vendedores Tabela Variável"));
    EXPECT_TRUE(pg.at(0).contains("Por Liquidez / Tabela Variável"));
    EXPECT_TRUE(pg.at(0).contains(QRegularExpression("Total de itens listados ----->\\s+3")));
    // -41,25 + 33,00 + 33,00 and 0 + 1,65 + 0.
    EXPECT_TRUE(
        pg.at(0).contains(QRegularExpression("Total \\(Valor Base/Comissão\\) ----->\\s+24,75\\s+1,65")))
        << pg.at(0).toStdString();

    s.tipo = SellerCommissionSettings::Tipo::EmAberto;
    EXPECT_TRUE(SellerCommissionReport::tabelaVariavel(s).isEmpty());
}

}  // namespace
}  // namespace kv::test
