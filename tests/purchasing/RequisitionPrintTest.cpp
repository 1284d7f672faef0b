/*
 * Follows a requisition from its stored rows to paper: LinhasImpressaoRequisicao builds the lines,
 * RelatorioRequisicao renders them, and the saved PDF is read back as text. The status, quantity,
 * CNPJ and range rules are also tested alone, without the fixture. The dialog test swaps the
 * printer's destination for a function, so it can count deliveries and tell a print from a
 * preview.
 */
#include "PurchasingFixture.h"
#include "purchasing/DecisoesRequisicao.h"
#include "purchasing/ImpressaoRequisicao.h"
#include "purchasing/forms/TfrmRelRequisicao.h"
#include "support/PdfText.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QLineEdit>

namespace kv::purchasing {
namespace {

// The printed requisition, read back from the rows and from its PDF.
class RequisitionPrintTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        // Stored with 15 digits, a leading zero before the usual 14, so the printed lines must
        // show it without that zero.
        exec("UPDATE EMPRESAS SET EM_CNPJ = '012345678000199', EM_FANTASIA = 'LOJA CENTRO' WHERE CECODEMP = "
             "'0001'");
    }
    std::vector<std::pair<int, double>> itens(int n)
    {
        // The parentheses matter: they ask for n copies of product 91 with quantity 10, whereas
        // braces would list the elements.
        return std::vector<std::pair<int, double>>(size_t(n), {91, 10});
    }
    void decidir(int rq, int item, ModoDecisao modo, double quantidade)
    {
        LinhaDecisao l;
        l.IT_ITEM = item;
        l.PR_REGISTRO = 91;
        l.QtdeRequisitada = 10;
        l.QtdeAprovar = 10;
        l.QtdeAprovada = quantidade;
        l.DataAprovada = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
        // Only serving carries an operation; purchases and rejections are saved with an empty one.
        l.CodOperacao = modo == ModoDecisao::Atender ? "0020" : "";
        l.marcada = true;
        GravarDecisoes(rq, modo, {l}, 7);
    }
    // The pages of the report over the rows, as pdftotext reads them.
    QStringList paginas(const QList<QVariantMap>& linhas)
    {
        // An empty QImage is passed for the picture, so the pages hold nothing that depends on an
        // image file.
        ui::ReportDocument doc = RelatorioRequisicao(linhas, QImage()).render();
        const QString pdf = home() + "/requisicao.pdf";
        doc.savePdf(pdf);
        // With KV_SHOTS set, a second copy is saved there to look at; the test still reads the one
        // in its own home.
        if (qEnvironmentVariableIsSet("KV_SHOTS"))
            doc.savePdf(qEnvironmentVariable("KV_SHOTS") + "/requisicao.pdf");
        return kv::test::pdfPages(pdf);
    }
};

