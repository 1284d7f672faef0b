/*
 * Checks how the product and classification forms work with what lies outside their own table:
 * open purchase orders, accounts and cost centres, the change log, stored projects and pictures,
 * and the code searches. The fixture fills the configuration, companies and tax rows, and points
 * the local tables at temporary folders. Test rows are written before the abrir() that is to see
 * them; the form is then driven through its widgets and the result read back with scalar(). A
 * driver set before the click answers the modal dialogs. The configuration and local tables are
 * single shared objects, so tear-down must release them.
 */
#include "PartyFixtures.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalAccountingTables.h"
#include "common/LocalFiscalTables.h"
#include "db/DataSet.h"
#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ProductPurchaseOrders.h"
#include "registries/ProductRules.h"
#include "registries/ServiceRules.h"
#include "registries/forms/TfmClassFiscal.h"
#include "registries/forms/TfrmCadProdutos.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"
#include "users/TConfigModulos.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

using paradox::FieldType;
using State = db::DataSet::State;

// The selected company 0001 keeps its products under 0009, whose
// configuration row 1 says whether products carry an accounting account;
// 0005 keeps its own. Purchases code kind 0 (PR_CODIGO).
class ProductLinksTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0009");
        c.tipoCodigoCompras = QStringLiteral("0");
        // The fiscal tables lie in the data folder, the accounting ones in a folder of their own;
        // both are set before a form or a rule opens a table there.
        configuracaoGlobal().dados = dados_.path();
        LocalAccountingTables::instance().setFolder(contabil_.path());
        // 'N' keeps the account and cost-centre fields off; tests that need them update this one
        // row to 'S'. The three companies below point at it.
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, FLGCCSP) values (1, '0009', 'N')");
        // 0001 names 0009 as its product registry. 0009 and 0005 name none and are their own
        // registries, which the order test relies on.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO, EM_PRODUTOCOD) values ('0001', 'UM', 1, "
             "'0009')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0009', 'NOVE', 1)");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0005', 'CINCO', 1)");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
    }
    void TearDown() override
    {
        // The form is destroyed before the chart is released, so it cannot go on using a table
        // closed under it.
        form_.reset();
        ModalRunner::setDriver({});
        LocalAccountingTables& t = LocalAccountingTables::instance();
        // Each call with 2 gives back one use, so it is repeated until none is left. Otherwise the
        // shared object would keep a table open in a folder that is removed with this fixture.
        while (t.planoContas()->active())
            t.AbrirArquivoPlanoContas(2);
        t.setFolder({});
        configuracaoGlobal().dados.clear();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Opens the form with the four editing rights; a test that needs the log asks for it with
    // verLog. The form belongs to form_, so it must not delete itself on close.
    TfrmCadProdutos& abrir(bool verLog = false)
    {
        form_ = std::make_unique<TfrmCadProdutos>();
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        r.VisualizaLog = verLog;
        form_->setDireitos(r);
        return *form_;
    }
    // The default company is 0009, the registry in which the form looks. ICM_REGISTRO holds the
    // key of ICMS row 000, while IPI_REGISTRO holds the code 050.
    void produto(int registro, const char* codigo, const char* empresa = "0009")
    {
        insert("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA, "
               "PR_UNDCOMPRA, RTC_CODIGO, RTI_CODIGO, ICM_REGISTRO, IPI_REGISTRO) values (?, ?, ?, ?, 'P', "
               "'UN', 'UN', '000', '050', 1, '050')",
               {registro, empresa, codigo, QStringLiteral("P%1").arg(registro)});
    }
    // The chart of accounts: group, sub-group, grade, reduced code, description.
    void plano(const std::vector<test::ContaDoPlano>& contas)
    {
        // A failed ASSERT inside this function leaves only that function; the test itself goes on.
        test::criarPlanoDeContas(contabil_.path(), contas);
    }
    // The fiscal base's parameters: whether the company's chart has six levels.
    void parametros(const char* empresa, bool seisNiveis)
    {
        // The table as the company base creates it, in the data folder.
        LocalFiscalTables& base = LocalFiscalTables::instance();
        // Opened with 1 and given back with 2, so that this helper leaves no use of the table
        // behind.
        ASSERT_TRUE(base.AbrirArquivoParamt(1));
        paradox::ParadoxTable& paramt = *base.paramt();
        paramt.append();
        paramt.setValue("PaCodEmp", QString::fromLatin1(empresa));
        // True means accounts of grade 6; a company without a row here counts as having five
        // levels.
        paramt.setValue("PactCFGPlano", seisNiveis);
        paramt.post();
        base.AbrirArquivoParamt(2);
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    // Returns the text shown in the cell, not the field's value, so that formats can be compared.
    QString grade(QAbstractItemModel* m, int linha, int coluna)
    {
        return m->index(linha, coluna).data().toString();
    }
    void clicar(const char* botao) { test::control<QToolButton>(*form_, botao)->click(); }
    void pedidos();

    // Declared before form_, so both folders outlive the form: members are destroyed in reverse
    // order.
    QTemporaryDir dados_;
    QTemporaryDir contabil_;
    std::unique_ptr<TfrmCadProdutos> form_;
};

// Orders: 101 of the registry company and 102 of a company that keeps its
// products there are open; 103 was received by an incoming invoice; 104
// belongs to a company with its own registry; 105 orders another product.
// An incoming invoice without an order must not hide the open ones.
void ProductLinksTest::pedidos()
{
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) values (10, '0009', 'FORNECEDOR A')");
    exec("insert into FORMAPAGTO (FO_REGISTRO, FO_DESCRICAO) values (3, '30 DIAS')");
    // Items and invoices refer to the keys 1 to 5, not to the order numbers 101 to 105.
    const struct {
        int registro, codigo;
        const char* empresa;
        const char* status;
        int produto;
    } linhas[] = {{1, 101, "0009", "0", 1},
                  {2, 102, "0001", "2", 1},
                  {3, 103, "0009", "0", 1},
                  {4, 104, "0005", "0", 1},
                  {5, 105, "0009", "1", 2}};
    for (const auto& l : linhas) {
        insert("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, OC_DTACOMPRA, OC_DTAPREVISAO, "
               "CFCODIGO, FO_REGISTRO, OC_STATUS) values (?, ?, ?, '2026-03-05', '2026-03-20', 10, 3, ?)",
               {l.registro, l.codigo, l.empresa, l.status});
        // One item for each order: 1234.5 x 2.5 = 3086.25, figures that make the grid show
        // thousands points as well as decimals.
        insert("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO, "
               "IT_VLRTOTAL) values (?, 1, ?, 1234.5, 2.5, 3086.25)",
               {l.registro, l.produto});
    }
    // Refers to key 3, so order 103 counts as received.
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, OC_REGISTRO) values (1, '0009', 3)");
    // OC_REGISTRO stays null here. In SQL a NOT IN over a list that holds a null is never true, so
    // a query written that way would lose the open orders because of this row.
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP) values (2, '0009')");
}

