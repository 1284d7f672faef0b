// The classic incoming invoice form driven as a clerk does, offscreen: the
// header's look-ups, items typed in the grid's cells with their taxes, the
// running totals, the save, the search and the delete.

#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "incoming/forms/TfrmNotaEntrada.h"
#include "platform/gui/ModalRunner.h"
#include "support/DecimalText.h"
#include "support/FormDriving.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"
#include "support/QStringPrinting.h"
#include "db/DataSetModel.h"
#include "NotaEntradaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace kv::test {
namespace {

using incoming::TfrmNotaEntrada;

// Each test builds its own form, shows it, presses the new-invoice button, fills the header with
// cabecalho() and adds rows with item() or digitar(). Message boxes are collected in boxes_, which
// also supplies the prepared answers, so nothing waits for a user.
class ClassicInvoiceFormTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the statements below change the product row 1 it
        // provides and add to its registries.
        NotaEntradaTest::SetUp();
        // Purchases do not integrate here: the titles' dialog is the
        // receivables' own window.
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("3"));
        configuracaoEmpresa().codigos.insert(QStringLiteral("CO_CASASENTRADA"), 2);
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), QStringLiteral("0"));
        configuracaoEmpresa().EM_FORNECEDORCOD = QStringLiteral("0001");
        // The purchase price has four decimals so that rounding to 12.35 shows in the amounts. The
        // two rates are the ones an item takes from its product when none are typed.
        exec("update PRODUTOS set CECODEMP = '0001', PR_ALQIPI = 10, PR_ALQICMS = 18, PR_VLRCOMPRA = 12.3456 "
             "where PR_REGISTRO = 1");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '001', 'TRIBUTADO')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (1, '000', "
             "'TRIBUTADO', '1')");
        exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (9, 5, 'RAPIDO')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (6, '1223', 'TRANSFERENCIA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (7, '5102', 'VENDA')");
    }
    void tudoPermitido(TfrmNotaEntrada& f)
    {
        for (QPushButton* b : {f.TBtnIncluir, f.TBtnLocalizar})
            b->setEnabled(true);
    }
    // Fills a header that can be saved. Each code is typed and then left, because the look-up that
    // fills the name and the key runs on leaving the field. The carrier is typed by its code 5
    // although its key is 9.
    void cabecalho(TfrmNotaEntrada& f)
    {
        typeInto(f.edtNumero, QStringLiteral("77"));
        typeInto(f.edtParte, QStringLiteral("00003"));
        leaveEdit(f.edtParte);
        typeInto(f.edtOperacao, QStringLiteral("2"));
        leaveEdit(f.edtOperacao);
        typeInto(f.edtFormaPagto, QStringLiteral("1"));
        leaveEdit(f.edtFormaPagto);
        typeInto(f.edtTransportadora, QStringLiteral("5"));
        leaveEdit(f.edtTransportadora);
    }
    // Shown and active, so that the focus moves as the user moves it.
    static void mostrar(TfrmNotaEntrada& f)
    {
        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.isActiveWindow());
    }
    // Finds a cell by field name, so the tests do not depend on the order of the grid's columns.
    // An unknown name records a failure and returns an invalid index.
    static QModelIndex celula(TfrmNotaEntrada& f, int linha, const char* campo)
    {
        auto* modelo = static_cast<db::DataSetModel*>(f.dbgItens->model());
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->fieldNameAt(c) == QLatin1String(campo))
                return modelo->index(linha, c);
        ADD_FAILURE() << "no column " << campo;
        return {};
    }
    // Types into a cell through its editor, as the user does: the editor
    // opens, takes the text and gives it to the grid on Enter.
    static void digitar(TfrmNotaEntrada& f, int linha, const char* campo, const QString& texto)
    {
        const QModelIndex i = celula(f, linha, campo);
        // The column is shown first, so that a field the grid hides can be typed as well.
        f.dbgItens->setColumnHidden(i.column(), false);
        f.dbgItens->setCurrentIndex(i);
        // A cell may already be open, as after a refused value that is to be typed again. That
        // editor is then reused; a new one is asked for only when there is none.
        if (!f.dbgItens->indexWidget(i))
            f.dbgItens->edit(i);
        auto* editor = qobject_cast<QLineEdit*>(f.dbgItens->indexWidget(i));
        ASSERT_NE(editor, nullptr) << campo;
        editor->selectAll();
        // insert() replaces the selected text and passes through the editor's validation and
        // length limit, as typing does.
        editor->insert(texto);
        pressKey(editor, Qt::Key_Return);
        // The grid takes the editor's value and closes it on its next turn,
        // and what follows the value runs on the turn after.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    static void tecla(TfrmNotaEntrada& f, int key)
    {
        f.dbgItens->setFocus();
        pressKey(f.dbgItens, key);
    }
    // A new row by the Insert key, its cells typed, and the grid left.
    void item(TfrmNotaEntrada& f, const char* quantidade, const char* unitario = "")
    {
        tecla(f, Qt::Key_Insert);
        // recNo counts from one and the model's rows from zero.
        const int linha = f.dm().QuNfItens.recNo() - 1;
        // The product goes first because the unit price and the rates are taken from it; the
        // values typed afterwards complete or replace them.
        digitar(f, linha, "IT_PRODUTO", QStringLiteral("1"));
        digitar(f, linha, "IT_RTICMS", QStringLiteral("0"));
        digitar(f, linha, "IT_QUANTIDADE", QLatin1String(quantidade));
        // An empty unit price leaves the cell alone, so the product's price stands.
        if (*unitario)
            digitar(f, linha, "IT_VLRUNITARIO", QLatin1String(unitario));
        // Moving the focus out of the grid posts the row, and only then do its amounts enter the
        // totals.
        f.edtFrete->setFocus();
    }
};

