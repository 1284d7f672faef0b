// The average-cost recalculation screen, driven offscreen.

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/StockMovement.h"
#include "stock/forms/TFrmRecalculoCusto.h"
#include "support/FormPictures.h"
#include "support/ScriptedAnswerer.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace kv::test {
namespace {

using stock::TFrmRecalculoCusto;

// Works as company 0001 with two groups and three products, chosen so that each filter has
// something to catch: product 11 belongs to company 0002, product 12 has type S, and group 2 holds
// no product. All three products hang on group 1.
class AverageCostFormTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoGlobal().codigo = QStringLiteral("0001");
        configuracaoEmpresa().campoCodigoCompras = QStringLiteral("Pr_Codigo");
        exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (1, '0001', 5, "
             "'FIXACAO')");
        exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (2, '0001', 6, "
             "'VAZIO')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, GR_REGISTRO) "
             "values (10, '0001', 'P', '000010', 'PARAFUSO', 1)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, GR_REGISTRO) "
             "values (11, '0002', 'P', '000011', 'ARRUELA', 1)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CODIGO, PR_DESCRICAO, GR_REGISTRO) "
             "values (12, '0001', 'S', '000012', 'MONTAGEM', 1)");
    }

    // Reads the list box from top to bottom, selected or not, so the result can be compared
    // position by position with chaves().
    QStringList linhas(const TFrmRecalculoCusto& f)
    {
        QStringList out;
        for (int i = 0; i < f.ListBox_Produto->count(); ++i)
            out << f.ListBox_Produto->item(i)->text();
        return out;
    }
};

TEST_F(AverageCostFormTest, SelectionKeepsLinesAndKeysTogether)
{
    ScriptedAnswerer answers;
    TFrmRecalculoCusto f;
    f.show();
    f.MaProduto->setText("   ");
    f.BitBtn11->click();
    EXPECT_EQ(answers.count(), 0);

    // An unpadded code finds the six-digit one: 10 matches 000010. A successful add empties the
    // field.
    f.MaProduto->setText("10");
    f.BitBtn11->click();
    f.MaProduto->setText("000011");
    f.BitBtn11->click();  // another company's product counts too
    EXPECT_EQ(linhas(f), (QStringList{"000010  PARAFUSO", "000011  ARRUELA"}));
    EXPECT_EQ(f.chaves(), (QList<int>{10, 11}));
    EXPECT_TRUE(f.MaProduto->text().isEmpty());

    // A service is not a product to recalculate.
    f.MaProduto->setText("12");
    f.BitBtn11->click();
    ASSERT_EQ(answers.count(), 1);
    EXPECT_EQ(answers.last().caption, "KvMarlo");
    EXPECT_EQ(answers.last().text, "Produto não cadastrado.");
    // The refused code stays in the field, padded from 12 to 000012, and the list is unchanged.
    EXPECT_EQ(f.MaProduto->text(), "000012");
    EXPECT_EQ(f.chaves().size(), 2);

    f.rbGrupo->setChecked(true);
    // Group 05 matches code 5 and adds products 10 and 11 a second time: duplicates are accepted,
    // while product 12 of the same group is left out.
    f.MaProduto->setText("05");
    f.BitBtn11->click();
    EXPECT_EQ(f.chaves(), (QList<int>{10, 11, 10, 11}));
    f.MaProduto->setText("6");
    f.BitBtn11->click();
    EXPECT_EQ(answers.last().text, "Não existe produtos para este grupo.");
    EXPECT_EQ(f.chaves().size(), 4);

    // Removing positions 0 and 3 from 10, 11, 10, 11 must leave 11, 10 in both lists. Keys repeat
    // here, so removal has to go by position and not by key.
    f.ListBox_Produto->item(0)->setSelected(true);
    f.ListBox_Produto->item(3)->setSelected(true);
    f.BitBtn12->click();
    EXPECT_EQ(linhas(f), (QStringList{"000011  ARRUELA", "000010  PARAFUSO"}));
    EXPECT_EQ(f.chaves(), (QList<int>{11, 10}));

    // "++": goods only by description in product mode, every row in group mode.
    f.rbProduto->setChecked(true);
    // The fill replaces the current list instead of adding to it, and its lines have one space
    // between code and description where the single add puts two.
    f.BitBtn13->click();
    EXPECT_EQ(linhas(f), (QStringList{"000011 ARRUELA", "000010 PARAFUSO"}));
    f.rbGrupo->setChecked(true);
    f.BitBtn13->click();
    EXPECT_EQ(f.chaves(), (QList<int>{11, 12, 10}));
    fotografar(f, "TFrmRecalculoCusto");
}

TEST_F(AverageCostFormTest, RunNeedsASelectionAndReportsTheEnd)
{
    exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 101, 'COMPRA')");
    exec("insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OS_REGISTRO) values (1, '0001', '1102', 1)");
    exec("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_DTAEMISSAO, NF_DTAENTRADA, OE_REGISTRO) "
         "values (7, '0001', '2026-03-03', '2026-03-03', 1)");
    exec("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO) "
         "values (7, 1, 10, 3, 4.5)");
    // Posts the invoice named by its key, so its header and item rows have to be in place first.
    GravarMovimentoEstoque(3, 7, false);

    ScriptedAnswerer answers;
    TFrmRecalculoCusto f;
    f.show();
    // Called directly rather than through a click, because the return value tells whether the run
    // took place.
    EXPECT_FALSE(f.BitBtn1Click());
    EXPECT_EQ(answers.last().text, "É necessário selecionar os produtos para o recalculo !");
    EXPECT_EQ(scalar("select count(*) from CUSTO_MEDIO_PRODUTO").toInt(), 0);

    f.MaProduto->setText("10");
    f.BitBtn11->click();
    EXPECT_TRUE(f.BitBtn1Click());
    EXPECT_EQ(answers.last().text, "Recálculo concluído !");
    EXPECT_EQ(answers.last().kind, MessageKind::Information);
    // This check means something because the form is shown: a child of a hidden window reports
    // itself invisible anyway.
    EXPECT_FALSE(f.PnlProgresso->isVisible());
    // The single entry of 3 at 4.5 is the whole stock, so the average is its own unit value.
    EXPECT_EQ(scalar("select CP_CUSTOMEDIO from CUSTO_MEDIO_PRODUTO where PR_REGISTRO = 10").toString(),
              "4.5");
    EXPECT_EQ(f.ProgressBar1->value(), 1);
}

}  // namespace
}  // namespace kv::test
