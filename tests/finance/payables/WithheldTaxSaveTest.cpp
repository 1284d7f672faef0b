/*
 * Saves payable documents through the title form and follows the withheld tax through the code
 * that later reads it. gravarDocumento types and saves a document and returns the keys of its
 * titles; tituloImposto then finds the tax title whose TI_ORIGEM points back to one of them. From
 * there the tests settle titles with pedido and baixar, or hand the keys to the batch, the guides,
 * the income statement and the delete. Order matters throughout: a tax title can be settled only
 * after its source, and what was withheld earlier in the month lowers what the next document
 * withholds.
 */
#include "PayableTitleFixture.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "finance/payables/IncomeStatement.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayableTitleDelete.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayablesAccountingPosition.h"
#include "finance/payables/PortfolioBatchSettlement.h"
#include "finance/payables/PortfolioTaxGuides.h"
#include "finance/payables/TFFRdarf_KvMar.h"
#include "finance/payables/forms/TfrmConsultaForTitulos.h"
#include "finance/payables/forms/TfrmPagarTit.h"
#include "finance/receivables/forms/ReceivablesForms.h"
#include "finance/receivables/forms/TfrmGerarTitulo.h"
#include "platform/gui/ModalRunner.h"
#include "ui/TKvQuery.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace kv::finance::payables {
namespace {

// Documents entered on the payable title form and saved with "&Gravar"
// (the instalment dialog confirmed as offered), then read back by what
// reads the withheld taxes: the next document's withholding, the
// retention check of the settlement, the tax guide, the income statement
// and the delete of an instalment.
class WithheldTaxSaveTest : public test::PayableTitleFixture {
protected:
    void SetUp() override
    {
        PayableTitleFixture::SetUp();
        // The save shows the receivables dialog TfrmGerarTitulo, which gravarDocumento confirms
        // through ModalRunner.
        receivables::installReceivablesForms();
        users::loggedUser().setId(0);
        openSecondConnection();  // where the income statement reads
        // The account (key 7, code 70) and the type (key 12, code 0002) are the ones pedido names
        // by both key and code; the batch gives only the account's code. These values have to stay
        // in step.
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO UM')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) VALUES (7, '0001', 70, 1)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
             "VALUES (12, '0001', '0002', 'CARTEIRA', 'N')");
    }
    void TearDown() override
    {
        // The driver is static and outlives the test. gravarDocumento clears it too, but an
        // exception thrown during the save would skip that.
        ModalRunner::setDriver({});
        PayableTitleFixture::TearDown();
    }

