/*
 * Drives the fixed revenue window as a user would, by typing into fields, leaving them and
 * pressing buttons, and compares what it shows with the entry it holds and the rows in the
 * database. Leaving the client field loads that client's entry or starts a new one; items are then
 * posted one by one into memory, and the save button writes entry and items together. Message
 * boxes go to a scripted answerer, so the number of messages tells whether a step was accepted,
 * and tests clear it before a step they want to count.
 */
#include "RecurringFixture.h"

#include "db/DataSet.h"
#include "finance/recurring/forms/RecurringForms.h"
#include "finance/recurring/forms/TFrmFixosReceitas.h"
#include "finance/recurring/forms/TFrmIndicesEconomicos.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/TConfigModulos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

using test::leaveEdit;

class FixedRevenuesFormTest : public RecurringTest {
protected:
    // The window is a member of the fixture, so it is constructed before this runs and before the
    // rows below exist. Whatever it shows of them has to be read later, when a field is left or an
    // entry loaded.
    void SetUp() override
    {
        RecurringTest::SetUp();
        cliente(1, "00001", "PADARIA");
        cliente(2, "00002", "MERCADO");
        exec(QStringLiteral("update CLIENTES set CL_EMAIL_NEW = 'contas@padaria.com.br' where CFCODIGO = 1"));
        produto(7, "000012", "MANUTENCAO");
        // This service code exists in company 0002 alone; the first test posts it to get an item
        // with key 0.
        insert("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (8, '0002', "
               "'000345', 'SO NA OUTRA')",
               {});
        // With both search hooks empty, no test here passes through the service or client search.
        // The index search gets its own hook in the test that needs it.
        form.pesquisaServico = nullptr;
        form.pesquisaCliente = nullptr;
        form.show();  // a hidden window gets no focus events
    }
    // Types the item's service and value and posts it.
    void postar(const char* servico, const char* valor)
    {
        // The service field has to be left, as that is when its code is padded and looked up; the
        // value is read straight from the field when the item is posted.
        form.EditProduto->setText(QString::fromLatin1(servico));
        leaveEdit(form.EditProduto);
        form.EdValor->setText(QString::fromLatin1(valor));
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        // The last message is read just when there is one.
        ASSERT_TRUE(form.PostarItem()) << (respostas().count() ? respostas().last().text.toStdString() : "");
    }
    // Works while no entry is open: a loaded one keeps the client field disabled until it is
    // saved, cancelled or deleted.
    void carregar(const char* reduzido)
    {
        form.EditCliente->setText(QString::fromLatin1(reduzido));
        leaveEdit(form.EditCliente);
    }

    // The fixture's own answerer of message boxes.
    test::ScriptedAnswerer& respostas() { return *boxes_; }
    TFrmFixosReceitas form;
};

