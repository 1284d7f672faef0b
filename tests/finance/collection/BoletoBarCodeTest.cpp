/*
 * Pins down the numbers printed on a Brazilian boleto: check digits, due factor, the 44-digit bar
 * code, the typed line and the bar pattern drawn from the code. Titles are built in memory and
 * need no database; the title picks its bank's rules from the bank code it carries. Expected codes
 * are written out in full, and the typed line is also turned back into a bar code, so the two
 * renderings must agree with each other. The bar pattern is compared with the output of the
 * external zint program, which has to be runnable on the machine.
 */
#include "finance/collection/BoletoBarCode.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/BoletoDigits.h"
#include "finance/collection/OwnLayoutBanks.h"
#include "finance/collection/TgbCobCodBar.h"
#include "finance/collection/TgbTitulo.h"

#include <QProcess>

#include "BoletoReading.h"

#include <gtest/gtest.h>

namespace kv::finance_collection::test {

namespace {

// Fills just the fields that banks 33 and 353 are tested with; the bank code is a parameter, so it
// also serves for a bank that has no module. The amount comes as text with a decimal point, so
// that cents such as 1234.56 reach Decimal exactly and not through a double.
TgbTitulo tituloSantander(int banco, const QString& codigo, const QString& nosso, const QString& carteira,
                          const QDate& vencimento, const char* valor)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.CodCedenteBanco = codigo;
    t.NossoNumero = nosso;
    t.Carteira = carteira;
    t.DataVencimento = vencimento;
    t.ValorDocumento = Decimal::fromString(QString::fromLatin1(valor));
    return t;
}

TEST(BoletoDigitsTest, NossoNumeroDigitForRemaindersZeroOneAndTen)
{
    // Remainders 0, 1, 10 and 5 (the worked example 000000000123-6).
    EXPECT_EQ(CalcularDigitoNossoNumero033(u"000000000000"), 0);
    // The last digit weighs 2, so 6 gives 12 and remainder 1, while 5 gives 10. For 123 the sum is
    // 3*2 + 2*3 + 1*4 = 16, remainder 5, and 11 - 5 = 6.
    EXPECT_EQ(CalcularDigitoNossoNumero033(u"000000000006"), 0);
    EXPECT_EQ(CalcularDigitoNossoNumero033(u"000000000005"), 1);
    EXPECT_EQ(CalcularDigitoNossoNumero033(u"000000000123"), 6);
}

TEST(BoletoDigitsTest, TheBarCodeDigitIsOneWhereTheRuleGivesZeroOrTen)
{
    // The input is the 43 digits around the check digit, without it. Unlike the nosso número
    // digit, this one is never expected to be 0: results 10 and 11 both become 1.
    EXPECT_EQ(CalcularDigitoCodigoBarras(QString(43, u'0')), 1);         // remainder 0: 11
    EXPECT_EQ(CalcularDigitoCodigoBarras(QString(42, u'0') + u'6'), 1);  // remainder 1: 10
    EXPECT_EQ(CalcularDigitoCodigoBarras(QString(42, u'0') + u'1'), 9);  // remainder 2
}

TEST(BoletoDigitsTest, DueFactorRestartsAtOneThousandOnTheTenThousandthDay)
{
    EXPECT_EQ(FatorVencimento(QDate(1997, 10, 8)), "0001");
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 21)), "9999");
    // After 9999 the factor goes back to 1000, not to 0001, so a cycle lasts 9000 days. 10 March
    // 2025 is 16 days after the restart, hence 1016. The same factor therefore stands for more
    // than one date.
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22)), "1000");
    EXPECT_EQ(FatorVencimento(QDate(2025, 3, 10)), "1016");
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22).addDays(8999)), "9999");
    EXPECT_EQ(FatorVencimento(QDate(2025, 2, 22).addDays(9000)), "1000");
    // A date before the count begins gives four zeros instead of a negative number.
    EXPECT_EQ(FatorVencimento(QDate(1990, 1, 1)), "0000");
}

TEST(BoletoBarCodeTest, TheWorkedExampleOfBank033)
{
    const TgbTitulo t = tituloSantander(33, "1234567", "000000000123", "101", QDate(2025, 3, 10), "1234.56");
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), "6");
    // Reads as bank 033, currency 9, check digit 1, factor 1016, value 0000123456, then the
    // 25-digit free field: 9, company code 1234567, nosso número with its digit 0000000001236, 0
    // and carteira 101.
    EXPECT_EQ(t.CodigoBarras(), "03391101600001234569123456700000000012360101");
    EXPECT_EQ(t.LinhaDigitavel(), "033991234.7 5670000000.5 0012360101.5 1 10160000123456");
    // The line holds the same digits in another order, with a check digit after each of its first
    // three fields; undoing that must give the bar code back.
    EXPECT_EQ(codigoDaLinha(t.LinhaDigitavel()), t.CodigoBarras());
}

