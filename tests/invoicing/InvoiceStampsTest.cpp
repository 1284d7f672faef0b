#include "NotaSaidaFixture.h"

#include "invoicing/CamposCabecalho.h"
#include "invoicing/CarimbosNota.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using invoicing::CaractereCarimbo;
using invoicing::CaractereCarimboAceito;
using invoicing::NotaSaidaFormState;
using invoicing::TeclaCarimboAceita;

class InvoiceStampsTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        NotaSaidaTest::SetUp();
        // Stamp 5: register lines 1, 4 and 5; stamp 6: two lines.
        exec("insert into CARIMBOSNF (CR_REGISTRO, CR_TITULO, CR_LINHA1, CR_LINHA4, CR_LINHA5) "
             "values (5, 'ISENCAO', 'ISENTO CONFORME', 'ART. 7', 'RICMS')");
        exec("insert into CARIMBOSNF (CR_REGISTRO, CR_TITULO, CR_LINHA1, CR_LINHA2) "
             "values (6, 'SUSPENSAO', 'SUSPENSO', 'IPI')");
        f().TotalLinhasCorpo = 20;
        f().LayoutNota = QStringLiteral("1");
    }
    NotaSaidaFormState& f() { return dm->formulario; }
    QString coluna(int carimbo, int linha)
    {
        return h().field(QStringLiteral("NF_CARIMBO%1LINHA%2").arg(carimbo).arg(linha)).asString();
    }
    // A saved invoice whose stamp 2 holds the user's own text, in edit.
    void notaEditadaComTexto()
    {
        novaNota();
        h().setValue("NF_CARIMBO2LINHA1", "TEXTO DO USUARIO");
        gravar();
        dm->LocalizarRegistro(dm->registroNota());
        h().edit();
    }
};

TEST_F(InvoiceStampsTest, ModeOneCountsStampOnesRegisterLinesTwoToABodyLine)
{
    f().ModoCarimbos = 1;
    novaNota();
    QString memo;
    ASSERT_TRUE(CarregarCarimbo(*dm, 1, 5, memo));
    // Lines 1, 4 and 5: the pairs 1-2 and 3-4 and the fifth line.
    EXPECT_EQ(f().LinhasCarimbos, 3);
    EXPECT_EQ(f().LinhaSeparadora, 1);
    EXPECT_EQ(f().LinhasLivres, 20 - 3 - 1);
    EXPECT_EQ(h().field("CR_CARIMBO01").asInteger(), 5);
    EXPECT_EQ(coluna(1, 1), "ISENTO CONFORME");
    EXPECT_EQ(coluna(1, 5), "RICMS");
    EXPECT_EQ(memo, "ISENTO CONFORME\n\n\nART. 7\nRICMS");
}

TEST_F(InvoiceStampsTest, SideBySideModesCountTheMemoLinesEitherStampFillsWithTheSeparatorUnlessLayoutTwenty)
{
    struct Caso {
        int modo;
        const char* layout;
        int linhas;
        int separadora;
    };
    for (const Caso& c : {Caso{2, "1", 2, 1}, Caso{3, "1", 2, 1}, Caso{2, "20", 2, 0}, Caso{4, "1", 0, 0}}) {
        SCOPED_TRACE(c.modo * 100 + QString::fromLatin1(c.layout).toInt());
        f().ModoCarimbos = c.modo;
        f().LayoutNota = QString::fromLatin1(c.layout);
        f().LinhaSeparadora = 0;
        ContarLinhasCarimbos(*dm, QStringLiteral("PRIMEIRA\n\n\n\n"), QStringLiteral("\nSEGUNDA\n\n\n"));
        EXPECT_EQ(f().LinhasCarimbos, c.linhas);
        EXPECT_EQ(f().LinhaSeparadora, c.separadora);
        EXPECT_EQ(f().LinhasLivres, 20 - c.linhas - c.separadora);
    }
}

TEST_F(InvoiceStampsTest, TransferringByBlocksWritesTheMemosAndCountsBothBlocksAndTheirGap)
{
    novaNota();
    const QString longa = QString(45, QLatin1Char('X'));
    TransferirCarimbos(*dm, {QStringLiteral("UM\nDOIS"), QString(), QString(), longa});
    // Stamp 1's two lines, stamp 4's one line, and one between the blocks.
    EXPECT_EQ(f().LinhasCarimbos, 2 + 1 + 1);
    EXPECT_EQ(f().LinhaSeparadora, 1);
    EXPECT_EQ(coluna(1, 1), "UM");
    EXPECT_EQ(coluna(1, 2), "DOIS");
    EXPECT_TRUE(h().field("NF_CARIMBO1LINHA3").isNull());
    // A line column keeps forty characters.
    EXPECT_EQ(coluna(4, 1), QString(40, QLatin1Char('X')));

    // Only the first block: no gap.
    TransferirCarimbos(*dm, {QString(), QStringLiteral("\nA\nB"), QStringLiteral("C"), QString()});
    EXPECT_EQ(f().LinhasCarimbos, 3);
    EXPECT_TRUE(h().field("NF_CARIMBO1LINHA1").isNull());
}

