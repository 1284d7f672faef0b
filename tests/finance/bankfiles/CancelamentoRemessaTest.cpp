/*
 * Tests the file that asks a bank to cancel payments already sent. A return file names the titles,
 * CarregarTitulosCancelamento lists them, the test marks some, and CancelamentoRemessa turns the
 * marked ones into records of 240 characters. Its steps run in the order preparar, gerar, gravar,
 * and the bank's file number moves on with a successful save. Expected files are written out field
 * by field and compared byte for byte, while the refusals are compared by their message.
 */
#include "RetornoFixture.h"

#include "finance/bankfiles/CancelamentoRemessa.h"
#include "finance/bankfiles/ContaPagadora.h"
#include "finance/bankfiles/RemessaErro.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

const QString kLivre = "1234567890123456789012345";

QString linha(const QString& banco, const QString& dv = "8", const QString& livre = kLivre)
{
    // The amount inside the line is 1234.50 whatever the title is worth, so tests can see whether
    // a field was taken from the line or from the title.
    return linhaBoleto(banco, livre, dv, "1234", "0000123450");
}

// A segment J of a bank's return: the title and the number the bank gave it.
QString jRetorno(int titulo, const QString& numeroBanco)
{
    // Positions count from 1. The title at 183 and the bank's number at 203 are the places where
    // j033 puts them too.
    return linhaFixa({{1, "033"}, {8, "3"}, {14, "J"}, {183, a(QString::number(titulo), 20)}, {203, numeroBanco},
                      {231, "BD"}});
}

class CancelamentoRemessaTest : public RetornoFixture {
protected:
    // The titles of a return naming them, all unmarked.
    QList<TituloCancelamento> lidos(const QStringList& linhas)
    {
        return CarregarTitulosCancelamento(arquivo("RETORNO01.TXT", linhas));
    }
    // Marks are only added, never cleared, so a second call widens the selection. A title not in
    // the list is passed over.
    static void marcar(QList<TituloCancelamento>& t, std::initializer_list<int> titulos)
    {
        for (TituloCancelamento& r : t)
            if (std::find(titulos.begin(), titulos.end(), r.titulo.TI_REGISTRO) != titulos.end())
                r.Cancelar = "S";
    }
    EmpresaRemessa empresa()
    {
        // Name and CNPJ are replaced by the shared settings, so a test can spoil the CNPJ there
        // without touching the table. The address still comes from the loaded company.
        EmpresaRemessa e = EmpresaPorCodigo("0001");
        e.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
        e.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
        return e;
    }
    // Runs "Gerar" and saves the file; its bytes.
    QByteArray gravado(const QList<TituloCancelamento>& t, int conta, const QString& numero = {})
    {
        CancelamentoRemessa run(t, *CarregarConta(conta), empresa());
        run.preparar();
        // An empty `numero` stands for the number read from the bank's row, 41 for bank 033 after
        // SetUp. It is asked for after preparar.
        run.gerar(numero.isEmpty() ? QString::number(run.numeroLido()) : numero, relogio());
        const QString caminho = home() + "/C202612160930.txt";
        run.gravar(caminho);
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        f.close();
        // The path is the same for each run, so the file is removed once its bytes are read.
        QFile::remove(caminho);
        return bytes;
    }
    static QString cabecalhoLote033(const QString& lote, const QString& forma)
    {
        // The stored account 0013000456 loses its two leading zeros and is split into 13 and
        // 000456, followed by its digit 7.
        return "033" + lote + "1" "C" "20" + forma + "020" " " "2" + kCnpj + a("CONV0330001", 20) + "0123" "13" "000456" +
               "7" + sp(7) + kEmpresa30 + sp(138);
    }
    static QString j033(const QString& lote, const QString& seq, const QString& banco, const QString& boleto,
                        const QString& valor, int titulo, const QString& numeroBanco)
    {
        // Rebuilds the 44-digit barcode from the 47-digit typed line: bank and currency, the
        // general check digit from 32, factor and amount from 33, then the free field in pieces of
        // 5, 10 and 10. The check digits at 9, 20 and 31 are skipped. The amount fields further on
        // take `valor`, which may differ from the amount in the barcode.
        return "033" + lote + "3" + seq + "J" "9" "99" + banco + "9" + boleto.mid(32, 1) + boleto.mid(33, 14) +
               boleto.mid(4, 5) + boleto.mid(10, 10) + boleto.mid(21, 10) + a("PAPELARIA CENTRAL", 30) + "20122026" +
               valor + z(15) + z(15) + "20122026" + valor + z(15) + a(QString::number(titulo), 20) +
               a(numeroBanco, 20) + sp(18);
    }
};

