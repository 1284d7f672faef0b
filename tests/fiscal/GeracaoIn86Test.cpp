/*
 * Runs the IN86 export from database to disk: SetUp stores supplier titles and their suppliers,
 * GerarIn86 writes one fixed-width file for each, and the tests compare the bytes. The stored
 * titles meet different rules (discount, missing document, other company, outside the period), and
 * pedido() asks for company 0001 in March 2024, so the expected counts follow from those rows.
 * Whole files are held against golden copies, while single positions spell out the rules behind
 * them. Failure and cancelling are provoked through a static hook on ArquivoSaida and a callback
 * in the request.
 */
#include "fiscal/GeracaoIn86.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace kv::fiscal {
namespace {

class GeracaoIn86Test : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // UPDATE OR INSERT works whether or not company 0002 is already there.
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'FILIAL') MATCHING (CECODEMP)");
        // Leading blanks and punctuation must be gone in the file: "9.876-5" comes out as 98765,
        // and the street with its number as "RUA DAS FLORES,100".
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_DATACAD, FO_CNPJ, FO_CPF, FO_RAZAO, FO_ENDERECO, "
               "FO_NUMERO, FO_CEP, FO_BAIRRO, FO_CIDADE, FO_EST, FO_PAIS, FO_CCM, FO_INSC, PL_CTA) "
               "VALUES (?, '0001', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {10, QDate(2024, 1, 15), "12345678000199", QVariant(), "FORNECEDOR UM LTDA", "  RUA DAS FLORES",
                "100", "01001000", " CENTRO", "SAO PAULO", "SP", "BRA", "9.876-5", "123.456.789.110", "31101"});
        // No date, no CNPJ, no street number and a CPF of fifteen digits. The files show zeros for
        // the date, the last fourteen digits and the bare street.
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_DATACAD, FO_CNPJ, FO_CPF, FO_RAZAO, FO_ENDERECO, "
               "FO_NUMERO, FO_CEP, FO_BAIRRO, FO_CIDADE, FO_EST, FO_PAIS, PL_CTA) "
               "VALUES (?, '0001', ?, NULL, ?, ?, ?, NULL, ?, ?, ?, ?, ?, ?)",
               {11, QVariant(QMetaType::fromType<QDate>()), "123456789012345", "JOSÉ DA SILVA", "RUA B", "02002000",
                "VILA", "CAMPINAS", "SP", "BRA", "31102"});
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO) VALUES (?, '0001', ?)", {12, "SEM DOCUMENTO"});
        // The net value is 1234.56 - 34.56 = 1200.00, written in cents as 00000000000120000. The
        // NULL between the observations leaves no gap: they join as COMPRADE.
        titulo(1, "0001", 10, QDate(2024, 3, 5), "1234.56", "34.56", {"COMPRA", QVariant(), "DE", QVariant()});
        // The discount exceeds the value, and 100 - 150 must come out as zero, not as a negative
        // amount.
        titulo(2, "0001", 10, QDate(2024, 3, 6), "100", "150", {"DESCONTO", "MAIOR", QVariant(), QVariant()});
        titulo(3, "0001", 11, QDate(2024, 3, 7), "50", "0", {QVariant(), QVariant(), QVariant(), QVariant()});
        // This title is read but writes no line, since supplier 12 has neither CNPJ nor CPF. The
        // next two never get that far: one is of company 0002, the other was issued in May.
        titulo(4, "0001", 12, QDate(2024, 3, 8), "10", "0", {"X", QVariant(), QVariant(), QVariant()});
        titulo(5, "0002", 10, QDate(2024, 3, 9), "77", "0", {"OUTRA EMPRESA", QVariant(), QVariant(), QVariant()});
        titulo(6, "0001", 10, QDate(2024, 5, 1), "88", "0", {"FORA DO PERIODO", QVariant(), QVariant(), QVariant()});
        pasta_ = home() + "/in86";
        QDir().mkpath(pasta_);
    }

    // The due date is 30 days after the issue, so 05/03/2024 gives 04/04/2024, and valor fills
    // both the title value and the original value. observacoes is read by index and must hold four
    // entries.
    void titulo(int registro, const QString& empresa, int fornecedor, const QDate& emissao, const char* valor,
                const char* desconto, const QVariantList& observacoes)
    {
        insert("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DUPLICATA, TI_DTAEMISSAO, "
               "TI_DTAVENCIMENTO, TI_OBSERVACAO1, TI_OBSERVACAO2, TI_OBSERVACAO3, TI_OBSERVACAO4, TI_VLRTITULO, "
               "TI_VLRORIGINAL, TI_VLRDESCONTO, TI_PENDENTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'S')",
               {registro, empresa, fornecedor, QString("NF%1").arg(registro), emissao, emissao.addDays(30),
                observacoes[0], observacoes[1], observacoes[2], observacoes[3], QString(valor), QString(valor),
                QString(desconto)});
    }

    PedidoIn86 pedido() const
    {
        PedidoIn86 p;
        p.empresas = {"0001"};
        p.inicio = {2024, 3, 1};
        p.fim = {2024, 3, 31};
        p.pasta = pasta_;
        p.nomeArquivo = "IN86421";
        return p;
    }

    static QByteArray ler(const QString& nome)
    {
        // The marker text keeps a missing file apart from an empty one, which is a valid result
        // here.
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nenhum>");
    }

    // KV_UPDATE_GOLDEN=1 writes the golden file anew.
    static void conferirGolden(const QString& arquivo, const QString& golden)
    {
        QFile g(QStringLiteral(KV_FISCAL_GOLDEN_DIR "/") + golden);
        // Rewriting returns before the comparison, so a run with the variable set says nothing
        // about the content.
        if (qEnvironmentVariableIntValue("KV_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
            g.write(ler(arquivo));
            return;
        }
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << golden.toStdString();
        EXPECT_EQ(ler(arquivo), g.readAll()) << golden.toStdString();
    }

    QString pasta_;
};

