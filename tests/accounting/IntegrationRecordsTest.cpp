/*
 * Checks the integration's text records, worksheet lines and log lines character by character. One
 * sample record is written in three layouts, then varied field by field to show what is blanked,
 * cut or refused. Layouts 1 and 2 are positional, so the expected lines are built from padded
 * pieces and their length is checked too; layout 3 separates its fields with semicolons.
 */
#include "accounting/IntegrationRecords.h"

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

RegistroTexto registro()
{
    RegistroTexto r;
    r.dia = 5;
    r.mes = 3;
    r.lote = "001";
    r.documento = "123";
    r.contaDebito = "00010";
    r.contaCredito = "00020";
    r.historicoDebito1 = "PAGTO DUPL 123";
    r.historicoDebito2 = "FORNECEDOR A";
    r.historicoCredito1 = "BAIXA DUPL 123";
    r.historicoCredito2 = "BANCO";
    r.valor = Decimal::fromString("1234.5");
    return r;
}

QString blanks(int n)
{
    return QString(n, ' ');
}

TEST(IntegrationRecords, TheThreeLayoutsWriteTheirFieldsAtTheirPositions)
{
    const RegistroTexto r = registro();
    // Counted from zero, the debit account starts at 8, its history at 23, the credit account at
    // 72, its history at 87 and the value at 136. The document and the second histories are not
    // written in this layout.
    const QString l1 = "05/03001" + QString("00010").leftJustified(15) + QString("PAGTO DUPL 123").leftJustified(49) +
                       QString("00020").leftJustified(15) + QString("BAIXA DUPL 123").leftJustified(49) +
                       QString("1234,50").rightJustified(16);
    EXPECT_EQ(GravarRegistroTexto(1, r), l1);
    EXPECT_EQ(l1.size(), 152);
    // The date has no slash here, the document follows the lot, and each side has both histories:
    // 14 + 18 + 100 + 18 + 100 + 14 = 264.
    const QString l2 = "0503001" + QString("123").leftJustified(7) + QString("00010").leftJustified(18) +
                       QString("PAGTO DUPL 123").leftJustified(50) + QString("FORNECEDOR A").leftJustified(50) +
                       QString("00020").leftJustified(18) + QString("BAIXA DUPL 123").leftJustified(50) +
                       QString("BANCO").leftJustified(50) + QString("1234,50").rightJustified(14);
    EXPECT_EQ(GravarRegistroTexto(2, r), l2);
    EXPECT_EQ(l2.size(), 264);
    // Layout 3 writes the day without the month, pads nothing and joins the four histories with
    // blanks into one last field.
    EXPECT_EQ(GravarRegistroTexto(3, r), "05;00010;00020;1234,50;PAGTO DUPL 123 FORNECEDOR A BAIXA DUPL 123 BANCO");
    for (int outro : {0, 4, -1})
        EXPECT_FALSE(GravarRegistroTexto(outro, r)) << outro;
}

TEST(IntegrationRecords, ValuesCreditOnlyRecordsAndSeparatorsInsideTexts)
{
    // There is no thousands separator, and half a cent rounds up: 0.005 gives 0,01.
    const std::pair<const char*, const char*> valores[] = {
        {"1234.5", "1234,50"}, {"-3", "-3,00"}, {"0", "0,00"}, {"0.005", "0,01"}, {"1000000", "1000000,00"}};
    for (const auto& [valor, texto] : valores)
        EXPECT_EQ(ValorRegistro(Decimal::fromString(valor)), texto) << valor;

    RegistroTexto r = registro();
    r.contaDebito.clear();
    r.valor = Decimal::fromString("-3");
    const QString l1 = *GravarRegistroTexto(1, r);
    // A missing debit account keeps its width as blanks, so that the fields after it stay in
    // place.
    EXPECT_EQ(l1.mid(8, 15), blanks(15));
    EXPECT_EQ(l1.right(16), QString("-3,00").rightJustified(16));
    EXPECT_EQ(GravarRegistroTexto(2, r)->mid(14, 18), blanks(18));
    EXPECT_TRUE(GravarRegistroTexto(3, r)->startsWith("05;;00020;-3,00;"));

    // A semicolon inside a text would split the field in two, so it is written as a comma.
    r.historicoDebito1 = "A;B";
    EXPECT_TRUE(GravarRegistroTexto(3, r)->endsWith(";A,B FORNECEDOR A BAIXA DUPL 123 BANCO"));
}

