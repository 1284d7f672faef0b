/*
 * Drives the two forms as a user would: one writes a remittance from the titles in the database,
 * the other settles titles from a return. The return is assembled from fields cut out of the
 * remittance just written, so the settlement has to recognise the numbers the program itself
 * issued. Two helpers operate the forms, while modal dialogs are recorded by name and the result
 * rows are kept for the checks. The last test calls the numbered writer directly, to show that the
 * bank's file number moves only together with a written file.
 */
#include "BoletoFixture.h"
#include "RecordText.h"

#include "common/Formatting.h"
#include "finance/collection/ArquivoRemessa.h"
#include "finance/collection/CnabRegistro.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"
#include "finance/collection/forms/TFRMBaixaAutomaticaTitulos.h"
#include "finance/collection/forms/TFRMPrintBoleto.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kv::finance_collection::test {

// The boleto form writes the bank's remittance file and the return form
// settles from the bank's answer, with the built-in modules of one bank of
// each layout.
class CnabRunTest : public BoletoFixture {
protected:
    void SetUp() override
    {
        BoletoFixture::SetUp();
        BankModules::restaurar();
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (7, "
             "'0001', '0007', 'COBRANCA', 'S')");
        // Takes the place of the modal loop: it notes the dialog's class name and returns 0 at
        // once, so no dialog waits for input.
        ModalRunner::setDriver([this](QDialog& d) {
            dialogos << d.metaObject()->className();
            return 0;
        });
    }
    void TearDown() override
    {
        // The driver captures this fixture, so it is removed before the fixture goes away; a later
        // dialog would otherwise call into a destroyed object.
        ModalRunner::setDriver({});
        BoletoFixture::TearDown();
    }
    // The remittance of every open title of account 1 through the form.
    QStringList remessa(const QString& nome)
    {
        // The lines returned are read back from disk, so the tests check the file itself. The
        // EXPECT checks do not stop the helper: after a failed run the read is still attempted.
        TFRMPrintBoleto f;
        f.show();
        kv::test::typeInto(f.edtConta, "1");
        kv::test::leaveEdit(f.edtConta);
        f.rgRemessa->click();
        f.edtArquivo->setText(home() + "/" + nome);
        f.BtnImprimir->click();
        EXPECT_TRUE(textos().contains("Arquivo gerado com sucesso.")) << textos().join("|").toStdString();
        // The remittance list is previewed once the file is written.
        EXPECT_TRUE(dialogos.join("|").contains("TFrmQckrptPreview")) << dialogos.join("|").toStdString();
        boxes_->clear();
        return ArquivoRemessa::Ler(home() + "/" + nome);
    }
    void baixar(const QString& arquivo)
    {
        TFRMBaixaAutomaticaTitulos f;
        f.show();
        kv::test::typeInto(f.edtArquivo, arquivo);
        kv::test::typeInto(f.edtTipo, "7");
        kv::test::leaveEdit(f.edtTipo);
        f.BtnBaixa->click();
        // Copied into the fixture because the form ends with this function, while the tests read
        // the rows afterwards.
        linhas = f.baixa().Linhas;
    }
    int numeroArquivo(int banco)
    {
        // The column holds the number the next file will take: writing file 5 leaves 6 here.
        return scalar(QStringLiteral("SELECT BC_NUMEROARQUIVO FROM BANCOS WHERE BC_CODIGO = %1").arg(banco)).toInt();
    }
    // Class names with their namespace, in the order the dialogs opened, gathered over the whole
    // test. A remittance followed by a return leaves two previews.
    QStringList dialogos;
    QList<LinhaRetorno> linhas;
};

