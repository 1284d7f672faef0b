#include "SalesFixture.h"

#include "sales/BillingByKindReport.h"
#include "common/IniRoutines.h"
#include "platform/MessageService.h"
#include "sales/forms/TFrmRelFaturamento2.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "ui/ReportDocument.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QListWidget>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kv::sales::test {
namespace {

// Invoices of December 2026 of company 0001 to client 1 under operation 11
// (code 0005), over products 123 and 12 and the fixture's 71.
class BillingByKindReportTest : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) VALUES (123, '0001', "
             "'000123', 'CHAPA', 'P')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO) VALUES (12, '0001', "
             "'000012', 'TUBO', 'P')");
    }
    // An invoice with one item of `produto` whose subtotal is the total.
    void nota(int registro, const char* data, const char* tipo, const char* status, int produto, const char* total)
    {
        insert("INSERT INTO NOTASAIDA (NF_REGISTRO, CECODEMP, NF_NUMERO, NF_DTAEMISSAO, NF_STATUS, NF_TIPO, CFCODIGO, "
               "OD_REGISTRO, NF_TIPO_CLI_FOR, NF_VLRTOTALNF, NF_VLRIPI) VALUES (?, '0001', ?, ?, ?, ?, 1, 11, 'C', ?, 0)",
               {registro, registro, data, status, tipo, total});
        insert("INSERT INTO NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_PRODUTO, IT_DESCRICAO, "
               "IT_QUANTIDADE, IT_VLRUNITARIO, IT_VLRSUBTOTAL, IT_VLRTOTAL, IT_VLRIPI, IT_VLRICMS, IT_VLRISS, IT_PESO) "
               "VALUES (?, 1, ?, 'P', 'ITEM', 1, ?, ?, ?, 0, 0, 0, 0)",
               {registro, produto, total, total, total});
    }
    static BillingByKindFilter filtro()
    {
        BillingByKindFilter f;
        f.dataInicial = QStringLiteral("01/12/2026");
        f.dataFinal = QStringLiteral("31/12/2026");
        f.agrupar = false;
        return f;
    }
    static QStringList notas(const BillingByKindFilter& f, const char* coluna = "NF_NUMERO")
    {
        QStringList l;
        const QString c = QString::fromLatin1(coluna);
        for (const QVariantMap& r : BillingByKindReport::linhas(f))
            l << (c.startsWith("NF_VLR") ? decimalOf(r, c).toString(0) : r.value(c).toString());
        return l;
    }
    static QString texto(const BillingByKindFilter& f, const char* amostra = nullptr)
    {
        const ui::ReportDocument d = BillingByKindReport::relatorio(f, BillingByKindReport::linhas(f), "ANA").render();
        // A copy to look at, when asked for.
        if (amostra && !qEnvironmentVariable("KV_SHOTS").isEmpty())
            d.savePdf(qEnvironmentVariable("KV_SHOTS") + '/' + QString::fromLatin1(amostra) + ".pdf");
        QString t;
        for (int i = 0; i < d.pageCount(); ++i)
            t += d.pageText(i) + '\n';
        return t;
    }
};

