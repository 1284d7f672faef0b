/*
 * Drives the service order forms as a user would, setting fields, firing their signals and
 * pressing their buttons, then checks the widgets and the rows left in the database. Modal dialogs
 * are handled by a driver function given to ModalRunner, message boxes by a scripted answerer and
 * searches by a row chosen beforehand, so these must be set up before the action that needs them.
 * Printed reports end in a preview hook that records page counts. Rights, the preview hook and the
 * company settings are shared outside the forms, so a test that changes them affects whatever runs
 * next unless they are put back.
 */
#include "SalesFixture.h"
#include "sales/ServiceOrders.h"
#include "sales/forms/CommissionPreview.h"
#include "sales/forms/TfrmCadItemOS.h"
#include "sales/forms/TfrmCadMotReprov.h"
#include "sales/forms/TfrmCadOrdemServico.h"
#include "sales/forms/TfrmOrdemServico.h"
#include "sales/forms/TfrmParamRelOS.h"
#include "support/ScriptedAnswerer.h"
#include "support/SearchDriving.h"
#include "ui/ReportDocument.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <tuple>

namespace kv::sales {
namespace {

// The service order forms on client 1 (reduced code 00012) of the sales fixture.
class ServiceOrderFormsTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        // MATCHING updates the company's row if it exists and inserts one otherwise, so the suffix
        // AB is in place either way.
        exec("UPDATE OR INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, OS_SUFIXO) VALUES (1, '0001', 'AB') "
             "MATCHING (CECODEMP)");
        exec("INSERT INTO MOTIVO_REPROVACAO (MR_CODIGO, MR_DESCR) VALUES (5, 'CARO')");
        configuracaoEmpresa().EM_CLIENTECOD = "0001";
        // The hook captures this test object, so TearDown takes it out before the object is gone.
        setPreviewDeVendas([this](const ui::ReportDocument& d) { previews << d.pageCount(); });
    }
    void TearDown() override
    {
        setPreviewDeVendas({});
        SalesFixture::TearDown();
    }
    static void cliente(TfrmCadOrdemServico& f)
    {
        // Setting text from code does not emit editingFinished, so the signal that makes the form
        // look the client up is sent by hand.
        f.edCliente->setText("00012");
        emit f.edCliente->editingFinished();
    }
    QList<int> previews;
};

