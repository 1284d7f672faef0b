/*
 * Drives the budget entry form on its grid and checks in the ORCAMENTO table what each action
 * leaves behind. Leaving the year field creates and loads the rows, a month typed in a cell is
 * written at once, and the totals of the row, the group and the year follow. Rows belong to a
 * company, a year and a kind (expense or revenue), which is the scope that the duplicate check and
 * the totals work in. Message boxes, the code search and the printout are answered or caught by
 * hooks.
 */
#include "finance/reports/Budget.h"
#include "finance/reports/HorizontalFixture.h"
#include "finance/reports/ReportLines.h"
#include "finance/reports/forms/TFrmOrcamento.h"
#include "support/FormDriving.h"
#include "support/PdfText.h"
#include "support/QStringPrinting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace kv::finance::reports {
namespace {

using test::dec;

QString textoDoPdf(const ui::ReportDocument& d)
{
    // Lines are joined with a line break so that a test can match several neighbouring printed
    // lines with one contains().
    return test::linhasDoPdf(d).join(QLatin1Char('\n'));
}

class BudgetTest : public test::HorizontalTest {
protected:
    QStringList codigosDaGrade(const TFrmOrcamento& f)
    {
        QStringList r;
        for (int i = 0; i < f.DBGrid1->rowCount(); ++i)
            r << f.DBGrid1->item(i, 0)->text();
        return r;
    }
};

TEST_F(BudgetTest, AMonthTypedIsWrittenAtOnceAndTheTotalsFollow)
{
    TFrmOrcamento f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(f.edAno->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(f.DBLookupComboBox1->currentText(), "001.000 - PESSOAL");
    EXPECT_EQ(f.DBGrid1->rowCount(), 0) << "empty until the year is left";
    EXPECT_EQ(f.edTotalAno->text(), "");

    f.edAno->setText("2024");
    // Setting the text doesn't move the focus, so the exit handler that loads the year is called
    // by hand.
    f.edAnoExit();
    EXPECT_EQ(codigosDaGrade(f), (QStringList{"001.004 - SALARIOS", "001.007 - FERIAS"}))
        << "an empty row for every item of the group of the codes company";
    // Twice the rows of the grid: the rows are created for both expense groups at once, not just
    // for the group on show.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORCAMENTO WHERE OR_ANO = 2024 AND CECODEMP = '0001' AND OR_TIPO = 'D'").toInt(),
              4);
    // Column 0 is the code, 1 to 12 are the months and 13 is the year's total. Changing the cell's
    // text is enough to write it, with no save step.
    f.DBGrid1->item(0, 1)->setText("100,50");
    f.DBGrid1->item(0, 12)->setText("1.000,00");
    f.DBGrid1->item(1, 3)->setText("30,00");
    EXPECT_EQ(soma("SELECT OR_JANEIRO FROM ORCAMENTO WHERE OR_COD1 = 1 AND OR_COD2 = 4"), dec("100.50"));
    // The yearly column is kept in step with the months: 100.50 + 1000.00 = 1100.50.
    EXPECT_EQ(soma("SELECT OR_ANUAL FROM ORCAMENTO WHERE OR_COD1 = 1 AND OR_COD2 = 4"), dec("1100.50"));
    EXPECT_EQ(scalar("SELECT OR_TIPO FROM ORCAMENTO WHERE OR_COD1 = 1 AND OR_COD2 = 4").toString(), "D");
    EXPECT_TRUE(scalar("SELECT OR_FEVEREIRO FROM ORCAMENTO WHERE OR_COD1 = 1 AND OR_COD2 = 4").isNull())
        << "a month never typed stays empty";
    EXPECT_EQ(f.DBGrid1->item(0, 13)->text(), "1.100,50");
    // Group total: 1.100,50 of SALARIOS and 30,00 of FERIAS.
    EXPECT_EQ(f.edTotalDespesa->text(), "1.130,50");
    EXPECT_EQ(f.edTotalAno->text(), "1.130,50");
    // The other group: its own rows; the year's total stays.
    f.DBLookupComboBox1->setCurrentIndex(1);
    f.memTempds_registroChange();
    EXPECT_EQ(codigosDaGrade(f), (QStringList{"002.004 - AGUA", "002.007 - ALUGUEL"}));
    f.DBGrid1->item(1, 2)->setText("250,00");
    EXPECT_EQ(f.edTotalDespesa->text(), "250,00");
    // The year adds both groups, 1.130,50 + 250,00, while the group total above covers only the
    // one on show.
    EXPECT_EQ(f.edTotalAno->text(), "1.380,50");
    // Only January, February, March and December are added because no other month is typed in this
    // test. Typing another one means adding its column here.
    EXPECT_EQ(Budget::total(f.escopo()),
              Decimal::fromString(scalar("SELECT SUM(COALESCE(OR_JANEIRO, 0) + COALESCE(OR_FEVEREIRO, 0) + "
                                         "COALESCE(OR_MARCO, 0) + COALESCE(OR_DEZEMNBRO, 0)) FROM ORCAMENTO")
                                      .toString()));

    // Print: one group, or every group each with its "Total".
    ui::ReportDocument impresso;
    f.entregarRelatorio = [&](const ui::ReportDocument& d) { impresso = d; };
    f.DBGrid1->setCurrentCell(1, 2);
    f.btnImpriRelClick();
    QString t = textoDoPdf(impresso);
    // AGUA has no months and prints its name alone, but the total line prints 0,00 for a month
    // without values.
    EXPECT_TRUE(t.contains("002.000\nAGUA\nALUGUEL 250,00\nTotal 0,00 250,00 0,00")) << t.toStdString();
    EXPECT_FALSE(t.contains("001.000"));
    EXPECT_TRUE(t.contains(QString::fromUtf8("Exercício: 2024")));
    f.cbTodas->setChecked(true);
    f.btnImpriRelClick();
    t = textoDoPdf(impresso);
    EXPECT_TRUE(t.contains("001.000\nSALARIOS 100,50")) << t.toStdString();
    EXPECT_EQ(t.count("Total "), 2);
}

TEST_F(BudgetTest, ACodeIsRefusedOnlyWhenTheCompanyBudgetsItForTheYearAndKind)
{
    TFrmOrcamento f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.edAno->setText("2024");
    f.edAnoExit();
    // Another company budgets 0003's code 108; 0001 may still take it.
    EscopoOrcamento outra{QStringLiteral("0003"), QStringLiteral("0003"), 2024, false};
    LinhaOrcamento l;
    l.codigo = 108;
    Budget::gravar(outra, l);
    EXPECT_EQ(scalar("SELECT OR_COD1 || '.' || OR_COD2 || OR_TIPO FROM ORCAMENTO WHERE CECODEMP = '0003'").toString(),
              "1.4D");

    int escolhido = 102;  // SALARIOS: already budgeted by 0001 for 2024
    // Stands in for the code search. It captures escolhido by reference, so assigning a new value
    // changes what the next search returns.
    f.pesquisaCodigo = [&](bool) { return escolhido; };
    f.inserirLinha();
    const int nova = f.DBGrid1->rowCount() - 1;
    f.escolherCodigo(nova);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Despesa já lançada para este ano."));
    // After the refusal the row is back to code 0, that is, a row without a code, and can be given
    // another one.
    EXPECT_EQ(f.linhas()[nova].codigo, 0);
    escolhido = 108;
    f.escolherCodigo(nova);
    EXPECT_EQ(f.linhas()[nova].codigo, 108);
    // One row of 0003 and one of 0001: the same code is a duplicate only within one company.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORCAMENTO WHERE DS_REGISTRO = 108 AND OR_ANO = 2024").toInt(), 2);
    // The kinds stay apart.
    EscopoOrcamento receita = f.escopo();
    receita.receita = true;
    // The code is already budgeted as an expense, yet it's free as a revenue of the same company
    // and year.
    EXPECT_FALSE(Budget::CodigoJaOrcado(receita, 102));
    EXPECT_TRUE(Budget::CodigoJaOrcado(f.escopo(), 102));

    // Delete after the question.
    boxes_->reply(MessageButton::Yes);
    // The question is asked inside this call, so the answer has to be set before it.
    f.excluirLinha(nova);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Confirma Exclusão da Despesa?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORCAMENTO WHERE DS_REGISTRO = 108 AND CECODEMP = '0001'").toInt(), 0);

    // Revenues: their groups and rows.
    f.RadioButton2->click();
    EXPECT_EQ(f.DBLookupComboBox1->currentText(), "001.000 - SERVICOS");
    EXPECT_EQ(codigosDaGrade(f), (QStringList{"001.001 - MANUTENCAO", "001.002 - CONSULTORIA"}));
    // The grid shows two of the three revenue rows; the third lies outside the group on show.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORCAMENTO WHERE OR_TIPO = 'R'").toInt(), 3);
    kv::test::takeShot(f, QStringLiteral("orcamento"));
}

TEST_F(BudgetTest, TheGridsKeysGoAlongTheRowAndEscapeDropsARowNeverWritten)
{
    TFrmOrcamento f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    // The form has to be shown for the grid to take the focus and the keys.
    f.show();
    f.edAno->setText("2024");
    f.edAnoExit();
    ASSERT_EQ(f.DBGrid1->rowCount(), 2);
    f.DBGrid1->setFocus();
    f.DBGrid1->setCurrentCell(0, 1);
    kv::test::pressKey(f.DBGrid1, Qt::Key_Tab);
    EXPECT_EQ(f.DBGrid1->currentColumn(), 2) << "Tab is Enter";
    kv::test::pressKey(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(f.DBGrid1->currentColumn(), 3);
    EXPECT_EQ(f.DBGrid1->currentRow(), 0);
    f.DBGrid1->setCurrentCell(0, 13);
    kv::test::pressKey(f.DBGrid1, Qt::Key_Return);
    EXPECT_EQ(f.DBGrid1->currentColumn(), 13) << "the last column stays";

    // Enter in a month being typed writes it and goes on to the next month.
    f.DBGrid1->setCurrentCell(0, 1);
    f.DBGrid1->editItem(f.DBGrid1->item(0, 1));
    // The cell editor exists only while the cell is being edited, as a child of the grid's
    // viewport.
    auto* editor = f.DBGrid1->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("12,34");
    kv::test::pressKey(editor, Qt::Key_Return);
    // Lets queued events run before the written value and the new column are checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(soma("SELECT OR_JANEIRO FROM ORCAMENTO WHERE OR_COD1 = 1 AND OR_COD2 = 4"), dec("12.34"));
    EXPECT_EQ(f.DBGrid1->currentColumn(), 2);

    // A row inserted and never given a code goes with Escape; a written one stays.
    kv::test::pressKey(f.DBGrid1, Qt::Key_Insert);
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    // The value is typed on a row without a code, so nothing may reach the table; the count of
    // February values at the end confirms it.
    f.DBGrid1->item(2, 2)->setText("9,00");
    kv::test::pressKey(f.DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(f.DBGrid1->rowCount(), 2);
    f.DBGrid1->setCurrentCell(0, 3);
    // Same key on a row that is already written: the row and its 12,34 must stay.
    kv::test::pressKey(f.DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(codigosDaGrade(f), (QStringList{"001.004 - SALARIOS", "001.007 - FERIAS"}));
    EXPECT_EQ(f.DBGrid1->item(0, 1)->text(), "12,34");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ORCAMENTO WHERE OR_FEVEREIRO IS NOT NULL").toInt(), 0);
    kv::test::takeShot(f, QStringLiteral("orcamento"));
}

}  // namespace
}  // namespace kv::finance::reports