TEST_F(CancelamentoRemessaTest, Bank033FileByteForByte)
{
    const QString proprio = linha("033");
    // Another bank's boleto: it has to go into a second batch, with form 31 where the bank's own
    // boletos have 30.
    const QString outro = linha("341", "2", "9999999999999999999999999");
    titulo(4711, 2, proprio, "1234.50");
    titulo(4712, 2, outro, "10.00");
    titulo(4713, 2, proprio, "1.00");  // listed, not marked
    // Title 4711 comes twice and gives a single row, with the number of its first line. The lines
    // of type 2 and 5 around the J segments add nothing.
    QList<TituloCancelamento> t = lidos({linhaFixa({{1, "033"}, {143, "2"}}), jRetorno(4711, "12345678901234567890"),
                                         jRetorno(4712, "NB4712"), jRetorno(4711, "OUTRO"), jRetorno(4713, "X"),
                                         linhaFixa({{1, "033"}, {8, "5"}})});
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].NumeroAtribBAnco, "1234567890123456");  // the first J line's, cut to 16
    EXPECT_EQ(t[0].cod_banco, "033");
    EXPECT_EQ(t[1].cod_banco, "341");
    marcar(t, {4711, 4712});

    // Each batch counts 3 records: its header, one J and its trailer. The file has 2 batches and 1
    // + 3 + 3 + 1 = 8 records.
    const QStringList esperado{
        "033" "0000" "0" + sp(9) + "2" + kCnpj + a("CONV0330001", 20) + "0123" "13" "000456" "7" + sp(7) + kEmpresa30 +
            a("BANESPA", 30) + sp(10) + "1" "16122026" "093015" "000041" "030" "00000" + sp(69),
        cabecalhoLote033("0001", "30"),
        j033("0001", "00001", "033", proprio, "000000000123450", 4711, "1234567890123456"),
        "033" "0001" "5" + sp(9) + "000003" "000000000000123450" + z(18) + sp(181),
        cabecalhoLote033("0002", "31"),
        j033("0002", "00001", "341", outro, "000000000001000", 4712, "NB4712"),
        "033" "0002" "5" + sp(9) + "000003" "000000000000001000" + z(18) + sp(181),
        "033" "9999" "9" + sp(9) + "000002" "000008" "000000" + sp(205),
    };
    // Checks the expectation itself first, so a miscounted field is reported here and not as a
    // difference in the file.
    for (const QString& l : esperado)
        ASSERT_EQ(l.size(), 240) << l.toStdString();
    EXPECT_EQ(gravado(t, 10), ConteudoArquivo(esperado));
    // The header carried 41, and the save left the next number in the bank's row.
    EXPECT_EQ(numeroArquivo(33), 42);
}

