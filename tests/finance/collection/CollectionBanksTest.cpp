/*
 * Checks the bar code, typing line, nosso número digit and printed fields that the bank modules
 * give for a title, bank by bank. The tests build titles with one helper and compare the results
 * with literal digits worked out beforehand, or with two small reference functions that apply the
 * general rules without calling the program. Typing lines are checked by turning them back into
 * the 44 digits or by rebuilding them, and printed bar codes by rendering the PDF and scanning the
 * picture. Titles that do not fit a bank's layout must raise an exception naming the field. The
 * sample titles feed both the digit test and the printing test, so a new sample is covered by
 * both.
 */
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/TfrmBoletoprint.h"
#include "finance/collection/TgbTitulo.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BoletoReading.h"

namespace kv::finance_collection::test {

namespace {

// Fills just the fields the bar codes are built from; whatever else a layout needs, such as the
// account or agency digit, the document number or a discount, is set by the caller on the returned
// title. The amount is text so that it reaches Decimal without passing through a binary float.
TgbTitulo titulo(int banco, const QString& agencia, const QString& conta, const QString& carteira,
                 const QString& codigo, const QString& nosso, const QDate& vencimento, const char* valor)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = agencia;
    t.Cedente.ContaBancaria.NumeroConta = conta;
    t.Carteira = carteira;
    t.CodCedenteBanco = codigo;
    t.NossoNumero = nosso;
    t.DataVencimento = vencimento;
    t.ValorDocumento = Decimal::fromString(QString::fromLatin1(valor));
    return t;
}

// One sample title with its expected results. The digit is text because some banks give two
// characters, a letter or nothing at all.
struct Exemplo {
    const char* nome;
    TgbTitulo titulo;
    const char* digito;
    const char* codigoBarras;
};

// These due dates fall after 21 February 2025, the last day whose count from 7 October 1997 has
// four digits, so the factor has started again from 1000. For example, 30 June 2025 is day 10128
// and stands in the bar code as 1128.
std::vector<Exemplo> exemplos()
{
    TgbTitulo itau198 =
        titulo(341, "0057", "12345", "198", "54321", "12345678", QDate(2025, 7, 15), "1500.50");
    // Carteira 198 also carries the document number and the client code, and its digit covers
    // them: modulo 10 over 198, 12345678, 0001234 and 54321 sums to 85, which gives 5. Without
    // this number both the digit and the bar code would change.
    itau198.NumeroDocumento = "1234";
    // After the amount, the 237 row reads 1234, 09, 00000000125, 0012345 and 0: agency, carteira,
    // number, account and a closing zero. Its digit comes from 9·7 + 1·4 + 2·3 + 5·2 = 83,
    // remainder 6, so 11-6 = 5. The three 001 rows differ in the length of the convênio, which
    // decides how the free field is divided; with seven digits there is no digit to print, hence
    // the empty text.
    return {
        {"237", titulo(237, "1234", "0012345", "09", "1", "125", QDate(2025, 6, 30), "150.00"), "5",
         "23791112800000150001234090000000012500123450"},
        {"341", titulo(341, "0057", "12345", "109", "1", "12345678", QDate(2025, 7, 15), "1500.50"), "0",
         "34192114300001500501091234567800057123457000"},
        {"341 198", itau198, "5", "34196114300001500501981234567800012345432150"},
        {"104", titulo(104, "1234", "1", "RG", "005507", "19", QDate(2025, 8, 1), "321.00"), "7",
         "10491116000000321000055077000100040000000190"},
        {"001 convênio 7", titulo(1, "1584", "00210169", "17", "1234567", "89", QDate(2025, 9, 10), "99.99"),
         "", "00193120000000099990000001234567000000008917"},
        {"001 convênio 6", titulo(1, "1584", "00210169", "18", "123456", "77", QDate(2025, 9, 10), "99.99"),
         "7", "00199120000000099991234560007715840021016918"},
        {"001 convênio 4", titulo(1, "1584", "00210169", "18", "1234", "77", QDate(2025, 9, 10), "99.99"),
         "1", "00193120000000099991234000007715840021016918"},
    };
}

TEST(CollectionBanksTest, EachBanksBarCodeTypingLineAndNossoNumeroDigit)
{
    for (const Exemplo& e : exemplos()) {
        EXPECT_EQ(e.titulo.CalcularDigitoNossoNumero(), e.digito) << e.nome;
        const QString codigo = e.titulo.CodigoBarras();
        EXPECT_EQ(codigo, e.codigoBarras) << e.nome;
        // The typing line holds the same digits in another order with extra check digits, so
        // reading it back must give the bar code just checked.
        EXPECT_EQ(codigoDaLinha(e.titulo.LinhaDigitavel()), codigo) << e.nome;
    }
}

TEST(CollectionBanksTest, TheBanksDigitRules)
{
    // Bradesco: modulo 11 base 7 over carteira and number, "P" for remainder 1.
    const BankModule& bradesco = BankModules::exigir("237");
    // With carteira 09, number 2 sums to 9·7 + 2·2 = 67, remainder 1, hence "P"; number 7 sums to
    // 77, remainder 0, hence "0". Carteira 19 adds 1·2, so number 2 gives 69, remainder 3, and
    // 11-3 = 8. The first number is already padded and the others are not, so padding must not
    // alter the result.
    for (const auto& [carteira, nosso, digito] :
         {std::tuple{"19", "00000000002", "8"}, std::tuple{"09", "2", "P"}, std::tuple{"09", "7", "0"}}) {
        TgbTitulo t = titulo(237, "1234", "1", carteira, "", nosso, QDate(2025, 1, 1), "1");
        EXPECT_EQ(bradesco.CalcularDigitoNossoNumero(t), digito) << carteira << "/" << nosso;
    }
    EXPECT_EQ(bradesco.NossoNumeroImpresso(titulo(237, "1", "1", "19", "", "2", QDate(), "1")),
              "19/00000000002-8");

    // Itaú: agency 0057 and account 12345 have the DAC 7; the carteiras that
    // leave agency and account out of the number's DAC do not follow them.
    TgbTitulo t = titulo(341, "0057", "12345", "109", "", "12345678", QDate(2025, 1, 1), "1");
    EXPECT_EQ(BancoItau::DacAgenciaConta(t), "7");
    EXPECT_EQ(BankModules::exigir("341").AgenciaCodigoImpresso(t), "0057/12345-7");
    // With carteira 109 the modulo 10 sum is 80 for agency 0057, digit 0, and 82 for 0058, digit
    // 8. Carteira 126 is then tried with both agencies and must stay at 5, the digit for 126 and
    // 12345678 alone, whose sum is 45.
    const QString comConta = t.CalcularDigitoNossoNumero();
    t.Cedente.ContaBancaria.CodigoAgencia = "0058";
    EXPECT_NE(t.CalcularDigitoNossoNumero(), comConta);
    t.Carteira = "126";
    const QString semConta = t.CalcularDigitoNossoNumero();
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    EXPECT_EQ(t.CalcularDigitoNossoNumero(), semConta);
    EXPECT_EQ(semConta, "5");

    // The 001 and 104 digits: account 00210169 gives 6 and agency 1584 gives 9
    // by the modulo 11 of 001; 10 is written "X". Beneficiary 005507 has 7.
    EXPECT_EQ(DigitoModulo11("00210169", 9, "X", "0"), "6");
    EXPECT_EQ(DigitoModulo11("1584", 9, "X", "0"), "9");
    // Convênio 1234 and the number padded to seven places make 12340000002, whose sum is 56,
    // remainder 1. That leaves 11-1 = 10, which has no single digit and is written "X".
    EXPECT_EQ(BankModules::exigir("001").CalcularDigitoNossoNumero(
                  titulo(1, "1", "1", "18", "1234", "2", QDate(), "1")),
              "X");
    EXPECT_EQ(BancoCaixa::DigitoCaixa("005507"), "7");
    // The beneficiary code is given with four digits here and must be padded to six before it is
    // printed with its digit.
    EXPECT_EQ(BankModules::exigir("104").AgenciaCodigoImpresso(
                  titulo(104, "1234", "", "", "5507", "", QDate(), "1")),
              "1234/005507-7");
    // SR begins the 17 digits with 2, where RG begins them with 1; the sequence is padded to 15
    // places.
    EXPECT_EQ(BancoCaixa::NossoNumero17(titulo(104, "", "", "SR", "", "19", QDate(), "1")),
              "24000000000000019");
}

// The 104 boleto prints the nosso número its bar code carries: modality,
// issue and sequence, as the free field spreads them, then the digit.
TEST(CollectionBanksTest, Bank104PrintsTheNossoNumeroOfItsBarCode)
{
    // A short number leaves most of the sequence zero, so a swapped group could pass unseen; the
    // fifteen-digit one fills every place with a known digit.
    for (const char* nosso : {"41", "19", "123456789012345"}) {
        const TgbTitulo t = titulo(104, "1234", "1", "RG", "005507", nosso, QDate(2025, 8, 1), "321.00");
        const QString livre = t.CodigoBarras().mid(19, 25);
        // The free field starts at position 19 and holds the beneficiary code and its digit first.
        // The groups are picked up in printed order, not in bar code order: for number 19 they are
        // 1, 4, 000, 000 and 000000019, joined as 14000000000000019.
        const QString doCodigo = livre.mid(10, 1) + livre.mid(14, 1) + livre.mid(7, 3) + livre.mid(11, 3) +
                                 livre.mid(15, 9);
        const QString impresso = BankModules::exigir("104").NossoNumeroImpresso(t);
        EXPECT_EQ(impresso, doCodigo + "-" + t.CalcularDigitoNossoNumero()) << nosso;
        EXPECT_TRUE(impresso.startsWith("14")) << impresso.toStdString();
    }
}

TEST(CollectionBanksTest, FieldsThatDoNotFitAreRefusedByName)
{
    struct Caso {
        TgbTitulo titulo;
        const char* campo;
    };
    // Each title is wrong in one field: too long for its place, holding a character that is not a
    // digit, or, for convênio 12345, of a length with no layout. Nosso número 99999999 has eight
    // digits where a four-digit convênio leaves seven.
    const std::vector<Caso> casos{
        {titulo(237, "12345", "1", "09", "", "1", QDate(2025, 1, 1), "1"), "Agência"},
        {titulo(237, "1234", "12345678", "09", "", "1", QDate(2025, 1, 1), "1"), "Conta"},
        {titulo(237, "1234", "1", "09", "", "123456789012", QDate(2025, 1, 1), "1"), "Nosso Número"},
        {titulo(237, "1234", "45-6", "09", "", "1", QDate(2025, 1, 1), "1"), "Conta"},
        {titulo(341, "0057", "12345", "1090", "", "1", QDate(2025, 1, 1), "1"), "Carteira"},
        {titulo(1, "1584", "1", "18", "12345", "1", QDate(2025, 1, 1), "1"), "Convênio"},
        {titulo(1, "1584", "1", "18", "1234", "99999999", QDate(2025, 1, 1), "1"), "Nosso Número"},
        {titulo(104, "1234", "1", "RG", "1234567", "1", QDate(2025, 1, 1), "1"), "Código do Beneficiário"},
    };
    for (const Caso& c : casos) {
        try {
            c.titulo.CodigoBarras();
            // Reached only when no exception came. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.campo;
        } catch (const CodigoBarrasInvalido& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.campo));
        }
    }
}

