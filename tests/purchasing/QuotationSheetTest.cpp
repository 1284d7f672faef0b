/*
 * Stores quotations through TDmCotacao, has MontarFolhasCotacao lay them out for a range of
 * numbers, and checks the resulting lines cell by cell. A sheet is a flat list with
 * kLinhasFolhaCotacao lines per quotation and four supplier columns per line, so the second
 * quotation of a range starts at index 20. The last test takes the longer path: the dialog builds
 * a report document, a callback catches it, and the text is read back from the saved PDF. The
 * fixture has to raise the participant limit before anything is stored, because adding
 * participants is checked against it.
 */
#include "PurchasingFixture.h"
#include "purchasing/FolhaCotacao.h"
#include "purchasing/TDmCotacao.h"
#include "purchasing/forms/TfrmRelCotacao.h"
#include "support/PdfText.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QLineEdit>
#include <QRadioButton>

namespace kv::purchasing {
namespace {

// Quotations stored by their own save, items typed by hand: product 91
// (PARAFUSO) and service 92 (MONTAGEM), five suppliers.
class QuotationSheetTest : public test::PurchasingFixture {
protected:
    // Suppliers 33 to 35 join 31 and 32, which the tests reach by the reduced codes 7 and 8. The
    // limit of 5 is one more than the sheet has columns, which lets a test store a supplier that
    // finds no column.
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (33, '0001', '00009', 'TERCEIRO LTDA', 'TERCEIRO')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (34, '0001', '00010', 'QUARTO LTDA', 'QUARTO')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_FANTASIA) "
             "VALUES (35, '0001', '00011', 'QUINTO LTDA', 'QUINTO')");
        // Fifteen digits with a leading zero: the sheet is expected to give the fourteen digits
        // 12345678000199, and the PDF the same number punctuated.
        exec("UPDATE EMPRESAS SET EM_CNPJ = '012345678000199', EM_FANTASIA = 'LOJA' WHERE CECODEMP = '0001'");
        configuracaoEmpresa().codigos.insert("CO_PARTCOTACAO", 5);
    }
    struct Oferta {
        int produto;
        const char* quantidade;
        const char* preco;
    };
    // A quotation with one participant per entry, in the order given.
    int cotar(const std::vector<std::pair<const char*, std::vector<Oferta>>>& participantes)
    {
        TDmCotacao dm;
        dm.NovaCotacao(7);
        // Gravar refuses a quotation without a valid buyer, so the code is set before saving.
        dm.cotacao.CO_CODIGO = "3";
        for (const auto& [reduzido, ofertas] : participantes) {
            const int k = dm.NovoParticipante();
            dm.DefinirFornecedor(k, reduzido);
            int n = 0;
            for (const Oferta& o : ofertas) {
                ItemCotacao i;
                // Numbering restarts at 1 for each participant, so equal item numbers under two
                // suppliers need not be the same product.
                i.CO_ITEM = ++n;
                i.PR_REGISTRO = o.produto;
                i.IT_QTDE = Decimal::fromString(o.quantidade);
                i.IT_VLRUNIT = Decimal::fromString(o.preco);
                dm.cotacao.participantes[size_t(k)].itens.push_back(i);
            }
        }
        // The number is read after the save, since a new quotation draws it there.
        dm.Gravar();
        return dm.cotacao.CO_NUMERO;
    }
    // Each line as "product: code of each column" ("-" where empty).
    static QStringList desenho(const QList<LinhaFolha>& folha, int linhas)
    {
        QStringList s;
        for (int n = 0; n < linhas && n < folha.size(); ++n) {
            QStringList c;
            // A filler line has product 0 and still carries its column's supplier terms, so the
            // product is tested along with the supplier code; otherwise a filler could look like
            // an offer.
            for (const ColunaFolha& col : folha[n].colunas)
                c << (col.CFCODIGO && folha[n].PR_REGISTRO ? QString::number(col.CFCODIGO) : QString("-"));
            s << QString("%1: %2").arg(folha[n].PR_REGISTRO).arg(c.join(' '));
        }
        return s;
    }
};