TEST_F(CancelamentoRemessaTest, Bank001FileByteForByteWithTheTypedNumber)
{
    const QString proprio = linha("001", "5");
    titulo(11, 2, proprio, "100.00");
    // Titles 11 and 12 make one J record under number 11, with 100.00 + 50.25 written as 15025
    // cents.
    titulo(12, 2, proprio, "50.25");  // the same typed line: merged into 11
    titulo(13, 2, linha("237", "3"), "7.00");
    titulo(14, 2, {}, "9.99");  // no typed line: in no batch
    QList<TituloCancelamento> t = lidos({jRetorno(11, "A"), jRetorno(12, "B"), jRetorno(13, "C"), jRetorno(14, "D")});
    marcar(t, {11, 12, 13, 14});

    // Agency 1234 is zero-filled to 5 and account 98765 to 12, each followed by its digit; the
    // last blank completes the field.
    const QString ag = "01234" "X" "000000098765" "0" " ";
    auto cabecalhoLote = [&](const QString& lote, const QString& forma) {
        return "001" + lote + "1" "C" "20" + forma + "020" " " "2" + kCnpj + a("000123456", 20) + ag + kEmpresa30 +
               sp(40) + a("RUA DAS PALMEIRAS", 30) + "00120" + a("SALA 3", 15) + a("SAO PAULO", 20) + "01001" "000" "SP" +
               sp(18);
    };
    auto j = [&](const QString& lote, const QString& banco, const QString& boleto, const QString& valor, int titulo) {
        // This bank's record ends in 38 blanks where j033 has the number given by the bank, so the
        // A and C of the return do not show up.
        return "001" + lote + "3" "00001" "J" "9" "00" + banco + "9" + boleto.mid(32, 1) + boleto.mid(33, 14) +
               boleto.mid(4, 5) + boleto.mid(10, 10) + boleto.mid(21, 10) + a("PAPELARIA CENTRAL", 30) + "20122026" +
               valor + z(15) + z(15) + "20122026" + valor + z(15) + a(QString::number(titulo), 20) + sp(38);
    };
    const QStringList esperado{
        "001" "0000" "0" + sp(9) + "2" + kCnpj + a("000123456", 20) + ag + kEmpresa30 + a("BANCO DO BRASIL", 30) +
            sp(10) + "1" "16122026" "093015" "000123" "030" "00000" + sp(54) + "000" + sp(12),
        cabecalhoLote("0001", "30"),
        j("0001", "001", proprio, "000000000015025", 11),
        "001" "0001" "5" + sp(9) + "000003" "000000000000015025" + sp(199),
        cabecalhoLote("0002", "31"),
        j("0002", "237", linha("237", "3"), "000000000000700", 13),
        "001" "0002" "5" + sp(9) + "000003" "000000000000000700" + sp(199),
        "001" "9999" "9" + sp(9) + "000002" "000008" "000000" + sp(205),
    };
    for (const QString& l : esperado)
        ASSERT_EQ(l.size(), 240) << l.toStdString();
    // The typed 123 wins over the 7 stored for the bank, and the stored number then goes on from
    // the typed one, to 124.
    EXPECT_EQ(gravado(t, 20, "123"), ConteudoArquivo(esperado));
    EXPECT_EQ(numeroArquivo(1), 124);
}

TEST_F(CancelamentoRemessaTest, OneBatchOfThreeCountsSevenRecords)
{
    // The last digit of the free field changes with i. With equal typed lines the three titles
    // would be merged into one record.
    for (int i = 1; i <= 3; ++i)
        titulo(i, 2, linha("033", QString::number(i), kLivre.left(24) + QString::number(i)), "1.00");
    QList<TituloCancelamento> t = lidos({jRetorno(1, "A"), jRetorno(2, "B"), jRetorno(3, "C")});
    marcar(t, {1, 2, 3});
    const QStringList linhas = QString::fromLatin1(gravado(t, 10)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 7);
    // Five records in the batch are 3 J segments, header and trailer. The file's own header and
    // trailer bring the total to 7, and 3 x 1.00 is written as 300 cents.
    EXPECT_EQ(linhas[5].mid(17, 6), "000005");
    EXPECT_EQ(linhas[5].mid(23, 18), "000000000000000300");
    EXPECT_EQ(linhas[6].mid(17, 12), "000001000007");
}

