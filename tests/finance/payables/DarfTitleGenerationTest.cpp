/*
 * Runs DARF title generation against a seeded database. A request goes to G::verificar, which
 * answers with a refusal text, or to G::gerar, which writes the titles; the results are then read
 * back by SQL from FORTITULOS, FORTITITENS and the link columns of NOTAENTRADA. The cases cover
 * totals, reruns over open and settled titles, a run for one supplier, refusals and the wrapping
 * of the invoice list, and the last one drives the same generation through its window. Expected
 * figures come from the rows inserted in SetUp, so changing an invoice there shifts several
 * assertions.
 */
#include "finance/payables/DarfTitleGeneration.h"
#include "support/FormPictures.h"
#include "PayablesFixture.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/payables/forms/TFRMGeraTituloDarf.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QSqlQuery>

namespace kv::finance::payables {
namespace {

using kv::test::fotografar;

using G = DarfTitleGeneration;

// Company 0001 with the tax authority (supplier 90) and the expense codes of
// PIS (61), COFINS (62) and IRRF (63) configured; invoices of March 2024
// from three suppliers.
class DarfTitleGenerationTest : public test::PayablesFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first: the inserts below need the database it prepares.
        PayablesFixture::SetUp();
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (90, '0001', "
             "'00090', "
             "'RECEITA FEDERAL')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (2, '0001', "
             "'00002', 'B')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (3, '0001', "
             "'00003', 'C')");
        // Account 44 of supplier 90 comes back as FB_REGISTRO of the generated title.
        exec("INSERT INTO FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO) VALUES (44, 90, 237)");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CFCODIGO_RECO, DS_REGISTROPIS, DS_REGISTROCOFINS, "
             "DS_REGISTROIRRF) VALUES (1, '0001', 90, 61, 62, 63)");
        // These 5, 6 and 7 are copied to the title and expected there as "5|6|7".
        exec(
            "INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, TP_REGISTRO, CT_REGISTRO, DE_REGISTRO) "
            "VALUES (1, '0001', '0001', 5, 6, 7)");
        // March adds up to PIS 10.00 + 5.50 = 15.50, COFINS 46.20 + 25.40 = 71.60 and IRRF 1.50
        // from invoice 101 alone.
        nota(101, 1, 1001, "2024-03-05", "10.00", "46.20", "1.50");
        nota(102, 2, 1002, "2024-03-18", "5.50", "25.40", "0");
        // Dated inside the period but with no tax, so it must get no link and no mention in a
        // title.
        nota(103, 3, 1003, "2024-03-31 18:00", "0", "0", "0");
        nota(104, 1, 1004, "2024-04-01", "99", "99", "99");  // April
    }
    // The amounts are passed as text, so they reach the insert exactly as written, with no
    // rounding through a double.
    void nota(int registro, int fornecedor, int numero, const char* emissao, const char* pis,
              const char* cofins, const char* irrf, const char* empresa = "0001")
    {
        insert(
            "INSERT INTO NOTAENTRADA (NF_REGISTRO, CECODEMP, CFCODIGO, NF_NUMERO, NF_DTAEMISSAO, NF_VLRPIS, "
            "NF_VLRCOFINS, NF_VLRIRRF) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {registro, empresa, fornecedor, numero, emissao, pis, cofins, irrf});
    }
    // A request for the whole of March; tests narrow it by changing fields of the returned copy.
    // Both vencimento and hoje are fixed, so the due and emission dates of a title can be compared
    // with constants whatever day the test runs.
    static G::Pedido marco(bool pis, bool cofins, bool irrf)
    {
        G::Pedido p;
        p.empresa = "0001";
        p.mes = 3;
        p.ano = 2024;
        p.diaInicial = 1;
        p.diaFinal = 31;
        p.vencimento = {2024, 4, 20};
        p.hoje = {2024, 4, 2};
        p.impostos[G::Pis] = pis;
        p.impostos[G::Cofins] = cofins;
        p.impostos[G::Irrf] = irrf;
        return p;
    }
    // "pis/cofins/irrf" links of an invoice, 0 for none.
    QString ligacoes(int nota)
    {
        QSqlQuery q(db());
        // An unlinked column may hold NULL; coalesce makes it the same 0 as an empty link.
        q.prepare("select coalesce(TI_PIS_DARF_TITULO, 0), coalesce(TI_COFINS_DARF_TITULO, 0), "
                  "coalesce(TI_IRRF_DARF_TITULO, 0) from NOTAENTRADA where NF_REGISTRO = ?");
        q.addBindValue(nota);
        q.exec();
        q.next();
        return QStringLiteral("%1/%2/%3")
            .arg(q.value(0).toInt())
            .arg(q.value(1).toInt())
            .arg(q.value(2).toInt());
    }
    // First column of the first row, or an invalid QVariant when there is no row, which then reads
    // as an empty string or 0.
    QVariant campo(const QString& sql)
    {
        QSqlQuery q(db());
        q.exec(sql);
        return q.next() ? q.value(0) : QVariant();
    }
};

