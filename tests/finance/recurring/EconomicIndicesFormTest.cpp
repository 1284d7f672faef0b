/*
 * Drives the forms for economic indices and for their dated values by calling their click handlers
 * and leaving their fields as a user would. Message boxes are answered by a scripted answerer,
 * which also records them, so a test can check text, kind and number before it reads the tables.
 * Replies must be queued before the click that raises the question. The records counted add up
 * until clear() is called.
 */
#include "RecurringFixture.h"

#include "finance/recurring/forms/TFrmIndicesEconomicos.h"
#include "finance/recurring/forms/TFrmIndicesEconomicosItens.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

using test::leaveEdit;

// Adds short ways to reach the recorded boxes and to read back what the forms saved.
class EconomicIndicesFormTest : public RecurringTest {
protected:
    test::ScriptedAnswerer& respostas() { return *boxes_; }
    // The argument is put straight after "from", so it can be a table alone or a table followed by
    // a where clause.
    int contar(const QString& sql) { return scalar(QStringLiteral("select count(*) from ") + sql).toInt(); }
    // Lists the days that have a value, in date order, as in "15,16,17". The inner select does the
    // sorting, since list() has no order of its own. Month and year are dropped, so it suits an
    // index whose values lie in one month.
    QString dias(int indice)
    {
        return scalar(QStringLiteral("select list(extract(day from IT_DATA), ',') from (select IT_DATA from "
                                     "INDICESECONOMICOSITENS where IE_REGISTRO = %1 order by IT_DATA)")
                          .arg(indice))
            .toString();
    }
};

TEST_F(EconomicIndicesFormTest, IndicesAreProposedSavedAndAnExistingCodeIsTakenLocked)
{
    const int igpm = indice(7, "IGPM", EconomicIndices::kFator);
    TFrmIndicesEconomicos form;
    form.show();

    form.TBtnIncluirClick();
    // The one index has code 7, so 8 is proposed.
    EXPECT_EQ(form.DBEdCodigo->text(), QStringLiteral("8")) << "the highest code plus one";
    EXPECT_TRUE(form.RbMoeda->isChecked());
    EXPECT_FALSE(form.TBtnIncluir->isEnabled());
    EXPECT_FALSE(form.BtnSair->isEnabled());

    // An empty description: the warning, nothing written, still editing.
    form.BtnGravarClick();
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Necessário informar a descrição do índice."));
    EXPECT_EQ(respostas().last().kind, MessageKind::Warning);
    EXPECT_EQ(respostas().last().caption, QStringLiteral("KvMarlo"));
    EXPECT_EQ(contar(QStringLiteral("INDICESECONOMICOS")), 1);
    EXPECT_TRUE(form.editando());

    form.DBEdDescricao->setText(QStringLiteral("DOLAR"));
    form.BtnGravarClick();
    EXPECT_FALSE(form.editando());
    // Code, description and type run together: 8, DOLAR and 1, the type saved for the currency
    // button that a new index starts with.
    EXPECT_EQ(scalar(QStringLiteral("select IE_CODIGO || IE_DESCRICAO || IE_TIPO from INDICESECONOMICOS where "
                                    "IE_CODIGO = 8"))
                  .toString(),
              QStringLiteral("8DOLAR1"));

    // A new index typed with a taken code switches to that one, locked.
    form.TBtnIncluirClick();
    form.DBEdCodigo->setText(QStringLiteral("7"));
    // Setting the text does not leave the field; the lookup of a taken code happens on leaving it.
    leaveEdit(form.DBEdCodigo);
    // Stops the test here if no index is current, because the next line dereferences the pointer.
    ASSERT_NE(form.atual(), nullptr);
    EXPECT_EQ(form.atual()->registro, igpm);
    EXPECT_EQ(form.DBEdDescricao->text(), QStringLiteral("IGPM"));
    EXPECT_TRUE(form.RbFator->isChecked());
    EXPECT_FALSE(form.DBEdCodigo->isEnabled());
    EXPECT_FALSE(form.DBEdDescricao->isEnabled());
    form.BtnGravarClick();
    // Saving after the switch must not insert a second index with code 7.
    EXPECT_EQ(contar(QStringLiteral("INDICESECONOMICOS where IE_CODIGO = 7")), 1);
    EXPECT_TRUE(form.DBEdCodigo->isEnabled() == false) << "browsing again";

    // "Atualiza Indice" opens the values of the index shown, at today.
    std::optional<EconomicIndexValuesRequest> aberto;
    // Catches the request instead of opening the other form, so the test can look at what would be
    // passed on.
    form.abrirValores = [&](const EconomicIndexValuesRequest& p) { aberto = p; };
    form.BtnAtualizaIndiceClick();
    ASSERT_TRUE(aberto);
    EXPECT_EQ(aberto->IndiceRegistro, igpm);
    EXPECT_EQ(aberto->IndiceTipo, EconomicIndices::kFator);
    EXPECT_EQ(aberto->DataPosicao, QDate::currentDate());
}