TEST_F(FixedRevenuesFormTest, TheClientRegistryOpensItsClientsEntryAndTheSaveWritesIt)
{
    installRecurringForms();
    ASSERT_NE(ui::RegisterForms::find(QStringLiteral("TFrmFixosReceitas")), nullptr);
    FixedRevenuesRequest pedido;
    pedido.cliente = 1;
    pedido.doCadastroCliente = true;
    // SetUp has already shown the window. It is hidden so that the request is in place before the
    // next show, and the events are processed afterwards so that anything queued by the opening
    // has run before the checks.
    form.hide();
    form.applyRequest(pedido);
    form.show();
    QApplication::processEvents();

    EXPECT_EQ(form.EditCliente->text(), QStringLiteral("00001"));
    EXPECT_EQ(form.LbCliente->text(), QStringLiteral("PADARIA"));
    EXPECT_TRUE(form.carregado());
    EXPECT_TRUE(form.editandoItem()) << "a new item is started";
    // Client and exit button are locked while the entry is open; the save below unlocks the exit
    // again.
    EXPECT_FALSE(form.EditCliente->isEnabled());
    EXPECT_FALSE(form.BtnSair->isEnabled());
    EXPECT_EQ(form.EdEmail->text(), QStringLiteral("contas@padaria.com.br")) << "the client's e-mail";
    EXPECT_TRUE(form.CkAtivo->isChecked());
    EXPECT_TRUE(form.CkContrato->isChecked());

    // "12" is shown 000012; a code only another company has passes, key 0.
    postar("12", "150,25");
    // The item holds the product's key, 7, not the typed code 12.
    EXPECT_EQ(form.entrada().itens[0].produto, 7);
    form.NovoItem();
    // Typed and left by hand first, so that the padded text can be seen before postar types the
    // code again.
    form.EditProduto->setText(QStringLiteral("345"));
    leaveEdit(form.EditProduto);
    EXPECT_EQ(form.EditProduto->text(), QStringLiteral("000345"));
    postar("345", "10");
    EXPECT_EQ(form.entrada().itens[1].produto, 0);
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(form.DBGrid1->model()->index(0, 2).data().toString(), QStringLiteral("150,25"));

    form.BtnGravarClick();
    // gtest evaluates the streamed text only when the check fails, which is when there is a last
    // message to read.
    EXPECT_EQ(respostas().count(), 0) << respostas().last().text.toStdString();
    EXPECT_FALSE(form.carregado()) << "idle after the save";
    EXPECT_TRUE(form.BtnSair->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select CECODEMP || '/' || CFCODIGO from FIXOS_RECEITAS")).toString(),
              QStringLiteral("0001/1"));
    // Both items carry the client's e-mail although the test typed none, and the service of the
    // other company is stored with key 0.
    EXPECT_EQ(scalar(QStringLiteral("select list(IT_REGISTRO || ':' || PR_REGISTRO || ':' || cast(IT_VALOR as "
                                    "varchar(20)) || ':' || IT_EMAIL, ' ') from (select * from "
                                    "FIXOS_RECEITAS_ITENS order by IT_REGISTRO)"))
                  .toString(),
              QStringLiteral("1:7:150.2500:contas@padaria.com.br 2:0:10.0000:contas@padaria.com.br"));
    // One log row for the entry and one for each of its two items.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from TABLOG where NOME_TABELA starting with 'FIXOS_RECEITAS'"))
                  .toInt(),
              3);

    // Loaded again: the stored entry with its items, its number shown.
    carregar("1");
    EXPECT_EQ(form.EditCliente->text(), QStringLiteral("00001"));
    EXPECT_EQ(form.DBEdit1->text(), QStringLiteral("1"));
    EXPECT_EQ(form.DBGrid1->model()->rowCount(), 2);
    // Unlike a new entry, a stored one with items opens without an item being edited.
    EXPECT_FALSE(form.editandoItem());
}

TEST_F(FixedRevenuesFormTest, CodesAndMonthButtons)
{
    carregar("2");
    ASSERT_TRUE(form.carregado());

    // A revenue code not of six digits is rewritten, not looked up.
    form.MaskEdit1->setText(QStringLiteral("12"));
    leaveEdit(form.MaskEdit1);
    // The first group is padded on the left and the missing second group filled with zeros: 12
    // becomes 012.000.
    EXPECT_EQ(form.MaskEdit1->text(), QStringLiteral("012.000"));
    EXPECT_EQ(respostas().count(), 0);

    form.BtnSelecionarMesesClick();
    for (QCheckBox* c : form.CkMeses)
        EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(form.CkContrato->isChecked()) << "selecting leaves the contract flag";
    form.BtnDesmarcarMesesClick();
    for (QCheckBox* c : form.CkMeses)
        EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(form.CkContrato->isChecked()) << "clearing clears the contract flag too";
    // The active flag belongs to neither button and survives both.
    EXPECT_TRUE(form.CkAtivo->isChecked());

    // Unknown seller, index and operation codes: the notice, nothing kept.
    for (QLineEdit* e : {form.EditVendedor1, form.EditMoeda, form.MaNo_Registro}) {
        // Cleared for each field, so that the count of 1 below belongs to this code alone.
        respostas().clear();
        e->setText(QStringLiteral("99"));
        leaveEdit(e);
        ASSERT_EQ(respostas().count(), 1) << e->objectName().toStdString();
        EXPECT_EQ(respostas().last().text, QString::fromUtf8("Registro não encontrado!"));
        EXPECT_EQ(respostas().last().kind, MessageKind::Information);
    }
}

