// A whole period of the fiscal text file over rows the program's own saves
// wrote: a client registered through the client form, goods invoices saved
// by the invoice save (one cancelled through the cancellation, one of
// another company), the NF-e key as the NF-e signing stores it. Every line
// is compared byte for byte with one built here from the records' widths.

#include "NotaSaidaFixture.h"
#include "TextoFiscalArquivo.h"

#include "db/DataSet.h"
#include "invoicing/CancelamentoNotaSaida.h"
#include "nfe/NfeStatusWrite.h"
#include "registries/forms/TfrmCadClient.h"
#include "support/FormDriving.h"
#include "support/QStringPrinting.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using fiscal::GerarTextoFiscal;
using fiscal::PedidoTextoFiscal;

// A line built field by field: text cut or filled with blanks behind to its
// width, numbers zero-filled in front.
class Campos {
public:
    // The cut has to come first: leftJustified only pads, so a longer text would pass through
    // whole and shift every later field. "ABCD" at width 3 gives "ABC", and "RJ" at width 5 gives
    // "RJ" and three blanks. Widths count bytes, not characters.
    Campos& texto(const QByteArray& t, int largura)
    {
        b_ += t.left(largura).leftJustified(largura, ' ');
        return *this;
    }
    Campos& brancos(int largura) { return texto({}, largura); }
    // Amounts come in as whole numbers with two implied decimals, so 18'00 is 1800 and fills a
    // 6-wide field as 001800. Nothing is cut here: a number with more digits than its field makes
    // the line longer, which the length check at the end of the test reports.
    Campos& numero(qint64 n, int largura)
    {
        b_ += QByteArray::number(n).rightJustified(largura, '0');
        return *this;
    }
    Campos& zeros(int largura) { return numero(0, largura); }
    QByteArray linha() const { return b_; }

private:
    // Grows in call order, so the order of the chained calls is the order of the fields in the
    // record.
    QByteArray b_;
};

// Exactly 44 characters, the width of its field in the 21 line, so it is neither cut nor padded
// there.
const QByteArray kChave = "35240312345678000195550010000000301000000309";

class TextoFiscalPeriodoTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        // Runs first because the statements below build on its data: the update of nature 1 would
        // change no row, and raise no error, if that row were not there yet.
        NotaSaidaTest::SetUp();
        configuracaoEmpresa().EM_CLIENTECOD = QStringLiteral("0001");
        configuracaoEmpresa().caption = QStringLiteral("Korvane");
        users::configModulos().Usuario = 0;
        // The second company exists only to own invoice 32, which must stay out of the file.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 1)");
        // Set before any invoice is saved; the two 50 lines are expected with this nature marked
        // 'S' and the dipi family requested.
        exec("update NATUREZAOPE set NO_DIPI = 'S' where NO_REGISTRO = 1");
        // The items point to this product by its key 32. Its classification is stored with dots,
        // while the lines expected below carry it as bare digits: 8471.30.12 becomes 84713012.
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_TIPO, PR_CLASSFISCAL, PR_DESCRICAO) values (32, "
             "'0001', 'P', '8471.30.12', 'COMPUTADOR PORTATIL')");
    }

    // A company client typed into the client form and saved by its button.
    int clienteDoFormulario()
    {
        registries::TfrmCadClient f;
        f.show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        // The rights are handed over before the include button is clicked, so that the form starts
        // the new record with them in force.
        f.setDireitos(r);
        f.TBtnIncluirClick();
        // Taken while the new record is still being edited. It serves to find the saved row
        // afterwards and is the CFCODIGO the invoices are given.
        const int chave = f.chaveEmMaos();
        const auto edit = [&](const char* nome) { return test::control<QLineEdit>(f, nome); };
        // Fourteen digits are typed; the file holds them in 15 places with a zero in front,
        // 012345678000195.
        test::typeInto(edit("DBEdCNPJ"), "12345678000195");
        test::typeInto(edit("DBEdCL_RAZAO"), "ACME COMERCIO DE MAQUINAS LTDA");
        test::typeInto(edit("DBEdCL_FANTASIA"), "ACME");
        test::typeInto(edit("DBEdCL_ENDERECO"), "RUA DAS FLORES");
        test::typeInto(edit("DBEdCL_NUMERO"), "120");
        test::typeInto(edit("DBEdCL_BAIRRO"), "CENTRO");
        test::typeInto(edit("DBEdCL_CIDADE"), "NITEROI");
        test::control<QComboBox>(f, "DBCoBoCL_EST")->setCurrentText("RJ");
        test::typeInto(edit("DBEdCL_CEP"), "24020000");
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        test::typeInto(edit("DBEdCL_EMAIL"), "compras@acme.com.br");
        // Typed as day, month and year without separators, 15 March 2024, which is also how the 10
        // line writes it.
        test::typeInto(edit("DBEdCL_DATACAD"), "15032024");
        f.BtnGravarClick();
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns int. If the row is missing, the text of the last message box tells
        // why the save refused.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from CLIENTES where CFCODIGO = %1").arg(chave)).toInt(), 1)
            << boxes_->last().text.toStdString();
        return chave;
    }

    // Two goods items of 100,00 at 18 % with ST at 18 % over a base of 140,00,
    // freight 5,00, insurance 1,50 and other expenses 0,25 each.
    void itensComSubstituicao()
    {
        // Both items are identical, so each sum in the 21 line is twice an item's value and the
        // two 25 lines differ only in the item number. The rtIcms "010" shows up there as origin 0
        // and situation 10.
        for (int i = 0; i < 2; ++i)
            adicionarItem({.rtIcms = "010"}, [](db::DataSet& it) {
                it.setValue("PR_REGISTRO", 32);
                it.setValue("IT_PRODUTO", "NB14");
                it.setValue("IT_UNIDADE", "PC");
                // 2 x 50,00 gives the 100,00 of goods that the 25 and 50 lines expect for each
                // item.
                it.setValue("IT_QUANTIDADE", 2.0);
                it.setValue("IT_VLRUNITARIO", dec("50"));
                it.setValue("IT_ALQSUBSICMS", dec("18"));
                it.setValue("IT_VLRBASESUBS", dec("140"));
                // Agrees with the other values: 18 % of 140,00 is 25,20, less the item's own ICMS
                // of 18,00 leaves 7,20.
                it.setValue("IT_VLRICMSSUBS", dec("7.2"));
                it.setValue("IT_VLRFRETE", dec("5"));
                it.setValue("IT_VLRSEGURO", dec("1.5"));
                it.setValue("IT_VLROUTRASDESP", dec("0.25"));
            });
    }

    // Saves one invoice for whichever company the configuration names at the time, so the caller
    // switches CECODEMP before the call. Returns the invoice's record key, which the NF-e write
    // needs.
    int salvar(int numero, const char* serie, int cliente)
    {
        // A new data module for each invoice, so nothing of the one saved before carries over; the
        // assignment destroys the old one.
        dm = std::make_unique<invoicing::TdmNotaSaida>();
        novaNota();
        h().setValue("NF_NUMERO", numero);
        h().setValue("NF_SERIE", QString::fromLatin1(serie));
        h().setValue("CFCODIGO", cliente);
        // Issue and exit fall on different days so that swapped fields would show: the 21 line has
        // the exit, 06032024, before the issue, 05032024. The times do not appear in it.
        h().setValue("NF_DTAEMISSAO", QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
        h().setValue("NF_DTASAIDA", QDateTime(QDate(2024, 3, 6), QTime(8, 0)));
        h().setValue("NF_FRETE", "N");
        // These flags decide the invoice total. Freight and other expenses are added and insurance
        // is not: 200,00 + 10,00 + 0,50 = 210,50, where the insurance would have made it 213,50.
        h().setValue("NF_SOMAFRETE", "S");
        h().setValue("NF_SOMAOUTRAS", "S");
        h().setValue("NF_SOMASEGURO", "N");
        itensComSubstituicao();
        // The key is read while the new invoice is still the current one in dm, before the save
        // runs.
        const int registro = dm->registroNota();
        gravar();
        return registro;
    }
};

