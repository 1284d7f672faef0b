/*
 * Runs the boleto issue against a test database and checks what it leaves behind. A test inserts
 * accounts and titles with conta and titulo, sets the options on emissao and calls gerar, which
 * prints pages, or writes a remittance file when its second argument is 1. The result is then read
 * from three places: the pages in paginas, the message texts from textos, and the database through
 * nossoNumero (the account's counter) and aviso (the number kept on the title). Pages and messages
 * pile up across runs, so a test that runs twice clears them before checking again. The last tests
 * call the selection, number drawing, address and option code directly.
 */
#include "BoletoFixture.h"
#include "BoletoReading.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/CnabRegistro.h"
#include "finance/collection/LayoutCnab240.h"
#include "finance/collection/EmissaoBoletos.h"
#include "finance/collection/NossoNumeroConta.h"
#include "finance/collection/OpcoesBoleto.h"
#include "finance/collection/TgbTitulo.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSet>
#include <thread>

#include <gtest/gtest.h>

namespace kv::finance_collection {

namespace {

using BoletoIssueTest = kv::finance_collection::test::BoletoFixture;

// Pins the whole page of bank 033, whose number comes from the title's document and not from the
// account's counter. The check digit of 123 is modulo 11 with weights 2, 3, 4 from the right: 3*2
// + 2*3 + 1*4 = 16, remainder 5, 11 - 5 = 6, hence 000000000123-6.
TEST_F(BoletoIssueTest, Bank033PrintsItsOwnPageFromTheDocumentNumber)
{
    conta(1, 33);
    titulo(10, 1, "123");
    emissao.opcoes.Carteira = "101";
    emissao.opcoes.Mensagem = "NAO RECEBER APOS 30 DIAS";
    ASSERT_TRUE(gerar(1));
    ASSERT_EQ(paginas.size(), 1) << textos().join("|").toStdString();
    const BoletoDados& b = paginas[0];
    EXPECT_EQ(b.Banco, "033-7");
    EXPECT_EQ(b.NroDocumento, "0000000000123");
    EXPECT_EQ(b.NossoNumero, "000000000123-6");
    // Reads as 033, currency 9, check digit 1, due factor 1016, value 0000123456 in cents, then
    // the bank's 25 digits: 9, company code 1234567, number with its digit 0000000001236, 0,
    // portfolio 101. The due factor restarted at 1000 on 22/02/2025, so 10/03/2025, 16 days later,
    // gives 1016.
    EXPECT_EQ(b.CodigoBarra, "03391101600001234569123456700000000012360101");
    EXPECT_EQ(b.LinhaDigit, "033991234.7 5670000000.5 0012360101.5 1 10160000123456");
    EXPECT_EQ(b.AgConta, "001234-5/0005678901-6");
    EXPECT_EQ(b.CedenteBanco, "1234567");
    EXPECT_EQ(b.Cnpj, "98.765.432/0001-98");
    EXPECT_EQ(b.CedenteCnpj, "12.345.678/0001-95");
    EXPECT_EQ(b.CedenteEndereco, "RUA UM 10 SAO PAULO-SP CEP 01001-000");
    EXPECT_EQ(b.Cidade, "RIO DE JANEIRO - RJ");
    EXPECT_EQ(b.Cep, "20000-000");
    EXPECT_EQ(b.Instrucao, "NAO RECEBER APOS 30 DIAS");
    // The own page bypasses the shared title list, so nothing is queued there, no number is stored
    // on the title and the account's counter stays at 0.
    EXPECT_TRUE(emissao.Cobranca.Titulos.isEmpty());
    EXPECT_TRUE(aviso(10).isEmpty());
    EXPECT_EQ(nossoNumero(1), 0);

}

// In a remittance mode the own-layout banks register their titles like the
// others: bank 033's CNAB 240 file through its module, the nosso número the
// document number their page prints, the bank's file number moved on; 353
// and 356, the bank's older codes, write the same file.
TEST_F(BoletoIssueTest, Banks033353And356InARemittanceWriteBank033sFile)
{
    BankModules::restaurar();
    for (int banco : {33, 353, 356}) {
        // Each pass inserts the same keys 1, 10 and 11 again, so the rows, pages and messages of
        // the bank before must be gone first.
        exec("DELETE FROM CLITITULOS");
        exec("DELETE FROM CONTAS");
        paginas.clear();
        boxes_->clear();
        conta(1, banco, "101", "1234567");
        titulo(10, 1, "123", QDate(2025, 3, 10), "150.00");
        titulo(11, 1, "124", QDate(2025, 3, 20), "90.10");
        emissao.opcoes.Carteira = "101";
        // Read before the run, because the file carries the number as it stood and the run then
        // leaves it one higher: the header is compared with numero, the table with numero + 1.
        const int numero = scalar(QStringLiteral("SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = %1").arg(banco)).toInt();
        ASSERT_TRUE(gerar(1, 1)) << banco;
        EXPECT_TRUE(textos().contains("Arquivo gerado com sucesso.")) << banco << textos().join("|").toStdString();
        EXPECT_TRUE(paginas.isEmpty()) << banco;
        // The title keeps the bare document number; the check digit appears only in the file, as
        // the P segment check further down shows for 123.
        EXPECT_EQ(aviso(10), "123") << banco;
        EXPECT_EQ(aviso(11), "124") << banco;
        EXPECT_EQ(scalar(QStringLiteral("SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = %1").arg(banco)).toInt(),
                  numero + 1);

        // Read back by the module's own tables: every line 240 characters,
        // the records in order, each title's P and Q as written.
        QFile f(home() + "/remessa.rem");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << banco;
        const QByteArray bytes = f.readAll();
        QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // The last record also ends in CR LF, so the split leaves one empty piece at the end. It
        // is taken off here, or it would count as a record and upset the length checks that
        // follow.
        ASSERT_EQ(linhas.takeLast(), QString()) << banco;
        // 240 characters plus CR and LF make 242 bytes a record; a character written as two bytes
        // would break this equality.
        EXPECT_EQ(bytes.size(), linhas.size() * 242) << banco;
        ASSERT_NO_THROW(ConferirTamanhoLinhas(linhas, 240, "033")) << banco;
        // Builds a signature of the file from the record type in column 8, plus the segment letter
        // in column 14 for detail records. 013P3Q3P3Q59 therefore means file header, batch header,
        // a P and Q pair for each of the two titles, batch trailer and file trailer.
        QString tipos;
        for (const QString& l : linhas)
            tipos += l.at(7) + (l.at(7) == u'3' ? QString(l.at(13)) : QString());
        EXPECT_EQ(tipos, "013P3Q3P3Q59") << banco;
        const LayoutCnab240& layout = LayoutCnab240DoBanco(33);
        const ValoresCnab h = LerRegistro(layout.headerArquivo, 240, linhas[0], 1);
        EXPECT_EQ(h.texto("banco"), "033") << banco;
        EXPECT_EQ(h.texto("convenio"), "000000001234567") << banco;
        EXPECT_EQ(h.texto("sequencia"), QStringLiteral("%1").arg(numero, 6, 10, QLatin1Char('0'))) << banco;
        struct Titulo {
            const char* nosso;
            const char* documento;
            QDate vencimento;
            const char* valor;
        };
        // The first number is matched with its check digit: 123 gives 6. The second is given as
        // its twelve digits alone, so the startsWith below leaves the digit of 124 unchecked.
        const Titulo titulos[] = {{"0000000001236", "123", QDate(2025, 3, 10), "150.00"},
                                  {"000000000124", "124", QDate(2025, 3, 20), "90.10"}};
        for (int i = 0; i < 2; ++i) {
            const ValoresCnab p = LerRegistro(layout.segmentoP, 240, linhas[2 + 2 * i], 3 + 2 * i);
            EXPECT_TRUE(p.texto("nossoNumero").startsWith(QString::fromLatin1(titulos[i].nosso))) << banco << " " << i;
            EXPECT_EQ(p.texto("documento"), titulos[i].documento) << banco;
            EXPECT_EQ(p.data("vencimento"), titulos[i].vencimento) << banco;
            EXPECT_EQ(p.valor("valor"), Decimal::fromString(titulos[i].valor)) << banco;
            const ValoresCnab q = LerRegistro(layout.segmentoQ, 240, linhas[3 + 2 * i], 4 + 2 * i);
            EXPECT_EQ(q.texto("sacadoInscricao"), "098765432000198") << banco;
            EXPECT_EQ(q.texto("sacadoNome"), "CLIENTE PAGADOR SA") << banco;
        }
    }
}

// The remittance waits under a provisional name until its numbers are
// committed: stopped just before the commit, no file of the final name is
// there; a commit that fails takes the provisional file with it and keeps
// nothing; a commit that goes through puts the file in place.
TEST_F(BoletoIssueTest, TheRemittanceFileAppearsOnlyAfterItsNumbersAreCommitted)
{
    BankModules::restaurar();
    conta(1, 33, "101", "1234567");
    titulo(10, 1, "123", QDate(2025, 3, 10), "150.00");
    emissao.opcoes.Carteira = "101";
    const QString arquivo = home() + "/remessa.rem";
    // Joins the bank's file number and the title's number into one text, so a single comparison
    // covers both. The coalesce is needed because in SQL joining a NULL makes the whole text NULL,
    // which would hide the file number while the title has none.
    const auto linhas = [this] {
        return scalar("SELECT (SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = 33) || '/' || "
                      "coalesce((SELECT TI_AVISO FROM CLITITULOS WHERE TI_REGISTRO = 10), '') FROM RDB$DATABASE")
            .toString();
    };
    const QString antes = linhas();
    bool visto = false;
    // The hook runs inside gerar with the file already written under its provisional name, and its
    // exception stands in for a commit that fails. visto proves that it was reached; without it
    // the two checks inside could be skipped unnoticed.
    ArquivoRemessa::antesDoCommitDaRemessa = [&] {
        visto = true;
        EXPECT_FALSE(QFile::exists(arquivo));
        EXPECT_TRUE(QFile::exists(ArquivoRemessa::NomeProvisorio(arquivo)));
        throw std::runtime_error("parado antes do commit");
    };
    EXPECT_FALSE(gerar(1, 1));
    // The hook outlives this test and refers to its local variables, so it has to be emptied
    // before the next run, which would otherwise stop here again.
    ArquivoRemessa::antesDoCommitDaRemessa = {};
    EXPECT_TRUE(visto);
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(ArquivoRemessa::NomeProvisorio(arquivo)));
    // Neither the file number nor the title's number moved, which is what lets the same title go
    // through in the second run below.
    EXPECT_EQ(linhas(), antes);
    EXPECT_FALSE(textos().contains("Arquivo gerado com sucesso."));

