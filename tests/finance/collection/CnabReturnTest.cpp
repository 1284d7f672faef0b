/*
 * Builds bank return files line by line, runs the automatic settlement over them and checks the
 * titles, bank movements and result rows it leaves. A table of returned boletos goes through the
 * builder of its layout, and the lines are saved at the path the settlement object reads. The bank
 * tests share one set of titles, one table and one checking routine; they differ in occurrence
 * codes, in the suffix of the nosso número and in how the account is recognised. Titles and
 * account row must be in place before the run, because a file that names another account is
 * refused whole.
 */
#include "BoletoFixture.h"
#include "RecordText.h"

#include "common/Formatting.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"

#include <QSqlQuery>
#include <QTemporaryDir>

namespace kv::finance_collection::test {

namespace {

using Partes = std::vector<std::pair<int, QString>>;

// Turns a decimal amount into the zero-filled cents of a CNAB field: "1.50" with 13 digits gives
// 0000000000150. The rounding is needed because 2.30 * 100 is 229.99999999999997 as a double and
// would lose a cent if cut off. A number longer than the field is not shortened.
QString centavos(const char* valor, int digitos)
{
    return QString::number(qRound64(QString::fromLatin1(valor).toDouble() * 100)).rightJustified(digitos, u'0');
}

// One returned boleto as the bank writes it, before its layout.
struct Devolvido {
    // Two-digit code of what the bank did with the boleto. Banks use different codes for a
    // settlement, so the callers pass them in.
    const char* ocorrencia;
    int numero;  // the sequence the bank's nosso número carries
    const char* documento;
    // Amounts are decimal text; one that is left out stays "0" and becomes a field of zeros.
    const char* valor;
    const char* pago = "0";
    const char* juros = "0";
    const char* tarifa = "0";
    const char* motivo = "";
};

// The five records every bank's return of this test has: settled with a
// fee, settled with interest, rejected, a fee alone, an unknown occurrence.
std::vector<Devolvido> devolvidos(const char* liquidacao, const char* rejeicao, const char* tarifa)
{
    // Rows are filled by position, so the rejected boleto spells out its zeros to reach the reason
    // A1. In the second row, 203.40 paid is 200.00 plus 3.40 of interest. Numbers 558 and 559
    // belong to no title that titulos() creates.
    return {{liquidacao, 555, "1001", "100.00", "100.00", "0", "1.50"},
            {liquidacao, 556, "1002", "200.00", "203.40", "3.40"},
            {rejeicao, 557, "1003", "300.00", "0", "0", "0", "A1"},
            {tarifa, 558, "", "0", "0", "0", "2.30"},
            {"77", 559, "1005", "50.00"}};
}

// A CNAB 240 return in the bank's own positions: 001 the standard's, 033
// and 104 their manuals'.
QStringList retorno240(const QString& banco, const std::vector<Devolvido>& regs)
{
    const bool caixa = banco == QLatin1String("104"), santander = banco == QLatin1String("033");
    // Each part is a one-based column and the text that starts there. Column 144 holds the file
    // date as ddmmyyyy, which conferir() expects back as 13 March 2025.
    Partes h{{1, banco}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "12345678000195"}, {143, "2"},
             {144, "13032025"}, {158, "000007"}};
    if (banco == QLatin1String("001")) {
        h.push_back({33, "001234567001417"});
        h.push_back({53, "01234"});
        h.push_back({59, "000005678901"});
    } else if (santander) {
        // The return's header names the account in the bank's way, blanks
        // among the digits: the file is still read, the account from T.
        h.push_back({33, "1234 005678901 6"});
    } else if (caixa) {
        h.push_back({33, QString(20, '0')});
        h.push_back({53, "012345123456" + QString(8, '0')});
    }
    // The bank's own fields were appended behind column 158; sorting the pairs puts them back in
    // column order.
    std::sort(h.begin(), h.end());
    QStringList l{registro(240, h), registro(240, {{1, banco}, {4, "0001"}, {8, "1"}, {9, "T"}})};
    // Counts segments, not boletos: the first boleto takes 00001 for its T and 00002 for its U,
    // the fifth 00009 and 00010.
    int seq = 0;
    for (const Devolvido& d : regs) {
        const Partes controle{{1, banco}, {4, "0001"}, {8, "3"}, {9, StrZero(++seq, 5)}, {14, "T"},
                              {16, d.ocorrencia}};
        // Segment T identifies the boleto and carries its face value and fee. The nosso número
        // starts at column 40 for 104, 41 for 033 and 38 otherwise. From the document number on,
        // the fields of 033 sit four or five columns before those of the other banks.
        Partes t = controle;
        if (caixa)
            t.insert(t.end(), {{18, "012345123456"}, {30, QString(10, '0')}, {40, "14" + StrZero(d.numero, 15)},
                               {58, "1"}, {59, d.documento}, {74, "10032025"}, {82, centavos(d.valor, 15)},
                               {133, "2"}, {134, "098765432000198"}, {149, "CLIENTE PAGADOR SA"},
                               {199, centavos(d.tarifa, 15)}, {214, d.motivo}});
        else if (santander)
            t.insert(t.end(), {{18, "123450056789016"}, {41, StrZero(d.numero, 12) + "4"}, {54, "1"},
                               {55, d.documento}, {70, "10032025"}, {78, centavos(d.valor, 15)}, {128, "2"},
                               {129, "098765432000198"}, {144, "CLIENTE PAGADOR SA"},
                               {194, centavos(d.tarifa, 15)}, {209, d.motivo}});
        else
            t.insert(t.end(), {{18, "01234"}, {24, "000005678901"}, {38, "1234567" + StrZero(d.numero, 10)},
                               {58, "1"}, {59, d.documento}, {74, "10032025"}, {82, centavos(d.valor, 15)},
                               {133, "2"}, {134, "098765432000198"}, {149, "CLIENTE PAGADOR SA"},
                               {199, centavos(d.tarifa, 15)}, {214, d.motivo}});
        l << registro(240, t);
        // Segment U completes the T before it with interest, amount paid and dates. The two make
        // one result row: conferir() expects five rows from ten segments.
        l << registro(240, {{1, banco}, {4, "0001"}, {8, "3"}, {9, StrZero(++seq, 5)}, {14, "U"},
                            {16, d.ocorrencia}, {18, centavos(d.juros, 15)}, {78, centavos(d.pago, 15)},
                            {138, "12032025"}, {146, "13032025"}});
    }
    l << registro(240, {{1, banco}, {4, "0001"}, {8, "5"}}) << registro(240, {{1, banco}, {4, "9999"}, {8, "9"}});
    return l;
}

QStringList retorno237(const std::vector<Devolvido>& regs)
{
    QStringList l{registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "00000000000001234567"}, {77, "237BRADESCO"},
                                 {95, "130325"}, {109, "00007"}, {395, "000001"}})};
    // The final digit is a fixed 7, not a computed one, and has to equal the suffix given to
    // titulos(): 555 is written as 000000005557. The record number is taken before the line is
    // appended; the header is 1, so the first boleto gets 000002.
    for (const Devolvido& d : regs)
        l << registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {21, "0009012345678901"}, {37, "6"},
                            {38, d.documento}, {71, StrZero(d.numero, 11) + "7"}, {108, "9"}, {109, d.ocorrencia},
                            {111, "120325"}, {117, d.documento}, {147, "100325"}, {153, centavos(d.valor, 13)},
                            {176, centavos(d.tarifa, 13)}, {254, centavos(d.pago, 13)},
                            {267, centavos(d.juros, 13)}, {296, "130325"}, {319, d.motivo},
                            {395, StrZero(l.size() + 1, 6)}});
    // With five boletos the list holds six lines at this point, so the trailer is numbered 000007.
    l << registro(400, {{1, "9"}, {395, StrZero(l.size() + 1, 6)}});
    return l;
}

