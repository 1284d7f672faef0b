/*
 * Drives the payables form the way a clerk does, from typed fields through the save, edit and
 * delete handlers, and then checks the stored rows with SQL. Modal dialogs are answered by a
 * callback given to ModalRunner, and message boxes by replies given to boxes_; both must be in
 * place before the click, because the dialog opens and closes within it. The helpers of the test
 * class open a form with rights, fill in a new title or insert a stored one directly. The last
 * test leaves the form aside and checks the shared data module.
 */
#include "PayableTitleFixture.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/TDmPagarTitulos.h"
#include "finance/payables/forms/TFrmLancamentosExistentes.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "finance/receivables/forms/TfrmReceberTitBx.h"
#include "platform/gui/ModalRunner.h"
#include "ui/TKvQuery.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

class PayableTitleSaveFormTest : public test::PayableTitleFixture {
protected:
    // Each call opens another form, which lets a test look at a saved title through a second one.
    // The rights are granted after opening, so the form has to adjust its buttons when setDireitos
    // is called.
    TfrmPagarTit& abrirForm()
    {
        auto& f = abrir<TfrmPagarTit>();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        f.setDireitos(r);
        return f;
    }
    // A title of 1000 for supplier 1, document D600, due on 01/04/2026.
    void novoTitulo(TfrmPagarTit& f)
    {
        // Insert mode comes first, then company before supplier, since a supplier's short code is
        // looked up within a company. Setting a text from code does not move the focus, so the
        // exit handlers that do the lookups are called by hand. The title is left unsaved for the
        // test to finish.
        f.TBtnIncluirClick();
        f.Edt_Empresa->setText(QStringLiteral("1"));
        f.Edt_EmpresaExit();
        f.MaFo_Reduzido->setText(QStringLiteral("1"));
        f.MaFo_ReduzidoExit();
        // In the grid, column 0 takes the expense code and column 2 the line's value, written with
        // the comma as decimal mark.
        f.DBGrid2->item(0, 0)->setText(QStringLiteral("001.002"));
        f.DBGrid2->item(0, 2)->setText(QStringLiteral("1.000,00"));
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), QDate(2026, 3, 1));
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), QDate(2026, 4, 1));
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("D600"));
    }
    void titulo(int registro, int fornecedor)
    {
        // Writes the rows without the form's checks: an open title of 250.75 with one item of the
        // same amount. Document and dates match those of novoTitulo, so saving a new title
        // afterwards meets it as a duplicate.
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_BAIXADO, TI_VLRTITULO, "
               "TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_PARCELA, TI_PARCELATOTAL, US_REGISTRO_LANCAMENTO) VALUES (?, '0001', "
               "?, 'D600', 'N', 250.75, '2026-03-01', '2026-04-01', 1, 1, 0)",
               {registro, fornecedor});
        insert("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO, IT_RECEITA, IT_DESCRICAO, IT_VLRTOTAL) "
               "VALUES (?, 1, 11, '001002', 'MATERIAL DE ESCRITORIO', 250.75)",
               {registro});
    }
    int titulos() { return scalar("select count(*) from FORTITULOS").toInt(); }
};