// Product 91 is offered twice with different quantities, 2 and 5, and must keep two lines, in the
// order typed: 91, 92, 91.
TEST_F(QuotationSheetTest, OneSupplierFillsTwentyLinesAndTheHeaderComesFromTheQuotation)
{
    const int numero = cotar({{"7", {{91, "2", "10"}, {92, "1", "30"}, {91, "5", "9.5"}}}});
    const QList<LinhaFolha> folha = MontarFolhasCotacao(numero, numero, "0001", true);
    ASSERT_EQ(folha.size(), kLinhasFolhaCotacao);
    EXPECT_EQ(desenho(folha, 3), (QStringList{"91: 31 - - -", "92: 31 - - -", "91: 31 - - -"}));
    // The numbering runs on through the filler lines, up to 20.
    for (int n = 0; n < kLinhasFolhaCotacao; ++n)
        EXPECT_EQ(folha[n].IT_ITEM, n + 1);
    // Index 3 is the first line after the three items; the asterisks there close the list.
    EXPECT_EQ(folha[3].PR_DESCRICAO, QString(15, ' ') + "***");
    EXPECT_EQ(folha[2].colunas[0].IT_VLRUNIT, "R$ 9,50");
    EXPECT_EQ(folha[0].Cnpj, "12345678000199");
    EXPECT_EQ(folha[0].Cabecalho, "0001 - MATRIZ");
    EXPECT_EQ(folha[0].US_NOME, "JOSE");
    EXPECT_EQ(folha[0].FROTA, "000000") << "an item without department";
    EXPECT_EQ(folha[19].colunas[0].FO_FANTASIA, "ACO FORTE") << "the filler lines carry the column's terms";

    // An observation kept as rich text gives its text.
    exec(QString("UPDATE COTACAO SET CO_OBS = '{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Entrega em "
                 "at\\''e9 10 dias\\par}' WHERE CO_NUMERO = %1").arg(numero));
    // The doubled quote is SQL escaping: the stored text holds a single one, and the hex code e9
    // after it is the é of "até". The closing paragraph mark must leave no line break at the end.
    EXPECT_EQ(MontarFolhasCotacao(numero, numero, "0001", true)[0].obs, "Entrega em até 10 dias");
    // Braces alone must not make a text count as rich text, or the word between them could be
    // lost.
    exec(QString("UPDATE COTACAO SET CO_OBS = 'Sem {chaves}' WHERE CO_NUMERO = %1").arg(numero));
    EXPECT_EQ(MontarFolhasCotacao(numero, numero, "0001", true)[0].obs, "Sem {chaves}") << "plain text as it is";

    const int vazia = cotar({{"8", {}}});
    const QList<LinhaFolha> branca = MontarFolhasCotacao(vazia, vazia, "0001", true);
    ASSERT_EQ(branca.size(), kLinhasFolhaCotacao) << "no items: twenty blank lines";
    // The quotation's own data has to be on the blank lines too, since there is no item line to
    // take it from.
    EXPECT_EQ(branca[0].CO_NUMERO, vazia);
}

// The sheet and the stored quotation show the product in the column of the
// purchases code kind the company's configuration loads.
TEST_F(QuotationSheetTest, TheProductCodeFollowsThePurchasesCodeKind)
{
    exec("UPDATE PRODUTOS SET PR_BARRAS = '7891234567895' WHERE PR_REGISTRO = 91");
    const int numero = cotar({{"7", {{91, "2", "10"}}}});
    // Abrir takes the record key, while the sheet takes the quotation number, so the key is looked
    // up.
    const int registro = scalar(QString("SELECT CO_REGISTRO FROM COTACAO WHERE CO_NUMERO = %1").arg(numero)).toInt();
    const struct {
        const char* tipo;
        // Kind 1 and the unlisted kind 9 give the same code as kind 0.
        const char* codigo;
    } casos[] = {{"0", "000100"}, {"1", "000100"}, {"2", "CHV-PARAF"}, {"5", "7891234567895"}, {"9", "000100"}};
    for (const auto& c : casos) {
        // The kind changes after the quotation was saved, and the same stored item shows another
        // code each time: the code is worked out on loading, not kept from the save.
        DefinirCodigoProdutoCompras(configuracaoEmpresa(), c.tipo);
        EXPECT_EQ(MontarFolhasCotacao(numero, numero, "0001", true)[0].CodProduto, c.codigo) << c.tipo;
        TDmCotacao dm;
        ASSERT_TRUE(dm.Abrir(registro));
        ASSERT_FALSE(dm.cotacao.participantes.empty());
        ASSERT_FALSE(dm.cotacao.participantes[0].itens.empty());
        EXPECT_EQ(dm.cotacao.participantes[0].itens[0].CHAVE, c.codigo) << c.tipo;
    }
    // Kind 9 from the last case must not stay in the configuration.
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "0");
}