TEST_F(ProductLinksTest, OpenPurchaseOrdersAreTheProductsItemsNotYetReceived)
{
    produto(1, "000001");
    produto(2, "000002");
    pedidos();

    // Created without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<db::DataSet> q(ProductPurchaseOrders::criarQuPedidos(nullptr));
    ProductPurchaseOrders::abrir(*q, 1, "0009");
    QStringList codigos;
    // Record numbers start at 1, and setRecNo() must move the dataset before the fields are read.
    for (int i = 1; i <= q->recordCount(); ++i) {
        q->setRecNo(i);
        codigos << q->value("OC_CODIGO").toString() + ":" + q->value("status").toString();
    }
    // 103 drops out as received, 104 for its registry and 105 for its product. 102 stays although
    // its company is 0001, because that company keeps its products under 0009.
    EXPECT_EQ(codigos, (QStringList{"101:Em aberto geral", "102:Encerrado parcialmente"}));
    // Another registry company sees only its own companies' orders.
    ProductPurchaseOrders::abrir(*q, 1, "0005");
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->value("OC_CODIGO").toInt(), 104);

    // The form loads them when "Compras" is first shown, and follows the
    // product shown; the page works while browsing, its edit boxes do not.
    auto& f = abrir();
    EXPECT_FALSE(f.quPedidos->isOpen());
    auto* paginas = test::control<QTabWidget>(f, "PaCoPadrao");
    paginas->setCurrentWidget(f.tsCompras);
    ASSERT_TRUE(f.quPedidos->isOpen());
    auto* grid = test::control<ui::TKvDBGrid>(f, "dbGridPedido");
    QAbstractItemModel* m = grid->model();
    ASSERT_EQ(m->rowCount(), 2);
    QStringList titulos, textos;
    for (int c = 0; c < m->columnCount(); ++c) {
        titulos << m->headerData(c, Qt::Horizontal).toString();
        textos << grade(m, 0, c);
    }
    EXPECT_EQ(titulos, (QStringList{"Número", "Emissão", "Previsão de Entrega", "Status", "Fornecedor",
                                    "Formas de Pagamento", "Quantidade", "Valor Unitário", "Valor Total"}));
    // The quantity drops decimals it does not need, 1.234,5, while the amounts keep two, as in
    // 2,50.
    EXPECT_EQ(textos, (QStringList{"101", "05/03/2026", "20/03/2026", "Em aberto geral", "FORNECEDOR A",
                                   "30 DIAS", "1.234,5", "2,50", "3.086,25"}));
    // The group box alone follows the edit state. Disabling the whole page would disable the grid
    // in it too, and the orders could not be used while browsing.
    EXPECT_TRUE(f.tsCompras->isEnabled());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(test::control<QGroupBox>(f, "gbCompras")->isEnabled());
    // Product 2 has the single order 105, so the grid must be refilled by the move itself, with no
    // change of page.
    f.LocalizarRegistro(2);
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(grade(m, 0, 3), "Em aberto aguardando");
    f.TBtnIncluirClick();
    EXPECT_TRUE(test::control<QGroupBox>(f, "gbCompras")->isEnabled());
    EXPECT_TRUE(f.tsCompras->isEnabled());
}

