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
#include <QSqlQuery>

namespace kv::finance::payables {
namespace {

using T = PortfolioTaxGuides;

// A service document (101) and the DARF title (201) of the tax withheld
// from it, emitted in March, due on April 10th.
class PortfolioTaxGuidesTest : public test::SettlementFixture {
protected:
    void SetUp() override
    {
        SettlementFixture::SetUp();
        exec("UPDATE EMPRESAS SET EM_TELEFONE = '31 3333-4444', EM_ENDERECO = 'RUA UM', EM_NUMERO = '10', "
             "EM_BAIRRO = 'CENTRO', EM_CIDADE = 'BELO HORIZONTE', EM_ESTADO = 'MG', EM_CEP = '30100000' "
             "WHERE CECODEMP = '0001'");
        aberto(101, "1000.00");
        aberto(201, "9.99");
        exec("UPDATE FORTITULOS SET TI_ORIGEM = 101, FLG_TIPO_GUIAS = 'D', IP_COD_RECOLHIMENTO = '5952', "
             "REF_RECOLHIMENTO = ' 123 ', TI_VLRMULTA = 1.5, TI_VLRJUROS = 0.25 WHERE TI_REGISTRO = 201");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        SettlementFixture::TearDown();
    }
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
        EXPECT_EQ(b.referencia, "77");
    }
    EXPECT_EQ(T::botao(5, "G", "", false).legendaReferencia, "Identificador (GPS)");
    EXPECT_EQ(T::botao(5, "D", "", false).legendaReferencia, QString::fromUtf8("Nº Referência (DARF)"));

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
    // Below 10,00: nothing to print, but the open title keeps the typed
    // reference (blank clears it) and the apuração date.
    T::Preparo p = T::preparar(201, "", "0001", "12345678000195");
    EXPECT_EQ(p.resultado, T::Resultado::ValorMenor);
    EXPECT_FALSE(p.gps);
    EXPECT_EQ(p.guia.referencia, "123");  // the stored one is printed
    EXPECT_EQ(guardado(201), "|2026-03-31");
    EXPECT_EQ(T::textoValorMenor(), "Valor de imposto menor que R$ 10,00");

    exec("UPDATE FORTITULOS SET TI_VLRTITULO = 10 WHERE TI_REGISTRO = 201");
    p = T::preparar(201, " 4567 ", "0001", "12345678000195");
    EXPECT_EQ(p.resultado, T::Resultado::Previa);
    EXPECT_EQ(guardado(201), "4567|2026-03-31");
    const TFFRdarf_KvMar::Guia& g = p.guia;
    EXPECT_EQ(g.referencia, "4567");
    EXPECT_EQ(g.apuracao, QDate(2026, 3, 31));
    EXPECT_EQ(g.vencimento, QDate(2026, 4, 10));
    EXPECT_EQ(g.codigo, "5952");
    EXPECT_EQ(g.cnpj, "12.345.678/0001-95");
    EXPECT_EQ(g.empresa, "MATRIZ");
    EXPECT_EQ(g.telefone, "31 3333-4444");
    EXPECT_EQ(g.principal, Decimal::fromString("9.99"));  // TI_VLRTOTAL
    EXPECT_EQ(g.total, Decimal(10));
    EXPECT_EQ(g.multa, Decimal::fromString("1.5"));
    EXPECT_EQ(g.documentoOrigem, "D101");
    EXPECT_EQ(g.fornecedorOrigem, "PAPELARIA CENTRAL");