    // One line as typed into the grid: the expense code and the amount in Brazilian form, such as
    // 1.000,00.
    struct Linha {
        const char* codigo;
        const char* valor;
    };
    // A document of supplier 1 typed on the form and saved: the lines are
    // typed after the dates, as the withholding reads them. The keys of the
    // titles it wrote, in order (tax titles left out).
    QList<int> gravarDocumento(const QList<Linha>& linhas, const QDate& emissao, const QDate& vencimento,
                               const char* parcela = "001/001", const char* documento = "NF1")
    {
        auto& f = abrir<TfrmPagarTit>();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
        f.setDireitos(r);
        // The highest key before the save, 0 in an empty table; whatever lies above it afterwards
        // was written by this save.
        const int antes = scalar("select coalesce(max(TI_REGISTRO), 0) from FORTITULOS").toInt();
        f.TBtnIncluirClick();
        f.Edt_Empresa->setText(QStringLiteral("1"));
        // setText does not leave the field, so the exit handlers of company and supplier are
        // called by hand.
        f.Edt_EmpresaExit();
        f.MaFo_Reduzido->setText(QStringLiteral("1"));
        f.MaFo_ReduzidoExit();
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAEMISSAO"), emissao);
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DTAVENCIMENTO"), vencimento);
        f.entrada->QuPagarTit->setValue(QStringLiteral("TI_DUPLICATA"), QString::fromLatin1(documento));
        for (const Linha& l : linhas) {
            // The row after the last record takes the next line. The count is read again for each
            // line because the one before has added to it.
            const int n = f.entrada->QuForTitItens->recordCount();
            f.DBGrid2->item(n, 0)->setText(QString::fromLatin1(l.codigo));
            f.DBGrid2->item(n, 2)->setText(QString::fromLatin1(l.valor));
        }
        f.MaParcela->setText(QString::fromLatin1(parcela));
        // Stands in for the user at the instalment dialog and must be set before the save, which
        // opens it. The cast to a reference throws if some other dialog appears, so an unexpected
        // one does not pass unnoticed.
        ModalRunner::setDriver([](QDialog& d) {
            auto& dialogo = dynamic_cast<receivables::TfrmGerarTitulo&>(d);
            dialogo.findChild<QPushButton*>(QStringLiteral("BT_Gravar"))->click();
            return dialogo.result();
        });
        f.BtnGravarClick();
        ModalRunner::setDriver({});
        // Any message box counts as a failed save, and its text is shown in the failure.
        EXPECT_TRUE(textos().isEmpty()) << textos().join(" | ").toStdString();
        EXPECT_FALSE(f.entrada->editando());
        QList<int> chaves;
        QSqlQuery q(db());
        // Null and 0 both mean a title without a source; a tax title holds the key of its source
        // here.
        q.exec(QStringLiteral(
                   "select TI_REGISTRO from FORTITULOS where TI_REGISTRO > %1 and coalesce(TI_ORIGEM, 0) = 0 "
                   "order by TI_REGISTRO")
                   .arg(antes));
        while (q.next())
            chaves << q.value(0).toInt();
        return chaves;
    }
    // The tax title withheld from a title.
    int tituloImposto(int origem)
    {
        // Meant for a title with a single tax title, as in these tests, since only one key is
        // returned.
        return scalar(QStringLiteral("select TI_REGISTRO from FORTITULOS where TI_ORIGEM = %1").arg(origem))
            .toInt();
    }
    // A settlement of the whole title: the amount paid equals the title's value, with no interest
    // or discount set. The supplier of origin is read from the title, where a tax title names the
    // supplier it was withheld from; a null there becomes 0.
    PayableSettlement::Pedido pedido(int registro, const QDate& data)
    {
        PayableSettlement::Pedido p;
        const QVariantMap t = PayableSettlement::carregar(registro).value();
        p.registro = registro;
        p.empresa = p.empresaTitulo = QStringLiteral("0001");
        p.fornecedorOrigem = t.value(QStringLiteral("FO_ORIGEM")).toInt();
        p.contaCodigo = QStringLiteral("70");
        p.contaRegistro = 7;
        p.tipoCodigo = QStringLiteral("0002");
        p.tipoRegistro = 12;
        p.dataBaixa = data;
        p.valorTitulo = p.valorBaixado =
            Decimal::fromString(t.value(QStringLiteral("TI_VLRTITULO")).toString());
        return p;
    }
    // Settles directly, without asking verificar first; tests that expect a refusal call verificar
    // themselves.
    void baixar(int registro, const QDate& data) { PayableSettlement::baixar(pedido(registro, data)); }
    // Gives one string per row, with the columns joined by a bar and null shown as a dash, so that
    // null differs from 0 and from empty text. The first document line, for example, reads
    // 1|11|60|-|-|-.
    QStringList linhasDe(const QString& sql)
    {
        QSqlQuery q(db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        QStringList l;
        while (q.next()) {
            QStringList c;
            for (int i = 0; i < q.record().count(); ++i)
                c << (q.isNull(i) ? QStringLiteral("-") : q.value(i).toString().trimmed());
            l << c.join(QLatin1Char('|'));
        }
        return l;
    }
    // Saves the report under the test's home and reads it back with the pdftotext program, which
    // must be installed: if it cannot start, the wait returns false and the expectation fails. The
    // last argument sends the text to standard output.
    QString pdfTexto(const ui::ReportDocument& d, const char* nome)
    {
        const QString arquivo = home() + "/" + nome + ".pdf";
        d.savePdf(arquivo);
        QProcess t;
        t.start("pdftotext", {"-layout", arquivo, "-"});
        EXPECT_TRUE(t.waitForFinished(60000));
        return QString::fromUtf8(t.readAllStandardOutput());
    }
};

TEST_F(WithheldTaxSaveTest, TheSavedDocumentCarriesItsWithholdingOnItsLinesAndItsTaxTitle)
{
    imposto("N", "1.5", "10", "0");
    // Only the second line is subject to the tax: 1.5 % of 1.000,00 is 15,00. The 60,00 of
    // material passes without withholding.
    const QList<int> t = gravarDocumento({{"001.002", "60,00"}, {"003.012", "1.000,00"}}, QDate(2026, 3, 10),
                                         QDate(2026, 4, 10));
    ASSERT_EQ(t.size(), 1);
    // The withheld line is marked, the withholding line names its tax and the line it came from.
    EXPECT_EQ(linhasDe(QStringLiteral(
                           "select IT_REGISTRO, DS_REGISTRO, IT_VLRTOTAL, RETENCAO, IP_REGISTRO, "
                           "IT_REGISTRO_ORIGEM from FORTITITENS where TI_REGISTRO = %1 order by IT_REGISTRO")
                           .arg(t[0])),
              (QStringList{"1|11|60|-|-|-", "2|14|1000|S|-|-", "3|15|-15|S|1|2"}));
    // The tax title carries the tax's guide kind and collection code, its line the tax.
    const int imposto = tituloImposto(t[0]);
    // Key 0 would mean that no tax title was found, and the query below would then compare nothing
    // useful.
    ASSERT_GT(imposto, 0);
    EXPECT_EQ(linhasDe(QStringLiteral(
                           "select T.FLG_TIPO_GUIAS, T.IP_COD_RECOLHIMENTO, T.FO_ORIGEM, T.TI_VLRTITULO, "
                           "I.DS_REGISTRO, I.IP_REGISTRO, I.RETENCAO from FORTITULOS T join FORTITITENS I on "
                           "I.TI_REGISTRO = T.TI_REGISTRO where T.TI_REGISTRO = %1")
                           .arg(imposto)),
              QStringList{"D|1708|1|15|16|1|-"});

    // The income statement of March reads the document and its withholding.
    IncomeStatement::Filtro marco;
    // The document is issued in March and falls due in April, so a search by due date would miss
    // it.
    marco.inicial = {2026, 3, 1};
    marco.final = {2026, 3, 31};
    marco.empresa = QStringLiteral("0001");
    const QList<IncomeStatement::Resumo> resumo = IncomeStatement::sintetico(marco);
    ASSERT_EQ(resumo.size(), 1);
    EXPECT_EQ(resumo[0].codigo, "1708");
    EXPECT_EQ(resumo[0].fornecedor, 1);
    // The amount is the 1.000,00 the tax was taken on, neither the full 1.060,00 nor the 1.045,00
    // left to pay.
    EXPECT_EQ(resumo[0].documento, d("1000"));
    EXPECT_EQ(resumo[0].retido, d("15"));
    const QList<IncomeStatement::Documento> docs = IncomeStatement::analitico(marco);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].titulo, t[0]);
    EXPECT_EQ(docs[0].valor, d("1000"));
    EXPECT_EQ(docs[0].retido, d("15"));
    ASSERT_EQ(docs[0].retencoes.size(), 1);
    EXPECT_EQ(docs[0].retencoes[0].codigo, "1708");
    EXPECT_EQ(docs[0].retencoes[0].valor, d("15"));
}