TEST_F(GeracaoIn86Test, BothFilesCarryTheChosenCompanysTitlesOfThePeriodAndTheirSuppliersOnce)
{
    QStringList progresso;
    PedidoIn86 p = pedido();
    p.progresso = [&](const QString& texto, int, int) { progresso << texto; };
    const ResultadoIn86 r = GerarIn86(p);
    ASSERT_TRUE(r.gerou421) << r.erro421.toStdString();
    ASSERT_TRUE(r.gerou491) << r.erro491.toStdString();
    EXPECT_EQ(r.arquivo421, pasta_ + "/IN86421_421.txt");
    conferirGolden(r.arquivo421, "in86_421.txt");
    conferirGolden(r.arquivo491, "in86_491.txt");
    EXPECT_EQ(r.linhas421, 3) << "the title without document writes no line";
    EXPECT_EQ(r.linhas491, 2);
    // Four titles are reported first, at indexes 0 to 3, then three suppliers at 4 to 6. Rows that
    // write nothing still count.
    EXPECT_EQ(progresso.value(3), "Processando 000004 de 000004 do Arq. Clientes/Fornecedores");
    EXPECT_EQ(progresso.value(6), "Processando 000003 de 000003 do Arq. Clientes/Fornecedores");

    const QList<QByteArray> l421 = ler(r.arquivo421).split('\n');
    ASSERT_GE(l421.size(), 3);
    for (const QByteArray& l : l421.mid(0, 3))
        EXPECT_EQ(l.size(), 178 + 1) << "178 and the CR";
    // inicio counts from 1, hence the - 1 before mid(). linha 1 is the title whose discount
    // exceeds its value; linha 2 belongs to the supplier with the fifteen-digit CPF, whose first
    // digit is dropped.
    const struct {
        int linha;
        int inicio;
        int tamanho;
        const char* texto;
    } posicoes[] = {
        {0, 1, 28, "31101                       "},
        {0, 43, 8, "05032024"},
        {0, 51, 50, "COMPRADE                                          "},
        {0, 101, 17, "00000000000120000"},
        {0, 118, 6, "PPagNF"},
        {0, 134, 17, "00000000000123456"},
        {0, 159, 8, "04042024"},
        {0, 167, 12, "1           "},
        {1, 101, 17, "00000000000000000"},
        {2, 29, 14, "23456789012345"},
        {2, 51, 50, "                                                  "},
    };
    for (const auto& c : posicoes) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(l421[c.linha].mid(c.inicio - 1, c.tamanho), QByteArray(c.texto));
    }
    const QList<QByteArray> l491 = ler(r.arquivo491).split('\n');
    EXPECT_EQ(l491[0].size(), 264 + 1);
    EXPECT_EQ(l491[0].mid(0, 8), "15012024");
    EXPECT_EQ(l491[0].mid(36, 28), "123456789110  98765         ");
    EXPECT_EQ(l491[0].mid(134, 25), "RUA DAS FLORES,100       ");
    EXPECT_EQ(l491[1].mid(0, 8), "00000000") << "no registration date";
    EXPECT_EQ(l491[1].mid(134, 10), "RUA B     ") << "the street without its number";
}

