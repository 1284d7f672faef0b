/*
 * Checks the graphic fatura and duplicata pages. Titles go from selecaoGrafica() as rows into
 * DuplicataLayout, which reads the lines for each title and draws a ReportDocument; the tests look
 * at its page text or at a PDF written from it. The helpers seed the two sources of recurring
 * lines, fixed items and loose entries, and a line shows up when its day and month fit the title's
 * due date. Rows, flags and expected totals therefore have to be changed together.
 */
#include "finance/receivables/DuplicataFixture.h"

#include "finance/receivables/DuplicataLayout.h"
#include "finance/receivables/DuplicataPrint.h"

#include <QImage>
#include <QPainter>

namespace kv::finance::receivables::test {
namespace {

// Recurring revenues of client 1 for April 2026, due on the 10th unless said.
class DuplicataLayoutTest : public DuplicataTest {
protected:
    void SetUp() override
    {
        DuplicataTest::SetUp();
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_DESCRICAO) VALUES (1, '0009', 'MANUTENCAO')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_DESCRICAO) VALUES (2, '0009', 'VISITA')");
        // The header row that fixo() hangs its items on. Product 1, MANUTENCAO, marks the fixed
        // items and product 2, VISITA, the loose entries, so their origin can be read from the
        // text.
        exec("INSERT INTO FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP) VALUES (1, 1, '0001')");
    }
    // The defaults give an active contract item due on the 10th, the day duplicata() uses, so it
    // appears on a title unless an argument moves it away. Without inicio the start date is NULL
    // and sets no limit.
    void fixo(int item, const char* valor, int dia = 10, const char* contrato = "S", const char* inicio = nullptr,
              const char* ativo = "S")
    {
        insert("INSERT INTO FIXOS_RECEITAS_ITENS (FR_REGISTRO, IT_REGISTRO, PR_REGISTRO, IT_VENCIMENTO, IT_VALOR, "
               "IT_CONTRATO, IT_ATIVO_INATIVO, IT_COMPLEMENTO, IT_DATA_INICIO) VALUES (1, ?, 1, ?, ?, ?, ?, ?, ?)",
               {item, dia, valor, contrato, ativo, QStringLiteral("ITEM %1").arg(item),
                inicio ? QVariant(inicio) : QVariant()});
    }
    // Unlike a fixed item, a loose entry belongs to one month; the year is always 2026, to match
    // the due dates.
    void avulso(int registro, const char* valor, int dia = 10, int mes = 4, const char* contrato = "S")
    {
        insert("INSERT INTO CLITITAVULSO (LA_REGISTRO, CECODEMP, CFCODIGO, PR_REGISTRO, LA_VALOR, LA_DIA, LA_MES, "
               "LA_ANOS, FR_CONTRATO, LA_COMPLEMENTO) VALUES (?, '0001', 1, 2, ?, ?, ?, 2026, ?, 'EXTRA')",
               {registro, valor, dia, mes, contrato});
    }
    // A null pointer stores NULL, the client who has made no choice, which is a case apart from
    // "S" and "N".
    void detalhar(const char* valor)
    {
        insert("UPDATE CLIENTES SET CL_DETALHARFATURA = ? WHERE CFCODIGO = 1",
               {valor ? QVariant(valor) : QVariant()});
    }
    // Filters by company and mode alone, so the rows come back in the selection's own order and
    // t[0] is the title with the invoice.
    QList<QVariantMap> titulos(bool modoDuplicata = true)
    {
        DuplicataFilter f;
        f.empresa = "0001";
        f.modoDuplicata = modoDuplicata;
        return DuplicataPrint::selecaoGrafica(f);
    }
    // Joins text and total for comparison, as in "MANUTENCAO  ITEM 1 = 100.00"; the order of the
    // lines is kept and is part of what is tested.
    static QStringList descricoes(const QList<FaturaItem>& itens)
    {
        QStringList d;
        for (const FaturaItem& i : itens)
            d << i.descricao + " = " + i.total().rounded(2).toString();
        return d;
    }
};

