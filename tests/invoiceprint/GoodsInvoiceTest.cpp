/*
 * Prints whole goods invoices and checks what comes after the header: items, stamps, sheet breaks
 * and footers. Most tests fill an invoice through novaNota, h and adicionarItem, save it with
 * gravar and print it, and some pass an observer that records the sheet number. The printed lines
 * are then read by index, counted from the layout's header length. Since printing changes an
 * invoice's status, printing the same one again first takes a desmarcar or an update back to
 * status 1. The last class goes through the invoice window instead, with a driver answering the
 * modal dialogs.
 */
#include "GoodsFixture.h"

#include "support/QStringPrinting.h"

namespace kv::test {
namespace {

using GoodsInvoiceTest = GoodsFixture;

// Each number needs its golden file, such as nota_01; the list matches kLayouts in the header
// tests, so a layout added here belongs there too.
const int kLayoutsNota[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 16, 17, 18, 21, 22, 26, 27, 28, 29, 30, 31};

// The fuller invoice printed whole on every goods layout, from the opening
// byte to the footer's last line, against the golden file rendered from the
// transcribed header, item, end-of-body and footer tables.
TEST_F(GoodsInvoiceTest, TheWholeInvoiceOnEveryGoodsLayout)
{
    ASSERT_GT(salvarCompleta(), 0);
    for (const int n : kLayoutsNota) {
        const QString caso = QStringLiteral("nota_%1").arg(n, 2, 10, QChar('0'));
        SCOPED_TRACE(caso.toStdString());
        layout(n);
        desmarcar();
        const QByteArray esperado = golden(caso);
        ASSERT_FALSE(esperado.isEmpty());
        const QByteArray impresso = previa(imprimir(1240, 1240).destino);
        const QList<QByteArray> a = impresso.split('\n'), b = esperado.split('\n');
        // Only the first differing line is reported, because one extra line would shift the lines
        // after it. The loop stops at the end of the shorter text, so the size check below catches
        // a print that is cut short or goes on.
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                ADD_FAILURE() << "line " << i + 1 << "\n printed: " << a[i].toStdString()
                              << "\n golden:  " << b[i].toStdString();
                break;
            }
        EXPECT_EQ(a.size(), b.size());
        // Comparing inside EXPECT_TRUE keeps two whole files of control bytes out of the failure
        // message.
        EXPECT_TRUE(impresso == esperado);
    }
}

}  // namespace
}  // namespace kv::test

#include "invoiceprint/forms/TfrmPrintNfSaida.h"
#include "invoicing/forms/InvoicingForms.h"
#include "invoicing/forms/TFrmPrint.h"
#include "invoicing/forms/TfmNotaSaida.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TextPreviewForm.h"
#include "users/Rights.h"

#include <QMap>
#include <QPushButton>

