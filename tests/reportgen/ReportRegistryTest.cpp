#include "ReportFixture.h"

#include "db/DataSet.h"
#include "reportgen/forms/TFrmPreview.h"
#include "reportgen/forms/TfrmRelatorios.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/TKvDBGrid.h"

#include <QComboBox>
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
        auto* m = f.DBGrCampos->model();
        const int coluna = f.DBGrCampos->indexOfField(QLatin1String(campo));
        ASSERT_GE(coluna, 0) << campo;
        ASSERT_TRUE(m->setData(m->index(linha, coluna), valor, Qt::EditRole)) << campo;
    }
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
    digitar(f, 0, "TF_TAMANHO", 30);
    f.QuCampos->post();
    f.QuCampos->append();
    f.escolherCampo(tabelaDe("CL_LIMITECREDITO"));
    EXPECT_EQ(f.QuCampos->value("TF_TAMANHO").toInt(), 12);
    EXPECT_EQ(f.QuCampos->value("RF_TITULO").toString(), "LIMITE");
    EXPECT_EQ(f.QuCampos->value("TF_SOMA").toString(), "S");
    digitar(f, 1, "RF_LINHA", 1);
    EXPECT_EQ(f.QuCampos->value("RF_COLUNA").toInt(), 32);
    digitar(f, 1, "RF_MASCARA", 3);
    EXPECT_EQ(f.QuCampos->value("RF_MASCARADES").toString(), "###,###,###,##0.00");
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
    test::leaveEdit(f.EdSelecao[0]);
    EXPECT_EQ(boxes_->last().text, "Campo inválido");
}

}  // namespace
}  // namespace kv::reportgen