TEST_F(PayableTitleSaveFormTest, TheDuplicateDialogCancelsEditsOrContinues)
{
    exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', '00002', "
         "'GRAFICA SUL')");
    titulo(600, 2);  // another supplier's title of the same document and due date
    auto& f = abrirForm();
    QStringList vistos;
    const auto responder = [&](TFrmLancamentosExistentes::Escolha escolha) {
        // The callback outlives this lambda, so escolha is captured by value; a reference to the
        // parameter would dangle by the time the dialog opens. What it captures by reference
        // belongs to the test body.
        ModalRunner::setDriver([&, escolha](QDialog& d) {
            // Casting to a reference throws if some other dialog opens, so a wrong dialog cannot
            // pass unnoticed. The labels are read before the click that ends the dialog.
            auto& dialogo = dynamic_cast<TFrmLancamentosExistentes&>(d);
            vistos << dialogo.lbTitulo->text() << dialogo.lbFornecedor->text() << dialogo.lbLancamento->text()
                   << dialogo.gridItens->item(0, 0)->text();
            fotografar(dialogo, "duplicate-dialog");
            QPushButton* b = escolha == TFrmLancamentosExistentes::Cancelar ? dialogo.btnCancelar
                             : escolha == TFrmLancamentosExistentes::Editar ? dialogo.btnEditar
                                                                            : dialogo.btnContinuar;
            b->click();
            return dialogo.result();
        });
    };
    novoTitulo(f);
    responder(TFrmLancamentosExistentes::Cancelar);
    f.BtnGravarClick();
    // Each run of the dialog appends four texts: the message, the supplier, the title's number and
    // the expense code of the first item.
    EXPECT_EQ(vistos, (QStringList{QString::fromUtf8("Foi encontrado 1 lançamento com os mesmos dados abaixo "
                                                     "relacionados:"),
                                   "GRAFICA SUL", "600", "001.002"}));
    // Cancelling leaves the stored title alone and the form still in insert, so the second save
    // below needs no retyping.
    EXPECT_EQ(titulos(), 1);
    EXPECT_TRUE(f.entrada->editando());

    responder(TFrmLancamentosExistentes::Continuar);
    f.BtnGravarClick();
    EXPECT_EQ(titulos(), 2);
    EXPECT_FALSE(f.entrada->editando());

    // Two found now; Editar opens the one shown in edit.
    vistos.clear();
    novoTitulo(f);
    responder(TFrmLancamentosExistentes::Editar);
    f.BtnGravarClick();
    EXPECT_EQ(vistos.value(0), QString::fromUtf8("Foram encontrados 2 lançamentos com os mesmos dados abaixo "
                                                 "relacionados:"));
    // Editar drops the title being typed: the count stays at 2, and the form is now editing the
    // stored title whose number the dialog showed.
    EXPECT_EQ(titulos(), 2);
    EXPECT_TRUE(f.entrada->editando());
    EXPECT_EQ(f.entrada->QuPagarTit->field("TI_REGISTRO").asInteger(), vistos.value(2).toInt());
    // toInt gives 0 for a missing or unreadable text, so without this check the comparison above
    // could pass with zero on both sides.
    EXPECT_NE(vistos.value(2).toInt(), 0);
    // The callback refers to local variables of this test, so it has to be removed before they go
    // out of scope.
    ModalRunner::setDriver({});
}

TEST_F(PayableTitleSaveFormTest, ANewDocumentGoesThroughTheInstalmentDialogByClassName)
{
    // The instalment dialog belongs to receivables and is found by its class name, so its forms
    // must be registered before the first save.
    receivables::installReceivablesForms();
    auto& f = abrirForm();
    novoTitulo(f);
    f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QStringLiteral("77"));
    // Instalment 2 of 3 at 1000 each: the dialog receives 3 x 1000 = 3000 but lists just the
    // instalments from the second on, which makes two rows.
    f.MaParcela->setText(QStringLiteral("002/003"));
    int linhas = 0;
    QString total;
    const auto responder = [&](bool gravar) {
        ModalRunner::setDriver([&, gravar](QDialog& d) {
            auto& dialogo = dynamic_cast<receivables::TfrmGerarTitulo&>(d);
            linhas = dialogo.findChild<QTableWidget*>(QStringLiteral("DG_Dados"))->rowCount();
            fotografar(dialogo, "instalment-dialog");
            dialogo.findChild<QPushButton*>(gravar ? QStringLiteral("BT_Gravar") : QStringLiteral("BtnCancelar"))
                ->click();
            return dialogo.result();
        });
    };
    // Left without confirming: nothing written, the document still in insert.
    responder(false);
    f.BtnGravarClick();
    EXPECT_EQ(linhas, 2);  // instalments 2 and 3 of the 3000 handed over
    EXPECT_EQ(titulos(), 0);
    EXPECT_TRUE(f.entrada->editando());
    responder(true);
    f.BtnGravarClick();
    ModalRunner::setDriver({});
    // No message box may have appeared; if one did, its text is printed with the failure.
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    // The inner query sorts the rows so that the joined text has a fixed order. Each instalment
    // becomes a title of its own for 1000, and its document is the typed 77 followed by the
    // instalment in two digits: 7702 and 7703.
    EXPECT_EQ(scalar("select list(TI_PARCELA || ':' || TI_VLRTITULO || ':' || TI_DUPLICATA, ' ') from "
                     "(select * from FORTITULOS order by TI_PARCELA)")
                  .toString(),
              "2:1000.0000:7702 3:1000.0000:7703");  // no configuration row: no separator
    EXPECT_FALSE(f.entrada->editando());
}