TEST_F(DarfTitleGenerationTest, OneTitlePerCheckedTaxListingItsInvoices)
{
    const QList<G::Titulo> t = G::gerar(marco(true, true, false));
    // Two checked taxes give two titles, PIS before COFINS; the indexes below rely on that order.
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].imposto, G::Pis);
    EXPECT_EQ(t[0].valor, Decimal::fromString("15.50"));
    EXPECT_EQ(t[0].notas, QStringList({"1001", "1002"}));
    EXPECT_EQ(t[1].valor, Decimal::fromString("71.60"));
    EXPECT_EQ(ligacoes(101), QStringLiteral("%1/%2/0").arg(t[0].registro).arg(t[1].registro));
    EXPECT_EQ(ligacoes(102), QStringLiteral("%1/%2/0").arg(t[0].registro).arg(t[1].registro));
    EXPECT_EQ(ligacoes(103), "0/0/0");
    // Invoice 104 is dated one day after the period ends.
    EXPECT_EQ(ligacoes(104), "0/0/0");

    // The COFINS title is the one checked column by column, hence the 71.60 and the expense code
    // 62 below.
    const QString r = QString::number(t[1].registro);
    // The columns are joined into one string so a single comparison covers them. In SQL a NULL
    // part makes the whole string NULL, so a column left unfilled fails the test as well.
    EXPECT_EQ(
        campo("select CFCODIGO || '|' || TP_REGISTRO || '|' || CT_REGISTRO || '|' || DE_REGISTRO || '|' || "
              "TI_DTAEMISSAO || '|' || TI_DTAVENCIMENTO || '|' || TI_PORTADOR || '|' || TI_BAIXADO || '|' || "
              "TI_GERADOAUTO || '|' || TI_DARF_IMPRESSO || '|' || FB_REGISTRO || '|' || TI_OBSERVACAO1 "
              "from FORTITULOS where TI_REGISTRO = " +
              r)
            .toString(),
        "90|5|6|7|2024-04-02|2024-04-20|RECEITA FEDERAL|N|S|S|44|NF(s): 1001, 1002");
    // Compared as a Decimal rounded to four places, so the way the driver writes the number as
    // text does not matter.
    EXPECT_EQ(
        Decimal::fromString(campo("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = " + r).toString())
            .rounded(4),
        Decimal::fromString("71.60"));
    // The title has an item row carrying the tax's expense code and the full amount; the cast
    // shows the column's four decimals.
    EXPECT_EQ(campo("select DS_REGISTRO || '|' || cast(IT_VLRTOTAL as varchar(20)) from FORTITITENS "
                    "where TI_REGISTRO = " +
                    r)
                  .toString(),
              "62|71.6000");
}

