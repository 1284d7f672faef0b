/*
 * Checks the fixed-width files exchanged with five banks, in records of 240 characters for 001,
 * 033 and 104 and of 400 for 237 and 341. The layout tables are first checked for coverage, then a
 * small table of the test's own exercises the writer and the reader. After that, complete files
 * are generated through BankModules from the sample charge of cobranca() and compared by position,
 * or altered in one title to provoke a refusal. The last test compares whole records with text put
 * together by hand, which also catches a change in a position that no other expectation names.
 */
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/CnabRegistro.h"
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/LayoutCnab240.h"
#include "finance/collection/LayoutCnab400.h"
#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"
#include "RecordText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::finance_collection::test {

namespace {

// Short names keep the table rows below readable. As the writer test shows, N is filled with zeros
// on the left, A is stripped of accents, put in capitals and padded with blanks, V is written in
// cents, and D8 and D6 are ddmmyyyy and ddmmyy.
constexpr auto N = TipoCampoCnab::Numerico;
constexpr auto A = TipoCampoCnab::Alfa;
constexpr auto V = TipoCampoCnab::Valor;
constexpr auto D8 = TipoCampoCnab::Data8;
constexpr auto D6 = TipoCampoCnab::Data6;

// One expected field of a generated file. Lines count from 0, but positions count from 1 with both
// ends included, as in the banks' layouts: 1 to 3 is the bank code.
struct Posicao {
    int linha;  // 0-based line of the file
    int de, ate;
    // Compared for equality, so it must have the full width of the field, with its filling zeros
    // or blanks.
    QString esperado;
};

// A missing line ends only this function, because ASSERT returns from the function it stands in;
// the caller goes on. A wrong field is merely recorded, so one run reports all the fields that
// differ.
void conferir(const QStringList& linhas, const std::vector<Posicao>& posicoes, const char* banco)
{
    for (const Posicao& p : posicoes) {
        ASSERT_LT(p.linha, linhas.size()) << banco;
        EXPECT_EQ(campo(linhas[p.linha], p.de, p.ate), p.esperado)
            << banco << " line " << p.linha + 1 << " positions " << p.de << "-" << p.ate;
    }
}

TgbTitulo titulo(const QString& banco, const QString& carteira, const QString& documento, const QString& nosso,
                 const char* valor)
{
    TgbTitulo t;
    t.Cedente.Nome = "EMPRESA MODELO LTDA";
    // Fifteen digits with a leading zero. The 033 header carries all fifteen, while record 1 of
    // 341 has room for fourteen and must drop the zero rather than the last digit.
    t.Cedente.NumeroCPFCGC = "012345678000195";
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.DigitoAgencia = "5";
    t.Cedente.ContaBancaria.NumeroConta = "56789";
    t.Cedente.ContaBancaria.DigitoConta = "0";
    t.Sacado.Nome = "CLIENTE PAGADOR SA";
    t.Sacado.NumeroCPFCGC = "98765432000198";
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    // The accent in the city is deliberate input for the cleaning: the files must show SAO PAULO.
    // Street, number and complement are expected joined as "AV BRASIL, 100 SALA 2".
    t.Sacado.Endereco = {"AV BRASIL", "100", "SALA 2", "CENTRO", "SÃO PAULO", "SP", "01310100"};
    t.DataVencimento = QDate(2025, 3, 10);
    t.DataDocumento = QDate(2025, 2, 10);
    t.NumeroDocumento = t.SeuNumero = documento;
    t.NossoNumero = nosso;
    t.Carteira = carteira;
    t.ValorDocumento = Decimal::fromString(QString::fromLatin1(valor));
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    return t;
}

// Three titles: one with a discount, one with fine and interest (and a
// payer whose name is longer than the bank's 40 characters), one with
// protest instructions and a message.
TgbCobranca cobranca(const QString& banco, const QString& carteira, const QString& codigo)
{
    TgbCobranca c;
    c.NumeroArquivo = 7;
    c.CodCedenteBanco = codigo;
    // Day, month, hour, minute and second all differ, so swapped parts would show: 05032025 and
    // 102030 in the file headers.
    c.DataArquivo = QDateTime(QDate(2025, 3, 5), QTime(10, 20, 30));
    // The three values add up to 650.00, which the lot trailers of 001 and 104 carry as 65000
    // cents.
    TgbTitulo t1 = titulo(banco, carteira, "1001", "101", "150.00");
    t1.CodCedenteBanco = codigo;
    t1.ValorDesconto = Decimal::fromString("5.00");
    TgbTitulo t2 = titulo(banco, carteira, "1002", "102", "200.00");
    t2.CodCedenteBanco = codigo;
    t2.ValorMulta = Decimal::fromString("4.00");
    // Less than ten cents, so the field is nearly all filling: 000000000000007. Fine and interest
    // are both expected to start on 11/03/2025, the day after the due date.
    t2.ValorMoraJuros = Decimal::fromString("0.07");
    t2.Sacado.Nome = "MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA";
    t2.Sacado.NumeroCPFCGC = "12345678909";
    t2.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    TgbTitulo t3 = titulo(banco, carteira, "1003", "103", "300.00");
    t3.CodCedenteBanco = codigo;
    t3.ProtestoDias = "05";
    t3.DataProtestoDefinida = true;
    // Five days after the due date, in step with ProtestoDias.
    t3.DataProtesto = QDate(2025, 3, 15);
    t3.Instrucoes = {"NÃO RECEBER APÓS 30 DIAS"};
    c.Adicionar(t1);
    c.Adicionar(t2);
    c.Adicionar(t3);
    return c;
}

}  // namespace

