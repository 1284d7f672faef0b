#include "invoicing/TIDNFe.h"

#include <gtest/gtest.h>

namespace kv::invoicing {
namespace {

const QString kChave = QStringLiteral("35240912345678000195550010000001231000012345");

TEST(TIDNFeTest, AValidKeyGivesItsParts)
{
    TIDNFe id;
    ASSERT_TRUE(id.Carregar(kChave));
    EXPECT_EQ(id.ID, kChave);
    EXPECT_EQ(id.CodigoUF, "35");
    EXPECT_EQ(id.AnoMes, "2409");
    EXPECT_EQ(id.CNPJ, "12345678000195");
    EXPECT_EQ(id.Modelo, "55");
    EXPECT_EQ(id.Serie, "001");
    EXPECT_EQ(id.Numero, "000000123");
}

TEST(TIDNFeTest, AWrongCheckDigitLeavesEveryPartEmpty)
{
    TIDNFe id;
    ASSERT_TRUE(id.Carregar(kChave));
    QString errada = kChave;
    errada[43] = QLatin1Char('6');
    EXPECT_FALSE(id.Carregar(errada));
    for (const QString& parte : {id.ID, id.CodigoUF, id.AnoMes, id.CNPJ, id.Modelo, id.Serie, id.Numero})
        EXPECT_TRUE(parte.isEmpty());
    EXPECT_FALSE(TIDNFe::DigitoValido(QString()));
}

TEST(TIDNFeTest, RemaindersZeroAndOneGiveDigitZero)
{
    // Weighted sums of 0 and 1 modulo 11: 11 - r is 11 or 10, so the digit is 0.
    const QString prefixo = kChave.left(31);
    EXPECT_TRUE(TIDNFe::DigitoValido(prefixo + "1001000012340"));
    EXPECT_TRUE(TIDNFe::DigitoValido(prefixo + "1041000012340"));
    EXPECT_FALSE(TIDNFe::DigitoValido(prefixo + "1041000012341"));
}

TEST(TIDNFeTest, AShorterValidKeyGivesShorterParts)
{
    TIDNFe id;
    ASSERT_TRUE(id.Carregar(QStringLiteral("352409126")));
    EXPECT_EQ(id.CodigoUF, "35");
    EXPECT_EQ(id.AnoMes, "2409");
    EXPECT_EQ(id.CNPJ, "126");
    EXPECT_TRUE(id.Modelo.isEmpty());
    EXPECT_TRUE(id.Numero.isEmpty());
}

}  // namespace
}  // namespace kv::invoicing