TEST_F(DuplicataLayoutTest, TheFaturaLinesFollowTheClientsDetailChoice)
{
    fixo(1, "100");
    fixo(2, "40", 15);                          // another day
    fixo(3, "70", 10, "S", "2026-04-11");       // starts after the due date
    fixo(4, "90", 10, "N");                     // not a contract item
    fixo(5, "80", 10, "S", nullptr, "N");       // inactive
    avulso(1, "50");
    avulso(2, "60", 10, 5);                     // another month
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);  // invoice 123 exists
    duplicata(2, 1, "ABC", "100", "100");                   // no digits: no invoice
    exec("INSERT INTO OBSERVACAO_PADRAO (OBS_REGISTRO, OBS_TITULO, OBS1, OBS2) VALUES (7, 'PADRAO', "
         "'SERVICOS', ' DO MES')");

    DuplicataLayout l;
    l.ComContrato = true;
    const QList<QVariantMap> t = titulos();
    ASSERT_EQ(t.size(), 2);
    struct Caso {
        const char* detalhe;
        int titulo;
        QStringList esperado;
    };
    // With "S", item 1 and loose entry 1 are left, since each of the others fails one condition.
    // With "N", the loose 50 is taken off the invoice total, 1234.56 - 50 = 1184.56, and that
    // amount stands on both invoice items.
    const QList<Caso> casos = {
        {nullptr, 0, {}},
        {"S", 0, {"VISITA  EXTRA = 50.00", "MANUTENCAO  ITEM 1 = 100.00"}},
        // The invoice's items at its total less the loose entries, then the loose entries, last added first.
        {"N", 0, {"VISITA  EXTRA = 50.00", "PECA B = 1184.56", "SUPORTE REMOTO = 1184.56"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.detalhe ? c.detalhe : "empty");
        // The titles in t were selected before this update, so the expected change proves that
        // itens() reads the client's choice from the database at the time of the call.
        detalhar(c.detalhe);
        EXPECT_EQ(descricoes(l.itens(t[c.titulo])), c.esperado);
    }

    // Without an invoice: the standard note at the fixed items' sum, then the loose entries.
    detalhar("N");
    exec("UPDATE CLIENTES SET OBS_REGISTRO = 7 WHERE CFCODIGO = 1");
    // 170 is 100 + 70, items 1 and 3: the start date that keeps item 3 out of the detailed lines
    // does not keep it out of this sum.
    EXPECT_EQ(descricoes(l.itens(t[1])), (QStringList{"VISITA  EXTRA = 50.00", "SERVICOS DO MES = 170.00"}));
    // No note: warned once for the client, no lines.
    exec("UPDATE CLIENTES SET OBS_REGISTRO = NULL WHERE CFCODIGO = 1");
    QStringList avisos;
    l.aviso = [&avisos](const QString& a) { avisos << a; };
    EXPECT_TRUE(l.itens(t[1]).isEmpty());
    EXPECT_TRUE(l.itens(t[1]).isEmpty());
    EXPECT_EQ(avisos, QStringList{QString::fromUtf8("O cliente PADARIA,\nnão possui nota fiscal e também não "
                                                    "possui\numa observação padrão.")});
    // Not a contract fatura: the other items.
    detalhar("S");
    l.ComContrato = false;
    exec("UPDATE NOTASAIDA SET NF_SERIE = 'RO' WHERE NF_REGISTRO = 900");
    // Item 4 is the one fixed item marked "N" for contract. The loose entries are marked "S" and
    // drop out as well.
    EXPECT_EQ(descricoes(l.itens(titulos()[0])), QStringList{"MANUTENCAO  ITEM 4 = 90.00"});
}