TEST_F(TextoFiscalPeriodoTest, AMonthOfSavedInvoicesWritesEveryRecordByTheWidthsOfItsFields)
{
    // The client comes first, since all three invoices carry its key.
    const int cliente = clienteDoFormulario();
    // The valid invoice: a 4-character series, its NF-e key as the signing stores it.
    const int nota = salvar(30, "ABCD", cliente);
    // Written after the save because it updates the row the save created, found by its key.
    nfe::gravarColunasNfe(nota, {{"NFE_ID", QString::fromLatin1(kChave)}});
    // One cancelled by the cancellation, one of the other company.
    salvar(31, "1", cliente);
    // The answer is lined up before the call, as the confirmation is asked inside the cancellation
    // and nobody is there to click.
    boxes_->reply(MessageButton::Yes);
    invoicing::PedidoCancelamento c;
    c.empresa = "0001";
    c.serie = "1";
    c.numero = "31";
    c.tipo = "M";
    c.motivo = "ERRO DE DIGITACAO";
    // Stops the test here if the cancellation fails: invoice 31 would still be valid, and the
    // comparisons below would then fail for a reason that has nothing to do with the layout.
    ASSERT_TRUE(invoicing::CancelarNotaSaida(c).cancelada) << boxes_->last().text.toStdString();
    // Invoice 32 has the same client, dates and items as the others, so only its company can keep
    // it out. The configuration goes back to 0001 before the file is generated.
    configuracaoEmpresa().CECODEMP = "0002";
    salvar(32, "1", cliente);
    configuracaoEmpresa().CECODEMP = "0001";

    PedidoTextoFiscal p = PedidoMarco2024(home());
    p.clientes = p.mercantil = p.dipi = true;
    // The return value is the number of lines written: one 10, one 13, one 21, two 25 and two 50.
    // Both counts are asserted so that the loop below cannot index past the end of the list.
    ASSERT_EQ(GerarTextoFiscal(p), 7);
    const QList<QByteArray> l = LinhasDoArquivo(p.destino);
    ASSERT_EQ(l.size(), 7);

    const QByteArray r10 = Campos()
                               .texto("10", 2)
                               .texto("15032024", 8)
                               .texto("012345678000195", 15)
                               .texto("ISENTO", 20)
                               .texto("ACME", 15)
                               .texto("ACME COMERCIO DE MAQUINAS LTDA", 35)
                               .texto("NITEROI", 20)
                               .texto("RJ", 2)
                               .brancos(5)
                               .brancos(5)  // no accounting account
                               .texto("BRA", 3)  // the form's default country
                               .brancos(20)
                               .brancos(12)
                               .texto("RUA DAS FLORES", 35)
                               .texto("120", 5)
                               .texto("CENTRO", 20)
                               .texto("24020000", 8)
                               .brancos(3 * 14)
                               .texto("compras@acme.com.br", 40)
                               // The collection and delivery addresses the save makes of the main one.
                               .texto("RUA DAS FLORES", 35).texto("120", 5).texto("CENTRO", 20).texto("24020000", 8)
                               .texto("NITEROI", 20).texto("RJ", 2)
                               .texto("RUA DAS FLORES", 35).texto("120", 5).texto("CENTRO", 20).texto("24020000", 8)
                               .texto("NITEROI", 20).texto("RJ", 2)
                               .zeros(17)
                               .texto("A", 1)
                               .brancos(6)
                               .brancos(20)
                               .texto("C", 1)
                               .texto("N", 1)
                               .linha();
    // Both items sell product 32, yet it is described once. The 12-wide classification is padded
    // with four blanks here, while the 25 and 50 lines give it exactly 8 places.
    const QByteArray r13 = Campos()
                               .texto("13", 2)
                               .zeros(9)
                               .zeros(4)
                               .texto("84713012", 12)
                               .texto("COMPUTADOR PORTATIL", 30)
                               .brancos(4)
                               .zeros(6)
                               .zeros(6)
                               .zeros(6)
                               .zeros(6)
                               .zeros(18)
                               .linha();
    // One line at 18 % for both items: total 200,00 + freight 10,00 + other
    // expenses 0,50 (both added to the total, the insurance not); base
    // 2 x 100,00; ICMS 2 x 18,00; ST base 2 x 140,00 at the items' rate of
    // 18 % (not their sum), ST 2 x 7,20; then the NF-e key, the number twice,
    // freight mode N, freight 2 x 5,00, insurance 2 x 1,50, no discount,
    // other expenses 2 x 0,25.
    const QByteArray r21 = Campos()
                               .texto("21", 2)
                               .texto("510200", 6)
                               .texto("012345678000195", 15)
                               .brancos(6)
                               .texto("RJ", 2)
                               .numero(30, 9)
                               .numero(30, 9)
                               .texto("ABC", 3)
                               .texto("NF", 4)
                               .texto("06032024", 8)
                               .texto("05032024", 8)
                               .numero(200'00 + 10'00 + 50, 18)
                               .numero(2 * 100'00, 18)
                               .numero(18'00, 6)
                               .numero(2 * 18'00, 18)
                               .zeros(18)
                               .zeros(18)
                               .zeros(18)  // no IPI
                               .zeros(6)
                               .zeros(18)
                               .zeros(18)
                               .zeros(18)
                               .zeros(18)
                               .numero(2 * 140'00, 18)
                               .numero(18'00, 6)
                               .numero(2 * 7'20, 18)
                               .zeros(18)
                               .brancos(40)
                               .zeros(18)
                               .texto("C", 1)
                               .brancos(19)
                               .texto(kChave, 44)
                               .numero(30, 9)
                               .numero(30, 9)
                               .brancos(2 + 1 + 1 + 2 + 1 + 2 + 1 + 2)
                               .texto("N", 1)
                               .brancos(2)
                               .numero(2 * 5'00, 18)
                               .numero(2 * 1'50, 18)
                               .zeros(18)
                               .numero(2 * 25, 18)
                               .brancos(40)
                               .zeros(18)
                               .linha();
    // A function of the item number, the one field in which the two lines differ. Quantities also
    // carry two decimals, so 2 is written as 200, and 5102'00 produces the same digits as the text
    // 510200 in the 21 and 50 lines.
    const auto r25 = [](int item) {
        return Campos()
            .texto("25", 2)
            .zeros(4)
            .zeros(9)
            .zeros(6)
            .zeros(6)                // origin 0
            .numero(10, 6)           // situation 10
            .texto("PC", 6)
            .numero(2'00, 18)        // quantity 2
            .numero(50'00, 18)
            .numero(100'00, 18)
            .numero(18'00, 6)
            .zeros(6)
            .zeros(18)
            .zeros(18)
            .zeros(3)
            .numero(5'00, 18)
            .numero(140'00, 18)
            .numero(18'00, 6)
            .numero(7'20, 18)
            .numero(5102'00, 6)
            .numero(100'00, 18)
            .numero(item, 4)
            .texto("84713012", 8)
            .numero(18'00, 18)
            .zeros(36)
            .zeros(18)
            .zeros(36)
            .zeros(6)
            .zeros(18)
            .texto("0", 1)
            .brancos(4)
            .numero(1'50, 18)
            .zeros(18)
            .texto("1", 1)
            .texto("0000", 4)
            .zeros(6 * 18)
            .linha();
    };
    // Holds no item number, so two equal items give two equal lines. The amount is the goods value
    // alone, 100,00, without freight or expenses, and the line ends with the year and the month.
    const QByteArray r50 = Campos()
                               .texto("50", 2)
                               .numero(30, 9)
                               .texto("ABC", 3)
                               .texto("012345678000195", 15)
                               .texto("510200", 6)
                               .texto("84713012", 8)
                               .brancos(3)
                               .texto("COMPUTADOR PORTATIL", 65)
                               .numero(100'00, 18)
                               .texto("2024", 4)
                               .texto("03", 2)
                               .linha();
    // The order is part of what is checked: client, product, the invoice followed by its items,
    // then the 50 lines.
    const QByteArray esperado[] = {r10, r13, r21, r25(1), r25(2), r50, r50};
    // Written out as plain numbers so that a wrong width in the builders above is caught on its
    // own, apart from any difference in content. The 13 line, for one, is 2 + 9 + 4 + 12 + 30 + 4
    // + 4 x 6 + 18 = 103.
    const int comprimentos[] = {538, 103, 609, 526, 526, 135, 135};
    for (int i = 0; i < 7; ++i) {
        // Adds the line's index to each failure message, since both checks sit in a loop that goes
        // on after a mismatch.
        SCOPED_TRACE(i);
        EXPECT_EQ(esperado[i].size(), comprimentos[i]);
        // Latin-1 turns each byte into one character, so this is still a byte comparison, but a
        // failure prints readable text.
        EXPECT_EQ(QString::fromLatin1(l[i]), QString::fromLatin1(esperado[i]));
    }
}

}  // namespace
}  // namespace kv::test