// A table row gives the start and the length of a field, not its end. VerificarTabela throws
// std::logic_error unless the rows follow one another and fill the record exactly.
TEST(CnabLayoutTest, EveryTableCoversItsRecordOnceWithoutGaps)
{
    for (int banco : {1, 33, 104}) {
        const LayoutCnab240& l = LayoutCnab240DoBanco(banco);
        // Pointers avoid copying the tables. Only the first pair spells out its type; the others
        // take theirs from it, so it must stay written as std::pair.
        for (const auto& [t, nome] : {std::pair{&l.headerArquivo, "header"}, {&l.headerLote, "lot"},
                                      {&l.segmentoP, "P"}, {&l.segmentoQ, "Q"}, {&l.segmentoR, "R"},
                                      {&l.trailerLote, "lot trailer"}, {&l.trailerArquivo, "trailer"},
                                      {&l.segmentoT, "T"}, {&l.segmentoU, "U"}})
            EXPECT_NO_THROW(VerificarTabela(*t, 240, nome)) << banco << " " << nome;
        // A bank may leave this table empty, and an empty one would not fill 240 positions.
        if (!l.headerArquivoRetorno.empty())
            EXPECT_NO_THROW(VerificarTabela(l.headerArquivoRetorno, 240, "return header")) << banco;
    }
    for (int banco : {237, 341}) {
        const LayoutCnab400& l = LayoutCnab400DoBanco(banco);
        for (const auto& [t, nome] : {std::pair{&l.header, "0"}, {&l.detalhe, "1"}, {&l.complemento, "2"},
                                      {&l.trailer, "9"}, {&l.retornoHeader, "return 0"},
                                      {&l.retornoDetalhe, "return 1"}})
            EXPECT_NO_THROW(VerificarTabela(*t, 400, nome)) << banco << " " << nome;
    }
    // The check itself finds a gap and an overlap.
    EXPECT_THROW(VerificarTabela({{1, 3, N, "a"}, {5, 6, A, "b"}}, 10, "gap"), std::logic_error);
    // The first field covers 1 to 3 and the second starts at 3, so position 3 is given twice. In
    // the gap case above, position 4 is given by neither.
    EXPECT_THROW(VerificarTabela({{1, 3, N, "a"}, {3, 8, A, "b"}}, 10, "overlap"), std::logic_error);
    // The fields cover 1 to 3 and 4 to 9, leaving position 10 of 10 without an owner.
    EXPECT_THROW(VerificarTabela({{1, 3, N, "a"}, {4, 6, A, "b"}}, 10, "short"), std::logic_error);
}