TEST_F(ProductLinksTest, StatusWordsAndGridTexts)
{
    // The digits 0 to 5 have words. Another digit, an empty code and 12, whose first digit alone
    // would match, give an empty text.
    const std::pair<const char*, const char*> status[] = {{"0", "Em aberto geral"},
                                                          {"1", "Em aberto aguardando"},
                                                          {"2", "Encerrado parcialmente"},
                                                          {"3", "Encerrado"},
                                                          {"4", "Não aprovado"},
                                                          {"5", "Orçamento"},
                                                          {"6", ""},
                                                          {"", ""},
                                                          {"12", ""}};
    for (const auto& [codigo, texto] : status)
        EXPECT_EQ(ProductPurchaseOrders::status(codigo), QString::fromUtf8(texto)) << codigo;
    // Quantities show no more decimals than needed, two at most: 2.0 gives 2 and 1234567.891 gives
    // 1.234.567,89. Amounts show two, a field name in lower case works as well, and a null date
    // gives an empty text.
    const std::tuple<const char*, QVariant, const char*> textos[] = {
        {"IT_QUANTIDADE", 2.0, "2"},
        {"IT_QUANTIDADE", 1234567.891, "1.234.567,89"},
        {"IT_QUANTIDADE", 0.5, "0,5"},
        {"IT_VLRTOTAL", 10.0, "10,00"},
        {"it_vlrunitario", 1234.5, "1.234,50"},
        {"OC_DTAPREVISAO", QVariant(), ""}};
    for (const auto& [campo, valor, texto] : textos)
        EXPECT_EQ(ProductPurchaseOrders::texto(campo, valor), QString::fromUtf8(texto)) << campo;
}

TEST_F(ProductLinksTest, AccountGradeIsFiveOrSixByTheFiscalBaseAndOtherGradesAreRefused)
{
    // The user types the reduced code and the form shows the full one, made of group, sub-group
    // and account: 11101, 01 and 12345 give 111010112345. The other two accounts have grades 4 and
    // 6, one on each side of 5.
    plano({{"11101", "01", 5, "12345", "CAIXA"},
           {"11100", "00", 4, "11100", "DISPONIVEL"},
           {"11101", "01", 6, "66666", "BANCO"}});
    exec("update CODIGOS set FLGCCSP = 'S'");
    produto(1, "000001");
    EXPECT_EQ(ProductRules::grauConta("0001"), 5);  // no parameters: five levels

    auto& f = abrir();
    EXPECT_TRUE(f.contabilEmUso());
    clicar("TBtnEditar");
    auto* conta = edit("dbedtContaContabil");
    ASSERT_TRUE(conta->isEnabled());
    // The grade must match exactly, so the lower and the higher one are both refused. The edit is
    // emptied each time, so that a refused account does not stay behind for the save.
    for (const char* errada : {"11100", "66666"}) {
        test::typeInto(conta, errada);
        test::leaveEdit(conta);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Conta Contábil de Grau 5!!"))
            << errada;
        EXPECT_TRUE(conta->text().isEmpty());
    }
    test::typeInto(conta, "12345");
    test::leaveEdit(conta);
    EXPECT_EQ(conta->text(), "111010112345");
    EXPECT_EQ(test::control<QLabel>(f, "sttContaContabil")->text(), "CAIXA");
    // The edit now holds 111010112345, which is no reduced code. Looking that text up as one on
    // leaving again would lose the account.
    test::leaveEdit(conta);  // the shown full code keeps its account
    EXPECT_EQ(f.contaContabil(), "12345");
    f.BtnGravarClick();
    // The reduced code alone is stored; the full one is put together for display.
    EXPECT_EQ(scalar("select CTACONTABIL from PRODUTOS where PR_REGISTRO = 1").toString(), "12345");
    // The form is closed before the parameters change, so the one opened next works out its grade
    // with the new row in place.
    form_.reset();

    // Six levels for the selected company: the stored grade-5 account is
    // refused when shown, a grade-6 one is taken.
    parametros("0001", true);
    EXPECT_EQ(ProductRules::grauConta("0001"), 6);
    // 0002 has no row in the parameters and so keeps five levels.
    EXPECT_EQ(ProductRules::grauConta("0002"), 5);
    EXPECT_EQ(ServiceRules::grauAnalitico("0001"), 6);  // services read the same parameter
    // Emptied so that a box counted below can come only from opening the form, which checks the
    // stored 12345 against grade 6.
    boxes_->clear();
    abrir();
    EXPECT_EQ(form_->grauConta(), 6);
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Conta Contábil de Grau 6!!"));
    clicar("TBtnEditar");
    conta = edit("dbedtContaContabil");
    test::typeInto(conta, "66666");
    test::leaveEdit(conta);
    EXPECT_EQ(conta->text(), "111010166666");
    // The search's choice is held and shown the same way.
    form_->pesquisaPlano = [] { return QStringLiteral("11100"); };
    // pesquisaPlano takes the place of the search dialog and returns a reduced code, which passes
    // through the same grade check as a typed one.
    test::control<QToolButton>(*form_, "btnContaContabil")->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Conta Contábil de Grau 6!!"));
    form_->pesquisaPlano = [] { return QStringLiteral("66666"); };
    test::control<QToolButton>(*form_, "btnContaContabil")->click();
    EXPECT_EQ(test::control<QLabel>(*form_, "sttContaContabil")->text(), "BANCO");
    form_->BtnGravarClick();
    EXPECT_EQ(scalar("select CTACONTABIL from PRODUTOS where PR_REGISTRO = 1").toString(), "66666");
}