TEST_F(ClassicInvoiceFormTest, AnInvoiceTypedItemByItemIsSavedFoundAndDeleted)
{
    TfrmNotaEntrada f;
    mostrar(f);
    // click() does nothing on a disabled button, so the tests enable the toolbar's buttons before
    // pressing them.
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    ASSERT_TRUE(f.dm().emEdicao());
    EXPECT_EQ(f.edtEmissao->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    cabecalho(f);
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    EXPECT_EQ(f.lblParte->text(), "ACME LTDA");
    EXPECT_EQ(f.lblOperacao->text(), "BONIFICACAO");
    // The operation's nature fills the nature.
    EXPECT_EQ(f.edtNatureza->text(), "1102");
    // The origin company belongs to a transfer. The nature 1102 is none, so the field stays
    // hidden.
    EXPECT_FALSE(f.edtEmpresaOrigem->isVisibleTo(&f));
    EXPECT_EQ(f.lblTransportadora->text(), "RAPIDO");

    // 12.3456 from the product becomes 12.35; three of them 37.05, IPI 10 %
    // 3.71, ICMS 18 % of 37.05 = 6.67.
    f.ckIpiNaBase->setChecked(false);
    item(f, "3");
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    item(f, "1", "10");
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 2);
    // The second item adds 10.00, IPI 1.00 and ICMS 1.80 to the first one's 37.05, 3.71 and 6.67.
    // The total is goods plus IPI, 47.05 + 4.71 = 51.76; ICMS is not added to it.
    EXPECT_EQ(f.totais().subtotal, dec("47.05"));
    EXPECT_EQ(f.totais().ipi, dec("4.71"));
    EXPECT_EQ(f.totais().icms, dec("8.47"));
    EXPECT_EQ(f.totais().total, dec("51.76"));
    typeInto(f.edtFrete, QStringLiteral("5,00"));
    leaveEdit(f.edtFrete);
    // The freight goes onto the total in full: 51.76 + 5.00 = 56.76.
    EXPECT_EQ(f.edtTotal->text(), "56,76");
    f.dbgItens->scrollTo(celula(f, 0, "IT_PRODUTO"));
    takeShot(f, "nota_entrada_classica");
    f.paginas->setCurrentIndex(1);
    takeShot(f, "nota_entrada_classica_resumo");
    f.paginas->setCurrentIndex(0);

    // Deleting the second item takes exactly its amounts off.
    f.dbgItens->setCurrentIndex(celula(f, 1, "IT_PRODUTO"));
    // The answer must be prepared before the key is pressed, since the question is asked and
    // answered while the key is being handled.
    boxes_->reply(MessageButton::Yes);
    tecla(f, Qt::Key_Delete);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Confirma Exclusão do Item ?"));
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 1);
    EXPECT_EQ(f.totais().subtotal, dec("37.05"));
    EXPECT_EQ(f.totais().icms, dec("6.67"));
    // What is left is 37.05 + 3.71 of IPI + 5.00 of freight = 45.76.
    EXPECT_EQ(f.edtTotal->text(), "45,76");

    // One volume line.
    typeInto(f.edtMarca[0], QStringLiteral("ACME"));
    leaveEdit(f.edtMarca[0]);
    typeInto(f.edtNumeroVolume[0], QStringLiteral("1-10"));
    leaveEdit(f.edtNumeroVolume[0]);
    typeInto(f.edtQuantidadeVolume[0], QStringLiteral("10"));
    leaveEdit(f.edtQuantidadeVolume[0]);
    typeInto(f.cbEspecie[0]->lineEdit(), QStringLiteral("CAIXA"));
    leaveEdit(f.cbEspecie[0]->lineEdit());
    typeInto(f.edtPesoBruto[0], QStringLiteral("12,5"));
    leaveEdit(f.edtPesoBruto[0]);

    // The deletion's question is already in the count, so the save is checked for adding no box
    // and not for a count of zero.
    const int antes = boxes_->count();
    f.BtnGravar->click();
    ASSERT_EQ(boxes_->count(), antes) << boxes_->last().text.toStdString();
    EXPECT_FALSE(f.dm().emEdicao());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 1);
    // One text compares the whole volume line. A null in any part would make the whole text null,
    // so only NF_MARCA2, expected to be null as the second line was left blank, is wrapped in
    // coalesce.
    EXPECT_EQ(scalar("select trim(NF_MARCA1) || '|' || trim(NF_NUMERO1) || '|' || NF_QUANTIDADE1 || '|' || "
                     "trim(NF_ESPESIE1) || '|' || NF_PESOBRUTO1 || '|' || coalesce(NF_MARCA2, '-') from NOTAENTRADA")
                  .toString()
                  .toStdString(),
              "ACME|1-10|10.00000000000000|CAIXA|12.50000000000000|-");
    EXPECT_EQ(soma("select NF_VLRTOTALNF from NOTAENTRADA"), dec("45.76"));
    EXPECT_EQ(soma("select NF_VLRICMS from NOTAENTRADA"), dec("6.67"));
    EXPECT_EQ(scalar("select TR_REGISTRO from NOTAENTRADA").toInt(), 9);
    // The item stores the rounded price used in its amounts, not the product's 12.3456.
    EXPECT_EQ(scalar("select IT_VLRUNITARIO from NOTAENTRADAITENS").toString().left(5), "12.35");
    // The key is needed by the replaced search below, which returns it as text as if the user had
    // picked the invoice.
    const int nota = scalar("select NF_REGISTRO from NOTAENTRADA").toInt();

    // Found again, the header shows its codes; a new invoice then starts from
    // its nature.
    f.pesquisaNota = [nota] { return QString::number(nota); };
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();
    EXPECT_EQ(f.edtParte->text(), "00003");
    EXPECT_EQ(f.edtOperacao->text(), "2");
    EXPECT_EQ(f.edtTotal->text(), "45,76");
    EXPECT_EQ(f.edtMarca[0]->text(), "ACME");
    EXPECT_GE(f.cbEspecie[1]->findText("CAIXA"), 0) << "the kinds used are offered";
    takeShot(f, "nota_entrada_classica_localizada");

    // A new invoice starts with the nature of the one shown; an order number
    // brings the order's supplier and its item, once.
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    EXPECT_EQ(f.edtNatureza->text(), "1102");
    // The record must hold the nature's key as well as show its code; a code shown without its key
    // would be saved without a nature.
    EXPECT_EQ(f.dm().QuNfEntrada.value(QStringLiteral("NO_REGISTRO")).toInt(), 5);
    // Leaving the order field a second time with the same number must not append the order's item
    // again: one item and a subtotal of 100 remain.
    for (int vez = 0; vez < 2; ++vez) {
        typeInto(f.edtPedido, QStringLiteral("12"));
        leaveEdit(f.edtPedido);
    }
    EXPECT_EQ(f.edtParte->text(), "00003");
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 1);
    EXPECT_EQ(f.totais().subtotal, dec("100"));
    f.BtnCancelar->click();
    // Giving up a new invoice leaves none loaded, so the saved one has to be found again before it
    // can be deleted.
    ASSERT_EQ(f.dm().registroNota(), 0);
    f.pesquisaNota = [nota] { return QString::number(nota); };
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();

    // Delete: yes, and no titles to ask about.
    f.TBtnExcluir->setEnabled(true);
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluir->click();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro.");
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Orçamento"));
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADAITENS").toInt(), 0);
}