TEST_F(PayableTitleSaveFormTest, APartialSettlementAsksItsChoiceAndWritesTheDifferenceTitle)
{
    receivables::installReceivablesForms();
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_SLDDESPESA, CO_DESDESPESA) VALUES (1, '0001', 11, 13)");
    titulo(600, 1);
    auto& f = abrirForm();
    f.LocalizarRegistro(600);
    f.TBtnEditarClick();
    ASSERT_TRUE(f.entrada->editando());
    // The text and its exit handler play the clerk leaving the date field. Date and settled value
    // are then put straight into the record, and 200.75 against a title of 250.75 leaves 50 open.
    f.DBEdTI_DTABAIXA->setText(QStringLiteral("05/04/2026"));
    f.DBEdTI_DTABAIXAExit();
    f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTABAIXA"), QDate(2026, 4, 5));
    f.entrada->QuPagarTit->setValue(QStringLiteral("TI_VLRBAIXADO"), QVariant::fromValue(d("200.75")));
    ModalRunner::setDriver([&](QDialog& dlg) {
        auto& escolha = dynamic_cast<receivables::TfrmReceberTitBx&>(dlg);
        // Chooses to keep the rest as pending and gives it a due date of its own, 10/05/2026,
        // before confirming.
        escolha.RaPendente->click();
        escolha.MaPendente->setText(QStringLiteral("10/05/2026"));
        escolha.BtnGravar->click();
        return escolha.result();
    });
    f.BtnGravarClick();
    ModalRunner::setDriver({});
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    // The first title keeps its value of 250.75, with 200.75 settled, and is marked settled and
    // pending. The rest, 250.75 - 200.75 = 50, becomes a new open title. Sorting by value puts the
    // original first.
    EXPECT_EQ(scalar("select list(TI_VLRTITULO || ':' || TI_VLRBAIXADO || ':' || TI_BAIXADO || ':' || TI_PENDENTE, ' ') "
                     "from (select * from FORTITULOS order by TI_VLRTITULO desc)")
                  .toString(),
              "250.7500:200.7500:S:S 50.0000:0.0000:N:N");
    EXPECT_EQ(scalar("select TI_DTAVENCIMENTO from FORTITULOS where TI_REGISTRO <> 600").toDate(), QDate(2026, 5, 10));
}

// The clerk who enters a title is stored with it, as receivables do, and
// shown in "Usuário" whenever the title is opened again.
TEST_F(PayableTitleSaveFormTest, ASavedTitleRecordsAndShowsTheUserWhoEnteredIt)
{
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (10, 'ANA')");
    // This setting is shared by the whole program. It goes back to 0 before the title is typed, so
    // the 10 found in the row can only come from the moment the form was opened.
    users::configModulos().Usuario = 10;
    auto& f = abrirForm();
    users::configModulos().Usuario = 0;
    novoTitulo(f);
    f.BtnGravarClick();
    EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
    ASSERT_EQ(titulos(), 1);
    EXPECT_EQ(scalar("select US_REGISTRO_LANCAMENTO from FORTITULOS").toInt(), 10);
    // Opened by another clerk, the title still names who entered it.
    auto& outro = abrirForm();
    // The current user is 0 by now, so the name shown has to come from the number stored with the
    // title.
    outro.LocalizarRegistro(scalar("select TI_REGISTRO from FORTITULOS").toInt());
    EXPECT_EQ(outro.LbUsuario->text(), "ANA");
}