TEST_F(ProductLinksTest, CostCentreMustBeOfGrade4AndLeadsToThePedidosTab)
{
    // The full code is the group, with its own points, followed by the code: 01.02. and 0007 give
    // 01.02.0007. The second row, of grade 3, is there to be refused.
    test::criarCentrosDeCusto(contabil_.path(),
                              {{"01.02.", 4, "0007", "OFICINA"}, {"01.", 3, "0001", "PRODUCAO"}});
    exec("update CODIGOS set FLGCCSP = 'S'");
    produto(1, "000001");
    auto& f = abrir();
    clicar("TBtnEditar");
    auto* centro = edit("dbedtCentroCusto");
    test::typeInto(centro, "0001");
    test::leaveEdit(centro);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Só é permitido Centro de Custo de Grau 4!!"));
    EXPECT_TRUE(centro->text().isEmpty());
    test::typeInto(centro, "0007");
    test::leaveEdit(centro);
    EXPECT_EQ(centro->text(), "01.02.0007");
    EXPECT_EQ(test::control<QLabel>(f, "sttCentroCusto")->text(), "OFICINA");
    EXPECT_EQ(test::control<QTabWidget>(f, "PaCoPadrao")->currentWidget(), f.tsPedidos);
    f.BtnGravarClick();
    // Stored without its group, just as the account is stored without its own.
    EXPECT_EQ(scalar("select CENTROCUSTO from PRODUTOS where PR_REGISTRO = 1").toString(), "0007");
}

TEST_F(ProductLinksTest, WithoutTheSettingTheAccountFieldsStayOffAndTheSaveKeepsThem)
{
    produto(1, "000001");
    // This test creates no chart and no cost-centre table, so neither code could be looked up; the
    // save must carry both through as they are.
    exec("update PRODUTOS set CTACONTABIL = '54321', CENTROCUSTO = '0003'");
    auto& f = abrir();
    clicar("TBtnEditar");
    EXPECT_FALSE(edit("dbedtContaContabil")->isEnabled());
    EXPECT_FALSE(test::control<QToolButton>(f, "btnCentroCusto")->isEnabled());
    // A changed description gives the save something to write, so the codes are shown to survive a
    // real update.
    test::typeInto(edit("DBEdPR_DESCRICAO"), "OUTRO");
    f.BtnGravarClick();
    EXPECT_EQ(
        scalar("select CTACONTABIL || '|' || CENTROCUSTO || '|' || PR_DESCRICAO from PRODUTOS").toString(),
        "54321|0003|OUTRO");
}

TEST_F(ProductLinksTest, AProductsChangesAreAuditedUnderItsCodeAndType)
{
    produto(2, "000002");
    auto& f = abrir(true);
    auto* verLog = test::control<QToolButton>(f, "sbVerLog");
    EXPECT_TRUE(verLog->isVisibleTo(&f));

    f.TBtnIncluirClick();
    auto* codigo = edit("DBEDCodPed");
    // Leaving the edit pads 7 to 000007, the form in which the log names the product.
    test::typeInto(codigo, "7");
    test::leaveEdit(codigo);
    test::typeInto(edit("DBEdPR_DESCRICAO"), "PARAFUSO");
    f.QuProdutos->setValue("RTC_CODIGO", "000");
    f.QuProdutos->setValue("RTI_CODIGO", "050");
    test::control<QPlainTextEdit>(f, "MeObs")->setPlainText("LINHA UNICA");
    f.BtnGravarClick();
    ASSERT_EQ(f.QuProdutos->state(), State::Browse);
    // The test does not choose the key, so it is read from the saved record, to be compared with
    // the log and to find the product again later.
    const int chave = f.QuProdutos->value("PR_REGISTRO").toInt();
    // EMPRESA is the selected company 0001, although the product itself is kept under 0009.
    EXPECT_EQ(scalar("select OPERACAO || '|' || TB_CODIGO || '|' || TB_TIPO || '|' || EMPRESA || '|' || "
                     "CHAVE_PRIMARIA from TABLOG where upper(NOME_TABELA) = 'PRODUTOS'")
                  .toString(),
              QStringLiteral("I|000007|P|0001|PR_REGISTRO=%1").arg(chave));
    // The single line of observations is one row of its own table, and so one insert of its own in
    // the log.
    EXPECT_EQ(
        scalar("select count(*) from TABLOG where upper(NOME_TABELA) = 'PRDDESCRICAO' and OPERACAO = 'I'")
            .toInt(),
        1);

    // An edit is logged with the changed field's old and new values.
    clicar("TBtnEditar");
    test::typeInto(edit("DBEdPR_DESCRICAO"), "PARAFUSO M8");
    f.BtnGravarClick();
    // TABLOG holds the operation and CAMPLOG its changed fields, tied together by TB_REGISTRO; the
    // join picks the entry of PR_DESCRICAO.
    EXPECT_EQ(scalar("select t.TB_CODIGO || '|' || c.VALOR_ANTIGO || '|' || c.VALOR_NOVO from TABLOG t join "
                     "CAMPLOG c on c.TB_REGISTRO = t.TB_REGISTRO where t.OPERACAO = 'U' and "
                     "upper(t.NOME_TABELA) = 'PRODUTOS' and c.CAMPO = 'PR_DESCRICAO'")
                  .toString(),
              "000007|PARAFUSO|PARAFUSO M8");

    // A delete names the deleted product, not the one shown before.
    f.LocalizarRegistro(2);
    boxes_->reply(MessageButton::Yes);
    clicar("TBtnExcluir");
    EXPECT_EQ(scalar("select count(*) from PRODUTOS where PR_REGISTRO = 2").toInt(), 0);
    // The product logged before this was 000007, so a code left over from it would show up here in
    // place of 000002.
    EXPECT_EQ(scalar("select TB_CODIGO || '|' || TB_TIPO from TABLOG where OPERACAO = 'D' and "
                     "upper(NOME_TABELA) = 'PRODUTOS'")
                  .toString(),
              "000002|P");

    f.LocalizarRegistro(chave);
    QString titulo;
    // A modal dialog would wait for a user, so the log window is rejected at once and only its
    // title is kept.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        return int(QDialog::Rejected);
    });
    verLog->click();
    EXPECT_TRUE(titulo.startsWith(QString::fromUtf8("Análise de Log"))) << titulo.toStdString();
}

