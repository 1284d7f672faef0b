/*
 * Drives the tax guide logic on tax titles that come from really saving service documents, first
 * through direct calls and then through the portfolio form. SetUp registers the tax before it
 * saves the documents, because the withholding happens during the save, and each saved document
 * hands back the key of its tax title. The cases then check three places: the returned result, the
 * reference and apuração date stored in FORTITULOS, and the text of the printed guide. That text
 * is read by running pdftotext, so the program has to be installed where the tests run. The modal
 * driver is shared by the whole process and is dropped again in TearDown.
 */
#include "SettlementFixture.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "finance/payables/PortfolioTaxGuides.h"
#include "finance/payables/TFFRdarf_KvMar.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvDBGrid.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QHash>
#include <QSqlQuery>

namespace kv::finance::payables {
namespace {

using T = PortfolioTaxGuides;

// Two service documents saved as the title form saves them, emitted on
// March 1st and due on April 10th, whose line withholds 1 % of a tax of
// collection code 5952 paid by DARF: of 999,00 (D101, a tax title of 9,99)
// and of 1.000,00 (D102, a tax title of 10,00).
class PortfolioTaxGuidesTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        // The base goes first: the UPDATE below fills in address fields of a company 0001 that
        // must already exist, and the tax below needs the registry tables in place.
        SettlementFixture::SetUp();
        exec("UPDATE EMPRESAS SET EM_TELEFONE = '31 3333-4444', EM_ENDERECO = 'RUA UM', EM_NUMERO = '10', "
             "EM_BAIRRO = 'CENTRO', EM_CIDADE = 'BELO HORIZONTE', EM_ESTADO = 'MG', EM_CEP = '30100000' "
             "WHERE CECODEMP = '0001'");
        // The tax has to be tied to expense 003012 before either document is saved. The two values
        // sit on both sides of the 10,00 limit: 1 % of 999,00 is 9,99, one cent short, and 1 % of
        // 1.000,00 is exactly 10,00.
        impostoRetido(1, "PIS/COFINS/CSLL RETIDO", "5952", "1", "D");
        menor_ = guia("999.00", "D101");
        dez_ = guia("1000.00", "D102");
    }
    // The tax title of a service document of `valor` saved now.
    int guia(const char* valor, const char* duplicata)
    {
        // One withheld tax must give one tax title. If the list came back empty, value(0) would
        // yield 0 and the expectation would report it, where plain indexing would read out of
        // range.
        const InclusionResult r =
            documentoSalvo({{"003012", valor}}, QDate(2026, 3, 1), QDate(2026, 4, 10), duplicata);
        EXPECT_EQ(r.titulosImposto.size(), 1);
        return r.titulosImposto.value(0);
    }
    // Keys of the two tax titles, of 9,99 and of 10,00.
    int menor_ = 0, dez_ = 0;
    void TearDown() override
    {
        // The driver of the form case holds a reference to a local list that is gone by now, so it
        // must not survive into the next case.
        ModalRunner::setDriver({});
        SettlementFixture::TearDown();
    }
    // Reads the row itself, not an object in memory, as reference and date joined by a bar, for
    // example "123|2026-03-31". A null reference would show as "<null>", which keeps it apart from
    // one cleared to blank, shown as "|2026-03-31".
    QString guardado(int registro)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral(
                   "select coalesce(REF_RECOLHIMENTO, '<null>') || '|' || coalesce(DT_APURACAO_REC, '') "
                   "from FORTITULOS where TI_REGISTRO = %1")
                   .arg(registro));
        q.next();
        return q.value(0).toString();
    }
    // Turns a guide into plain text by saving it as a PDF and reading it back. The -layout option
    // keeps the columns apart, and the patterns that look for blanks around a value depend on
    // that; the final "-" sends the text to standard output.
    QString pdfTexto(const ui::ReportDocument& d, const char* nome)
    {
        const QString arquivo = home() + "/" + nome + ".pdf";
        d.savePdf(arquivo);
        // With KV_SCREENSHOTS naming a folder, the guide is kept there to be looked at.
        if (const QString pasta = qEnvironmentVariable("KV_SCREENSHOTS"); !pasta.isEmpty())
            d.savePdf(pasta + "/" + nome + ".pdf");
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput());
    }
};

