#include "InvoiceFormFixture.h"

#include "invoicing/forms/TfmNotaSaida.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using invoicing::TfmNotaSaida;

// The summary tab driven as a clerk does: keys typed into the real edits,
// the focus leaving them, boxes clicked, and the invoice saved by its button.
class SummaryTabTypingTest : public InvoiceFormFixture {
protected:
    // A new invoice of one goods item of 1.000,00, ready to be saved.
    void novaNotaDeMil(TfmNotaSaida& form)
    {
        form.setDireitos(todos);
        form.resize(1000, 760);
        form.show();
        form.TBtnIncluir->click();
        ASSERT_TRUE(h().isEditing());
        h().setValue("CFCODIGO", 1);
        h().setValue("NF_SERIE", "1");
        h().setValue("OD_REGISTRO", 1);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        adicionarItem({.aliquota = "0", .base = "0", .icms = "0", .subtotal = "1000", .total = "1000"});
        ASSERT_EQ(cab("NF_VLRTOTALNF"), dec("1000"));
    }
    void digitar(TfmNotaSaida& form, const char* nome, const char* texto)
    {
        auto* e = control<QLineEdit>(form, nome);
        ASSERT_TRUE(e);
        typeInto(e, QString::fromUtf8(texto));
        leaveEdit(e);
    }
    QString tela(TfmNotaSaida& form, const char* nome) { return control<QLineEdit>(form, nome)->text(); }
    void gravarPeloBotao(TfmNotaSaida& form)
    {
        form.BitBtnGravar->click();
        ASSERT_FALSE(h().isEditing()) << textos().join(" | ").toStdString();
    }
    // The stored amount, to the cent (the column is read back as a double).
    Decimal valorGravado(const char* coluna)
    {
        return Decimal::fromString(QString::number(gravado(coluna).toDouble(), 'f', 2));
    }
    QVariant gravado(const char* coluna)
    {
        return scalar(QStringLiteral("select %1 from NOTASAIDA").arg(QLatin1String(coluna)));
    }
};

TEST_F(SummaryTabTypingTest, ADiscountRateTypedBecomesItsValueAndTheSaveKeepsIt)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    digitar(form, "DBEdNF_ALQDESCONTO", "10");
    EXPECT_EQ(cab("NF_VLRDESCNOTA"), dec("100"));
    EXPECT_EQ(tela(form, "DBEdNF_VLRDESCNOTA"), "100,00");
    EXPECT_EQ(tela(form, "DBEdNF_VLRTOTALNF"), "900,00");

    gravarPeloBotao(form);
    EXPECT_EQ(valorGravado("NF_VLRDESCNOTA"), dec("100"));
    EXPECT_EQ(valorGravado("NF_ALQDESCONTO"), dec("10"));
    EXPECT_EQ(valorGravado("NF_VLRTOTALNF"), dec("900"));
    EXPECT_EQ(tela(form, "DBEdNF_VLRTOTALNF"), "900,00");
}

TEST_F(SummaryTabTypingTest, ADiscountValueTypedGivesItsRate)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    digitar(form, "DBEdNF_VLRDESCNOTA", "50");
    EXPECT_EQ(tela(form, "DBEdNF_ALQDESCONTO"), "5,00");
    EXPECT_EQ(tela(form, "DBEdNF_VLRTOTALNF"), "950,00");
}

TEST_F(SummaryTabTypingTest, FreightInsuranceAndOtherExpensesReachTheTotalAsTheyAreLeft)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    if (!form.ckbFrete->isChecked())
        form.ckbFrete->click();
    digitar(form, "DBEdNF_VLRFRETE", "100");
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1100"));
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    EXPECT_EQ(tela(form, "DBEdNF_VLRTOTALNF"), "1.100,00");

    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    if (!form.ckbSeguro->isChecked())
        form.ckbSeguro->click();
    digitar(form, "DBEdNF_VLRSEGURO", "20");
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1120"));
    digitar(form, "DBEdNF_VLROUTRASDESP", "5");  // a new invoice adds other expenses
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1125"));
    // Unchecking the freight takes it out of the total at once.
    form.ckbFrete->click();
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1025"));
}