QStringList retorno341(const std::vector<Devolvido>& regs)
{
    QStringList l{registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "1234"}, {31, "00"}, {33, "56789"}, {38, "0"},
                                 {77, "341BANCO ITAU SA"}, {95, "130325"}, {109, "00007"}, {114, "130325"},
                                 {395, "000001"}})};
    // The nosso número has eight digits here and no check digit, 00000555, so this bank's titles
    // are stored with the bare number.
    for (const Devolvido& d : regs)
        l << registro(400, {{1, "1"}, {2, "02"}, {4, "12345678000195"}, {18, "1234"}, {22, "00"}, {24, "56789"},
                            {29, "0"}, {38, d.documento}, {63, StrZero(d.numero, 8)}, {83, "109"}, {108, "I"},
                            {109, d.ocorrencia}, {111, "120325"}, {117, d.documento}, {147, "100325"},
                            {153, centavos(d.valor, 13)}, {176, centavos(d.tarifa, 13)},
                            {254, centavos(d.pago, 13)}, {267, centavos(d.juros, 13)}, {296, "130325"},
                            {325, "CLIENTE PAGADOR SA"}, {378, d.motivo}, {395, StrZero(l.size() + 1, 6)}});
    l << registro(400, {{1, "9"}, {395, StrZero(l.size() + 1, 6)}});
    return l;
}

}  // namespace