namespace kv::test {
namespace {

using GoodsSheetsTest = GoodsFixture;

TEST_F(GoodsSheetsTest, AFullBodyGoesOnAfterALineOfCondensedPrintAndAnotherHeader)
{
    layout(1);
    QList<int> folhas;
    // The observer runs once for the invoice, not once a sheet: a print of two sheets yields the
    // list {2}.
    const auto observar = [&](const invoiceprint::EstadoImpressao& e) { folhas << e.FolhaAtual; };
    // One stamp line, 21 item lines.
    novaNota();
    h().setValue("NF_NUMERO", 1);
    h().setValue("NF_CARIMBO1LINHA1", "ISENTO");
    for (int i = 0; i < 21; ++i)
        adicionarItem({});
    gravar();
    const QList<QByteArray> l = linhasImpressas(previa(imprimir(1, 1, 0, 2, "M", observar).destino));
    // Header 29 lines, 20 items, the break, the sheet filled to the form's
    // length (the second sheet's, which holds one item), header 29, item 21.
    ASSERT_EQ(l.size() % 2, 0);
    const int folha = int(l.size()) / 2;
    ASSERT_GT(folha, 29 + 20 + 1);
    EXPECT_EQ(l.at(29 + 20), "\x0f");
    EXPECT_EQ(l.mid(0, 29), l.mid(folha, 29));
    EXPECT_EQ(l.at(folha + 29), l.at(29));  // item 21 prints as item 1 did
    EXPECT_EQ(folhas, QList<int>{2});

    // Without stamps too.
    exec("update NOTASAIDA set NF_CARIMBO1LINHA1 = null, NF_STATUS = '1'");
    folhas.clear();
    EXPECT_EQ(linhasImpressas(previa(imprimir(1, 1, 0, 2, "M", observar).destino)).at(49), "\x0f");
    EXPECT_EQ(folhas, QList<int>{2});

    // With the limit on, one sheet.
    exec("update CODIGOS set CO_NFSAIDAITENS_LIMITE = 'S'");
    exec("update NOTASAIDA set NF_STATUS = '1'");
    folhas.clear();
    const QList<QByteArray> uma = linhasImpressas(previa(imprimir(1, 1, 0, 2, "M", observar).destino));
    EXPECT_EQ(folhas, QList<int>{1});
    // The same 21 items now give no line made of the condensed byte alone, which is how a break
    // shows.
    EXPECT_EQ(uma.count("\x0f"), 0);
}

TEST_F(GoodsSheetsTest, TheLastFooterOfThreeSheetsCarriesTheSheetText)
{
    novaNota();
    h().setValue("NF_NUMERO", 3);
    // With 20 items to a sheet, 41 make sheets of 20, 20 and 1; invoice 4 with its single item is
    // the case without sheet text.
    for (int i = 0; i < 41; ++i)
        adicionarItem({});
    gravar();
    novaNota();
    h().setValue("NF_NUMERO", 4);
    adicionarItem({});
    gravar();
    for (const int n : {27, 29, 31}) {
        SCOPED_TRACE(n);
        layout(n);
        desmarcar();
        QList<int> folhas, total;
        QString totalNota;
        const QByteArray tres = previa(imprimir(3, 3, 0, 2, "M", [&](const invoiceprint::EstadoImpressao& e) {
                                           folhas << e.FolhaAtual;
                                           total << e.TotalFolhas;
                                           totalNota = e.r.ValorTotalNota;
                                       }).destino);
        EXPECT_EQ(folhas, QList<int>{3});
        EXPECT_EQ(total, QList<int>{3});
        // The two sheets it goes on from, then the last footer's sheet text.
        EXPECT_EQ(tres.count("Folha 1/3 - Continua "), 1);
        EXPECT_EQ(tres.count("Folha 2/3 - Continua "), 1);
        EXPECT_EQ(tres.count("Folha 3/3"), 1);
        EXPECT_EQ(tres.count("Folha "), 3);
        EXPECT_LT(tres.indexOf("Folha 1/3"), tres.indexOf("Folha 2/3"));
        EXPECT_LT(tres.indexOf("Folha 2/3"), tres.indexOf("Folha 3/3"));
        // The continuation sheets masked their totals in a copy only.
        const QList<QByteArray> linhas = linhasImpressas(tres);
        // Stays -1 if the text is not found, and the check against 20 below then stops the test
        // before an index goes under zero: the largest step back is 19.
        int folha1 = -1;
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].contains("Folha 1/3 - Continua "))
                folha1 = i;
        const QByteArray a(14, '*');
        // A masked total is 14 asterisks set right in its column, so a width of 27 gives 13 blanks
        // before them.
        const auto d = [&](int w) { return a.rightJustified(w, ' '); };
        // Layout 27 has three totals on this line after 51 blanks; 29 and 31 have five, 123
        // columns plus four gaps of two, 131 in all.
        const QByteArray totais = n == 27 ? "\x0f" + QByteArray(51, ' ') + d(27) + "  " + d(24) + "  " + d(25)
                                          : d(22) + "  " + d(24) + "  " + d(25) + "  " + d(25) + "  " + d(27);
        ASSERT_GT(folha1, 20);
        EXPECT_EQ(linhas.at(folha1 - (n == 27 ? 13 : n == 29 ? 19 : 15)), totais);
        EXPECT_FALSE(totalNota.contains('*'));
        // An empty total would also hold no asterisk, so the check above needs this one.
        EXPECT_FALSE(totalNota.isEmpty());
        EXPECT_FALSE(previa(imprimir(4, 4).destino).contains("Folha "));
    }
}

