/*
 * Drives the report registry form as a user would: buttons are clicked, cells and edits filled,
 * keys, clicks and drops sent, and the results read from the form, its preview and the stored
 * rows. A definition lives in two datasets, QuRelatorio for its header and breaks and QuCampos for
 * its fields. Each test grants rights, then clicks TBtnIncluir, and fills them after that. Message
 * boxes are counted in boxes_, and functions replace the search dialogs where a test needs a
 * search.
 */
#include "ReportFixture.h"

#include "db/DataSet.h"
#include "reportgen/forms/TFrmPreview.h"
#include "reportgen/forms/TfrmRelatorios.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/TKvDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ReportRegistryTest : public ReportFixture {
protected:
    static QToolButton* botao(const QWidget& f, const char* nome) { return f.findChild<QToolButton*>(nome); }
    static void autorizar(TfrmRelatorios& f)
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
    }
    // Types `valor` into the grid's cell of row `linha` (0-based), as a user.
    static void digitar(TfrmRelatorios& f, int linha, const char* campo, const QVariant& valor)
    {
        // The column is looked up by field name, so the helper does not depend on the grid's
        // column order. The assertions end this helper alone: after a failure the calling test
        // goes on.
        auto* m = f.DBGrCampos->model();
        const int coluna = f.DBGrCampos->indexOfField(QLatin1String(campo));
        ASSERT_GE(coluna, 0) << campo;
        ASSERT_TRUE(m->setData(m->index(linha, coluna), valor, Qt::EditRole)) << campo;
    }
    // The dictionary key of a CLIENTES field, as escolherCampo takes it. The table is part of the
    // condition because a field name such as AT_CODIGO can belong to more than one table.
    int tabelaDe(const char* campo)
    {
        return scalar(QString("select TF_REGISTRO from VW_AATABELASFIELD where TF_CAMPO = '%1' and "
                              "T_ARQUIVO = 'CLIENTES'")
                          .arg(campo))
            .toInt();
    }
};