TEST_F(ServiceOrderFormsTest, NewOrderSavesAndBeginsTheNext)
{
    kv::test::ScriptedAnswerer answers;
    TfrmCadOrdemServico f;
    f.incluir();
    EXPECT_EQ(f.edNumero->text(), "1");
    EXPECT_EQ(f.edSufixo->text(), "AB");
    EXPECT_EQ(f.edDataCad->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    // The form cannot be left by its exit button while an order is being edited.
    EXPECT_FALSE(f.btSair->isEnabled());
    cliente(f);
    EXPECT_EQ(f.edCliente->text(), "00012");

    // A client alone is not enough. The refusal also turns to the page where the missing entry
    // belongs.
    EXPECT_FALSE(f.gravar());
    EXPECT_EQ(answers.last().text, "Favor preencher descrição ou incluir um item.");
    EXPECT_EQ(f.paginas->tabText(f.paginas->currentIndex()), "Descrição");

    f.teDescricao->setPlainText("Troca de tela");
    ASSERT_TRUE(f.gravar());
    EXPECT_EQ(scalar("select count(*) from ORDEMSERVICO").toInt(), 1);
    // Stored as rich text, read back as its text.
    const int k = scalar("select OS_CODIGO from ORDEMSERVICO").toInt();
    EXPECT_EQ(ServiceOrders::textoVazio(ServiceOrders::carregar(k).header.value("OS_DESCRI").toString()), false);
    // The column holds the markup, so the plain text typed above would not be found by a direct
    // comparison with it.
    EXPECT_TRUE(scalar("select OS_DESCRI from ORDEMSERVICO").toString().startsWith("{\\rtf"));
    // Straight into the next order.
    EXPECT_TRUE(f.editando());
    EXPECT_EQ(f.edNumero->text(), "2");
    EXPECT_EQ(f.edSufixo->text(), "AB");
    EXPECT_TRUE(f.teDescricao->toPlainText().isEmpty());

    // A second form has nothing left over from typing, so what it shows must come from the stored
    // row.
    TfrmCadOrdemServico g;
    g.LocalizarRegistro(k);
    EXPECT_EQ(g.teDescricao->toPlainText(), "Troca de tela");
    EXPECT_EQ(g.edCliente->text(), "00012");
}

TEST_F(ServiceOrderFormsTest, FailedSaveKeepsWhatWasTyped)
{
    kv::test::ScriptedAnswerer answers;
    // The entries pass the form's own checks and the database refuses the insert, which tests the
    // path after validation. The form must stay in editing with its fields untouched, so that the
    // user can try again.
    exec("CREATE EXCEPTION E_OS_TESTE 'recusada'");
    exec("CREATE TRIGGER T_OS_TESTE FOR ORDEMSERVICO ACTIVE BEFORE INSERT POSITION 5 AS BEGIN EXCEPTION E_OS_TESTE; END");
    TfrmCadOrdemServico f;
    f.incluir();
    cliente(f);
    f.teDescricao->setPlainText("Ventilador");
    f.edSerie->setText("SN-1");
    EXPECT_FALSE(f.gravar());
    EXPECT_EQ(answers.last().text, "Não foi possível gravar o registro !");
    EXPECT_TRUE(f.editando());
    EXPECT_EQ(f.teDescricao->toPlainText(), "Ventilador");
    EXPECT_EQ(f.edSerie->text(), "SN-1");
    EXPECT_EQ(f.edCliente->text(), "00012");
}

TEST_F(ServiceOrderFormsTest, ItemDialogAndStatuses)
{
    kv::test::ScriptedAnswerer answers;
    TfrmCadOrdemServico f;
    f.incluir();
    cliente(f);
    // Two items through the insert dialog, then one rejected without a reason.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& item = dynamic_cast<TfrmCadItemOS&>(d);
        item.show();
        // Modo carries the number given to abrirItem: 1 inserts. Anything else here is the
        // rejection opened with 3 further down.
        if (item.Modo == 1) {
            for (const char* codigo : {"71", "72"}) {
                item.edCodigo->setText(codigo);
                item.edQtde->setText("2");
                item.edValor->setText("10,50");
                // Confirming in insert mode takes the item into the order and leaves the dialog
                // ready for another, so both codes go in during one opening.
                item.confirmar();
            }
            // Leaving with Rejected does not undo the items already confirmed; the order has two
            // afterwards.
            return int(QDialog::Rejected);
        }
        item.confirmar();  // no reason
        EXPECT_EQ(answers.last().text, "Favor selecionar motivo da Reprovação");
        item.edMotivo->setText("5");
        // The reason's code was set from code, so its lookup is called directly before the second
        // confirmation.
        item.validarMotivo();
        item.confirmar();
        return item.result();
    });
    f.abrirItem(1);
    ASSERT_EQ(f.ordem().itens.size(), 2);
    EXPECT_EQ(textOf(f.ordem().itens[1], "Servico"), "MONTAGEM");
    EXPECT_EQ(f.gridItens->item(0, 1)->text(), "Aguardando Aprovação");
    // abrirItem(3) works on the current row, so the first item has to be selected before it.
    f.gridItens->setCurrentCell(0, 0);
    f.abrirItem(3);
    EXPECT_EQ(textOf(f.ordem().itens[0], "OSI_STATUS"), "2");
    // The first item is rejected with status 2 and keeps it; the second goes from waiting to
    // approved.
    f.aprovarTodos();
    EXPECT_EQ(f.gridItens->item(0, 1)->text(), "Reprovado");
    EXPECT_EQ(f.gridItens->item(1, 1)->text(), "Aprovado");
    // Until here the items live in the form's order. The new order has no key before it is saved,
    // so the join below finds both rows only if they received the header's key.
    ASSERT_TRUE(f.gravar());
    // The items went in with the new header's key.
    EXPECT_EQ(scalar("select count(*) from ORDEMDESERVICO_ITENS i join ORDEMSERVICO o on o.OS_CODIGO = i.OS_CODIGO")
                  .toInt(),
              2);
}

