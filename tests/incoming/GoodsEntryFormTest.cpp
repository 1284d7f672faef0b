// The goods entry window, driven offscreen.

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "incoming/forms/TfrmEntradaAvulsa.h"
#include "platform/gui/ModalRunner.h"
#include "support/DecimalText.h"
#include "support/FormDriving.h"
#include "support/FormPictures.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "ui/AnaliseLogData.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/TConfigModulos.h"
#include "NotaEntradaFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>

#include <optional>

namespace kv::test {
namespace {

using incoming::TfrmEntradaAvulsa;

class GoodsEntryFormTest : public NotaEntradaTest {
protected:
    void SetUp() override
    {
        NotaEntradaTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
        session_.emplace(7);
        users::configModulos().Usuario = users::kSuperUsuario;
        exec("update OPENTRADA set OE_CODIGO = '0002' where OE_REGISTRO = 3");
        exec("update PRODUTOS set PR_VLRVENDA = 12.5, CECODEMP = '0001' where PR_REGISTRO = 1");
    }
    void TearDown() override
    {
        session_.reset();
        NotaEntradaTest::TearDown();
    }
    static void digitar(QTableWidget* g, int linha, int coluna, const QString& texto)
    {
        g->setItem(linha, coluna, new QTableWidgetItem(texto));
    }
    std::optional<LoggedUserSession> session_;
};

TEST_F(GoodsEntryFormTest, TypesAnEntryWithItsItemsSavesItAndRefusesAnUnknownOperation)
{
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    ASSERT_TRUE(f.TBtnIncluir->isEnabled());
    EXPECT_FALSE(f.BtnGravar->isEnabled());
    f.TBtnIncluir->click();
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Inclusao);
    EXPECT_EQ(f.DBEdEN_DATA->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    f.DBEdEn_Documento->setText("42");
    f.DBEdEN_DATA->setText("10/03/2026");
    f.MaOe_Registro->setText("2");
    f.MaOe_RegistroExit();
    EXPECT_EQ(f.MaOe_Registro->text(), "0002");
    EXPECT_EQ(f.StOe_Registro->text(), "BONIFICACAO");
    f.MaCfcodigo->setText("3");
    f.MaCfcodigoExit();
    EXPECT_EQ(f.MaCfcodigo->text(), "00003");
    EXPECT_EQ(f.StCliente->text(), "ACME LTDA");
    f.EdFo_Registro->setText("1");

    f.novoItem();
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cProduto, "999");
    EXPECT_EQ(answers.count(), 1);  // unknown: "Produto não Encontrado."
    EXPECT_EQ(answers.last().text, "Produto não Encontrado. \nDeseja Continuar ?");
    EXPECT_EQ(f.entrada().itens.size(), 0);  // "No" (the scripted default) drops the row
    f.novoItem();
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cProduto, "000001");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cDescricao)->text(), "PARAFUSO");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cUnitario)->text(), "12,50");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cQuantidade, "3");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cUnitario, "1,005");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cTotal)->text(), "3,03");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "3,03");
    fotografar(f, "TfrmEntradaAvulsa");

    f.MaOe_Registro->setText("7");
    EXPECT_FALSE(f.GravarClick());
    EXPECT_EQ(answers.last().text, "Operação de Entrada não encontrada.");
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Inclusao);  // still typing, nothing written
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);

    f.MaOe_Registro->setText("0002");
    ASSERT_TRUE(f.GravarClick()) << answers.last().text.toStdString();
    EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Consulta);
    EXPECT_EQ(scalar("select EN_DOCUMENTO || '/' || EN_VALOR from AVULSAENTRADA").toString(), "42/3.03");
    EXPECT_EQ(scalar("select IT_VLRUNITARIO from AVULSAENTRADAITENS").toString(), "1.01");

    // Shown again, the entry can be deleted; "Título" without titles says so.
    const int chave = scalar("select EN_REGISTRO from AVULSAENTRADA").toInt();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.DBGrid2->rowCount(), 1);
    EXPECT_TRUE(f.TBtnExcluir->isEnabled());
    f.TituloClick();
    EXPECT_EQ(answers.last().text, "Não existem lançamentos no financeiro para esta Nota Fiscal.");
    answers.reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);
}

