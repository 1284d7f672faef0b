/*
 * Checks the import portfolio and the cancelling rules against rows written through the real
 * process save. The listing tests share one set of processes: CarregarCarteira fills the data set
 * cdsConsultaImportacao and returns the totals, and listados() then reads the DI numbers back from
 * that data set. The remaining tests look up a supplier and a buyer by code, cancel a saved
 * process and read its columns, and run the status refusals as plain functions without the
 * fixture.
 */
#include "ImportacaoFixture.h"

#include "incoming/CarteiraImportacao.h"
#include "incoming/GravacaoProcessoImportacao.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using incoming::CarregarCarteira;
using incoming::FiltroCarteira;
using incoming::StatusCarteira;

// Processes of company 0001 written by the process save, each with its DI,
// status, supplier and CIF (the freight, as it has no items), and one of
// company 0002 that matches every filter.
class PortfolioTest : public ImportacaoTest {
protected:
    void SetUp() override
    {
        // The base setup has to come first, since processo() works on the data sets it prepares.
        ImportacaoTest::SetUp();
        processo("123", "P", 7, "100");
        processo("1234", "P", 0, "50.5");
        processo("1239999", "A", 7, "10");
        processo("12", "B", 7, "1000");
        processo("0123", "C", 7, "3");
        processo("1235", "P", 7, "999", "0002");
    }
    int processo(const char* di, const char* status, int fornecedor, const char* frete, const char* empresa = "0001")
    {
        // The issue time is 15:00, not midnight, so a filter whose last day is 10/03/2026 finds
        // the process only if that whole day counts.
        const int ip = novoProcesso({{"IP_NUMERO", di},
                                     {"IP_STATUS", status},
                                     {"FO_REGISTRO", fornecedor},
                                     {"IP_VLRFRETE", vd(frete)},
                                     {"CECODEMP", empresa},
                                     {"IP_DTAEMISSAO", QDateTime(QDate(2026, 3, 10), QTime(15, 0))}});
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value; a
        // failed save is reported and the test goes on.
        EXPECT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);
        return ip;
    }
    QStringList listados()
    {
        QStringList dis;
        // The walk starts at the current record and ends at the end of the data set, so a second
        // call needs a new CarregarCarteira before it, or it lists nothing.
        for (db::DataSet& l = dados->cdsConsultaImportacao; !l.eof(); l.next())
            dis << l.field("IP_NUMERO").asString();
        // Sorting as text makes the result independent of the query's order: "1239999" comes after
        // "1234".
        dis.sort();
        return dis;
    }
    FiltroCarteira filtro(StatusCarteira status = StatusCarteira::Todos)
    {
        FiltroCarteira f;
        f.empresa = "0001";
        f.status = status;
        return f;
    }
};

TEST_F(PortfolioTest, StatusChoicesListAndTotalTheCompanysProcesses)
{
    incoming::TotaisCarteira t = CarregarCarteira(*dados, filtro());
    EXPECT_EQ(listados(), QStringList({"12", "123", "1234", "1239999"}));
    EXPECT_EQ(t.pendentes.quantidade, 2);
    EXPECT_EQ(t.pendentes.total, dec("150.5"));
    EXPECT_EQ(t.baixados.quantidade, 1);
    EXPECT_EQ(t.concluidos.total, dec("1000"));
    EXPECT_EQ(t.geral.quantidade, 4);
    EXPECT_EQ(t.geral.total, dec("1160.5"));

    t = CarregarCarteira(*dados, filtro(StatusCarteira::Cancelados));
    EXPECT_EQ(listados(), QStringList({"0123"}));
    // Cancelled processes are listed but not totalled: every total stays zero and is marked as not
    // calculated, which tells it from a calculated zero.
    for (const incoming::TotalCarteira* total : {&t.pendentes, &t.baixados, &t.concluidos, &t.geral}) {
        EXPECT_FALSE(total->calculado);
        EXPECT_TRUE(total->total.isZero());
    }

    // Choosing one status calculates that status's total alone; the general total is not
    // calculated either.
    t = CarregarCarteira(*dados, filtro(StatusCarteira::Baixados));
    EXPECT_EQ(listados(), QStringList({"1239999"}));
    EXPECT_TRUE(t.baixados.calculado);
    EXPECT_FALSE(t.pendentes.calculado);
    EXPECT_FALSE(t.geral.calculado);
}

