/*
 * Checks the client list report at two levels: the query, called with a filter built by hand, and
 * the form, whose fields become that filter and whose print button produces the pages. SetUp loads
 * seven clients that differ in company, status, type, activity and seller, and razoes turns a
 * result into one string, so an expected value fixes both the rows and their order. Printed
 * reports are also saved as PDF and inspected there. TearDown closes a preview that printing left
 * open.
 */
#include "registries/ClientListReport.h"
#include "common/ConfiguracaoEmpresa.h"
#include "registries/ReportLogoCases.h"
#include "registries/forms/PrinterPanel.h"
#include "registries/forms/TFrmConsultaCliente.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <stdexcept>

namespace kv::registries {
namespace {

class ClientListReportTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_CLIENTECOD = QStringLiteral("0001");
        configuracaoEmpresa().EM_RAZAO = QStringLiteral("MATRIZ LTDA");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('1', 'COMERCIO')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('2', 'INDUSTRIA')");
        // Keys 10 and 20 differ from codes 1 and 2, so a test can tell which of the two a filter
        // uses.
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (10, '0001', 1, "
             "'ANA')");
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (20, '0001', 2, "
             "'BETO')");
        // key, company, reduced, name, status, type, activity, seller, second seller
        cliente(1, "0001", "00001", "ALFA", "A", "1", "1", 10, 0);
        cliente(2, "0001", "00002", "BRAVO", "I", "2", "2", 20, 10);
        cliente(3, "0002", "00003", "CHARLIE", "B", "1", "", 0, 0);
        cliente(4, "0002", "00004", "DELTA", "N", "2", "1", 10, 0);
        cliente(5, "0001", "00005", "ECHO", "X", "1", "1", 10, 0);
        cliente(6, "0003", "00006", "FOXTROT", "", "1", "1", 10, 0);
        cliente(7, "0003", "00007", "GOLF", "A", "1", "2", 20, 0);
    }
    void TearDown() override
    {
        // The preview is one shared window that would otherwise stay open into the next test.
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            p->close();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // An empty status or activity and a seller of 0 are stored as null, not as an empty string or
    // a zero.
    void cliente(int chave, const char* empresa, const char* reduzido, const char* razao, const char* status,
                 const char* tipo, const char* atividade, int vendedor, int vendedor2)
    {
        insert(
            "insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_STATUS, CL_TIPO, CL_CNPJ, "
            "CL_CPF, AT_CODIGO, VE_REGISTRO, VE_REGISTRO2, CL_CEP, CL_ENDERECO, CL_NUMERO) values "
            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {chave, empresa, reduzido, razao, QString(status).isEmpty() ? QVariant() : QVariant(status), tipo,
             "12345678000195", "12345678909", QString(atividade).isEmpty() ? QVariant() : QVariant(atividade),
             vendedor ? QVariant(vendedor) : QVariant(), vendedor2 ? QVariant(vendedor2) : QVariant(),
             "01001000", "RUA A", "10"});
    }
    // With comGrupo each name follows its group and a colon, so a client without a group reads as
    // :CHARLIE.
    static QString razoes(const QList<ClientListRow>& linhas, bool comGrupo = false)
    {
        QStringList r;
        for (const auto& l : linhas)
            r << (comGrupo ? l.grupoDescricao + ":" : QString()) + l.razao;
        return r.join(',');
    }
};

TEST_F(ClientListReportTest, RowsPerFilter)
{
    struct Caso {
        const char* nome;
        ClientListFilter f;
        const char* esperado;
    };
    // Each case starts from a fresh filter, so one adjustment cannot reach the next. porAtividade
    // also decides how codigos is read: activity codes when true, seller keys when false.
    auto f = [](auto ajuste) {
        ClientListFilter x;
        x.porAtividade = true;  // by name, no groups, unless a case says otherwise
        ajuste(x);
        return x;
    };
    // Of the seven clients, ECHO with status X and FOXTROT with a null one drop out even when all
    // statuses are asked for, which leaves five names as the widest result. The default filter
    // keeps status A alone, ALFA and GOLF.
    const QList<Caso> casos = {
        {"only active, every company", f([](auto&) {}), "ALFA,GOLF"},
        {"all statuses are A, I, B, N only", f([](auto& x) { x.somenteAtivos = false; }),
         "ALFA,BRAVO,CHARLIE,DELTA,GOLF"},
        {"one company", f([](auto& x) {
             x.somenteAtivos = false;
             x.empresa = "0002";
         }),
         "CHARLIE,DELTA"},
        {"blank company: the user's companies", f([](auto& x) {
             x.somenteAtivos = false;
             x.empresasPermitidas = QStringList{"0001", "0003"};
         }),
         "ALFA,BRAVO,GOLF"},
        {"one client", f([](auto& x) {
             x.somenteAtivos = false;
             x.cliente = 2;
         }),
         "BRAVO"},
        {"legal entities", f([](auto& x) {
             x.somenteAtivos = false;
             x.tipo = 1;
         }),
         "ALFA,CHARLIE,GOLF"},
        {"private persons", f([](auto& x) {
             x.somenteAtivos = false;
             x.tipo = 2;
         }),
         "BRAVO,DELTA"},
        {"activities listed", f([](auto& x) {
             x.somenteAtivos = false;
             x.codigos = {"2"};
         }),
         "BRAVO,GOLF"},
        {"a seller filter ignores second sellers", f([](auto& x) {
             // BRAVO has 10 only as second seller and ECHO has status X, so ALFA and DELTA remain.
             x.somenteAtivos = false;
             x.porAtividade = false;
             x.codigos = {"10"};
         }),
         "ALFA,DELTA"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(razoes(ClientListReport::consultar(c.f)), c.esperado) << c.nome;

    // A code carrying SQL makes consultar throw, whether codes are read as seller keys or as
    // activity codes.
    ClientListFilter s;
    s.porAtividade = false;
    s.somenteAtivos = false;
    s.codigos = {"1 or 1=1"};
    EXPECT_THROW(ClientListReport::consultar(s), std::invalid_argument);
    s.porAtividade = true;
    s.codigos = {"1' or '1'='1"};
    EXPECT_THROW(ClientListReport::consultar(s), std::invalid_argument);
}

TEST_F(ClientListReportTest, GroupsBySellerIncludingClientsWithoutOneAndByActivityOnlyWhenListed)
{
    // Seller grouping is the default. Rows come by group and then by name, and CHARLIE, who has no
    // seller, comes first under an empty group. BRAVO appears once, under its first seller BETO.
    ClientListFilter s;
    s.somenteAtivos = false;
    EXPECT_TRUE(ClientListReport::agrupado(s));
    EXPECT_EQ(razoes(ClientListReport::consultar(s), true),
              ":CHARLIE,ANA:ALFA,ANA:DELTA,BETO:BRAVO,BETO:GOLF");
    ClientListFilter a;
    a.somenteAtivos = false;
    a.porAtividade = true;
    EXPECT_FALSE(ClientListReport::agrupado(a));
    // Listing codes turns grouping on; without them the activity report is a plain list by name.
    // CHARLIE has no activity and so drops out.
    a.codigos = {"1", "2"};
    EXPECT_EQ(razoes(ClientListReport::consultar(a), true),
              "COMERCIO:ALFA,COMERCIO:DELTA,INDUSTRIA:BRAVO,INDUSTRIA:GOLF");
}

TEST_F(ClientListReportTest, FormPrintsTheGroupsAndTotalsAndThePdfReadsBack)
{
    TFrmConsultaCliente f;
    f.show();
    EXPECT_EQ(f.PageControl1->currentWidget(), f.TabVendedor);  // the seller tab comes first
    f.rbTodos->setChecked(true);
    f.CheckBoxEndereco->setChecked(true);
    test::typeInto(f.MaEmpresa, "1");
    // The exit pads 1 to 0001, the form in which the company is stored.
    f.MaEmpresaExit();
    EXPECT_EQ(f.MaEmpresa->text(), "0001");
    f.BitBtnImprimirClick();
    ASSERT_GT(f.relatorio().pageCount(), 0);
    const QString pdf = home() + "/clientes.pdf";
    f.relatorio().savePdf(pdf);
    QProcess p;
    // pdftotext must be on the path; the final dash sends the text to standard output. A program
    // that fails to start makes waitForFinished return false.
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains("MATRIZ LTDA")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Todos os Clientes"));
    // Company 0001 leaves ALFA with ANA and BRAVO with BETO, as ECHO is out by status. If the
    // company filter were not applied, both totals would be 2.
    EXPECT_TRUE(texto.contains("Total ANA: 1"));
    EXPECT_TRUE(texto.contains("Total BETO: 1"));
    EXPECT_TRUE(texto.contains("12.345.678/0001-95"));
    EXPECT_TRUE(texto.contains("123.456.789-09"));
    EXPECT_TRUE(texto.contains("Não Faturar") || texto.contains("inativo"));
    EXPECT_TRUE(texto.contains("RUA A,10"));
    EXPECT_TRUE(texto.contains("01001-000"));
    EXPECT_FALSE(texto.contains("CHARLIE"));  // another company
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);

    // Nothing matches: told so, nothing printed.
    ui::TFrmQckrptPreview::instancia()->close();
    test::typeInto(f.MaEmpresa, "9");
    f.MaEmpresaExit();
    f.BitBtnImprimirClick();
    EXPECT_EQ(boxes_->last().text, "Nenhum cliente selecionado.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
}

TEST_F(ClientListReportTest, TheCompanyLogoIsOnEveryPageAndThePrinterPanelShowsItsLines)
{
    for (int i = 10; i < 150; ++i)  // enough clients for several pages
        cliente(i, "0001", qPrintable(QString::number(i).rightJustified(5, '0')), "CLIENTE", "A", "1", "1", 10, 0);
    casos::logoNaEmpresa(db(), "0001");
    TFrmConsultaCliente f;
    f.show();
    for (const char* nome : {"LbTipo", "LbOnde", "BitBtnSetup", "BitBtn1"})
        EXPECT_NE(f.findChild<QWidget*>(nome), nullptr) << nome;
    EXPECT_EQ(test::control<QPushButton>(f, "BitBtnSetup")->text(), "Propriedades");
    EXPECT_EQ(test::control<QPushButton>(f, "BitBtn1")->text(), "Configura");
    f.BitBtnImprimirClick();
    // With a single page, a count of one image per page would prove nothing about the pages that
    // follow, so the test stops here.
    ASSERT_GT(f.relatorio().pageCount(), 1);
    EXPECT_EQ(casos::imagensNoPdf(f.relatorio(), home() + "/logo.pdf"), f.relatorio().pageCount());

    // A company without a logo prints without one.
    ui::TFrmQckrptPreview::instancia()->close();
    exec("update EMPRESAS set EM_IMAGEM = null");
    TFrmConsultaCliente semLogo;
    semLogo.BitBtnImprimirClick();
    EXPECT_EQ(casos::imagensNoPdf(semLogo.relatorio(), home() + "/semlogo.pdf"), 0);
    // TearDown restores configuracaoEmpresa but not this other global, so it is cleared here.
    configuracaoGlobal().codigo.clear();
}

TEST(PrinterPanel, TipoJoinsDeviceDriverAndPortOrShowsTheDeviceAlone)
{
    // A driver that is empty or only blanks drops the port too, leaving the device name alone. No
    // database or form is needed for this.
    EXPECT_EQ(PrinterPanel::tipo("FISCAL", "", "usb://Epson/TM"), "FISCAL");
    EXPECT_EQ(PrinterPanel::tipo("FISCAL", "  ", "usb://Epson/TM"), "FISCAL");
    EXPECT_EQ(PrinterPanel::tipo("LASER", "HP LaserJet 4", "ipp://10.0.0.5/ipp"),
              "LASER, HP LaserJet 4, ipp://10.0.0.5/ipp");
}

TEST_F(ClientListReportTest, TheFramesCodesFilterTheReport)
{
    TFrmConsultaCliente f;
    f.show();
    f.rbTodos->setChecked(true);
    // A seller typed by its code is listed, and filtered, by its key.
    test::typeInto(f.frmListFiltVendedor->meText, "2");
    // Code 2 is looked up and listed under key 20, which the filter then uses; BRAVO and GOLF are
    // the clients of that seller.
    f.frmListFiltVendedor->SpeedButton1->click();
    EXPECT_EQ(test::captions(f.frmListFiltVendedor->lbItens), QStringList{"20-BETO"});
    EXPECT_EQ(razoes(ClientListReport::consultar(f.filtro())), "BRAVO,GOLF");

    // Every activity, then one removed: the report keeps the other.
    f.PageControl1->setCurrentWidget(f.TabAtividade);
    f.frmListFiltAtividade->SpeedButton2->click();
    QStringList todas = test::captions(f.frmListFiltAtividade->lbItens);
    todas.sort();
    EXPECT_EQ(todas, (QStringList{"1-COMERCIO", "2-INDUSTRIA"}));
    test::selectCaption(f.frmListFiltAtividade->lbItens, "1-COMERCIO");
    f.frmListFiltAtividade->SpeedButton3->click();
    // The seller frame still holds 20, but the tab in front decides whose codes go into the
    // filter. Seller 20 and activity 2 pick the same clients, BRAVO and GOLF, so this line is what
    // tells the two apart.
    EXPECT_EQ(f.filtro().codigos, QStringList{"2"});
    EXPECT_EQ(razoes(ClientListReport::consultar(f.filtro())), "BRAVO,GOLF");
}

TEST_F(ClientListReportTest, ClientEditTakesTheReducedCodeOfTheCurrentCompany)
{
    TFrmConsultaCliente f;
    // Code 2 is padded to 00002 and found in company 0001, giving key 2. Code 3 belongs to CHARLIE
    // of company 0002, so the second exit fails.
    test::typeInto(f.edtClienteInicial, "2");
    EXPECT_TRUE(f.edtClienteInicialExit());
    EXPECT_EQ(f.edtClienteInicial->text(), "00002");
    EXPECT_EQ(f.clienteEscolhido(), 2);
    test::typeInto(f.edtClienteInicial, "3");  // a client of another company
    EXPECT_FALSE(f.edtClienteInicialExit());
    EXPECT_EQ(boxes_->last().text, "Cliente não localizado.");
    EXPECT_EQ(boxes_->last().caption, "KvDMarlo");
    // The direct search has a message of its own, different from the one shown at the exit.
    EXPECT_FALSE(f.LocalizarClientePorCodigo("999"));
    EXPECT_EQ(boxes_->last().text, "Não foi possível localizar o cliente.");
}

}  // namespace
}  // namespace kv::registries