    boxes_->clear();
    ASSERT_TRUE(gerar(1, 1)) << textos().join("|").toStdString();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(QFile::exists(ArquivoRemessa::NomeProvisorio(arquivo)));
    EXPECT_NE(linhas(), antes);
    QFile::remove(arquivo);
}

// The older codes differ when printing: 356 has a layout of its own, while 353 follows that of 033
// under its own bank code.
TEST_F(BoletoIssueTest, Banks356And353OnTheirOwnPage)
{
    conta(1, 356);
    titulo(1, 1, "98765", QDate(2025, 2, 1), "99.90");
    ASSERT_TRUE(gerar(1));
    ASSERT_EQ(paginas.size(), 1) << textos().join("|").toStdString();
    EXPECT_EQ(paginas[0].Banco, "356-5");
    EXPECT_EQ(paginas[0].NossoNumero, "0000000098765");
    EXPECT_EQ(paginas[0].AgConta, "1234-5678901/4");
    EXPECT_EQ(paginas[0].Conta, "5678901");
    // After factor 9979 and value 0000009990 come agency 1234, account 5678901, digit 4 and the
    // document in 13 places. The digit is modulo 10 over document, agency and account. 01/02/2025
    // still falls in the old count of due factors, which ended at 9999 on 21/02/2025.
    EXPECT_EQ(paginas[0].CodigoBarra, "35694997900000099901234567890140000000098765");
    EXPECT_EQ(paginas[0].LinhaDigit, "35691.23452 67890.140006 00000.987651 4 99790000009990");

    paginas.clear();
    // No account filter is set, so the first title would be picked up by the second run too;
    // removing it leaves one page to check.
    exec("DELETE FROM CLITITULOS");
    conta(2, 353, "102", "7654321");
    titulo(2, 2, "4567", QDate(2025, 4, 15), "250.00");
    emissao.opcoes.Carteira = "102";
    ASSERT_TRUE(gerar(2));
    ASSERT_EQ(paginas.size(), 1) << textos().join("|").toStdString();
    EXPECT_EQ(paginas[0].Banco, "353-0");
    // Same division as for 033: due factor 1052 for 15/04/2025, 52 days after the restart at 1000,
    // then 9, company code 7654321, number 4567 with digit 5, 0 and portfolio 102.
    EXPECT_EQ(paginas[0].CodigoBarra, "35398105200000250009765432100000000456750102");
    EXPECT_EQ(paginas[0].LinhaDigit, "353997654.2 3210000000.2 0456750102.0 8 10520000025000");
}

// With 12A as document the title's key 4567 takes its place, filled to 13 digits. Its check digit
// follows the same rule: 7*2 + 6*3 + 5*4 + 4*5 = 72, remainder 6, 11 - 6 = 5.
TEST_F(BoletoIssueTest, ADocumentThatIsNoNumberTakesTheTitleKeyZeroFilled)
{
    conta(1, 33);
    titulo(4567, 1, "12A");
    emissao.opcoes.Carteira = "2";
    ASSERT_TRUE(gerar(1));
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].NroDocumento, "0000000004567");
    EXPECT_EQ(paginas[0].NossoNumero, "000000004567-5");
    EXPECT_EQ(paginas[0].CodigoBarra.size(), 44);
    // A short portfolio is filled to three digits after the fixed 0, so 2 becomes 002 and the code
    // keeps its 44 digits.
    EXPECT_TRUE(paginas[0].CodigoBarra.endsWith("0002"));
}

