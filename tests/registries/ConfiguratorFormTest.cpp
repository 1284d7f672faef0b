/*
 * Drives the configurator form through its real widgets and judges the outcome by the form's
 * dataset, the database tables and the message boxes collected in boxes_. A test normally seeds
 * its rows with SQL, opens the form with abrir(), then clicks and types as a user would. The link
 * that matters throughout is EMPRESAS.CO_REGISTRO: the form shows the CODIGOS row that the company
 * names there, and is empty when that row does not exist. Company and workstation settings are
 * process-wide objects, so the fixture sets them before each test and puts them back or resets
 * them afterwards.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/LocalFiscalTables.h"
#include "db/DataSet.h"
#include "platform/ParadoxTable.h"
#include "registries/forms/TfrmCadCodigos.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;
using test::control;

// Owns the open form, the logged-in user and a copy of the workstation settings for one test. The
// widget helpers look controls up by object name in whichever form was opened last.
class ConfiguratorFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base comes first because the exec() below already needs its database; TearDown
        // mirrors this by calling the base last.
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // CO_REGISTRO stays NULL, so the company starts without a configuration row. A test that
        // wants one calls linhaValida() or sets the number itself.
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'UM', NULL)");
        // The workstation's data folder (and its fiscal tables) and registry company.
        global_ = configuracaoGlobal();
        // Written only after the copy into global_ above, which TearDown restores. The data folder
        // must also be set before the mkpath below, since the fiscal tables live under it.
        configuracaoGlobal().dados = home() + QStringLiteral("/dados");
        configuracaoGlobal().codigo = QStringLiteral("0001");
        QDir().mkpath(LocalFiscalTables::folder());
    }
    void TearDown() override
    {
        // The form goes first, while the settings and the database it was opened with are still in
        // place.
        form_.reset();
        configuracaoGlobal() = global_;
        // Reset to a default-constructed value rather than to a saved copy, so a refresh made by
        // one test's save does not reach the next test.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Opens a fresh form and returns a reference to it. A second call destroys the previous form,
    // so references and widget pointers taken from that one are dangling from then on.
    TfrmCadCodigos& abrir()
    {
        form_ = std::make_unique<TfrmCadCodigos>();
        // form_ owns the window; if Qt also deleted it on close, the unique_ptr would delete it a
        // second time.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        // show() returns at once, unlike a modal exec(), so the test keeps control and the
        // isVisible() checks have a shown window to look at.
        form_->show();
        return *form_;
    }
    // A row that passes the save's checks, used by the company.
    void linhaValida(int registro = 3)
    {
        exec(QString(
                 "INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIEM1, CO_SERIES1, CO_RETENCAOIMPFONTE) "
                 "VALUES (%1, '0001', '1', 'U', '1')")
                 .arg(registro));
        // The other half of the link: without this number in EMPRESAS the row exists but the form
        // opens empty.
        exec(QString("UPDATE EMPRESAS SET CO_REGISTRO = %1 WHERE CECODEMP = '0001'").arg(registro));
        // A save is refused with "Fator do ICMS não Cadastrado" while FATORICMS holds no factor.
        exec("INSERT INTO FATORICMS (FI_REGISTRO, FI_ALQ, FI_FATOR) VALUES (1, 18, 0.82)");
    }
    // These lookups dereference form_, so abrir() has to run before them.
    QToolButton* botao(const char* nome) { return control<QToolButton>(*form_, nome); }
    QPushButton* pushButton(const char* nome) { return control<QPushButton>(*form_, nome); }
    // Finds a page by its visible caption. An unknown caption records a failure and yields
    // nullptr, which the callers here dereference directly, so a renamed tab must be renamed in
    // the tests too.
    QWidget* aba(const QString& texto)
    {
        auto* abas = control<QTabWidget>(*form_, "PaCoPadrao");
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == texto)
                return abas->widget(i);
        ADD_FAILURE() << texto.toStdString();
        return nullptr;
    }
    // Returns the caption instead of the index, so the expectations do not depend on the order of
    // the tabs.
    QString abaAtual()
    {
        return control<QTabWidget>(*form_, "PaCoPadrao")
            ->tabText(control<QTabWidget>(*form_, "PaCoPadrao")->currentIndex());
    }

    // The accounting module's parameters: one row per company with its
    // six-level flag.
    void paramt(const std::vector<std::pair<QString, bool>>& linhas)
    {
        // The table as the company base creates it, in the data folder.
        LocalFiscalTables& base = LocalFiscalTables::instance();
        // An ASSERT in a void helper leaves only the helper; the calling test carries on. The call
        // with 1 precedes the writing and the one with 2 ends the use of the shared table, which
        // the form reads later through the same instance.
        ASSERT_TRUE(base.AbrirArquivoParamt(1));
        paradox::ParadoxTable& t = *base.paramt();
        for (const auto& [empresa, seisNiveis] : linhas) {
            t.append();
            t.setValue(QStringLiteral("PaCodEmp"), empresa);
            t.setValue(QStringLiteral("PactCFGPlano"), seisNiveis);
            t.post();
        }
        base.AbrirArquivoParamt(2);
    }
    // Gives the user ANA (7) of group 2 these rights on the configurator.
    void direitosDeAna(const char* incluir, const char* editar)
    {
        // The user, group and menu rows are inserted once per test, so the helper can be called
        // again with other rights without duplicating them.
        if (scalar("SELECT COUNT(*) FROM USUARIOS WHERE US_REGISTRO = 7").toInt() == 0) {
            exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'ANA')");
            exec("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) VALUES (2, 'Fiscal', 1)");
            exec("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (7, 2)");
            exec("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_NOME, ME_NOME_FORM, ME_TIPO) "
                 "VALUES (100, 1, 'KVMARLO', 'MNUCONFIGURADOR', 'FRMCADCODIGOS', 1)");
        }
        // Emptying the table first makes the last call the whole truth: one row for group 2, with
        // nothing left from earlier rights.
        exec("DELETE FROM GRUPOUSUARIOSITENS");
        // Only include and edit vary; the form stays visible and enabled, so a disabled button can
        // be put down to those two flags.
        insert("INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, GI_INCLUIR, "
               "GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) VALUES (2, 100, 'S', 'S', ?, ?, 'N', "
               "'N', 'N')",
               {incluir, editar});
    }

    // Constructed with the fixture, before SetUp runs. A test about rights creates a second
    // session for user 7 on top of it.
    test::LoggedUserSession session_{users::kSuperUsuario};
    std::unique_ptr<TfrmCadCodigos> form_;
    // The workstation settings as they were before SetUp changed them.
    ConfiguracaoGlobal global_;
};

// Follows one insert from the empty form through a refused save to a stored row, using the same
// form and the same typed values for both saves.
TEST_F(ConfiguratorFormTest, CompanyWithoutARowIncludesOneWithTheDefaults)
{
    auto& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Configurador do Sistema");
    EXPECT_TRUE(f.QuCodigo->isEmpty());
    EXPECT_TRUE(botao("TBtnIncluir")->isEnabled());
    EXPECT_FALSE(botao("TBtnExcluir")->isVisible());
    EXPECT_FALSE(botao("TBtnLocalizar")->isVisible());
    // Without a row the pages that edit it are disabled, while "Outras Opções" and "Nota
    // Eletrônica" stay reachable.
    EXPECT_FALSE(aba("Financeiro")->isEnabled());
    EXPECT_FALSE(aba("Vendas")->isEnabled());
    EXPECT_TRUE(aba("Outras Opções")->isEnabled());
    EXPECT_TRUE(aba("Nota Eletrônica")->isEnabled());

    botao("TBtnIncluir")->click();
    ASSERT_EQ(f.QuCodigo->state(), State::Insert);
    EXPECT_TRUE(aba("Financeiro")->isEnabled());
    EXPECT_FALSE(pushButton("BtnSair")->isEnabled());
    EXPECT_EQ(control<QLineEdit>(f, "EdCO_JURRECEITA")->text(), "000.000");
    test::typeInto(control<QLineEdit>(f, "DBEdCO_SERIEM1"), "1");
    // Typed in lower case on purpose: the stored value checked below is "U".
    test::typeInto(control<QLineEdit>(f, "DBEdCO_SERIES1"), "u");

    // No ICMS factor yet: refused on "Produto", still inserting.
    pushButton("BtnGravar")->click();
    // ASSERT rather than EXPECT, because last() is only meaningful when a box was shown.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Fator do ICMS não Cadastrado");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(abaAtual(), "Produto");
    EXPECT_EQ(f.QuCodigo->state(), State::Insert);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CODIGOS").toInt(), 0);

    // A row of another company numbered 6 makes the new row number 7: numbers run on from the
    // highest one in the table, not per company.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP) VALUES (6, '0009')");
    exec("INSERT INTO FATORICMS (FI_REGISTRO, FI_ALQ, FI_FATOR) VALUES (1, 18, 0.82)");
    pushButton("BtnGravar")->click();
    // Still one box, the earlier refusal: the second save adds no message.
    ASSERT_EQ(boxes_->count(), 1) << boxes_->last().text.toStdString();
    // Read back with a separate dataset, so the defaults are checked as stored and not as the form
    // holds them in memory.
    db::DataSet q("SELECT * FROM CODIGOS WHERE CO_REGISTRO = 7");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value("CECODEMP").toString(), "0001");
    EXPECT_EQ(q.value("CO_COMPRASFIN").toString(), "3");
    EXPECT_EQ(q.value("CO_VENDASFIN").toString(), "3");
    EXPECT_EQ(q.value("CO_CARACTER_SUFIXO").toString(), "/");
    EXPECT_EQ(q.value("CO_DEFAULT_TIPO_SUFIXO").toString(), "1");
    EXPECT_EQ(q.value("CO_ALTERAR_NUMERO_AVISO").toString(), "N");
    EXPECT_EQ(q.value("CO_COMPRASPRODUTO").toString(), "0");
    EXPECT_EQ(q.value("CO_VENDASPRODUTO").toString(), "0");
    EXPECT_EQ(q.value("NFE_TIPO_EMISSAO").toInt(), 1);
    EXPECT_EQ(q.value("CO_SERIES1").toString(), "U");
    EXPECT_EQ(q.value("CO_JURRECEITA").toInt(), 0) << "a code left at 000.000 is stored as 0";

    // The company does not name the new row yet: the form shows none again.
    EXPECT_TRUE(f.QuCodigo->isEmpty());
    EXPECT_TRUE(botao("TBtnIncluir")->isEnabled());
}

// The company already names number 1 while CODIGOS is empty. The first row inserted gets number 1,
// so the reload after the save finds it, whereas in the previous test the company named nothing
// and the form went back to empty.
TEST_F(ConfiguratorFormTest, RowNamedByTheCompanyShowsAfterItsSave)
{
    exec("UPDATE EMPRESAS SET CO_REGISTRO = 1 WHERE CECODEMP = '0001'");
    exec("INSERT INTO FATORICMS (FI_REGISTRO, FI_ALQ, FI_FATOR) VALUES (1, 18, 0.82)");
    auto& f = abrir();
    // Editar on a company without a row starts one.
    botao("TBtnEditar")->click();
    ASSERT_EQ(f.QuCodigo->state(), State::Insert);
    test::typeInto(control<QLineEdit>(f, "DBEdCO_SERIEM1"), "1");
    test::typeInto(control<QLineEdit>(f, "DBEdCO_SERIES1"), "2");
    pushButton("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), 0);
    ASSERT_FALSE(f.QuCodigo->isEmpty());
    EXPECT_EQ(f.QuCodigo->value("CO_REGISTRO").toInt(), 1);
    EXPECT_FALSE(botao("TBtnIncluir")->isEnabled()) << "one row per company";
    EXPECT_TRUE(botao("TBtnEditar")->isEnabled());
}

TEST_F(ConfiguratorFormTest, EditCancelLeavesTheRowAndSaveRefreshesTheSettings)
{
    linhaValida();
    // Written straight to the table, so the settings in memory do not know 'S' and 300 until a
    // save refreshes them. The NULL is there to be replaced on entering the edit.
    exec("UPDATE CODIGOS SET CO_CONSISTECNPJ = 'S', CO_MAXLOG = 300, NFE_TIPO_EMISSAO = NULL "
         "WHERE CO_REGISTRO = 3");
    // Confirms the premise, as the later NULL checks would prove nothing if the column already had
    // a value.
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM CODIGOS WHERE NFE_TIPO_EMISSAO IS NULL").toInt(), 1);
    auto& f = abrir();
    ASSERT_FALSE(f.QuCodigo->isEmpty());
    EXPECT_FALSE(botao("TBtnIncluir")->isEnabled());
    botao("TBtnEditar")->click();
    ASSERT_EQ(f.QuCodigo->state(), State::Edit);
    EXPECT_EQ(abaAtual(), "Financeiro");
    // Entering the edit puts 3 over the stored 1 in the dataset alone. Cancelling must therefore
    // leave 1 in the table, and saving without typing anything must store 3.
    EXPECT_EQ(f.QuCodigo->value("CO_RETENCAOIMPFONTE").toString(), "3");
    EXPECT_EQ(f.QuCodigo->value("NFE_TIPO_EMISSAO").toInt(), 1) << "null becomes 1 on entering the edit";
    pushButton("BtnCancelar")->click();
    EXPECT_EQ(f.QuCodigo->state(), State::Browse);
    EXPECT_EQ(scalar("SELECT CO_RETENCAOIMPFONTE FROM CODIGOS").toString(), "1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CODIGOS WHERE NFE_TIPO_EMISSAO IS NULL").toInt(), 1);
    EXPECT_FALSE(configuracaoEmpresa().flag("CO_CONSISTECNPJ")) << "nothing refreshed without a save";

    botao("TBtnEditar")->click();
    pushButton("BtnGravar")->click();
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(scalar("SELECT CO_RETENCAOIMPFONTE FROM CODIGOS").toString(), "3");
    EXPECT_EQ(scalar("SELECT NFE_TIPO_EMISSAO FROM CODIGOS").toInt(), 1);
    EXPECT_TRUE(configuracaoEmpresa().flag("CO_CONSISTECNPJ"));
    EXPECT_EQ(configuracaoEmpresa().maxLog, 300);
    // SetUp filled only the caption and the company code, so "UM" can only have come from the
    // EMPRESAS row during the refresh.
    EXPECT_EQ(configuracaoEmpresa().EM_RAZAO, "UM");
}

// Opens the form three times with growing rights: none, include only, then include and edit. The
// import button needs both.
TEST_F(ConfiguratorFormTest, ToolButtonsNeedTheRightsOnTheForm)
{
    test::LoggedUserSession ana(7);
    direitosDeAna("N", "N");
    auto& f = abrir();
    EXPECT_FALSE(botao("TBtnIncluir")->isEnabled());
    EXPECT_FALSE(botao("TBtnEditar")->isEnabled());
    EXPECT_FALSE(pushButton("BitBtn3")->isEnabled());
    // Called directly because click() on a disabled button does nothing; this shows that the
    // handler checks the right itself.
    f.TBtnEditarCodigosClick();
    EXPECT_FALSE(f.QuCodigo->isEditing()) << "no edit without the right";

    direitosDeAna("S", "N");
    // A new form picks up the changed rights. The reference f is dead after this call, so g is
    // used from here on.
    auto& g = abrir();
    EXPECT_TRUE(botao("TBtnIncluir")->isEnabled());
    EXPECT_FALSE(botao("TBtnEditar")->isEnabled());
    EXPECT_FALSE(pushButton("BitBtn3")->isEnabled()) << "the import also updates clients";
    EXPECT_FALSE(g.QuCodigo->isEditing());

    direitosDeAna("S", "S");
    abrir();
    EXPECT_TRUE(pushButton("BitBtn3")->isEnabled());
}

TEST_F(ConfiguratorFormTest, EqualInterestAndDiscountCodesAreRefusedUnlessZero)
{
    linhaValida();
    // The edit shows the two code parts padded to three digits, 001.002, while CODIGOS stores the
    // record number, 40.
    exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (40, '0001', 1, 2, "
         "'JUROS')");
    auto& f = abrir();
    botao("TBtnEditar")->click();
    auto* juros = control<QLineEdit>(f, "EdCO_JURRECEITA");
    auto* desconto = control<QLineEdit>(f, "EdCO_DESRECEITA");
    for (QLineEdit* e : {juros, desconto}) {
        e->setText("001.002");
        // setText() does not emit editingFinished, so the signal that runs the lookup is sent by
        // hand.
        emit e->editingFinished();
    }
    EXPECT_EQ(f.QuCodigo->value("CO_JURRECEITA").toInt(), 40);
    EXPECT_EQ(control<QLabel>(f, "LbCO_JURRECEITA")->text(), "JUROS");
    // Moves to another page first, so that ending on "Financeiro" proves the refused save switched
    // there.
    control<QTabWidget>(f, "PaCoPadrao")->setCurrentIndex(3);
    pushButton("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Desconto e juros receita não podem ser iguais !");
    EXPECT_EQ(abaAtual(), "Financeiro");
    EXPECT_EQ(f.QuCodigo->state(), State::Edit);

    // An unknown code is stored as 0; two zero codes save.
    for (QLineEdit* e : {juros, desconto}) {
        // "9.9" is padded to 009.009, and as no RECEITAS row has parts 9 and 9 the field becomes
        // 0.
        e->setText("9.9");
        emit e->editingFinished();
        EXPECT_EQ(e->text(), "009.009");
    }
    EXPECT_EQ(f.QuCodigo->value("CO_JURRECEITA").toInt(), 0);
    for (QLineEdit* e : {juros, desconto}) {
        e->setText("000.000");
        emit e->editingFinished();
    }
    pushButton("BtnGravar")->click();
    // The count is still 1: both codes are equal again, but at zero that is allowed.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(scalar("SELECT CO_DESRECEITA FROM CODIGOS").toInt(), 0);
}

TEST_F(ConfiguratorFormTest, EmissionKindSetsAndZeroesTheContingencyDate)
{
    linhaValida();
    auto& f = abrir();
    // The suffix is the button's position, not the stored value: button 0 stands for kind 1 and
    // button 1 for kind 3.
    auto* scan = control<QRadioButton>(f, "DBRadioGroup7_1");
    auto* normal = control<QRadioButton>(f, "DBRadioGroup7_0");
    EXPECT_TRUE(aba("Nota Eletrônica")->isEnabled());
    // A null kind checks none of its choices.
    for (const char* nome : {"DBRadioGroupCO_NFECERTIFICADO_0", "DBRadioGroupCO_NFECERTIFICADO_2"})
        EXPECT_FALSE(control<QRadioButton>(f, nome)->isChecked()) << nome;
    botao("TBtnEditar")->click();
    // linhaValida() gives no emission kind; entering the edit turns the null into 1, which checks
    // this button.
    EXPECT_TRUE(normal->isChecked());
    EXPECT_FALSE(control<QGroupBox>(f, "GbContigencia")->isEnabled());
    // One second of slack in case the field drops milliseconds: a click at 12:00:00.700 stored as
    // 12:00:00 would otherwise count as earlier than the moment before it.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    scan->click();
    EXPECT_EQ(f.QuCodigo->value("NFE_TIPO_EMISSAO").toInt(), 3);
    EXPECT_GE(f.QuCodigo->value("NFE_DT_CONTIGENCIA").toDateTime(), antes);
    EXPECT_TRUE(control<QGroupBox>(f, "GbContigencia")->isEnabled());
    normal->click();
    // 1899-12-30 is day zero of the TDateTime scale, so leaving contingency stores a zero date and
    // not a null.
    EXPECT_EQ(f.QuCodigo->value("NFE_DT_CONTIGENCIA").toDateTime(),
              QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_FALSE(control<QGroupBox>(f, "GbContigencia")->isEnabled());
    pushButton("BtnGravar")->click();
    EXPECT_EQ(scalar("SELECT NFE_DT_CONTIGENCIA FROM CODIGOS").toDateTime().date(), QDate(1899, 12, 30));
}

TEST_F(ConfiguratorFormTest, LayoutItemCountsAndEditLimits)
{
    linhaValida();
    auto& f = abrir();
    botao("TBtnEditar")->click();

    // Goods layout 8: the bill's service lines at once, then the item count asked.
    boxes_->reply(MessageButton::Yes);
    test::typeInto(control<QLineEdit>(f, "DBEdit5"), "8");
    emit control<QLineEdit>(f, "DBEdit5")->editingFinished();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              "A quantidade de itens está incorreta, deseja que o sistema sugira a quantidade?");
    EXPECT_EQ(f.QuCodigo->value("CO_NFSAIDAITENS").toInt(), 19);
    EXPECT_EQ(f.QuCodigo->value("CO_LAYOUT_FATURA_LINHA").toInt(), 5);
    emit control<QLineEdit>(f, "DBEdit5")->editingFinished();
    EXPECT_EQ(boxes_->count(), 1) << "the count already matches";

    // Service layout 19 with 21 items: 26 proposed; No keeps 21.
    f.QuCodigo->setValue("CO_ITENSNF_SERVICO", 21);
    // 21 differs from the proposed 26, so the question is asked again, this time answered No.
    boxes_->reply(MessageButton::No);
    test::typeInto(control<QLineEdit>(f, "DBEdit6"), "19");
    emit control<QLineEdit>(f, "DBEdit6")->editingFinished();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(f.QuCodigo->value("CO_ITENSNF_SERVICO").toInt(), 21);

    // The chooser writes the chosen line's number.
    f.escolherLayout = [](const QStringList& linhas, QWidget*) { return linhas.at(19); };
    f.DBEdit5KeyDown();
    EXPECT_EQ(f.QuCodigo->value("CO_CODIGO_LAYOUT_NF").toString(), "21");
    // A null string is how the chooser reports a cancel.
    f.escolherLayout = [](const QStringList&, QWidget*) { return QString(); };
    f.DBEdit5KeyDown();
    EXPECT_EQ(f.QuCodigo->value("CO_CODIGO_LAYOUT_NF").toString(), "21")
        << "a cancelled chooser writes nothing";

    boxes_->clear();
    // Decimal places for outgoing goods: "1" and "10" are refused, "4" passes, and so does an
    // empty field.
    const std::pair<const char*, bool> casas[] = {{"1", false}, {"10", false}, {"", true}, {"4", true}};
    for (const auto& [texto, aceito] : casas) {
        test::typeInto(control<QLineEdit>(f, "DBEdCO_CASASSAIDA"), texto);
        emit control<QLineEdit>(f, "DBEdCO_CASASSAIDA")->editingFinished();
        EXPECT_EQ(boxes_->count(), aceito ? 0 : 1) << texto;
        if (!aceito)
            EXPECT_EQ(boxes_->last().text, "Quantidade de casas inválida. Digite novamente.");
        // Cleared after each case, so every count is 0 or 1 for that text alone.
        boxes_->clear();
    }
    // 99 is the first value below the minimum of 100.
    test::typeInto(control<QLineEdit>(f, "edLimiteLog"), "99");
    emit control<QLineEdit>(f, "edLimiteLog")->editingFinished();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "O valor mínimo a ser informado é 100.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
}

TEST_F(ConfiguratorFormTest, InventoryAdjustmentTakesOnlyAdjustmentTypes)
{
    linhaValida();
    exec("INSERT INTO ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_TIPO, EMT_DESCRICAO) VALUES (4, 'A', "
         "'AJUSTE')");
    exec("INSERT INTO ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_TIPO, EMT_DESCRICAO) VALUES (5, 'E', "
         "'ENTRADA')");
    auto& f = abrir();
    botao("TBtnEditar")->click();
    auto* e = control<QLineEdit>(f, "EdCO_AJUSTE");
    // Type 5 exists but is of kind 'E', so the refusal is due to its kind and not to a missing
    // record.
    e->setText("5");
    emit e->editingFinished();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Tipo de movimentação inválida!");
    EXPECT_TRUE(e->text().isEmpty());
    e->setText("4");
    emit e->editingFinished();
    EXPECT_EQ(f.QuCodigo->value("CO_AJUSTE").toInt(), 4);
    EXPECT_EQ(control<QLabel>(f, "LbCO_AJUSTE")->text(), "AJUSTE");
    // Kept to show that clearing the adjustment empties just that field and leaves the rest of the
    // row as it was.
    const QString serie = f.QuCodigo->value("CO_SERIEM1").toString();
    e->clear();
    emit e->editingFinished();
    // A cleared adjustment becomes null, unlike the interest and discount codes, which fall back
    // to 0.
    EXPECT_TRUE(f.QuCodigo->value("CO_AJUSTE").isNull());
    EXPECT_EQ(f.QuCodigo->value("CO_SERIEM1").toString(), serie);
}

TEST_F(ConfiguratorFormTest, HistoryLinesTakeDropsMarkPlaceholdersAndFollowTheRow)
{
    linhaValida();
    // The trailing space of 'PAGO ' matters: it must survive loading, and the dropped placeholder
    // lands right after it.
    exec(
        "UPDATE CODIGOS SET CO_DESCRDEB1 = 'PAGO ', CO_PROVCLIDESCRCRED2 = 'RECEBIDO' WHERE CO_REGISTRO = 3");
    auto& f = abrir();
    QTextEdit* l1 = f.linhaHistorico("CO_DESCRDEB1");
    QTextEdit* l2 = f.linhaHistorico("CO_DESCRDEB2");
    ASSERT_TRUE(l1 && l2);
    EXPECT_EQ(l1->toPlainText(), "PAGO ");
    // Drags are taken from the legend list; another control of the same form is turned down.
    EXPECT_TRUE(f.aceitaArrasto(control<QListWidget>(f, "LbLegenda")));
    EXPECT_FALSE(f.aceitaArrasto(control<QLineEdit>(f, "EdArquivoOrdalo")));

    botao("TBtnEditar")->click();
    f.soltarLegenda(l1, "Data Baixa");
    EXPECT_EQ(l1->toPlainText(), "PAGO <DTABAIXA>");
    // charFormat() describes the character before the cursor, hence the + 1. In "PAGO <DTABAIXA>"
    // the text fills positions 0 to 4 and the placeholder 5 to 14, so 5 and 14 test both of its
    // ends.
    const auto negrito = [](QTextEdit* l, int posicao) {
        QTextCursor c(l->document());
        c.setPosition(posicao + 1);
        return c.charFormat().fontWeight() == QFont::Bold;
    };
    EXPECT_FALSE(negrito(l1, 2));
    EXPECT_TRUE(negrito(l1, 5));
    EXPECT_TRUE(negrito(l1, 14));
    EXPECT_EQ(boxes_->count(), 0);

    // A long placeholder alone is fine; anything beside it warns.
    f.soltarLegenda(l2, "Portador");
    EXPECT_EQ(l2->toPlainText(), "<PORTADOR>");
    EXPECT_EQ(boxes_->count(), 0);
    // The cursor goes behind the closing bracket, so the typed x stands beside the placeholder
    // instead of inside it.
    l2->moveCursor(QTextCursor::End);
    test::typeKeys(l2, "x");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "A descrição poderá não se fixar na linha");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);

    // Lower case is marked too, only the first occurrence.
    l2->setPlainText("<cheque> <cheque>");
    EXPECT_TRUE(negrito(l2, 3));
    EXPECT_FALSE(negrito(l2, 12));

    // Single entry on "Provisão Receitas" only.
    control<QCheckBox>(f, "DBChBoCO_PARTIDASIMPLESPROVREC")->click();
    EXPECT_EQ(control<QGroupBox>(f, "GbCO_PROVCLIDESCRDEB")->title(), "Histórico do Lançamento");
    EXPECT_FALSE(control<QGroupBox>(f, "GbCO_PROVCLIDESCRCRED")->isEnabled());
    EXPECT_EQ(control<QGroupBox>(f, "GbCO_DESCRDEB")->title(), "Descrição débito");
    EXPECT_TRUE(control<QGroupBox>(f, "GbCO_DESCRCRED")->isEnabled());

    // Cancelar restores the lines; a save stores them.
    pushButton("BtnCancelar")->click();
    EXPECT_EQ(l1->toPlainText(), "PAGO ");
    EXPECT_EQ(l2->toPlainText(), "");
    EXPECT_EQ(f.linhaHistorico("CO_PROVCLIDESCRCRED2")->toPlainText(), "RECEBIDO");
    botao("TBtnEditar")->click();
    f.soltarLegenda(l1, "Cheque");
    pushButton("BtnGravar")->click();
    EXPECT_EQ(scalar("SELECT CO_DESCRDEB1 FROM CODIGOS").toString(), "PAGO <CHEQUE>");
    // This line was never touched in the form; the save has to write it back unchanged.
    EXPECT_EQ(scalar("SELECT CO_PROVCLIDESCRCRED2 FROM CODIGOS").toString(), "RECEBIDO");
}

// The mask depends on the company's flag in PARAMT: six levels take seven digits, five levels take
// five, and without a row or a table there is no mask at all.
TEST_F(ConfiguratorFormTest, AccountGroupsAreTypedThroughTheMaskOfTheChartsLevels)
{
    linhaValida();
    exec("UPDATE CODIGOS SET CO_GRUPOCONTABILCLIENTE = '1122334' WHERE CO_REGISTRO = 3");
    // One state of the PARAMT table with the results expected from it.
    struct Caso {
        const char* nome;
        std::vector<std::pair<QString, bool>> paramt;  // none: no table at all
        bool semTabela;
        QString mostrado;  // the stored client group as shown
        QString gravado;   // "1234567" typed into the supplier group
    };
    // In the first case another company's row with the opposite flag comes first, so the flag has
    // to be found by company code. The stored 1122334 shows as 1.1.2.23.34 with six levels; with
    // five, the last two digits have no place in the mask.
    const Caso casos[] = {
        {"six levels", {{"0002", false}, {"0001", true}}, false, "1.1.2.23.34", "1234567"},
        {"five levels", {{"0001", false}}, false, "1.1.2.23", "12345"},
        {"no row for the company", {{"0002", true}}, false, "1122334", "1234567"},
        {"no PARAMT", {}, true, "1122334", "1234567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the table left by the previous case; the fiscal folder is then made again
        // because paramt() creates its table there.
        QDir(PastaBase()).removeRecursively();
        QDir().mkpath(LocalFiscalTables::folder());
        if (!c.semTabela)
            paramt(c.paramt);

        auto& f = abrir();
        auto* cliente = control<QLineEdit>(f, "DBEdCO_GRUPOCONTABILCLIENTE");
        auto* fornecedor = control<QLineEdit>(f, "DBEdCO_GRUPOCONTABILFORNECEDOR");
        EXPECT_EQ(cliente->displayText(), c.mostrado);
        // The mask is expected to be empty exactly in the cases where the code is shown without
        // points.
        EXPECT_EQ(fornecedor->inputMask().isEmpty(), c.mostrado == "1122334");

        botao("TBtnEditar")->click();
        fornecedor->setFocus();
        // In a masked edit keys fill the places from the cursor on, so typing has to start at 0.
        // With five places, "1234567" ends as 12345.
        fornecedor->setCursorPosition(0);
        test::typeKeys(fornecedor, "1234567");
        EXPECT_EQ(f.QuCodigo->value("CO_GRUPOCONTABILFORNECEDOR").toString(), c.gravado)
            << "stored without the points";
        test::typeInto(fornecedor, "12a");
        EXPECT_EQ(f.QuCodigo->value("CO_GRUPOCONTABILFORNECEDOR").toString(), "12") << "digits only";
        pushButton("BtnCancelar")->click();
        EXPECT_EQ(boxes_->count(), 0) << "a missing table is no error";
    }
    EXPECT_EQ(LocalFiscalTables::instance().paramt()->active(), false) << "released after the read";
}

TEST_F(ConfiguratorFormTest, ImportarReadsTheParticipantFileTheUserPicked)
{
    // Different from the company's own 0001, so the "0002" found in the imported rows shows that
    // this code is the one used.
    configuracaoEmpresa().EM_CLIENTECOD = QStringLiteral("0002");
    // The Ordalo module's participant file.
    QDir().mkpath(LocalFiscalTables::folder());
    const QDir fiscal(LocalFiscalTables::folder());
    {
        // The inner block destroys this table object, and with it its hold on the file, before the
        // form imports from it.
        paradox::ParadoxTable t(LocalFiscalTables::folder(), QStringLiteral("CFA"));
        t.setFieldDefs(LocalFiscalTables::estruturaClientesFornecedores());
        t.createTable();
        t.open();
        // The first letter of the type decides the destination: C0001 ends in CLIENTES and F0001
        // in FORNECEDORES.
        for (const auto& [tipo, cnpj, razao] : {std::tuple{"C0001", "11222333000181", "CLIENTE BOM"},
                                                std::tuple{"F0001", "12345678909", "FORN"}}) {
            t.append();
            t.setValue(QStringLiteral("CFcfc"), QString::fromLatin1(tipo));
            t.setValue(QStringLiteral("CFcnpj"), QString::fromLatin1(cnpj));
            t.setValue(QStringLiteral("CFrso"), QString::fromLatin1(razao));
            t.post();
        }
    }
    // The name is taken from the folder listing, so the path matches the file as it was really
    // created.
    const QString arquivo = fiscal.filePath(fiscal.entryList({"CFA.*"}, QDir::Files).value(0));

    auto& f = abrir();
    auto* edit = control<QLineEdit>(f, "EdArquivoOrdalo");
    EXPECT_EQ(edit->text(), fiscal.filePath("CFA.DB")) << "the data folder's fiscal CFA.DB";

    // The picker opens in the file's folder with the Part's title and filter.
    QString titulo, pasta;
    QStringList filtros;
    // (Cancelled: what the picker shows is this form's; a chosen file is
    // written into the edit by the same lines.)
    const auto escolher = [&] {
        // Answers the picker once it is up; anything else modal is closed
        // after a while so that a fault cannot hang the test.
        QTimer espera;
        int tentativas = 0;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QFileDialog* d = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible())
                    d = fd;
            if (!d || !titulo.isEmpty()) {
                // At one tick every 20 ms, a modal window still open after 100 idle ticks, about
                // two seconds, is closed.
                if (++tentativas > 100 && QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
                return;
            }
            // A non-empty title also marks the picker as answered, so later ticks do not read it
            // again.
            titulo = d->windowTitle();
            pasta = d->directory().absolutePath();
            filtros = d->nameFilters();
            d->reject();
        });
        // Must start before the click, which blocks until the picker closes.
        espera.start(20);
        control<QToolButton>(f, "BtnArquivoOrdalo")->click();
    };
    // A missing file in an existing folder serves twice: the picker can still open in that folder,
    // and the import further down is refused.
    edit->setText(QDir(LocalFiscalTables::folder()).filePath("NADA.DB"));
    escolher();
    EXPECT_EQ(titulo, "Selecionar arquivo de clientes do Ordalo");
    EXPECT_EQ(QDir::cleanPath(pasta), QDir::cleanPath(LocalFiscalTables::folder()));
    ASSERT_FALSE(filtros.isEmpty());
    EXPECT_TRUE(filtros.first().startsWith("Arquivos de Cliente/Fornecedor (CFA*.DB"))
        << filtros.first().toStdString();
    EXPECT_TRUE(edit->text().endsWith("NADA.DB")) << "a cancelled picker keeps the file";

    // A file that is not there: refused, the picker gets the focus.
    pushButton("BitBtn3")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Arquivo inválido.");
    EXPECT_EQ(f.focusWidget(), edit);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 0);

    edit->setText(arquivo);
    pushButton("BitBtn3")->click();
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_TRUE(boxes_->last().text.startsWith("Operação concluida.")) << boxes_->last().text.toStdString();
    EXPECT_EQ(scalar("SELECT CECODEMP || '|' || CL_RAZAO FROM CLIENTES").toString(), "0002|CLIENTE BOM");
    EXPECT_EQ(scalar("SELECT CECODEMP || '|' || FO_RAZAO FROM FORNECEDORES").toString(), "0002|FORN");
    auto* barra = control<QProgressBar>(f, "PbImportacao");
    EXPECT_EQ(barra->maximum(), 3) << "the rows plus one";
    EXPECT_EQ(barra->value(), 2) << "one step per row";
    EXPECT_FALSE(control<QGroupBox>(f, "GbProgresso")->isVisible()) << "the panel is hidden afterwards";
    EXPECT_EQ(f.QuCodigo->state(), State::Browse) << "the import leaves the configuration row alone";

    // Without the rights to include and edit, nothing is imported.
    exec("DELETE FROM CLIENTES");
    exec("DELETE FROM FORNECEDORES");
    test::LoggedUserSession ana(7);
    direitosDeAna("S", "N");
    auto& g = abrir();
    control<QLineEdit>(g, "EdArquivoOrdalo")->setText(arquivo);
    // The handler is called directly, since the button is disabled for ANA, who may include but
    // not edit. The box count stays at 2, so it stops without a message.
    g.BitBtn3Click();
    EXPECT_EQ(boxes_->count(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES").toInt(), 0);
}

}  // namespace
}  // namespace kv::registries
