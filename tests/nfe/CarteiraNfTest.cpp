/*
 * Exercises the invoice portfolio at two levels against a test database: first the filter, query
 * and totals functions called directly, then the form that drives them. A FiltroCarteiraNf is
 * turned into conditions by condicoesCarteira, and those conditions feed the list, the totals and
 * the grouped view. CarteiraTest loads the invoices, and CarteiraFormTest adds a shown form over
 * the same rows, so the expected lists and sums in both halves come from the one SetUp. Company
 * configuration, the modal driver and the form registry are process-wide, so whatever a test sets
 * there has to be undone before the next one.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "nfe/CarteiraNf.h"
#include "nfe/forms/TfmConsultaNFE.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "platform/gui/ModalRunner.h"
#include "ui/InvoiceFormRequests.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TKvDBGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <gtest/gtest.h>

namespace kv::nfe::test {
namespace {

// Outgoing invoices of company 0001 in September 2024, one per NF-e status
// (number = a letter's place), two cancelled ones, and three incoming
// invoices with items; each outgoing invoice is worth 100 + its number.
class CarteiraTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        // This configuration is shared by the whole process; TearDown puts it back to a default
        // object.
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_FORNECEDORCOD = QStringLiteral("0001");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'EMPRESA TESTE LTDA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (1, '5102', 'VENDA')");
        // The code is stored as four characters with a leading zero, so a typed "510" finds it
        // only after padding to "0510".
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (2, '0510', 'CODIGO CURTO')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '1102', 'COMPRA')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (1, '0001', '00001', 'CLIENTE UM')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (7, '0001', '00007', "
             "'FORNECEDOR SETE')");
        // number: NFE_STATUS, NF_STATUS
        const struct {
            // Used both as NF_REGISTRO and NF_NUMERO, so a test can compare a record key with an
            // invoice number directly.
            int numero;
            // nullptr is stored as SQL NULL and " " as a blank. Both stand for an invoice without
            // an NF-e status, which is why 11 and 12 are expected together.
            const char* nfe;
            // "2" marks a cancelled invoice. 13 has no NF-e status while 14 has "A", which
            // separates the two ways the cancelled box combines with the others.
            const char* nf;
            // Only invoice 12 uses operation 2, so a CFOP filter on 0510 must return that one row.
            int natureza;
        } saidas[] = {{1, "S", "1", 1}, {2, "A", "1", 1}, {3, "R", "1", 1}, {4, "C", "1", 1},  {5, "E", "1", 1},
                      {6, "P", "1", 1}, {7, "X", "1", 1}, {8, "N", "1", 1}, {9, "G", "1", 1},  {10, "I", "1", 1},
                      {11, nullptr, "1", 1}, {12, " ", "1", 2}, {13, nullptr, "2", 1}, {14, "A", "2", 1}};
        // The amounts make sums traceable to rows: invoice 2 is worth 100 + 2 = 102, with ICMS 10
        // and IPI 1 on each.
        for (const auto& s : saidas)
            insert("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
                   "NO_REGISTRO, NF_DTAEMISSAO, NF_STATUS, NFE_STATUS, NF_VLRTOTALNF, NF_VLRICMS, NF_VLRIPI) values "
                   "(?, '0001', '1', ?, 'C', 1, ?, ?, ?, ?, ?, ?, ?)",
                   {s.numero, s.numero, s.natureza, QDateTime(QDate(2024, 9, 10), QTime(23, 59, 30)),
                    QString::fromLatin1(s.nf), s.nfe ? QVariant(QString::fromLatin1(s.nfe)) : QVariant(),
                    100 + s.numero, 10, 1});
        // An invoice of another month and one of series 2.
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
             "NF_DTAEMISSAO, NF_STATUS, NFE_STATUS, NF_VLRTOTALNF) values (15, '0001', '1', 15, 'C', 1, "
             "'2024-10-01 00:00:00', '1', 'S', 1)");
        // Dated 5 September, before the 10th used above, so with no series filter it must be
        // listed ahead of invoice 1.
        exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
             "NF_DTAEMISSAO, NF_STATUS, NFE_STATUS, NF_VLRTOTALNF) values (16, '0001', '2', 16, 'C', 1, "
             "'2024-09-05 00:00:00', '1', 'S', 1)");
        // 103 is cancelled and must stay out of lists and totals. The two left add up to 2 x 1000
        // = 2000, ICMS 200 and IPI 100.
        for (int n : {101, 102, 103})
            insert("insert into NOTAENTRADA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
                   "NO_REGISTRO, NF_DTAEMISSAO, NF_CANCELADA, NF_VLRTOTALNF, NF_VLRICMS, NF_VLRIPI) values "
                   "(?, '0001', '1', ?, 'F', 7, 3, '2024-09-02 08:00:00', ?, 1000, 100, 50)",
                   {n, n, n == 103 ? QStringLiteral("S") : QStringLiteral("N")});
        // Only 101 gets an item. Grouped totals read items and so give 1000 for incoming invoices,
        // where the totals from the invoices themselves give 2000. Exempt (5) and other (6) differ
        // so that swapped columns would show.
        exec("insert into NOTAENTRADAITENS (NF_REGISTRO, IT_NUMERO, IT_VLRIPI, IT_VLRICMS, IT_VLRISENTAS, "
             "IT_VLROUTRAS, IT_VLRTOTAL) values (101, 1, 50, 100, 5, 6, 1000)");
        exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, NO_REGISTRO, IT_VLRIPI, IT_VLRICMS, IT_VLRISENTAS, "
             "IT_VLROUTRAS, IT_VLRTOTAL) values (2, 1, 1, 1, 10, 2, 3, 102)");
        // Invoice 1 is pending. If the grouped totals lost the NF-e condition, this 101 would be
        // added to the 102 of invoice 2.
        exec("insert into NOTASAIDAITENS (NF_REGISTRO, IT_NUMERO, NO_REGISTRO, IT_VLRIPI, IT_VLRICMS, IT_VLRISENTAS, "
             "IT_VLROUTRAS, IT_VLRTOTAL) values (1, 1, 1, 1, 10, 0, 0, 101)");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }

    // Base filter for the tests: September, series 1, everything else at its default. Each test
    // then sets only the fields it is about.
    static FiltroCarteiraNf setembro()
    {
        FiltroCarteiraNf f;
        f.inicial = QDate(2024, 9, 1);
        f.final = QDate(2024, 9, 30);
        f.serie = QStringLiteral("1");
        return f;
    }
    // The listed rows as "S1", "E101"...
    static QStringList listados(const FiltroCarteiraNf& f)
    {
        // Rows are read in the order of the query, so comparing with a list checks the sorting as
        // well as the selection.
        db::DataSet lista;
        abrirCarteira(lista, condicoesCarteira(f));
        QStringList r;
        for (int i = 0; i < lista.recordCount(); ++i)
            r << lista.value(i, lista.fieldIndex("TIPO_ES")).toString() +
                     lista.value(i, lista.fieldIndex("NF_NUMERO")).toString();
        return r;
    }
};

TEST_F(CarteiraTest, TheExhibitBoxesAndTheSituationChooseTheRows)
{
    struct Caso {
        const char* nome;
        bool saidas, entradas, nfe, canceladas;
        int situacao;
        QStringList esperados;
    };
    // Invoice 14 shows how the boxes interact. With only the cancelled box ticked it is listed,
    // but once outgoing is ticked without NF-e only invoices lacking an NF-e status remain, so 13
    // stays and 14 drops out. It is also absent from the concluded case despite its status "A",
    // because it is cancelled.
    const Caso casos[] = {
        // Nothing ticked is taken as "NF-Eletrônica" and "Saídas": the pending NF-e and the invoices without one.
        {"nada", false, false, false, false, FiltroCarteiraNf::Pendente, {"S1", "S11", "S12"}},
        {"pendente", true, false, true, false, FiltroCarteiraNf::Pendente, {"S1", "S11", "S12"}},
        {"concluida so NF-e", false, false, true, false, FiltroCarteiraNf::Concluida, {"S2"}},
        {"recusada", false, false, true, false, FiltroCarteiraNf::Recusada, {"S3"}},
        {"cancelada", false, false, true, false, FiltroCarteiraNf::Cancelada, {"S4"}},
        {"canceladas so", false, false, false, true, FiltroCarteiraNf::Pendente, {"S13", "S14"}},
        {"canceladas e saidas", true, false, false, true, FiltroCarteiraNf::Pendente, {"S11", "S12", "S13"}},
        {"entradas so", false, true, false, false, FiltroCarteiraNf::Pendente, {"E101", "E102"}},
        {"entradas e saidas", true, true, false, false, FiltroCarteiraNf::Pendente, {"E101", "E102", "S11", "S12"}},
    };
    for (const Caso& c : casos) {
        FiltroCarteiraNf f = setembro();
        f.saidas = c.saidas;
        f.entradas = c.entradas;
        f.nfe = c.nfe;
        f.canceladas = c.canceladas;
        f.situacao = c.situacao;
        // Must run before the conditions are built: it fills in the default boxes that the first
        // case relies on.
        f.completarExibir();
        EXPECT_EQ(listados(f), c.esperados) << c.nome;
    }
}

TEST_F(CarteiraTest, StatusesOutsideTheFourSituationsNeverAppear)
{
    QSet<QString> vistos;
    // Walks the four situation values, 0 to 3. Only the NF-e box is ticked, so 11 and 12, which
    // have no status, must not appear either.
    for (int s = 0; s < 4; ++s) {
        FiltroCarteiraNf f = setembro();
        f.nfe = true;
        f.situacao = s;
        for (const QString& r : listados(f))
            vistos << r;
    }
    EXPECT_EQ(vistos, (QSet<QString>{"S1", "S2", "S3", "S4"}));  // never E, P, X, N, G or I (5 to 10)
}

TEST_F(CarteiraTest, FiltersAreBoundAndTheCfopIsPadded)
{
    FiltroCarteiraNf f = setembro();
    f.saidas = true;
    f.cfop = QStringLiteral("510");
    EXPECT_EQ(listados(f), QStringList{"S12"});
    EXPECT_EQ(descricaoCfop("510"), "CODIGO CURTO");

    f = setembro();
    f.saidas = true;
    // A quote and a comment mark must be compared as ordinary text. No invoice has such a series,
    // so the result is an empty list and not an SQL error or extra rows.
    f.serie = QStringLiteral("1'--");
    EXPECT_TRUE(listados(f).isEmpty());

    f = setembro();
    f.serie.clear();
    f.nfe = true;
    EXPECT_EQ(listados(f), (QStringList{"S16", "S1"}));  // series 2 too; ordered by date
    // Company codes are padded too: "2" becomes "0002", which has no invoices here, and "1" below
    // finds "0001".
    f.empresa = QStringLiteral("2");
    EXPECT_TRUE(listados(f).isEmpty());
    EXPECT_EQ(razaoEmpresa("1"), "EMPRESA TESTE LTDA");

    f = setembro();
    f.entradas = true;
    // The incoming invoices belong to a supplier (type 'F'), so asking for customers leaves
    // nothing.
    f.parceiro = FiltroCarteiraNf::Clientes;
    EXPECT_TRUE(listados(f).isEmpty());
    f.parceiro = FiltroCarteiraNf::Fornecedores;
    // cfCodigo is paired with this flag, and it holds the CFCODIGO key 7, an integer, not the
    // padded text code "00007".
    f.temParceiro = true;
    f.cfCodigo = 7;
    EXPECT_EQ(listados(f), (QStringList{"E101", "E102"}));
    EXPECT_EQ(razaoParceiro(FiltroCarteiraNf::Fornecedores, 7), "FORNECEDOR SETE");
}

// A user limited to company 0001 sees its invoices and none of 0002's,
// whether he types no company, his own or the other one; the totals too.
TEST_F(CarteiraTest, AScopedUserSeesOnlyHisCompaniesInvoices)
{
    exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0002', 'FILIAL')");
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, NF_TIPO_CLI_FOR, CFCODIGO, "
         "NO_REGISTRO, NF_DTAEMISSAO, NF_STATUS, NFE_STATUS, NF_VLRTOTALNF) values (50, '0002', '1', 50, 'C', 1, 1, "
         "'2024-09-11 10:00:00', '1', 'S', 5000)");
    FiltroCarteiraNf f = setembro();
    f.nfe = true;
    // Checked before the session below exists, because the same filter must give fewer rows once
    // user 7 is logged in.
    EXPECT_EQ(listados(f), (QStringList{"S1", "S50"}));  // a user of every company
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'CAIXA')");
    // This row is what ties the user to company 0001.
    exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (7, '0001')");
    kv::test::LoggedUserSession sessao(7);
    EXPECT_EQ(listados(f), QStringList{"S1"});
    // 101.00 is invoice 1 alone; the 5000 of company 0002 must not leak into the sum.
    EXPECT_EQ(totaisCarteira(f, condicoesCarteira(f)).nfSaida.toString(2), "101.00");
    f.empresa = QStringLiteral("1");
    EXPECT_EQ(listados(f), QStringList{"S1"});
    // Naming the other company yields an empty list, not a fallback to the user's own.
    f.empresa = QStringLiteral("2");
    EXPECT_TRUE(listados(f).isEmpty());
}

TEST_F(CarteiraTest, TotalsFollowTheDirectionsOrBothWhenGrouped)
{
    FiltroCarteiraNf f = setembro();
    f.entradas = true;
    TotaisCarteiraNf t = totaisCarteira(f, condicoesCarteira(f));
    EXPECT_EQ(t.nfEntrada.toString(2), "2000.00");
    EXPECT_EQ(t.icmsEntrada.toString(2), "200.00");
    EXPECT_EQ(t.ipiEntrada.toString(2), "100.00");
    // A direction that is not selected reports zero.
    EXPECT_EQ(t.nfSaida.toString(2), "0.00");

    f = setembro();
    f.nfe = true;
    f.situacao = FiltroCarteiraNf::Concluida;
    t = totaisCarteira(f, condicoesCarteira(f));
    EXPECT_EQ(t.nfSaida.toString(2), "102.00");
    EXPECT_EQ(t.nfEntrada.toString(2), "0.00");

    // Grouped with no NF-e condition: both directions' items, whatever "Entradas" says.
    f = setembro();
    // Invoice 2 is the only concluded one that is not cancelled, so its item of 102 is the whole
    // outgoing total even with the cancelled box ticked.
    f.saidas = true;
    f.canceladas = true;
    f.nfe = true;
    f.situacao = FiltroCarteiraNf::Concluida;
    const CondicoesCarteiraNf c = condicoesCarteira(f);
    t = totaisAgrupados(c);
    EXPECT_EQ(t.nfSaida.toString(2), "102.00");
    f.entradas = true;
    f.nfe = false;
    f.saidas = false;
    f.canceladas = false;
    const CondicoesCarteiraNf ambas = condicoesCarteira(f);
    t = totaisAgrupados(ambas);
    // Comes from the single item of 101; invoice 102 has no items and adds nothing here.
    EXPECT_EQ(t.nfEntrada.toString(2), "1000.00");
    EXPECT_EQ(t.icmsEntrada.toString(2), "100.00");
    db::DataSet agrupado;
    abrirAgrupado(agrupado, ambas);
    ASSERT_EQ(agrupado.recordCount(), 1);  // only incoming: the direction limits the list
    EXPECT_EQ(agrupado.value("NO_CODIGO").toString(), "1102");
    EXPECT_EQ(agrupado.field("TOTALOUTRAS").asDecimal().toString(2), "6.00");
}

// Pending and refused invoices enable the nfe action, concluded and cancelled ones the export. The
// form shows the same rule through btnNFE and btnGeraXML.
TEST_F(CarteiraTest, TheButtonsFollowTheSituation)
{
    EXPECT_TRUE(botoesCarteira(FiltroCarteiraNf::Pendente).nfe);
    EXPECT_FALSE(botoesCarteira(FiltroCarteiraNf::Pendente).exportar);
    EXPECT_TRUE(botoesCarteira(FiltroCarteiraNf::Recusada).nfe);
    EXPECT_TRUE(botoesCarteira(FiltroCarteiraNf::Concluida).exportar);
    EXPECT_TRUE(botoesCarteira(FiltroCarteiraNf::Cancelada).exportar);
    EXPECT_FALSE(botoesCarteira(FiltroCarteiraNf::Cancelada).nfe);
}

// Adds a shown form with the September, series 1 filter typed in. No query has run yet, so each
// test ticks its boxes and calls Consultar, or clicks a box, before reading cdsNotas.
class CarteiraFormTest : public CarteiraTest {
protected:
    void SetUp() override
    {
        CarteiraTest::SetUp();
        form = std::make_unique<TfmConsultaNFE>();
        form->show();
        // Set after show(), so values the form fills in while being created or shown cannot
        // replace them.
        form->MaEdDatasInicial->setText("01/09/2024");
        form->MaEdDatasFinal->setText("30/09/2024");
        form->edtSerie->setText("1");
    }
    void TearDown() override
    {
        // The form owns an open dataset, so it goes before the database is torn down.
        form.reset();
        CarteiraTest::TearDown();
    }
    // Finds a row by invoice number, since its position depends on the boxes ticked. Returns a
    // zero-based index, or -1 when the invoice is not listed.
    int linhaDe(int numero) const
    {
        db::DataSet& d = *form->cdsNotas;
        for (int i = 0; i < d.recordCount(); ++i)
            if (d.value(i, d.fieldIndex("NF_NUMERO")).toInt() == numero)
                return i;
        return -1;
    }
    // Reads the mark column, "X" or a single space. The invoice must be in the current list, as
    // the -1 of linhaDe is not handled here.
    QString marca(int numero) const
    {
        return form->cdsNotas->value(linhaDe(numero), form->cdsNotas->fieldIndex("X")).toString();
    }
    std::unique_ptr<TfmConsultaNFE> form;
};

TEST_F(CarteiraFormTest, AFirstOpeningStartsOnTheMonthsFirstDayAndClosingKeepsTheBoxes)
{
    // Created before the other form is closed, because closing stores the dates that a later form
    // would load instead of the defaults.
    TfmConsultaNFE primeiro;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(primeiro.MaEdDatasInicial->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(primeiro.MaEdDatasFinal->text(), hoje.toString("dd/MM/yyyy"));

    form->chkCompras->setChecked(true);
    form->chkAgrupar->setChecked(true);
    form->close();
    const QString s = QStringLiteral("TfmConsultaNFE");
    // Each key is the control's name followed by the company code, so settings are kept per
    // company; boxes are stored as S or N.
    EXPECT_EQ(LerIni(s, "MaEdDatasInicial0001", "", "KVMARLO.INI"), "01/09/2024");
    EXPECT_EQ(LerIni(s, "chkCompras0001", "", "KVMARLO.INI"), "S");
    EXPECT_EQ(LerIni(s, "chkNF0001", "", "KVMARLO.INI"), "N");
    EXPECT_EQ(LerIni(s, "chkAgrupar0001", "", "KVMARLO.INI"), "S");

    TfmConsultaNFE outro;
    outro.show();
    EXPECT_EQ(outro.MaEdDatasInicial->text(), "01/09/2024");
    EXPECT_TRUE(outro.chkCompras->isChecked());
    EXPECT_FALSE(outro.chkAgrupar->isChecked());  // written, not read back
    EXPECT_FALSE(outro.cdsNotas->isOpen());       // the query waits for the user
}

TEST_F(CarteiraFormTest, AQueryWithNothingTickedTicksNfeAndOutgoing)
{
    form->Consultar();
    EXPECT_TRUE(form->chkNFE->isChecked());
    EXPECT_TRUE(form->chkNF->isChecked());
    EXPECT_EQ(form->cdsNotas->recordCount(), 3);
    EXPECT_TRUE(form->btnNFE->isEnabled());
    EXPECT_FALSE(form->btnGeraXML->isEnabled());
    // Invoices 1, 11 and 12: 101 + 111 + 112 = 324.
    EXPECT_EQ(form->lblNfSaida->text(), "324,00");
    EXPECT_EQ(form->lblNfEntrada->text(), "0,00");

    // setChecked does not emit clicked(), so these two lines change the boxes without running a
    // query; the click() below does.
    form->chkNFE->setChecked(false);
    form->chkNF->setChecked(false);
    form->chkCompras->click();  // a click runs the query
    EXPECT_EQ(form->cdsNotas->recordCount(), 2);
    EXPECT_EQ(form->lblNfSaida->text(), "0,00");
    EXPECT_EQ(form->lblNfEntrada->text(), "2.000,00");
    // The situation applies to NF-e only, so its choices are disabled once that box is off.
    EXPECT_FALSE(form->rgSitua[0]->isEnabled());
}

TEST_F(CarteiraFormTest, MarkingNeedsAnNfeStatusSelectAllDoesNot)
{
    // Both boxes are needed to list invoice 1, which has a status, next to 11 and 12, which have
    // none.
    form->chkNF->setChecked(true);
    form->chkNFE->setChecked(true);
    form->Consultar();
    form->marcar(linhaDe(11));  // no NF-e status
    EXPECT_EQ(marca(11), " ");
    form->marcar(linhaDe(1));
    EXPECT_EQ(marca(1), "X");
    // Marking toggles: a second call on the same row clears it back to a space.
    form->marcar(linhaDe(1));
    EXPECT_EQ(marca(1), " ");

    form->chkTodos->setChecked(true);
    // Called directly, as setChecked alone does not count as a click.
    form->chkTodosClick();
    EXPECT_EQ(marca(11), "X");
    EXPECT_EQ(marca(12), "X");
    form->chkTodos->setChecked(false);
    form->chkTodosClick();
    EXPECT_EQ(marca(1), " ");
}

TEST_F(CarteiraFormTest, LookupsOfTheFilterBoxes)
{
    kv::test::typeInto(form->MaEdCFOP, "510");
    // The exit handler does the work: it pads the code, writes it back to the box and fills the
    // label beside it.
    form->MaEdCFOPExit();
    EXPECT_EQ(form->MaEdCFOP->text(), "0510");
    EXPECT_EQ(form->lblCFOP->text(), "CODIGO CURTO");
    kv::test::typeInto(form->MaEdEmpresa, "1");
    form->MaEdEmpresaExit();
    EXPECT_EQ(form->MaEdEmpresa->text(), "0001");
    EXPECT_EQ(form->lblEmpresa->text(), "EMPRESA TESTE LTDA");
    // The partner code is looked up among customers or suppliers, so it needs one of the two
    // chosen and is disabled for "all".
    form->cbCliFor->setCurrentIndex(FiltroCarteiraNf::Todos);
    EXPECT_FALSE(form->MaCfCodigo->isEnabled());
    form->cbCliFor->setCurrentIndex(FiltroCarteiraNf::Fornecedores);
    EXPECT_TRUE(form->MaCfCodigo->isEnabled());
    kv::test::typeInto(form->MaCfCodigo, "00007");
    form->MaCfCodigoExit();
    EXPECT_EQ(form->lblCliFor->text(), "FORNECEDOR SETE");
    kv::test::typeInto(form->MaCfCodigo, "00099");
    form->MaCfCodigoExit();
    // An unknown code is reported in a message box, which the fixture records instead of waiting
    // for an answer.
    EXPECT_EQ(boxes_->last().text, "Fornecedor não localizado!");
}

// The invoice form as the invoicing subsystem registers it, kept small: it
// records the invoice it was positioned on.
class NotaSaidaSubstituta : public QDialog {
public:
    using Request = ui::AbrirNotaSaidaRequest;
    using Result = ui::AbrirNotaSaidaResult;
    void applyRequest(const Request& r) { abertas.append(r.registro); }
    Result handBack() const { return {}; }
    // Static because the registry creates the dialog and the test never holds a pointer to it. It
    // outlives each dialog, so a test has to clear it first.
    static inline QList<int> abertas;
};

TEST_F(CarteiraFormTest, ADoubleClickOpensTheOutgoingInvoiceOfTheRow)
{
    ui::RegisterForms::addEntryPoint<NotaSaidaSubstituta>(QStringLiteral("fmNotaSaida"), [](const ui::MenuRights&) {
        return new NotaSaidaSubstituta;
    });
    // Answers modal dialogs at once, so opening the invoice does not wait for a user.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Accepted); });
    NotaSaidaSubstituta::abertas.clear();
    form->chkNF->setChecked(true);
    form->chkCompras->setChecked(true);
    form->Consultar();
    form->abrirNota(linhaDe(12));
    form->abrirNota(linhaDe(101));  // an incoming invoice is no outgoing one
    // The record key equals the invoice number in this data, so 12 proves the right row was opened
    // and the absence of 101 that the incoming one was skipped.
    EXPECT_EQ(NotaSaidaSubstituta::abertas, QList<int>{12});
    // Driver and registration are global and would affect later tests. Only EXPECT checks come
    // before, so these lines are reached even on failure; an ASSERT above would skip them.
    ModalRunner::setDriver({});
    ui::RegisterForms::remove(QStringLiteral("fmNotaSaida"));
}

// Checks no values; it produces pictures of the plain and the grouped view with all four boxes
// ticked.
TEST_F(CarteiraFormTest, Screenshot)
{
    form->chkNF->setChecked(true);
    form->chkNFE->setChecked(true);
    form->chkCompras->setChecked(true);
    form->chkNFCancel->setChecked(true);
    form->Consultar();
    form->marcar(linhaDe(1));
    // Record numbers start at 1 while linhaDe counts from 0, hence the + 1.
    form->cdsNotas->setRecNo(linhaDe(12) + 1);
    kv::test::takeShot(*form, "carteira_nf");
    form->chkAgrupar->click();
    kv::test::takeShot(*form, "carteira_nf_agrupada");
}

}  // namespace
}  // namespace kv::nfe::test
