/*
 * Runs the settlement of a bank return file without its form, from the fixed-width text to the
 * changed titles and the printed analysis. The helpers build records column by column and the test
 * module for bank 999 reads them back at the same columns, so both sides have to change together.
 * Baixar matches the records with titles in the database, settles those that qualify and leaves
 * one row per record in Linhas, which Filtradas and the report then use. SetUp prepares a valid
 * file name and type, so a test only needs to add titles and write the file before calling Baixar.
 */
#include "BoletoFixture.h"
#include "RecordText.h"
#include "BoletoReading.h"

#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/BaixaAutomaticaTitulos.h"
#include "finance/collection/RelBaixaAutomaticaTitulos.h"
#include "finance/collection/TituloRetorno.h"

#include <QTemporaryDir>

namespace kv::finance_collection::test {

namespace {

QDate dataDe(const QString& t)
{
    // A blank or malformed field gives an invalid QDate rather than an error.
    return QDate::fromString(t.trimmed(), QStringLiteral("ddMMyyyy"));
}

Decimal valorDe(const QString& t)
{
    // Amounts are whole cents without a separator: "0000000009850" becomes 98.50. A blank field
    // converts to 0.
    return Decimal(t.trimmed().toLongLong()).divided(Decimal(100), 2);
}

// A bank module reading a return layout of the tests' own: a header with
// the bank at 77-79 and the file date at 95-102, one detail "1" per boleto,
// and an "E" record it cannot read.
class ModuloRetornoDeTeste : public ModuloDeTeste {
public:
    ModuloRetornoDeTeste() : ModuloDeTeste(999) {}
    void LerRetorno(const QStringList& linhas, TLayoutArquivo, RetornoLido& lido) const override
    {
        // Offsets here count from 0 while rec counts from 1, so column 95 is mid(94, 8).
        lido.DataArquivo = dataDe(linhas.first().mid(94, 8));
        for (int i = 1; i < linhas.size(); ++i) {
            const QString& l = linhas[i];
            if (l.startsWith('E'))
                throw std::runtime_error("Registro ilegível na linha " + std::to_string(i + 1));
            // Skips the closing "9" record that arquivo adds.
            if (!l.startsWith('1'))
                continue;
            TituloRetorno t;
            t.OcorrenciaOriginal = l.mid(1, 2);
            t.DescricaoOcorrencia = l.mid(1, 2) + "-OCORRENCIA " + l.mid(1, 2);
            t.NossoNumero = l.mid(3, 20).trimmed();
            // Kept at its full 25 characters, unlike the nosso número, which is trimmed.
            t.SeuNumero = l.mid(23, 25);
            t.NumeroDocumento = l.mid(48, 25);
            t.DataVencimento = dataDe(l.mid(73, 8));
            t.DataOcorrencia = dataDe(l.mid(81, 8));
            t.DataCredito = dataDe(l.mid(89, 8));
            t.ValorDocumento = valorDe(l.mid(97, 13));
            t.ValorPago = valorDe(l.mid(110, 13));
            t.ValorDesconto = valorDe(l.mid(123, 13));
            t.ValorMoraJuros = valorDe(l.mid(136, 13));
            t.ValorMulta = valorDe(l.mid(149, 13));
            t.ValorIOF = valorDe(l.mid(162, 13));
            t.SacadoNumeroCPFCGC = l.mid(175, 14).trimmed();
            t.SacadoNome = l.mid(189, 30).trimmed();
            t.MotivoRejeicaoComando = l.mid(219, 30).trimmed();
            t.Carteira = l.mid(249, 3).trimmed();
            t.Agencia = l.mid(252, 4).trimmed();
            t.Conta = l.mid(256, 10).trimmed();
            t.Banco = "999";
            lido.Titulos << t;
        }
    }
};

// The defaults describe a boleto of 100.00 paid in full without extras, so a test states only what
// differs. Registro{"06", "555"} is already a complete payment. Amounts are digits in cents; 9850
// stands for 98.50.
struct Registro {
    QString ocorrencia, nosso, seu;
    QString vencimento = "10032025";
    const char* documento = "10000";
    const char* pago = "10000";
    const char* desconto = "0";
    const char* juros = "0";
    const char* multa = "0";
    const char* iof = "0";
    QString credito = "12032025";
    QString motivo;
};

QString detalhe(const Registro& r)
{
    // The occurrence date is fixed at 11 March and the credit date defaults to 12 March. Keeping
    // them apart lets a test tell which of the two ends up as the settlement date. Amounts are
    // filled with zeros on the left to 13 digits, the width the module cuts out.
    return rec({{1, "1"}, {2, r.ocorrencia}, {4, r.nosso}, {24, r.seu}, {74, r.vencimento}, {82, "11032025"},
                {90, r.credito}, {98, QString::fromLatin1(r.documento).rightJustified(13, '0')},
                {111, QString::fromLatin1(r.pago).rightJustified(13, '0')},
                {124, QString::fromLatin1(r.desconto).rightJustified(13, '0')},
                {137, QString::fromLatin1(r.juros).rightJustified(13, '0')},
                {150, QString::fromLatin1(r.multa).rightJustified(13, '0')},
                {163, QString::fromLatin1(r.iof).rightJustified(13, '0')}, {176, "98765432000198"},
                {190, "CLIENTE PAGADOR SA"}, {220, r.motivo}, {250, "109"}, {253, "0057"}, {257, "12345"}});
}

}  // namespace

class ReturnSettlementTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        BankModules::registrar(std::make_shared<ModuloRetornoDeTeste>());
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (7, '0001', '0007', "
             "'COBRANCA')");
        // A second type, so that a title can start with another type than the 7 set on the
        // settlement below.
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (8, '0001', '0008', "
             "'DUPLICATA')");
        conta(1, 999);
        baixa.Arquivo = dir.filePath("RETORNO.RET");
        baixa.TipoRegistro = 7;
        baixa.TipoCodigo = "0007";
        baixa.caption = "KvMarlo";
    }
    void arquivo(const QList<Registro>& registros, const QStringList& extra = {})
    {
        QStringList l{rec({{1, "02RETORNO"}, {77, "999"}, {95, "13032025"}})};
        for (const Registro& r : registros)
            l << detalhe(r);
        l << extra;
        l << rec({{1, "9"}});
        ArquivoRemessa::Gravar(baixa.Arquivo, l);
    }
    const LinhaRetorno& linha(int n) const
    {
        // Looks up by line number in the file, since Linhas is sorted by occurrence and an index
        // would not follow the order of writing. A missing line throws, which fails the test with
        // no reference to a row that does not exist.
        for (const LinhaRetorno& l : baixa.Linhas)
            if (l.Linha == n)
                return l;
        throw std::runtime_error("no line");
    }
    QString baixado(int titulo)
    {
        return scalar(QStringLiteral("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = %1").arg(titulo))
            .toString();
    }
    QTemporaryDir dir;
    BaixaAutomaticaTitulos baixa;
};