TEST_F(GeracaoIn86Test, TheTypedNameLosesItsFolderAndExtensionAndNoCompanyGivesEmptyFiles)
{
    PedidoIn86 p = pedido();
    p.nomeArquivo = "x/ABC.TXT";
    const ResultadoIn86 r = GerarIn86(p);
    EXPECT_EQ(r.arquivo421, pasta_ + "/ABC_421.txt");
    EXPECT_EQ(r.arquivo491, pasta_ + "/ABC_491.txt");
    EXPECT_TRUE(QFile::exists(r.arquivo421));
    EXPECT_TRUE(QFile::exists(r.arquivo491));
    // The name is cut at its first dot, so "N.1.txt" yields N. Backslash folders are recognised
    // too, and the one that ends the target folder is not doubled.
    EXPECT_EQ(NomeArquivoIn86("C:\\dados\\", "c:\\outro\\N.1.txt", "491"), "C:\\dados\\N_491.txt");

    // A code that matches no title is still a success: both files are written, with zero bytes.
    p.empresas = {"0000"};
    const ResultadoIn86 vazio = GerarIn86(p);
    ASSERT_TRUE(vazio.gerou421 && vazio.gerou491);
    EXPECT_EQ(ler(vazio.arquivo421), "");
    EXPECT_EQ(ler(vazio.arquivo491), "");

    // A company code is a value, never part of the statement.
    p.empresas = {"' or"};
    const ResultadoIn86 injetado = GerarIn86(p);
    ASSERT_TRUE(injetado.gerou421) << injetado.erro421.toStdString();
    EXPECT_EQ(ler(injetado.arquivo421), "");
}

TEST_F(GeracaoIn86Test, AFailureInThe421FileLeavesNoneAndThe491FileIsStillWritten)
{
    // falhou lets the hook throw a single time; the 491 file has a second line too and must get
    // through.
    bool falhou = false;
    ArquivoSaida::antesDaLinhaParaTestes = [&](int linha) {
        if (linha == 2 && !falhou) {
            falhou = true;
            throw std::runtime_error("falha simulada");
        }
    };
    const ResultadoIn86 r = GerarIn86(pedido());
    // The hook is static and refers to the local falhou, so it must be cleared before this test
    // ends.
    ArquivoSaida::antesDaLinhaParaTestes = nullptr;
    EXPECT_FALSE(r.gerou421);
    EXPECT_EQ(r.erro421, "falha simulada");
    EXPECT_FALSE(QFile::exists(r.arquivo421));
    EXPECT_TRUE(r.gerou491);
    EXPECT_EQ(r.linhas491, 2);
    // The listing also shows that no partly written file stays behind under another name.
    EXPECT_EQ(QDir(pasta_).entryList(QDir::Files), QStringList({"IN86421_491.txt"}));

    // A stop asked for ends the supplier file after the row under way (the
    // first row is the supplier without a document, which writes nothing).
    PedidoIn86 p = pedido();
    int perguntas = 0;
    // True for the second question alone. The 421 file keeps its three lines, so the stop falls in
    // the supplier file, after its second row.
    p.cancelar = [&] { return ++perguntas == 2; };
    const ResultadoIn86 parado = GerarIn86(p);
    EXPECT_EQ(parado.linhas421, 3) << parado.erro421.toStdString();
    EXPECT_EQ(parado.linhas491, 1);
}

}  // namespace
}  // namespace kv::fiscal