TEST_F(ProductLinksTest, TheClassificationsChangesAreAuditedUnderItsCode)
{
    TfmClassFiscal f;
    // The form lives on the stack, so closing it must not delete it: it was not allocated with
    // new.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    // Without VisualizaLog the log button stays hidden; giving the rights again on the open form
    // must bring it up without reopening.
    f.setDireitos(r);
    f.show();
    auto* verLog = test::control<QToolButton>(f, "sbVerLog");
    EXPECT_FALSE(verLog->isVisibleTo(&f));
    r.VisualizaLog = true;
    f.setDireitos(r);
    EXPECT_TRUE(verLog->isVisibleTo(&f));
    f.TBtnIncluirClick();
    test::typeInto(test::control<QLineEdit>(f, "DBECF_CODIGO"), "8471.30.12");
    test::typeInto(test::control<QLineEdit>(f, "DBECF_DESCRICAO"), "COMPUTADORES");
    f.BtnGravarClick();
    // The log takes the code as typed, points included.
    EXPECT_EQ(scalar("select OPERACAO || '|' || TB_CODIGO || '|' || EMPRESA from TABLOG where "
                     "upper(NOME_TABELA) = 'CLASSIFICACAO_FISCAL'")
                  .toString(),
              "I|8471.30.12|0001");
    // The test enters no row of this table: the form adds the 27 itself for one new
    // classification, and each gets its own log entry.
    EXPECT_EQ(
        scalar("select count(*) from TABLOG where upper(NOME_TABELA) = 'CLASSIFICACAO_FISCAL_UF'").toInt(),
        27);
}

TEST_F(ProductLinksTest, ThePopupMenuActsOnTheFocusedGrid)
{
    produto(1, "000001");
    auto& f = abrir();
    // The page must be in front before the grids on it can take the focus.
    test::control<QTabWidget>(f, "PaCoPadrao")->setCurrentWidget(f.tsCompras);
    auto* itens = test::control<ui::TKvDBGrid>(f, "dbGridGrade");
    auto* pedidos = test::control<ui::TKvDBGrid>(f, "dbGridPedido");
    EXPECT_EQ(itens->popupMenu(), f.pmGrid);
    EXPECT_EQ(pedidos->popupMenu(), f.pmGrid);
    QStringList acoes;
    for (QAction* a : f.pmGrid->actions())
        acoes << a->text();
    EXPECT_EQ(acoes, (QStringList{"Remover", "Configurar", "Restaurar"}));

    // "Remover" takes the column last right-clicked in the grid the menu acts on.
    const auto clicarDireito = [](ui::TKvDBGrid* g, int coluna) {
        // Two pixels inside the left edge of the column, so that the position falls in it however
        // wide it is.
        const QPoint ponto(g->columnViewportPosition(coluna) + 2, 2);
        // The release of the right button is what tells the grid its column, so this event is sent
        // straight to the viewport and no menu has to open.
        QMouseEvent solta(QEvent::MouseButtonRelease, ponto, g->viewport()->mapToGlobal(ponto),
                          Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &solta);
    };
    QAction* remover = f.pmGrid->actions().at(0);
    // A widget has the focus only in an active window, so the form is activated before setFocus().
    QApplication::setActiveWindow(&f);
    itens->setFocus();
    ASSERT_TRUE(itens->hasFocus());
    EXPECT_EQ(f.gradeDoMenu(), itens);
    // Column 1 is clicked in both grids, in the orders last. The items alone lose it, which shows
    // that the focus decides and not the latest click.
    clicarDireito(itens, 1);
    clicarDireito(pedidos, 1);
    remover->trigger();
    EXPECT_FALSE(itens->visibleAt(1));
    EXPECT_TRUE(pedidos->visibleAt(1));
    pedidos->setFocus();
    EXPECT_EQ(f.gradeDoMenu(), pedidos);
    // With the focus on the orders, column 2 goes from them and stays in the items.
    clicarDireito(pedidos, 2);
    remover->trigger();
    EXPECT_FALSE(pedidos->visibleAt(2));
    EXPECT_TRUE(itens->visibleAt(2));
}