// Three titles fail for three reasons: a company code of eight digits where the barcode has seven
// places, a blank code, and a value of 100000000.00, which is eleven digits in cents against ten
// places. Each refusal gives one message in title order, and gerar still returns true.
TEST_F(BoletoIssueTest, OwnLayoutTitlesThatCannotMakeFortyFourDigitsAreRefusedAndTheRunGoesOn)
{
    conta(1, 33, "101", "12345678");
    conta(2, 33, "101", "");
    conta(3, 33);
    titulo(10, 1, "1", QDate(2025, 3, 10), "10.00", {}, 1);
    titulo(11, 2, "2", QDate(2025, 3, 10), "10.00", {}, 2);
    titulo(12, 3, "3", QDate(2025, 3, 10), "100000000.00", {}, 3);
    emissao.opcoes.Carteira = "101";
    ASSERT_TRUE(gerar(1));
    EXPECT_TRUE(paginas.isEmpty());
    const QStringList t = textos();
    ASSERT_EQ(t.size(), 3) << t.join("|").toStdString();
    EXPECT_EQ(t[0], "Título 1: O campo Código da Empresa no Banco não cabe no código de barras do boleto.");
    EXPECT_EQ(
        t[1],
        "É necessário cadastrar o \"CÓDIGO DA EMPRESA NO BANCO\"\nnas \"CONTAS BANCÁRIAS\" para imprimir "
        "este boleto.");
    EXPECT_EQ(t[2], "Título 3: O campo Valor do Documento não cabe no código de barras do boleto.");
}

