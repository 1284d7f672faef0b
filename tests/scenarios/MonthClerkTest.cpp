// The month's sale and its receipts done by a clerk who is no supervisor,
// through the windows the form tool opens as him: the invoice of the
// approved order with its service and discount, then the settlement of its
// two titles at the counter; the steps his group has no right to are
// refused and write nothing.
#include "MonthInvariants.h"
#include "MonthPurchasesAndSales.h"

#include "../tools/ToolRun.h"

#include "db/SchemaUpgrader.h"
#include "platform/Registry.h"
#include "support/ClerkRights.h"

#include <QDate>
#include <QProcessEnvironment>

#include <cstdio>

namespace kv::scenario {
namespace {

// The sale of the month, by hand (the same order, products, quantities and
// prices the service-driven month saves):
//   order:     4 CHAPA x 100.00 = 400.00 and 1 MOTOR x 1,600.00, goods 2,000.00;
//   typed:     2 MONTAGEM x 150.00 = 300.00 of service, ISS 5 % = 15.00;
//   discount:  100.00 on the goods, 5 % of each: CHAPA 20.00, MOTOR 80.00;
//   goods:     380.00 + 1,520.00 = 1,900.00, ICMS 18 % = 68.40 + 273.60 = 342.00;
//   total:     1,900.00 + 300.00 = 2,200.00, two titles of 1,100.00 at 30 and 60 days;
//   cost:      4 CHAPA at the average 495.00 / 10 = 49.50 = 198.00, the MOTOR at
//              1,600.00 / 2 = 800.00 (the purchase's averages);
//   receipts:  each title paid whole, 1,100.00 + 1,100.00 = 2,200.00 into the cash account.
namespace clerk {
const char* const total = "2200.00";
const char* const produtos = "1900.00";
const char* const servicos = "300.00";
const char* const iss = "15.00";
const char* const icms = "342.00";
const char* const desconto = "100.00";
const char* const parcela = "1100.00";
const char* const recebido = "2200.00";
}  // namespace clerk

constexpr const char* kSenha = "Balcao2026";

// The menu items a new installation has, which the suite's bare database
// leaves out: the items the user manager grants the windows under, written
// by the schema's own statements.
void itensDeMenuDaInstalacao()
{
    for (const db::SchemaScript& script : db::bundledSchemaScripts())
        for (const QString& trecho : script.text.split(QStringLiteral(";\n"))) {
            QStringList comando;
            for (const QString& linha : trecho.split(u'\n'))
                if (!linha.trimmed().startsWith(QLatin1String("--")))
                    comando << linha;
            const QString sql = comando.join(u'\n').trimmed();
            if (sql.startsWith(QLatin1String("INSERT INTO MENUS"), Qt::CaseInsensitive))
                executar(sql);
        }
}

class MonthClerkTest : public ScenarioCompany {
protected:
    void SetUp() override
    {
        ScenarioCompany::SetUp();
        // The workstation's database and company, as the suite's login keeps them.
        const kv::test::ToolResult r =
            tool(QStringLiteral(KV_KORVANE_DB), {QStringLiteral("register"), databaseFile()});
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
        Registry registry(registryFile());
        ASSERT_TRUE(registry.openKey(QStringLiteral("\\Software\\Korvane\\Global\\Empresa"), true));
        registry.writeString(QStringLiteral("Codigo"), codes().empresa);
        itensDeMenuDaInstalacao();
        // The goods invoices' series the configuration offers the window.
        executar(QStringLiteral("update CODIGOS set CO_SERIEM1 = '1' where CO_REGISTRO = %1")
                     .arg(codes().configuracao));
        // The invoice's titles are of a type whose receipt moves the account
        // it is received into (the counter's cash).
        executar(QStringLiteral("update TIPOS set CT_MOVBANCARIA = 'S' where TP_REGISTRO = %1")
                     .arg(codes().tipoTitulo));
        // The clerk, in a group granted what the counter's sales need: the
        // invoice window, the receivables' portfolio and the client
        // settlement; the search alone everywhere else.
        const int grupo = kv::test::novoBalconista(QStringLiteral("carlos"), QString::fromLatin1(kSenha));
        // On the invoice window he may add and search, never change or
        // delete a saved invoice.
        kv::test::concederPeloGerenciador(grupo, [](const QString& form, int caixa) {
            using namespace kv::test;
            if (form == QLatin1String("FMNOTASAIDA"))
                return caixa == kCaixaVisivel || caixa == kCaixaHabilitado || caixa == kCaixaIncluir ||
                       caixa == kCaixaLocalizar;
            return caixa == kCaixaLocalizar || form == QLatin1String("FRMCONSULTACLITITULOS") ||
                   form == QLatin1String("FRMBAIXACLIENTE");
        });
    }

