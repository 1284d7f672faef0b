/*
 * Checks how a rental contract is built: order data becomes a list of marker and value pairs, and
 * those values replace the markers in an RTF template chosen by the number of items. The fixture
 * prepares one order, number 12, without items; each test adds the items and templates it needs.
 * Most checks go through valor(), which computes the contract afresh, so a change made in the
 * database shows in the next call. The last test works on RtfMarkers alone, without the order.
 */
#include "SalesFixture.h"
#include "sales/RentalContract.h"
#include "common/RtfMarkers.h"

#include <QDir>
#include <QFile>

namespace kv::sales {
namespace {

// The rental contract filled into fixture templates written by the test.
class RentalContractTest : public test::SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        pasta = home() + "/programa";
        QDir().mkpath(pasta);
        // The company's CNPJ is stored with 15 digits, a leading zero included, while the client's
        // has 14; both must print in the same 14-digit form.
        exec("UPDATE EMPRESAS SET EM_CIDADE = 'CAMPINAS', EM_CNPJ = '012345678000195', EM_INSCESTADUAL = '123', "
             "EM_ENDERECO = 'AV BRASIL', EM_NUMERO = '100', EM_LOC_CONTR_NOME = 'JOSÉ' WHERE CECODEMP = '0001'");
        exec("UPDATE CLIENTES SET CL_CNPJ = '12345678000195', CL_ENDERECO = 'RUA A', CL_NUMERO = '10', "
             "CL_CIDADE = 'LIMA', CL_EST = 'MG', CG_REGISTRO = NULL WHERE CFCODIGO = 1");
        // The base fixture gives client 1 a delivery address. Without this delete the fallback to
        // the client's own address would not be reached.
        exec("DELETE FROM CLI_EDENTREGA");
        exec("INSERT INTO PEDIDOVENDAS (PV_REGISTRO, CECODEMP, PV_NUMERO, CFCODIGO, FO_REGISTRO, PV_DTAEMISSAO, "
             "PV_VLRTOTALNF, PV_LOC_NUMCONTRATO, PV_QTDE_DIARIAS, PV_DTHR_INICIO, PV_DTHR_TERMINO, PV_FONE_ENTREGA, "
             "PV_CEL_ENTREGA) VALUES (300, '0001', 12, 1, 51, '2024-03-05', 1234.5, '77', 3, "
             "'2024-03-06 08:30:00', '2024-03-08 18:00:00', '3333-0000', '99999-0000')");
    }
    // The unit price is stored as 1 and the row points to product 71, priced 50, so a printed
    // amount shows which of the two prices was used.
    void item(int n, const char* produto, double qtde, const char* descricao = "BETONEIRA",
              const char* complemento = "")
    {
        insert("INSERT INTO PEDIDOVENDASITENS (PV_REGISTRO, IT_NUMERO, IT_PRODUTO, IT_DESCRICAO, IT_COMPL_DESCR, "
               "IT_QUANTIDADE, IT_VLRUNITARIO, PR_REGISTRO) VALUES (300, ?, ?, ?, ?, ?, 1, 71)",
               {n, produto, descricao, complemento, qtde});
    }
    // The file name comes from the item count, so a template written for one count is not found
    // for another.
    void modelo(int itens, const QByteArray& rtf)
    {
        QFile f(QDir(pasta).filePath(modeloContrato(itens)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    QString valor(const QString& marcador)
    {
        // An unknown marker fails the test, while a known one may have an empty value; the checks
        // for unused slots rely on this difference.
        for (const auto& [k, v] : valoresDoContrato(12, "0001").marcadores)
            if (k == marcador)
                return v;
        ADD_FAILURE() << marcador.toStdString();
        return {};
    }
    QString pasta;
};

TEST_F(RentalContractTest, SlotsFollowTheItems)
{
    item(1, "000100", 2.5);
    item(2, "000100", 1, "X");
    item(3, "000100", 1, "ANDAIME TUBULAR", " COM RODIZIOS, PISO METALICO E ESCADA DE ACESSO LATERAL");
    const ContratoLocacao c = valoresDoContrato(12, "0001");
    EXPECT_EQ(c.itens, 3);
    // Slots count from 0 and items from 1, so item 1 fills slot 0.
    EXPECT_EQ(valor("{[PRODUTO0]}"), "000100 - BETONEIRA");
    // Numbers are padded on the left to a fixed width, 7 characters here. The quantity 2.5 is cut
    // to 2, not rounded to 3, and the total below follows it: 2 x 50,00.
    EXPECT_EQ(valor("{[Q0]}"), "      2");
    // The product's current price (50,00), not the item's own, and the whole quantity.
    EXPECT_EQ(valor("{[UNIT0]}"), QString(15, ' ') + "50,00");
    EXPECT_EQ(valor("{[TOTAL0]}"), QString(10, ' ') + "100,00");
    // The complement is joined as it stands, its own leading space parting it from the
    // description, and the whole text is then cut at 60 characters.
    EXPECT_EQ(valor("{[PRODUTO2]}").size(), 60);
    EXPECT_EQ(valor("{[PRODUTO2]}"), "000100 - ANDAIME TUBULAR COM RODIZIOS, PISO METALICO E ESCAD");
    for (const char* vazio : {"{[PRODUTO3]}", "{[Q3]}", "{[UNIT9]}", "{[TOTAL9]}"})
        EXPECT_EQ(valor(vazio), "") << vazio;
    exec("UPDATE PRODUTOS SET PR_VLRVENDA = 60 WHERE PR_REGISTRO = 71");
    EXPECT_EQ(valor("{[TOTAL0]}").trimmed(), "120,00");
}

TEST_F(RentalContractTest, CompanyClientPeriodAndAddresses)
{
    EXPECT_EQ(valor("{[DATAPOREXTENSO]}"), "CAMPINAS, 5 de março de 2024");
    EXPECT_EQ(valor("{[1CNPJIE]}"), "CNPJ: 12.345.678/0001-95   IE: 123");
    // The client has no state registration, so the IE label is left out together with its value.
    EXPECT_EQ(valor("{[2CNPJIE]}"), "CNPJ: 12.345.678/0001-95");
    EXPECT_EQ(valor("{[PERIODOALOCACAO]}"), "06/03/2024 à 08/03/2024 (3 Diárias)");
    EXPECT_EQ(valor("{[HORATERMINO]}"), "18:00");
    EXPECT_EQ(valor("{[PROPOSTA]}"), "000012");
    EXPECT_EQ(valor("{[CELULARENTREGA]}"), "99999-0000");
    EXPECT_TRUE(valor("{[VALOREXTENSO]}").startsWith(" R$ 1.234,50 ("));
    // No delivery address: the client's own address is the delivery place; no billing address: "O Mesmo".
    EXPECT_EQ(valor("{[ENDERECOENTREGA]}"), "RUA A, 10 - LIMA/MG");
    EXPECT_EQ(valor("{[CORREPONDENCIA]}"), "O Mesmo");
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_ENDERECO, CB_NUMERO, CB_CIDADE, CB_ESTADO) VALUES "
         "(5, 1, 'RUA A', '10', 'LIMA', 'MG')");
    // A billing address equal to the client's own counts as none; a different street number is
    // enough to print it in full.
    EXPECT_EQ(valor("{[CORREPONDENCIA]}"), "O Mesmo");
    exec("UPDATE CLI_EDCOBRANCA SET CB_NUMERO = '99'");
    EXPECT_EQ(valor("{[CORREPONDENCIA]}"), "RUA A, 99 - LIMA/MG");
    exec("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_ENDERECO, CG_BAIRRO) VALUES (8, 1, 'RUA B', 'CENTRO')");
    // The new delivery address now wins over the client's own. Its missing number and city take
    // their separators with them.
    EXPECT_EQ(valor("{[ENDERECORETIRADA]}"), "RUA B - CENTRO");

    exec("UPDATE PEDIDOVENDAS SET PV_QTDE_DIARIAS = 1");
    // The end date is still stored, but a single day prints the start alone, and the noun turns
    // singular.
    EXPECT_EQ(valor("{[PERIODOALOCACAO]}"), "06/03/2024 (1 Diária)");
    EXPECT_EQ(cnpjAgrupado("12345678000195"), "12.345.678/0001-95");
}

TEST_F(RentalContractTest, TheTemplateIsFilledInItsOwnSource)
{
    item(1, "000100", 1);
    // The contract number's marker split by a bold group, an accent in a value, braces in another.
    modelo(1, "{\\rtf1\\ansi{\\fonttbl{\\f0 \\{[NOME]\\};}}\\f0 Contrato \\{[NUM{\\b CON}TRATO]\\} de "
              "\\{[NOME]\\}\\par \\{[PERIODOALOCACAO]\\} \\{[OBSERVACAO1]\\}}");
    exec("UPDATE PEDIDOVENDAS SET PV_OBSERVACAO = 'a{b}\\c'");
    const QString path = gerarContrato(pasta, 12, "0001");
    ASSERT_EQ(path, QDir(pasta).filePath("temp.rtf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The marker in the font table stays, as that group is not document text. For the split marker
    // the value goes where the marker began and the bold group is left empty, which keeps the
    // braces balanced. Accents become hexadecimal escapes, and braces or backslashes in a value
    // are escaped so that they cannot act as RTF.
    EXPECT_EQ(f.readAll(),
              QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 \\{[NOME]\\};}}\\f0 Contrato 77{\\b } de JOS\\'c9\\par "
                         "06/03/2024 \\'e0 08/03/2024 (3 Di\\'e1rias) a\\{b\\}\\\\c}"));
    // No template for two items: nothing.
    item(2, "000100", 1);
    EXPECT_TRUE(gerarContrato(pasta, 12, "0001").isEmpty());
    // An unknown order looks for the template of no items.
    modelo(0, "{\\rtf1 \\{[PROPOSTA]\\}.}");
    EXPECT_FALSE(gerarContrato(pasta, 999, "0001").isEmpty());
}

TEST_F(RentalContractTest, MarkersAreMatchedWithCaseAndTheirValuesNeverSearchedAgain)
{
    RtfMarkers r("{\\rtf1 \\{[A]\\} \\{[a]\\} \\{[A]\\}}");
    // The value contains the marker itself: a search that went back over inserted text would not
    // end. The count is of replacements, and the lower-case marker is not one.
    EXPECT_EQ(r.substituir("{[A]}", "{[A]}x"), 2);
    EXPECT_EQ(r.rtf(), QByteArray("{\\rtf1 \\{[A]\\}x \\{[a]\\} \\{[A]\\}x}"));
    // The euro sign is 80 in Windows-1252 and has no code in Latin-1, so this pins the code page.
    // The space after the paragraph mark ends the control word and is not text.
    EXPECT_EQ(RtfMarkers::codificar("€ ção\nfim"), QByteArray("\\'80 \\'e7\\'e3o\\par fim"));
}

}  // namespace
}  // namespace kv::sales