// A new definition: code one above the highest, the defaults; a field taken
// from the dictionary (width with its decimals, its description as title);
// the next field of line 1 proposed one blank after the last title; the
// break-title checks warn and keep the value; the save clears the levels
// above "Quebras" and keeps their break fields; the saved definition prints.
TEST_F(ReportRegistryTest, ANewDefinitionWithItsFields)
{
    TfrmRelatorios f;
    autorizar(f);
    botao(f, "TBtnIncluir")->click();
    EXPECT_EQ(f.DBEdCodigo->text(), "1");
    EXPECT_EQ(f.CbQuebras->currentText(), "0");
    for (QWidget* l : f.LinhaQuebra)
        EXPECT_FALSE(l->isEnabled());
    test::typeInto(f.DBEdDescricao, "LIMITES");
    test::leaveEdit(f.DBEdDescricao);
    // The count goes straight into the dataset, not through CbQuebras, and habilitarQuebras is
    // called by hand below. Level 2 is filled although there is one break, to give the save
    // something to clear.
    f.QuRelatorio->setValue("R_QUEBRAS", 1);
    f.QuRelatorio->setValue("R_ARQUIVO2", "CLIENTES");
    f.QuRelatorio->setValue("R_CAMPO2", "CL_CIDADE");
    f.QuRelatorio->setValue("R_TITULO2", "S");
    f.QuRelatorio->setValue("R_ARQUIVOQUEBRA2", "CLIENTES");
    f.QuRelatorio->setValue("R_CAMPOQUEBRA2", "CL_CIDADE");
    f.habilitarQuebras();
    EXPECT_TRUE(f.LinhaQuebra[0]->isEnabled());
    EXPECT_FALSE(f.LinhaQuebra[1]->isEnabled());

    f.QuCampos->append();
    f.escolherCampo(tabelaDe("CL_RAZAO"));
    digitar(f, 0, "RF_LINHA", 1);
    digitar(f, 0, "RF_COLUNA", 1);
    // The proposed column of the next field rests on this width: 1 + 30 + 1 = 32.
    digitar(f, 0, "TF_TAMANHO", 30);
    f.QuCampos->post();
    f.QuCampos->append();
    f.escolherCampo(tabelaDe("CL_LIMITECREDITO"));
    EXPECT_EQ(f.QuCampos->value("TF_TAMANHO").toInt(), 12);
    EXPECT_EQ(f.QuCampos->value("RF_TITULO").toString(), "LIMITE");
    EXPECT_EQ(f.QuCampos->value("TF_SOMA").toString(), "S");
    // No column is typed for this row: entering the line is what fills RF_COLUNA.
    digitar(f, 1, "RF_LINHA", 1);
    EXPECT_EQ(f.QuCampos->value("RF_COLUNA").toInt(), 32);
    digitar(f, 1, "RF_MASCARA", 3);
    EXPECT_EQ(f.QuCampos->value("RF_MASCARADES").toString(), "###,###,###,##0.00");
    // 2 is above the one break set earlier. The box does not undo the entry, so the cell is
    // emptied by hand before the post; the count of 1 after the save shows that nothing else was
    // raised.
    digitar(f, 1, "RF_TITQUEBRA", 2);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Não é possível selecionar esta quebra, só existe uma quebra informada.");
    digitar(f, 1, "RF_TITQUEBRA", QVariant());
    f.QuCampos->post();
    kv::test::takeShot(f, "h118-relatorios");
    f.findChild<QPushButton*>("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1) << boxes_->last().text.toStdString();

    const int r = scalar("select R_REGISTRO from AARELATORIO where R_DESCRICAO = 'LIMITES'").toInt();
    ASSERT_GT(r, 0);
    // The first two parts must be empty for the text to start with the N of R_TITULO2. R_SISTEMA
    // stands last because its value is not fixed here, hence StartsWith; were it null, the whole
    // concatenation would be null and the check would fail.
    EXPECT_THAT(scalar(QString("select coalesce(R_ARQUIVO2, '') || coalesce(R_CAMPO2, '') || R_TITULO2 || "
                             "R_ARQUIVOQUEBRA2 || R_CAMPOQUEBRA2 || R_SISTEMA from AARELATORIO where R_REGISTRO = %1")
                         .arg(r))
                  .toString()
                  .toStdString(),
              ::testing::StartsWith("NCLIENTESCL_CIDADE"));
    const DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(r);
    ASSERT_EQ(d.itens.size(), 2);
    EXPECT_EQ(d.itens[1].coluna, 32);
}

// The preview follows the grid: its lines and the exceeded-line hint.
TEST_F(ReportRegistryTest, ThePreviewAndTheExceededLineHint)
{
    TfrmRelatorios f;
    autorizar(f);
    botao(f, "TBtnIncluir")->click();
    f.QuCampos->append();
    digitar(f, 0, "RF_LINHA", 1);
    digitar(f, 0, "RF_COLUNA", 1);
    // The field ends at 140, past the limit. Its title has 11 characters, so it is the width of
    // the field that counts, not the length of the text.
    digitar(f, 0, "TF_TAMANHO", 140);  // condensed: 132 columns
    digitar(f, 0, "RF_TITULO", "MUITO LONGO");
    f.QuCampos->post();
    EXPECT_TRUE(f.Preview->LinhaExcedida1);
    EXPECT_EQ(f.LbDica->text(), "A quantidade de caracteres da linha 1 foi excedido. Alguns caracteres poderão não "
                                "aparecer no relatório.");
    f.Preview->show();
    kv::test::takeShot(*f.Preview, "h118-visualizacao");
    // A selection must be one of the definition's fields.
    test::typeInto(f.EdSelecao[0], "clientes.cl_razao");
    // CL_RAZAO is a field of CLIENTES, but the single row here has no dictionary field chosen, so
    // it is not part of this definition.
    test::leaveEdit(f.EdSelecao[0]);
    EXPECT_EQ(boxes_->last().text, "Campo inválido");
}

// Ctrl+Enter in a break row's edits runs its search; leaving its join field
// empty says how to fill it and keeps the focus there.
TEST_F(ReportRegistryTest, TheBreakRowsFieldsAndTheirSearch)
{
    TfrmRelatorios f;
    autorizar(f);
    // Takes the place of the search dialog and hands its choice back through the two references.
    f.pesquisaArquivoCampo = [](QString& a, QString& c) {
        a = "ATIVIDADE";
        c = "AT_CODIGO";
    };
    botao(f, "TBtnIncluir")->click();
    f.QuRelatorio->setValue("R_QUEBRAS", 1);
    f.habilitarQuebras();
    auto* campo = f.findChild<QLineEdit*>("EdR_CAMPO1");
    auto* quebra = f.findChild<QLineEdit*>("EdR_CAMPOQUEBRA1");
    ASSERT_TRUE(campo && quebra);

    test::leaveEdit(campo);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "É necessário informar o campo.\rPara informar o campo pressione CTRL+ENTER ou "
                                   "clique no botão de pesquisa ao lado.");
    EXPECT_EQ(f.focusWidget(), campo);

    // Main and keypad Enter have different key codes and both must work. The field is emptied on
    // each pass so that the second key has to fill it again.
    for (int tecla : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        f.QuRelatorio->setValue("R_CAMPO1", QString());
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::ControlModifier);
        QApplication::sendEvent(campo, &k);
        EXPECT_EQ(f.QuRelatorio->value("R_ARQUIVO1").toString(), "ATIVIDADE");
        EXPECT_EQ(f.QuRelatorio->value("R_CAMPO1").toString(), "AT_CODIGO");
    }
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(quebra, &k);
    EXPECT_EQ(f.QuRelatorio->value("R_CAMPOQUEBRA1").toString(), "AT_CODIGO");
    // Filled, leaving says nothing.
    test::leaveEdit(campo);
    EXPECT_EQ(boxes_->count(), 1);
}