// Each bad cell value is answered twice, first with Yes and then with No, and the row is checked
// after each answer. The header's codes follow, then the payment condition, and at the end a save
// that must be refused.
TEST_F(ClassicInvoiceFormTest, BadCodesAreAskedAboutOrRefusedWithTheirTexts)
{
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    // A case holds the field, a value it refuses, the question's text and its caption. Three
    // values are codes without a registry row; the fourth is an IPI rate of 100, which is already
    // out of range.
    struct Caso {
        const char* campo;
        const char* valor;
        const char* texto;
        const char* caption;
    } casos[] = {
        {"IT_PRODUTO", "999", "Produto não Encontrado. \rDeseja Continuar ?", "Supervisor"},
        {"IT_RTIPI", "009", "Rotina de Tributação de IPI não Encontrada. \rDeseja Continuar ?", "Supervisor"},
        {"IT_RTICMS", "099", "Rotina de Tributação do ICMS não Encontrada. \rDeseja Continuar ?", "KvMarlo"},
        {"IT_ALQIPI", "100", "Aliquota do IPI inválida. \rDeseja Continuar ?", "KvMarlo"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        // The row count of 1 also shows that the No of the case before took its row away.
        tecla(f, Qt::Key_Insert);
        ASSERT_EQ(f.dm().QuNfItens.recordCount(), 1);
        const int numero = f.dm().QuNfItens.value("IT_NUMERO").toInt();
        // The tax fields are tried on a row that already has its product. The product's own case
        // starts from a blank row.
        if (QLatin1String(c.campo) != QLatin1String("IT_PRODUTO"))
            digitar(f, 0, "IT_PRODUTO", QStringLiteral("1"));
        const QString antes = f.dm().QuNfItens.value(QLatin1String(c.campo)).toString();
        // Yes: another value is asked for and the cell keeps what it had.
        boxes_->reply(MessageButton::Yes);
        digitar(f, 0, c.campo, QLatin1String(c.valor));
        // Yes brings a second box that asks for another value, so the question is the last but
        // one. The count is asserted first because the next lines index from the end.
        ASSERT_GE(boxes_->count(), 2);
        EXPECT_EQ(boxes_->shown().at(boxes_->count() - 2).text, QString::fromUtf8(c.texto));
        EXPECT_EQ(boxes_->shown().at(boxes_->count() - 2).caption, QLatin1String(c.caption));
        EXPECT_TRUE(boxes_->last().text.startsWith("Informe outr")) << boxes_->last().text.toStdString();
        EXPECT_TRUE(f.dm().QuNfItens.isEditing());
        EXPECT_EQ(f.dm().QuNfItens.value(QLatin1String(c.campo)).toString(), antes);
        EXPECT_NE(f.dbgItens->indexWidget(celula(f, 0, c.campo)), nullptr) << "the cell is typed again";
        // No: the row goes, and its number with it.
        boxes_->reply(MessageButton::No);
        // The cell is still open from the Yes, so the same value is typed into that editor. After
        // a No there is no second box, and the question is the last one shown.
        digitar(f, 0, c.campo, QLatin1String(c.valor));
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.dm().QuNfItens.recordCount(), 0);
        // The item counter goes back too, so the next row takes the number this one had and the
        // invoice is left without a gap.
        EXPECT_EQ(f.dm().UltimoItem, numero - 1);
    }
    // A row whose product stays blank is never posted: leaving the grid
    // gives it up.
    tecla(f, Qt::Key_Insert);
    digitar(f, 0, "IT_QUANTIDADE", QStringLiteral("2"));
    f.edtFrete->setFocus();
    EXPECT_FALSE(f.dm().QuNfItens.isEditing());
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 0);

    // An unknown operation, an unknown carrier, a nature of an exit.
    typeInto(f.edtOperacao, QStringLiteral("9"));
    leaveEdit(f.edtOperacao);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Operação de entrada inválida."));
    typeInto(f.edtTransportadora, QStringLiteral("77"));
    leaveEdit(f.edtTransportadora);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A Transportadora informada é inválida!!!"));
    EXPECT_EQ(boxes_->last().caption, "AVISO");
    // The nature 5102 exists in the registry, so its refusal comes from its kind and not from a
    // failed look-up.
    typeInto(f.edtNatureza, QStringLiteral("5102"));
    leaveEdit(f.edtNatureza);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Natureza de Operação inválida."));
    // 1223 is accepted, and being a transfer it brings up the origin company's field.
    typeInto(f.edtNatureza, QStringLiteral("1223"));
    leaveEdit(f.edtNatureza);
    EXPECT_TRUE(f.edtEmpresaOrigem->isVisibleTo(&f));

    // Without a payment term, an integrating operation needs a payment date.
    typeInto(f.edtOperacao, QStringLiteral("1"));
    leaveEdit(f.edtOperacao);
    f.edtFormaPagto->clear();
    typeInto(f.edtCondicao, QStringLiteral("31/02/2024"));
    leaveEdit(f.edtCondicao);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Data Inválida."));
    const int mensagens = boxes_->count();
    typeInto(f.edtCondicao, QStringLiteral("20/04/2024"));
    leaveEdit(f.edtCondicao);
    // A real date is accepted silently: the number of boxes is the same as before it was typed.
    EXPECT_EQ(boxes_->count(), mensagens);
    EXPECT_EQ(f.edtCondicao->text(), "20/04/2024");
    // A payment term: the condition is free text again, and a new invoice
    // takes the term's short text.
    exec("update FORMAPAGTO set FO_REDUZIDA = '30/60/90' where FO_REGISTRO = 1");
    // The term is typed again because its row has changed since the header was filled; the look-up
    // on leaving copies the new short text into the condition.
    typeInto(f.edtFormaPagto, QStringLiteral("1"));
    leaveEdit(f.edtFormaPagto);
    EXPECT_EQ(f.edtCondicao->text(), "30/60/90");
    EXPECT_EQ(f.dm().QuNfEntrada.value("NF_CONDICAO").toString(), "30/60/90");
    // Entering the condition decides its input mask: none while a payment term is set, a date mask
    // when there is none. The event is sent straight to the field, so the real focus does not move
    // and no other field is left.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.edtCondicao, &entra);
    EXPECT_TRUE(f.edtCondicao->inputMask().isEmpty());
    f.edtFormaPagto->clear();
    QApplication::sendEvent(f.edtCondicao, &entra);
    EXPECT_FALSE(f.edtCondicao->inputMask().isEmpty());
    typeInto(f.edtCondicao, QStringLiteral("20/04/2024"));
    leaveEdit(f.edtCondicao);
    EXPECT_EQ(boxes_->count(), mensagens);

    // The save stops at the first check, nothing written.
    typeInto(f.edtNatureza, QStringLiteral("5102"));
    // The nature is typed but not left, so its check on leaving has not run. The save must make
    // the check itself, and it leaves the invoice in editing.
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Natureza de Operação inválida."));
    EXPECT_TRUE(f.dm().emEdicao());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    f.BtnCancelar->click();
    EXPECT_FALSE(f.dm().emEdicao());
}