TEST(CnabLayoutTest, TheWriterFillsCutsCleansAndRefusesWhatDoesNotFit)
{
    // The lengths add up to the 38 passed as the record size: 5 + 10 + 6 + 8 + 6 + 3. The last
    // row's source begins with "=", which makes the rest of it a constant, so "AB" needs no value.
    const TabelaCnab t = {{1, 5, N, "n"},  {6, 10, A, "a"},   {16, 6, V, "v"},
                          {22, 8, D8, "d"}, {30, 6, D6, "e"}, {36, 3, A, "=AB"}};
    ValoresCnab v;
    v.texto("n", "42");
    v.texto("a", "São João da Silva");
    v.valor("v", Decimal::fromString("12.34"));
    v.data("d", QDate(2025, 3, 10));
    const QString linha = EscreverRegistro(t, 38, v);
    // Piece by piece: 00042, "SAO JOAO D" (cut at 10), 001234 for 12.34, 10032025, 000000 for the
    // date e that was never set, and "AB" with one blank of filling.
    EXPECT_EQ(linha, "00042SAO JOAO D00123410032025000000AB ");

    // Read back by the same table.
    const ValoresCnab lido = LerRegistro(t, 38, linha, 4);
    // Reading gives back the text as it stands in the record, so the filling zeros stay and the
    // cut part of a name is lost. Values and dates do return to what was written.
    EXPECT_EQ(lido.texto("n"), "00042");
    EXPECT_EQ(lido.texto("a"), "SAO JOAO D");
    EXPECT_EQ(lido.valor("v"), Decimal::fromString("12.34"));
    EXPECT_EQ(lido.data("d"), QDate(2025, 3, 10));
    EXPECT_FALSE(lido.data("e").isValid());
    // Dates of both widths: two-digit years of this century, blanks or zeros
    // no date.
    const struct {
        const char* d;
        const char* e;
        QDate lidaD, lidaE;
    } datas[] = {
        {"29022024", "290200", QDate(2024, 2, 29), QDate(2000, 2, 29)},
        {"31122099", "010199", QDate(2099, 12, 31), QDate(2099, 1, 1)},
        {"        ", "      ", QDate(), QDate()},
        {"00000000", "000000", QDate(), QDate()},
    };
    for (const auto& c : datas) {
        // The fixed beginning has 21 characters; with 8 and 6 for the dates and 3 for the constant
        // the record reaches 38, without which the length check would refuse it first.
        const ValoresCnab x = LerRegistro(t, 38, "00042SAO JOAO D001234" + QString::fromLatin1(c.d) +
                                                      QString::fromLatin1(c.e) + "AB ",
                                          4);
        EXPECT_EQ(x.data("d"), c.lidaD) << c.d;
        EXPECT_EQ(x.data("e"), c.lidaE) << c.e;
    }

    struct Caso {
        const char* n;
        const char* valor;
        const char* trecho;  // of the refusal; empty: it fits
    };
    // Digits are counted after leading zeros are dropped, so 000042 fits in five and 123456 does
    // not. For the value, 10000.00 becomes 1000000 cents, seven digits for a field of six.
    const Caso casos[] = {
        {"000042", "1", ""},                                    // leading zeros are filling
        {"123456", "1", "n (posições 001 a 005) não cabe em 5 dígitos"},
        {"12a", "1", "só aceita dígitos"},
        {"1", "-1", "não aceita valor negativo"},
        {"1", "10000.00", "v (posições 016 a 021) não cabe em 6 dígitos"},
    };
    for (const Caso& c : casos) {
        // Starts from the values that fitted above, so the field under test is the only possible
        // reason for a refusal.
        ValoresCnab x = v;
        x.texto("n", c.n);
        x.valor("v", Decimal::fromString(c.valor));
        if (*c.trecho == 0) {
            EXPECT_NO_THROW(EscreverRegistro(t, 38, x)) << c.n;
            continue;
        }
        // Caught by hand rather than with EXPECT_THROW because the message is checked too.
        // ADD_FAILURE is reached only when nothing was thrown.
        try {
            EscreverRegistro(t, 38, x);
            ADD_FAILURE() << "no refusal for " << c.n << " / " << c.valor;
        } catch (const CampoNaoCabe& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << e.what();
        }
    }

    // The reader names the line and the field.
    struct Leitura {
        QString registro;
        const char* trecho;
    };
    // A date field must be wholly blank, wholly zero or a real date. A blank among the digits, a
    // hyphen, 31 February and the year 0000 are each refused instead of being read as no date.
    const Leitura leituras[] = {
        {"0004XSAO JOAO D00123410032025000000AB ", "Linha 7: o campo n (posições 001 a 005) não é numérico"},
        {"00042SAO JOAO D00123431022025000000AB ", "Linha 7: o campo d (posições 022 a 029) não é uma data"},
        {"00042SAO JOAO D001234", "Linha 7: o registro tem 21 caracteres em vez de 38"},
        {"00042SAO JOAO D00123410032025 10325AB ", "Linha 7: o campo e (posições 030 a 035) não é uma data"},
        {"00042SAO JOAO D001234100320250003 0AB ", "Linha 7: o campo e (posições 030 a 035) não é uma data"},
        {"00042SAO JOAO D00123410-32025000000AB ", "Linha 7: o campo d (posições 022 a 029) não é uma data"},
        {"00042SAO JOAO D00123410030000000000AB ", "Linha 7: o campo d (posições 022 a 029) não é uma data"},
    };
    for (const Leitura& l : leituras) {
        try {
            LerRegistro(t, 38, l.registro, 7);
            ADD_FAILURE() << "read " << l.registro.toStdString();
        } catch (const LinhaInvalida& e) {
            EXPECT_EQ(e.linha(), 7);
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(l.trecho))) << e.what();
        }
    }
}