TEST_F(PayableTitleSaveFormTest, ExcluirAsksThenDeletesOrShowsTheRefusal)
{
    titulo(600, 1);
    titulo(601, 1);
    // Makes 601 a settled title, the kind that may not be deleted, and gives it another document
    // so that the two differ.
    exec("UPDATE FORTITULOS SET TI_DUPLICATA = 'D601', TI_BAIXADO = 'S', TI_DTABAIXA = '2026-04-01' "
         "WHERE TI_REGISTRO = 601");
    auto& f = abrirForm();
    f.LocalizarRegistro(601);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    // Box 0 is the question and box 1 the refusal: the settled state is reported only after the
    // clerk has said yes.
    EXPECT_EQ(boxes_->shown().value(1).text, QString::fromUtf8("Favor excluir a baixa antes de excluir o título."));
    EXPECT_EQ(titulos(), 2);

    f.LocalizarRegistro(600);
    boxes_->reply(MessageButton::No);
    f.TBtnExcluirClick();
    EXPECT_EQ(titulos(), 2);
    f.LocalizarRegistro(600);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    // Only 600 is gone, together with its items; the settled 601 stays, and the form no longer
    // holds a title.
    EXPECT_EQ(titulos(), 1);
    EXPECT_EQ(scalar("select count(*) from FORTITITENS where TI_REGISTRO = 600").toInt(), 0);
    EXPECT_FALSE(f.entrada->temTitulo());
}

// A title owes something: lines typed adding up to 0,00 or less are refused
// with the receivables' text and nothing is written.
TEST_F(PayableTitleSaveFormTest, ATitleOfNothingOrLessIsRefusedAndNothingIsSaved)
{
    auto& f = abrirForm();
    // Zero and a negative sum are both refused. The boxes are emptied in each round because the
    // check reads the first text shown.
    for (const char* valor : {"0,00", "-100,00"}) {
        boxes_->clear();
        novoTitulo(f);
        // Replaces the 1.000,00 that novoTitulo typed, so the value is the one thing wrong with
        // the title.
        f.DBGrid2->item(0, 2)->setText(QString::fromLatin1(valor));
        f.BtnGravarClick();
        EXPECT_EQ(textos().value(0), QString::fromUtf8("O valor do título deve ser maior que zero.")) << valor;
        EXPECT_EQ(titulos(), 0) << valor;
        EXPECT_EQ(scalar("select count(*) from FORTITITENS").toInt(), 0) << valor;
        EXPECT_TRUE(f.entrada->editando()) << valor;
        // The refusal leaves the form in insert with the typed data, so it is cancelled before the
        // next round starts a new title.
        f.BtnCancelarClick();
    }
}