// The same invoice is saved twice, the dialog being cancelled the first time and confirmed the
// second. The stored titles are then opened as they are, with a changed amount, and after they are
// deleted.
TEST_F(ClassicInvoiceFormTest, AnIntegratingSaveGoesThroughTheInstalmentDialogBeforeAnythingIsWritten)
{
    finance::receivables::installReceivablesForms();
    // This replaces the value from SetUp, under which purchases do not integrate, and it is set
    // before the form is built.
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    // Operation 1 integrates with the payables.
    typeInto(f.edtOperacao, QStringLiteral("1"));
    leaveEdit(f.edtOperacao);
    item(f, "3");
    // The driver overwrites both values; a -1 that remains means that the dialog was not opened.
    int linhas = -1;
    int notasNoDialogo = -1;
    const auto responder = [&](bool gravar) {
        // The driver takes the user's place in the modal dialog: it reads the rows, presses a
        // button and returns the result. It runs after responder() has returned, so gravar is
        // captured by value, while the counters belong to the test and are taken by reference.
        ModalRunner::setDriver([&, gravar](QDialog& d) {
            // The cast to a reference throws if some other dialog is opened, so a wrong window
            // cannot pass unnoticed.
            auto& dialogo = dynamic_cast<finance::receivables::TfrmGerarTitulo&>(d);
            linhas = dialogo.findChild<QTableWidget*>(QStringLiteral("DG_Dados"))->rowCount();
            // The invoices are counted while the dialog is still open, which shows that nothing is
            // written before the user confirms.
            notasNoDialogo = scalar("select count(*) from NOTAENTRADA").toInt();
            dialogo.findChild<QPushButton*>(gravar ? QStringLiteral("BT_Gravar") : QStringLiteral("BtnCancelar"))
                ->click();
            return dialogo.result();
        });
    };
    // Left unconfirmed: nothing stored, the invoice still being typed.
    responder(false);
    f.BtnGravar->click();
    // The payment term of the header gives three instalments, one row each.
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(notasNoDialogo, 0);
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 0);
    EXPECT_TRUE(f.dm().emEdicao());
    responder(true);
    f.BtnGravar->click();
    // The driver refers to this test's locals and would stay installed for later dialogs, so it is
    // removed as soon as the save is done.
    ModalRunner::setDriver({});
    EXPECT_FALSE(f.dm().emEdicao()) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADA").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from FORTITULOS where NF_REGISTRO = (select NF_REGISTRO from NOTAENTRADA)")
                  .toInt(),
              3);
    // The instalments must add up to the invoice's total exactly, whatever the division by three
    // leaves over.
    EXPECT_EQ(soma("select sum(TI_VLRTITULO) from FORTITULOS"), soma("select NF_VLRTOTALNF from NOTAENTRADA"));

    // Reviewing a title reloads the invoice; titles that no longer add up
    // to its total are warned about, no titles said so.
    const int nota = scalar("select NF_REGISTRO from NOTAENTRADA").toInt();
    f.pesquisaNota = [nota] { return QString::number(nota); };
    // Inside this test the name now stands for finding the invoice again and hides the fixture's
    // helper that shows the form.
    const auto mostrar = [&] {
        f.TBtnLocalizar->setEnabled(true);
        f.TBtnLocalizar->click();
    };
    mostrar();
    // The payables' title form is not built in this test program: it says so.
    const QString naoConstruido = ui::RegisterForms::notBuiltMessage(QStringLiteral("TfrmPagarTit"));
    const int antes = boxes_->count();
    f.TituloClick();
    // A single box means that the titles add up: only the missing title form is reported, without
    // a warning about the amounts.
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, naoConstruido);
    exec("update FORTITULOS set TI_VLRTITULO = TI_VLRTITULO + 1 where TI_PARCELA = 1");
    f.TituloClick();
    // The changed amount makes this click show two boxes, first the missing form and then the
    // warning. With the one from the click before, that makes three.
    ASSERT_EQ(boxes_->count(), antes + 3);
    EXPECT_EQ(boxes_->shown()[antes + 1].text, naoConstruido);
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_TRUE(boxes_->last().text.startsWith("O Valor Total das parcelas gravadas no Contas a Pagar"));
    // The titles are deleted last, so rows of the other two tables that hang on them are gone by
    // then.
    for (const char* t : {"RATEIOCENTROCUSTO", "FORTITITENS", "FORTITULOS"})
        exec(QStringLiteral("delete from %1").arg(QLatin1String(t)));
    // The invoice is loaded again so that the form works with the titles as they now stand.
    mostrar();
    f.TituloClick();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Não existem lançamentos no financeiro para esta Nota Fiscal."));
    ASSERT_TRUE(f.dbgItens->popupMenu());
    EXPECT_EQ(f.dbgItens->popupMenu()->actions().value(0)->text(), "Ver Log");
}

