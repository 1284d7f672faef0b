/*
 * Checks the rules behind bank and account records against a test database: reading typed codes,
 * accepting logo pictures, numbering accounts and finding names. The tests insert the rows they
 * need and call the rule functions directly, with no window in between. Text rules run from small
 * tables of typed input and expected result, and a failed case prints its input.
 */
#include "finance/bank/BankAccountRules.h"
#include "finance/bank/BankRules.h"
#include "support/TestEnvironment.h"

#include <QBuffer>
#include <QImage>

namespace kv::finance::bank {
namespace {

class BankRulesTest : public kv::test::DatabaseTest {};

QByteArray imagem(const char* formato)
{
    QImage i(4, 3, QImage::Format_RGB32);
    i.fill(Qt::blue);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    i.save(&b, formato);
    return bytes;
}

TEST_F(BankRulesTest, BankCodesAreIntegersWithBlanksAllowed)
{
    // Blanks around a number are dropped, an empty field means no code rather than 0, and "1A" is
    // refused whole instead of being read as 1.
    const struct {
        const char* digitado;
        std::optional<int> codigo;
    } casos[] = {{" 12 ", 12}, {"341", 341}, {"", std::nullopt}, {"   ", std::nullopt}, {"1A", std::nullopt}};
    for (const auto& c : casos)
        EXPECT_EQ(BankRules::codigo(c.digitado), c.codigo) << c.digitado;
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (12, 'BANCO DOZE')");
    EXPECT_TRUE(BankRules::existe(12));
    EXPECT_FALSE(BankRules::existe(13));
}

TEST_F(BankRulesTest, OnlyBitmapAndJpegLogosAreKept)
{
    const QByteArray bmp = imagem("BMP"), jpg = imagem("JPEG");
    EXPECT_EQ(BankRules::logo(bmp), bmp);
    EXPECT_EQ(BankRules::logo(jpg), jpg);
    // PNG is a readable picture, so its refusal depends on the format and not on damaged bytes.
    EXPECT_FALSE(BankRules::logo(imagem("PNG")));
    EXPECT_FALSE(BankRules::logo("not a picture"));
    EXPECT_FALSE(BankRules::logo({}));
}

TEST_F(BankRulesTest, AccountCodesStartAtOneAndStayUniqueOverAllCompanies)
{
    EXPECT_EQ(BankAccountRules::proximoCodigo(), 1);
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (1, '0001', 7)");
    exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (2, '0002', 3)");
    // The highest code is 7, held by company 0001, so the next is 8; company 0002 alone would give
    // 4.
    EXPECT_EQ(BankAccountRules::proximoCodigo(), 8);
    EXPECT_TRUE(BankAccountRules::codigoCadastrado(3));
    EXPECT_TRUE(BankAccountRules::codigoCadastrado(3, 1));   // another account's code
    EXPECT_FALSE(BankAccountRules::codigoCadastrado(3, 2));  // its own
    EXPECT_FALSE(BankAccountRules::codigoCadastrado(9));

    BankAccountRules::excluir(1);
    EXPECT_EQ(scalar("SELECT LIST(CT_REGISTRO) FROM CONTAS").toString(), "2");
}

TEST_F(BankRulesTest, AgencyIsPaddedToSixDigitsAndLookupsFindNamesByBoundCodes)
{
    // "12-3" is no integer and ends as all zeros, just like an empty field.
    const struct {
        const char* digitada;
        const char* agencia;
    } casos[] = {{"12", "000012"}, {" 1234 ", "001234"}, {"123456", "123456"}, {"12-3", "000000"}, {"", "000000"}};
    for (const auto& c : casos)
        EXPECT_EQ(BankAccountRules::agencia(c.digitada), c.agencia) << c.digitada;

    exec("INSERT INTO LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO) VALUES (3, 'PAGAMENTOS CNAB 240')");
    exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
    EXPECT_EQ(BankAccountRules::layout(3), "PAGAMENTOS CNAB 240");
    EXPECT_FALSE(BankAccountRules::layout(4));
    EXPECT_EQ(BankAccountRules::banco(1), "BANCO UM");
    EXPECT_FALSE(BankAccountRules::banco(2));
    // The whole text is compared as one code and matches no company; pasted into the statement, it
    // would make the condition true for every row.
    EXPECT_FALSE(BankAccountRules::empresa("0' or '1'='1"));

    const QStringList layouts = BankAccountRules::layoutsBoleto();
    EXPECT_EQ(layouts.size(), 7);
    EXPECT_EQ(layouts.first(), "CarnetReciboLateralDireita");
    EXPECT_TRUE(std::is_sorted(layouts.begin(), layouts.end()));
}

}  // namespace
}  // namespace kv::finance::bank