// A test creates the titles, adjusts the account row if its bank needs that, writes the file to
// baixa.Arquivo and only then runs the settlement.
class CnabReturnTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        BankModules::restaurar();  // the real modules, not the fixture's stand-ins
        // TipoRegistro and TipoCodigo below name this row by its number 7 and its code 0007, so
        // they must change together.
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (7, "
             "'0001', '0007', 'COBRANCA', 'S')");
        baixa.Arquivo = dir.filePath("RETORNO.RET");
        baixa.TipoRegistro = 7;
        baixa.TipoCodigo = "0007";
        baixa.caption = "KvMarlo";
    }
    // Titles 10, 11, 12 of 100, 200 and 300 whose nosso números the file
    // returns (237 keeps its digit in TI_AVISO).
    void titulos(int banco, const QString& digito = QString())
    {
        conta(1, banco, "109", "1234567");
        // The suffix becomes part of the stored number: with "7", title 10 holds 5557. Document
        // numbers 1001 to 1003 are those of devolvidos().
        titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555" + digito);
        titulo(11, 1, "1002", QDate(2025, 3, 10), "200.00", "556" + digito);
        titulo(12, 1, "1003", QDate(2025, 3, 10), "300.00", "557" + digito);
    }
    const LinhaRetorno& linha(const QString& nosso) const
    {
        // Rows are found by nosso número, so the checks do not depend on their order. A missing
        // row throws and fails the test with the number in the message. The reference points into
        // baixa.Linhas, so do not keep it across another Baixar().
        for (const LinhaRetorno& l : baixa.Linhas)
            if (l.NossoNumero == nosso)
                return l;
        throw std::runtime_error("no row for " + nosso.toStdString());
    }
    QString baixado(int t)
    {
        return scalar(QStringLiteral("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = %1").arg(t)).toString();
    }
    QStringList movimentos()
    {
        // Gives one text per movement in key order: type, value, description, account, as in "C
        // 1.50 TARIFA COBRANCA 06 555 1". Passing the value through Decimal makes 1.5 and 1.50
        // read the same.
        QStringList m;
        QSqlQuery q(db());
        q.exec("SELECT MB_TIPO, MB_VALOR, MB_HISTORICO, CT_REGISTRO FROM BANCOMOV ORDER BY MB_REGISTRO");
        while (q.next())
            m << q.value(0).toString() + " " + Decimal::fromString(q.value(1).toString()).toString(2) + " " +
                     q.value(2).toString().trimmed() + " " + q.value(3).toString();
        return m;
    }
    // The run over the file, then the same file again.
    void conferir(const QString& banco, const QString& sufixo, const QString& fee)
    {
        // sufixo is the digit the stored numbers end in. fee is two occurrence codes joined:
        // "0628" means settled by 06 and charged by 28. A failed ASSERT leaves only this routine,
        // not the calling test, so keep the call as the last statement of a test.
        const auto n = [&](int k) { return QString::number(k) + sufixo; };
        ASSERT_TRUE(baixa.Baixar()) << textos().join("|").toStdString();
        ASSERT_EQ(baixa.Linhas.size(), 5) << banco.toStdString();
        EXPECT_EQ(baixa.DataArquivo, QDate(2025, 3, 13));

        // Settled, its fee as a movement of its own.
        EXPECT_EQ(baixado(10), "S");
        EXPECT_EQ(linha(n(555)).TI_Baixado, "S");
        EXPECT_TRUE(linha(n(555)).MSG.contains("Baixado")) << linha(n(555)).MSG.toStdString();
        // Settled with its interest.
        EXPECT_EQ(baixado(11), "S");
        // The title records the amount paid, 200.00 plus 3.40, and not its face value.
        EXPECT_EQ(Decimal::fromString(scalar("SELECT TI_VLRBAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 11").toString()),
                  Decimal::fromString("203.40"));
        EXPECT_EQ(Decimal::fromString(scalar("SELECT TI_VLRJUROS FROM CLITITULOS WHERE TI_REGISTRO = 11").toString()).rounded(2),
                  Decimal::fromString("3.40"));
        // Rejected: nothing settled, the bank's reason reported.
        EXPECT_EQ(baixado(12), "N");
        EXPECT_EQ(linha(n(557)).Rejeitado, "S");
        EXPECT_TRUE(linha(n(557)).MSG.startsWith("03.")) << linha(n(557)).MSG.toStdString();
        // The fee alone and the unknown occurrence.
        EXPECT_EQ(linha(n(558)).Rejeitado, "N");
        EXPECT_EQ(linha(n(558)).TI_Baixado, "N");
        EXPECT_TRUE(linha(n(559)).MSG.contains("77.Ocorrência desconhecida do banco " + banco))
            << linha(n(559)).MSG.toStdString();
        EXPECT_EQ(linha(n(559)).Rejeitado, "S");

        // The 1.50 came in the settlement's own record, so its description carries the settlement
        // code, fee.left(2). The 2.30 came in a record of its own and carries fee.right(2).
        const QStringList esperados{"C 1.50 TARIFA COBRANCA " + fee.left(2) + " " + n(555) + " 1",
                                    "C 2.30 TARIFA COBRANCA " + fee.right(2) + " " + n(558) + " 1"};
        // Each settlement's credit, and each fee as a debit of its own.
        const QStringList antes = movimentos();
        // The four are 100.00, its fee of 1.50, 203.40 and the lone fee of 2.30; the rejected and
        // the unknown record add none. The size is asserted because the next lines index the list.
        ASSERT_EQ(antes.size(), 4) << antes.join("|").toStdString();
        EXPECT_TRUE(antes[0].startsWith("D 100.00")) << antes[0].toStdString();
        EXPECT_EQ(antes[1], esperados[0]);
        EXPECT_TRUE(antes[2].startsWith("D 203.40")) << antes[2].toStdString();
        EXPECT_EQ(antes[3], esperados[1]);

        // Read a second time: nothing is settled or charged again.
        ASSERT_TRUE(baixa.Baixar());
        // Comparing the whole list catches an added, a lost and an altered movement alike.
        EXPECT_EQ(movimentos(), antes);
        EXPECT_TRUE(linha(n(555)).MSG.startsWith("Título já baixado em ")) << linha(n(555)).MSG.toStdString();
        EXPECT_TRUE(linha(n(558)).MSG.contains("já lançada")) << linha(n(558)).MSG.toStdString();
    }
    // Declared before baixa and so destroyed after it: the directory outlives the object that
    // holds a path into it.
    QTemporaryDir dir;
    BaixaAutomaticaTitulos baixa;
};