TEST_F(ClassicInvoiceFormTest, F2InTheGridSearchesByColumnAndWritesTheChosenCode)
{
    exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO) values (2, '040', 'ISENTO', "
         "'2')");
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    // Each replaced search notes its name here. The list compared near the end shows both the
    // order of the searches and that no further one was asked for.
    QStringList pedidas;
    f.pesquisaProduto = [&] {
        pedidas << "produto";
        return QStringLiteral("000001");
    };
    f.pesquisaSituacao = [&](bool icms) {
        pedidas << (icms ? "icms" : "ipi");
        return icms ? QStringLiteral("040") : QStringLiteral("001");
    };
    // On a browsed row without product, F2 on a situation does nothing.
    f.dbgItens->setCurrentIndex(QModelIndex());
    tecla(f, Qt::Key_F2);
    ASSERT_EQ(f.dm().QuNfItens.recordCount(), 1) << "F2 on the product of an empty grid appends a row";
    EXPECT_EQ(f.dm().QuNfItens.value("IT_PRODUTO").toString(), "000001");
    EXPECT_EQ(f.dm().QuNfItens.value("IT_DESCRICAO").toString(), "PARAFUSO");
    digitar(f, 0, "IT_QUANTIDADE", QStringLiteral("2"));
    // Leaving the grid posts the row: 2 * 12.35 = 24.70, and 18 % of it is 4.446, rounded to 4.45.
    f.SairDaGrade();
    ASSERT_FALSE(f.dm().QuNfItens.isEditing());
    EXPECT_EQ(f.totais().subtotal, dec("24.70"));
    EXPECT_EQ(f.totais().icms, dec("4.45"));

    // On the browsed row with its product, the ICMS situation's search puts
    // it into editing and its type makes the item exempt.
    f.dbgItens->setCurrentIndex(celula(f, 0, "IT_RTICMS"));
    tecla(f, Qt::Key_F2);
    EXPECT_TRUE(f.dm().QuNfItens.isEditing());
    EXPECT_EQ(f.dm().QuNfItens.value("IT_RTICMS").toString(), "040");
    EXPECT_EQ(f.dm().QuNfItens.value("IT_RTICMSTIPO").toString(), "2");
    // The situation's code, type and key are written together. The type decides how the amounts
    // are summed, and the key is what ties the item to its registry row.
    EXPECT_EQ(f.dm().QuNfItens.value("RTC_REGISTRO").toInt(), 2);
    f.dbgItens->setCurrentIndex(celula(f, 0, "IT_RTIPI"));
    tecla(f, Qt::Key_F2);
    EXPECT_EQ(f.dm().QuNfItens.value("IT_RTIPI").toString(), "001");
    f.SairDaGrade();
    // The item's change replaced its amounts in the sums.
    EXPECT_EQ(f.totais().icms, dec("0"));
    // Posting takes the old 4.45 of ICMS off and moves the 24.70 to the exempt amount. The
    // unchanged subtotal shows that the item was not counted twice.
    EXPECT_EQ(f.totais().isentasIcms, dec("24.70"));
    EXPECT_EQ(f.totais().subtotal, dec("24.70"));

    // A blank row appended by Insert: F2 on a situation column finds no
    // product and asks nothing; Escape gives the row and its number up.
    tecla(f, Qt::Key_Insert);
    ASSERT_EQ(f.dm().QuNfItens.recordCount(), 2);
    EXPECT_EQ(f.dm().QuNfItens.value("IT_NUMERO").toInt(), 2);
    tecla(f, Qt::Key_Escape);
    EXPECT_EQ(f.dm().QuNfItens.recordCount(), 1);
    EXPECT_EQ(f.dm().UltimoItem, 1);
    EXPECT_EQ(pedidas, QStringList({"produto", "icms", "ipi"}));
    // A situation cell being typed: three digits at most.
    const QModelIndex rt = celula(f, 0, "IT_RTICMS");
    f.dbgItens->setCurrentIndex(rt);
    f.dbgItens->edit(rt);
    auto* editor = qobject_cast<QLineEdit*>(f.dbgItens->indexWidget(rt));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(QStringLiteral("12345"));
    EXPECT_EQ(editor->text(), "123");
    takeShot(f, "nota_entrada_classica_celula");
    // The open editor is closed before the invoice is given up, so no half-typed value is left in
    // the grid.
    pressKey(editor, Qt::Key_Escape);
    f.BtnCancelar->click();
}