TEST(CollectionBanksTest, EachBanksPrintedBarCodeDecodesToItsDigits)
{
    // One entry per sample, in sample order; the pages and pictures below are matched to the
    // samples by this position.
    QList<BoletoDados> paginas;
    for (const Exemplo& e : exemplos()) {
        BoletoDados b;
        const BankModule& m = BankModules::exigir(e.titulo.Cedente.ContaBancaria.Banco.Codigo());
        b.Banco = m.codigo() + u'-' + m.digitoBanco();
        b.CodigoBarra = e.titulo.CodigoBarras();
        b.LinhaDigit = e.titulo.LinhaDigitavel();
        b.NossoNumero = m.NossoNumeroImpresso(e.titulo);
        b.AgConta = m.AgenciaCodigoImpresso(e.titulo);
        paginas << b;
    }
    QTemporaryDir pasta(kv::test::testScratchFolder() + "/bancos-XXXXXX");
    const QString pdf = pasta.filePath("bancos.pdf");
    TfrmBoletoprint::Documento(paginas).savePdf(pdf);
    // One picture is written per page, with the page number in its name, so sorting by name gives
    // page order.
    rodar("pdftoppm", {"-r", "150", "-png", pdf, pasta.filePath("p")});
    const QStringList imagens = QDir(pasta.path()).entryList({"p*.png"}, QDir::Files, QDir::Name);
    // The loop indexes pages and samples by picture number, so the counts must agree before it
    // starts.
    ASSERT_EQ(imagens.size(), paginas.size());
    // The reader has all symbologies switched off but Interleaved 2 of 5, and it puts "I2/5:"
    // before the digits it finds.
    for (int i = 0; i < imagens.size(); ++i)
        EXPECT_EQ(rodar("zbarimg", {"-q", "-Sdisable", "-Si25.enable", pasta.filePath(imagens[i])}).trimmed(),
                  "I2/5:" + paginas[i].CodigoBarra)
            << exemplos()[i].nome;
}