TEST_F(DuplicataLayoutTest, AFaturaAPageWithItsLinesNumberedAndTotals)
{
    detalhar("S");
    // Numbered from the last, item 3 is 001, item 2 would be 002 but has no value and is not
    // drawn, and item 1 is 003.
    fixo(1, "10");
    fixo(2, "0");
    fixo(3, "30");
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);
    // Due on the 20th, so none of the fixed items, all on the 10th, belongs to this title.
    duplicata(2, 1, "000124", "99", "99", 0, "2026-03-01", "2026-04-20");
    DuplicataLayout l;
    l.ComContrato = true;
    const ui::ReportDocument d = l.fatura(titulos());
    ASSERT_EQ(d.pageCount(), 2);
    const QString p1 = d.pageText(0);
    // Last added first; the line of total 0 keeps its number.
    EXPECT_TRUE(p1.contains("001 MANUTENCAO ITEM 3")) << p1.toStdString();
    EXPECT_FALSE(p1.contains("002 "));
    EXPECT_TRUE(p1.contains("003 MANUTENCAO ITEM 1"));
    EXPECT_LT(p1.indexOf("001 "), p1.indexOf("003 "));
    for (const char* s : {"EMPRESA UM", "Fone: (11) 3333-4444", "01/MARÇO/2026", "000123", "1.234,56", "10/04/2026",
                          "RUA A 10, SALA 2", "01001-000", "C.N.P.J", "12.345.678/0001-95", "Insc. Est.", "110042",
                          "PADARIA PAO BOM LTDA", "RUA DO CLIENTE, 99", "CAMPINAS", "13000-000",
                          "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS", "SubTotal", "1.300,00", "Retenção ISS",
                          "10,00", "Retenção Contribuição Social", "Total Geral", "ASSINATURA DO EMITENTE",
                          "FATURA DE PRESTAÇÂO DE SERVIÇOS,"})
        EXPECT_TRUE(p1.contains(QString::fromUtf8(s))) << s;
    // The acceptance elements only in duplicata mode.
    EXPECT_FALSE(p1.contains("DATA DO ACEITE"));
    // The second title has no invoice: empty subtotal and taxes, its own total.
    const QString p2 = d.pageText(1);
    EXPECT_TRUE(p2.contains("000124"));
    EXPECT_TRUE(p2.contains("99,00"));
    EXPECT_FALSE(p2.contains("001 ")) << "due on the 20th: no recurring line";

    l.ModoDuplicata = true;
    EXPECT_TRUE(l.fatura(titulos()).pageText(0).contains("DATA DO ACEITE"));
    // Fatura mode with contract: only titles of open invoices.
    EXPECT_EQ(chaves(titulos(false)), QList<int>{1});

    // The export of one title, read back from the PDF.
    const auto [texto, paginas] = pdf(l.faturaDoTitulo(1), "fatura");
    EXPECT_EQ(paginas, 1);
    // Text read back from a PDF can break or space a line differently, so runs of white space are
    // reduced to one blank before comparing.
    EXPECT_TRUE(texto.simplified().contains("003 MANUTENCAO ITEM 1")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Total Geral"));
}