TEST_F(SummaryTabTypingTest, CifFreightChosenInTheComboJoinsTheIcmsBase)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    if (!form.ckbFrete->isChecked())
        form.ckbFrete->click();
    digitar(form, "DBEdNF_VLRFRETE", "100");
    h().setValue("NF_VLRBASEICMS", dec("1000"));
    const int cif = form.RxDBComboBox1->findData(QStringLiteral("S"));
    form.RxDBComboBox1->setCurrentIndex(cif);
    emit form.RxDBComboBox1->activated(cif);
    EXPECT_EQ(h().field("NF_FRETE").asString(), "S");
    EXPECT_EQ(cab("NF_VLRBASEICMS_CALC"), dec("1100"));
}

TEST_F(SummaryTabTypingTest, ATotalTypedByHandIsWritableOnlyWithItsBoxAndIsKept)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    auto* caixa = control<QCheckBox>(form, "DBCheckBox2");
    auto* total = control<QLineEdit>(form, "DBEdNF_VLRTOTALNF");
    ASSERT_TRUE(caixa && total);
    EXPECT_TRUE(total->isReadOnly());
    caixa->click();
    EXPECT_EQ(h().field("NF_ALTVALORTOTAL").asString(), "S");
    EXPECT_FALSE(total->isReadOnly());
    digitar(form, "DBEdNF_VLRTOTALNF", "1234,56");
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1234.56"));

    // The freight typed afterwards leaves the typed total alone, and so does the save.
    form.PaCoPadrao->setCurrentWidget(form.TaShItens);
    if (!form.ckbFrete->isChecked())
        form.ckbFrete->click();
    digitar(form, "DBEdNF_VLRFRETE", "100");
    EXPECT_EQ(cab("NF_VLRTOTALNF"), dec("1234.56"));
    gravarPeloBotao(form);
    EXPECT_EQ(valorGravado("NF_VLRTOTALNF"), dec("1234.56"));
    EXPECT_EQ(gravado("NF_ALTVALORTOTAL").toString().trimmed(), "S");

    // Unchecked, the total is the items' again and cannot be typed.
    form.TBtnEditar->click();
    ASSERT_TRUE(h().isEditing());
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    EXPECT_FALSE(total->isReadOnly());
    caixa->click();
    EXPECT_TRUE(total->isReadOnly());
}

TEST_F(SummaryTabTypingTest, TheTypedIcmsBaseAndValueBecomeTheInvoices)
{
    TfmNotaSaida form(*dm);
    novaNotaDeMil(form);
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    // With an item the computed totals are read-only; a consignment frees them.
    form.ckConsignada->click();
    digitar(form, "DBEdNF_VLRBASEICMS_CALC", "800");
    EXPECT_EQ(cab("NF_VLRBASEICMS"), dec("800"));
    digitar(form, "DBEdNF_VLRICMS", "96");
    EXPECT_EQ(cab("NF_VLRICMS_CALC"), dec("96"));
}

// Without items the withheld ICMS is typed in place of the ST total; with
// items (not consigned) the ST total shows, read-only.
TEST_F(SummaryTabTypingTest, TheWithheldIcmsIsTypedOnlyWhileTheInvoiceHasNoItems)
{
    TfmNotaSaida form(*dm);
    form.setDireitos(todos);
    form.show();
    form.TBtnIncluir->click();
    ASSERT_TRUE(h().isEditing());
    form.PaCoPadrao->setCurrentWidget(form.TaShResumo);
    auto* retido = control<QLineEdit>(form, "dbedtVlrIcmsRetido");
    auto* st = control<QLineEdit>(form, "DBEdNF_VLRSUBSICMS");
    EXPECT_TRUE(retido->isVisibleTo(form.TaShResumo));
    EXPECT_FALSE(retido->isReadOnly());
    EXPECT_FALSE(st->isVisibleTo(form.TaShResumo));
    adicionarItem({});
    EXPECT_FALSE(retido->isVisibleTo(form.TaShResumo));
    EXPECT_TRUE(st->isVisibleTo(form.TaShResumo));
    EXPECT_TRUE(st->isReadOnly());
}

}  // namespace
}  // namespace kv::test