TEST_F(PortfolioTaxGuidesTest, TheButtonFollowsTheTitleOfATax)
{
    // The button needs a title with an origin and a guide kind D or G, in either case of letter;
    // an unknown kind leaves it off under the caption DARF. The reference can be typed under the
    // same conditions and while the title is still open, so the paid row with "g" has the button
    // on and the reference locked.
    const struct {
        int origem;
        const char* tipo;
        bool baixado;
        bool habilitado;
        const char* legenda;
        bool referencia;
    } casos[] = {{0, "D", false, false, "DARF", false}, {5, "D", false, true, "DARF", true},
                 {5, "G", false, true, "GPS", true},    {5, "g", true, true, "GPS", false},
                 {5, "X", false, false, "DARF", false}, {5, "", false, false, "DARF", false}};
    for (const auto& c : casos) {
        const T::Botao b = T::botao(c.origem, c.tipo, " 77 ", c.baixado);
        EXPECT_EQ(b.habilitado, c.habilitado) << c.origem << c.tipo;
        EXPECT_EQ(b.legenda, c.legenda) << c.tipo;
        EXPECT_EQ(b.referenciaHabilitada, c.referencia) << c.origem << c.tipo << c.baixado;
        // The reference comes back trimmed in each row, even where the button is off.
        EXPECT_EQ(b.referencia, "77");
    }
    EXPECT_EQ(T::botao(5, "G", "", false).legendaReferencia, "Identificador (GPS)");
    EXPECT_EQ(T::botao(5, "D", "", false).legendaReferencia, QString::fromUtf8("Nº Referência (DARF)"));

    // The length picks the mask: 11 digits, 14 digits, or 15 with a first group of three. The
    // short and the blank text give an empty result, not a partly filled mask.
    const struct {
        const char* texto;
        const char* formatado;
    } cnpjs[] = {{"12345678901", "123.456.789-01"},
                 {"12345678000195", "12.345.678/0001-95"},
                 {"012345678000190", "012.345.678/0001-90"},
                 {"1234", ""},
                 {"", ""}};
    for (const auto& c : cnpjs)
        EXPECT_EQ(T::FormatarCnpj(c.texto), QString(c.formatado)) << c.texto;
}