TEST_F(ProductLinksTest, AbrirProdutoShowsOneProductOfTheGivenCompany)
{
    produto(1, "000001");
    // Kept under the selected company 0001 itself, so the form, which lists registry 0009, does
    // not show it on opening.
    produto(3, "000003", "0001");
    exec("insert into PRDDESCRICAO (PR_REGISTRO, PD_DESCRICAO) values (3, 'PRIMEIRA')");
    exec("insert into PRDDESCRICAO (PR_REGISTRO, PD_DESCRICAO) values (3, 'SEGUNDA')");
    exec("insert into PRODUTO_GRADE (PR_REGISTRO, GR_NUMERO, GR_PRODUTO, GR_QUANTIDADE) values (3, 1, 1, 2)");
    auto& f = abrir();
    EXPECT_EQ(f.QuProdutos->value("PR_REGISTRO").toInt(), 1);
    // Replaces the list by the one product asked for. Its two description rows come back as one
    // text joined by a line break.
    f.AbrirProduto(3, "0001");
    ASSERT_EQ(f.QuProdutos->recordCount(), 1);
    EXPECT_EQ(f.QuProdutos->value("PR_REGISTRO").toInt(), 3);
    EXPECT_EQ(test::control<QPlainTextEdit>(f, "MeObs")->toPlainText(), "PRIMEIRA\nSEGUNDA");
    // The grid is not loaded for it.
    EXPECT_FALSE(f.quProdutoGrade->isOpen() && f.quProdutoGrade->value("PR_REGISTRO").toInt() == 3);
    // The key alone does not reach a product of another company.
    f.AbrirProduto(3, "0009");
    EXPECT_TRUE(f.QuProdutos->isEmpty());
}

TEST_F(ProductLinksTest, ProjectButtonsFollowTheStoredProject)
{
    produto(1, "000001");
    // The project is kept under the selected company 0001, while its product belongs to registry
    // 0009.
    insert("insert into BLOBSDOPRODUTO (CECODEMP, PR_REGISTRO, PROJETO, PATHORIGEM) values ('0001', 1, ?, ?)",
           {QByteArray("PLANTA-BAIXA"), QStringLiteral("C:\\projetos\\planta.dwg")});
    QTemporaryDir pasta;
    auto& f = abrir();
    f.LocalizarRegistro(1);
    auto* importar = test::control<QPushButton>(f, "btnImportar");
    auto* exportar = test::control<QPushButton>(f, "btnExportar");
    auto* excluir = test::control<QPushButton>(f, "btnExcluirProjeto");
    auto* visualizar = test::control<QPushButton>(f, "btnVisualizar");
    // Of the stored Windows path, only the file name is shown.
    EXPECT_EQ(test::control<QLabel>(f, "sttImport")->text(), "planta.dwg");
    // The order is import, export, delete, view. isEnabledTo() takes in the parents between button
    // and form, so a button in a disabled container counts as disabled.
    const auto estados = [&] {
        return QList<bool>{importar->isEnabledTo(&f), exportar->isEnabledTo(&f), excluir->isEnabledTo(&f),
                           visualizar->isEnabledTo(&f)};
    };
    clicar("TBtnEditar");
    // A stored project blocks the import: it has to be deleted before another file can be chosen.
    EXPECT_EQ(estados(), (QList<bool>{false, true, true, true}));
    // "Visualizar" asks before opening the copy it writes.
    boxes_->reply(MessageButton::No);
    visualizar->click();
    EXPECT_EQ(boxes_->last().text, "Abrir o arquivo planta.dwg?");
    const QString copia = QDir(pasta.path()).filePath("copia.dwg");
    // accept() is called through QDialog because QFileDialog makes its own protected. The
    // directory is set first, so that the file is selected in the folder where it belongs.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& arquivos = static_cast<QFileDialog&>(d);
        EXPECT_EQ(d.objectName(), "dlgExportar");
        EXPECT_EQ(arquivos.acceptMode(), QFileDialog::AcceptSave);
        arquivos.setDirectory(pasta.path());
        arquivos.selectFile(copia);
        static_cast<QDialog&>(arquivos).accept();
        return arquivos.result();
    });
    exportar->click();
    QFile exportado(copia);
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportado.readAll(), QByteArray("PLANTA-BAIXA"));

    // "Excluir" empties the stored project at once; then only "Importar".
    excluir->click();
    // Read before any save, so the deletion has gone to the database directly. The row itself
    // remains, since coalesce still has one to work on, with path and project null.
    EXPECT_EQ(scalar("select coalesce(PATHORIGEM, '-') from BLOBSDOPRODUTO").toString(), "-");
    EXPECT_TRUE(scalar("select PROJETO from BLOBSDOPRODUTO").isNull());
    EXPECT_TRUE(test::control<QLabel>(f, "sttImport")->text().isEmpty());
    EXPECT_EQ(estados(), (QList<bool>{true, false, false, false}));

    // "Importar" holds the chosen file; the save stores it.
    const QString novo = QDir(pasta.path()).filePath("corte.dxf");
    {
        // The inner block closes the file, so its content is written out before the form reads it.
        QFile arquivo(novo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write("CORTE");
    }
    ModalRunner::setDriver([&](QDialog& d) {
        auto& arquivos = static_cast<QFileDialog&>(d);
        EXPECT_EQ(d.objectName(), "dlgImportar");
        arquivos.setDirectory(pasta.path());
        arquivos.selectFile(novo);
        static_cast<QDialog&>(arquivos).accept();
        return arquivos.result();
    });
    importar->click();
    EXPECT_EQ(test::control<QLabel>(f, "sttImport")->text(), "corte.dxf");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("select PROJETO from BLOBSDOPRODUTO").toByteArray(), QByteArray("CORTE"));
    // The path may be stored with the platform's own separators, so it is turned back to forward
    // slashes before it is compared.
    EXPECT_EQ(QDir::fromNativeSeparators(scalar("select PATHORIGEM from BLOBSDOPRODUTO").toString()), novo);
}