TEST_F(CancelamentoRemessaTest, OnlyMarkedRowsAreMerged)
{
    const QString l = linha("033");
    titulo(1, 2, l, "10.00");
    titulo(2, 2, l, "20.00");
    QList<TituloCancelamento> t = lidos({jRetorno(1, "A"), jRetorno(2, "B")});
    marcar(t, {2});
    // The marked title is written on its own: the unmarked one with the same
    // typed line does not swallow it.
    const QList<TituloCancelamento> rem = PrepararTitulos(t);
    ASSERT_EQ(rem.size(), 1);
    EXPECT_EQ(rem[0].titulo.TI_REGISTRO, 2);
    EXPECT_EQ(rem[0].titulo.TI_VLRTITULO, Decimal::fromString("20.00"));
    marcar(t, {1});
    const QList<TituloCancelamento> ambos = PrepararTitulos(t);
    // Preparing again starts from the untouched list: 10.00 + 20.00 gives 30.00 on the first
    // title, which also remembers both numbers in titulosPagos.
    ASSERT_EQ(ambos.size(), 1);
    EXPECT_EQ(ambos[0].titulo.TI_VLRTITULO, Decimal::fromString("30.00"));
    EXPECT_EQ(ambos[0].titulosPagos, (QList<int>{1, 2}));
}

TEST_F(CancelamentoRemessaTest, TheChecksStopInTheirOrderWithNothingStored)
{
    titulo(1, 2, linha("001"), "10.00");
    titulo(2, 2, {}, "10.00");
    QList<TituloCancelamento> t = lidos({jRetorno(1, "A"), jRetorno(2, "B")});
    auto erro = [&](const QList<TituloCancelamento>& titulos, int conta, const QString& numero,
                    const std::function<void()>& antes = {}) {
        // The change goes in before the account and the company are loaded, so the run sees it.
        if (antes)
            antes();
        return falha([&] {
                   CancelamentoRemessa run(titulos, *CarregarConta(conta), empresa());
                   run.preparar();
                   run.gerar(numero, relogio());
               })
            .second;
    };
    EXPECT_EQ(erro({}, 20, "7"), "Não existem títulos para cancelamento.");
    EXPECT_EQ(erro(t, 20, "7"), "Nenhum título selecionado para cancelamento.");
    // Works on a copy, so that title 2, which has no typed line and hence no bank, stays unmarked
    // in `t`.
    QList<TituloCancelamento> semBoleto = t;
    marcar(semBoleto, {2});
    EXPECT_TRUE(erro(semBoleto, 20, "7").startsWith("Nenhum título selecionado tem o banco do boleto"));
    marcar(t, {1});
    EXPECT_EQ(erro(t, 20, "7x"), "Número inválido.");
    EXPECT_EQ(erro(t, 20, "0"), "Favor preencher o número do arquivo no cadastro do banco.");
    // From here on the spoiled columns of account 20 are not repaired. Each new message therefore
    // shows a check that comes before the earlier ones: agency digit before account digit,
    // agreement code before both, and the CNPJ before them all.
    EXPECT_EQ(erro(t, 20, "7", [&] { exec("UPDATE CONTAS SET CT_DIG = NULL WHERE CT_REGISTRO = 20"); }),
              "Digito da conta inválido.");
    EXPECT_EQ(erro(t, 20, "7", [&] { exec("UPDATE CONTAS SET CT_AGENCIADIG = '' WHERE CT_REGISTRO = 20"); }),
              "Digito da agência inválido.");
    EXPECT_EQ(erro(t, 20, "7", [&] { exec("UPDATE CONTAS SET CT_CODEMPRESABANCO = ' ' WHERE CT_REGISTRO = 20"); }),
              "Favor preencher o código de convenio da empresa, ?com o banco, no cadastro de conta corrente.");
    // Thirteen digits are too few; the 15 put back below, with their leading zero, are accepted.
    configuracaoEmpresa().EM_CNPJ = "1234567890123";
    EXPECT_EQ(erro(t, 20, "7"), "O CNPJ da empresa selecionada é inválido.");
    EXPECT_EQ(erro(t, 10, "7"), "O CNPJ da empresa selecionada é inválido.");
    configuracaoEmpresa().EM_CNPJ = "012345678000195";
    EXPECT_EQ(erro(t, 10, "", [&] { exec("UPDATE CONTAS SET CT_CONTA = '00' WHERE CT_REGISTRO = 10"); }),
              "Número da conta inválido.");
    EXPECT_EQ(erro(t, 10, "", [&] {
                  // The account number is repaired in the same step, since the one spoiled just
                  // before would otherwise stop the run first.
                  exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 0 WHERE BC_CODIGO = 33");
                  exec("UPDATE CONTAS SET CT_CONTA = '0013000456' WHERE CT_REGISTRO = 10");
              }),
              "Favor preencher o número do arquivo no cadastro do banco.");
    // None of the refused runs has moved bank 001's number from the 7 of SetUp.
    EXPECT_EQ(numeroArquivo(1), 7);
}