// The bank is decided once, from the first title in the run's order, and its page is then used for
// the others whatever their account. The 237 title is thus printed from its document number, and
// account 2 draws nothing.
TEST_F(BoletoIssueTest, AMixedRunGoesByTheFirstTitlesBank)
{
    conta(1, 33);
    conta(2, 237, "09");
    titulo(10, 1, "1", QDate(2025, 3, 10), "10.00", {}, 1);
    titulo(11, 2, "2", QDate(2025, 3, 10), "10.00", {}, 2);
    // Sets the invoice number against the invoice key. After the swap title 10 points to key 2,
    // number 40, and title 11 to key 1, number 50, so title 10 comes first only if the run orders
    // by number.
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, NF_NUMERO) VALUES (1, 50)");
    exec("INSERT INTO NOTASAIDA (NF_REGISTRO, NF_NUMERO) VALUES (2, 40)");
    exec("UPDATE CLITITULOS SET NF_REGISTRO = 3 - NF_REGISTRO");  // the 033 title's invoice comes first
    emissao.opcoes.Carteira = "101";
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(emissao.CodigoBanco, "033");
    ASSERT_EQ(paginas.size(), 2) << textos().join("|").toStdString();
    EXPECT_EQ(paginas[1].Banco, "033-7") << "the 237 title on the own page too";
    EXPECT_EQ(paginas[1].NossoNumero, "000000000002-7");
    EXPECT_EQ(nossoNumero(2), 0);
    EXPECT_TRUE(aviso(11).isEmpty());
}

TEST_F(BoletoIssueTest, NossoNumeroTextsByBankNewAndExisting)
{
    // One case: the account and title before the run, then the number handed to the bank's module
    // (texto) and the one kept on the title (avisoDepois). An invalid aviso means a title without
    // a number, for which one is drawn.
    struct Caso {
        int banco;
        const char* carteira;
        const char* codigo;
        int ultimo;      // CT_NOSSONUMERO before
        QVariant aviso;  // TI_AVISO before
        const char* texto;
        const char* avisoDepois;
    };
    // New numbers take the counter plus one: 123 becomes 9124 for bank 237, stored with a check
    // digit as 91247, and 4 becomes 990000005 for 151. Existing ones are only reshaped: 12345X
    // loses its last character for 237, and 77 is filled to 11 digits behind bank 001's company
    // code, with five places after a six-digit code and four after a seven-digit one. With
    // portfolio 112 an existing number goes out as zeros, though the title keeps it.
    const std::vector<Caso> casos{
        {237, "09", "1234567", 123, {}, "9124", "91247"},
        {151, "1", "1234567", 4, {}, "990000005", "990000005"},
        {347, "1", "1234567", 4, {}, "95000005", "95000005"},
        {237, "09", "1234567", 500, QString("12345X"), "12345", "12345X"},
        {1, "17", "123456", 500, QString("77"), "12345600077", "77"},
        {1, "17", "1234567", 500, QString("77"), "12345670077", "77"},
        {1, "112", "123456", 500, QString("77"), "00000000000", "77"},
        {151, "112", "1234567", 500, QString("77"), "000000000", "77"},
        {1, "112", "123456", 8, {}, "9", "9"},
    };
    int registro = 0;
    for (const Caso& c : casos) {
        ++registro;
        conta(registro, c.banco, c.carteira, c.codigo, c.ultimo);
        titulo(registro, registro, QString::number(registro), QDate(2025, 3, 10), "10.00", c.aviso);
        // Titles of earlier cases stay in the database, so the account filter is what keeps the
        // run to the one title just added.
        emissao.opcoes.ContaTexto = QString::number(registro);
        ASSERT_TRUE(gerar(registro, 1)) << textos().join("|").toStdString();
        ASSERT_EQ(emissao.Cobranca.Titulos.size(), 1) << c.banco << " " << c.texto;
        EXPECT_EQ(emissao.Cobranca.Titulos[0].NossoNumero, c.texto) << c.banco << " " << c.carteira;
        EXPECT_EQ(aviso(registro), c.avisoDepois) << c.banco;
        EXPECT_EQ(nossoNumero(registro), c.aviso.isValid() ? c.ultimo : c.ultimo + 1)
            << "existing numbers stay";
    }
    // Each remittance run ends with its file written, and says nothing else.
    QStringList outros = textos();
    outros.removeAll("Arquivo gerado com sucesso.");
    EXPECT_TRUE(outros.isEmpty()) << outros.join("|").toStdString();
}