// Each activation re-reads what another window may have changed meanwhile:
// "Título" follows the company configuration as the configurator last
// stored it, the entry tab comes to the front, the cost centre's caption
// follows its code.
TEST_F(GoodsEntryFormTest, EachActivationRereadsTituloTheTabAndTheCostCentre)
{
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (9, '0001', 9, "
         "'COMPRAS')");
    exec("insert into DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) values (10, '0002', 9, "
         "'OUTRA EMPRESA')");
    const QHash<QString, QVariant> antes = configuracaoEmpresa().codigos;
    const auto restaurar = qScopeGuard([&] { configuracaoEmpresa().codigos = antes; });
    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("3"));
    TfrmEntradaAvulsa f;
    QWidget outra;
    const auto ativar = [](QWidget& w) {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    };
    ativar(f);
    EXPECT_FALSE(f.BtnTitulo->isEnabled());
    EXPECT_EQ(f.StDe_Registro->text(), "");

    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("2"));
    f.LocalizarRegistro(0);  // a state change alone reads nothing anew
    EXPECT_FALSE(f.BtnTitulo->isEnabled());
    f.PageControl->setCurrentIndex(1);
    f.EdDe_Registro->setText("9");
    ativar(outra);
    ativar(f);
    EXPECT_TRUE(f.BtnTitulo->isEnabled());
    EXPECT_EQ(f.PageControl->currentIndex(), 0);
    EXPECT_EQ(f.StDe_Registro->text(), "COMPRAS");  // the current company's, not another's

    configuracaoEmpresa().codigos.insert(QStringLiteral("CO_COMPRASFIN"), QStringLiteral("1"));
    f.EdDe_Registro->setText("77");
    ativar(outra);
    ativar(f);
    EXPECT_FALSE(f.BtnTitulo->isEnabled());
    EXPECT_EQ(f.StDe_Registro->text(), "");
}

// The order typed while inserting brings its items once and its supplier,
// whose carrier and payment form come along (the form's short text into the
// condition); Delete asks before taking an item off; without a payment
// form an integrating operation wants a date in the condition.
TEST_F(GoodsEntryFormTest, AnOrderFillsTheEntryAndTheGridAndConditionAsk)
{
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (4, 4, 'RAPIDO')");
    exec("update FORNECEDORES set FO_REGISTRO = 1, TR_REGISTRO = 4 where CFCODIGO = 3");
    exec("update FORMAPAGTO set FO_REDUZIDA = '30/60/90' where FO_REGISTRO = 1");
    exec("update OPENTRADA set OE_CODIGO = '0001' where OE_REGISTRO = 2");
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    f.TBtnIncluir->click();
    f.EdOc_Codigo->setText("12");
    f.EdOc_CodigoExit();
    EXPECT_EQ(f.MaCfcodigo->text(), "00003");
    EXPECT_EQ(f.StCliente->text(), "ACME LTDA");
    EXPECT_EQ(f.MaTr_Registro->text(), "4");
    EXPECT_EQ(f.StNF_TRANSPORTADORA->text(), "RAPIDO");
    EXPECT_EQ(f.EdFo_Registro->text(), "1");
    EXPECT_EQ(f.StNF_FORMAFPG->text(), "30/60/90");
    EXPECT_EQ(f.DBEdEN_CONDICAO->text(), "30/60/90");
    ASSERT_EQ(f.DBGrid2->rowCount(), 1);
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cProduto)->text(), "000001");
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cTotal)->text(), "100,00");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "100,00");
    f.EdOc_CodigoExit();
    EXPECT_EQ(f.DBGrid2->rowCount(), 1) << "an order item is never copied twice";

    f.DBGrid2->setCurrentCell(0, TfrmEntradaAvulsa::cQuantidade);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(f.DBGrid2, &del);
    EXPECT_EQ(answers.last().text, "Confirma Exclusão do Item ?");
    EXPECT_EQ(f.DBGrid2->rowCount(), 1);  // "No"
    answers.reply(MessageButton::Yes);
    QCoreApplication::sendEvent(f.DBGrid2, &del);
    EXPECT_EQ(f.DBGrid2->rowCount(), 0);
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "0,00");

    // Operation "1" creates payables: with no payment form the condition is a date.
    f.MaOe_Registro->setText("1");
    f.MaOe_RegistroExit();
    f.EdFo_Registro->clear();
    f.EdFo_RegistroExit();
    QFocusEvent entra(QEvent::FocusIn), sai(QEvent::FocusOut);
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &entra);
    EXPECT_FALSE(f.DBEdEN_CONDICAO->inputMask().isEmpty());
    f.DBEdEN_CONDICAO->setText("31022026");
    const int antes = answers.count();
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &sai);
    ASSERT_EQ(answers.count(), antes + 1);
    EXPECT_EQ(answers.last().text, "Data Inválida.");
    f.DBEdEN_CONDICAO->setText("28022026");
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &sai);
    EXPECT_EQ(answers.count(), antes + 1);
    // With a payment form the field is free text again.
    f.EdFo_Registro->setText("1");
    QCoreApplication::sendEvent(f.DBEdEN_CONDICAO, &entra);
    EXPECT_TRUE(f.DBEdEN_CONDICAO->inputMask().isEmpty());
    EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt(), 0);
}