    kv::test::ToolResult tool(const QString& program, const QStringList& args) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KORVANE_FORM_USER"), QStringLiteral("carlos"));
        env.insert(QStringLiteral("KORVANE_FORM_PASSWORD"), QString::fromLatin1(kSenha));
        return kv::test::runTool(program, args, env, 180000);
    }
    // The window `classe` driven by `passos` as the clerk.
    kv::test::ToolResult comoBalconista(const QString& classe, const QStringList& passos) const
    {
        QStringList args{QStringLiteral("--check")};
        for (const QString& p : passos)
            args << QStringLiteral("--do") << p;
        args << classe;
        const kv::test::ToolResult r = tool(QStringLiteral(KV_KORVANE_FORM), args);
        std::printf("%s:\n%s\n", qPrintable(classe), qPrintable(r.out));
        return r;
    }
};

TEST_F(MonthClerkTest, AClerkInvoicesTheMonthsSaleAndReceivesItsTitles)
{
    const ScenarioCodes& c = codes();
    const QDate hoje = QDate::currentDate();
    // The clerk invoices on the day after the purchase came in (at 10:00 of
    // the scenario's day), so that the goods leave at the averages it set
    // whatever the hour the test runs.
    const QDate emissao = hoje.addDays(1);
    PurchaseOutputs compra;
    IncomingOutputs entrada;
    ASSERT_NO_FATAL_FAILURE(entrarNaEmpresa(c));
    ASSERT_NO_FATAL_FAILURE(step1(c, compra));
    ASSERT_NO_FATAL_FAILURE(step2(c, compra, entrada));
    const int pedido = pedidoDeVenda(c, hoje);
    ASSERT_GT(pedido, 0);
    const QString numeroPedido =
        valor(QStringLiteral("select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = %1").arg(pedido))
            .toString();

    const kv::test::ToolResult nota = comoBalconista(
        QStringLiteral("TfmNotaSaida"),
        {QStringLiteral("click:TBtnIncluir"), QStringLiteral("type:MaCfCodigo=00001"),
         QStringLiteral("type:dbeSerie=1"),
         QStringLiteral("type:DBEdNF_DTAEMISSAO=") + emissao.toString(QStringLiteral("dd/MM/yyyy")),
         QStringLiteral("type:MaOd_Registro=") + c.operacaoSaidaCodigo,
         QStringLiteral("see:MaNo_Registro=5102"), QStringLiteral("type:EdFo_registro=") + c.forma3060Codigo,
         QStringLiteral("type:EvPedido=") + numeroPedido,
         // The service typed as an item of the kind "Serviço".
         QStringLiteral("click:btnIncluirItem"), QStringLiteral("choose:DBTipo=Serviço"),
         QStringLiteral("type:dbeProduto=") + c.montagemCodigo, QStringLiteral("type:dbeQuantidade=2"),
         QStringLiteral("type:dbeVlrUnitario=150,00"), QStringLiteral("type:edCfop=5933"),
         QStringLiteral("click:btnGravar"), QStringLiteral("type:DBEdNF_VLRDESCNOTA=100,00"),
         QStringLiteral("answer:OK"), QStringLiteral("click:BitBtnGravar"),
         QStringLiteral("click:BT_Gravar")});
    ASSERT_EQ(nota.exitCode, 0);
    EXPECT_TRUE(nota.out.contains(QStringLiteral("dialog: fmNotaSaidaItens")));
    EXPECT_TRUE(nota.out.contains(QStringLiteral("dialog: frmGerarTitulo")));

    // The invoice is the clerk's, of the order, with the figures by hand.
    const int balconista =
        valor(QStringLiteral("select US_REGISTRO from USUARIOS where US_NOME = 'carlos'")).toInt();
    const QStringList notas =
        linhas(QStringLiteral("select NF_REGISTRO, US_REGISTRO, NF_NUMERO, NF_SERIE from "
                              "NOTASAIDA where PV_REGISTRO = %1")
                   .arg(pedido));
    ASSERT_EQ(notas.size(), 1) << notas.join(u'|').toStdString();
    const int registro = notas.first().section(u' ', 0, 0).toInt();
    EXPECT_EQ(notas.first().section(u' ', 1), QStringLiteral("%1 1 1").arg(balconista));
    const QString daNota = QStringLiteral(" where NF_REGISTRO = %1").arg(registro);
    const struct {
        const char* coluna;
        const char* esperado;
    } cabecalho[] = {{"NF_VLRSUBTOTAL", clerk::produtos}, {"NF_VLRBASEICMS", clerk::produtos},
                     {"NF_VLRICMS", clerk::icms},         {"NF_VLRTOTALSRV", clerk::servicos},
                     {"NF_VLRISS", clerk::iss},           {"NF_VLRDESCNOTA", clerk::desconto},
                     {"NF_VLRTOTALNF", clerk::total}};
    for (const auto& k : cabecalho)
        EXPECT_EQ(linhas(QStringLiteral("select %1 from NOTASAIDA").arg(dinheiro(QLatin1String(k.coluna))) +
                         daNota),
                  QStringList{QLatin1String(k.esperado)})
            << k.coluna;
    EXPECT_EQ(linhas(QStringLiteral(
                         "select PR_REGISTRO, cast(IT_QUANTIDADE as integer), %1, %2 from NOTASAIDAITENS")
                         .arg(dinheiro("IT_VLRUNITARIO"), dinheiro("IT_VLRSUBTOTAL")) +
                     daNota + QStringLiteral(" order by IT_TIPOPRODUTO, PR_REGISTRO")),
              (QStringList{QStringLiteral("%1 4 100.00 380.00").arg(c.chapa),
                           QStringLiteral("%1 1 1600.00 1520.00").arg(c.motor),
                           QStringLiteral("%1 2 150.00 300.00").arg(c.montagem)}));
    const auto data = [](const QDate& d) { return d.toString(Qt::ISODate); };
    EXPECT_EQ(
        linhas(
            QStringLiteral("select TI_PARCELA, %1, cast(TI_DTAVENCIMENTO as date), CFCODIGO from CLITITULOS")
                .arg(dinheiro("TI_VLRTITULO")) +
            daNota + QStringLiteral(" order by TI_PARCELA")),
        (QStringList{
            QStringLiteral("1 %1 %2 %3").arg(clerk::parcela, data(emissao.addDays(30))).arg(c.clientePj),
            QStringLiteral("2 %1 %2 %3").arg(clerk::parcela, data(emissao.addDays(60))).arg(c.clientePj)}));
    // The goods left at the purchase's averages: 4 x 49.50 = 198.00 and 800.00.
    const auto custoDaSaida = [&](int produto) {
        return linhas(
            QStringLiteral("select cast(sum(EM_QTDE) as varchar(24)), cast(min(EM_CUSTO) as varchar(24)), "
                           "cast(max(EM_CUSTO) as varchar(24)), cast(sum(EM_CUSTO_TOTAL) as varchar(24)) "
                           "from ESTOQUE_MOVIMENTO_DETALHE where NF_REGISTRO = %1 and NF_TIPO = 'S' and "
                           "PR_REGISTRO = %2")
                .arg(registro)
                .arg(produto));
    };
    EXPECT_EQ(custoDaSaida(c.chapa), QStringList{"4.0000 49.5000 49.5000 198.0000"});
    EXPECT_EQ(custoDaSaida(c.motor), QStringList{"1.0000 800.0000 800.0000 800.0000"});

    // The receipts at the counter: each title found by its due date in the
    // portfolio and settled whole into the cash account.
    for (const QDate& vencimento : {emissao.addDays(30), emissao.addDays(60)}) {
        const QString dia = vencimento.toString(QStringLiteral("dd/MM/yyyy"));
        const kv::test::ToolResult baixa = comoBalconista(
            QStringLiteral("TfrmConsultaCliTitulos"),
            {QStringLiteral("type:MaEmpresa=") + c.empresa, QStringLiteral("type:MaDataI=") + dia,
             QStringLiteral("type:MaDataF=") + dia, QStringLiteral("click:BtnLocalizar"),
             QStringLiteral("check:RaTelasBaixa"), QStringLiteral("type:MaConta=%1").arg(c.contaCaixa),
             QStringLiteral("open:DBGrid1=0"), QStringLiteral("type:NuValorBaixado=1.100,00"),
             QStringLiteral("click:BtnBaixar")});
        EXPECT_EQ(baixa.exitCode, 0) << dia.toStdString();
        EXPECT_TRUE(baixa.out.contains(QStringLiteral("dialog: frmBaixaCliente"))) << dia.toStdString();
    }
    EXPECT_EQ(linhas(QStringLiteral("select TI_PARCELA, TI_BAIXADO, %1, %2 from CLITITULOS")
                         .arg(dinheiro("TI_VLRBAIXADO"), dinheiro("coalesce(TI_VLRJUROS, 0)")) +
                     daNota + QStringLiteral(" order by TI_PARCELA")),
              (QStringList{QStringLiteral("1 S %1 0.00").arg(clerk::parcela),
                           QStringLiteral("2 S %1 0.00").arg(clerk::parcela)}));
    // Into the cash account: one movement a title, on the day it fell due
    // (the settlement's date), 1,100.00 + 1,100.00 = 2,200.00.
    EXPECT_EQ(
        linhas(QStringLiteral("select MB_DATAEFETIVA, %1 from BANCOMOV where CT_REGISTRO = %2 order by 1")
                   .arg(dinheiro("MB_VALOR"))
                   .arg(c.contaCaixa)),
        (QStringList{QStringLiteral("%1 %2").arg(data(emissao.addDays(30)), clerk::parcela),
                     QStringLiteral("%1 %2").arg(data(emissao.addDays(60)), clerk::parcela)}));
    EXPECT_EQ(linhas(QStringLiteral("select %1 from BANCOMOV where CT_REGISTRO = %2")
                         .arg(dinheiro("sum(MB_VALOR)"))
                         .arg(c.contaCaixa)),
              QStringList{QLatin1String(clerk::recebido)});

    // The month's invariants over the clerk's rows: each exit at the average
    // in force, the invoice equal to its items and titles.
    stockEqualsItsMovements();
    invoicesEqualTheirPartsTitlesAndNfe();

    // What his group was not granted: the purchase's payable, a bank
    // transfer, cancelling his own invoice. Each is refused and no row of
    // any table changes.
    const QString antes = kv::test::marcaDaBase();
    const QString vencePagar =
        QDate::fromString(
            linhas(QStringLiteral("select first 1 cast(TI_DTAVENCIMENTO as date) from FORTITULOS "
                                  "where TI_BAIXADO = 'N' order by TI_DTAVENCIMENTO"))
                .value(0),
            Qt::ISODate)
            .toString(QStringLiteral("dd/MM/yyyy"));
    const struct {
        const char* classe;
        QStringList passos;
        const char* recusado;
    } recusas[] = {
        {"TfrmConsultaForTitulos",
         {QStringLiteral("type:MaEmpresa=") + c.empresa, QStringLiteral("type:MaDataI=") + vencePagar,
          QStringLiteral("type:MaDataF=") + vencePagar, QStringLiteral("click:BtnLocalizar"),
          QStringLiteral("check:RaBaixa"), QStringLiteral("open:DBGrid1=0"),
          QStringLiteral("click:BtnGravar")},
         "RaBaixa is disabled"},
        {"TFrmTransferencia", {QStringLiteral("click:Gravar")}, "Gravar is disabled"},
        {"TFrmCancelamentoNFSaida",
         {QStringLiteral("type:MaSerie=1"), QStringLiteral("type:MaCancelada=000001"),
          QStringLiteral("click:01 - Cancelamento de Nota Fiscal"),
          QStringLiteral("type:edtCancelada=DESISTENCIA DO CLIENTE"), QStringLiteral("click:BtnGravar")},
         "BtnGravar is disabled"},
    };
    for (const auto& r : recusas) {
        const kv::test::ToolResult feito = comoBalconista(QString::fromLatin1(r.classe), r.passos);
        EXPECT_EQ(feito.exitCode, 4) << r.classe;
        EXPECT_TRUE(feito.out.contains(QLatin1String(r.recusado))) << r.classe;
    }
    EXPECT_EQ(kv::test::marcaDaBase(), antes);
    EXPECT_EQ(linhas(QStringLiteral("select NF_STATUS from NOTASAIDA") + daNota), QStringList{"1"});
}

}  // namespace
}  // namespace kv::scenario