// The first run covers percentages, instruction lines and an address that just fits; the second
// changes one option or field at a time from there, to show the other side of each rule.
TEST_F(BoletoIssueTest, TheTitlePropertiesAndTheLongAddressList)
{
    conta(1, 237, "09");
    titulo(1, 1, "1");
    titulo(2, 1, "2");
    exec("UPDATE CLITITULOS SET TI_VLRDESCONTO = 1.005, TI_OBSERVACAO1 = ' ITEM A ', TI_OBSERVACAO3 = 'ITEM "
         "C'");
    // 40 characters joined without separators: not listed.
    exec("UPDATE CLIENTES SET CL_ENDERECO = 'RUA DAS FLORES AMARELAS', CL_NUMERO = '1234', CL_COMPLEMENTO = "
         "'AP1', "
         "CL_BAIRRO = 'CENTRO', CL_CIDADE = 'SA', CL_EST = 'SP'");
    emissao.opcoes.Multa = "2";
    emissao.opcoes.Mora = "0,5";
    emissao.opcoes.Protesto = "00";
    emissao.opcoes.Mensagem = "LINHA 1\n\nLINHA 3";
    emissao.opcoes.TextoDemonstrativo = "DEMONSTRATIVO";
    emissao.opcoes.ImprimeItens = true;
    ASSERT_TRUE(gerar(1, 1));
    ASSERT_EQ(emissao.Cobranca.Titulos.size(), 2);
    const TgbTitulo& t = emissao.Cobranca.Titulos[0];
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "237");
    EXPECT_EQ(t.Cedente.Nome, "EMPRESA MODELO LTDA");
    EXPECT_EQ(t.Sacado.NumeroCPFCGC, "98765432000198");
    EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    EXPECT_EQ(t.ValorDocumento, Decimal::fromString("1234.56"));
    // 1.005 rounds up to 1.01. On 1234.56 the 2 percent fine is 24.6912, kept as 24.69, and the
    // 0.5 percent interest is 6.1728, kept as 6.17.
    EXPECT_EQ(t.ValorDesconto, Decimal::fromString("1.01"));
    EXPECT_EQ(t.ValorMulta, Decimal::fromString("24.69"));
    EXPECT_EQ(t.ValorMoraJuros, Decimal::fromString("6.17"));
    EXPECT_EQ(t.PrimeiraMSG, "Multa 24,69");
    EXPECT_EQ(t.TipoMulta, "1");
    // Blank lines of the message and empty observations are dropped and the rest trimmed, in the
    // order message, demonstrative text, items.
    EXPECT_EQ(t.Instrucoes, QStringList({"LINHA 1", "DEMONSTRATIVO", "ITEM A", "ITEM C"}));
    // Protest 00 counts as an answer, not as a missing one: the date is marked as set but holds no
    // valid date, and no days are passed on.
    EXPECT_TRUE(t.DataProtestoDefinida);
    EXPECT_FALSE(t.DataProtesto.isValid());
    EXPECT_TRUE(t.ProtestoDias.isEmpty());
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.SeuNumero, "1");
    EXPECT_EQ(emissao.Cobranca.LayoutArquivo, TLayoutArquivo::laCNAB400);
    EXPECT_EQ(emissao.Cobranca.NumeroArquivo, 5);
    EXPECT_TRUE(emissao.MemEndereco.isEmpty());

    // One character more, and the protest days typed.
    exec("UPDATE CLIENTES SET CL_CIDADE = 'SAO'");
    // The first run stored numbers on both titles; clearing them makes the second run number them
    // afresh.
    exec("UPDATE CLITITULOS SET TI_AVISO = NULL");
    emissao.opcoes.Protesto = "5";
    emissao.opcoes.Percentual = false;
    ASSERT_TRUE(gerar(1, 1));
    EXPECT_EQ(emissao.Cobranca.Titulos[0].ProtestoDias, "05");
    EXPECT_EQ(emissao.Cobranca.Titulos[0].DataProtesto, QDate(2025, 3, 15));
    // With Percentual off the typed 2 is an amount in money, no longer 2 percent of the title.
    EXPECT_EQ(emissao.Cobranca.Titulos[0].ValorMulta, Decimal(2));
    // SAO brings the joined address to 41 characters, over the limit of 40. There is one entry for
    // each title, although both belong to the same client.
    ASSERT_EQ(emissao.MemEndereco.size(), 2);
    EXPECT_EQ(emissao.MemEndereco[0].cl_reduzido, "00001");
    EXPECT_EQ(emissao.MemEndereco[0].end_cadastro, "RUA DAS FLORES AMARELAS 1234 AP1 CENTRO SAO SP");
    // What fits on the boleto is the spaced address cut at 40 characters, here ending in the space
    // after CENTRO.
    EXPECT_EQ(emissao.MemEndereco[0].end_boleto, "RUA DAS FLORES AMARELAS 1234 AP1 CENTRO ");
}