TEST_F(PortfolioTaxGuidesTest, TheGuideIsFilledAndAnOpenTitleKeepsTheReference)
{
    // The saved tax title: the document's due date, March's apuração, the tax's code and guide kind.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from FORTITULOS where TI_REGISTRO = %1 and "
                                    "TI_DTAVENCIMENTO = '2026-04-10' and IP_COD_RECOLHIMENTO = '5952' and "
                                    "FLG_TIPO_GUIAS = 'D' and TI_VLRTITULO = 9.99")
                         .arg(menor_)),
              1);
    // Below 10,00: nothing to print, but the open title keeps the typed
    // reference (trimmed; blank clears it, the stored one is printed) and
    // the apuração date.
    T::Preparo p = T::preparar(menor_, " 123 ", "0001", "12345678000195");
    // 9,99 is under the limit, yet the call has already written to the title, as the next check
    // shows. A maintainer must not move that write behind the value check.
    EXPECT_EQ(p.resultado, T::Resultado::ValorMenor);
    EXPECT_EQ(guardado(menor_), "123|2026-03-31");
    // The blank call shows two different references: the guide carries "123" from the call before,
    // while the row now holds a blank. The stored value therefore has to be taken before it is
    // overwritten.
    p = T::preparar(menor_, "", "0001", "12345678000195");
    EXPECT_EQ(p.resultado, T::Resultado::ValorMenor);
    EXPECT_FALSE(p.gps);
    EXPECT_EQ(p.guia.referencia, "123");
    EXPECT_EQ(guardado(menor_), "|2026-03-31");
    EXPECT_EQ(T::textoValorMenor(), "Valor de imposto menor que R$ 10,00");

    p = T::preparar(dez_, " 4567 ", "0001", "12345678000195");
    // Exactly 10,00 is enough for a preview, so the limit itself belongs to the printable side.
    EXPECT_EQ(p.resultado, T::Resultado::Previa);
    EXPECT_EQ(guardado(dez_), "4567|2026-03-31");
    const TFFRdarf_KvMar::Guia& g = p.guia;
    EXPECT_EQ(g.referencia, "4567");
    // The document was issued on March 1st and the apuração is the last day of that month.
    EXPECT_EQ(g.apuracao, QDate(2026, 3, 31));
    EXPECT_EQ(g.vencimento, QDate(2026, 4, 10));
    EXPECT_EQ(g.codigo, "5952");
    // The caller passes bare digits; the guide holds them already masked.
    EXPECT_EQ(g.cnpj, "12.345.678/0001-95");
    EXPECT_EQ(g.empresa, "MATRIZ");
    EXPECT_EQ(g.telefone, "31 3333-4444");
    EXPECT_EQ(g.principal, Decimal(10));  // TI_VLRTOTAL
    EXPECT_EQ(g.total, Decimal(10));
    EXPECT_EQ(g.multa, Decimal());
    EXPECT_EQ(g.documentoOrigem, "D102");
    EXPECT_EQ(g.fornecedorOrigem, "PAPELARIA CENTRAL");

    const QString darf = pdfTexto(TFFRdarf_KvMar::darf(g), "darf");
    // The page carries the form twice, which is why the counts below are mostly 2.
    EXPECT_EQ(darf.count("Documento de Arrecadação de Receitas Federais"), 2);
    // Each value in both copies (the captions stand above their values).
    for (const char* valor : {"31/03/2026", "5952", "4567", "10/04/2026"})
        EXPECT_EQ(
            darf.count(QRegularExpression(QStringLiteral("\\s%1\\s").arg(QRegularExpression::escape(valor)))),
            2)
            << valor << darf.toStdString();
    // Two blanks before and a line end after pick the amounts that close a line: two amounts in
    // two copies make 4.
    EXPECT_EQ(darf.count("  10,00\n"), 4) << darf.toStdString();  // principal and total, not the warning
    EXPECT_EQ(darf.count("CÓDIGO DA RECEITA"), 2);
    EXPECT_EQ(darf.count("12.345.678/0001-95"), 2);
    EXPECT_EQ(darf.count(QRegularExpression("NF: PAPELARIA CENTRAL\\s+D102")), 2);

    // A GPS tax (code 2631) withheld from a third document, its reference
    // typed while open; the tax title then paid with fine and interest is
    // printed as stored and left alone.
    exec("DELETE FROM TAB_IMPOSTORETIDOXDESPESA");
    // The links were emptied just above. Had tax 1 stayed tied to expense 003012, the save would
    // withhold both taxes and return two tax titles.
    impostoRetido(2, "INSS RETIDO", "2631", "1", "G");
    const InclusionResult inss =
        documentoSalvo({{"003012", "1000.00"}}, QDate(2026, 3, 1), QDate(2026, 4, 10), "D103");
    // Fatal on failure, because the next line indexes the list.
    ASSERT_EQ(inss.titulosImposto.size(), 1);
    const int gps = inss.titulosImposto[0];
    EXPECT_TRUE(T::preparar(gps, "4567", "0001", "").gps);
    baixarTitulo(inss.primeiroTitulo, QDate(2026, 4, 10));
    // Interest 0,25 and fine 1,50 are paid on top of the title's 10,00, so the settlement is of
    // 11,75.
    baixarTitulo(gps, QDate(2026, 4, 10), QDate(2026, 3, 31), "0.25", "1.5");
    p = T::preparar(gps, "999", "0001", "");
    EXPECT_TRUE(p.gps);
    EXPECT_EQ(p.guia.codigo, "2631");
    EXPECT_EQ(p.guia.multa, Decimal::fromString("1.5"));
    EXPECT_EQ(p.guia.juros, Decimal::fromString("0.25"));
    // The typed "999" did not reach the paid title; it still holds "4567" from the call made while
    // it was open. The guide itself does print "999", as checked below.
    EXPECT_EQ(guardado(gps), "4567|2026-03-31");
    const QString texto = pdfTexto(TFFRdarf_KvMar::gps(p.guia), "gps");
    EXPECT_EQ(texto.count("GUIA DA PREVIDÊNCIA SOCIAL - GPS"), 2) << texto.toStdString();
    EXPECT_EQ(texto.count(QRegularExpression("\\s2631\\s")), 2) << texto.toStdString();
    // Fine and interest share one field on this guide: 1,50 + 0,25 = 1,75.
    EXPECT_EQ(texto.count(QRegularExpression("\\s1,75\\s")), 2) << texto.toStdString();
    EXPECT_EQ(texto.count("Vencto: 10/04/2026"), 2);
    EXPECT_EQ(texto.count("RUA UM, 10"), 2);
    EXPECT_EQ(texto.count(QRegularExpression("\\s999\\s")), 2);
    EXPECT_EQ(texto.count(QRegularExpression("\\s31/03/26\\s")), 2);  // the competence, a short date

    // Nothing at all for a title of no value.
    exec(QStringLiteral("UPDATE FORTITULOS SET TI_VLRTITULO = 0 WHERE TI_REGISTRO = %1").arg(menor_));
    // Zero is also below 10,00 but has a result of its own, so the caller can tell it from the
    // case that shows the warning.
    EXPECT_EQ(T::preparar(menor_, "", "0001", "").resultado, T::Resultado::Nada);
}