// For each CNAB 240 bank: the file of three titles, every line 240
// characters, the records in order, counts and totals, and each field the
// titles give read back by position.
TEST(CnabLayoutTest, Cnab240RemittanceOfThreeTitlesPerBank)
{
    struct Banco {
        int codigo;
        const char* carteira;
        const char* convenio;
        std::vector<Posicao> proprios;  // the bank's own fields
    };
    // Line indexes of the file: 0 file header, 1 lot header, 2 and 3 title 1 (P, Q), 4 to 6 title
    // 2 (P, Q, R), 7 to 9 title 3 (P, Q, R), 10 lot trailer, 11 file trailer. For bank 1,
    // positions 38 to 57 of segment P join the agreement 1234567 and the title's number in ten
    // digits, 0000000101, followed by three blanks.
    const Banco bancos[] = {
        {1, "17", "1234567",
         {{0, 33, 52, "001234567001417000  "}, {0, 53, 57, "01234"}, {0, 59, 70, "000000056789"},
          {0, 103, 132, "BANCO DO BRASIL S.A.          "}, {0, 164, 166, "084"}, {0, 152, 157, "102030"},
          {0, 212, 225, QString(14, ' ')}, {0, 226, 240, QString(15, '0')},
          {1, 34, 53, "001234567001417000  "}, {2, 58, 58, "7"},
          {2, 38, 57, "12345670000000101   "}, {4, 38, 57, "12345670000000102   "},
          {10, 24, 46, "000003" "00000000000065000"}}},
        {33, "101", "123456789012345",
         {{0, 17, 17, "2"}, {0, 18, 32, "012345678000195"}, {0, 33, 47, "123456789012345"},
          {0, 48, 72, QString(25, ' ')}, {0, 164, 166, "040"}, {1, 54, 68, "123456789012345"},
          {1, 14, 16, "030"}, {2, 18, 32, "123450000567890"}, {2, 33, 42, "0000567890"}, {2, 43, 44, "  "},
          {2, 45, 56, "000000000101"}, {3, 210, 221, QString(12, '0')}, {3, 222, 240, QString(19, ' ')},
          // Numeric fields the bank reserves are zeros: P 225 and 230-239, the lot
          // trailer's 24-46, 53-69 and 70-115; its alphanumeric ones stay blank.
          {2, 225, 225, "0"}, {2, 230, 239, QString(10, '0')},
          {2, 240, 240, " "}, {4, 225, 225, "0"}, {4, 230, 240, QString(10, '0') + " "},
          {7, 225, 225, "0"}, {7, 230, 240, QString(10, '0') + " "},
          {10, 9, 17, QString(9, ' ')}, {10, 24, 46, QString(23, '0')}, {10, 47, 52, QString(6, ' ')},
          {10, 53, 69, QString(17, '0')}, {10, 70, 115, QString(46, '0')}, {10, 116, 240, QString(125, ' ')},
          {11, 30, 240, QString(211, ' ')}}},
        {104, "14", "123456",
         {{0, 33, 52, QString(20, '0')}, {0, 53, 58, "012345"}, {0, 59, 64, "123456"}, {0, 65, 72, QString(8, '0')},
          {0, 152, 157, "102030"}, {0, 103, 132, "CAIXA ECONOMICA FEDERAL       "},
          {0, 192, 211, "REMESSA-PRODUCAO    "}, {1, 34, 39, "123456"}, {1, 60, 65, "123456"},
          {2, 24, 29, "123456"}, {2, 30, 40, QString(11, '0')}, {2, 41, 42, "14"}, {2, 43, 57, "000000000000101"},
          {6, 180, 240, QString(61, ' ')}, {10, 24, 46, "000003" "00000000000065000"}, {10, 93, 123, QString(31, ' ')}}},
    };
    for (const Banco& b : bancos) {
        // The modules are looked up by the three-digit code, so 1 becomes 001; the same text is
        // expected at the start of every line.
        const QString banco = QStringLiteral("%1").arg(b.codigo, 3, 10, QLatin1Char('0'));
        const QStringList l = BankModules::exigir(banco).GerarRemessa(cobranca(banco, b.carteira, b.convenio));
        ASSERT_EQ(l.size(), 12) << b.codigo;
        for (const QString& linha : l)
            EXPECT_EQ(linha.size(), 240) << b.codigo;
        QString tipos, segmentos;
        for (const QString& linha : l) {
            // QString::at counts from 0: index 7 is position 8, the record type, and index 13 is
            // position 14, the segment letter.
            tipos += linha.at(7);
            segmentos += linha.at(13);
            EXPECT_EQ(campo(linha, 1, 3), banco);
        }
        EXPECT_EQ(tipos, "013333333359");
        // Segment R appears only when there is something to put in it: the fine of title 2 and the
        // message of title 3. Title 1 has neither and ends at Q. The first two lines are headers,
        // hence mid(2, 8).
        EXPECT_EQ(segmentos.mid(2, 8), "PQPQRPQR");
        // Fields that the three banks share. A position where they differ belongs in the bank's
        // own list instead.
        std::vector<Posicao> comuns = {
            // File header: remittance, date and time, the file's number.
            {0, 4, 8, "00000"}, {0, 143, 143, "1"}, {0, 144, 151, "05032025"},
            {0, 158, 163, "000007"}, {0, 73, 102, "EMPRESA MODELO LTDA           "},
            {1, 9, 11, "R01"}, {1, 184, 191, "00000007"},
            // Title 1, discount: P at line 3, Q at 4.
            {2, 9, 13, "00001"}, {2, 16, 17, "01"}, {2, 63, 77, "1001           "}, {2, 78, 85, "10032025"},
            {2, 86, 100, "000000000015000"}, {2, 107, 108, "02"}, {2, 110, 117, "10022025"},
            {2, 118, 118, "3"}, {2, 142, 142, "1"}, {2, 143, 150, "10032025"}, {2, 151, 165, "000000000000500"},
            {2, 196, 220, "1001                     "}, {2, 221, 223, "300"}, {2, 228, 229, "09"},
            {3, 9, 13, "00002"}, {3, 18, 33, "2098765432000198"}, {3, 34, 73, "CLIENTE PAGADOR SA" + QString(22, ' ')},
            {3, 74, 113, "AV BRASIL, 100 SALA 2" + QString(19, ' ')}, {3, 129, 136, "01310100"},
            {3, 137, 151, "SAO PAULO      "}, {3, 152, 153, "SP"},
            // Title 2, fine and interest: P, Q, R; the name cut to 40.
            {4, 118, 126, "111032025"}, {4, 127, 141, "000000000000007"}, {4, 142, 142, "0"},
            {5, 18, 33, "1000012345678909"}, {5, 34, 73, "MARIA APARECIDA DOS SANTOS OLIVEIRA DE S"},
            {6, 14, 14, "R"}, {6, 66, 89, "111032025000000000000400"},
            // Title 3, protest after 5 days and a message without accents.
            {7, 221, 223, "105"}, {9, 100, 139, "NAO RECEBER APOS 30 DIAS" + QString(16, ' ')}, {9, 66, 66, "0"},
            // Trailers: 8 detail records + 2 in the lot, 3 titles of 650.00, 1 lot of 12 records.
            {10, 4, 8, "00015"}, {10, 18, 23, "000010"}, {11, 4, 8, "99999"}, {11, 18, 29, "000001000012"}};
        conferir(l, comuns, banco.toLatin1().constData());
        conferir(l, b.proprios, banco.toLatin1().constData());
    }
}