TEST_F(QuotationSheetTest, LaterColumnsShareTheFirstMatchingLineOfAnEarlierColumn)
{
    // Participants are typed 00009, 00007, 00008: the columns follow the
    // supplier codes 31, 32, 33 all the same.
    const int numero = cotar({
        {"9", {{91, "2", "7"}}},                    // column 3: on column 2's line of 91 x 2
        {"7", {{91, "5", "10"}, {92, "1", "30"}}},  // column 1
        {"8", {{91, "2", "8"}, {92, "1", "25"}}},   // column 2: 91 x 2 matches nothing of column 1
        {"10", {{92, "1", "20"}}},                  // column 4: shares column 1's line of 92
        {"11", {{91, "5", "1"}}},                   // a fifth supplier: nowhere
    });
    const QList<LinhaFolha> folha = MontarFolhasCotacao(numero, numero, "0001", true);
    ASSERT_EQ(folha.size(), kLinhasFolhaCotacao);
    EXPECT_EQ(desenho(folha, 4),
              (QStringList{"91: 31 - - -", "92: 31 32 - 34", "91: - 32 33 -", "0: - - - -"}));
    EXPECT_EQ(folha[1].colunas[3].IT_VLRUNIT, "R$ 20,00");
    EXPECT_EQ(folha[0].colunas[3].FO_FANTASIA, "QUARTO");
    for (const LinhaFolha& l : folha)
        for (const ColunaFolha& c : l.colunas)
            EXPECT_NE(c.CFCODIGO, 35);

    // The same twice; in price research the same lines without prices or names.
    EXPECT_EQ(desenho(MontarFolhasCotacao(numero, numero, "0001", true), 20), desenho(folha, 20));
    // The last argument turns prices and names off; the supplier codes stay, which is why the two
    // drawings can be compared.
    const QList<LinhaFolha> pesquisa = MontarFolhasCotacao(numero, numero, "0001", false);
    EXPECT_EQ(desenho(pesquisa, 20), desenho(folha, 20));
    EXPECT_EQ(pesquisa[1].colunas[1].IT_VLRUNIT, "");
    EXPECT_EQ(pesquisa[1].colunas[1].FO_FANTASIA, "");
    // Two quotations: each keeps its own lines.
    const int segunda = cotar({{"7", {{91, "5", "10"}}}, {"8", {{91, "5", "11"}}}});
    // Both suppliers of the second quotation offer 91 x 5 and share one line, which starts its own
    // block and not a line of the first.
    const QList<LinhaFolha> duas = MontarFolhasCotacao(numero, segunda, "0001", true);
    ASSERT_EQ(duas.size(), 2 * kLinhasFolhaCotacao);
    EXPECT_EQ(desenho(duas.mid(kLinhasFolhaCotacao), 2), (QStringList{"91: 31 32 - -", "0: - - - -"}));
    EXPECT_TRUE(MontarFolhasCotacao(numero, segunda, "0002", true).isEmpty()) << "another company's range";
}

TEST_F(QuotationSheetTest, TheSheetPrintsAPagePerQuotationWithItsSuppliersSums)
{
    exec("UPDATE PARTCOTACAO SET PC_VLRFRETE = 0");
    // The service is priced at zero on purpose, for the blank price checked on the first page.
    const int primeira = cotar({{"7", {{91, "2", "10"}, {92, "1", "0"}}}, {"8", {{91, "2", "12.5"}}}});
    const int segunda = cotar({{"9", {{92, "3", "4"}}}});
    TfrmRelCotacao dialogo;
    dialogo.Empresa = "0001";
    dialogo.EdtInicial->setText(QString::number(primeira));
    dialogo.edtFinal->setText(QString::number(segunda));
    ui::ReportDocument documento;
    int entregues = 0;
    // The callback receives the document in place of a printer. It captures by reference and
    // counts its calls, so the test can also tell when nothing was delivered.
    dialogo.impressora->destino = [&](const ui::ReportDocument& d, bool, int) {
        documento = d;
        ++entregues;
    };
    dialogo.VisualizarClick();
    ASSERT_EQ(entregues, 1);
    const QString pdf = home() + "/cotacao.pdf";
    documento.savePdf(pdf);
    // An extra copy for looking at by eye; the checks below read the one in the test's home
    // folder.
    if (qEnvironmentVariableIsSet("KV_SHOTS"))
        documento.savePdf(qEnvironmentVariable("KV_SHOTS") + "/cotacao.pdf");
    const QStringList paginas = kv::test::pdfPages(pdf);
    ASSERT_EQ(paginas.size(), 2) << "a page per quotation";
    EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("COTAÇÃO DE PREÇOS")));
    EXPECT_TRUE(paginas[0].contains("000001"));
    EXPECT_TRUE(paginas[0].contains("ACO FORTE"));
    EXPECT_TRUE(paginas[0].contains("R$ 12,50"));
    EXPECT_FALSE(paginas[0].contains("R$ 0,00")) << "a zero price prints blank";
    EXPECT_TRUE(paginas[0].contains(QString::fromUtf8("Preço Total")));
    EXPECT_TRUE(paginas[0].contains("12.345.678/0001-99"));
    EXPECT_TRUE(paginas[1].contains("TERCEIRO"));
    EXPECT_FALSE(paginas[1].contains("ACO FORTE")) << "each quotation has its own columns";

    // A number that is not whole prints nothing.
    dialogo.EdtInicial->setText("1A");
    // The final number is still valid, so the bad first number alone must stop the report; the
    // count staying at 1 shows that the callback was not called again.
    dialogo.VisualizarClick();
    EXPECT_EQ(entregues, 1);
}

}  // namespace
}  // namespace kv::purchasing
