/*
 * Follows a payment bordero from the choice of titles to the printed page. MontarBordero filters
 * and totals a list, GravarBordero stores the next number on the chosen titles, and
 * TitulosDoBordero reads those titles back for RelBordero to print. The tests share daLista, which
 * puts each title both in the database and in a struct, because the first step works on the list
 * and the later ones on stored rows.
 */
#include "RetornoFixture.h"

#include "finance/bankfiles/Bordero.h"
#include "finance/bankfiles/RelBordero.h"

#include <gtest/gtest.h>

namespace kv::finance::bankfiles::test {

namespace {

class BorderoTest : public RetornoFixture {
protected:
    // Changing the returned struct does not touch the stored row, so a test can spoil a list entry
    // and leave the database as it was.
    TituloRemessa daLista(int registro, const char* valor, const QString& tipo = "0001")
    {
        // The row points to its type by a key, 7 or 8, while the struct carries the code itself;
        // the two must agree for the numbering tests.
        tituloPagar(registro, valor, 45, tipo == "0001" ? 7 : 8);
        TituloRemessa t;
        t.TI_REGISTRO = registro;
        t.TI_VLRTITULO = Decimal::fromString(valor);
        t.TP_CODIGO = tipo;
        t.TP_PAGAMENTO = CompensacaoNormal;
        t.Barra_Certa = "S";
        return t;
    }
    QString bordero(int titulo) { return coluna(titulo, "CODBORDERO"); }
};

TEST_F(BorderoTest, TheListLeavesOutRejectedTitlesButTheyCountInTheTypes)
{
    // With nothing rejected, 10.00 + 20.00 + 30.00 gives 60.00 and the order of the list is kept.
    QList<TituloRemessa> l{daLista(1, "10.00"), daLista(2, "20.00"), daLista(3, "30.00")};
    ListaBordero b = MontarBordero(l);
    EXPECT_EQ(b.titulos, (QList<int>{1, 2, 3}));
    EXPECT_EQ(b.total, Decimal::fromString("60.00"));
    EXPECT_FALSE(b.tiposDiferentes);

    l[1].Barra_Certa = "N";  // a boleto whose typed line failed
    l[2].PINTA = "S";        // rejected by the portfolio
    TituloRemessa outroTipo = daLista(4, "40.00", "0002");
    outroTipo.PINTA = "S";
    TituloRemessa ted = daLista(5, "5.00");
    ted.TP_PAGAMENTO = Ted;
    ted.Barra_Certa = "N";  // not a boleto: its typed line does not matter
    TituloRemessa semTipo = daLista(6, "6.00");
    semTipo.TP_CODIGO.clear();
    l << outroTipo << ted << semTipo;
    b = MontarBordero(l);
    // Titles 1 and 5 remain, so the total is 10.00 + 5.00. Title 6 falls out for its empty type
    // although its typed line is marked right.
    EXPECT_EQ(b.titulos, (QList<int>{1, 5}));
    EXPECT_EQ(b.total, Decimal::fromString("15.00"));
    // Both remaining titles are of type 0001, so the difference can only have come from a title
    // that was left out.
    EXPECT_TRUE(b.tiposDiferentes);
}

TEST_F(BorderoTest, EachBorderoOfATypeGetsTheNextNumber)
{
    const QList<TituloRemessa> l{daLista(1, "10.00"), daLista(2, "20.00"), daLista(3, "30.00")};
    // A number is the four characters of the type and a sequence of six digits. Asking for the
    // next one reserves nothing: the save below gets the same number.
    EXPECT_EQ(ProximoNumeroBordero("0001", "0001"), "0001000001");
    const QString primeiro = GravarBordero("0001", "0001", MontarBordero(l).titulos);
    EXPECT_EQ(primeiro, "0001000001");
    for (int t : {1, 2, 3})
        EXPECT_EQ(bordero(t), primeiro) << t;
    // Title 2 already has a number and is simply moved to the new bordero; title 1 keeps the old
    // one.
    EXPECT_EQ(GravarBordero("0001", "0001", {2}), "0001000002");
    EXPECT_EQ(bordero(1), "0001000001");
    EXPECT_EQ(bordero(2), "0001000002");
    // Another type and another company keep their own sequences.
    daLista(4, "1.00", "0002");
    // The first argument is the type and the second the company, as these two expectations show.
    EXPECT_EQ(GravarBordero("0002", "0001", {4}), "0002000001");
    EXPECT_EQ(ProximoNumeroBordero("0001", "0002"), "0001000001");
    // Stored numbers of other shapes: a bare figure after the type counts
    // by its value, text after it is left out.
    exec("UPDATE FORTITULOS SET CODBORDERO = '00017' WHERE TI_REGISTRO = 3");
    // After the type 0001 only the figure 7 is left, which beats the 2 of title 2, so the next is
    // 8.
    EXPECT_EQ(ProximoNumeroBordero("0001", "0001"), "0001000008");
    exec("UPDATE FORTITULOS SET CODBORDERO = '0001ABC' WHERE TI_REGISTRO = 3");
    // With ABC ignored, the highest is title 2's again, and 2 + 1 gives 3.
    EXPECT_EQ(ProximoNumeroBordero("0001", "0001"), "0001000003");
}

TEST_F(BorderoTest, MoreTitlesThanOneInListTakes)
{
    // The block creates keys 1000 to 2699, which is 1700 rows and more than the 1500 values
    // Firebird has traditionally taken in one IN list. The loop below must keep the same bounds.
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 2700) DO BEGIN "
         "INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_VLRTITULO, TI_BAIXADO, TP_REGISTRO) "
         "VALUES (:I, '0001', 2, 1, 'N', 7); I = I + 1; END END");
    QList<int> chaves;
    for (int i = 1000; i < 2700; ++i)
        chaves << i;
    const QString numero = GravarBordero("0001", "0001", chaves);
    // Counting by the number proves that the whole list got one bordero and was not split into
    // several.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORTITULOS WHERE CODBORDERO = '" + numero + "'").toInt(), 1700);
    EXPECT_EQ(TitulosDoBordero(chaves).size(), 1700);
}