TEST(CnabLayoutTest, Cnab400RemittanceOfThreeTitlesPerBank)
{
    // 237: header, three records 1, the message record 2 of the third, trailer.
    const QStringList b = BankModules::exigir("237").GerarRemessa(cobranca("237", "09", "4567890"));
    ASSERT_EQ(b.size(), 6);
    for (int i = 0; i < b.size(); ++i) {
        EXPECT_EQ(b[i].size(), 400);
        // Every record, headers and trailer included, ends in its own number, starting at 000001.
        EXPECT_EQ(campo(b[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
    }
    QTemporaryDir dir;
    // Taken from the bank module itself, so the comparison below shows that records 1 and 2 of
    // title 3 both carry this digit. It does not work the digit out independently.
    const QString d3 = BankModules::exigir("237").CalcularDigitoNossoNumero(cobranca("237", "09", "").Titulos[2]);
    // Positions 66 to 70 hold the fine as a percentage: 4.00 on 200.00 is 2.00%, written as 2
    // followed by 0200, and zeros when there is no fine. Positions 21 to 37 are a zero, the
    // portfolio 009, the agency 01234, the account 0056789 and its digit 0.
    conferir(b,
             {{0, 1, 26, "01REMESSA01COBRANCA       "}, {0, 27, 46, "00000000000004567890"},
              {0, 47, 76, "EMPRESA MODELO LTDA           "}, {0, 77, 94, "237BRADESCO       "},
              {0, 95, 100, "050325"}, {0, 109, 117, "MX0000007"},
              {1, 1, 1, "1"}, {1, 21, 37, "00090123400567890"}, {1, 38, 62, "1001" + QString(21, ' ')},
              {1, 66, 70, "00000"}, {1, 71, 81, "00000000101"}, {1, 93, 93, "2"}, {1, 109, 120, "011001      "},
              {1, 121, 139, "1003250000000015000"}, {1, 148, 149, "01"}, {1, 151, 160, "1002250000"},
              {1, 174, 192, "1003250000000000500"}, {1, 219, 234, "0298765432000198"},
              {1, 275, 314, "AV BRASIL, 100 SALA 2" + QString(19, ' ')}, {1, 327, 334, "01310100"},
              {2, 66, 70, "20200"}, {2, 161, 173, "0000000000007"}, {2, 219, 234, "0100012345678909"},
              {2, 235, 274, "MARIA APARECIDA DOS SANTOS OLIVEIRA DE S"},
              {3, 157, 160, "0605"}, {3, 71, 82, "00000000103" + d3},
              {4, 1, 1, "2"}, {4, 2, 81, "NAO RECEBER APOS 30 DIAS" + QString(56, ' ')},
              {4, 367, 394, "009012340056789000000000103" + d3}, {5, 1, 394, "9" + QString(393, ' ')}},
             "237");

    // 341: header, record 1 of each title, the fine's record 2 after the second, trailer.
    const QStringList i = BankModules::exigir("341").GerarRemessa(cobranca("341", "109", ""));
    ASSERT_EQ(i.size(), 6);
    QString tipos;
    for (const QString& linha : i) {
        EXPECT_EQ(linha.size(), 400);
        tipos += linha.at(0);
    }
    // Here a record 2 carries the fine, unlike 237, where it carries the message. Title 3
    // therefore has no second record, and its protest stays in record 1 as instruction 09 with 05
    // days.
    EXPECT_EQ(tipos, "011219");
    // Index 3 is the fine's record: type 2, code 1, the date 11032025 and 4.00 in thirteen digits,
    // 23 characters in all. Title 3 is thus at index 4.
    conferir(i,
             {{0, 1, 26, "01REMESSA01COBRANCA       "}, {0, 27, 38, "123400567890"},
              {0, 77, 94, "341BANCO ITAU SA  "}, {0, 95, 100, "050325"},
              {1, 2, 17, "0212345678000195"}, {1, 18, 29, "123400567890"}, {1, 63, 70, "00000101"},
              {1, 84, 86, "109"}, {1, 108, 110, "I01"}, {1, 121, 126, "100325"},
              {1, 127, 139, "0000000015000"}, {1, 140, 142, "341"}, {1, 148, 150, "01N"},
              {1, 157, 160, "1000"}, {1, 174, 192, "1003250000000000500"}, {1, 235, 264, "CLIENTE PAGADOR SA            "},
              {1, 315, 351, "CENTRO      01310100SAO PAULO      SP"}, {1, 392, 393, "00"},
              {2, 161, 173, "0000000000007"}, {2, 386, 391, "110325"},
              {3, 1, 23, "21110320250000000000400"}, {4, 157, 158, "09"}, {4, 392, 393, "05"}},
             "341");

    // Written as the bank reads it: each record 400 bytes and CR LF.
    ArquivoRemessa::Gravar(dir.filePath("CB050301.REM"), i);
    QFile f(dir.filePath("CB050301.REM"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The last record ends in CR LF as well: 6 x 402 = 2412 bytes. The count also requires one
    // byte per character.
    EXPECT_EQ(bytes.size(), 6 * 402);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(bytes.mid(k * 402 + 400, 2), QByteArray("\r\n"));
}

TEST(CnabLayoutTest, AValueThatDoesNotFitRefusesTheTitleByName)
{
    for (const char* banco : {"001", "237", "341"}) {
        TgbCobranca c = cobranca(banco, "17", "1234567");
        // In cents this takes 17 digits, more than the 15 of the 240 layout or the 13 of the 400
        // one. The second title is changed so that the name in the message cannot be right just by
        // being the first.
        c.Titulos[1].ValorDocumento = Decimal::fromString("123456789012345.00");
        try {
            BankModules::exigir(banco).GerarRemessa(c);
            ADD_FAILURE() << banco;
        } catch (const CampoNaoCabe& e) {
            const QString m = QString::fromUtf8(e.what());
            EXPECT_TRUE(m.startsWith("Título 1002: O campo valor")) << banco << " " << e.what();
        }
    }
    // The 104 file for the bank's test says so in its header.
    TgbCobranca teste = cobranca("104", "14", "123456");
    teste.Teste = true;
    EXPECT_EQ(campo(BankModules::exigir("104").GerarRemessa(teste)[0], 192, 211), "REMESSA-TESTE       ");

    // A numeric field left blank is refused, never written as zeros: the
    // agency of the beneficiary in every bank's file.
    const auto codigo = [](const QString& banco) {
        // Each bank gets a code of a length its file accepts, six digits for 104 and fifteen for
        // 033, so that the refusal comes from the field under test and not from the code.
        return banco == "104" ? "123456" : (banco == "033" ? "123456789012345" : "1234567");
    };
    for (const char* banco : {"001", "033", "104", "237", "341"}) {
        TgbCobranca c = cobranca(banco, "17", codigo(banco));
        // Agency and account are both blank; the text looked for is the same for whichever of them
        // is reached first.
        c.Titulos[1].Cedente.ContaBancaria.CodigoAgencia = "";
        c.Titulos[1].Cedente.ContaBancaria.NumeroConta = "";
        try {
            BankModules::exigir(banco).GerarRemessa(c);
            ADD_FAILURE() << banco;
        } catch (const CampoNaoCabe& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("está em branco; o banco espera dígitos")) << banco << " " << e.what();
        }
    }
    // The CNPJ and CPF of both parties by their check digits.
    struct Documento {
        const char* cedente;
        const char* sacado;
        TTipoInscricao tipoSacado;
        const char* trecho;
    };
    // Only one party is wrong in each row. The first ends in 10 where the valid number ends in 98,
    // the second in 00 instead of 09, and the message quotes the number as typed, punctuation
    // included. An empty one is reported as "em branco". The CPF of zeros satisfies the check
    // digit arithmetic, so it has to be refused as a case of its own.
    const Documento documentos[] = {
        {"012345678000195", "98765432000110", TTipoInscricao::tiPessoaJuridica,
         "Título 1002: o CNPJ do pagador MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA (98765432000110) não é válido."},
        {"012345678000195", "123.456.789-00", TTipoInscricao::tiPessoaFisica,
         "Título 1002: o CPF do pagador MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA (123.456.789-00) não é válido."},
        {"012345678000195", "", TTipoInscricao::tiPessoaFisica, "o CPF do pagador MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA (em branco)"},
        {"12345678000190", "12345678909", TTipoInscricao::tiPessoaFisica,
         "Título 1002: o CNPJ do beneficiário EMPRESA MODELO LTDA (12345678000190) não é válido."},
        {"012345678000195", "000.000.000-00", TTipoInscricao::tiPessoaFisica, "o CPF do pagador"},
    };
    for (const char* banco : {"001", "033", "104", "237", "341"})
        for (const Documento& d : documentos) {
            // A new charge for every case, since a change left over from the previous one could
            // cause the refusal instead.
            TgbCobranca c = cobranca(banco, "17", codigo(banco));
            c.Titulos[1].Cedente.NumeroCPFCGC = d.cedente;
            c.Titulos[1].Sacado.NumeroCPFCGC = d.sacado;
            // The type decides whether the number is checked as CPF or CNPJ, and which of the two
            // words the message uses.
            c.Titulos[1].Sacado.TipoInscricao = d.tipoSacado;
            try {
                BankModules::exigir(banco).GerarRemessa(c);
                ADD_FAILURE() << banco << " " << d.sacado;
            } catch (const CampoNaoCabe& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(d.trecho))) << banco << " " << e.what();
            }
        }

    // An agency that is not a number is refused, never written as zeros.
    TgbCobranca c = cobranca("104", "14", "123456");
    c.Titulos[0].Cedente.ContaBancaria.CodigoAgencia = "12-3";
    EXPECT_THROW(BankModules::exigir("104").GerarRemessa(c), CampoNaoCabe);
}

}  // namespace kv::finance_collection::test

namespace kv::finance_collection::test {

namespace {

// A record written by hand: each piece at its position; every position
// must be given, so a field the layout adds or moves shows.
QString aMao(int tamanho, const std::vector<std::pair<int, QString>>& pecas)
{
    QString l;
    for (const auto& [p, t] : pecas) {
        // Each piece states where it starts, so a miscounted width is reported at the next piece
        // rather than as a difference somewhere in a long record. For example, 17 characters from
        // position 1 require the next piece at 18. EXPECT is used because ASSERT cannot stand in a
        // function that returns a value.
        EXPECT_EQ(p, l.size() + 1) << "piece at " << p;
        l += t;
    }
    EXPECT_EQ(l.size(), tamanho);
    return l;
}

// Filling zeros by count, so that widths can be compared with the layout without counting
// characters.
QString z(int n)
{
    return QString(n, u'0');
}

QString b(int n)
{
    return QString(n, u' ');
}

}  // namespace

TEST(CnabLayoutTest, TheFirstTitlesRecordByteForByte)
{
    // The first piece reads: bank 001, lot 0001, record type 3, sequence 00001, segment P, a
    // blank, movement 01. The one at 142 is the discount: code 1, its date 10032025 and 5.00 in
    // fifteen digits.
    const QString p001 = aMao(
        240, {{1, "0010001300001P 01"}, {18, "012345000000056789"}, {36, "0 "}, {38, "12345670000000101   "},
              {58, "71122"}, {63, "1001" + b(11)}, {78, "10032025"}, {86, "000000000015000"}, {101, z(5) + " "},
              {107, "02N10022025"}, {118, "3" + z(8) + z(15)}, {142, "110032025000000000000500"},
              {166, z(30)}, {196, "1001" + b(21)}, {221, "300"}, {224, "2000"}, {228, "09" + z(10) + " "}});
    // Index 2 because a file header and a lot header come first; the 400 layouts have a single
    // header, so the same title is at index 1 there.
    EXPECT_EQ(BankModules::exigir("001").GerarRemessa(cobranca("001", "17", "1234567"))[2], p001);

    TgbCobranca c237 = cobranca("237", "09", "4567890");
    // The digit comes from the module, so this comparison fixes its place in the record, right
    // after the eleven digits of the title's number.
    const QString dv = BankModules::exigir("237").CalcularDigitoNossoNumero(c237.Titulos[0]);
    const QString r237 = aMao(
        400, {{1, "1" + z(19)}, {21, "00090123400567890"}, {38, "1001" + b(21)}, {63, z(8)},
              {71, "00000000101" + dv}, {83, z(10) + "2N"}, {95, b(11) + "2" + b(2)}, {109, "011001" + b(6)},
              {121, "1003250000000015000"}, {140, z(8) + "01N100225"}, {157, z(4) + z(13)},
              {174, "1003250000000000500"}, {193, z(26)}, {219, "0298765432000198"},
              {235, "CLIENTE PAGADOR SA" + b(22)}, {275, "AV BRASIL, 100 SALA 2" + b(19)}, {315, b(12)},
              {327, "01310100"}, {335, b(60)}, {395, "000002"}});
    EXPECT_EQ(BankModules::exigir("237").GerarRemessa(c237)[1], r237);

    // The payer's name takes 30 positions here, followed by 10 blanks, where 237 gives it all 40.
    // With no interest on this title the date at 386 is zeros; title 2 has 110325 there.
    const QString r341 = aMao(
        400, {{1, "10212345678000195"}, {18, "123400567890"}, {30, b(4) + z(4)}, {38, "1001" + b(21)},
              {63, "00000101" + z(13)}, {84, "109" + b(21)}, {108, "I011001" + b(6)}, {121, "1003250000000015000"},
              {140, "341" + z(5) + "01N100225"}, {157, "1000" + z(13)}, {174, "1003250000000000500"},
              {193, z(26)}, {219, "0298765432000198"}, {235, "CLIENTE PAGADOR SA" + b(12) + b(10)},
              {275, "AV BRASIL, 100 SALA 2" + b(19)}, {315, "CENTRO" + b(6)}, {327, "01310100"},
              {335, "SAO PAULO" + b(6) + "SP"}, {352, b(34)}, {386, z(6) + "00 "}, {395, "000002"}});
    EXPECT_EQ(BankModules::exigir("341").GerarRemessa(cobranca("341", "109", ""))[1], r341);
}

}  // namespace kv::finance_collection::test