TEST_F(ReturnSettlementTest, OccurrenceTexts)
{
    struct Caso {
        int codigo;
        const char* texto;
        bool rejeitado;
    };
    // Only code 3 takes up the reason passed in. Codes 7, 8 and 99 give an empty text and no
    // rejection, and the trailing blanks of some texts are part of the expected value.
    for (const Caso& c : std::vector<Caso>{{2, "02.Entrada Confirmada", false},
                                           {3, "03.Rejeitado / CEP INVALIDO", true},
                                           {7, "", false},
                                           {8, "", false},
                                           {9, "09.Baixado Automat. via Arquivo ", false},
                                           {10, "10.Baixado conforme instruções da Agência", false},
                                           {11, "11.Em Ser - Arquivo de Títulos pendentes ", true},
                                           {16, "16.Título Pago em Cheque – Vinculado", true},
                                           {20, "20.Confirmação Recebimento Instrução Sustação de Protesto", true},
                                           {28, "28.Débito de tarifas/custas ", true},
                                           {35, "35.Desagendamento do débito automático", true},
                                           {69, "69.Cancelamento dos dados do rateio ", true},
                                           {99, "", false}}) {
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // the flag untouched.
        bool rejeitado = !c.rejeitado;
        EXPECT_EQ(BaixaAutomaticaTitulos::TextoOcorrencia(c.codigo, "CEP INVALIDO", rejeitado),
                  QString::fromUtf8(c.texto))
            << c.codigo;
        EXPECT_EQ(rejeitado, c.rejeitado) << c.codigo;
    }
}

