/*
 * Checks how ArquivoRemessa names a remittance file, sets up its save dialog, and rewrites the
 * records an engine has already produced. AjustarLinhas works on a list of 400-character records
 * and is where the rules of banks 409 and 341 show; AjustarArquivo applies the same kind of change
 * to a file on disk, and VerificarArquivo looks for a refusal text in it. The records are built
 * with rec, whose positions count from 1, while mid counts from 0. Engine records marked as
 * leaving the file are there to show that they are dropped.
 */
#include "finance/collection/ArquivoRemessa.h"
#include "RecordText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kv::finance_collection::test {

namespace {

QString vezes(QChar c, int n)
{
    return QString(n, c);
}

}  // namespace

TEST(RemittanceFileTest, NamesByBankAndMode)
{
    // Day and month have one digit and differ, so the names show both the zero padding and the
    // order, day first: 0703.
    const QDate hoje(2025, 3, 7);
    struct Caso {
        const char* banco;
        int modo;
        const char* nome;
    };
    // The mode shows in the name for 151, 347 and 356, but 237 and 409 give the same name in both
    // modes, so their test file would take the name of the real one. Banks without a prefix of
    // their own use the code: 341 + 0703 + 01.
    for (const Caso& c : std::vector<Caso>{{"151", 1, "CNCR0703"},
                                           {"151", 2, "CNCT0703"},
                                           {"237", 1, "CB070301"},
                                           {"237", 2, "CB070301"},
                                           {"347", 1, "SUD07032025"},
                                           {"347", 2, "SUDT07032025"},
                                           {"356", 1, "REAL0703"},
                                           {"356", 2, "REALT0703"},
                                           {"409", 1, "REM070301"},
                                           {"409", 2, "REM070301"},
                                           {"341", 1, "341070301"},
                                           {"001", 2, "001070301"}})
        EXPECT_EQ(ArquivoRemessa::NomeArquivo(c.banco, c.modo, hoje), QString::fromLatin1(c.nome))
            << c.banco << " " << c.modo;
}

TEST(RemittanceFileTest, DialogByBankAndMode)
{
    struct Caso {
        const char* banco;
        int modo;
        const char* filtro;
        const char* extensao;
        int indice;
    };
    const char* txt = "Remessa|*.TXT|Teste|*.TXT";
    const char* rem = "Remessa|*.REM|Teste|*.TST";
    // Filter and extension do not always go together: 409 offers the REM and TST filters but has
    // *.TXT as its extension. The filter index equals the mode in these cases.
    for (const Caso& c : std::vector<Caso>{{"151", 1, txt, "*.TXT", 1},
                                           {"409", 2, rem, "*.TXT", 2},
                                           {"237", 1, rem, "*.REM", 1},
                                           {"237", 2, rem, "*.TST", 2},
                                           {"341", 1, txt, "*.TXT", 1},
                                           {"341", 2, txt, "*.TXT", 2}}) {
        const ArquivoRemessa::DialogoRemessa d = ArquivoRemessa::ConfigurarDialogo(c.banco, c.modo);
        EXPECT_EQ(d.titulo, "Salvar Arquivo de Remessa");
        EXPECT_EQ(d.filtro, QString::fromLatin1(c.filtro)) << c.banco << " " << c.modo;
        EXPECT_EQ(d.extensao, QString::fromLatin1(c.extensao)) << c.banco << " " << c.modo;
        EXPECT_EQ(d.indiceFiltro, c.indice);
        EXPECT_EQ(d.limparArquivo, c.modo == 2);
    }
}