// The item grid is typed in place: its keys add a row, Escape cancels the
// row being typed (a new row gives its number back, an edited one its
// values), Enter walks the columns and past the last one to a new row, and
// choosing another row or leaving the grid posts the row (one without a
// product goes).
TEST_F(GoodsEntryFormTest, TheItemGridAddsPostsAndCancelsRowsByItsOwnKeys)
{
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    f.TBtnIncluir->click();
    QTableWidget* g = f.DBGrid2;
    const auto numeros = [&] {
        QStringList l;
        for (const auto& i : f.entrada().itens)
            l << QString::number(i.IT_REGISTRO) + ":" + i.IT_PRODUTO;
        return l.join(' ');
    };
    g->setFocus();
    pressKey(g, Qt::Key_Insert);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(f.linhaEmEdicao(), 0);
    EXPECT_EQ(g->currentColumn(), TfrmEntradaAvulsa::cProduto);
    digitar(g, 0, TfrmEntradaAvulsa::cProduto, "000001");
    digitar(g, 0, TfrmEntradaAvulsa::cQuantidade, "2");
    EXPECT_EQ(g->item(0, TfrmEntradaAvulsa::cTotal)->text(), "25,00");

    // Down on the last row posts it and opens the next; Escape takes it off.
    pressKey(g, Qt::Key_Down);
    EXPECT_EQ(numeros(), "1:000001 2:");
    EXPECT_EQ(f.linhaEmEdicao(), 1);
    pressKey(g, Qt::Key_Insert);
    EXPECT_EQ(g->rowCount(), 2) << "a new row still without product takes the next item";
    pressKey(g, Qt::Key_Escape);
    EXPECT_EQ(numeros(), "1:000001");
    EXPECT_EQ(f.linhaEmEdicao(), -1);
    EXPECT_TRUE(f.isVisible()) << "Escape in the grid never closes the window";
    pressKey(g, Qt::Key_Insert);
    EXPECT_EQ(numeros(), "1:000001 2:") << "the cancelled row's number is given again";

    // Choosing row 0 drops the blank row 1; an edit of row 0 cancelled by
    // Escape gives back its values and leaves the numbering alone.
    g->setCurrentCell(0, TfrmEntradaAvulsa::cQuantidade);
    EXPECT_EQ(numeros(), "1:000001");
    digitar(g, 0, TfrmEntradaAvulsa::cQuantidade, "7");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "87,50");
    const int perguntas = answers.count();
    pressKey(g, Qt::Key_Delete);
    EXPECT_EQ(answers.count(), perguntas) << "no delete while a row is being typed";
    pressKey(g, Qt::Key_Escape);
    EXPECT_EQ(g->item(0, TfrmEntradaAvulsa::cQuantidade)->text(), "2,00");
    EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "25,00");

    // Enter through an open cell editor keeps the value and goes to the next
    // column; past the last column of the last row a new row opens.
    g->setCurrentCell(0, TfrmEntradaAvulsa::cUnitario);
    g->editItem(g->item(0, TfrmEntradaAvulsa::cUnitario));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->setText("1,005");
    pressKey(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(g->currentColumn(), TfrmEntradaAvulsa::cTotal);
    EXPECT_EQ(g->item(0, TfrmEntradaAvulsa::cTotal)->text(), "2,02");  // 2 × 1.01
    pressKey(g, Qt::Key_Return);
    EXPECT_EQ(numeros(), "1:000001 2:");
    EXPECT_EQ(f.entrada().itens[0].IT_VLRUNITARIO, dec("1.01")) << "posted to the cent";
    EXPECT_EQ(g->currentRow(), 1);
    EXPECT_EQ(g->currentColumn(), TfrmEntradaAvulsa::cProduto);
    pressKey(g, Qt::Key_Return);
    EXPECT_EQ(g->currentColumn(), TfrmEntradaAvulsa::cDescricao);

    // An unknown product answered Yes stays in its cell, blank.
    answers.reply(MessageButton::Yes);
    digitar(g, 1, TfrmEntradaAvulsa::cProduto, "999");
    EXPECT_EQ(answers.last().text, "Informe outro produto.");
    EXPECT_EQ(numeros(), "1:000001 2:");
    EXPECT_EQ(g->currentColumn(), TfrmEntradaAvulsa::cProduto);
    answers.reply(MessageButton::No);

    // F2 puts the chosen product in the row being typed, and on a posted
    // row opens a new one.
    int buscas = 0;
    f.pesquisaProduto = [&] {
        ++buscas;
        return QStringLiteral("000001");
    };
    pressKey(g, Qt::Key_F2);
    EXPECT_EQ(numeros(), "1:000001 2:000001");
    EXPECT_EQ(g->item(1, TfrmEntradaAvulsa::cDescricao)->text(), "PARAFUSO");
    f.postarLinha();
    g->setCurrentCell(0, TfrmEntradaAvulsa::cProduto);
    pressKey(g, Qt::Key_F2);
    EXPECT_EQ(numeros(), "1:000001 2:000001 3:000001");
    EXPECT_EQ(buscas, 2);
    pressKey(g, Qt::Key_Escape);

    // Leaving the grid for a field posts the row; a blank one goes.
    pressKey(g, Qt::Key_Insert);
    EXPECT_EQ(g->rowCount(), 3);
    f.DBEdEn_Documento->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(numeros(), "1:000001 2:000001");
    EXPECT_EQ(f.linhaEmEdicao(), -1);

    f.DBEdEn_Documento->setText("7");
    f.MaOe_Registro->setText("0002");
    f.MaCfcodigo->setText("00003");
    f.EdFo_Registro->setText("1");
    ASSERT_TRUE(f.GravarClick()) << answers.last().text.toStdString();
    EXPECT_EQ(scalar("select list(IT_REGISTRO || ':' || cast(IT_QUANTIDADE as numeric(18, 2)) || 'x' || "
                     "IT_VLRUNITARIO, ' ') from (select * from AVULSAENTRADAITENS order by IT_REGISTRO)")
                  .toString(),
              "1:2.00x1.0100 2:0.00x12.5000");
}