TEST_F(WithheldTaxSaveTest, TheTaxTitleOfEachGuideKindTurnsTheButtonOnAndItsGuideShowsTheCode)
{
    configuracaoGlobal().cnpj = "12345678000195";
    for (const QString tipo : {QStringLiteral("D"), QStringLiteral("G")}) {
        SCOPED_TRACE(tipo.toStdString());
        // Each pass starts without titles or taxes, lines going before the titles they name. Rows
        // left from the pass before would add to the two expected in the grid.
        exec("DELETE FROM FORTITITENS");
        exec("DELETE FROM FORTITULOS");
        exec("DELETE FROM TAB_IMPOSTORETIDOXDESPESA");
        exec("DELETE FROM IMPOSTO_CPAGAR");
        imposto("N", "10", "0", "0");
        // Despite its name, insert runs any statement with bound values. The kind has to change
        // before the document is saved, because the tax title takes its guide kind from the tax at
        // that moment. No WHERE is needed with a single tax in the table.
        insert("UPDATE IMPOSTO_CPAGAR SET FLG_TIPO_GUIAS = ?", {tipo});
        // 10 % of 1.000,00 makes a tax title of 100,00, the total expected on the guide.
        const QList<int> t =
            gravarDocumento({{"003.012", "1.000,00"}}, QDate(2026, 3, 10), QDate(2026, 4, 10));
        ASSERT_EQ(t.size(), 1);
        const int imposto = tituloImposto(t[0]);

        // The portfolio's guide button: on for the tax title, off for the document.
        TfrmConsultaForTitulos f;
        f.show();
        f.CoOrdem->setCurrentIndex(0);
        f.MaDataI->setText("01/04/2026");
        f.MaDataF->setText("30/04/2026");
        f.BtnLocalizarClick();
        // The document and its tax title; the loop below relies on exactly these two rows.
        ASSERT_EQ(f.QuVw_Titulos->recordCount(), 2);
        for (int i = 0; i < 2; ++i) {
            // Making a grid row current also moves the query to that record, which is why the key
            // can be read from QuVw_Titulos next. NoUpdate leaves the selection as it is.
            f.DBGrid1->selectionModel()->setCurrentIndex(f.DBGrid1->model()->index(i, 0),
                                                         QItemSelectionModel::NoUpdate);
            const bool doImposto = f.QuVw_Titulos->value("TI_REGISTRO").toInt() == imposto;
            EXPECT_EQ(f.sb_EmiteDarf->isEnabled(), doImposto);
            // The same button serves both guides and takes its caption from the kind: GPS for G,
            // DARF for D.
            if (doImposto)
                EXPECT_EQ(f.sb_EmiteDarf->text(), tipo == QLatin1String("G") ? "GPS" : "DARF");
        }

        // The guide carries the tax's collection code.
        const PortfolioTaxGuides::Preparo p =
            PortfolioTaxGuides::preparar(imposto, "", "0001", "12345678000195");
        EXPECT_EQ(p.resultado, PortfolioTaxGuides::Resultado::Previa);
        EXPECT_EQ(p.gps, tipo == QLatin1String("G"));
        EXPECT_EQ(p.guia.codigo, "1708");
        EXPECT_EQ(p.guia.total, d("100"));
        const QString texto = p.gps ? pdfTexto(TFFRdarf_KvMar::gps(p.guia), "gps")
                                    : pdfTexto(TFFRdarf_KvMar::darf(p.guia), "darf");
        // The code is expected twice on the printed guide. The white space around it keeps digits
        // inside a longer number from counting.
        EXPECT_EQ(texto.count(QRegularExpression(QStringLiteral("\\s1708\\s"))), 2) << texto.toStdString();
    }
}