TEST(RemittanceFileTest, Bank409AddsTheMessageRecordAfterEachDetail)
{
    // Record 5 must disappear, and the blanks-free markers XX and X must be overwritten. Positions
    // 18 to 28 of the detail, ABCDEFGHIJK, are what the message record repeats from position 2.
    const QStringList engine = {
        rec({{1, "0"}, {2, "1REMESSA"}, {20, "XX"}, {22, "RESTO DO HEADER"}, {395, "000001"}}),
        rec({{1, "1"}, {2, "DETALHE"}, {18, "ABCDEFGHIJK"}, {29, "X"}, {30, "MEIO"}, {390, "FIM"}, {395, "000002"}}),
        rec({{1, "5"}, {2, "REGISTRO QUE SAI"}}),
        rec({{1, "9"}, {2, "TRAILER"}, {395, "000004"}}),
    };
    ArquivoRemessa::AjusteRemessa a;
    a.codigoBanco = "409";
    // There are four slots of 80, at 13, 93, 173 and 253. The empty third line keeps its slot
    // blank and does not pull the next one forward, the 90 letters are cut to 80, and the fifth
    // line is left out.
    a.mensagem = {"LINHA UM", "LINHA DOIS", "", vezes('Q', 90), "QUINTA NAO VAI"};
    const QStringList saida = ArquivoRemessa::AjustarLinhas(engine, a);
    const QStringList esperado = {
        rec({{1, "0"}, {2, "1REMESSA"}, {20, "02"}, {22, "RESTO DO HEADER"}, {395, "000001"}}),
        rec({{1, "1"}, {2, "DETALHE"}, {18, "ABCDEFGHIJK"}, {29, "1"}, {30, "MEIO"}, {390, "FIM"}, {395, "000002"}}),
        rec({{1, "2"}, {2, "ABCDEFGHIJK"}, {13, "LINHA UM"}, {93, "LINHA DOIS"}, {253, vezes('Q', 80)}, {394, "1"},
             {395, "000003"}}),
        rec({{1, "9"}, {2, "TRAILER"}, {395, "000004"}}),
    };
    EXPECT_EQ(saida, esperado);

    // Without "Gera Registro" the four message slots are blank.
    a.geraRegistro = false;
    // The message record itself is still written, with its key and sequence number; just the text
    // goes.
    EXPECT_EQ(ArquivoRemessa::AjustarLinhas(engine, a)[2],
              rec({{1, "2"}, {2, "ABCDEFGHIJK"}, {394, "1"}, {395, "000003"}}));
}

TEST(RemittanceFileTest, Bank341HeaderDiscountsAndRecordSeven)
{
    // The header is numbered 10 on purpose: the new numbers go on from it, 11 to 15, and do not
    // restart at 1 or keep the engine's own.
    const QStringList engine = {
        rec({{1, "01REMESSA"}, {47, "NOME DO MECANISMO"}, {77, "341BANCO ITAU SA"}, {395, "000010"}}),
        rec({{1, "1"}, {18, "0057"}, {24, "123457"}, {121, "100325"}, {127, "0000000020000"},
             {235, "CLIENTE PAGADOR SA"}, {395, "000002"}}),
        rec({{1, "2"}, {2, "SAI"}}),
        rec({{1, "7"}, {2, "DO MECANISMO"}}),
        rec({{1, "9"}, {395, "000005"}}),
    };
    ArquivoRemessa::AjusteRemessa a;
    a.codigoBanco = "341";
    a.flash = "ABC";
    a.nomeCedente = "EMPRESA MODELO LTDA";
    // Percentages of the title's value of 200.00: 5% is 10.00, written 0000000001000 at position
    // 180, and 2% is 4.00, written 0000000000400 at 360. The limit dates go just before, at 174
    // and 354.
    a.desconto1 = Decimal(5);
    a.limiteDesconto1 = QDate(2025, 3, 5);
    a.desconto2 = Decimal(2);
    a.limiteDesconto2 = QDate(2025, 3, 1);
    a.mensagem = {vezes('A', 150), "SEGUNDA", "TERCEIRA"};  // 4 lines once split at 100
    const QStringList saida = ArquivoRemessa::AjustarLinhas(engine, a);

    const QString nome60 = QStringLiteral("EMPRESA MODELO LTDA").leftJustified(60);
    // The first record 7 is put together from the detail: 0057 and 123457 become 0057/12345-7,
    // 100325 becomes 10/03/25 and the cents become 200,00. Message lines follow three to a record,
    // each after its two-digit code, from 14 on. Four lines therefore need two records, and the
    // second still carries the codes 18 and 19 with blank text.
    const QStringList esperado = {
        rec({{1, "01REMESSA"}, {47, "EMPRESA MODELO LTDA"}, {77, "341BANCO ITAU SA"}, {395, "000010"}}),
        rec({{1, "1"}, {18, "0057"}, {24, "123457"}, {121, "100325"}, {127, "0000000020000"},
             {174, "050325"}, {180, "0000000001000"}, {235, "CLIENTE PAGADOR SA"},
             {354, "010325"}, {360, "0000000000400"}, {395, "000011"}}),
        rec({{1, "7ABC01"}, {7, nome60}, {68, "0057/12345-7"}, {90, "10/03/25"}, {135, "04"},
             {137, "CLIENTE PAGADOR SA"}, {265, "07"}, {267, "DMI"}, {341, "200,00"}, {395, "000012"}}),
        rec({{1, "7ABC14"}, {7, vezes('A', 100)}, {135, "15"}, {137, vezes('A', 50)}, {265, "16"},
             {267, "SEGUNDA"}, {395, "000013"}}),
        rec({{1, "7ABC17"}, {7, "TERCEIRA"}, {135, "18"}, {265, "19"}, {395, "000014"}}),
        rec({{1, "9"}, {395, "000015"}}),
    };
    // Sizes first, since the loop indexes both lists.
    ASSERT_EQ(saida.size(), esperado.size());
    for (int i = 0; i < saida.size(); ++i)
        EXPECT_EQ(saida[i], esperado[i]) << "record " << i;

    // Discounts as amounts: 1.50 is written as 150 cents.
    a.descontoPercentual = false;
    a.desconto1 = Decimal::fromString("1.5");
    // A zero discount leaves its fields blank, the date included, although limiteDesconto2 is
    // still set.
    a.desconto2 = Decimal();
    EXPECT_EQ(ArquivoRemessa::AjustarLinhas(engine, a)[1].mid(179, 13), "0000000000150");
    // Index 353 is position 354; the 19 characters are the 6 of the date and the 13 of the amount.
    EXPECT_EQ(ArquivoRemessa::AjustarLinhas(engine, a)[1].mid(353, 19), QString(19, QLatin1Char(' ')));
}