// The boxes are written after the saved product is shown again: what the
// user chose must not be replaced by the stored pictures first.
TEST_F(ProductLinksTest, APictureChosenWhileEditingIsStoredBySave)
{
    produto(1, "000001");
    QTemporaryDir pasta;
    const QString arquivo = QDir(pasta.path()).filePath("foto.png");
    // A real picture file, so the form has something it can load.
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(arquivo));
    auto& f = abrir();
    f.LocalizarRegistro(1);
    clicar("TBtnEditar");
    ModalRunner::setDriver([&](QDialog& d) {
        auto& arquivos = static_cast<QFileDialog&>(d);
        EXPECT_EQ(d.windowTitle(), "Selecionar logotipo");
        arquivos.setDirectory(pasta.path());
        arquivos.selectFile(arquivo);
        static_cast<QDialog&>(arquivos).accept();
        return arquivos.result();
    });
    // Buttons count from 1 but imagensMostradas from 0: button 2 goes with IMAGEM2 and index 1.
    test::control<QPushButton>(f, "btnSeleciona2")->click();
    f.BtnGravarClick();
    // The test inserts no picture row, so the save has to create it; the first picture, which was
    // not chosen, stays null in it.
    EXPECT_TRUE(scalar("select IMAGEM1 from BLOBSDOPRODUTO where PR_REGISTRO = 1").isNull());
    EXPECT_FALSE(scalar("select IMAGEM2 from BLOBSDOPRODUTO where PR_REGISTRO = 1").toByteArray().isEmpty());
    EXPECT_FALSE(f.imagensMostradas[1].isEmpty());
}

// Every code of the product has its search, on the button beside it and on
// F2 in the edit; the chosen row's code lands where typing it would.
TEST_F(ProductLinksTest, EveryCodeIsSearchedFromItsButtonAndF2)
{
    // These rows are there for the searches to find. The product group is kept under registry
    // 0009, the expense and the revenue under the selected company 0001.
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (2, '010', "
         "'Com ST', 'S')");
    exec("insert into TAB_CEST (COD_CEST, DES_CEST) values ('0100100', 'PECAS')");
    exec("insert into TAB_ENQUADRAMENTO_IPI (EN_CODIGO, EN_GRUPOCST, EN_DESCRICAO) values ('999', 'G', "
         "'OUTROS')");
    exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (4, '0009', 12, "
         "'FERRAGENS')");
    exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (8, '0001', 2, 5, "
         "'MATERIAL')");
    exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (9, '0001', 1, 3, "
         "'VENDAS')");
    produto(1, "000001");
    auto& f = abrir();
    clicar("TBtnEditar");
    QString titulo, campo, valor;
    // One driver serves all the searches below. It runs the search, looks for the row named by
    // campo and valor and picks it by double click; when there is no such row it rejects the
    // dialog, as a user who cancels would.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        titulo = pesquisa.windowTitle();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        if (!q || !q->isOpen() || !q->locate(campo, valor))
            return int(QDialog::Rejected);
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    const auto escolher = [&](const char* c, const char* v) {
        campo = QString::fromLatin1(c);
        valor = QString::fromLatin1(v);
        // Cleared so that a title left from the previous search cannot satisfy the next check.
        titulo.clear();
    };

    escolher("RTC_CODIGO", "010");
    clicar("btnSitIcms");
    EXPECT_TRUE(titulo.contains(QString::fromUtf8("ICMS Tributário"))) << titulo.toStdString();
    EXPECT_EQ(edit("edtSitIcms")->text(), "010");
    // The edit shows the code 010, but the record takes the key of that row, 2.
    EXPECT_EQ(f.QuProdutos->value("ICM_REGISTRO").toInt(), 2);
    EXPECT_TRUE(edit("edtPR_ENT_CEST")->isEnabled());  // the chosen situation has substitution

    escolher("RTI_CODIGO", "050");
    // Emptied first, so that the 050 checked below can only come from the search.
    edit("edtSitIPI")->clear();
    test::pressKey(edit("edtSitIPI"), Qt::Key_F2);
    EXPECT_TRUE(titulo.contains(QString::fromUtf8("Tributação IPI"))) << titulo.toStdString();
    EXPECT_EQ(edit("edtSitIPI")->text(), "050");
    EXPECT_EQ(test::control<QLabel>(f, "IpiDescCompra")->text(), "Saida");

    escolher("COD_CEST", "0100100");
    clicar("btnPR_ENT_CEST");
    EXPECT_TRUE(titulo.contains(QStringLiteral("CEST"))) << titulo.toStdString();
    EXPECT_EQ(f.QuProdutos->value("PR_ENT_CEST").toString(), "0100100");
    EXPECT_EQ(test::control<QLabel>(f, "lblPR_ENT_CEST")->text(), "PECAS");

    escolher("EN_CODIGO", "999");
    test::pressKey(edit("DBEdPR_SAI_ENQUADRAMENTOIPI"), Qt::Key_F2);
    EXPECT_TRUE(titulo.contains(QStringLiteral("Enquadramento IPI"))) << titulo.toStdString();
    EXPECT_EQ(f.QuProdutos->value("PR_SAI_ENQUADRAMENTOIPI").toString(), "999");

    // The group is picked by its code 12, and the product then stores its key 4.
    escolher("GR_CODIGO", "12");
    test::pressKey(edit("MaGr_Registro"), Qt::Key_F2);
    EXPECT_EQ(f.QuProdutos->value("GR_REGISTRO").toInt(), 4);
    EXPECT_EQ(test::control<QLabel>(f, "StGr_Registro")->text(), "FERRAGENS");

    // The expense code is split over two columns, 2 and 5, so the row is picked by its key, which
    // is also what the product stores.
    escolher("DS_REGISTRO", "8");
    clicar("btnDespesa");
    EXPECT_EQ(f.QuProdutos->value("DS_REGISTRO").toInt(), 8);
    EXPECT_EQ(test::control<QLabel>(f, "stDespesa")->text(), "MATERIAL");

    escolher("RE_REGISTRO", "9");
    test::pressKey(edit("MaReceita"), Qt::Key_F2);
    EXPECT_EQ(f.QuProdutos->value("RE_REGISTRO").toInt(), 9);
    EXPECT_EQ(test::control<QLabel>(f, "stReceita")->text(), "VENDAS");

    // A cancelled search changes nothing.
    escolher("RTC_CODIGO", "999");
    // There is no ICMS row with code 999, so locate() fails and the driver rejects the dialog.
    clicar("btnSitIcms");
    EXPECT_EQ(edit("edtSitIcms")->text(), "010");
    f.BtnGravarClick();
    // In order, the ICMS key, the CEST and the keys of group, expense and revenue: one save stores
    // the choices made in separate searches.
    EXPECT_EQ(
        scalar("select ICM_REGISTRO || '|' || PR_ENT_CEST || '|' || GR_REGISTRO || '|' || DS_REGISTRO || "
               "'|' || RE_REGISTRO from PRODUTOS")
            .toString(),
        "2|0100100|4|8|9");
}