TEST_F(DarfTitleGenerationTest, ARerunReplacesTheOpenTitlesAndKeepsASettledOne)
{
    const QList<G::Titulo> primeira = G::gerar(marco(true, true, false));
    // Settles the COFINS title of the first run directly in the table, with both the date and the
    // flag; the PIS title stays open.
    exec(QStringLiteral(
             "UPDATE FORTITULOS SET TI_DTABAIXA = '2024-04-10', TI_BAIXADO = 'S' WHERE TI_REGISTRO = %1")
             .arg(primeira[1].registro));
    const QList<G::Titulo> segunda = G::gerar(marco(true, true, false));
    ASSERT_EQ(segunda.size(), 2);
    EXPECT_EQ(campo(QStringLiteral("select count(*) from FORTITULOS where TI_REGISTRO = %1")
                        .arg(primeira[0].registro))
                  .toInt(),
              0);  // open: replaced
    EXPECT_EQ(campo(QStringLiteral("select count(*) from FORTITITENS where TI_REGISTRO = %1")
                        .arg(primeira[0].registro))
                  .toInt(),
              0);
    EXPECT_EQ(campo(QStringLiteral("select count(*) from FORTITULOS where TI_REGISTRO = %1")
                        .arg(primeira[1].registro))
                  .toInt(),
              1);  // settled: kept, and its invoices go into a new title too
    // The settled title takes nothing off the new one: 46.20 + 25.40 are totalled again in full.
    EXPECT_EQ(segunda[1].valor, Decimal::fromString("71.60"));
    EXPECT_NE(segunda[1].registro, primeira[1].registro);
    EXPECT_EQ(ligacoes(101), QStringLiteral("%1/%2/0").arg(segunda[0].registro).arg(segunda[1].registro));
    // The settled COFINS title of the first run plus the two titles of the second.
    EXPECT_EQ(campo("select count(*) from FORTITULOS where TI_GERADOAUTO = 'S'").toInt(), 3);

    // IRRF alone: the PIS and COFINS links stay.
    const QList<G::Titulo> irrf = G::gerar(marco(false, false, true));
    ASSERT_EQ(irrf.size(), 1);
    EXPECT_EQ(irrf[0].valor, Decimal::fromString("1.50"));
    EXPECT_EQ(
        ligacoes(101),
        QStringLiteral("%1/%2/%3").arg(segunda[0].registro).arg(segunda[1].registro).arg(irrf[0].registro));
    // Invoice 102 has no IRRF, so its third link stays 0 after the IRRF run.
    EXPECT_EQ(ligacoes(102), QStringLiteral("%1/%2/0").arg(segunda[0].registro).arg(segunda[1].registro));
}

TEST_F(DarfTitleGenerationTest, ASupplierRunReplacesOnlyThatSuppliersTitles)
{
    // One PIS title over invoices 101 and 102, which the supplier run below has to take apart.
    const QList<G::Titulo> todos = G::gerar(marco(true, false, false));
    G::Pedido p = marco(true, false, false);
    p.fornecedor = 2;
    const QList<G::Titulo> dele = G::gerar(p);
    ASSERT_EQ(dele.size(), 1);
    // Only the PIS of invoice 102; the 10.00 of invoice 101 is left out.
    EXPECT_EQ(dele[0].valor, Decimal::fromString("5.50"));
    // The common title was linked by supplier 2's invoice: replaced; 101 keeps no link.
    EXPECT_EQ(ligacoes(102), QStringLiteral("%1/0/0").arg(dele[0].registro));
    // The title that 101 pointed to is gone, so its link must be cleared rather than left on a
    // deleted number.
    EXPECT_EQ(ligacoes(101), "0/0/0");
    EXPECT_EQ(
        campo(QStringLiteral("select count(*) from FORTITULOS where TI_REGISTRO = %1").arg(todos[0].registro))
            .toInt(),
        0);
}

TEST_F(DarfTitleGenerationTest, ChecksAndRefusals)
{
    G::Pedido p = marco(true, false, false);
    p.diaInicial = 20;
    p.diaFinal = 10;
    EXPECT_EQ(G::verificar(p), QString::fromUtf8("Data inicial não pode ser maior que data final !"));
    EXPECT_EQ(G::verificar(marco(false, false, false)),
              QString::fromUtf8("Informe ao menos 1 tipo de imposto a ser gerado !"));
    // An empty text is how verificar says that the request may go ahead.
    EXPECT_EQ(G::verificar(marco(true, false, false)), "");

    // No checked tax above 0 in the period.
    G::Pedido vazio = marco(false, false, true);
    // Starting on day 10 leaves out invoice 101 of March 5th, the one March invoice with IRRF.
    vazio.diaInicial = 10;
    vazio.diaFinal = 31;  // 102 and 103: IRRF 0
    try {
        G::gerar(vazio);
        // Reached only if gerar returns without throwing.
        FAIL();
    } catch (const G::Recusa& r) {
        EXPECT_EQ(r.texto(), QString::fromUtf8("Nenhum lançamento encontrado, verifique !"));
    }
    // A refused run leaves no title behind.
    EXPECT_EQ(campo("select count(*) from FORTITULOS").toInt(), 0);

    // A blank authority closes the generation.
    exec("UPDATE CODIGOS SET CFCODIGO_RECO = NULL");
    EXPECT_FALSE(G::configuracao("0001")->completa());
    // The request itself is valid, so the refusal can come only from the settings.
    EXPECT_EQ(G::verificar(marco(true, false, false)), G::textoParametros());
    EXPECT_TRUE(
        G::textoParametros().startsWith(QString::fromUtf8("Parâmetros não informados para geração\n")));
    // The authority is back but the three expense codes are 0, which counts as incomplete too.
    exec("UPDATE CODIGOS SET CFCODIGO_RECO = 90, DS_REGISTROPIS = 0, DS_REGISTROCOFINS = 0, DS_REGISTROIRRF "
         "= 0");
    EXPECT_FALSE(G::configuracao("0001")->completa());
    // Company 0002 has no CODIGOS row: the result itself is empty, unlike the incomplete settings
    // above, which can still be dereferenced.
    EXPECT_FALSE(G::configuracao("0002"));
}