// Insert, edit and delete each answer to their own right whichever road
// leads to them (tool button, Insert key), enabled or not: without the
// right the action does nothing and the rows stay as they were.
TEST_F(PayableTitleSaveFormTest, InsertEditAndDeleteEachFollowTheirRight)
{
    struct Caso {
        const char* nome;
        bool incluir, editar, excluir;
    };
    // Every case has the right to find, or the title could not be loaded; beyond that, each grants
    // at most one right, so a handler that checks the wrong one is caught.
    for (const Caso& c : {Caso{"only finding", false, false, false}, Caso{"inserting", true, false, false},
                          Caso{"editing", false, true, false}, Caso{"deleting", false, false, true}}) {
        SCOPED_TRACE(c.nome);
        exec("delete from FORTITITENS");
        exec("delete from FORTITULOS");
        titulo(600, 1);
        // A snapshot of the table as count, number and value, such as "1/600:250.7500". The list
        // of an empty table is null and would turn the whole text into null, hence the coalesce,
        // which leaves "0/".
        const auto linhas = [this] {
            return scalar("select count(*) || '/' || coalesce(list(TI_REGISTRO || ':' || TI_VLRTITULO), '') "
                          "from FORTITULOS")
                .toString();
        };
        EXPECT_EQ(linhas(), "1/600:250.7500");
        auto& f = abrir<TfrmPagarTit>();
        users::Rights r;
        r.Localizar = true;
        r.Incluir = c.incluir;
        r.Editar = c.editar;
        r.Excluir = c.excluir;
        f.setDireitos(r);
        f.LocalizarRegistro(600);
        EXPECT_EQ(f.TBtnIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(f.TBtnEditar->isEnabled(), c.editar);
        EXPECT_EQ(f.TBtnExcluir->isEnabled(), c.excluir);

        // The handler is called even when its button is disabled, so the right has to be checked
        // in the handler as well. An edit or insert that did start is cancelled, so that the next
        // action begins from browsing.
        f.TBtnEditarClick();
        EXPECT_EQ(f.entrada->editando(), c.editar);
        if (f.entrada->editando())
            f.BtnCancelarClick();
        f.TBtnIncluirClick();
        EXPECT_EQ(f.entrada->editando(), c.incluir);
        if (f.entrada->editando())
            f.BtnCancelarClick();
        kv::test::pressKey(&f, Qt::Key_Insert);
        EXPECT_EQ(f.entrada->editando(), c.incluir);
        if (f.entrada->editando())
            f.BtnCancelarClick();

        // The title is located again after the insert attempts, so that the deletion has a title
        // to act on.
        f.LocalizarRegistro(600);
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);
        f.TBtnExcluirClick();
        EXPECT_EQ(linhas(), c.excluir ? "0/" : "1/600:250.7500");
        // With the right there is one box, the question. Without it the clerk is not even asked.
        EXPECT_EQ(boxes_->count(), c.excluir ? 1 : 0) << textos().join("|").toStdString();
    }
}

TEST_F(PayableTitleSaveFormTest, ThePayablesDataModuleHoldsAnInvoicesTitlesOnTheSecondConnection)
{
    // The data module's queries are bound to the second connection, so that connection is opened
    // before the module is first used.
    openSecondConnection();
    titulo(600, 1);
    exec("UPDATE FORTITULOS SET NF_REGISTRO = 77");
    // existe looks without creating, while instancia creates the module at the first call and
    // returns the same object afterwards. Its queries stay closed until abrir is given an
    // invoice's number.
    EXPECT_FALSE(TDmPagarTitulos::existe());
    TDmPagarTitulos& dm = TDmPagarTitulos::instancia();
    EXPECT_EQ(dm.sqqPagarTitulos->connectionName(), db::kSecondConnection);
    EXPECT_EQ(dm.sqqPgTitulosItem->connectionName(), db::kSecondConnection);
    EXPECT_EQ(dm.sp_ForTitulos->connectionName(), db::kSecondConnection);
    EXPECT_FALSE(dm.sqqPagarTitulos->isOpen());
    dm.abrir(77);
    EXPECT_EQ(dm.sqqPagarTitulos->recordCount(), 1);
    EXPECT_EQ(dm.sqqPgTitulosItem->recordCount(), 1);
    // These rows exist in memory only. The sum is 10.10 + 20.25 = 30.35, without the stored title
    // of 250.75, so SOMATTOT adds up this list and not the opened query.
    dm.cdsPagarTit = {{QDate(2026, 4, 1), d("10.10"), "1", 1, "A", 0}, {QDate(2026, 5, 1), d("20.25"), "1", 2, "B", 0}};
    EXPECT_EQ(dm.SOMATTOT(), d("30.35"));
    EXPECT_EQ(&TDmPagarTitulos::instancia(), &dm);
    // After this call the reference dm must not be used any more; a later instancia would have to
    // build a new module.
    TDmPagarTitulos::liberar();
    EXPECT_FALSE(TDmPagarTitulos::existe());
}

}  // namespace
}  // namespace kv::finance::payables