// Each block repairs the condition that stopped the run before it and sets up the next: no company
// code, file number 0, locked account. These refusals return true from gerar with a single
// message, print no page and leave the counter at 0.
TEST_F(BoletoIssueTest, PackChecksAndTheLockedAccount)
{
    conta(1, 237, "09", "");
    titulo(1, 1, "1");
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(textos(),
              QStringList({"Não existe um código de cadastro da empresa no banco.\nFavor verificar no "
                           "cadastro de contas bancarias."}));
    boxes_->clear();
    exec("UPDATE CONTAS SET CT_CODEMPRESABANCO = '1234567'");
    exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 0 WHERE BC_CODIGO = 237");
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(textos(), QStringList({"Verificar se existe um número de arquivo no cadastro de bancos."}));
    boxes_->clear();
    exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 3 WHERE BC_CODIGO = 237");
    exec("UPDATE CONTAS SET CT_LOCADO = 'S'");
    ASSERT_TRUE(gerar(1));
    EXPECT_EQ(textos(), QStringList({"Não é possível gerar o boleto nesse momento."}));
    EXPECT_TRUE(paginas.isEmpty());
    EXPECT_EQ(nossoNumero(1), 0);
    boxes_->clear();
    // Calls GerarBoletos directly so the options stay as set here. The key in ContaRegistro is not
    // enough while ContaMostrada is empty, and as the account is still locked, the single message
    // shows that this check stops the run before the lock does.
    emissao.opcoes.ContaMostrada.clear();
    emissao.opcoes.ContaRegistro = 1;
    emissao.opcoes.TipoOperacao = 0;
    emissao.GerarBoletos();
    EXPECT_EQ(textos(), QStringList({"Favor selecionar uma conta."}));
}

TEST_F(BoletoIssueTest, ABankThePackLacksEndsTheRunBeforeANumberIsDrawn)
{
    conta(1, 999);
    titulo(1, 1, "1");
    // Unlike the refusals of the pack checks, an unknown bank makes gerar return false and shows
    // an error box. The error's own text is only required to name 999.
    EXPECT_FALSE(gerar(1));
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith(
        "Não foi possível realizar o processo de boletos! Um erro ocorreu!\nDescrição do erro:\n"));
    EXPECT_TRUE(boxes_->last().text.contains("999"));
    EXPECT_EQ(nossoNumero(1), 0);
    EXPECT_TRUE(aviso(1).isEmpty());
}

// The banks taken over by others issue no boletos: the run names the bank
// and says so, draws no number, and is no failure of the run.
TEST_F(BoletoIssueTest, ABankThatNoLongerExistsIsNamedAsIssuingNoBoletos)
{
    // Other tests here issue titles for 151 and 347, so their modules are present by default. They
    // are taken out so that the run meets these banks as it meets the others on the list.
    BankModules::remover("151");
    BankModules::remover("347");
    const std::vector<std::pair<int, const char*>> bancos{
        {38, "Banestado"}, {151, "Nossa Caixa"}, {244, "Banco Cidade"}, {275, "Banco Real"}, {291, "BCN"},
        {347, "Sudameris"}, {399, "HSBC"},       {409, "Unibanco"},     {479, "BankBoston"}};
    int registro = 0;
    for (const auto& [banco, nome] : bancos) {
        ++registro;
        // MATCHING updates the bank's row if it exists and inserts it if not, so the test does not
        // depend on which banks the fixture created. File number 5 keeps the check for a zero
        // number from answering first.
        exec(QStringLiteral("UPDATE OR INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) "
                            "VALUES (%1, 'BANCO', 5) MATCHING (BC_CODIGO)")
                 .arg(banco));
        conta(registro, banco);
        titulo(registro, registro, QString::number(registro));
        emissao.opcoes.ContaTexto = QString::number(registro);
        boxes_->clear();
        EXPECT_FALSE(gerar(registro));
        ASSERT_EQ(boxes_->count(), 1) << banco;
        // gerar returns false as it does for the unknown bank 999, but the box is a warning. The
        // code is shown in three digits, so bank 38 reads as 038 (Banestado).
        EXPECT_EQ(boxes_->last().kind, MessageKind::Warning) << banco;
        EXPECT_EQ(boxes_->last().text,
                  QStringLiteral("O banco %1 (%2) não emite mais boletos: escolha a conta de outro banco para "
                                 "estes títulos.")
                      .arg(StrZero(banco, 3), QString::fromUtf8(nome)));
        EXPECT_EQ(nossoNumero(registro), 0) << banco;
        EXPECT_TRUE(aviso(registro).isEmpty()) << banco;
        EXPECT_TRUE(paginas.isEmpty()) << banco;
    }
}

// The banks that still issue them print their boleto in the run.
TEST_F(BoletoIssueTest, Banks021389And422PrintTheirBoleto)
{
    int registro = 0;
    for (int banco : {21, 389, 422}) {
        ++registro;
        exec(QStringLiteral("UPDATE OR INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) "
                            "VALUES (%1, 'BANCO', 5) MATCHING (BC_CODIGO)")
                 .arg(banco));
        conta(registro, banco, "4", "123456789", 40);
        titulo(registro, registro, QString::number(registro));
        emissao.opcoes.ContaTexto = QString::number(registro);
        paginas.clear();
        ASSERT_TRUE(gerar(registro)) << textos().join("|").toStdString();
        ASSERT_EQ(paginas.size(), 1) << banco << textos().join("|").toStdString();
        EXPECT_TRUE(paginas[0].CodigoBarra.startsWith(StrZero(banco, 3) + "9")) << banco;
        EXPECT_EQ(paginas[0].CodigoBarra.size(), 44) << banco;
        // Turning the typed line back into a barcode must give the printed barcode again, so the
        // two cannot disagree on bank, due date, value or free digits.
        EXPECT_EQ(test::codigoDaLinha(paginas[0].LinhaDigit), paginas[0].CodigoBarra) << banco;
        // These banks draw from the account, even when only printing: the counter goes from 40 to
        // 41 and the title keeps 41.
        EXPECT_EQ(nossoNumero(registro), 41) << banco;
        EXPECT_EQ(aviso(registro), "41") << banco;
    }
}