TEST_F(WithheldTaxSaveTest, TheTaxTitleWaitsForItsSourceAndTheNextDocumentWithholdsOnlyWhatIsLeft)
{
    // Cumulative tax of 1 % above a base of 5.000,00 in the month.
    imposto("S", "1", "0", "5000");
    // Once the month's base passes 5.000,00 the tax falls on all of it: 1 % of 6.000,00 is 60,00,
    // not 10,00 on the excess.
    const QList<int> a = gravarDocumento({{"003.012", "6.000,00"}}, QDate(2026, 3, 5), QDate(2026, 3, 20));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select sum(IT_VLRTOTAL) from FORTITITENS where TI_REGISTRO = %1 and "
                                    "IP_REGISTRO = 1")
                         .arg(a[0]))
                  .toDouble(),
              -60.0);
    const int imposto = tituloImposto(a[0]);

    // The tax title may not be paid while the document it was withheld from is open.
    const auto recusa = PayableSettlement::verificar(pedido(imposto, QDate(2026, 3, 25)), {});
    // Asserted and not just expected, because the next line reads the text of the refusal.
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->texto,
              QString::fromUtf8("Título(s) referente a essa retenção ainda PENDENTE, baixa não permitida !"));
    // The source is paid on the 20th, before the 25th on which the tax title is to be settled.
    baixar(a[0], QDate(2026, 3, 20));
    const auto depois = PayableSettlement::verificar(pedido(imposto, QDate(2026, 3, 25)), {});
    // Only the pending refusal is ruled out; another message would pass. The text after the arrows
    // is evaluated only on failure, when depois is sure to hold a value.
    EXPECT_TRUE(!depois || depois->texto.isEmpty() || !depois->texto.contains(QStringLiteral("PENDENTE")))
        << depois->texto.toStdString();
    EXPECT_EQ(PayableSettlement::retencoesPendentes("0001", imposto, 1), 0);
    baixar(imposto, QDate(2026, 3, 25));

    // Base 7.000,00, tax 70,00, of which 60,00 was withheld and paid in March.
    const QList<int> b =
        gravarDocumento({{"003.012", "1.000,00"}}, QDate(2026, 3, 26), QDate(2026, 4, 26), "001/001", "NF2");
    ASSERT_EQ(b.size(), 1);
    // Alone, 1.000,00 stays below the base and would withhold nothing. It is the 6.000,00 of the
    // same month that brings the remaining 10,00 due.
    EXPECT_EQ(
        linhasDe(QStringLiteral("select IT_VLRTOTAL, IP_REGISTRO from FORTITITENS where TI_REGISTRO = %1 "
                                "and IP_REGISTRO is not null")
                     .arg(b[0])),
        QStringList{"-10|1"});
    EXPECT_EQ(linhasDe(QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_ORIGEM = %1").arg(b[0])),
              QStringList{"10"});
}