// The list is the user's grid 82 with its column operations beside "Ver
// Log", inactive items in silver; a new entry shows its number; codes are
// shown as their masks give them; "Sair" after a save closes the window.
TEST_F(FixedRevenuesFormTest, TheEntryAsANewUserSeesIt)
{
    // Code 1.1 has key 50 and operation 0001 has key 1. The fields show the codes, while the saved
    // row is checked for the keys.
    exec(QStringLiteral("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (50, "
                        "'0001', 1, 1, 'Receita de Serviços')"));
    exec(QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO) values (1, '0001', "
                        "'0001', 'Prestação de serviços')"));
    EXPECT_EQ(form.DBGrid1->CodGrid(), 82);
    EXPECT_TRUE(form.DBGrid1->AddMenu());
    QStringList menu;
    // Separators are actions of the menu too, without a text of their own, so they are left out of
    // the comparison.
    for (QAction* a : form.DBGrid1->popupMenu()->actions())
        if (!a->isSeparator())
            menu << a->text();
    EXPECT_EQ(menu, QStringList({QStringLiteral("Ver Log"), QStringLiteral("Remover"), QStringLiteral("Configurar"),
                                 QStringLiteral("Restaurar")}));

    lancamento(2, {item("10.00", 4)});  // takes entry 1
    carregar("1");
    ASSERT_TRUE(form.carregado());
    EXPECT_EQ(form.DBEdit1->text(), QStringLiteral("2")) << "the new entry's number";
    form.MaNo_Registro->setText(QStringLiteral("1"));
    leaveEdit(form.MaNo_Registro);
    EXPECT_EQ(form.MaNo_Registro->text(), QStringLiteral("0001"));
    EXPECT_EQ(form.LbOperacao->text(), QString::fromUtf8("Prestação de serviços"));
    // Six digits make a complete code, so this one is looked up and its description shown, unlike
    // the short code in the previous test.
    form.MaskEdit1->setText(QStringLiteral("001001"));
    leaveEdit(form.MaskEdit1);
    EXPECT_EQ(form.MaskEdit1->text(), QStringLiteral("001.001"));
    EXPECT_EQ(form.LbReceita->text(), QString::fromUtf8("Receita de Serviços"));
    postar("12", "150,25");
    form.NovoItem();
    // Unticked after NovoItem, so it applies to the second item and the first stays active.
    form.CkAtivo->setChecked(false);
    postar("12", "20");
    // Rows follow the order of posting: row 1 is the inactive item and row 0 the active one, which
    // keeps black text.
    const QModelIndex inativo = form.DBGrid1->model()->index(1, 0);
    EXPECT_EQ(inativo.data(Qt::ForegroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(form.DBGrid1->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(form.DBGrid1->model()->index(0, 6).data(Qt::FontRole).value<QFont>().bold()) << "Status";
    EXPECT_EQ(form.DBGrid1->model()->index(1, 6).data().toString(), QStringLiteral("Inativo"));

    form.BtnGravarClick();
    ASSERT_EQ(respostas().count(), 0) << respostas().last().text.toStdString();
    // Entry number 2 as announced before the save, then the keys found for the operation and
    // revenue codes.
    EXPECT_EQ(scalar(QStringLiteral("select FR_REGISTRO || '/' || OD_REGISTRO || '/' || RE_REGISTRO from "
                                    "FIXOS_RECEITAS where CFCODIGO = 1"))
                  .toString(),
              QStringLiteral("2/1/50"));
    // The loaded entry shows its codes the same way.
    carregar("1");
    EXPECT_EQ(form.MaNo_Registro->text(), QStringLiteral("0001"));
    EXPECT_EQ(form.MaskEdit1->text(), QStringLiteral("001.001"));
    form.BtnCancelarClick();

    // The client edit keeps its code; leaving it for "Sair" closes.
    ASSERT_TRUE(form.EditCliente->isEnabled());
    ASSERT_FALSE(form.EditCliente->text().isEmpty());
    // Qt gives keyboard focus to a widget in the active window only, so the window is activated
    // and the events processed before the focus is relied on.
    form.activateWindow();
    form.EditCliente->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(form.EditCliente->hasFocus());
    // Leaving the client field normally loads the entry, and that would disable the exit button
    // just as it is about to be pressed. Moving the focus to that button is the exception, so the
    // click that follows can close the window.
    form.BtnSair->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(form.carregado()) << "the entry is not loaded again";
    EXPECT_TRUE(form.BtnSair->isEnabled());
    form.BtnSair->click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FixedRevenuesFormTest, TheIndexSearchsRegisterOpensTheIndexFormOnTheListsIndex)
{
    installRecurringForms();
    indice(1, "IGPM", 2);
    const int dolar = indice(2, "DOLAR", 1);
    carregar("2");
    ASSERT_TRUE(form.carregado());
    form.NovoItem();

    // The search's "Cadastro" pressed while its list is on the second index.
    QPointer<QWidget> aberto;
    // Plays the part of the search window: its list stands on the second index, its register
    // button opens the index form, and the returned code is the user's choice.
    form.pesquisaIndice = [&] {
        db::DataSet lista(
            QStringLiteral("select IE_REGISTRO, IE_CODIGO from INDICESECONOMICOS order by IE_CODIGO"));
        lista.open();
        // The list is ordered by code, so one step from the first row, IGPM, leads to DOLAR.
        lista.next();
        ui::RegisterForms::Context contexto;
        // The context points to a list that ends with this lambda. The index form therefore has to
        // take the key while it is being opened; handBack is asked for it only after the list is
        // gone.
        contexto.list = &lista;
        aberto =
            ui::RegisterForms::openRegister(QStringLiteral("TFrmIndicesEconomicos"), QString(), contexto);
        return QStringLiteral("2");
    };
    // The key press runs the hook before it returns, so the opened form can be checked right away.
    QTest::keyClick(form.EditMoeda, Qt::Key_F2);
    ASSERT_TRUE(aberto);
    auto* indices = qobject_cast<TFrmIndicesEconomicos*>(aberto.data());
    ASSERT_NE(indices, nullptr);
    EXPECT_EQ(indices->handBack().indiceRegistro, dolar);
    // The index form was opened outside the fixture, so the test destroys it itself.
    delete aberto.data();
    // The code chosen is looked up like a typed one.
    EXPECT_EQ(form.EditMoeda->text(), QStringLiteral("2"));
    EXPECT_EQ(form.LbMoeda->text(), QStringLiteral("DOLAR"));
}

TEST_F(FixedRevenuesFormTest, TheItemToolbarMovesThroughTheItemsAndStopsAtTheEnds)
{
    // The values 10, 20 and 30 identify the rows: row r shows (r + 1) * 10 in the value field.
    lancamento(1, {item("10.00", 4, 0, QDate(2024, 1, 1), true, 7),
                   item("20.00", 4, 0, QDate(2024, 1, 1), true, 7),
                   item("30.00", 4, 0, QDate(2024, 1, 1), true, 7)});
    carregar("1");
    ASSERT_TRUE(form.carregado());
    ASSERT_EQ(form.DBGrid1->model()->rowCount(), 3);
    struct Passo {
        QToolButton* botao;
        int linha;
    };
    // Each step starts where the one before it ended, so their order matters. Next on the last row
    // stays on 2 and previous on the first stays on 0; the final step shows that the list still
    // moves after such a stop.
    for (const Passo& p :
         {Passo{form.TBtnItemUltimo, 2}, Passo{form.TBtnItemProximo, 2}, Passo{form.TBtnItemAnterior, 1},
          Passo{form.TBtnItemPrimeiro, 0}, Passo{form.TBtnItemAnterior, 0}, Passo{form.TBtnItemProximo, 1}}) {
        p.botao->click();
        SCOPED_TRACE(p.botao->objectName().toStdString());
        EXPECT_EQ(form.DBGrid1->currentIndex().row(), p.linha);
        EXPECT_TRUE(form.EdValor->text().startsWith(QString::number((p.linha + 1) * 10)))
            << form.EdValor->text().toStdString();
    }
    // Editing an item keeps the toolbar from leaving it.
    form.EditarItem();
    // Left enabled, the button could move the list to another item in the middle of an edit;
    // cancelling the edit gives it back.
    EXPECT_FALSE(form.TBtnItemPrimeiro->isEnabled());
    form.CancelarItem();
    EXPECT_TRUE(form.TBtnItemPrimeiro->isEnabled());
}

TEST_F(FixedRevenuesFormTest, TheItemListKeepsEachUsersLayout)
{
    // The current user is state shared by the whole program, so it is remembered here and restored
    // at the end for the tests that follow.
    const int antes = users::configModulos().Usuario;
    users::configModulos().Usuario = 5;
    {
        TFrmFixosReceitas f;
        f.DBGrid1->setColumnWidth(1, 333);
        f.DBGrid1->setColumnHidden(2, true);
        // moveSection counts by position on screen. Nothing has been moved yet, so position 7 is
        // still column 7.
        f.DBGrid1->horizontalHeader()->moveSection(7, 0);
        f.close();
    }
    // Eight rows are expected although just columns 1, 2 and 7 were touched, so the layout is not
    // stored as a list of changes.
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from GRIDPERFUSU where CODUSU = 5 and CODGRID = 82")).toInt(),
        8);
    {
        // A second window for the same user, never shown: the stored layout has to be in place
        // once it is constructed.
        TFrmFixosReceitas f;
        EXPECT_EQ(f.DBGrid1->columnWidth(1), 333);
        EXPECT_TRUE(f.DBGrid1->isColumnHidden(2));
        EXPECT_EQ(f.DBGrid1->horizontalHeader()->visualIndex(7), 0) << "Contrato first";
    }
    // Another user sees the list as designed.
    users::configModulos().Usuario = 6;
    TFrmFixosReceitas outro;
    EXPECT_FALSE(outro.DBGrid1->isColumnHidden(2));
    EXPECT_EQ(outro.DBGrid1->horizontalHeader()->visualIndex(7), 7);
    users::configModulos().Usuario = antes;
}

TEST_F(FixedRevenuesFormTest, VerLogShowsTheSavedEntriesOfTheItemTheListIsOn)
{
    lancamento(1, {item("10.00", 4, 0, QDate(2024, 1, 1), true, 7),
                   item("20.00", 4, 0, QDate(2024, 1, 1), true, 7)});
    carregar("1");
    ASSERT_TRUE(form.carregado());
    QList<ui::AuditLogRequest> logs;
    // Takes the place of running the dialog: it notes which log was asked for and closes it at
    // once as rejected.
    ModalRunner::setDriver([&](QDialog& d) {
        logs << dynamic_cast<ui::TfrmAnaliseLog&>(d).data().request();
        return int(QDialog::Rejected);
    });
    form.TBtnItemUltimo->click();
    form.VerLogItem->trigger();
    // The driver holds a reference to the local list above, so it must be removed before the test
    // ends.
    ModalRunner::setDriver({});
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs.first().table, QStringLiteral("FIXOS_RECEITAS_ITENS"));
    // Only the end is compared, because the key text names the entry before the item. Item 2 is
    // the one the last-item button moved to.
    EXPECT_TRUE(logs.first().keyText.endsWith(QStringLiteral("IT_REGISTRO=2")))
        << logs.first().keyText.toStdString();
    // Uses the requested key text as it stands to search the log. A different spelling or field
    // order would open an empty log for a saved item, and would give 0 here.
    EXPECT_EQ(
        scalar(QStringLiteral("select count(*) from TABLOG where NOME_TABELA = 'FIXOS_RECEITAS_ITENS' and "
                              "CHAVE_PRIMARIA = '%1'")
                   .arg(logs.first().keyText))
            .toInt(),
        1)
        << "the key the save logged the item under";
}