TEST_F(GoodsSheetsTest, LayoutEighteensExtraDescriptionsFillTheBodyAndASecondSuchItemGoesOnTheNextSheet)
{
    layout(18);
    exec("update PRODUTOS set PR_IMPDESCTEC = 'S' where PR_REGISTRO = 10");
    novaNota();
    h().setValue("NF_NUMERO", 18);
    h().setValue("NF_CARIMBO3LINHA1", "CARIMBO TRES");
    h().setValue("NF_CARIMBO4LINHA5", "CARIMBO QUATRO");
    h().setValue("NF_DADOSADICIONAIS5", "DADOS CINCO");
    h().setValue("NF_CARIMBO1LINHA1", "CARIMBO UM");
    for (int i = 0; i < 2; ++i)
        adicionarItem({}, [](db::DataSet& it) {
            it.setValue("PR_REGISTRO", 10);
            it.setValue("IT_DESCRICAO", "PARAFUSO");
            it.setValue("PR_IMPDESCTEC", "S");
        });
    gravar();
    const int nota = dm->registroNota();
    // The extra descriptions of item 1: the first becomes its description.
    for (const char* d : {"PRIMEIRA DESCRICAO", "SEGUNDA DESCRICAO"})
        exec(QStringLiteral("insert into NFSPRDDESCRICAO (PR_REGISTRO, NF_REGISTRO, IT_NUMERO, PD_DESCRICAO) "
                            "values (10, %1, 1, '%2')")
                 .arg(nota)
                 .arg(QLatin1String(d)));
    QList<int> folhas;
    const QList<QByteArray> l =
        linhasImpressas(previa(imprimir(18, 18, 0, 2, "M", [&](const invoiceprint::EstadoImpressao& e) {
                                   folhas << e.FolhaAtual;
                               }).destino));
    // The highest index read below is 52, the break after a header of 27 lines and a body of 25,
    // not the 20 of the other tests.
    ASSERT_GT(l.size(), 27 + 25);
    EXPECT_TRUE(l.at(27).contains("PRIMEIRA DESCRICAO")) << l.at(27).toStdString();
    // 6, 50 and 10 columns put the condensed byte at index 66, the same place as on the fill lines
    // that follow.
    EXPECT_EQ(l.at(28), QByteArray(6, ' ') + QByteArray("SEGUNDA DESCRICAO").leftJustified(50) +
                            QByteArray(10, ' ') + "\x0f\x12");
    // Fill lines to index 24, the stamp texts at 7, 17 and 23.
    EXPECT_EQ(l.at(27 + 7), QByteArray(66, ' ') + "\x0f" + "CARIMBO TRES" + "\x12");
    EXPECT_EQ(l.at(27 + 17), QByteArray(66, ' ') + "\x0f" + "CARIMBO QUATRO" + "\x12");
    EXPECT_EQ(l.at(27 + 23), QByteArray(66, ' ') + "\x0f" + "DADOS CINCO" + "\x12");
    EXPECT_EQ(l.at(27 + 24), QByteArray(66, ' ') + "\x0f\x12");
    // The second such item starts a new sheet: the break's line, then the header.
    EXPECT_EQ(l.at(27 + 25), "\x0f");
    EXPECT_EQ(folhas, QList<int>{2});
    // Stamp 1 was cleared by the item: no stamp row in the end of body.
    int linhasCarimboUm = 0;
    for (const QByteArray& x : l)
        linhasCarimboUm += x.contains("CARIMBO UM") ? 1 : 0;
    EXPECT_EQ(linhasCarimboUm, 0);
}