TEST_F(CancelamentoRemessaTest, ReadingTheReturnFile)
{
    EXPECT_EQ(falha([&] { CarregarTitulosCancelamento(home() + "/nada.txt"); }).second, "Arquivo não encontrado.");
    EXPECT_EQ(falha([&] { lidos({}); }).second, "Arquivo vazio.");
    // The line is well formed, but no title 999 is stored, which is a different failure from an
    // empty file.
    EXPECT_EQ(falha([&] { lidos({jRetorno(999, "A")}); }).second, "Títulos não encontrados.");
    // A title number that is not a figure stops the reading with the line and the text named,
    // instead of being skipped.
    EXPECT_EQ(falha([&] { lidos({linhaFixa({{8, "3"}, {14, "J"}, {183, "X1"}})}); }).second,
              "Linha 1 do arquivo de retorno: o número do título \"X1\" não é um número.");
    // Titles of any company are listed; other segments are not read.
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'OUTRA') MATCHING (CECODEMP)");
    titulo(5, 2, linha("033"), "1.00");
    tituloPagar(6, "2.00", 45, 7, "0002");
    const QList<TituloCancelamento> t =
        lidos({jRetorno(6, "B"), linhaFixa({{8, "3"}, {14, "A"}, {74, "5"}}), jRetorno(5, "A")});
    ASSERT_EQ(t.size(), 2);
    // Title 6 comes before 5, as in the file, and belongs to company 0002 while the run's company
    // is 0001.
    EXPECT_EQ(t[0].titulo.TI_REGISTRO, 6);
    EXPECT_EQ(t[0].titulo.CECODEMP, "0002");
    EXPECT_EQ(t[1].Cancelar, "N");
}

TEST_F(CancelamentoRemessaTest, ASavedFileNeedsTheNumberItWasWrittenWith)
{
    titulo(1, 2, linha("033"), "10.00");
    QList<TituloCancelamento> t = lidos({jRetorno(1, "A")});
    marcar(t, {1});
    CancelamentoRemessa run(t, *CarregarConta(10), empresa());
    run.preparar();
    // The content is now fixed with number 41, but nothing has been saved yet.
    run.gerar({}, relogio());
    exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 50 WHERE BC_CODIGO = 33");  // another station
    const QString caminho = home() + "/C1.txt";
    // The bank's row says 50 and no longer 41, so saving is refused. No file is left behind, and
    // the other station's 50 is not overwritten with 42.
    EXPECT_TRUE(falha([&] { run.gravar(caminho); }).second.contains("não foi gravado"));
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(numeroArquivo(33), 50);
    // The name is a C with the date, hour and minute; the 15 seconds of the clock are dropped.
    EXPECT_EQ(NomeCancelamento(relogio()), "C202612160930");
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