// "Concluir Todos" opens the registry only for orders "Em Análise"; a
// cancelled one leaves its order as it was and the next one is still offered.
TEST_F(ServiceOrderFormsTest, CompleteAllGoesOnAfterACancel)
{
    kv::test::ScriptedAnswerer answers;
    // Orders 1 and 3 get status 0 and order 2 gets status 2. The marker %1 is filled in twice, so
    // key and number are equal.
    for (int k : {1, 2, 3})
        exec(QString("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS, OS_DESCRI) VALUES (%1, %1, 1, "
                     "'%2', 'x')")
                 .arg(k)
                 .arg(k == 2 ? "2" : "0"));
    TfrmOrdemServico m;
    m.filtrar();
    ASSERT_EQ(m.linhas().size(), 3);
    QList<int> abertos;
    ModalRunner::setDriver([&](QDialog& d) {
        auto& f = dynamic_cast<TfrmCadOrdemServico&>(d);
        // Records which orders were opened and in what sequence, for the comparison after the run.
        abertos << integerOf(f.ordem().header, "OS_CODIGO");
        // The form comes up with the completed status already chosen, on the page where the
        // delivery data is entered.
        EXPECT_EQ(f.cbStatus->currentText(), "Concluído");
        EXPECT_EQ(f.paginas->tabText(f.paginas->currentIndex()), "Serviço");
        // The first opening is order 1, which is cancelled; the second is order 3, which is filled
        // in and saved.
        if (abertos.size() == 1)
            return int(QDialog::Rejected);
        // Status 4 is refused without a delivery date, a delivery time and the executed service,
        // so the three are entered before saving.
        f.edEntData->setText("05/05/2026");
        f.edEntHora->setText("10:00");
        f.teServico->setPlainText("Trocado");
        f.gravar();
        return f.result();
    });
    m.concluirTodos();
    EXPECT_EQ(abertos, (QList<int>{1, 3}));
    // Order 1 stays at 0 after the cancel, order 2 was not offered, and order 3 reached 4.
    EXPECT_EQ(coluna("select OS_STATUS from ORDEMSERVICO order by OS_CODIGO"), (QStringList{"0", "2", "4"}));
    // The defaults no longer list the completed order.
    EXPECT_EQ(m.linhas().size(), 2);
}

TEST_F(ServiceOrderFormsTest, ManagementStatusesAndPrint)
{
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS) VALUES (1, 1, 1, '4')");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS) VALUES (11, 1, 71, '0')");
    TfrmOrdemServico m;
    // The default list leaves completed orders out, so status 4 is asked for explicitly to get
    // this one.
    m.rbStatus[4]->setChecked(true);
    m.filtrar();
    ASSERT_EQ(m.itens().size(), 1);
    m.Status(3);  // back from "Concluído", no dates asked
    EXPECT_EQ(scalar("select OS_STATUS from ORDEMSERVICO").toString(), "3");
    m.StatusI(2);
    EXPECT_EQ(m.gridItens->item(0, 1)->text(), "Reprovado");

    // The parameter dialog is modal too: the driver picks the summary layout, prints, and then
    // closes the dialog as a user would after the preview.
    ModalRunner::setDriver([&](QDialog& d) {
        auto& p = dynamic_cast<TfrmParamRelOS&>(d);
        p.show();
        p.rbSintetico->setChecked(true);
        p.imprimir();
        return int(QDialog::Rejected);
    });
    m.imprimir();
    // One preview of one page: both copies of the summary share a sheet.
    EXPECT_EQ(previews, (QList<int>{1}));
    // Opened again, the dialog offers the layout chosen last.
    TfrmParamRelOS p;
    p.show();
    EXPECT_TRUE(p.rbSintetico->isChecked());
}

TEST_F(ServiceOrderFormsTest, RejectionReasonRegistry)
{
    kv::test::ScriptedAnswerer answers;
    TfrmCadMotReprov f;
    // The reason inserted by SetUp is listed as soon as the form is built.
    ASSERT_EQ(f.grade->rowCount(), 1);
    f.incluir();
    EXPECT_FALSE(f.gravar());
    EXPECT_EQ(answers.last().text, "Descrição de Motivo vazia ou inválida...");
    f.edDescricao->setText("SEM PECA");
    ASSERT_TRUE(f.gravar());
    EXPECT_EQ(f.grade->rowCount(), 2);
    EXPECT_TRUE(f.btGravar->isEnabled());  // the next reason is begun at once
    // The new reason's key is drawn on saving and not known here, so the query leaves out the one
    // from SetUp.
    EXPECT_EQ(scalar("select MR_DESCR from MOTIVO_REPROVACAO where MR_CODIGO <> 5").toString(), "SEM PECA");
}