// The grid: the mask-kind hint while in that column, Ctrl+Enter in "Campo"
// runs the dictionary search, and a Ctrl-click arms dragging the row's field
// to a selection.
TEST_F(ReportRegistryTest, TheFieldGridsHintSearchAndDrag)
{
    TfrmRelatorios f;
    autorizar(f);
    const int razao = tabelaDe("CL_RAZAO");
    int pesquisas = 0;
    f.pesquisaCampo = [&] {
        ++pesquisas;
        return razao;
    };
    botao(f, "TBtnIncluir")->click();
    f.QuCampos->append();
    const auto irPara = [&f](const char* campo) {
        f.DBGrCampos->setCurrentIndex(f.DBGrCampos->model()->index(0, f.DBGrCampos->indexOfField(QLatin1String(campo))));
    };
    // Moving the current cell is enough to change the hint, without any typing.
    irPara("RF_MASCARA");
    EXPECT_EQ(f.LbDica->text(), "Tipo de mascaras: 0 = Personalizado\t1 = CPF\t\t2 = CNPJ\t3 = Valores numéricos");
    kv::test::takeShot(f, "h118-dica-mascara");
    irPara("RF_MASCARADES");
    EXPECT_EQ(f.LbDica->text(), "");

    irPara("RF_LINHA");
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(f.DBGrCampos, &k);
    EXPECT_EQ(pesquisas, 0) << "only in the field column";
    irPara("TF_CAMPO");
    QApplication::sendEvent(f.DBGrCampos, &k);
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(f.QuCampos->value("TF_CAMPO").toString(), "CL_RAZAO");
    f.QuCampos->post();

    f.DBGrCampos->setFocus();
    // In viewport coordinates, which is why the mouse events go to the viewport and not to the
    // grid.
    const QPoint celula = f.DBGrCampos->visualRect(f.DBGrCampos->model()->index(0, 0)).center();
    // A drop as the selection receives it from a drag out of the grid.
    const auto soltar = [&f](QLineEdit* e) {
        // The payload is a bare "1" and names no field; the field comes from the row armed by the
        // click.
        QMimeData dados;
        dados.setData(TfrmRelatorios::tipoArrastado(), QByteArrayLiteral("1"));
        return f.soltar(e, dados);
    };
    // Press and release are both sent, so a drag that was armed has to outlast the release.
    const auto clicar = [&f, celula](Qt::KeyboardModifiers mods) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(celula), f.DBGrCampos->viewport()->mapToGlobal(QPointF(celula)),
                          Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(f.DBGrCampos->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(celula),
                            f.DBGrCampos->viewport()->mapToGlobal(QPointF(celula)), Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(f.DBGrCampos->viewport(), &release);
    };
    clicar(Qt::NoModifier);
    EXPECT_FALSE(f.arrastando());
    // Without an armed row the drop is refused and the edit stays empty, although the data has the
    // right type.
    EXPECT_FALSE(soltar(f.EdSelecao[1]));
    EXPECT_EQ(f.EdSelecao[1]->text(), "");
    f.DBGrCampos->setFocus();
    clicar(Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(f.arrastando()) << "only Ctrl held";
    f.DBGrCampos->setFocus();
    clicar(Qt::ControlModifier);
    ASSERT_TRUE(f.arrastando());
    // EdSelecao counts from 0 and the filters from 1, so index 1 writes R_FILTRO2. The drop also
    // disarms the row: another one needs a new Ctrl-click.
    EXPECT_TRUE(soltar(f.EdSelecao[1]));
    EXPECT_EQ(f.EdSelecao[1]->text(), "CLIENTES.CL_RAZAO");
    EXPECT_EQ(f.QuRelatorio->value("R_FILTRO2").toString(), "CLIENTES.CL_RAZAO");
    EXPECT_FALSE(f.arrastando());
}

}  // namespace
}  // namespace kv::reportgen