TEST_F(DarfTitleGenerationTest, TheInvoiceListWrapsIntoFourLines)
{
    EXPECT_EQ(G::observacoes({"1"}), QStringList({"NF(s): 1"}));
    QStringList muitas;
    // Forty numbers of six digits need 7 + 40 × 6 + 39 × 2 = 325 characters, while four lines of
    // 40 hold 160, so the list has to be cut to keep the limit.
    for (int i = 100000; i < 100040; ++i)
        muitas << QString::number(i);
    const QStringList l = G::observacoes(muitas);
    ASSERT_EQ(l.size(), 4);
    for (const QString& s : l)
        EXPECT_LE(s.size(), 40) << s.toStdString();
    EXPECT_TRUE(l[0].startsWith("NF(s): 100000, 100001,"));
    // A continued line begins with a number, not with a separator or the "NF(s):" prefix.
    EXPECT_TRUE(l[1].startsWith("1000"));
    // The lines follow the list in order.
    const QString junto = l.join(' ');
    // The first line has room for four numbers at most, 7 + 4 × 6 + 3 × 2 = 37 characters, so
    // 100003 and 100004 fall on either side of a break when that line is full. Joining with a
    // space restores the separator between them.
    EXPECT_TRUE(junto.contains("100003, 100004,"));
}

}  // namespace
}  // namespace kv::finance::payables

namespace kv::finance::payables {
namespace {

TEST_F(DarfTitleGenerationTest, TheFormClosesWithoutSettingsAndGeneratesWithThem)
{
    // A global setting, which has to match the company of the rows inserted in SetUp.
    configuracaoEmpresa().EM_FORNECEDORCOD = "0001";
    {
        TFRMGeraTituloDarf f;
        // The form lives on the stack; with this attribute on, closing it would delete an object
        // that its scope destroys again.
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        f.show();
        EXPECT_TRUE(f.FormShow());
        // February of a leap year, so the last day is 29 and not 28.
        f.DtMesAno->setDate({2024, 2, 1});
        EXPECT_EQ(f.EdDiaFinal->value(), 29);  // the new month's last day
        f.DtMesAno->setDate({2024, 3, 1});
        EXPECT_EQ(f.EdDiaFinal->value(), 31);
        f.BtnGerarClick();
        EXPECT_EQ(boxes_->last().text,
                  QString::fromUtf8("Informe ao menos 1 tipo de imposto a ser gerado !"));
        f.EdFornecedor->setText("2");
        // The exit handler is called directly, as on leaving the field; it resolves the typed 2
        // and rewrites the edit with the supplier's reduced code.
        f.EdFornecedorExit();
        EXPECT_EQ(f.fornecedor(), 2);
        EXPECT_EQ(f.EdFornecedor->text(), "00002");
        f.ChCofins->setChecked(true);
        f.BtnGerarClick();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Lançamentos gerados com sucesso !"));
        // Only COFINS is checked, so the first link stays 0 and the second gets a title number.
        EXPECT_EQ(ligacoes(102).section('/', 0, 0), "0");
        EXPECT_NE(ligacoes(102).section('/', 1, 1), "0");
        EXPECT_EQ(ligacoes(101), "0/0/0");  // another supplier's invoice
        // The bar is back at 0 once the run has ended.
        EXPECT_EQ(f.ProgressBar1->value(), 0);
        f.EdFornecedor->setText("77");
        f.EdFornecedorExit();
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Fornecedor não cadastrado."));
        // An unknown code resets the supplier to 0 instead of keeping the earlier 2.
        EXPECT_EQ(f.fornecedor(), 0);
        fotografar(f, "TFRMGeraTituloDarf");
    }
    exec("UPDATE CODIGOS SET CFCODIGO_RECO = NULL");
    TFRMGeraTituloDarf f;
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.show();
    // With the authority blank, FormShow reports false, shows the parameter text and leaves the
    // window closed.
    EXPECT_FALSE(f.FormShow());
    EXPECT_EQ(boxes_->last().text, G::textoParametros());
    EXPECT_FALSE(f.isVisible());
}

}  // namespace
}  // namespace kv::finance::payables