// The searches of the order form: client, contact and technician by their
// buttons or F2, each chosen row read back into its field and name.
TEST_F(ServiceOrderFormsTest, OrderFormSearchesFillTheirFields)
{
    kv::test::ScriptedAnswerer answers;
    exec("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) VALUES (1, 3, 'MARIA')");
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (8, 'PAULO')");
    TfrmCadOrdemServico f;
    f.incluir();
    // The search buttons are actions that the form does not expose as members, so they are found
    // by object name. A renamed action gives null, which the assertion below catches before
    // anything is triggered.
    auto botao = [&](const char* nome) { return f.findChild<QAction*>(QString::fromLatin1(nome)); };
    ASSERT_TRUE(botao("SpBtCliente") && botao("SpBtContato") && botao("SpBtTecnico"));

    // No client yet: the contact search is refused.
    botao("SpBtContato")->trigger();
    EXPECT_EQ(answers.last().text, "Favor Selecionar um Cliente");

    // Chooses the row, by key column and value, for the search that opens next, so it has to
    // precede the key press. The field then shows the reduced code 00012, not the key 1.
    kv::test::escolherNaPesquisa("CFCODIGO", 1);
    kv::test::pressKey(f.edCliente, Qt::Key_F2);
    EXPECT_EQ(f.edCliente->text(), "00012");
    kv::test::escolherNaPesquisa("CC_REGISTRO", 3);
    botao("SpBtContato")->trigger();
    EXPECT_EQ(f.edContato->text(), "3");
    EXPECT_EQ(f.lbContato->text(), "MARIA");
    kv::test::escolherNaPesquisa("US_REGISTRO", 8);
    kv::test::pressKey(f.edTecnico, Qt::Key_F2);
    EXPECT_EQ(f.edTecnico->text(), "8");
    EXPECT_EQ(f.lbTecnico->text(), "PAULO");

    f.teDescricao->setPlainText("Revisão");
    ASSERT_TRUE(f.gravar());
    // In SQL a null in a concatenation makes the whole result null, so this one string shows that
    // the client, contact and technician keys were all stored.
    EXPECT_EQ(scalar("select CFCODIGO || '/' || CC_REGISTRO || '/' || OS_CODUS_TECNICO from ORDEMSERVICO")
                  .toString(),
              "1/3/8");
    // A new client search takes the contact away.
    f.edContato->setText("3");
    kv::test::escolherNaPesquisa("CFCODIGO", 1);
    botao("SpBtCliente")->trigger();
    EXPECT_TRUE(f.edContato->text().isEmpty());
}

// The toolbars follow the rights of the running menu item.
TEST_F(ServiceOrderFormsTest, ToolbarsFollowTheMenuItemRights)
{
    users::Rights r;
    r.Incluir = true;
    r.Localizar = true;
    // Assigning through the base reference replaces just the rights and leaves the other members
    // of the module configuration alone. It is done before the forms are built, since they take
    // their rights from there.
    static_cast<users::Rights&>(users::configModulos()) = r;
    TfrmCadOrdemServico f;
    TfrmCadMotReprov m;
    // The same four buttons are checked on both forms: insert and locate follow the two rights
    // granted, edit and delete stay off.
    for (auto [incluir, editar, excluir, localizar] :
         {std::tuple{f.btIncluir, f.btEditar, f.btExcluir, f.btLocalizar},
          std::tuple{m.btIncluir, m.btEditar, m.btExcluir, m.btLocalizar}}) {
        EXPECT_TRUE(incluir->isEnabled());
        EXPECT_FALSE(editar->isEnabled());
        EXPECT_FALSE(excluir->isEnabled());
        EXPECT_TRUE(localizar->isEnabled());
    }
    // An opener that hands rights over replaces them; editing disables all.
    users::Rights todos{true, true, true, true};
    f.setDireitos(todos);
    EXPECT_TRUE(f.btExcluir->isEnabled());
    // Full rights do not keep the insert button on during an edit.
    f.incluir();
    EXPECT_FALSE(f.btIncluir->isEnabled());
    // The rights are global, so they go back to the default for the tests that follow.
    static_cast<users::Rights&>(users::configModulos()) = users::Rights();
}