// The general rules of the bar code and its typing line, written apart from
// the program: modulo 11 with weights 2 to 9 for the general digit (0, 10 and
// 11 written 1), modulo 10 for each of the first three fields.
QString referenciaCodigoBarras(const QString& banco, const QDate& vencimento, const QString& valor10,
                               const QString& campoLivre)
{
    // The plain day count, with no restart, so the due date must not be later than 21 February
    // 2025. The date used below, 15 January 2025, gives 9962.
    const QString fator = QString::number(QDate(1997, 10, 7).daysTo(vencimento)).rightJustified(4, u'0');
    const QString semDigito = banco + "9" + fator + valor10 + campoLivre;
    int soma = 0, peso = 2;
    // Weights run from the right and start again at 2 after 9. For the first 021 case the 43
    // digits sum to 675, remainder 4, so the general digit is 11-4 = 7.
    for (qsizetype i = semDigito.size() - 1; i >= 0; --i) {
        soma += semDigito[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    int dv = 11 - soma % 11;
    if (dv == 0 || dv == 10 || dv == 11)
        dv = 1;
    // The digit goes in fifth place, after bank and currency; it was computed over the other 43,
    // so it takes no part in its own sum.
    return semDigito.left(4) + QString::number(dv) + semDigito.mid(4);
}

QString referenciaLinha(const QString& codigo)
{
    // Appends the modulo 10 digit and puts the point after the fifth character: 021900123 becomes
    // 02190.0123 followed by its digit.
    auto campo = [](const QString& d) {
        const QString c = d + QString::number(referenciaModulo10(d));
        return c.left(5) + "." + c.mid(5);
    };
    // The free field is split 5, 10 and 10 among the first three groups. The general digit, then
    // factor and amount together, come last although they stand before the free field in the bar
    // code.
    return campo(codigo.left(4) + codigo.mid(19, 5)) + " " + campo(codigo.mid(24, 10)) + " " +
           campo(codigo.mid(34, 10)) + " " + codigo.mid(4, 1) + " " + codigo.mid(5, 14);
}

// Banks 021, 389 and 422: each free field laid out by hand from the bank's
// layout, its digits summed by hand, and the bar code and typing line built
// from it by the general rules above.
TEST(CollectionBanksTest, Banks021389And422AgainstTheirLayouts)
{
    const QDate vencimento(2025, 1, 15);
    auto banestes = [&](const char* nosso) {
        TgbTitulo t = titulo(21, "0123", "1234567", "4", "", nosso, vencimento, "250.00");
        t.Cedente.ContaBancaria.DigitoConta = "8";
        return t;
    };
    TgbTitulo mercantil = titulo(389, "0123", "555", "", "987654321", "1234", vencimento, "250.00");
    TgbTitulo mercantilDesconto = mercantil;
    // Only the discount differs from the title above; it turns the last digit of the free field
    // from 2 to 0 and must leave the nosso número alone.
    mercantilDesconto.ValorDesconto = Decimal::fromString("10.00");
    auto safra = [&](const char* nosso) {
        TgbTitulo t = titulo(422, "1234", "00123456", "", "", nosso, vencimento, "250.00");
        // The layout of 422 joins these digits to their numbers: 7, then 1234 and 5, then 00123456
        // and 7, then the nosso número with its digit, then 2.
        t.Cedente.ContaBancaria.DigitoAgencia = "5";
        t.Cedente.ContaBancaria.DigitoConta = "7";
        return t;
    };
    struct Caso {
        const char* nome;
        TgbTitulo titulo;
        const char* digito;
        const char* campoLivre;
        const char* nossoImpresso;
    };
    const std::vector<Caso> casos{
        // Nosso número 00123456: 0·9+0·8+1·7+2·6+3·5+4·4+5·3+6·2 = 77, remainder 0: digit 0;
        // 001234560 weights 2 to 10: 0·10+0·9+1·8+2·7+3·6+4·5+5·4+6·3+0·2 = 98, remainder 10: 11-10 = 1.
        // Free field 00123456 00012345678 4 021: modulo 10 gives 3; with it, weights 2 to 7 sum
        // to 304, remainder 7: 11-7 = 4.
        {"021", banestes("123456"), "01", "0012345600012345678402134", "00123456-01"},
        // 00000004 00012345678 4 021: modulo 10 gives 0, but weights 2 to 7 then sum to 221,
        // remainder 1 (no digit): the first becomes 1, the sum 223, remainder 3: 11-3 = 8.
        // Nosso número 00000004: 4·2 = 8: 11-8 = 3; 000000043: 4·3+3·2 = 18: 11-7 = 4.
        {"021 first digit moved on", banestes("4"), "34", "0000000400012345678402118", "00000004-34"},
        // Agency and number 01230000001234, weights 2 to 9 then 2 to 7 from the right:
        // 4·2+3·3+2·4+1·5 + 0 (six zeros) + 3·4+2·5+1·6+0·7 = 58, remainder 3: 11-3 = 8.
        {"389", mercantil, "8", "0123000000123489876543212", "0000001234-8"},
        {"389 with a discount", mercantilDesconto, "8", "0123000000123489876543210", "0000001234-8"},
        // 12345678: 8·2+7·3+6·4+5·5+4·6+3·7+2·8+1·9 = 156, remainder 2: 11-2 = 9.
        {"422", safra("12345678"), "9", "7123450012345671234567892", "12345678-9"},
        // 00000014: 4·2+1·3 = 11, remainder 0: the bank writes 1.
        {"422 remainder 0", safra("14"), "1", "7123450012345670000001412", "00000014-1"},
        // 00000006: 6·2 = 12, remainder 1: the bank writes 0.
        {"422 remainder 1", safra("6"), "0", "7123450012345670000000602", "00000006-0"},
    };
    // The amount is fixed at 0000025000, so each title in the table must keep 250.00 and the
    // common due date.
    for (const Caso& c : casos) {
        const BankModule& m = BankModules::exigir(c.titulo.Cedente.ContaBancaria.Banco.Codigo());
        EXPECT_EQ(c.titulo.CalcularDigitoNossoNumero(), c.digito) << c.nome;
        EXPECT_EQ(m.NossoNumeroImpresso(c.titulo), c.nossoImpresso) << c.nome;
        const QString esperado = referenciaCodigoBarras(m.codigo(), vencimento, "0000025000", c.campoLivre);
        EXPECT_EQ(c.titulo.CodigoBarras(), esperado) << c.nome;
        EXPECT_EQ(c.titulo.LinhaDigitavel(), referenciaLinha(esperado)) << c.nome;
    }
    EXPECT_EQ(BankModules::exigir("021").digitoBanco(), "3");
    EXPECT_EQ(BankModules::exigir("389").digitoBanco(), "1");
    EXPECT_EQ(BankModules::exigir("422").digitoBanco(), "7");
    EXPECT_EQ(BankModules::exigir("422").AgenciaCodigoImpresso(safra("1")), "12345/001234567");
    EXPECT_EQ(BankModules::exigir("389").AgenciaCodigoImpresso(mercantil), "0123/987654321");

    // What the layouts cannot carry is refused by name.
    TgbTitulo semTipo = banestes("1");
    semTipo.Carteira = "1";
    TgbTitulo contaLonga = safra("1");
    contaLonga.Cedente.ContaBancaria.NumeroConta = "123456789";
    TgbTitulo contrato = mercantil;
    contrato.CodCedenteBanco = "1234567890";
    for (const auto& [t, campo] : {std::pair{semTipo, "Carteira"}, std::pair{contaLonga, "Conta"},
                                   std::pair{contrato, "Código da Empresa no Banco"},
                                   std::pair{banestes("123456789"), "Nosso Número"}}) {
        try {
            t.CodigoBarras();
            ADD_FAILURE() << "accepted " << campo;
        } catch (const CodigoBarrasInvalido& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(campo));
        }
    }
}

}  // namespace

}  // namespace kv::finance_collection::test