TEST(RemittanceFileTest, NoRewriteWithoutMessageOrForOtherBanks)
{
    const QStringList engine = {rec({{1, "0"}, {47, "NOME DO MECANISMO"}}), rec({{1, "5"}})};
    ArquivoRemessa::AjusteRemessa a;
    a.codigoBanco = "341";
    a.flash = "ABC";
    a.nomeCedente = "EMPRESA";
    a.desconto1 = Decimal(5);
    a.limiteDesconto1 = QDate(2025, 3, 5);
    // Empty and blank lines count as no message, and then nothing is rewritten for 341, not even
    // the company name or the discounts.
    a.mensagem = {"", "  "};
    EXPECT_EQ(ArquivoRemessa::AjustarLinhas(engine, a), engine);
    a.mensagem = {"TEXTO"};
    a.codigoBanco = "237";
    EXPECT_EQ(ArquivoRemessa::AjustarLinhas(engine, a), engine);
}

// The code goes between the 7 and the line code of the message records, as in 7ABC01, so another
// length would shift what follows.
TEST(RemittanceFileTest, FlashCodeMustHaveThreeCharacters)
{
    const QStringList engine = {rec({{1, "0"}}), rec({{1, "1"}}), rec({{1, "7"}}), rec({{1, "9"}})};
    ArquivoRemessa::AjusteRemessa a;
    a.codigoBanco = "341";
    a.mensagem = {"TEXTO"};
    a.flash = "AB";
    EXPECT_THROW(ArquivoRemessa::AjustarLinhas(engine, a), ArquivoRemessa::FlashInvalido);
    a.geraRegistro = false;  // no message records: the code is not written
    EXPECT_NO_THROW(ArquivoRemessa::AjustarLinhas(engine, a));
}

TEST(RemittanceFileTest, FileRewrittenWholeAndCheckedForRefusal)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath("REM070301.TXT");
    ArquivoRemessa::Gravar(
        caminho, {rec({{1, "0"}, {395, "000001"}}), rec({{1, "1"}, {395, "000002"}}), rec({{1, "9"}})});
    ArquivoRemessa::AjusteRemessa a;
    a.codigoBanco = "409";
    a.mensagem = {"OI"};
    ArquivoRemessa::AjustarArquivo(caminho, a);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Three records plus the message record, each 400 characters and a two-byte line end.
    EXPECT_EQ(bytes.size(), 4 * 402);
    EXPECT_EQ(bytes.mid(400, 2), "\r\n");
    // Offset 804 is the start of the third record, where the message record must stand: after the
    // detail and before the trailer.
    EXPECT_EQ(bytes.mid(402 * 2, 1), "2");
    // The rewrite must leave no helper file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"REM070301.TXT"});

    EXPECT_FALSE(ArquivoRemessa::VerificarArquivo(caminho).has_value());
    ArquivoRemessa::Gravar(
        caminho, {rec({{1, "0"}}), rec({{1, "1"}, {100, "Carteira não suporta remessa"}, {395, "000002"}})});
    // The refusal is the text found inside a record, without the blanks around it, together with
    // that record's sequence number from position 395.
    const auto recusa = ArquivoRemessa::VerificarArquivo(caminho);
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->erro, "Carteira não suporta remessa");
    EXPECT_EQ(recusa->registro, "000002");
}

TEST(RemittanceFileTest, LongMessageLinesSplitAtHundred)
{
    // Exactly 100 characters stay whole, 201 become 100 + 100 + 1, and short lines pass unchanged
    // in their order.
    EXPECT_EQ(ArquivoRemessa::QuebrarLinhasMensagem({vezes('x', 100), vezes('y', 201), "z"}),
              (QStringList{vezes('x', 100), vezes('y', 100), vezes('y', 100), "y", "z"}));
}

}  // namespace kv::finance_collection::test