TEST_F(PortfolioTest, FiltersAreBoundAndCombined)
{
    struct Caso {
        const char* di;
        // An absent supplier means no filter, while key 0 is a real filter that finds the process
        // saved with supplier 0.
        std::optional<int> fornecedor;
        QDate inicial, final;
        QStringList esperados;
    };
    // The DI text matches as a prefix: "123" finds 123, 1234 and 1239999 but not 12. Percent signs
    // and quotes are plain characters of the value, so "12%" finds nothing. With supplier 7 added,
    // 1234 drops out because its supplier is 0.
    const Caso casos[] = {
        {"123", {}, {}, {}, {"123", "1234", "1239999"}},
        {"123", 7, {}, {}, {"123", "1239999"}},
        {"", 0, {}, {}, {"1234"}},  // no supplier chosen yet: key 0
        {"12%", {}, {}, {}, {}},
        {"1' or '1'='1", {}, {}, {}, {}},
        {"", {}, QDate(2026, 3, 10), QDate(2026, 3, 10), {"12", "123", "1234", "1239999"}},
        {"", {}, QDate(2026, 3, 11), QDate(2026, 3, 31), {}},
    };
    for (const Caso& c : casos) {
        FiltroCarteira f = filtro();
        f.di = QString::fromLatin1(c.di);
        f.fornecedor = c.fornecedor;
        f.inicial = c.inicial;
        f.final = c.final;
        const incoming::TotaisCarteira t = CarregarCarteira(*dados, f);
        EXPECT_EQ(listados(), c.esperados) << c.di;
        // The general total must cover the same rows as the list, including zero for an empty one.
        EXPECT_EQ(t.geral.quantidade, c.esperados.size()) << c.di;
    }
}

TEST_F(PortfolioTest, TheSupplierNameComesByTheReducedCodeItsValueBound)
{
    exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) values (7, '0001', '00007', "
         "'IMPORTADORA SUL')");
    // Spaces around the code are ignored, but the code is not padded here: "7" finds nothing
    // although supplier 00007 exists. No match gives an empty name.
    const std::pair<const char*, const char*> casos[] = {
        {"00007", "IMPORTADORA SUL"},
        {" 00007 ", "IMPORTADORA SUL"},
        {"7", ""},
        {"99999", ""},
        {"' or '1'='1", ""},
    };
    for (const auto& [digitado, razao] : casos)
        EXPECT_EQ(incoming::RazaoFornecedorReduzido(QString::fromLatin1(digitado)), QString::fromLatin1(razao))
            << digitado;
}

TEST_F(PortfolioTest, CancellingKeepsTheBuyerCodeAndTouchesNothingElse)
{
    // Key 1 and code 42 differ on purpose of the check below: it is the code that must reach
    // IP_GERENCIA.
    exec("insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (1, '0001', 42, 'ANA')");
    const int ip = processo("555", "B", 7, "1");
    novaAdicao({{"IA_STATUS", "B"}, {"NF_NUMERO", 77}});
    ASSERT_TRUE(incoming::GravarProcessoImportacao(*dados).ok);

    EXPECT_FALSE(incoming::CompradorPorCodigo("1"));  // the key is no code
    const std::optional<incoming::Comprador> c = incoming::CompradorPorCodigo("42");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->nome, "ANA");
    // An empty text means no refusal, so a process with status B can still be cancelled.
    EXPECT_EQ(incoming::RecusaCancelamento("B"), QString());
    ASSERT_TRUE(incoming::CancelarProcessoImportacao(ip, c->codigo, QDateTime(QDate(2026, 4, 2), QTime(9, 0))).ok);

    const QString p = QStringLiteral(" from PROCESSOIMPORTACAO where IP_REGISTRO = %1").arg(ip);
    EXPECT_EQ(lido("select IP_STATUS" + p).toString(), "C");
    EXPECT_EQ(lido("select IP_GERENCIA" + p).toInt(), 42);
    EXPECT_EQ(lido("select IP_DTACANCELAMENTO" + p).toDate(), QDate(2026, 4, 2));
    // Both columns are read as one text, so "B77" shows that neither the addition's status nor its
    // invoice number changed.
    EXPECT_EQ(lido(QStringLiteral("select IA_STATUS || NF_NUMERO from PROCESSOIMPORTACAO_ADICOES where "
                                  "IP_REGISTRO = %1")
                       .arg(ip))
                  .toString(),
              "B77");
    EXPECT_EQ(incoming::RecusaCancelamento("C"), QString::fromUtf8("Esta Importação Já Foi Cancelada!!!"));
}

TEST(ImportStatusRules, WhatEachStatusRefuses)
{
    struct Caso {
        const char *status, *adicao, *baixa, *edicao;
    };
    // Status B alone does not refuse the baixa: with an addition still at P it is allowed, with
    // the addition at B it is refused. Editing looks at the process status only.
    const Caso casos[] = {
        {"P", "", "", ""},
        {"A", "B", "", ""},
        {"B", "P", "", "Esta Importação Já Foi Baixada!!!"},
        {"B", "B", "Esta Importação Já Foi Baixada!!!", "Esta Importação Já Foi Baixada!!!"},
        {"C", "", "Esta Importação Já Foi Cancelada!!!", "Esta Importação Já Foi Cancelado!!!"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(incoming::RecusaBaixa(c.status, c.adicao), QString::fromUtf8(c.baixa)) << c.status << c.adicao;
        EXPECT_EQ(incoming::RecusaEdicao(c.status), QString::fromUtf8(c.edicao)) << c.status;
    }
}

}  // namespace
}  // namespace kv::test