TEST_F(ClassicInvoiceFormTest, ATrackedProductAsksForItsSerialsWhenItsRowIsPostedNeverDuringTheSave)
{
    exec("update PRODUTOS set PR_CONTROLESERIE = 'S' where PR_REGISTRO = 1");
    exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA, CECODEMP) values (2, "
         "'000002', 'ARRUELA', 'P', 'UN', '0001')");
    TfrmNotaEntrada f;
    mostrar(f);
    QList<QPair<int, int>> dialogos;
    // The replaced serials dialog notes the product and the quantity asked for. The mark must be
    // the one the form's data module holds, since it ties the serials to the invoice being typed.
    f.abrirSeries = [&](int produto, int marca, int quantidade) {
        EXPECT_EQ(marca, f.dm().marcaSeries());
        dialogos << qMakePair(produto, quantidade);
    };
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    item(f, "3,5");
    // item() has already left the grid, so this second leaving finds nothing to post and must not
    // open the dialog again.
    f.SairDaGrade();
    // An untracked product right after opens nothing.
    tecla(f, Qt::Key_Insert);
    digitar(f, 1, "IT_PRODUTO", QStringLiteral("2"));
    digitar(f, 1, "IT_QUANTIDADE", QStringLiteral("1"));
    f.SairDaGrade();
    // Serials are whole units, so a quantity of 3.5 asks for 4. The untracked second product adds
    // no entry.
    ASSERT_EQ(dialogos, (QList<QPair<int, int>>{{1, 4}}));
    f.BtnGravar->click();
    ASSERT_FALSE(f.dm().emEdicao()) << boxes_->last().text.toStdString();
    EXPECT_EQ(dialogos.size(), 1) << "the save's re-post opens no dialog";
    EXPECT_EQ(scalar("select count(*) from NOTAENTRADAITENS").toInt(), 2);
}