TEST_F(CnabReturnTest, Bank001Cnab240)
{
    titulos(1);
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno240("001", devolvidos("06", "03", "28")));
    conferir("001", "", "0628");
}

// The standard's segment T right-aligns the number and fills it with zeros:
// the title is found by its nosso número (the file gives no document) and
// keeps the number it was issued with.
TEST_F(CnabReturnTest, Bank001RightAlignedNossoNumeroFindsItsTitleAndLeavesItAsStored)
{
    titulos(1);
    std::vector<Devolvido> regs{{"06", 555, "", "100.00", "100.00"}};
    QStringList l = retorno240("001", regs);
    // Index 37 is column 38, and l[2] is the first segment T, behind the file and lot headers.
    // Three zeros, 1234567 and 0000000555 make exactly 20 characters, so the columns after the
    // field do not move.
    l[2].replace(37, 20, "000" "1234567" + StrZero(555, 10));
    ArquivoRemessa::Gravar(baixa.Arquivo, l);
    ASSERT_TRUE(baixa.Baixar()) << textos().join("|").toStdString();
    ASSERT_EQ(baixa.Linhas.size(), 1);
    EXPECT_EQ(baixa.Linhas[0].NossoNumero, "555");
    EXPECT_EQ(baixado(10), "S") << baixa.Linhas[0].MSG.toStdString();
    EXPECT_EQ(scalar("SELECT TI_AVISO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString().trimmed(), "555");
}

TEST_F(CnabReturnTest, Bank033Cnab240TheAccountFromSegmentT)
{
    titulos(33);
    // This bank's settlement code is 17, so the first fee's description carries 17 where other
    // banks have 06.
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno240("033", devolvidos("17", "03", "28")));
    conferir("033", "", "1728");
}

TEST_F(CnabReturnTest, Bank104Cnab240TheBeneficiaryCodeNamesTheAccount)
{
    titulos(104);
    // The file names the account as 012345123456, which ends in this code, so the row must hold it
    // before the file is read.
    exec("UPDATE CONTAS SET CT_CODEMPRESABANCO = '123456' WHERE CT_REGISTRO = 1");
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno240("104", devolvidos("06", "03", "28")));
    conferir("104", "", "0628");
}