// Five titles, two of which must stay out whatever the filters: 4 is settled and 5 belongs to
// another company.
TEST_F(BoletoIssueTest, TheSelectionRules)
{
    conta(1, 237, "09");
    conta(2, 237, "09");
    titulo(1, 1, "1", QDate(2025, 3, 10));
    titulo(2, 1, "2", QDate(2025, 3, 11));
    titulo(3, 2, "3", QDate(2025, 3, 12));
    titulo(4, 1, "4", QDate(2025, 3, 10));
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S' WHERE TI_REGISTRO = 4");
    titulo(5, 1, "5", QDate(2025, 3, 10));
    exec("UPDATE CLITITULOS SET CECODEMP = '0002' WHERE TI_REGISTRO = 5");
    // Sorts the document numbers before joining them, so the checks are about which titles are
    // selected and not about their order.
    auto selecionados = [&] {
        QStringList r;
        auto q = emissao.SelecionarTitulos();
        for (q->first(); !q->eof(); q->next())
            r << q->field("TI_DUPLICATA").asString();
        std::sort(r.begin(), r.end());
        return r.join(',');
    };
    EXPECT_EQ(selecionados(), "1,2,3");
    // A single date, initial or final, selects that day alone and not an open range: 10/03 gives
    // title 1 without the later ones. With both dates set the range includes its two ends.
    emissao.opcoes.DataInicial = QDate(2025, 3, 10);
    EXPECT_EQ(selecionados(), "1");
    emissao.opcoes.DataInicial = QDate();
    emissao.opcoes.DataFinal = QDate(2025, 3, 11);
    EXPECT_EQ(selecionados(), "2");
    emissao.opcoes.DataInicial = QDate(2025, 3, 11);
    emissao.opcoes.DataFinal = QDate(2025, 3, 12);
    EXPECT_EQ(selecionados(), "2,3");
    emissao.opcoes.PorEmissao = true;  // every title was issued on 10/02
    EXPECT_EQ(selecionados(), "");
    emissao.opcoes = OpcoesBoleto();
    emissao.opcoes.ContaTexto = "2";
    EXPECT_EQ(selecionados(), "3");
    // The typed text is compared as a value and is not read as part of the query, so it matches no
    // account and selects nothing.
    emissao.opcoes.ContaTexto = "'1' or 1=1";
    EXPECT_EQ(selecionados(), "");
    // One title from the portfolio: the filters are ignored, and it must be open.
    emissao.RegistroTitulo = 2;
    // The unmatched account text is still set, so finding title 2 proves that the filters are left
    // aside. Titles 4 and 5 remain excluded even when asked for by key.
    EXPECT_EQ(selecionados(), "2");
    emissao.RegistroTitulo = 4;
    EXPECT_EQ(selecionados(), "");
    emissao.RegistroTitulo = 5;
    EXPECT_EQ(selecionados(), "");

    QDate di, df;
    // An untouched date mask counts as no date and gives 0 without a message. 1 stands for a date
    // that does not exist, such as 31/02, and 2 for an initial date after the final one; both show
    // a message.
    EXPECT_EQ(EmissaoBoletos::ValidarDatas("  /  /    ", "", di, df), 0);
    EXPECT_EQ(EmissaoBoletos::ValidarDatas("31/02/2025", "", di, df), 1);
    EXPECT_EQ(EmissaoBoletos::ValidarDatas("10/03/2025", "09/03/2025", di, df), 2);
    EXPECT_EQ(textos(), QStringList({"Data inválida.", "Erro, data inicial maior que a data final."}));
}

// The client's own address in the fixture has postal code 20000000, so the billing address at
// 30000000 loses to it and the delivery address at 10000000 wins. The choice goes by the code
// alone, not by the kind of address.
TEST_F(BoletoIssueTest, TheAddressWithTheLowestPostalCodeIsUsed)
{
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_CEP, CB_CIDADE, "
         "CB_ESTADO) "
         "VALUES (1, 1, 'RUA DA COBRANCA', '5', '30000000', 'BH', 'MG')");
    exec("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_ENDERECO, CG_NUMERO, CG_CEP, CG_CIDADE, "
         "CG_ESTADO) "
         "VALUES (1, 1, 'RUA DA ENTREGA', '7', '10000000', 'SAO PAULO', 'SP')");
    const EmissaoBoletos::Endereco e = EmissaoBoletos::EnderecoCliente(1);
    EXPECT_EQ(e.Endereco, "RUA DA ENTREGA");
    EXPECT_EQ(e.Tipo, "Ent.");
    EXPECT_EQ(e.Cep, "10000000");
}