TEST_F(ClassicInvoiceFormTest, ChangingThePartyKindOfAnEditedInvoiceLooksTheCodeUpAgain)
{
    // Client 8 shares the supplier's reduced code 00003, and client 3 shares the supplier's key.
    // Looking up by code gives CLIENTE TRES; keeping the old key would give OUTRO CLIENTE.
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (8, '0001', '00003', "
         "'CLIENTE TRES')");
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (3, '0001', '00077', "
         "'OUTRO CLIENTE')");
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    cabecalho(f);
    item(f, "1");
    f.BtnGravar->click();
    ASSERT_FALSE(f.dm().emEdicao()) << boxes_->last().text.toStdString();
    const int nota = scalar("select NF_REGISTRO from NOTAENTRADA").toInt();
    f.pesquisaNota = [nota] { return QString::number(nota); };
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();
    f.TBtnEditar->setEnabled(true);
    f.TBtnEditar->click();
    ASSERT_TRUE(f.dm().emEdicao());
    // The same reduced code is another party among the clients: key 8,
    // although a client with the supplier's key 3 exists.
    f.rbCliente->setChecked(true);
    // The party's code is neither retyped nor left: changing the kind alone has to repeat the
    // look-up.
    EXPECT_EQ(f.lblParte->text(), "CLIENTE TRES");
    EXPECT_EQ(f.dm().QuNfEntrada.value("CFCODIGO").toInt(), 8);
    f.BtnGravar->click();
    ASSERT_FALSE(f.dm().emEdicao()) << boxes_->last().text.toStdString();
    // The kind and the key are read as one text because a key means nothing without its kind: C8
    // and F8 would be different parties.
    EXPECT_EQ(scalar("select NF_TIPO_CLI_FOR || CFCODIGO from NOTAENTRADA").toString(), "C8");

    // A code no client has: the name goes and the save refuses.
    f.TBtnLocalizar->setEnabled(true);
    f.TBtnLocalizar->click();
    f.TBtnEditar->setEnabled(true);
    f.TBtnEditar->click();
    // Going back to the supplier kind finds ACME again through the same code. The unknown 00099 is
    // then looked up among the suppliers, as the refusal's text shows.
    f.rbFornecedor->setChecked(true);
    EXPECT_EQ(f.lblParte->text(), "ACME LTDA");
    typeInto(f.edtParte, QStringLiteral("00099"));
    leaveEdit(f.edtParte);
    EXPECT_EQ(f.lblParte->text(), "");
    f.BtnGravar->click();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Fornecedor não encontrado."));
    EXPECT_TRUE(f.dm().emEdicao());
    f.BtnCancelar->click();
    // The refused save and the cancel leave the stored row as the previous save wrote it.
    EXPECT_EQ(scalar("select NF_TIPO_CLI_FOR || CFCODIGO from NOTAENTRADA").toString(), "C8");
}

