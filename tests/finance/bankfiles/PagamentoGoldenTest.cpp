#include "TitulosGravadosFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

// The records of golden/, written by golden/gerar_golden.py from each bank's
// field table for the case it describes, which these tests save through the
// title form: the modules' bytes must equal them.
QByteArray golden(const char* nome)
{
    QFile f(QDir(QStringLiteral(KV_BANKFILES_GOLDEN)).filePath(QString::fromLatin1(nome) + ".txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

QByteArray bytes(const QString& linha)
{
    return ConteudoArquivo({linha});
}

class PagamentoGoldenTest : public TitulosGravadosFixture {
protected:
    // Title 1: the boleto of 1.234,56 with its discount and fine.
    void boleto()
    {
        ASSERT_EQ(gravarBoleto("00001", 1,
                               linhaBoleto("341", "1092345678901234567890123", "7", "9000", "0000123456"),
                               "1234.56", "10.00", "2.50"),
                  1);
    }
};

TEST_F(PagamentoGoldenTest, Bank033EveryRecordOfBoletoAndBillBatches)
{
    boleto();
    ASSERT_EQ(gravarBoleto("00003", 3, "83600000001" "1" "23450000000" "2" "00000000000" "3" "12345678909" "4",
                           "123.45"),
              2);
    const ArquivoGerado arquivo = gerar(pedidoDoPortfolio(10));
    const char* nomes[] = {"033_cabecalho_arquivo", "033_cabecalho_lote_31", "033_segmento_j",
                           "033_trailer_lote_31",   "033_cabecalho_lote_11", "033_segmento_o",
                           "033_trailer_lote_11",   "033_trailer_arquivo"};
    ASSERT_EQ(arquivo.linhas.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(bytes(arquivo.linhas[i]), golden(nomes[i])) << nomes[i];
}

TEST_F(PagamentoGoldenTest, SegmentJOfBanks001And341AndTheDetailAndTrailerOf237)
{
    boleto();
    const struct {
        int conta;
        int linha;
        const char* golden;
    } casos[] = {{20, 2, "001_segmento_j"}, {40, 2, "341_segmento_j"}, {50, 1, "237_detalhe"}, {50, 2, "237_trailer"}};
    for (const auto& c : casos) {
        const ArquivoGerado arquivo = gerar(pedidoDoPortfolio(c.conta));
        ASSERT_GT(arquivo.linhas.size(), c.linha) << c.golden;
        EXPECT_EQ(bytes(arquivo.linhas[c.linha]), golden(c.golden)) << c.golden;
    }
}

TEST_F(PagamentoGoldenTest, CreditSegmentsAAndBOfBanks001And341)
{
    ASSERT_EQ(gravarTed("00002", 2, "1", "500.00", "5.00", "1.50"), 1);
    const ArquivoGerado a001 = gerar(pedidoDoPortfolio(20));
    ASSERT_EQ(a001.linhas.size(), 6);
    EXPECT_EQ(bytes(a001.linhas[2]), golden("001_segmento_a"));
    EXPECT_EQ(bytes(a001.linhas[3]), golden("001_segmento_b"));
    const ArquivoGerado a341 = gerar(pedidoDoPortfolio(40));
    ASSERT_GT(a341.linhas.size(), 2);
    EXPECT_EQ(bytes(a341.linhas[2]), golden("341_segmento_a"));
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