TEST_F(BorderoTest, ThePaymentDateMustBeADate)
{
    EXPECT_EQ(DataPagamentoBordero("20/12/2026"), QDate(2026, 12, 20));
    // The cases are an empty text, an input mask left blank, a day the calendar lacks and a real
    // date in another notation.
    for (const char* texto : {"", "  /  /    ", "31/02/2026", "2026-12-20"})
        EXPECT_EQ(falha([&] { DataPagamentoBordero(texto); }).second, "Data Inválida.") << texto;
}

TEST_F(BorderoTest, BothLayoutsReadBackFromTheirPdf)
{
    daLista(1, "1234.56");
    daLista(2, "100.00");
    // Ties title 1 to supplier account 1 of the base fixture, the source of agency 3210 and
    // account 445566 checked below.
    exec("UPDATE FORTITULOS SET FB_REGISTRO = 1 WHERE TI_REGISTRO = 1");
    RelBordero rel;
    rel.SubTitulo = "BOLETOS";
    rel.EmpresaBordero = "KORVANE DISTRIBUIDORA";
    rel.NomeBanco = "BANCO 341";
    // The account and its digit are joined without a separator: 0012345 and 6 print as 00123456.
    rel.AgenciaConta = RelBordero::TextoAgenciaConta("0321", "0012345", "6");
    rel.NumeroBordero = "0001000001";
    rel.dataPagamento = QDate(2026, 12, 20);
    rel.data = QDate(2026, 12, 16);
    const QList<TituloBordero> titulos = TitulosDoBordero({2, 1});
    ASSERT_EQ(titulos.size(), 2);
    EXPECT_EQ(titulos[0].BC_CODIGO, "001");  // the supplier account's bank, zero-filled
    EXPECT_EQ(titulos[0].CT_AGENCIA, "3210");

    // The total is 1234.56 + 100.00 = 1334.56, expected both in figures and in words.
    const QString um = textoPdf(rel.Documento(titulos));
    for (const char* esperado :
         {"AUTORIZAÇÃO PARA PAGAMENTO DE COMPROMISSOS", "BOLETOS", "FOLHA : 1", "EMISSÃO : 16/12/2026",
          "BORDERO   : 0001000001", "BANCO : BANCO 341", "AGENCIA: 0321 - C/C 00123456", "PC BANCO", "Nº CONTA",
          "BENEFICIÁRIO", "CNPJ/CPF", "445566", "20/12/2026", "1.234,56", "100,00", "TOTAL GERAL.....", "1.334,56",
          "um mil, trezentos e trinta e quatro reais e cinquenta e seis centavos",
          "AUTORIZAMOS V.SAS. A PAGAR OS TITULOS ACIMA RELACIONADOS EM NOSSA",
          "CONTA MOVIMENTO NO DIA 20/12/2026 PELO VALOR ACIMA TOTALIZADO.", "KORVANE DISTRIBUIDORA"})
        // Spacing as pdftotext lays it out varies with the font's metrics: words and their order are what count.
        EXPECT_TRUE(um.simplified().contains(QString::fromUtf8(esperado).simplified(), Qt::CaseInsensitive))
            << esperado << "\n" << um.toStdString();

    // The same object and titles are printed again with only the layout switched. The texts of
    // this one are compared as they are, so their spacing and letter case count.
    rel.modelo = RelBordero::Modelo::CodigoBarras;
    const QString dois = textoPdf(rel.Documento(titulos));
    for (const char* esperado :
         {"PC BENEFICIÁRIO", "CÓDIGO DE BARRAS", "03391234512345678901234567890123411110000015025",
          "AUTORIZAMOS V.SAS. A EMITIREM ORDEM DE PAGAMENTO, DOC OU TED PAGAR OS BANCOS",
          "CONTAS ACIMA. DOS TITULOS RESPECTIVOS DEBITANDO EM NOSSA C/CORRENTE",
          "NUM.: 0001000001 NO DIA 20/12/2026 PELO VALOR ACIMA TOTALIZADOCONTAS ACIMA..", "1.334,56"})
        EXPECT_TRUE(dois.contains(QString::fromUtf8(esperado))) << esperado << "\n" << dois.toStdString();
}

}  // namespace

}  // namespace kv::finance::bankfiles::test