TEST_F(CnabRunTest, Bank237FromRemittanceToSettlement)
{
    conta(1, 237, "09", "4567890");
    exec("UPDATE CONTAS SET CT_NOSSONUMERO = 40 WHERE CT_REGISTRO = 1");
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00");
    titulo(11, 1, "1002", QDate(2025, 3, 11), "250.00");
    const QStringList l = remessa("CB0503A1.REM");
    // A header, one record for each of the two titles, and a trailer.
    ASSERT_EQ(l.size(), 4);
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), 400);
    EXPECT_EQ(campo(l[0], 77, 79), "237");
    EXPECT_EQ(campo(l[0], 111, 117), "0000005");  // the bank's file number
    EXPECT_EQ(numeroArquivo(237), 6);
    EXPECT_EQ(campo(l[1], 38, 41), "1001");
    // campo() takes the first and last column, one-based and both included: 127 to 139 is 13
    // digits, so 100.00 reads 0000000010000.
    EXPECT_EQ(campo(l[1], 127, 139), "0000000010000");
    EXPECT_EQ(campo(l[2], 127, 139), "0000000025000");
    EXPECT_EQ(campo(l[3], 1, 1), "9");
    // The number written is the one the title keeps (with its digit).
    const QString aviso10 = aviso(10);
    // Stops here if the title was given no number, as the comparison and the return below rely on
    // it.
    ASSERT_FALSE(aviso10.isEmpty());
    EXPECT_EQ(SemZerosEsquerda(campo(l[1], 71, 82)), aviso10);

    // The bank settles the first title and rejects the second.
    const QString ret = home() + "/CB1303A1.RET";
    // The account and the nosso números are copied from the remittance, as a bank echoes them.
    // Title 1001 comes back as 06 with 100.00 paid and a fee of 1.45, title 1002 as 03 with a
    // reason at column 319.
    ArquivoRemessa::Gravar(
        ret, {registro(400, {{1, "02RETORNO01COBRANCA"}, {27, campo(l[0], 27, 46)}, {77, "237BRADESCO"},
                             {95, "130325"}, {395, "000001"}}),
              registro(400, {{1, "1"}, {21, campo(l[1], 21, 37)}, {38, "1001"}, {71, campo(l[1], 71, 82)},
                             {109, "06"}, {111, "120325"}, {117, "1001"}, {147, "100325"},
                             {153, "0000000010000"}, {176, "0000000000145"}, {254, "0000000010000"},
                             {296, "130325"}, {395, "000002"}}),
              registro(400, {{1, "1"}, {21, campo(l[2], 21, 37)}, {38, "1002"}, {71, campo(l[2], 71, 82)},
                             {109, "03"}, {111, "120325"}, {117, "1002"}, {147, "110325"},
                             {153, "0000000025000"}, {319, "0001"}, {395, "000003"}}),
              registro(400, {{1, "9"}, {395, "000004"}})});
    baixar(ret);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(scalar("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "S");
    EXPECT_EQ(scalar("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 11").toString(), "N");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BANCOMOV WHERE MB_TIPO = 'C' AND MB_VALOR = 1.45").toInt(), 1);
    // The rejected row is expected first although the file gives the settlement first, so an index
    // into linhas is not the position in the file.
    EXPECT_EQ(linhas[0].CodOcorrencia, "03");
    EXPECT_EQ(linhas[0].Rejeitado, "S");
    // The remittance list and the return report.
    EXPECT_EQ(dialogos.count("kv::ui::TFrmQckrptPreview"), 2);
}

TEST_F(CnabRunTest, Bank001FromRemittanceToSettlement)
{
    conta(1, 1, "17", "1234567");
    exec("UPDATE CONTAS SET CT_NOSSONUMERO = 40 WHERE CT_REGISTRO = 1");
    titulo(10, 1, "1001", QDate(2025, 3, 10), "100.00");
    const QStringList l = remessa("001050301.TXT");
    ASSERT_EQ(l.size(), 6);  // header, lot, P, Q, lot trailer, trailer
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), 240);
    EXPECT_EQ(campo(l[0], 158, 163), "000005");
    EXPECT_EQ(numeroArquivo(1), 6);
    EXPECT_EQ(campo(l[2], 14, 14), "P");
    // The nosso número opens with the seven digits given to conta(), which come ahead of the
    // title's own sequence.
    EXPECT_EQ(campo(l[2], 38, 44), "1234567");
    EXPECT_EQ(campo(l[3], 34, 51), "CLIENTE PAGADOR SA");
    // Two fields side by side: six digits for the number of titles, 000001, and 17 for their total
    // in cents, 100.00.
    EXPECT_EQ(campo(l[4], 24, 46), "00000100000000000010000");

    const QString ret = home() + "/IEDCBR1303.RET";
    const QString banco = "001";
    // Header columns 33 to 72 and the account and nosso número of segment P return unchanged. One
    // T and U pair describes the single title, hence the one row expected below.
    ArquivoRemessa::Gravar(
        ret, {registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {33, campo(l[0], 33, 52)}, {53, campo(l[0], 53, 72)},
                             {143, "2"}, {144, "13032025"}}),
              registro(240, {{1, banco}, {4, "0001"}, {8, "1"}}),
              registro(240, {{1, banco}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"},
                             {18, campo(l[2], 18, 37)}, {38, campo(l[2], 38, 57)}, {59, "1001"}, {74, "10032025"},
                             {82, "000000000010000"}, {133, "2"}, {134, "098765432000198"}}),
              registro(240, {{1, banco}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"},
                             {78, "000000000010000"}, {138, "12032025"}, {146, "13032025"}}),
              registro(240, {{1, banco}, {4, "0001"}, {8, "5"}}), registro(240, {{1, banco}, {4, "9999"}, {8, "9"}})});
    baixar(ret);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].TI_Baixado, "S") << linhas[0].MSG.toStdString();
    EXPECT_EQ(scalar("SELECT TI_BAIXADO FROM CLITITULOS WHERE TI_REGISTRO = 10").toString(), "S");
}

}  // namespace kv::finance_collection::test