TEST_F(PortfolioTaxGuidesTest, ThePortfoliosButtonPreviewsFromTenReais)
{
    configuracaoGlobal().cnpj = "12345678000195";
    TfrmConsultaForTitulos f;
    f.show();
    f.CoOrdem->setCurrentIndex(0);
    f.MaDataI->setText("01/04/2026");
    // The documents were issued in March and fall due on April 10th, so a search over April finds
    // them by due date.
    f.MaDataF->setText("30/04/2026");
    f.BtnLocalizarClick();
    ASSERT_EQ(f.QuVw_Titulos->recordCount(), 4);  // two documents, two tax titles
    QHash<int, int> linhas;
    for (int i = 0; i < 4; ++i) {
        // NoUpdate moves the current row without selecting it. The move has to come before the
        // read, since the dataset's values follow the grid's current row.
        f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(i, 0),
                                                     QItemSelectionModel::NoUpdate);
        const int registro = f.QuVw_Titulos->value("TI_REGISTRO").toInt();
        // Remembers the row of each key, so the steps below do not depend on how the grid is
        // sorted.
        linhas.insert(registro, i);
        EXPECT_EQ(f.sb_EmiteDarf->isEnabled(), registro == menor_ || registro == dez_) << registro;
    }
    const auto irPara = [&](int registro) {
        f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(linhas.value(registro), 0),
                                                     QItemSelectionModel::NoUpdate);
    };
    irPara(menor_);
    EXPECT_TRUE(f.sb_EmiteDarf->isEnabled());
    EXPECT_EQ(f.sb_EmiteDarf->text(), "DARF");
    EXPECT_EQ(f.edtReferencia->text(), "");
    QStringList abertos;
    // Stands in for running a dialog: it notes the class name and returns 0 as if the dialog had
    // been closed. The list thus tells whether a preview was opened.
    ModalRunner::setDriver([&abertos](QDialog& d) {
        abertos << d.metaObject()->className();
        return 0;
    });
    f.edtReferencia->setText(" 123 ");
    f.sb_EmiteDarf->click();
    EXPECT_EQ(boxes_->last().text, "Valor de imposto menor que R$ 10,00");
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_EQ(guardado(menor_), "123|2026-03-31");
    irPara(dez_);
    // The text typed for the other title must not carry over when the current row changes.
    EXPECT_EQ(f.edtReferencia->text(), "");
    f.sb_EmiteDarf->click();
    EXPECT_EQ(abertos, QStringList({"kv::ui::TFrmQckrptPreview"}));
    EXPECT_EQ(guardado(dez_), "|2026-03-31");
    f.BtnLocalizarClick();  // the stored reference shows with its title
    // The rows were read again, so the title is looked up by key and not by its remembered
    // position.
    for (int i = 0; i < 4; ++i) {
        f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(i, 0),
                                                     QItemSelectionModel::NoUpdate);
        if (f.QuVw_Titulos->value("TI_REGISTRO").toInt() == menor_)
            EXPECT_EQ(f.edtReferencia->text(), "123");
    }
}

}  // namespace
}  // namespace kv::finance::payables
