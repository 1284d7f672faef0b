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

struct Exemplo {
    const char* nome;
    TgbTitulo titulo;
    const char* digito;
    const char* codigoBarras;
};

std::vector<Exemplo> exemplos()
{
    TgbTitulo itau198 =
        titulo(341, "0057", "12345", "198", "54321", "12345678", QDate(2025, 7, 15), "1500.50");
    itau198.NumeroDocumento = "1234";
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
        EXPECT_EQ(codigoDaLinha(e.titulo.LinhaDigitavel()), codigo) << e.nome;
    }
}

TEST(CollectionBanksTest, TheBanksDigitRules)
{
    // Bradesco: modulo 11 base 7 over carteira and number, "P" for remainder 1.
    const BankModule& bradesco = BankModules::exigir("237");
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
    EXPECT_EQ(BankModules::exigir("001").CalcularDigitoNossoNumero(
                  titulo(1, "1", "1", "18", "1234", "2", QDate(), "1")),
              "X");
    EXPECT_EQ(BancoCaixa::DigitoCaixa("005507"), "7");
    EXPECT_EQ(BankModules::exigir("104").AgenciaCodigoImpresso(
                  titulo(104, "1234", "", "", "5507", "", QDate(), "1")),
              "1234/005507-7");
    EXPECT_EQ(BancoCaixa::NossoNumero17(titulo(104, "", "", "SR", "", "19", QDate(), "1")),
              "24000000000000019");
}

// The 104 boleto prints the nosso número its bar code carries: modality,
// issue and sequence, as the free field spreads them, then the digit.
TEST(CollectionBanksTest, Bank104PrintsTheNossoNumeroOfItsBarCode)
{
    for (const char* nosso : {"41", "19", "123456789012345"}) {
        const TgbTitulo t = titulo(104, "1234", "1", "RG", "005507", nosso, QDate(2025, 8, 1), "321.00");
        const QString livre = t.CodigoBarras().mid(19, 25);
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
            ADD_FAILURE() << "accepted " << c.campo;
        } catch (const CodigoBarrasInvalido& e) {
            EXPECT_EQ(e.campo(), QString::fromUtf8(c.campo));
        }
    }
}

TEST(CollectionBanksTest, EachBanksPrintedBarCodeDecodesToItsDigits)
{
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
    rodar("pdftoppm", {"-r", "150", "-png", pdf, pasta.filePath("p")});
    const QStringList imagens = QDir(pasta.path()).entryList({"p*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(imagens.size(), paginas.size());
    for (int i = 0; i < imagens.size(); ++i)
        EXPECT_EQ(rodar("zbarimg", {"-q", "-Sdisable", "-Si25.enable", pasta.filePath(imagens[i])}).trimmed(),
                  "I2/5:" + paginas[i].CodigoBarra)
            << exemplos()[i].nome;
}

}  // namespace

}  // namespace kv::finance_collection::test