TEST_F(DuplicataLayoutTest, TwoDuplicatasAnA4PageAndTheDraweeAddress)
{
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);
    duplicata(2, 1, "000124", "10", "10");
    duplicata(3, 1, "000125", "20", "20");
    DuplicataLayout l;
    // Takes the place of the titles' own issue date, 01/03/2026, which is why the page must show
    // 02/JUNHO/2026.
    l.DataEmissao = QDate(2026, 6, 2);
    ui::ReportDocument d = l.duplicata(titulos());
    // Three titles at two a page make two pages, the second half filled.
    ASSERT_EQ(d.pageCount(), 2);
    // 297 mm at 300 dots per inch is 3507.9, hence the small tolerance.
    EXPECT_NEAR(d.pageSize.height(), 3508, 2);  // A4
    EXPECT_TRUE(d.pageText(0).contains("000123"));
    EXPECT_TRUE(d.pageText(0).contains("000124"));
    EXPECT_TRUE(d.pageText(1).contains("000125"));
    const QString p = d.pageText(0);
    for (const char* s : {"02/JUNHO/2026", "DUPLICATA DE VENDA MERCANTIL", "DATA DO ACEITE", "ASSINATURA DO SACADO",
                          "RUA DO CLIENTE, 99", "PAGAMENTO"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(s))) << s;

    // A billing address replaces the client's own as the drawee's.
    exec("INSERT INTO CLI_EDFATURAMENTO (CF_REGISTRO, CFCODIGO, CF_CODIGO, CF_ENDERECO, CF_NUMERO, CF_CIDADE, "
         "CF_ESTADO, CF_CEP) VALUES (4, 1, '000001', 'RUA DA FATURA', '5', 'SANTOS', 'SP', '')");
    // Points client 1 at the address just inserted; the titles are then selected and drawn again
    // to pick it up.
    exec("UPDATE CLIENTES SET CF_REGISTRO = 4 WHERE CFCODIGO = 1");
    d = l.duplicata(titulos());
    EXPECT_TRUE(d.pageText(0).contains("RUA DA FATURA, 5"));
    EXPECT_TRUE(d.pageText(0).contains("SANTOS"));
    EXPECT_FALSE(d.pageText(0).contains("RUA DO CLIENTE"));
    const auto [texto, paginas] = pdf(d, "duplicatas");
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(texto.contains("RUA DA FATURA, 5"));
}

TEST_F(DuplicataLayoutTest, ClientsWithoutAContactAreNotDrawnAndAPersonHasNoRegistration)
{
    duplicata(1, 1, "000123", "10", "10");
    duplicata(2, 2, "000124", "20", "20");
    DuplicataFilter f;
    f.empresa = "0001";
    // The text selection keeps client 2 without a contact, while the graphic one below drops it.
    // The same filter is used for both, so the difference lies in the selections.
    EXPECT_EQ(chaves(DuplicataPrint::selecaoTexto(f)), (QList<int>{1, 2}));
    // Client 1 has two contacts and still one row.
    EXPECT_EQ(chaves(DuplicataPrint::selecaoGrafica(f)), QList<int>{1});

    // One contact is enough to bring the title of client 2 back, and both titles then share the
    // first page.
    exec("INSERT INTO CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) VALUES (2, 3, 'ZE')");
    DuplicataLayout l;
    const QString p = l.duplicata(DuplicataPrint::selecaoGrafica(f)).pageText(0);
    EXPECT_TRUE(p.contains("C.P.F"));
    EXPECT_TRUE(p.contains("111.222.333-44"));
    // The collection postal code prints "-" when empty.
    EXPECT_EQ(p.count("Insc. Est."), 1);
}

// With KV_SHOTS set, the first page of each report as a picture, for a look.
TEST_F(DuplicataLayoutTest, PagesForALook)
{
    // The folder must already exist: QImage::save does not create it, and the check on save()
    // would fail.
    const QString pasta = qEnvironmentVariable("KV_SHOTS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "KV_SHOTS not set";
    detalhar("S");
    fixo(1, "10");
    fixo(2, "0");
    fixo(3, "30");
    duplicata(1, 1, "000123", "1234.56", "1234.56", 900);
    duplicata(2, 1, "000124", "99", "99");
    DuplicataLayout l;
    l.ComContrato = true;
    l.ModoDuplicata = true;
    // The picture is 1240 dots wide and its height follows the page, about 1754 for A4, so nothing
    // is stretched.
    const auto salvar = [&pasta](const ui::ReportDocument& d, const char* nome) {
        QImage imagem(QSize(1240, int(1240 * d.pageSize.height() / d.pageSize.width())), QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the report does not have to paint its whole
        // background.
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        d.render(0, p, QRectF(QPointF(0, 0), QSizeF(imagem.size())));
        // The painter must be finished before the image is saved.
        p.end();
        EXPECT_TRUE(imagem.save(pasta + "/" + nome + ".png"));
    };
    salvar(l.fatura(titulos()), "fatura");
    salvar(l.duplicata(titulos()), "duplicata");
}

}  // namespace
}  // namespace kv::finance::receivables::test