TEST(BoletoBarCodeTest, Banks353And356)
{
    const TgbTitulo santander =
        tituloSantander(353, "7654321", "000000004567", "102", QDate(2025, 4, 15), "250.00");
    // Same free field layout as bank 033. 15 April 2025 is 52 days after the restart, so the
    // factor is 1052.
    EXPECT_EQ(santander.CodigoBarras(), "35398105200000250009765432100000000456750102");
    EXPECT_EQ(santander.LinhaDigitavel(), "353997654.2 3210000000.2 0456750102.0 8 10520000025000");

    TgbTitulo real;
    real.Cedente.ContaBancaria.Banco.setCodigo(356);
    real.Cedente.ContaBancaria.CodigoAgencia = "001234";
    real.Cedente.ContaBancaria.DigitoAgencia = "5";
    real.Cedente.ContaBancaria.NumeroConta = "0005678901";
    real.NossoNumero = "0000000098765";
    real.DataVencimento = QDate(2025, 2, 1);
    real.ValorDocumento = Decimal::fromString("99.90");
    EXPECT_EQ(real.CalcularDigitoNossoNumero(), "4");
    // This free field is agency 1234, account 5678901, the digit 4 and the 13-digit nosso número.
    // The leading zeros of the stored agency and account are dropped to fit 4 and 7 places. The
    // factor is 9979 because the date is 20 days before the last day of the old cycle.
    EXPECT_EQ(real.CodigoBarras(), "35694997900000099901234567890140000000098765");
    EXPECT_EQ(real.LinhaDigitavel(), "35691.23452 67890.140006 00000.987651 4 99790000009990");
    EXPECT_EQ(codigoDaLinha(real.LinhaDigitavel()), real.CodigoBarras());
    EXPECT_EQ(BankModules::exigir("356").AgenciaCodigoImpresso(real), "1234-5678901/4");
}

TEST(BoletoBarCodeTest, ACarteiraOfOneOrFourCharactersStillGivesFortyFourDigits)
{
    // The carteira has exactly three places: blanks around it are trimmed, short ones are
    // zero-filled on the left and long ones keep their first three characters. Any other width
    // would shift the total away from 44.
    for (const auto& [carteira, esperada] : {std::pair{"2", "002"}, std::pair{" 12 ", "012"},
                                             std::pair{"101", "101"}, std::pair{"1234", "123"}}) {
        const TgbTitulo t =
            tituloSantander(33, "1234567", "000000000123", carteira, QDate(2025, 3, 10), "1234.56");
        const QString codigo = t.CodigoBarras();
        EXPECT_EQ(codigo.size(), 44) << carteira;
        EXPECT_EQ(codigo.right(4), QStringLiteral("0") + esperada) << carteira;
        EXPECT_EQ(codigoDaLinha(t.LinhaDigitavel()), codigo);
    }
}

TEST(BoletoBarCodeTest, ABarCodeThatWouldNotBeFortyFourDigitsIsRefusedNamingTheField)
{
    struct Caso {
        TgbTitulo titulo;
        const char* campo;
    };
    TgbTitulo real;
    real.Cedente.ContaBancaria.Banco.setCodigo(356);
    real.Cedente.ContaBancaria.CodigoAgencia = "001234";
    real.Cedente.ContaBancaria.NumeroConta = "0005678901";
    // Fourteen digits, one more than the free field of bank 356 has room for.
    real.NossoNumero = "12345678901234";
    real.DataVencimento = QDate(2025, 2, 1);
    real.ValorDocumento = Decimal(1);
    // Copied from the faulty title, then given a nosso número that fits, so that the account with
    // a hyphen is the only thing left to refuse.
    TgbTitulo semConta = real;
    semConta.NossoNumero = "0000000000001";
    semConta.Cedente.ContaBancaria.NumeroConta = "45-6";
    const std::vector<Caso> casos{
        {tituloSantander(33, "1234567", "000000000123", "101", QDate(2025, 3, 10), "100000000.00"),
         "Valor do Documento"},
        {tituloSantander(33, "12345678", "000000000123", "101", QDate(2025, 3, 10), "10.00"),
         "Código da Empresa no Banco"},
        {tituloSantander(33, "12A", "000000000123", "101", QDate(2025, 3, 10), "10.00"),
         "Código da Empresa no Banco"},
        {real, "Nosso Número"},
        {semConta, "Agência/Conta"},
    };
    // The exception must carry the field's name both on its own and inside the message; a title
    // that goes through without throwing is reported as a failure.
    for (const Caso& c : casos) {
        try {
            c.titulo.CodigoBarras();
            ADD_FAILURE() << "accepted " << c.campo;
        } catch (const CodigoBarrasInvalido& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.campo));
            EXPECT_TRUE(e.mensagem().contains(QString::fromUtf8(c.campo)));
        }
    }
    // The largest value that fits.
    EXPECT_EQ(tituloSantander(33, "1234567", "000000000123", "101", QDate(2025, 3, 10), "99999999.99")
                  .CodigoBarras()
                  .mid(9, 10),
              "9999999999");
}