TEST_F(ClassicInvoiceFormTest, ANewInvoiceListsItsPurchaseOrdersTitles)
{
    // The order's titles must be in the database before the order number is typed, since leaving
    // that field is what lists them.
    escreverTitulosDoPedido();
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    EXPECT_EQ(f.dbgTitulos->model()->rowCount(), 0);
    typeInto(f.edtPedido, QStringLiteral("12"));
    leaveEdit(f.edtPedido);
    // The titles appear while the invoice is still new and unsaved, so they can only have come
    // through the order.
    EXPECT_EQ(f.dbgTitulos->model()->rowCount(), 2);
    EXPECT_EQ(f.lblValorTitulos->text(), "Valor da Nota Fiscal: 100,00");
    f.paginas->setCurrentIndex(2);
    takeShot(f, "nota_entrada_classica_titulos_pedido");
    f.BtnCancelar->click();
}

TEST_F(ClassicInvoiceFormTest, TheSuppliersStateGivesTheRateOfItemsWhoseProductHasNone)
{
    // Into SP from RJ 12 %; no rate from MG.
    exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, RJ_) values (1, 'SP', 12)");
    // The product's own rate of 18 is set to zero; otherwise the items would take it and the rate
    // by state would not show.
    exec("update PRODUTOS set PR_ALQICMS = 0 where PR_REGISTRO = 1");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_EST, FO_TIPO) values (4, '0001', "
         "'00004', 'CARIOCA', 'RJ', 'J')");
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_EST, FO_TIPO) values (5, '0001', "
         "'00005', 'MINEIRA', 'MG', 'J')");
    TfrmNotaEntrada f;
    mostrar(f);
    f.TBtnIncluir->setEnabled(true);
    f.TBtnIncluir->click();
    // The order of the cases matters: RJ sets 12 first, so the 0 expected for MG also shows that
    // the rate of the supplier before is not kept.
    struct Caso {
        const char* parte;
        const char* aliquota;
    } casos[] = {{"00004", "12"}, {"00005", "0"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parte);
        typeInto(f.edtParte, QLatin1String(c.parte));
        leaveEdit(f.edtParte);
        // Leaving the supplier's field puts the rate into the header, before there is any item;
        // the product typed next takes it from there.
        EXPECT_EQ(f.dm().QuNfEntrada.field("NF_ALQICMS").asDecimal(), dec(c.aliquota));
        tecla(f, Qt::Key_Insert);
        const int linha = f.dm().QuNfItens.recNo() - 1;
        digitar(f, linha, "IT_PRODUTO", QStringLiteral("1"));
        EXPECT_EQ(f.dm().QuNfItens.field("IT_ALQICMS").asDecimal(), dec(c.aliquota));
        // Escape drops the unposted row, so the next supplier starts with an empty grid.
        tecla(f, Qt::Key_Escape);
    }
    f.BtnCancelar->click();
}

}  // namespace
}  // namespace kv::test