TEST_F(InvoiceStampsTest, AnEditedInvoiceKeepsItsStampTextWhileANewOneTakesTheRegisterLines)
{
    notaEditadaComTexto();
    QString memo = QStringLiteral("TEXTO DO USUARIO");
    ASSERT_TRUE(CarregarCarimbo(*dm, 2, 6, memo));
    EXPECT_EQ(h().field("CR_CARIMBO02").asInteger(), 6);
    EXPECT_EQ(coluna(2, 1), "TEXTO DO USUARIO");
    EXPECT_TRUE(h().field("NF_CARIMBO2LINHA2").isNull());
    EXPECT_EQ(memo, "TEXTO DO USUARIO");
    // The register lines are kept for the count all the same.
    EXPECT_EQ(f().LinhasCarimbo[1][1], "IPI");

    // A new invoice always takes them, over what its columns held.
    dm->LocalizarRegistro(0);
    novaNota();
    h().setValue("NF_CARIMBO2LINHA1", "ANTES");
    QString vazio;
    ASSERT_TRUE(CarregarCarimbo(*dm, 2, 6, vazio));
    EXPECT_EQ(coluna(2, 1), "SUSPENSO");
    EXPECT_EQ(coluna(2, 2), "IPI");
    EXPECT_EQ(vazio, "SUSPENSO\nIPI\n\n\n");
}

TEST_F(InvoiceStampsTest, AnUnknownStampLeavesTheSlotBlankAndTheMemoAsItWas)
{
    novaNota();
    f().LinhasCarimbo[2] = {QStringLiteral("VELHA"), {}, {}, {}, {}};
    QString memo = QStringLiteral("MEU TEXTO");
    EXPECT_FALSE(CarregarCarimbo(*dm, 3, 99, memo));
    EXPECT_EQ(memo, "MEU TEXTO");
    EXPECT_TRUE(f().LinhasCarimbo[2][0].isEmpty());
    EXPECT_TRUE(h().field("CR_CARIMBO03").isNull());
}

TEST_F(InvoiceStampsTest, StampFiveFillsTheAdditionalDataAndItsMemoFromThem)
{
    novaNota();
    QString memo;
    ASSERT_TRUE(CarregarCarimbo(*dm, 5, 6, memo));
    EXPECT_EQ(h().field("NF_DADOSADICIONAIS1").asString(), "SUSPENSO");
    EXPECT_EQ(memo, "SUSPENSO\nIPI\n\n\n");
    // No body line is taken by stamp 5's lookup.
    EXPECT_EQ(f().LinhasCarimbos, 0);
}

TEST_F(InvoiceStampsTest, LayoutSeventeenLeavesTheCountToItsOwnPrint)
{
    f().ModoCarimbos = 2;
    f().LayoutNota = QStringLiteral("17");
    novaNota();
    QString memo;
    ASSERT_TRUE(CarregarCarimbo(*dm, 1, 6, memo));
    EXPECT_EQ(f().LinhasCarimbos, 0);
    // Slot 3 counts all the same, over memo 1 as it stands.
    QString terceiro;
    ASSERT_TRUE(CarregarCarimbo(*dm, 3, 6, terceiro, {memo, QString()}));
    EXPECT_EQ(f().LinhasCarimbos, 2);
}

TEST_F(InvoiceStampsTest, TheMemosKeyboardStopsAtTheFifthLineAndItsFortiethCharacter)
{
    const QString quatro = QStringLiteral("a\nb\nc\nd\n");
    const QString quarenta = quatro + QString(40, QLatin1Char('x'));
    struct Tecla {
        QString texto;
        int linha, coluna, tecla;
        bool aceita;
    };
    const Tecla teclas[] = {
        {quatro + QStringLiteral("abc"), 4, 1, Qt::Key_Return, false},
        {quatro + QStringLiteral("abc"), 4, 1, Qt::Key_Down, false},
        {quatro + QStringLiteral("abc"), 4, 1, Qt::Key_PageDown, false},
        {quatro + QStringLiteral("abc"), 4, 0, Qt::Key_Right, true},
        // Nothing after the caret: Right would leave the memo's end.
        {quatro + QStringLiteral("abc"), 4, 2, Qt::Key_Right, false},
        {quarenta, 4, 40, Qt::Key_Right, false},
        {quatro + QStringLiteral("abc"), 4, 1, Qt::Key_Left, true},
        {QStringLiteral("a\nb"), 1, 1, Qt::Key_Return, true},
        // Five lines already: Enter would open a sixth.
        {quatro + QStringLiteral("e"), 2, 0, Qt::Key_Return, false},
    };
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(QStringLiteral("%1 at %2,%3").arg(t.tecla).arg(t.linha).arg(t.coluna).toStdString());
        EXPECT_EQ(TeclaCarimboAceita(t.texto, t.linha, t.coluna, t.tecla), t.aceita);
    }
    // The 41st character of the fifth line is refused, the 40th goes in.
    EXPECT_FALSE(CaractereCarimboAceito(quarenta, 4, QLatin1Char('y')).aceito);
    EXPECT_TRUE(CaractereCarimboAceito(quatro + QString(39, QLatin1Char('x')), 4, QLatin1Char('y')).aceito);
    const CaractereCarimbo enter = CaractereCarimboAceito(quatro, 4, QLatin1Char('\r'));
    EXPECT_FALSE(enter.aceito);
    EXPECT_TRUE(enter.proximoCampo);
    // Two hundred characters in all.
    EXPECT_FALSE(CaractereCarimboAceito(QString(200, QLatin1Char('z')), 0, QLatin1Char('y')).aceito);
}

}  // namespace
}  // namespace kv::test