// With the purchases code kind '1' the product cell is typed with its check
// digit through the mask; one check digit completes it, so Enter keeps the
// value and goes on; the dash is shown only.
TEST_F(GoodsEntryFormTest, TheCheckDigitKindMasksTheProductCell)
{
    exec("update PRODUTOS set PR_DIGITO = '3' where PR_REGISTRO = 1");
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("1");
    ScriptedAnswerer answers;
    TfrmEntradaAvulsa f;
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    f.TBtnIncluir->click();
    f.DBGrid2->setFocus();
    pressKey(f.DBGrid2, Qt::Key_Insert);
    f.DBGrid2->editItem(f.DBGrid2->item(0, TfrmEntradaAvulsa::cProduto));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->inputMask(), "000000-00");
    editor->setText("0000013");
    pressKey(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(f.entrada().itens.size(), 1);
    EXPECT_EQ(f.entrada().itens[0].IT_PRODUTO, "0000013") << "kept without the dash";
    EXPECT_EQ(f.entrada().itens[0].PR_REGISTRO, 1) << "the code and its check digit";
    EXPECT_EQ(f.DBGrid2->currentColumn(), TfrmEntradaAvulsa::cDescricao);
    EXPECT_EQ(f.DBGrid2->item(0, TfrmEntradaAvulsa::cDescricao)->text(), "PARAFUSO");
    configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
}

