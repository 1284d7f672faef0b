/*
 * Checks the printed form of the accounting log and worksheet: headers, page breaks and the bytes
 * of the preview file. The layout functions are called directly and their rows compared by index.
 * The preview check saves a printer configuration, prints, and compares the file read back with
 * the same lines passed through LinhaImpressa.
 */
#include "accounting/IntegrationPrintout.h"
#include "accounting/IntegrationRecords.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::accounting {
namespace {

class IntegrationPrintoutTest : public test::IsolatedTest {
protected:
    // The data folder is set last, so that the configuration read by LerConfiguracoes cannot put
    // another path back.
    void SetUp() override
    {
        IsolatedTest::SetUp();
        LerConfiguracoes();
        configuracaoGlobal().dados = data_.path();
    }
    void impressora(int linhas, bool compactada)
    {
        // The stored settings are loaded first, so that Gravar writes the ones not changed here
        // back as they were.
        TConfigurarImpressora c;
        c.Carregar();
        c.Tipo = "1";
        c.Linhas = linhas;
        c.Compactada = compactada;
        c.Gravar();
    }
    static QByteArray ler(const QString& arquivo)
    {
        QFile f(arquivo);
        // ASSERT cannot stand in a function that returns a value; after a failed open the result
        // is empty.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        return f.readAll();
    }
    static QByteArray bytes(const QStringList& linhas)
    {
        QByteArray out;
        for (const QString& l : linhas)
            out += LinhaImpressa(l);
        return out;
    }
    QTemporaryDir data_;
};

TEST_F(IntegrationPrintoutTest, TheHeadersHaveTheirTextsAndWidths)
{
    // A row is normally 132 wide: two borders and 130 inside. The title's 77 characters leave 53
    // blanks, split 26 and 27.
    const QStringList log = CabecalhoLog({{"Baixa Fornecedor", "Tabela inexistente"}, {"Despesas", "Erro"}}, 6);
    ASSERT_EQ(log.size(), 8);
    EXPECT_EQ(log[0], "+" + QString(130, '=') + "+");
    EXPECT_EQ(log[1], "|" + QString(26, ' ') +
                          "L O G   D E   I N T E G R A C A O   K V M A R L O / C O N T A B I L I D A D E" +
                          QString(27, ' ') + "|");
    EXPECT_EQ(log[2], "+======+======+" + QString(17, '=') + "+" + QString(98, '=') + "+");
    EXPECT_EQ(log[3], "| R/D  | Emp  | Lancamento      | " + QString("Status").leftJustified(97) + "|");
    EXPECT_EQ(log[4], "+------+------+" + QString(17, '-') + "+" + QString(98, '-') + "+");
    // A name longer than its column is kept: a printout.
    EXPECT_EQ(log[5], "| ---  |  --- | Baixa Fornecedor | " + QString("Tabela inexistente").leftJustified(97) + "|");
    // "Baixa Fornecedor" takes 18 characters with its two blanks, in a column of 17, so this row
    // is one longer.
    EXPECT_EQ(log[5].size(), 133);
    EXPECT_EQ(log[6].size(), 132);
    EXPECT_EQ(log[7], log[4]);
    EXPECT_EQ(CabecalhoLog({}, 5).size(), 5);

    const QStringList planilha = CabecalhoPlanilha();
    ASSERT_EQ(planilha.size(), 5);
    EXPECT_EQ(planilha[1], "|" + QString(48, ' ') + "P L A N I L H A   C O N T A B I L" + QString(49, ' ') + "|");
    EXPECT_EQ(planilha[3], "| Data | Cta Deb | Cta Cre | Docto |Tipo|" + QString("Historico").leftJustified(38) + " " +
                               QString(38, ' ') + "|Valor       |");
    for (const QString& l : planilha)
        EXPECT_EQ(l.size(), 132) << l.toStdString();
    EXPECT_EQ(planilha[4], planilha[2]);
}

TEST_F(IntegrationPrintoutTest, PagesBreakWithAFormFeedAndStartWithTheHeaderAgain)
{
    QStringList log;
    for (int i = 1; i <= 30; ++i)
        log << LinhaLog("D", "0001", QString::number(i), QString::fromUtf8("Lançamento OK."));
    const QStringList impresso = LinhasImpressao(false, log, {}, 55);
    const QStringList cabecalho = CabecalhoLog({}, 30);
    // Header (6) and pairs of line and separator: the page fills after line 25.
    EXPECT_EQ(impresso.mid(0, 6), cabecalho);
    EXPECT_EQ(impresso[6], log[0]);
    EXPECT_EQ(impresso[7], SeparadorRegistrosTexto());
    // After 24 pairs the page holds 6 + 48 = 54 lines, still below 55, so pair 25 goes on it too
    // and makes 56. A line is not parted from its separator.
    const int ff = int(impresso.indexOf(QString(QChar(12))));
    EXPECT_EQ(ff, 56);
    EXPECT_EQ(impresso.mid(57, 6), cabecalho);
    EXPECT_EQ(impresso.count(QString(QChar(12))), 1);
    EXPECT_EQ(impresso.size(), 57 + 6 + 2 * 5);

    // 999 lines per page: one header, never a form feed.
    QStringList muitas;
    for (int i = 0; i < 1200; ++i)
        muitas << "linha";
    const QStringList longo = LinhasImpressao(true, muitas, {}, 999);
    EXPECT_EQ(longo.count(QString(QChar(12))), 0);
    EXPECT_EQ(longo.count(CabecalhoPlanilha()[1]), 1);
    // The worksheet gets no added separators: 5 header rows and the 1200 lines.
    EXPECT_EQ(longo.size(), 1205);
    EXPECT_TRUE(LinhasImpressao(false, {}, {}, 55).isEmpty());
}

TEST_F(IntegrationPrintoutTest, ThePreviewFileStartsWithThePrintersCodeAndHoldsThePlainLines)
{
    impressora(55, false);
    const QStringList log = {LinhaLog("R", "0002", "77", QString::fromUtf8("Conta débito inválida."))};
    const Impressao i = ImprimirArquivo(false, log, {});
    EXPECT_EQ(i.linhas, 7);  // header of 5, the line and its separator
    // The code is one byte ahead of the first line and is not counted in linhas: 18 here, 15 below
    // with Compactada on.
    EXPECT_EQ(ler(i.arquivo), QByteArray(1, 18) + bytes(LinhasImpressao(false, log, {}, 55)));
    EXPECT_TRUE(ler(i.arquivo).contains("Conta debito invalida."));

    impressora(55, true);
    const Impressao vazio = ImprimirLog({});
    // An empty log still writes a file, holding just the code byte.
    EXPECT_EQ(vazio.linhas, 0);
    EXPECT_EQ(ler(vazio.arquivo), QByteArray(1, 15));
    EXPECT_NE(vazio.arquivo, i.arquivo);
}

}  // namespace
}  // namespace kv::accounting