namespace kv::finance_collection::test {

TEST_F(CnabRunTest, TheFileNumberMovesOnlyWithAWrittenFileAndNeverTwice)
{
    conta(1, 237, "09", "4567890");
    // Built by hand and not through the form, so that the test can choose the file number it
    // passes in.
    TgbCobranca c;
    c.NomeArquivo = home() + "/CB0503A2.REM";
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.setCodigo(237);
    t.Cedente.ContaBancaria.CodigoAgencia = "1234";
    t.Cedente.ContaBancaria.NumeroConta = "56789";
    t.Carteira = "09";
    t.CodCedenteBanco = "4567890";
    t.Cedente.NumeroCPFCGC = "12345678000195";
    t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "12345678909";
    t.NossoNumero = "91";
    t.NumeroDocumento = "1001";
    t.DataVencimento = QDate(2025, 3, 10);
    t.ValorDocumento = Decimal::fromString("10.00");
    c.Adicionar(t);

    // Another station wrote file 5 meanwhile: this run's number is stale.
    exec("UPDATE BANCOS SET BC_NUMEROARQUIVO = 6 WHERE BC_CODIGO = 237");
    // Caught here, not with EXPECT_THROW, because the message must also name the refused number.
    try {
        ArquivoRemessa::GerarRemessaNumerada(c, "237", 1, 5);
        ADD_FAILURE() << "a stale number was used";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("número de arquivo 5")) << e.what();
    }
    // Both refusals have to come before the successful call: once the file exists, its absence can
    // no longer be checked.
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    EXPECT_EQ(numeroArquivo(237), 6);

    // A value that does not fit: no file, the number stays.
    TgbCobranca grande = c;
    // In cents this is 16 digits for a field of 13, whose largest value is 99999999999.99. The
    // change is made on a copy with the same file name, which leaves c usable for the last call.
    grande.Titulos[0].ValorDocumento = Decimal::fromString("99999999999999.99");
    EXPECT_THROW(ArquivoRemessa::GerarRemessaNumerada(grande, "237", 1, 6), CampoNaoCabe);
    EXPECT_FALSE(QFile::exists(c.NomeArquivo));
    EXPECT_EQ(numeroArquivo(237), 6);

    // The number passed now equals the stored one and the value fits, so the file is written and
    // the counter goes from 6 to 7. The failed attempt with 6 did not use the number up.
    ArquivoRemessa::GerarRemessaNumerada(c, "237", 1, 6);
    EXPECT_TRUE(QFile::exists(c.NomeArquivo));
    EXPECT_EQ(numeroArquivo(237), 7);
}

}  // namespace kv::finance_collection::test