TEST_F(GoodsSheetsTest, TheItemLinesEdgeCases)
{
    struct Caso {
        int layout;
        const char* produto;
        const char* complemento;
        const char* ipi;
        const char* valorIpi;
        std::function<void(const QByteArray& linha, const QByteArray& seguinte)> conferir;
    };
    const QList<Caso> casos{
        {28, "12345678", "", "0", "0",
         [](const QByteArray& l, const QByteArray&) {
             EXPECT_TRUE(l.startsWith(" " + QByteArray("12345678 PECA").leftJustified(63) + " "))
                 << l.toStdString();
         }},
        {28, "1234567", "", "0", "0",
         [](const QByteArray& l, const QByteArray&) {
             // 7 characters, a blank and PECA make 12, and 51 blanks fill the same 63 columns as
             // with the 8-character product.
             EXPECT_TRUE(l.startsWith(" 1234567 PECA" + QByteArray(51, ' ') + " ")) << l.toStdString();
             // No decimal places: the unit value has no point.
             EXPECT_TRUE(l.contains("       100   ")) << l.toStdString();
         }},
        {22, "1", "", "12.5", "1.25",
         [](const QByteArray& l, const QByteArray&) {
             // A rate of 12.5 prints as 12, while the amount keeps its two decimals with a comma.
             EXPECT_TRUE(l.endsWith("   12    1,25\x12")) << l.toStdString();
         }},
        {22, "1", "", "0", "0",
         [](const QByteArray& l, const QByteArray&) {
             EXPECT_TRUE(l.endsWith("       \x12")) << l.toStdString();
         }},
        {2, "1", "   ", "0", "0",
         [](const QByteArray&, const QByteArray& s) { EXPECT_EQ(s, "\x0f" + QByteArray(13 + 60, ' ')); }},
        {9, "1", "", "0", "0",
         [](const QByteArray& l, const QByteArray&) {
             // Five blanks stand where the other layouts print the ICMS rate.
             EXPECT_TRUE(l.endsWith("100,00" + QByteArray(5, ' ') + QByteArray(10, ' ') + "\x12"))
                 << l.toStdString();
         }},
    };
    // The cases take numbers 61 to 66, one new invoice each, so no earlier print has to be undone.
    int numero = 60;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        layout(c.layout);
        novaNota();
        h().setValue("NF_NUMERO", ++numero);
        adicionarItem({"0", "0", "0", "100", "100"}, [&](db::DataSet& it) {
            it.setValue("IT_PRODUTO", QString::fromLatin1(c.produto));
            it.setValue("IT_DESCRICAO", "PECA");
            it.setValue("IT_COMPL_DESCR", QString::fromLatin1(c.complemento));
            it.setValue("IT_ALQIPI", dec(c.ipi));
            it.setValue("IT_VLRIPI", dec(c.valorIpi));
            it.setValue("IT_QUANTIDADE", 1.0);
            it.setValue("IT_VLRUNITARIO", dec("100"));
        });
        gravar();
        const QList<QByteArray> l = linhasImpressas(previa(imprimir(numero, numero).destino));
        // The header's length is the index of the first item line. A layout missing from this map
        // would give 0 and the check would read the header, so a new case needs its entry.
        const int cabecalho = QMap<int, int>{{28, 22}, {22, 25}, {2, 18}, {9, 24}}.value(c.layout);
        ASSERT_GT(l.size(), cabecalho + 1);
        c.conferir(l.at(cabecalho), l.at(cabecalho + 1));
    }
}

// The invoice window's print button, its print dialog, the registered print
// form and the preview, as the user goes.
class GoodsRoadTest : public GoodsFixture {
protected:
    void SetUp() override
    {
        GoodsFixture::SetUp();
        invoicing::installInvoicingForms();
        invoiceprint::installInvoiceprintForms();
        // Stands in for the user at each modal dialog: a preview is loaded and its bytes kept, the
        // print dialog gets its button clicked, and every dialog is then accepted.
        ModalRunner::setDriver([this](QDialog& d) {
            if (auto* p = qobject_cast<ui::TextPreviewForm*>(&d)) {
                p->carregar();
                // Read before accept, because the preview removes its file when it closes.
                previas << bytes(p->arquivoCarregado());
            } else if (auto* f = qobject_cast<invoicing::TFrmPrint*>(&d)) {
                f->BtnImprimir->click();
            }
            d.accept();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        // The driver captures this fixture, so it must go before the object does. The form's
        // registration is taken back as well, or later tests in the same program could still find
        // it.
        ModalRunner::setDriver({});
        ui::RegisterForms::remove("frmPrintNfSaida");
        GoodsFixture::TearDown();
    }
    QList<QByteArray> previas;
};

TEST_F(GoodsRoadTest, ThePrintButtonOfTheInvoicePrintsItThroughTheRegisteredForm)
{
    exec("update CODIGOS set CO_SERIEM1 = '1'");
    exec("update EMPRESAS set EM_NOTAMERCANTIL = 'S'");
    const int nota = salvarCompleta();
    layout(1);
    invoicing::TfmNotaSaida form(*dm);
    users::Rights todos;
    todos.Incluir = todos.Editar = todos.Excluir = todos.Localizar = true;
    form.setDireitos(todos);
    form.LocalizarRegistro(nota);
    form.btnImprimir->click();
    ASSERT_EQ(previas.size(), 1) << boxesText().toStdString();
    // The same golden file as the direct print on layout 1, so the way through the window must
    // give identical bytes.
    EXPECT_EQ(previas[0], golden("nota_01"));
    EXPECT_EQ(status(nota), "3");
}

}  // namespace
}  // namespace kv::test