TEST(BoletoBarCodeTest, ABankWithoutModuleIsReportedByThePack)
{
    TgbTitulo t = tituloSantander(999, "1", "1", "1", QDate(2025, 3, 10), "1");
    EXPECT_THROW(t.CalcularDigitoNossoNumero(), BancoSemModulo);
    EXPECT_THROW(t.CodigoBarras(), BancoSemModulo);
    // The number and the zero-filled text must find the very same module.
    EXPECT_EQ(BankModules::modulo(33), BankModules::modulo(QStringLiteral("033")));
    TgbBanco b;
    b.setCodigo("000");
    // An all-zero code counts as no bank, while a short one is zero-filled to three places.
    EXPECT_TRUE(b.Codigo().isEmpty());
    b.setCodigo("1");
    EXPECT_EQ(b.Codigo(), "001");
}

// Expands a pattern into one character per module. Positions alternate bar and space, beginning
// with a bar, and '1' means wide, three modules against one. So "0000100" becomes 101011101.
QString bitsDoPadrao(const QString& padrao)
{
    QString bits;
    for (qsizetype k = 0; k < padrao.size(); ++k)
        bits += QString(padrao[k] == u'1' ? 3 : 1, k % 2 == 0 ? u'1' : u'0');
    return bits;
}

// Asks zint for the same code and turns its hexadecimal dump into bits, four per digit with
// leading zeros kept. If the program cannot run, the result is an empty string and the expectation
// here fails.
QString bitsDoZint(const QString& codigo)
{
    QProcess zint;
    zint.start(QStringLiteral("zint"), {QStringLiteral("-b"), QStringLiteral("3"), QStringLiteral("--dump"),
                                        QStringLiteral("-d"), codigo});
    EXPECT_TRUE(zint.waitForFinished(20000));
    QString hex = QString::fromLatin1(zint.readAllStandardOutput()).trimmed();
    hex.remove(u' ');
    QString bits;
    for (const QChar c : hex)
        bits += QStringLiteral("%1").arg(QString(c).toInt(nullptr, 16), 4, 2, QLatin1Char('0'));
    return bits;
}

TEST(TgbCobCodBarTest, ThePatternMatchesAnIndependentEncoder)
{
    TgbCobCodBar barras;
    barras.Codigo = "03391101600001234569123456700000000012360101";
    const QString bits = bitsDoPadrao(barras.PadraoBarras());
    // Each digit has two wide and three narrow elements, 9 modules. With 44 digits that is 396,
    // plus 4 for the start and 5 for the stop.
    EXPECT_EQ(bits.size(), 405);
    const QString zint = bitsDoZint(barras.Codigo);
    // Stops the test when zint gave too little, since comparing the bits would then only repeat
    // the same failure. The dump comes in whole hex digits, so it can run past 405.
    ASSERT_GE(zint.size(), 405);
    EXPECT_EQ(bits, zint.left(405));
    EXPECT_TRUE(zint.mid(405).count(u'1') == 0);  // only padding after

    const QImage imagem = barras.GerarImagem();
    // One pixel per module: the start opens with a narrow bar and a narrow space, so pixel 0 is
    // black and pixel 1 white.
    EXPECT_EQ(imagem.width(), 405);
    EXPECT_EQ(imagem.height(), 50);
    EXPECT_EQ(QColor(imagem.pixel(0, 10)), QColor(Qt::black));
    EXPECT_EQ(QColor(imagem.pixel(1, 10)), QColor(Qt::white));
}

TEST(TgbCobCodBarTest, OddEmptyAndInvalidCodes)
{
    TgbCobCodBar barras;
    barras.Codigo = "";
    EXPECT_EQ(barras.PadraoBarras(), "0000100");
    EXPECT_EQ(barras.Barras(QRectF(0, 0, 100, 10)).size(), 4);  // start's two bars, stop's two
    barras.Codigo = "123";
    const QString impar = barras.PadraoBarras();
    barras.Codigo = "0123";
    // Digits are encoded in pairs, so an odd code gets a zero in front.
    EXPECT_EQ(impar, barras.PadraoBarras());
    EXPECT_EQ(bitsDoPadrao(impar), bitsDoZint("0123").left(bitsDoPadrao(impar).size()));
    for (const char* ruim : {"12A4", "12 4", "-1"}) {
        barras.Codigo = ruim;
        EXPECT_EQ(barras.PadraoBarras(), "Erro") << ruim;
        EXPECT_TRUE(barras.GerarImagem().isNull());
        EXPECT_TRUE(barras.Barras(QRectF(0, 0, 100, 10)).isEmpty());
    }
    // The bars fill the box from edge to edge.
    barras.Codigo = "12";
    // Two digits take 18 modules and the start and stop 9, so a width of 270 gives 10 per module
    // and the last bar ends at 10 + 270.
    const QList<QRectF> caixas = barras.Barras(QRectF(10, 0, 270, 5));
    EXPECT_DOUBLE_EQ(caixas.first().left(), 10);
    EXPECT_DOUBLE_EQ(caixas.last().right(), 280);
}

}  // namespace

}  // namespace kv::finance_collection::test