    const QString darf = pdfTexto(TFFRdarf_KvMar::darf(g), "darf");
    EXPECT_EQ(darf.count("Documento de Arrecadação de Receitas Federais"), 2);
    // Each value in both copies (the captions stand above their values).
    for (const char* valor : {"31/03/2026", "5952", "4567", "10/04/2026", "9,99", "1,50", "0,25"})
        EXPECT_EQ(
            darf.count(QRegularExpression(QStringLiteral("\\s%1\\s").arg(QRegularExpression::escape(valor)))),
            2)
            << valor << darf.toStdString();
    EXPECT_EQ(darf.count("  10,00\n"), 2);  // the total, not the warning
    EXPECT_EQ(darf.count("CÓDIGO DA RECEITA"), 2);
    EXPECT_EQ(darf.count("12.345.678/0001-95"), 2);
    EXPECT_EQ(darf.count(QRegularExpression("NF: PAPELARIA CENTRAL\\s+D101")), 2);

    // A settled title is printed as stored and left alone.
    exec("UPDATE FORTITULOS SET TI_DTABAIXA = '2026-04-10', FLG_TIPO_GUIAS = 'G' WHERE TI_REGISTRO = 201");
    p = T::preparar(201, "999", "0001", "");
    EXPECT_TRUE(p.gps);
    EXPECT_EQ(guardado(201), "4567|2026-03-31");
    const QString gps = pdfTexto(TFFRdarf_KvMar::gps(p.guia), "gps");
    EXPECT_EQ(gps.count("GUIA DA PREVIDÊNCIA SOCIAL - GPS"), 2) << gps.toStdString();
    EXPECT_EQ(gps.count(QRegularExpression("\\s1,75\\s")), 2) << gps.toStdString();
    EXPECT_EQ(gps.count("Vencto: 10/04/2026"), 2);
    EXPECT_EQ(gps.count("RUA UM, 10"), 2);
    EXPECT_EQ(gps.count(QRegularExpression("\\s999\\s")), 2);
    EXPECT_EQ(gps.count(QRegularExpression("\\s31/03/26\\s")), 2);  // the competence, a short date

    // Nothing at all for a title of no value.
    exec("UPDATE FORTITULOS SET TI_VLRTITULO = 0 WHERE TI_REGISTRO = 201");
    EXPECT_EQ(T::preparar(201, "", "0001", "").resultado, T::Resultado::Nada);
}

TEST_F(PortfolioTaxGuidesTest, ThePortfoliosButtonPreviewsFromTenReais)
{
    configuracaoGlobal().cnpj = "12345678000195";
    TfrmConsultaForTitulos f;
    f.show();
    f.CoOrdem->setCurrentIndex(0);
    f.MaDataI->setText("01/04/2026");
    f.MaDataF->setText("30/04/2026");
    f.BtnLocalizarClick();
    ASSERT_EQ(f.QuVw_Titulos->recordCount(), 2);
    int linha = -1;
    for (int i = 0; i < 2; ++i) {
        f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(i, 0),
                                                     QItemSelectionModel::NoUpdate);
        if (f.QuVw_Titulos->value("TI_REGISTRO").toInt() == 201)
            linha = i;
        else
            EXPECT_FALSE(f.sb_EmiteDarf->isEnabled());
    }
    f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(linha, 0),
                                                 QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(f.sb_EmiteDarf->isEnabled());
    EXPECT_EQ(f.sb_EmiteDarf->text(), "DARF");
    EXPECT_EQ(f.edtReferencia->text(), "123");
    QStringList abertos;
    ModalRunner::setDriver([&abertos](QDialog& d) {
        abertos << d.metaObject()->className();
        return 0;
    });
    f.sb_EmiteDarf->click();
    EXPECT_EQ(boxes_->last().text, "Valor de imposto menor que R$ 10,00");
    EXPECT_TRUE(abertos.isEmpty());
    exec("UPDATE FORTITULOS SET TI_VLRTITULO = 10 WHERE TI_REGISTRO = 201");
    f.sb_EmiteDarf->click();
    EXPECT_EQ(abertos, QStringList({"kv::ui::TFrmQckrptPreview"}));
    EXPECT_EQ(guardado(201), "123|2026-03-31");
}

}  // namespace
}  // namespace kv::finance::payables