// The classification searches its CEST (only under substitution) and IPI
// framework codes like the product.
TEST_F(ProductLinksTest, TheClassificationSearchesItsCestAndFrameworkCodes)
{
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (2, '010', "
         "'Com ST', 'S')");
    exec("insert into TAB_CEST (COD_CEST, DES_CEST) values ('0100100', 'PECAS')");
    exec("insert into TAB_ENQUADRAMENTO_IPI (EN_CODIGO, EN_GRUPOCST, EN_DESCRICAO) values ('999', 'G', "
         "'OUTROS')");
    TfmClassFiscal f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f.setDireitos(r);
    f.show();
    f.TBtnIncluirClick();
    QString campo, valor;
    int vezes = 0;
    ModalRunner::setDriver([&](QDialog& d) {
        // Counts the dialogs opened. The total of 3 at the end stands for the CEST and the two
        // framework searches, so typing the ICMS code opened none.
        ++vezes;
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(d);
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        if (!q || !q->isOpen() || !q->locate(campo, valor))
            return int(QDialog::Rejected);
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    auto* botaoCest = test::control<QToolButton>(f, "btnCF_SAI_CEST");
    auto* icms = test::control<QLineEdit>(f, "DBECF_SAI_RTC_CODIGO");
    test::typeInto(icms, "0");
    // QLineEdit sends these two signals in this order when Enter is pressed; here both are emitted
    // by hand in place of the key.
    emit icms->returnPressed();
    emit icms->editingFinished();
    EXPECT_FALSE(botaoCest->isEnabled());  // no substitution, no CEST
    // 10 stands for situation 010, whose substitution enables the CEST button.
    test::typeInto(icms, "10");
    emit icms->returnPressed();
    emit icms->editingFinished();
    ASSERT_TRUE(botaoCest->isEnabled());
    campo = "COD_CEST";
    valor = "0100100";
    botaoCest->click();
    EXPECT_EQ(f.quClass->value("CF_SAI_CEST").toString(), "0100100");
    EXPECT_EQ(test::control<QLabel>(f, "lblCF_SAI_CEST")->text(), "PECAS");
    // The driver holds campo and valor by reference, so changing them here redirects the searches
    // that follow; the same 999 serves both framework fields.
    campo = "EN_CODIGO";
    valor = "999";
    test::pressKey(test::control<QLineEdit>(f, "DBECF_ENT_ENQUADRAMENTOIPI"), Qt::Key_F2);
    EXPECT_EQ(f.quClass->value("CF_ENT_ENQUADRAMENTOIPI").toString(), "999");
    test::control<QToolButton>(f, "btnCF_SAI_ENQUADRAMENTOIPI")->click();
    EXPECT_EQ(f.quClass->value("CF_SAI_ENQUADRAMENTOIPI").toString(), "999");
    EXPECT_EQ(vezes, 3);
}

}  // namespace
}  // namespace kv::registries