TEST_F(WithheldTaxSaveTest, TheBatchPaysTheTaxTitleOnlyOnceItsSourceIsPaid)
{
    imposto("N", "1.5", "10", "0");
    const QList<int> t = gravarDocumento({{"001.002", "60,00"}, {"003.012", "1.000,00"}}, QDate(2026, 3, 10),
                                         QDate(2026, 4, 10));
    ASSERT_EQ(t.size(), 1);
    const int imposto = tituloImposto(t[0]);

    // Both open in the accounting position of March: the document for what is left to pay, the tax title.
    PayablesAccountingPosition::Filtro posicao;
    // The period covers the issue date, 10 March; neither title is settled yet.
    posicao.inicial = {2026, 3, 1};
    posicao.final = {2026, 3, 31};
    posicao.empresas = {QStringLiteral("0001")};
    QStringList abertos;
    for (const PayablesAccountingPosition::Linha& l : PayablesAccountingPosition::linhas(posicao))
        abertos << QStringLiteral("%1=%2").arg(l.registro).arg(l.valor.toString(2));
    // The document stands at 60 + 1000 - 15 = 1045,00, and the 15,00 withheld appears as a title
    // of its own, so the two add up to the full 1.060,00.
    EXPECT_EQ(abertos,
              (QStringList{QStringLiteral("%1=1045.00").arg(t[0]), QStringLiteral("%1=15.00").arg(imposto)}));

    PortfolioBatchSettlement::Pedido lote;
    // The tax title is listed ahead of its source. Paying the source in the same batch does not
    // help it: only the document is settled, and the tax title comes back as a notice without
    // stopping the batch.
    lote.titulos = {imposto, t[0]};
    lote.dataBaixa = QDate(2026, 4, 10);
    lote.conta = QStringLiteral("70");
    lote.empresa = QStringLiteral("0001");
    const auto r = PortfolioBatchSettlement::baixar(lote);
    EXPECT_EQ(r.baixados, QList<int>{t[0]});
    EXPECT_EQ(r.avisos,
              QStringList{QString::fromUtf8("Título(s) referente a retenção ainda PENDENTE, baixa do título "
                                            "%1 não permitida !")
                              .arg(imposto)});
    // The source was settled by the first batch, so the same tax title now goes through.
    lote.titulos = {imposto};
    EXPECT_EQ(PortfolioBatchSettlement::baixar(lote).baixados, QList<int>{imposto});
}