TEST(IntegrationRecords, ALongHistoryIsCutAndAnAccountOrValueThatDoesNotFitRefusesTheRecord)
{
    RegistroTexto r = registro();
    // The 60 characters are cut to 49, which leaves the credit account at 8 + 15 + 49 = 72.
    r.historicoDebito1 = QString(60, 'H');
    const QString l1 = *GravarRegistroTexto(1, r);
    EXPECT_EQ(l1.size(), 152);
    EXPECT_EQ(l1.mid(72, 5), "00020");  // the credit account stays at 73

    QString recusa;
    r = registro();
    // Sixteen digits exceed the 15 of layout 1 but fit the 18 of layout 2, whose success also
    // empties the earlier refusal. A cut account would name a different one, so it is refused
    // instead.
    r.contaDebito = "1234567890123456";
    EXPECT_FALSE(GravarRegistroTexto(1, r, &recusa));
    EXPECT_EQ(recusa, QString::fromUtf8("Registro não gravado: Conta Débito \"1234567890123456\" maior que 15 posições."));
    EXPECT_TRUE(GravarRegistroTexto(2, r, &recusa));
    EXPECT_TRUE(recusa.isEmpty());
    r = registro();
    // Written out, the value has 15 characters: over the 14 of layout 2, within the 16 of layout
    // 1.
    r.valor = Decimal::fromString("123456789012.5");
    EXPECT_FALSE(GravarRegistroTexto(2, r, &recusa));
    EXPECT_TRUE(recusa.contains("Valor \"123456789012,50\" maior que 14"));
    EXPECT_TRUE(GravarRegistroTexto(1, r));
}

TEST(IntegrationRecords, WorksheetAndLogLinesKeepTheirColumns)
{
    const QStringList linhas = PlanilhaContabilDetalhe(5, 3, "00010", "00020", "123", "BD", "PAGTO", "DUPL 123",
                                                       Decimal::fromString("-1234.5"), "  3.1 - ALUGUEL ");
    ASSERT_EQ(linhas.size(), 3);
    // The value loses its sign. The columns before the history take 41 characters, and 77 + 1 + 12
    // + 1 more make 132.
    EXPECT_EQ(linhas[0], "|05/03 |00010    |00020    |123    | BD |" + QString("PAGTO DUPL 123").leftJustified(77) +
                             "|" + QString("1234,50").rightJustified(12) + "|");
    EXPECT_EQ(linhas[0].size(), 132);
    EXPECT_EQ(linhas[1], "|      |         |         |       |    |" + QString("3.1 - ALUGUEL").leftJustified(77) +
                             "|" + blanks(12) + "|");
    EXPECT_EQ(linhas[2], "+------+---------+---------+-------+----+" + QString(77, '-') + "+" + QString(12, '-') +
                             "+");
    EXPECT_EQ(linhas[2].size(), 132);
    // No expense line without a description; a blank first history leaves one blank.
    const QStringList sem = PlanilhaContabilDetalhe(1, 12, "", "00020", "", "BC", "  ", "TARIFA", Decimal::fromString("2"));
    ASSERT_EQ(sem.size(), 2);
    EXPECT_EQ(sem[0].mid(41, 8), " TARIFA ");

    EXPECT_EQ(LinhaLog("D", "12", "0000000045", QString::fromUtf8("Lançamento OK.")),
              "|  D   |  12  | 0000000045      | " + QString::fromUtf8("Lançamento OK.").leftJustified(97) + "|");
    EXPECT_EQ(LinhaLog("M.B", "", "", "").size(), 132);
}

TEST(IntegrationRecords, DatesAreWrittenAsTheirFormatWritesThem)
{
    // Qt's own formatting is the expected value, so DataBarras must agree with it also for
    // negative years, years of five digits and an invalid date, which gives an empty text.
    for (const QDate& d : {QDate(2025, 3, 5), QDate(2024, 2, 29), QDate(1999, 12, 31), QDate(1, 1, 1),
                           QDate(999, 7, 9), QDate(9999, 12, 31), QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()})
        EXPECT_EQ(DataBarras(d), d.toString(QStringLiteral("dd/MM/yyyy"))) << d.toString(Qt::ISODate).toStdString();
}

}  // namespace
}  // namespace kv::accounting