// An operation that creates payables opens the instalment dialog: left
// with "&Cancelar", the first save and a later one write nothing and keep
// the entry in insert with its items and its key; confirmed, the entry and
// its titles are written, the titles listed under "Contas a Pagar".
TEST_F(GoodsEntryFormTest, TheInstalmentDialogLeftUnconfirmedKeepsTheEntryBeingTyped)
{
    finance::receivables::installReceivablesForms();
    exec("update OPENTRADA set OE_CODIGO = '0001' where OE_REGISTRO = 2");
    ScriptedAnswerer answers;
    int dialogos = 0;
    const auto responder = [&](bool gravar) {
        ModalRunner::setDriver([&, gravar](QDialog& d) {
            ++dialogos;
            auto& dialogo = dynamic_cast<finance::receivables::TfrmGerarTitulo&>(d);
            dialogo.findChild<QPushButton*>(gravar ? QStringLiteral("BT_Gravar") : QStringLiteral("BtnCancelar"))
                ->click();
            return dialogo.result();
        });
    };
    TfrmEntradaAvulsa f;
    f.TBtnIncluir->click();
    f.DBEdEn_Documento->setText("42");
    f.DBEdEN_DATA->setText("10/03/2026");
    f.MaOe_Registro->setText("0001");
    f.MaCfcodigo->setText("00003");
    f.EdFo_Registro->setText("1");
    f.novoItem();
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cProduto, "000001");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cQuantidade, "4");
    digitar(f.DBGrid2, 0, TfrmEntradaAvulsa::cUnitario, "25");
    responder(false);
    for (int vez = 1; vez <= 2; ++vez) {
        EXPECT_FALSE(f.GravarClick());
        EXPECT_EQ(dialogos, vez);
        EXPECT_EQ(f.modo(), TfrmEntradaAvulsa::Modo::Inclusao);
        EXPECT_EQ(f.DBGrid2->rowCount(), 1);
        EXPECT_EQ(f.DBEdNF_VLRTOTALNF->text(), "100,00");
        EXPECT_EQ(scalar("select count(*) from AVULSAENTRADA").toInt() + scalar("select count(*) from FORTITULOS").toInt(),
                  0);
    }
    const int chave = f.entrada().EN_REGISTRO;
    EXPECT_GT(chave, 0);
    responder(true);
    ASSERT_TRUE(f.GravarClick()) << answers.last().text.toStdString();
    ModalRunner::setDriver({});
    EXPECT_EQ(scalar("select EN_REGISTRO from AVULSAENTRADA").toInt(), chave) << "the key drawn first";
    EXPECT_EQ(scalar(QString("select count(*) from FORTITULOS where EN_REGISTRO = %1").arg(chave)).toInt(), 3);
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.DBGrid3->rowCount(), 3);
    EXPECT_EQ(f.DBGrid3->item(0, 1)->text(), "001/003");
    EXPECT_TRUE(f.lblTotalParcelas->text().startsWith("Total das Parcelas........... 100,00"))
        << f.lblTotalParcelas->text().toStdString();
}