TEST_F(BoletoIssueTest, TwoConnectionsDrawingAtOnceNeverShareANumber)
{
    conta(1, 237);
    const QString arquivo = databaseFile_;
    // Each thread works on a named connection of its own and fills a list of its own, so the only
    // thing they contend for is the account's counter. The lists are read after both joins.
    auto sortear = [arquivo](const QString& nome, QList<qint64>& numeros) {
        {
            ASSERT_TRUE(db::openConnection(nome, kv::test::embeddedSettings(arquivo)));
            for (int i = 0; i < 25; ++i) {
                const SorteioNossoNumero s = NossoNumeroConta::Sortear(1, nome);
                ASSERT_EQ(s.resultado, SorteioNossoNumero::Resultado::Sorteado);
                numeros << s.numero;
            }
        }
        db::closeConnection(nome);
    };
    QList<qint64> a, b;
    std::thread t1([&] { sortear("sorteio-a", a); });
    std::thread t2([&] { sortear("sorteio-b", b); });
    t1.join();
    t2.join();
    QSet<qint64> todos;
    for (qint64 n : a + b)
        todos.insert(n);
    // Two times 25 draws from a counter at 0: 50 different numbers whose highest is 50, with the
    // counter also at 50, mean that none was given twice and none was skipped.
    EXPECT_EQ(todos.size(), 50);
    EXPECT_EQ(*std::max_element(todos.begin(), todos.end()), 50);
    EXPECT_EQ(nossoNumero(1), 50);

    // A locked account refuses the draw and leaves the counter at 50, so the first draw after
    // unlocking gives 51. Account 77 does not exist and gets an answer of its own, apart from the
    // locked one.
    NossoNumeroConta::TravarConta(1, true);
    EXPECT_EQ(NossoNumeroConta::Sortear(1).resultado, SorteioNossoNumero::Resultado::ContaTravada);
    EXPECT_EQ(nossoNumero(1), 50);
    NossoNumeroConta::TravarConta(1, false);
    EXPECT_EQ(NossoNumeroConta::Sortear(1).numero, 51);
    EXPECT_EQ(NossoNumeroConta::Sortear(77).resultado, SorteioNossoNumero::Resultado::SemConta);
}

TEST_F(BoletoIssueTest, TheOptionsSurviveTheIniAndTheInstructionListsFollowTheBank)
{
    OpcoesBoleto o;
    o.Mensagem = "UM\nDOIS\nTRES";
    o.LocalPagamento = "QUALQUER BANCO";
    o.TextoDemonstrativo = "DEMONSTRATIVO";
    o.Multa = "2";
    o.Mora = "0,33";
    o.Protesto = "05";
    o.Instrucao1 = 4;
    o.Instrucao2 = 2;
    o.Vias = 3;
    o.Margem = 12.5;
    o.ImprimeItens = true;
    o.GeraRegistro = false;
    o.ClienteEmite = true;
    o.Arquivo = home() + "/remessas/cb0101.rem";
    OpcoesBoletoIni::Gravar(o);
    OpcoesBoleto lido;
    // Set to a value that was not saved, so the check for 2 below passes only if loading
    // overwrites what the object already held.
    lido.Multa = "9";
    OpcoesBoletoIni::Carregar(lido);
    EXPECT_EQ(lido.Mensagem, o.Mensagem);
    EXPECT_EQ(lido.LocalPagamento, o.LocalPagamento);
    EXPECT_EQ(lido.TextoDemonstrativo, o.TextoDemonstrativo);
    EXPECT_EQ(lido.Multa, "2");
    EXPECT_EQ(lido.Mora, "0,33");
    EXPECT_EQ(lido.Protesto, "05");
    EXPECT_EQ(lido.Instrucao1, 4);
    EXPECT_EQ(lido.Instrucao2, 2);
    EXPECT_EQ(lido.Vias, 3);
    EXPECT_DOUBLE_EQ(lido.Margem, 12.5);
    EXPECT_TRUE(lido.ImprimeItens);
    EXPECT_FALSE(lido.GeraRegistro);
    EXPECT_TRUE(lido.ClienteEmite);
    // Only the folder of the saved file path comes back, without the file name.
    EXPECT_EQ(OpcoesBoletoIni::PastaArquivo(), home() + "/remessas");

    EXPECT_EQ(InstrucoesBanco("409").size(), 9);
    // value() returns an empty text when the index is past the end, so a list that became shorter
    // fails this check without ending the test program.
    EXPECT_EQ(InstrucoesBanco("341").value(8), "47 - Não cobrar juros de mora");
    EXPECT_EQ(InstrucoesBanco("033"), QStringList({"00 - Sem instrução"}));
    EXPECT_EQ(LimiteLinhasMensagem("033", "101", 3), "");
    EXPECT_EQ(LimiteLinhasMensagem("033", "101", 4),
              "O número máximo de linhas permitido são 4 com 80 colunas.");
    // An empty text means the message is accepted. The limit depends on the portfolio as well as
    // the bank: for 341, portfolio 112 takes 81 lines while 175 refuses 6.
    EXPECT_EQ(LimiteLinhasMensagem("341", "112", 81), "");
    EXPECT_EQ(LimiteLinhasMensagem("341", "175", 6),
              "O número máximo de linhas permitido são 6 com 90 colunas.");
}

}  // namespace

}  // namespace kv::finance_collection