// The item dialog searches services or products by the kind chosen, and the
// reason from its field, the quantity or the value.
TEST_F(ServiceOrderFormsTest, ItemDialogSearches)
{
    kv::test::ScriptedAnswerer answers;
    configuracaoEmpresa().EM_PRODUTOCOD = "0001";
    TfrmCadItemOS item;
    item.show();
    QStringList tabelas;
    // The list gathers one entry for each search, so its size at the end shows that three searches
    // ran. This first one finds a service without the kind being touched, so services are the
    // initial choice.
    kv::test::escolherNaPesquisa("PR_REGISTRO", 72, &tabelas);
    item.findChild<QAction*>("SpBtCodigo")->trigger();
    EXPECT_EQ(item.edCodigo->text(), "000072");
    EXPECT_EQ(item.lbDescricao->text(), "MONTAGEM");
    // The kind is switched before searching, because the same code field looks for products from
    // here on.
    item.rbProdutos->setChecked(true);
    kv::test::escolherNaPesquisa("PR_REGISTRO", 71, &tabelas);
    kv::test::pressKey(item.edCodigo, Qt::Key_F2);
    EXPECT_EQ(item.lbDescricao->text(), "PARAFUSO");
    // The row behind the dialog follows the second choice, replacing the 72 of the first.
    EXPECT_EQ(textOf(item.item, "PR_REGISTRO"), "71");

    kv::test::escolherNaPesquisa("MR_CODIGO", 5, &tabelas);
    kv::test::pressKey(item.edQtde, Qt::Key_F2);
    EXPECT_EQ(item.edMotivo->text(), "5");
    EXPECT_EQ(item.lbMotivo->text(), "CARO");
    EXPECT_EQ(textOf(item.item, "MR_CODIGO"), "5");
    EXPECT_EQ(tabelas.size(), 3);
    EXPECT_EQ(answers.count(), 0);

    // Entering an empty quantity proposes 1.
    item.edQtde->clear();
    // The focus event is sent directly, so the result does not depend on the window really getting
    // the focus.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(item.edQtde, &entra);
    EXPECT_EQ(item.edQtde->text(), "1");
    // Closing asks first; No keeps the dialog open.
    answers.reply(MessageButton::No);
    item.reject();
    EXPECT_EQ(answers.last().text, "Deseja sair sem gravar o registro?");
    EXPECT_TRUE(item.isVisible());
    // The cancel button closes without a question: the count below is still the one from reject().
    item.btCancelar->click();
    EXPECT_FALSE(item.isVisible());
    EXPECT_EQ(answers.count(), 1);
}

// Entering an empty time field proposes the time of now; a time there stays.
TEST_F(ServiceOrderFormsTest, TimeFieldsProposeNowWhenEmpty)
{
    TfrmCadOrdemServico f;
    f.incluir();
    f.edPrevHora->setText("09:30");
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.edPrevHora, &entra);
    EXPECT_EQ(f.edPrevHora->text(), "09:30");
    QApplication::sendEvent(f.edConcHora, &entra);
    // The clock moves on during the test, so the shape of the proposed time is checked and not its
    // value.
    EXPECT_TRUE(QTime::fromString(f.edConcHora->text(), "hh:mm").isValid())
        << f.edConcHora->text().toStdString();

    // The forecast proposes the priority only while none is chosen.
    const QString daqui2 = QDate::currentDate().addDays(2).toString("dd/MM/yyyy");
    f.cbPrioridade->setCurrentIndex(2);
    f.edPrevData->setText(daqui2);
    emit f.edPrevData->editingFinished();
    EXPECT_EQ(f.cbPrioridade->currentText(), "Baixa");
    f.cbPrioridade->setCurrentIndex(-1);
    emit f.edPrevData->editingFinished();
    EXPECT_EQ(f.cbPrioridade->currentText(), "Alta");
}