TEST_F(BillingByKindReportTest, ProductsKindsAndPackingListNotesFilterTheInvoices)
{
    nota(1, "2026-12-02", "M", "1", 123, "100");
    nota(2, "2026-12-03", "M", "1", 12, "50");
    nota(3, "2026-12-04", "M", "1", 71, "70");
    nota(4, "2026-12-05", "M", "4", 123, "40");  // a goods packing-list note
    nota(5, "2026-12-06", "S", "4", 123, "30");  // a service packing-list note
    nota(6, "2026-12-07", "S", "1", 72, "20");
    BillingByKindFilter f = filtro();
    f.produtos = {123, 12};
    EXPECT_EQ(notas(f), QStringList({"1", "2"}));

    struct Caso {
        BillingByKindFilter::Faturamento tipo;
        bool romaneio;
        QStringList esperado;
    };
    const Caso casos[] = {
        {BillingByKindFilter::Faturamento::Mercantil, false, {"1", "2", "3"}},
        {BillingByKindFilter::Faturamento::Mercantil, true, {"1", "2", "3"}},
        {BillingByKindFilter::Faturamento::Servico, false, {"6"}},
        {BillingByKindFilter::Faturamento::Servico, true, {"5", "6"}},
        {BillingByKindFilter::Faturamento::Consolidada, true, {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Caso& c : casos) {
        BillingByKindFilter g = filtro();
        g.faturamento = c.tipo;
        g.romaneio = c.romaneio;
        EXPECT_EQ(notas(g), c.esperado) << int(c.tipo) << c.romaneio;
    }
    // The direction narrows only a list of operations.
    BillingByKindFilter e = filtro();
    e.direcao = BillingByKindFilter::Direcao::Entrada;
    EXPECT_EQ(notas(e), QStringList({"1", "2", "3"}));
    e.operacoes = {QStringLiteral("0005")};
    EXPECT_TRUE(notas(e).isEmpty());
    e.direcao = BillingByKindFilter::Direcao::Saida;
    EXPECT_EQ(notas(e), QStringList({"1", "2", "3"}));
}

TEST_F(BillingByKindReportTest, TheSummaryListsCancelledInvoicesAtZeroOrOnlyThemAtTheirValues)
{
    nota(1, "2026-12-02", "M", "1", 71, "100");
    nota(2, "2026-12-03", "M", "2", 71, "60");
    BillingByKindFilter f = filtro();
    f.resumido = true;
    EXPECT_EQ(notas(f), QStringList({"1", "2"}));
    EXPECT_EQ(notas(f, "NF_VLRTOTALNF"), QStringList({"100", "0"}));
    const QString t = texto(f, "faturamento-resumido");
    EXPECT_TRUE(t.contains("Relação de Faturamento - Mercantil")) << t.toStdString();
    EXPECT_TRUE(t.contains("Período: 01/12/2026 à 31/12/2026"));
    EXPECT_TRUE(t.contains("Total:"));
    f.somenteCanceladas = true;
    EXPECT_EQ(notas(f), QStringList({"2"}));
    EXPECT_EQ(notas(f, "NF_VLRTOTALNF"), QStringList({"60"}));
    EXPECT_TRUE(texto(f).contains("Relação de Faturamento - Mercantil - Somente Notas Canceladas"));
}

TEST_F(BillingByKindReportTest, ValueOrderIsByDateThenTotalAndCancelledItemsGroupAtZeroGross)
{
    nota(1, "2026-12-03", "M", "1", 71, "10");
    nota(2, "2026-12-02", "M", "1", 71, "90");
    nota(3, "2026-12-02", "M", "1", 71, "30");
    BillingByKindFilter f = filtro();
    f.ordem = BillingByKindFilter::Ordem::ABC;
    EXPECT_EQ(notas(f), QStringList({"3", "2", "1"}));
    texto(f, "faturamento-detalhado");
    f.agrupar = true;
    const QString t = texto(f, "faturamento-agrupado");
    EXPECT_LT(t.indexOf("30,00"), t.indexOf("90,00"));
    EXPECT_TRUE(t.contains("Operação:"));
    EXPECT_TRUE(t.contains("SubTotal"));

    nota(4, "2026-12-04", "M", "2", 71, "55");
    BillingByKindFilter c = filtro();
    c.agrupar = true;
    c.somenteCanceladas = true;
    const QString cancelada = texto(c);
    // The item shows its value; its gross value and the totals of it are 0.
    EXPECT_TRUE(cancelada.contains("55,00")) << cancelada.toStdString();
    EXPECT_TRUE(cancelada.contains(QRegularExpression("Total:[^\\n]*55,00[^\\n]* 0,00"))) << cancelada.toStdString();
}

TEST_F(BillingByKindReportTest, TheThreeDateChecks)
{
    BillingByKindFilter f = filtro();
    f.dataInicial = "31/02/2026";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data inicial inválida.");
    f = filtro();
    f.dataFinal = "  /  /    ";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data final inválida.");
    f = filtro();
    f.dataFinal = "30/11/2026";
    EXPECT_EQ(BillingByKindReport::verificar(f)->mensagem, "Data final maior que inicial.");
    EXPECT_FALSE(BillingByKindReport::verificar(filtro()).has_value());
}

// The form keeps its last choices in the suite's INI file: a second opening
// shows what the first one closed with, the operation and product frames
// switched to match; a saved value that is no position leaves the default.
TEST_F(BillingByKindReportTest, TheFormReopensWithItsLastChoices)
{
    {
        TFrmRelFaturamento2 form;
        EXPECT_TRUE(form.rbMercantil->isChecked());
        EXPECT_TRUE(form.rbDetalhado->isChecked());
        EXPECT_TRUE(form.cbAgrupar->isChecked());
        form.rbConsolidada->setChecked(true);
        form.rbABC->setChecked(true);
        form.rbResumido->setChecked(true);
        form.cbCanceladas->setChecked(true);
        form.chk_Romaneio->setChecked(true);
        form.rbEntrada->click();
        form.rbGrupo->click();
        form.close();
    }
    TFrmRelFaturamento2 form;
    EXPECT_TRUE(form.rbConsolidada->isChecked());
    EXPECT_TRUE(form.rbABC->isChecked());
    EXPECT_TRUE(form.rbResumido->isChecked());
    EXPECT_FALSE(form.cbAgrupar->isChecked());
    EXPECT_TRUE(form.cbCanceladas->isChecked());
    EXPECT_TRUE(form.chk_Romaneio->isChecked());
    EXPECT_TRUE(form.rbEntrada->isChecked());
    EXPECT_EQ(form.frmOperSaida->TipPes(), ui::TTipPes::OperEntrada);
    EXPECT_TRUE(form.rbGrupo->isChecked());
    EXPECT_EQ(form.frmProduto->TipPes(), ui::TTipPes::GrpProduto2);

    GravarIni("TFrmRelFaturamento2", "rgOrdem", "7", "KVMARLO.INI");
    GravarIni("TFrmRelFaturamento2", "rgFaturamento", "x", "KVMARLO.INI");
    TFrmRelFaturamento2 estranho;
    EXPECT_TRUE(estranho.rbNotaFiscal->isChecked());
    EXPECT_TRUE(estranho.rbMercantil->isChecked());
}

// "Imprimir" with no company listed fills the company frame with the
// companies the user may use, and the report keeps to them.
TEST_F(BillingByKindReportTest, PrintingWithNoCompanyListsTheUsersCompanies)
{
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL')");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'BETO')");
    exec("INSERT INTO USUARIOS_EMP (USU_EMPCOD, US_REGISTRO, CECODEMP) VALUES (1, 8, '0001')");
    kv::test::LoggedUserSession sessao(8);
    QStringList mensagens;
    MessageService::setAnswerer([&](const MessageRequest& r) {
        mensagens << r.text;
        return r.defaultButton;
    });
    TFrmRelFaturamento2 form;
    form.MaDataI->setText("01/12/2026");
    form.MaDataF->setText("31/12/2026");
    form.impressora->destino = [](const ui::ReportDocument&, bool, int) {};
    form.BitBtnImprimirClick();
    EXPECT_EQ(kv::test::captions(form.frmEmpresa->lbItens), QStringList{"0001-MATRIZ"});
    EXPECT_EQ(form.filtro().empresas, QStringList{"0001"});
    // A listed company stays as listed.
    form.BitBtnImprimirClick();
    EXPECT_EQ(form.frmEmpresa->lbItens->count(), 1);
    MessageService::setAnswerer({});
}

}  // namespace
}  // namespace kv::sales::test