TEST(RequisitionPrintRules, StatusApprovedQuantityCnpjAndRange)
{
    // No approval at all differs from an approval with status 0: the first prints as standing by,
    // the second as in execution.
    EXPECT_EQ(StatusImpressaoRequisicao(std::nullopt), "Stand by");
    EXPECT_EQ(StatusImpressaoRequisicao(0), QString::fromUtf8("Em Execução"));
    EXPECT_EQ(StatusImpressaoRequisicao(2), "Comprando");
    EXPECT_EQ(StatusImpressaoRequisicao(4), "Atendida");
    // Status 6 falls back to standing by, the same text as an item nobody has decided.
    EXPECT_EQ(StatusImpressaoRequisicao(6), "Stand by");
    const struct {
        // One status carries a trailing space and must still be taken as served: its approved
        // quantity is 0, so the expected 6 can come only from what was served.
        const char* status;
        double aprovada, baixada, atendimento, esperado;
    } casos[] = {
        {"Comprando", 4, 4, 0, 4},   // bought: the approved quantity
        {"Atendida ", 0, 6, 6, 6},   // served, never bought: what was served
        {"Atendida", 2, 8, 6, 2},    // served and bought: the approved
        {"Rejeitada", 0, 10, 3, 7},  // rejected, never bought: resolved - served
        {"Stand by", 0, 0, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(QtdAprovadaImpressa(c.status, c.aprovada, c.baixada, c.atendimento), c.esperado)
            << c.status;
    // Both lengths give the same text: the leading zero of the 15-digit form is dropped before the
    // punctuation is placed.
    EXPECT_EQ(CnpjImpressaoRequisicao("012345678000199"), "12.345.678/0001-99");
    EXPECT_EQ(CnpjImpressaoRequisicao("12345678000199"), "12.345.678/0001-99");
    QString aviso;
    EXPECT_TRUE(LerFaixaImpressao("000010", "000012", aviso));
    for (const auto& [i, f] : {std::pair{"", "000001"}, {"00001A", "000002"}, {"000001", " "}}) {
        // Cleared on each pass, so every bad range has to set the warning itself: an empty start,
        // a letter among the digits, a blank end.
        aviso.clear();
        EXPECT_FALSE(LerFaixaImpressao(i, f, aviso)) << i << "-" << f;
        EXPECT_EQ(aviso, QString::fromUtf8("Informe um número inicial e um número final válido!!!"));
    }
}

TEST_F(RequisitionPrintTest, EveryRequisitionFillsThirtyOneLinesOnItsOwnPage)
{
    // Three, 30 and 31 items cover a short page, a page one line from full and a full one. The
    // requisitions get numbers 1, 2 and 3, the range printed below.
    requisicaoGravada(itens(3));
    requisicaoGravada(itens(30));
    requisicaoGravada(itens(31));
    // Number 2 of company 0002 falls inside the printed range, so only the company condition keeps
    // it out.
    exec("INSERT INTO REQUISICAO (RQ_REGISTRO, CECODEMP, RQ_NUMERO, US_REGISTRO) VALUES (900, '0002', 2, 7)");
    const QList<QVariantMap> linhas = LinhasImpressaoRequisicao(1, 3, "0001");
    ASSERT_EQ(linhas.size(), 93);  // another company's number 2 is not printed
    // Takes the lines from de up to but not including ate, so (3, 31) covers the 28 fillers after
    // three items.
    const auto descricoes = [&](int de, int ate) {
        QStringList s;
        for (int i = de; i < ate; ++i)
            s << linhas[i].value("PR_DESCRICAO").toString().trimmed();
        return s;
    };
    // Items first, then the blank lines numbered on.
    EXPECT_EQ(descricoes(0, 3), QStringList(3, "PARAFUSO"));
    EXPECT_EQ(descricoes(3, 31), QStringList(28, "***"));
    EXPECT_EQ(linhas[3].value("IT_ITEM").toInt(), 4);
    EXPECT_EQ(linhas[30].value("IT_ITEM").toInt(), 31);
    EXPECT_EQ(descricoes(61, 62), QStringList{"***"});  // 30 items: line 31 blank
    // Index 61 is the 31st line of the second requisition (31 + 30), so even a filler line carries
    // its requisition's number.
    EXPECT_EQ(linhas[61].value("RQ_NUMERO").toInt(), 2);
    EXPECT_EQ(descricoes(62, 93), QStringList(31, "PARAFUSO"));
    EXPECT_EQ(linhas[0].value("Cnpj").toString(), "12.345.678/0001-99");
    EXPECT_EQ(linhas[0].value("EM_RAZAO").toString(), "0001 - MATRIZ");
    EXPECT_EQ(linhas[0].value("CodProduto").toString(), "000100");

    const QStringList p = paginas(linhas);
    ASSERT_EQ(p.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(p[i].contains(QString::fromUtf8("REQUISIÇÃO DE PRODUTOS")));
        // The second form accepts a page whose extracted text does not keep the label right beside
        // the number.
        EXPECT_TRUE(p[i].contains(QString::fromUtf8("Nº 00000%1").arg(i + 1)) ||
                    p[i].contains(QString("00000%1").arg(i + 1)));
        EXPECT_TRUE(p[i].contains("Justificativas / Observações"));
        EXPECT_TRUE(p[i].contains("12.345.678/0001-99"));
        EXPECT_TRUE(p[i].contains("LOJA CENTRO"));
    }
    EXPECT_EQ(p[0].count("***"), 28);
    EXPECT_EQ(p[1].count("***"), 1);
    EXPECT_EQ(p[2].count("***"), 0);
    // A blank line shows no number: the page's last numbered line is 3.
    QStringList numeradas;
    // The first word of each item line is its printed number, or the asterisks on a filler. The
    // rows hold 4 and onwards for the fillers, so leaving the number off happens in the report.
    for (const QString& l : p[0].split('\n'))
        if (l.contains("PARAFUSO") || l.contains("***"))
            numeradas << l.trimmed().section(' ', 0, 0);
    EXPECT_EQ(numeradas.mid(0, 4), (QStringList{"1", "2", "3", "***"}));
    EXPECT_TRUE(p[0].contains("10,00"));
}

TEST_F(RequisitionPrintTest, ApprovedQuantityAndStatusFollowTheDecisions)
{
    entradaEstoque(91, 20);
    const int rq = requisicaoGravada(itens(4));
    // Items 1 to 3 each get a different decision and item 4 gets none, which gives four statuses
    // within one requisition.
    decidir(rq, 1, ModoDecisao::Comprar, 4);
    decidir(rq, 2, ModoDecisao::Rejeitar, 10);
    decidir(rq, 3, ModoDecisao::Atender, 6);
    const QList<QVariantMap> linhas = LinhasImpressaoRequisicao(1, 1, "0001");
    ASSERT_EQ(linhas.size(), 31);
    const struct {
        const char* status;
        double qtAprov;
    } esperados[] = {{"Comprando", 4}, {"Rejeitada", 10}, {"Atendida", 6}, {"Stand by", 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linhas[i].value("IA_STATUS").toString(), esperados[i].status) << i + 1;
        // The rejected item was never bought, so its figure is what was resolved less what was
        // served: 10 - 0 = 10.
        EXPECT_DOUBLE_EQ(linhas[i].value("IT_QTDAPROVADA").toDouble(), esperados[i].qtAprov) << i + 1;
    }
    // ANA is user 7, the one passed when the decisions were saved. The undecided item has no
    // approval and so no name.
    EXPECT_EQ(linhas[0].value("US_NOME_APROVACAO").toString(), "ANA");
    EXPECT_EQ(linhas[3].value("US_NOME_APROVACAO").toString(), "");
    // A reversed purchase is no longer live: the item is back to "Stand by".
    exec(QString("UPDATE ITENSAPROVADOS_REQ SET IA_STATUS = 52 WHERE RQ_REGISTRO = %1 AND IT_ITEM = 1")
             .arg(rq));
    // The lines are fetched again because linhas holds the values read before the update.
    EXPECT_EQ(LinhasImpressaoRequisicao(1, 1, "0001")[0].value("IA_STATUS").toString(), "Stand by");
}

TEST_F(RequisitionPrintTest, TheDialogWarnsAndPrintsNothingOnABadRange)
{
    requisicaoGravada(itens(2));
    TfrmRelRequisicao dialogo;
    dialogo.Empresa = 1;
    int entregues = 0;
    bool previa = false;
    // Takes the place of the real output and receives the rendered document; the second argument
    // tells a preview from a print.
    dialogo.impressora->destino = [&](const ui::ReportDocument& d, bool p, int) {
        ++entregues;
        previa = p;
        EXPECT_EQ(d.pageCount(), 1);
    };
    // In place before the first click, so the dialog's warnings are recorded here instead of
    // waiting for a user.
    kv::test::ScriptedAnswerer respostas;
    const QString invalido = QString::fromUtf8("Informe um número inicial e um número final válido!!!");
    const struct {
        const char* inicial;
        const char* final;
        // Null stands for the invalid-range text. The last case is a valid range with no
        // requisition in it, which has a warning of its own.
        const char* aviso;
    } casos[] = {{"", "000001", nullptr},
                 {"0000X1", "000001", nullptr},
                 {"000005", "000009", "Nenhuma requisição encontrada com esta numeração"}};
    for (const auto& c : casos) {
        dialogo.EdInicial->setText(c.inicial);
        dialogo.EdFinal->setText(c.final);
        respostas.clear();
        dialogo.VisualizarClick();
        // The answers are cleared before each click, so the count of 1 means one warning for this
        // range and no second box.
        ASSERT_EQ(respostas.count(), 1) << c.inicial;
        EXPECT_EQ(respostas.last().text, c.aviso ? QString::fromUtf8(c.aviso) : invalido);
    }
    // Checked after the three refused ranges together: none of them may have reached the output.
    EXPECT_EQ(entregues, 0);
    dialogo.setFaixa(1, 1);
    EXPECT_EQ(dialogo.EdInicial->text(), "000001");
    dialogo.ImprimirClick();
    EXPECT_EQ(entregues, 1);
    // Printing and previewing deliver through the same function and differ only in this flag,
    // which the preview below turns to true.
    EXPECT_FALSE(previa);
    dialogo.VisualizarClick();
    EXPECT_TRUE(previa);
}

}  // namespace
}  // namespace kv::purchasing