TEST_F(ReturnSettlementTest, EachRecordFindsItsTitleAndTheFullyPaidAreSettled)
{
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    titulo(11, 1, "1002", QDate(2025, 3, 10), "50.00", "556");
    titulo(12, 1, "1003", QDate(2025, 3, 10), "70.00", "557");
    // Already settled in February, before the file arrives.
    exec("UPDATE CLITITULOS SET TI_BAIXADO = 'S', TI_DTABAIXA = '2025-02-01' WHERE TI_REGISTRO = 12");
    // Titles 13 and 14 share the nosso número 888 on purpose, to make the search ambiguous.
    titulo(13, 1, "1004", QDate(2025, 3, 10), "80.00", "888");
    titulo(14, 1, "1005", QDate(2025, 3, 10), "80.00", "888");
    titulo(15, 1, "1006", QDate(2025, 3, 10), "60.00", "559");
    exec("UPDATE CLITITULOS SET TP_REGISTRO = 8 WHERE TI_REGISTRO = 13");
    // The amounts add up to the payment: 100.00 + 2.00 fine + 1.00 interest + 0.50 IOF - 5.00
    // discount = 98.50.
    Registro pago{"06", "555"};
    pago.pago = "9850";
    pago.desconto = "500";
    pago.juros = "100";
    pago.multa = "200";
    pago.iof = "50";
    // One cent short, 49.99 against 50.00, which is enough to be refused.
    Registro curto{"06", "556"};
    curto.documento = "5000";
    curto.pago = "4999";
    Registro jaBaixado{"06", "557"};
    jaBaixado.documento = "7000";
    jaBaixado.pago = "7000";
    // Neither the nosso número nor the seu número 4242 belongs to a title, so both searches come
    // back empty.
    Registro inexistente{"06", "777", "4242"};
    inexistente.documento = inexistente.pago = "12345";
    Registro dois{"06", "888"};
    dois.documento = dois.pago = "8000";
    Registro confirmado{"02", "559"};
    confirmado.documento = "6000";
    Registro ilegivel{"06", "999999", "ABC"};
    arquivo({pago, curto, jaBaixado, inexistente, dois, confirmado, ilegivel});

    QStringList progresso;
    // Notes each call as document:percent, for example "000ABC:85".
    baixa.Progresso = [&](const QString& doc, int p) { progresso << doc + ":" + QString::number(p); };
    ASSERT_TRUE(baixa.Baixar());
    EXPECT_EQ(baixa.DataArquivo, QDate(2025, 3, 13));
    ASSERT_EQ(baixa.Linhas.size(), 7);
    EXPECT_EQ(progresso.first(), ":0");
    // The percentage counts the records before the current one: for the seventh of seven, 6 * 100
    // / 7 is 85 in whole numbers, so the callback does not end at 100.
    EXPECT_EQ(progresso.last(), "000ABC:85");

    // Paid in full with its discount: settled for document + fine + interest + IOF - discount.
    EXPECT_EQ(linha(2).MSG, "06.Baixado ");
    EXPECT_EQ(linha(2).TI_Baixado, "S");
    EXPECT_EQ(linha(2).Rejeitado, "N");
    EXPECT_EQ(baixado(10), "S");
    EXPECT_EQ(scalar("SELECT TI_VLRBAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "98.5");
    // The correction column receives the IOF of 0.50.
    EXPECT_EQ(scalar("SELECT TI_VLRCORRECAO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "0.5");
    EXPECT_EQ(scalar("SELECT TI_VLRDESCONTO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "5");
    // The credit date is stored, not the occurrence date of 11 March.
    EXPECT_EQ(scalar("SELECT CAST(TI_DTABAIXA AS DATE) FROM CLITITULOS WHERE TI_REGISTRO = 10").toDate(),
              QDate(2025, 3, 12));
    EXPECT_EQ(scalar("SELECT TP_REGISTRO FROM CLITITULOS WHERE TI_REGISTRO = 10").toInt(), 7);
    EXPECT_EQ(aviso(10), "555");

    EXPECT_EQ(linha(3).MSG, "Valor pago diferente do valor do original do documento.");
    EXPECT_EQ(linha(3).Rejeitado, "S");
    EXPECT_EQ(baixado(11), "N");

    EXPECT_EQ(linha(4).MSG, "Título já baixado em 01/02/2025");
    // An earlier settlement is no rejection, yet TI_Baixado stays "N" because this run did not
    // settle the title.
    EXPECT_EQ(linha(4).Rejeitado, "N");
    EXPECT_EQ(linha(4).TI_Baixado, "N");

    EXPECT_EQ(linha(5).MSG, "Título não localizado no sistema.");
    EXPECT_EQ(linha(5).Rejeitado, "S");
    // Only the record whose searches found nothing leaves a log entry; the one whose search failed
    // with an error does not.
    ASSERT_EQ(baixa.Log.size(), 1);
    EXPECT_TRUE(baixa.Log[0].contains("777")) << baixa.Log[0].toStdString();

    // Two titles match: the search's first row is settled, the other stays open.
    EXPECT_EQ(linha(6).TI_Baixado, "S");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLITITULOS WHERE TI_REGISTRO IN (13, 14) AND TI_BAIXADO = 'S'").toInt(), 1);

    EXPECT_EQ(linha(7).MSG, "02.Entrada Confirmada");
    // A confirmed entry is accepted but is not a payment, so title 15 stays open.
    EXPECT_EQ(linha(7).Rejeitado, "N");
    EXPECT_EQ(baixado(15), "N");

    // A seu número that is no number fails the second search: the error is
    // shown, the record has no message, and the others were still settled.
    EXPECT_EQ(linha(8).MSG, "");
    EXPECT_EQ(linha(8).NumDoc, "000ABC");
    EXPECT_TRUE(textos().join("|").contains("ABC")) << textos().join("|").toStdString();

    // Rows in the order of occurrence, then line.
    QStringList ordem;
    for (const LinhaRetorno& l : baixa.Linhas)
        ordem << l.CodOcorrencia + "/" + QString::number(l.Linha);
    EXPECT_EQ(ordem, (QStringList{"02/7", "06/2", "06/3", "06/4", "06/5", "06/6", "06/8"}));
    EXPECT_EQ(baixa.Filtradas(true).size(), 2);
}

TEST_F(ReturnSettlementTest, TheTitlesOwnTypeAndTheTypedOneAndTheUser)
{
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    // The title starts with type 8, so finding 7 afterwards proves that the run wrote it, and also
    // that a different type does not keep the title from being found.
    exec("UPDATE CLITITULOS SET TP_REGISTRO = 8 WHERE TI_REGISTRO = 10");
    arquivo({Registro{"06", "555"}});
    ASSERT_TRUE(baixa.Baixar());
    // TP_REGISTRO of the form's type goes to the procedure, which keeps it on the title.
    EXPECT_EQ(scalar("SELECT TP_REGISTRO FROM CLITITULOS WHERE TI_REGISTRO = 10").toInt(), 7);
    EXPECT_EQ(scalar("SELECT TI_VLRBAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "100");
}

TEST_F(ReturnSettlementTest, ClosedMonthOfTheCreditDateLeavesTheTitleOpen)
{
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    // Closes March 2025 for finance only; the credit date of 12 March falls into it.
    exec("INSERT INTO FECHAMENTO_MENSAL (FM_REGISTRO, MES, ANO, FINANCEIRO, ESTOQUE) VALUES (1, 3, 2025, 'S', 'N')");
    arquivo({Registro{"06", "555"}});
    // The closed month holds back the title, not the run, so Baixar still returns true and the row
    // shows "N".
    ASSERT_TRUE(baixa.Baixar());
    EXPECT_EQ(baixado(10), "N");
    EXPECT_EQ(baixa.Linhas[0].TI_Baixado, "N");
    EXPECT_TRUE(textos().contains("Não é possível efetuar está operação, mês já está fechado."));
}

TEST_F(ReturnSettlementTest, RefusalsBeforeReadingAndAFileThatBreaksOff)
{
    // A name of blanks counts as no file. The file is checked before the type, and CampoErro names
    // the field to return to.
    baixa.Arquivo = "  ";
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_EQ(boxes_->last().text, "Favor selecionar o arquivo de retorno.");
    EXPECT_EQ(baixa.CampoErro, "edtArquivo");
    baixa.Arquivo = dir.filePath("RETORNO.RET");
    baixa.TipoRegistro = 0;
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_EQ(boxes_->last().text, "Favor selecionar o tipo.");
    baixa.TipoRegistro = 7;

    // Only header and trailer are written, so reading succeeds but yields no title, and Baixar
    // returns false.
    arquivo({});
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_EQ(boxes_->last().text, "Este Arquivo não possui títulos para baixar.");

    // The records read before the error are processed.
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    arquivo({Registro{"06", "555"}}, {rec({{1, "E"}})});
    ASSERT_TRUE(baixa.Baixar());
    EXPECT_TRUE(textos().contains("Erro ao ler o arquivo de retorno.\rRegistro ilegível na linha 3"));
    EXPECT_EQ(baixa.Linhas.size(), 1);
    EXPECT_EQ(baixado(10), "S");

    // A file no module recognises.
    ArquivoRemessa::Gravar(baixa.Arquivo, {"CURTO"});
    EXPECT_FALSE(baixa.Baixar());
    EXPECT_TRUE(textos().join("|").contains("Erro ao ler o arquivo de retorno.\rO arquivo não é um retorno CNAB 240 nem CNAB 400."));
}

TEST_F(ReturnSettlementTest, ReportGroupsTotalsLegendAndLog)
{
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00", "555");
    titulo(11, 1, "1002", QDate(2025, 3, 10), "50.00", "556");
    titulo(15, 1, "1006", QDate(2025, 3, 10), "60.00", "559");
    Registro curto{"06", "556"};
    curto.documento = "5000";
    curto.pago = "4999";
    Registro confirmado{"02", "559"};
    confirmado.documento = "6000";
    Registro inexistente{"03", "777", "4242"};
    inexistente.documento = "12345";
    inexistente.motivo = "CEP INVALIDO";
    arquivo({Registro{"06", "555"}, curto, confirmado, inexistente});
    ASSERT_TRUE(baixa.Baixar());

    RelBaixaAutomaticaTitulos::Opcoes o;
    o.dataArquivo = baixa.DataArquivo;
    o.usuario = "MARIA";
    o.empresa = "EMPRESA MODELO LTDA";
    o.emissao = QDate(2025, 3, 14);
    // Prints the rows to a PDF and returns its text through pdftotext, which has to be installed;
    // "-layout" keeps the columns and "-" sends the text to standard output. The options are
    // captured by reference, so changes to o below affect later calls.
    auto texto = [&](const QList<LinhaRetorno>& linhas, const char* nome) {
        const QString arquivo = dir.filePath(QString::fromLatin1(nome));
        RelBaixaAutomaticaTitulos::Documento(linhas, baixa.Log, o).savePdf(arquivo);
        return rodar("pdftotext", {"-layout", arquivo, "-"});
    };
    const QString todos = texto(baixa.Filtradas(false), "todos.pdf");
    EXPECT_TRUE(todos.contains("Análise do Retorno Bancário")) << todos.toStdString();
    EXPECT_FALSE(todos.contains("Somente Rejeitados"));
    for (const char* t : {"EMPRESA MODELO LTDA", "Usuário: MARIA", "Data Arquivo: 13/03/2025", "Emissão: 14/03/2025",
                          "Total Ocorrência: 06", "Total Ocorrência: 02", "Total Ocorrência: 03",
                          "Banco/Ag/CC/Carteira: 999 / 0057 / 12345 / 109", "Títulos: 2", "Títulos Baixados: 1",
                          "Total de Títulos: 4", "Total de Títulos Baixados: 1", "Legenda:", "06-OCORRENCIA 06",
                          "Título não localizado no sistema.", "Valor pago diferente", "02.Entrada Confirmada"})
        EXPECT_TRUE(todos.contains(QString::fromUtf8(t))) << t;
    // Group 06: documents 100.00 + 50.00, paid 100.00 + 49.99; overall with 60.00 and 123.45.
    EXPECT_TRUE(todos.contains("150,00")) << todos.toStdString();
    EXPECT_TRUE(todos.contains("149,99"));
    // 100.00 + 50.00 + 60.00 + 123.45 = 333.45, the documents of all four records whether settled
    // or not.
    EXPECT_TRUE(todos.contains("333,45"));
    EXPECT_EQ(todos.count("06-OCORRENCIA 06"), 3);  // two rows and the legend once
    EXPECT_FALSE(todos.contains("Log de Pesquisa:"));

    o.exibirLog = true;
    o.somenteRejeitados = true;
    const QString rejeitados = texto(baixa.Filtradas(true), "rejeitados.pdf");
    EXPECT_TRUE(rejeitados.contains("Análise do Retorno Bancário - Somente Rejeitados"));
    EXPECT_TRUE(rejeitados.contains("Log de Pesquisa:"));
    EXPECT_TRUE(rejeitados.contains("777"));
    // The short payment of 556 and the unknown 777 remain; the confirmed entry is filtered out
    // along with the settled title.
    EXPECT_TRUE(rejeitados.contains("Total de Títulos: 2"));
    EXPECT_FALSE(rejeitados.contains("02.Entrada Confirmada"));

    // A reprint counts again from zero.
    EXPECT_EQ(texto(baixa.Filtradas(false), "de-novo.pdf").count("Total de Títulos: 4"), 1);
}

}  // namespace kv::finance_collection::test