TEST_F(EconomicIndicesFormTest, AnIndexAFixedItemNamesIsNotDeleted)
{
    cliente(1, "00001", "PADARIA");
    const int usado = indice(1, "IPCA", EconomicIndices::kFator);
    // The item refers to the index, and this reference is what must block the deletion.
    lancamento(1, {item("100", 3, usado)});
    TFrmIndicesEconomicos form;
    form.show();
    form.mover(2);
    respostas().reply(MessageButton::Yes);
    form.TBtnExcluirClick();
    // Two boxes: the question answered with Yes, then the error. The index is still there even
    // though the user confirmed.
    ASSERT_EQ(respostas().count(), 2);
    EXPECT_EQ(respostas().last().kind, MessageKind::Error);
    EXPECT_EQ(contar(QStringLiteral("INDICESECONOMICOS")), 1);
}

// Answering Yes copies the value from the day entered to the end of the month, never to earlier
// days. The cases cover February with 29 and with 28 days, and a June in which 20 already has a
// value: entering 25 adds 25 to 30 and leaves 21 to 24 empty.
TEST_F(EconomicIndicesFormTest, ACurrencyValueFillsTheRestOfItsMonth)
{
    struct Caso {
        QDate data;
        bool ja2006;  // the index already has 20/06
        QString esperado;
    } casos[] = {
        {QDate(2024, 2, 15), false, QStringLiteral("15,16,17,18,19,20,21,22,23,24,25,26,27,28,29")},
        {QDate(2023, 2, 15), false, QStringLiteral("15,16,17,18,19,20,21,22,23,24,25,26,27,28")},
        {QDate(2024, 6, 25), true, QStringLiteral("20,25,26,27,28,29,30")},
    };
    int codigo = 1;
    for (const Caso& c : casos) {
        // A new index with its own code for each case keeps the days of one case out of the list
        // of the next.
        const int dolar = indice(codigo++, "DOLAR", EconomicIndices::kMoeda);
        if (c.ja2006)
            EconomicIndices::gravarValor(dolar, EconomicIndices::kMoeda, std::nullopt, QDate(2024, 6, 20), dec("4.9"),
                                         false);
        TFrmIndicesEconomicosItens form;
        form.applyRequest({dolar, EconomicIndices::kMoeda, QDate::currentDate(), QStringLiteral("DOLAR")});
        form.show();
        form.TBtnIncluirClick();
        form.DBEdData->setText(c.data.toString(QStringLiteral("dd/MM/yyyy")));
        form.DBEdValor->setText(QStringLiteral("5,1234"));
        // The answerer outlives the form of each case. Clearing it first makes the count below
        // cover this save alone, and the reply has to be queued after that.
        respostas().clear();
        respostas().reply(MessageButton::Yes);
        form.BtnGravarClick();
        ASSERT_EQ(respostas().count(), 1) << c.data.toString().toStdString();
        EXPECT_EQ(respostas().last().text, QString::fromUtf8("Deseja cadastrar este indice para o mês?"));
        EXPECT_EQ(dias(dolar), c.esperado) << c.data.toString().toStdString();
        // Filling the month adds rows after the one entered, so the current row must be the day
        // typed and not the last day filled.
        EXPECT_EQ(form.DBGrid1->item(form.DBGrid1->currentRow(), 0)->text(),
                  c.data.toString(QStringLiteral("dd/MM/yyyy")))
            << "the grid returns to the value saved";
        // The stored 4.9 must survive, not become the 5.1234 just saved.
        if (c.ja2006)
            EXPECT_EQ(EconomicIndices::valorNoDia(dolar, QDate(2024, 6, 20)), dec("4.9")) << "kept";
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Atualização de Indice(DOLAR)"));
    }
}

TEST_F(EconomicIndicesFormTest, RefusedDatesWriteNothing)
{
    const int ipca = indice(1, "IPCA", EconomicIndices::kFator);
    TFrmIndicesEconomicosItens form;
    form.applyRequest({ipca, EconomicIndices::kFator, QDate(), QString()});
    form.show();
    form.TBtnIncluirClick();
    form.DBEdData->setText(QStringLiteral("15/03/2024"));
    // The day is checked on leaving the field, before any attempt to save: a factor holds for a
    // whole month and is accepted on its first day only.
    leaveEdit(form.DBEdData);
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Só é possível cadastrar fatores no primeiro dia do mês."));
    EXPECT_EQ(respostas().last().kind, MessageKind::Warning);
    form.DBEdData->setText(QStringLiteral("01/03/2024"));
    respostas().clear();
    leaveEdit(form.DBEdData);
    // The first of the month passes without a box. The recorder was cleared just before, so the
    // earlier warning is not counted.
    EXPECT_EQ(respostas().count(), 0);
    form.DBEdValor->setText(QStringLiteral("0,5"));
    form.BtnGravarClick();
    EXPECT_EQ(respostas().count(), 0) << "a factor is not asked to fill its month";
    EXPECT_EQ(dias(ipca), QStringLiteral("1"));

    // The same day again: refused, nothing written.
    form.TBtnIncluirClick();
    form.DBEdData->setText(QStringLiteral("01/03/2024"));
    form.DBEdValor->setText(QStringLiteral("0,7"));
    // The field is not left this time, so the repeated date is refused by the save itself. The
    // first value stays the only row, and the form keeps editing so that the date can be
    // corrected.
    form.BtnGravarClick();
    ASSERT_EQ(respostas().count(), 1);
    EXPECT_EQ(respostas().last().text, QString::fromUtf8("Data já cadastrada."));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from INDICESECONOMICOSITENS")).toInt(), 1);
    EXPECT_TRUE(form.editando());
}

}  // namespace
}  // namespace kv::finance::recurring