// The management form's client and reason searches feed its filter.
TEST_F(ServiceOrderFormsTest, ManagementSearches)
{
    exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_FANTASIA) VALUES (2, '0001', "
         "'00020', "
         "'BETA SA', 'BETA')");
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS) VALUES (1, 1, 1, '0')");
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, CFCODIGO, OS_STATUS) VALUES (2, 2, 2, '0')");
    // Reason 5 hangs on an item of order 2, so client 2 and reason 5 each lead to that order
    // alone.
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, MR_CODIGO) "
         "VALUES (21, 2, "
         "72, '2', 5)");
    TfrmOrdemServico m;
    kv::test::escolherNaPesquisa("CFCODIGO", 2);
    kv::test::pressKey(m.edCliente, Qt::Key_F2);
    EXPECT_EQ(m.edCliente->text(), "00020");
    EXPECT_EQ(m.lbCliente->text(), "BETA");
    // The field shows the reduced code while the filter keeps the client's key; the two must not
    // be mixed up.
    EXPECT_EQ(m.CodigoCliente, "2");
    m.filtrar();
    ASSERT_EQ(m.linhas().size(), 1);
    EXPECT_EQ(textOf(m.linhas()[0], "OS_CODIGO"), "2");
    // A cancelled search takes the client filter away.
    kv::test::escolherNaPesquisa("CFCODIGO", QVariant());
    m.findChild<QAction*>("SpBtCliente")->trigger();
    EXPECT_TRUE(m.CodigoCliente.isEmpty());

    kv::test::escolherNaPesquisa("MR_CODIGO", 5);
    kv::test::pressKey(m.edMotivo, Qt::Key_F2);
    EXPECT_EQ(m.edMotivo->text(), "5");
    // With the client filter gone, the reason alone has to narrow the list to order 2.
    m.filtrar();
    ASSERT_EQ(m.linhas().size(), 1);
    EXPECT_EQ(textOf(m.linhas()[0], "OS_CODIGO"), "2");
}

TEST_F(ServiceOrderFormsTest, RejectionReasonLocate)
{
    exec("INSERT INTO MOTIVO_REPROVACAO (MR_CODIGO, MR_DESCR) VALUES (9, 'ATRASO')");
    TfrmCadMotReprov f;
    kv::test::escolherNaPesquisa("MR_CODIGO", 9);
    f.localizar();
    // Without a current row, item() would return null and the next line would dereference it.
    ASSERT_GE(f.grade->currentRow(), 0);
    EXPECT_EQ(f.grade->item(f.grade->currentRow(), 1)->text(), "ATRASO");
}

TEST_F(ServiceOrderFormsTest, Shots)
{
    users::Rights todos{true, true, true, true};
    exec("INSERT INTO ORDEMSERVICO (OS_CODIGO, OS_NUMERO, OS_SUFIXO, CFCODIGO, OS_STATUS, OS_PRIOR, OS_DESCRI) "
         "VALUES (1, 7, 'AB', 1, '0', '1', 'Troca de tela')");
    exec("INSERT INTO ORDEMDESERVICO_ITENS (OSI_CODIGO, OS_CODIGO, PR_REGISTRO, OSI_STATUS, OSI_OBS) VALUES (11, 1, 72, "
         "'1', 'Urgente')");
    TfrmCadOrdemServico f;
    f.setDireitos(todos);
    f.LocalizarRegistro(1);
    f.paginas->setCurrentIndex(2);
    // Pictures are taken when KV_SHOTS is set. Otherwise the first call reports false and the test
    // is skipped, so it makes no claim about the forms' contents.
    if (!kv::test::takeShot(f, "TfrmCadOrdemServico"))
        GTEST_SKIP() << "KV_SHOTS not set";
    TfrmOrdemServico m;
    m.filtrar();
    kv::test::takeShot(m, "TfrmOrdemServico");
    TfrmCadItemOS i;
    kv::test::takeShot(i, "TfrmCadItemOS");
    TfrmParamRelOS p;
    kv::test::takeShot(p, "TfrmParamRelOS");
    TfrmCadMotReprov mr;
    mr.setDireitos(todos);
    kv::test::takeShot(mr, "TfrmCadMotReprov");
    // The form still shows order 1, so the picture of a new order is taken last, after that
    // content has been replaced.
    f.incluir();
    f.paginas->setCurrentIndex(0);
    kv::test::takeShot(f, "TfrmCadOrdemServico_incluir");
}

}  // namespace
}  // namespace kv::sales