TEST_F(CnabReturnTest, Bank237Cnab400)
{
    titulos(237, "7");
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno237(devolvidos("06", "03", "28")));
    conferir("237", "7", "0628");
}

TEST_F(CnabReturnTest, Bank341Cnab400)
{
    titulos(341);
    // The same agency and account that retorno341() writes in the header and in each boleto's
    // record.
    exec("UPDATE CONTAS SET CT_AGENCIA = '1234', CT_CONTA = '56789' WHERE CT_REGISTRO = 1");
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno341(devolvidos("08", "03", "28")));
    conferir("341", "", "0828");
}

TEST_F(CnabReturnTest, AFileOfAnotherAccountIsRefusedBeforeAnythingIsSettled)
{
    titulos(1);
    // The file says agency 1234, so this change alone makes it another account's. The message
    // drops leading zeros: 01234 in the file is reported as 1234.
    exec("UPDATE CONTAS SET CT_AGENCIA = '9999' WHERE CT_REGISTRO = 1");
    ArquivoRemessa::Gravar(baixa.Arquivo, retorno240("001", devolvidos("06", "03", "28")));
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_TRUE(textos().join("|").contains("banco 001, agência 1234, conta 5678901")) << textos().join("|").toStdString();
    EXPECT_EQ(baixado(10), "N");
    EXPECT_TRUE(movimentos().isEmpty());
}

TEST_F(CnabReturnTest, AFileOfTheOtherLayoutOrALongerLineNamesTheLineAndSettlesNothing)
{
    titulos(1);
    struct Caso {
        QStringList linhas;
        const char* mensagem;
    };
    QStringList longo = retorno240("001", devolvidos("06", "03", "28"));
    // Index 5 is the sixth line, the second boleto's segment U, and 240 + 5 gives the 245 of the
    // message. The first boleto's records before it are intact, so the count of zero below shows
    // that nothing is settled ahead of the bad line.
    longo[5] += QStringLiteral("00000");
    QStringList semCabecalho = retorno240("001", devolvidos("06", "03", "28"));
    semCabecalho[0].replace(7, 1, "1");  // a lot header where the file's should be
    const Caso casos[] = {
        // A 400-position file of bank 001.
        {{registro(400, {{1, "02RETORNO"}, {77, "001"}}), registro(400, {{1, "1"}, {109, "06"}})},
         "O banco 001 lê retornos CNAB 240; este arquivo tem registros de 400 posições."},
        {longo, "Linha 6: o registro tem 245 caracteres; o retorno CNAB 240 tem 240 caracteres por linha."},
        {semCabecalho, "O arquivo não é um retorno CNAB 240 nem CNAB 400."},
    };
    for (const Caso& c : casos) {
        // Drops the previous case's messages, so that each case is judged by its own.
        boxes_->clear();
        ArquivoRemessa::Gravar(baixa.Arquivo, c.linhas);
        EXPECT_FALSE(baixa.Baixar());
        EXPECT_TRUE(textos().join("|").contains(QString::fromUtf8(c.mensagem))) << textos().join("|").toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLITITULOS WHERE TI_BAIXADO = 'S'").toInt(), 0);
    }
}

}  // namespace kv::finance_collection::test