TEST_F(FixedRevenuesFormTest, ASecondItemWithTheSameRegistrationDateRepeatsTheFirst)
{
    carregar("2");
    // Values unlike those of a fresh item, so that the copy can be recognised further down.
    form.DtCadastro->setText(QStringLiteral("05/02/2024"));
    form.DtInicio->setText(QStringLiteral("01/03/2024"));
    form.DtTermino->setText(QStringLiteral("31/12/2024"));
    form.CbMesBase->setCurrentIndex(4);
    form.SpVencimento->setValue(20);
    form.CkMeses[2]->setChecked(true);
    postar("12", "1");

    form.NovoItem();
    // Shows that NovoItem itself copies nothing. The repeat comes when the registration date is
    // left holding the same date as the first item.
    EXPECT_EQ(form.SpVencimento->value(), QDate::currentDate().day()) << "a new item starts from today";
    form.DtCadastro->setText(QStringLiteral("05/02/2024"));
    leaveEdit(form.DtCadastro);
    EXPECT_EQ(form.DtInicio->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(form.DtTermino->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(form.CbMesBase->currentIndex(), 4);
    EXPECT_EQ(form.SpVencimento->value(), 20);
    EXPECT_TRUE(form.CkMeses[2]->isChecked());
    // A month that was not ticked in the first item stays clear, so the months are copied one by
    // one and not simply all set.
    EXPECT_FALSE(form.CkMeses[0]->isChecked());
}

TEST_F(FixedRevenuesFormTest, RefusalsAndAFailingSaveWriteNothingAndKeepWhatWasTyped)
{
    // Unknown client: the notice, then the load's refusal; nothing loaded.
    carregar("77");
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Cliente não encontrado!"));
    EXPECT_FALSE(form.carregado());

    // Client 1 has no entry yet, so this starts a new one with its first item being edited, and
    // the cases below work on that item.
    carregar("1");
    respostas().clear();
    // campo names the field that is emptied and texto the refusal it must bring.
    struct Caso {
        const char* campo;
        const char* texto;
    } casos[] = {{"servico", "Necessário informar o produto."},
                 {"cadastro", "Necessário informar a data de cadastro."},
                 {"inicio", "Necessário informar a data de início."}};
    for (const Caso& c : casos) {
        respostas().clear();
        // All three fields are filled again in each round, so exactly one is missing and the
        // message can only be about that one.
        form.EditProduto->setText(QStringLiteral("12"));
        form.DtCadastro->setText(QStringLiteral("01/02/2024"));
        form.DtInicio->setText(QStringLiteral("01/02/2024"));
        if (QLatin1String(c.campo) == QLatin1String("servico"))
            form.EditProduto->clear();
        if (QLatin1String(c.campo) == QLatin1String("cadastro"))
            form.DtCadastro->clear();
        if (QLatin1String(c.campo) == QLatin1String("inicio"))
            form.DtInicio->clear();
        EXPECT_FALSE(form.PostarItem()) << c.campo;
        ASSERT_EQ(respostas().count(), 1) << c.campo;
        EXPECT_EQ(respostas().last().text, QString::fromUtf8(c.texto));
        // A refused item stays open, so the user can complete it and post again.
        EXPECT_TRUE(form.editandoItem());
    }

    exec(QStringLiteral("CREATE EXCEPTION E_TESTE_ITEM 'item recusado'"));
    // Makes the database itself refuse an item with value 13. The entry and the first item are
    // valid, so the save fails partway through.
    exec(QStringLiteral("CREATE TRIGGER T_TESTE_ITEM FOR FIXOS_RECEITAS_ITENS BEFORE INSERT AS BEGIN IF "
                        "(NEW.IT_VALOR = 13) THEN EXCEPTION E_TESTE_ITEM; END"));
    // The last case left the start date empty; without it the next post would be refused.
    form.DtInicio->setText(QStringLiteral("01/02/2024"));
    postar("12", "10");
    form.NovoItem();
    postar("12", "13");
    respostas().clear();
    form.BtnGravarClick();
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_TRUE(respostas().last().text.startsWith(
        QString::fromUtf8("Não foi possível gravar este registro no momento.\n")));
    EXPECT_TRUE(respostas().last().text.contains(QStringLiteral("item recusado")));
    // Nothing remains of the entry or of the item with value 10, which the trigger lets through.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_RECEITAS")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_RECEITAS_ITENS")).toInt(), 0);
    EXPECT_TRUE(form.carregado()) << "the entry stays as typed";
    EXPECT_EQ(form.entrada().itens.size(), 2);

    // Corrected, it saves.
    form.DBGrid1->selectRow(1);
    form.EditarItem();
    form.EdValor->setText(QStringLiteral("14"));
    ASSERT_TRUE(form.PostarItem());
    respostas().clear();
    form.BtnGravarClick();
    EXPECT_EQ(respostas().count(), 0);
    // 10 + 14 = 24: both items are stored once, with nothing left over from the failed attempt.
    EXPECT_EQ(scalar(QStringLiteral("select cast(sum(IT_VALOR) as varchar(20)) from FIXOS_RECEITAS_ITENS"))
                  .toString(),
              QStringLiteral("24.0000"));
}

TEST_F(FixedRevenuesFormTest, TheEntryIsDeletedOnlyOnYes)
{
    lancamento(1, {RecurringTest::item("10", 1), RecurringTest::item("20", 2)});
    carregar("1");
    // The answer is set before the click, as the question is asked and answered within it.
    respostas().reply(MessageButton::No);
    form.BtnExcluirClick();
    EXPECT_FALSE(form.carregado()) << "No still closes the entry";
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_RECEITAS_ITENS")).toInt(), 2);

    // The refusal closed the entry, so it has to be loaded again before it can be deleted.
    carregar("1");
    respostas().reply(MessageButton::Yes);
    form.BtnExcluirClick();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_RECEITAS")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FIXOS_RECEITAS_ITENS")).toInt(), 0)
        << "its items go with it";
}

}  // namespace
}  // namespace kv::finance::recurring