TEST_F(WithheldTaxSaveTest, EachInstalmentHasItsOwnTaxTitleAndDeletingOneTakesOnlyItsOwn)
{
    imposto("N", "1.5", "10", "0");
    // 001/003 makes three titles. The amounts typed are those of one instalment and are not
    // divided: each withholds 1.5 % of a full 1.000,00.
    const QList<int> t = gravarDocumento({{"001.002", "60,00"}, {"003.012", "1.000,00"}}, QDate(2026, 3, 10),
                                         QDate(2026, 4, 10), "001/003");
    ASSERT_EQ(t.size(), 3);
    QStringList esperado;
    // The keys come back in ascending order, the same order the query sorts by.
    for (int k : t)
        esperado << QStringLiteral("%1|15|-15").arg(k);
    // Each instalment withholds 15,00 and its tax title records the 15,00 owed.
    EXPECT_EQ(
        linhasDe("select T.TI_ORIGEM, T.TI_VLRTITULO, (select sum(I.IT_VLRTOTAL) from FORTITITENS I where "
                 "I.TI_REGISTRO = T.TI_ORIGEM and I.IP_REGISTRO = 1) from FORTITULOS T where T.TI_ORIGEM "
                 "is not null order by T.TI_ORIGEM"),
        esperado);

    // Deleting the second instalment takes its tax title and leaves the others'.
    const auto segunda = PayableTitleDelete::ler(t[1]);
    ASSERT_TRUE(segunda);
    // An empty text means the delete is allowed. It is asked before excluir, as a refusal would
    // make the rest of the test meaningless.
    ASSERT_EQ(PayableTitleDelete::recusa(*segunda), "");
    PayableTitleDelete::excluir(*segunda, std::nullopt);
    EXPECT_EQ(linhasDe("select TI_ORIGEM from FORTITULOS where TI_ORIGEM is not null order by TI_ORIGEM"),
              (QStringList{QString::number(t[0]), QString::number(t[2])}));
    // A settled tax title keeps its own instalment from being deleted, not the others.
    baixar(t[0], QDate(2026, 4, 10));
    // The source had to be settled first, on the 10th, for its tax title to be settled on the
    // 11th.
    baixar(tituloImposto(t[0]), QDate(2026, 4, 11));
    // The document itself is settled too, yet the refusal reported is the one about its withheld
    // tax, which has to be undone first.
    EXPECT_EQ(PayableTitleDelete::recusa(*PayableTitleDelete::ler(t[0])),
              QString::fromUtf8("Favor excluir a baixa da retenção relacionada antes de excluir o título."));
    EXPECT_EQ(PayableTitleDelete::recusa(*PayableTitleDelete::ler(t[2])), "");
}

}  // namespace
}  // namespace kv::finance::payables