// "Ver Log" shows the header's log and the grid's pop-up that of the item
// under the cursor, both only with the right to see logs.
TEST_F(GoodsEntryFormTest, VerLogOpensTheHeadersAndTheCurrentItemsLog)
{
    ScriptedAnswerer answers;
    QList<ui::AuditLogRequest> vistos;
    ModalRunner::setDriver([&](QDialog& d) {
        vistos << dynamic_cast<ui::TfrmAnaliseLog&>(d).data().request();
        return int(QDialog::Accepted);
    });
    TfrmEntradaAvulsa f;
    f.TBtnIncluir->click();
    f.DBEdEn_Documento->setText("42");
    f.MaOe_Registro->setText("0002");
    f.EdFo_Registro->setText("1");
    f.DBGrid2->setFocus();
    for (const char* quantidade : {"1", "2"}) {
        f.novoItem();
        digitar(f.DBGrid2, f.linhaEmEdicao(), TfrmEntradaAvulsa::cProduto, "000001");
        digitar(f.DBGrid2, f.linhaEmEdicao(), TfrmEntradaAvulsa::cQuantidade, quantidade);
    }
    EXPECT_FALSE(f.sbVerLog->isEnabled()) << "nothing stored yet";
    ASSERT_TRUE(f.GravarClick()) << answers.last().text.toStdString();
    const int chave = scalar("select EN_REGISTRO from AVULSAENTRADA").toInt();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.MaOe_Registro->text(), "0002");
    EXPECT_EQ(f.StOe_Registro->text(), "BONIFICACAO");
    EXPECT_EQ(f.EdFo_Registro->text(), "1");

    ASSERT_TRUE(f.sbVerLog->isEnabled());
    EXPECT_FALSE(f.MaOe_Registro->isEnabled());
    EXPECT_TRUE(f.DBGrid2->isEnabled()) << "browsing, the grid still offers its pop-up";
    EXPECT_EQ(f.DBGrid2->editTriggers(), QAbstractItemView::NoEditTriggers);
    pressKey(f.DBGrid2, Qt::Key_Insert);
    EXPECT_EQ(f.DBGrid2->rowCount(), 2) << "no rows added while browsing";
    fotografar(f, "TfrmEntradaAvulsa-gravada");
    f.sbVerLog->click();
    f.DBGrid2->setCurrentCell(1, TfrmEntradaAvulsa::cQuantidade);
    f.VerLogItem->trigger();
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0].table, "AVULSAENTRADA");
    EXPECT_EQ(vistos[0].keyText, QString("EN_REGISTRO=%1").arg(chave));
    EXPECT_EQ(vistos[1].table, "AVULSAENTRADAITENS");
    EXPECT_EQ(vistos[1].keyText, QString("EN_REGISTRO=%1,IT_REGISTRO=2").arg(chave));
    EXPECT_EQ(scalar(QString("select count(*) from TABLOG where CHAVE_PRIMARIA = '%1'").arg(vistos[1].keyText)).toInt(),
              1);

    users::Rights semLog;
    semLog.Incluir = semLog.Editar = semLog.Excluir = semLog.Localizar = true;
    f.setDireitos(semLog);
    EXPECT_TRUE(f.sbVerLog->isHidden());
    EXPECT_FALSE(f.VerLogItem->isVisible());
    f.sbVerLogClick();
    f.VerLogItem->trigger();
    EXPECT_EQ(vistos.size(), 2);
    ModalRunner::setDriver({});
}

}  // namespace
}  // namespace kv::test
