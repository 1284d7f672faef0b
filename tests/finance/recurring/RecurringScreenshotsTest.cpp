/*
 * Builds a small set of sample data, opens the recurring revenue windows on it one after another
 * and saves a picture of each, then saves the pre-invoice and the simulation as PDF files. It is
 * meant for a person to look at the results, so it checks almost nothing itself. The first picture
 * decides whether the rest runs: without KV_SHOTS the test is skipped there.
 */
#include "RecurringFixture.h"

#include "finance/recurring/ReadjustmentSimulationReport.h"
#include "finance/recurring/forms/TFrmFixosReceitas.h"
#include "finance/recurring/forms/TFrmIndicesEconomicos.h"
#include "finance/recurring/forms/TFrmIndicesEconomicosItens.h"
#include "finance/recurring/forms/TFrmReajusteFixos.h"
#include "finance/recurring/forms/TfrmCadReceitaAvulsa.h"
#include "finance/recurring/forms/TfrmRelPreNota.h"
#include "finance/recurring/forms/TfrmRelSimReajuste.h"
#include "finance/recurring/ManualRevenueEntries.h"
#include "support/FormDriving.h"
#include "ui/ReportDocument.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kv::finance::recurring {
namespace {

class RecurringScreenshotsTest : public RecurringTest {};

// With KV_SHOTS naming a folder, the windows' pictures (and the simulation's
// PDF) are written there for a person to look at.
TEST_F(RecurringScreenshotsTest, Screenshots)
{
    // The names are longer than in the other tests, so that the pictures show how fuller text fits
    // the columns.
    cliente(1, "00001", "PADARIA PAO QUENTE LTDA");
    produto(7, "000012", "MANUTENCAO MENSAL");
    produto(8, "000013", "SUPORTE REMOTO");
    const int dolar = indice(1, "DOLAR", EconomicIndices::kMoeda);
    EconomicIndices::gravarValor(dolar, 1, std::nullopt, QDate(2024, 2, 15), dec("4.9731"), true);
    // One active item without an index and one inactive item tied to the currency, so both kinds
    // appear in the pictures. Being the first entry, it gets register 1, which the manual entry
    // below refers to.
    lancamento(1, {item("1500.00", 3, 0, QDate(2023, 3, 10), true, 7),
                   item("250.00", 3, dolar, QDate(2023, 3, 10), false, 8)});

    TFrmFixosReceitas fixos;
    fixos.pesquisaServico = nullptr;
    fixos.applyRequest({1, QStringLiteral("1"), QStringLiteral("CLIENTE"), true});
    // GTEST_SKIP returns from the test, so everything below can count on KV_SHOTS being set.
    if (!test::takeShot(fixos, QStringLiteral("TFrmFixosReceitas")))
        GTEST_SKIP() << "KV_SHOTS not set";

    TFrmIndicesEconomicos indices;
    indices.mover(2);
    test::takeShot(indices, QStringLiteral("TFrmIndicesEconomicos"));
    TFrmIndicesEconomicosItens valores;
    // Opens on 20/02/2024, in the same month as the value saved above for the 15th.
    valores.applyRequest({dolar, EconomicIndices::kMoeda, QDate(2024, 2, 20), QStringLiteral("DOLAR")});
    test::takeShot(valores, QStringLiteral("TFrmIndicesEconomicosItens"));
    TFrmReajusteFixos reajuste;
    test::takeShot(reajuste, QStringLiteral("TFrmReajusteFixos"));
    TfrmRelSimReajuste simulacao;
    test::takeShot(simulacao, QStringLiteral("TfrmRelSimReajuste"));

    ManualRevenueEntries::Lancamento l;
    l.cliente = 1;
    l.clienteDigitado = l.servicoDigitado = true;
    l.servico = 7;
    l.valor = dec("320.00");
    l.data = QDate(2024, 3, 15);
    // Ties the extra visit to the first item of the contract saved above, which has the same
    // client 1 and product 7.
    l.fixo = 1;
    l.item = 1;
    l.complemento = QStringLiteral("VISITA EXTRA");
    TfrmCadReceitaAvulsa avulsa;
    // The entry is saved first, and what gravar returns tells the form which one to show.
    avulsa.MostrarLancamento(ManualRevenueEntries::gravar(l));
    test::takeShot(avulsa, QStringLiteral("TfrmCadReceitaAvulsa"));

    TfrmRelPreNota preNota;
    test::takeShot(preNota, QStringLiteral("TfrmRelPreNota"));
    // The base fixture sets the company only in the configuration; this adds its row to the table.
    insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CLIENTECOD) VALUES ('0001', 'EMPRESA UM', '0001')", {});
    PreInvoiceReport::Pedido pn;
    pn.mes = 3;
    pn.ano = 2024;
    pn.empresa = QStringLiteral("0001");
    PreInvoiceReport::Resultado rn = PreInvoiceReport::montar(pn, QStringLiteral("EMPRESA UM"), QStringLiteral("ADMIN"), {});
    // Without a report the result carries a notice instead, and the lines below would dereference
    // an empty value.
    ASSERT_TRUE(rn.relatorio) << rn.aviso.toStdString();
    // The report is moved into the stream, so rn.relatorio must not be used after this.
    ui::ReportStream nota(std::move(*rn.relatorio));
    nota.finish().savePdf(QDir(qEnvironmentVariable("KV_SHOTS")).filePath(QStringLiteral("prenota.pdf")));

    ContractReadjustment::Pedido p;
    p.mes = 3;
    p.ano = 2024;
    // The range spans the five-digit codes, as the window does when its fields are left blank.
    p.clienteInicial = QStringLiteral("00001");
    p.clienteFinal = QStringLiteral("99999");
    // Readjusts by a fixed 10 %, so the lines should show 1500 becoming 1650 and 250 becoming 275,
    // with no need for currency values.
    p.percentual = dec("10");
    ui::ReportStream paginas(ReadjustmentSimulationReport::montar(p, {QStringLiteral("EMPRESA TESTE"), QStringLiteral("ADMIN"), {}}));
    paginas.finish().savePdf(QDir(qEnvironmentVariable("KV_SHOTS")).filePath(QStringLiteral("simulacao.pdf")));
}

}  // namespace
}  // namespace kv::finance::recurring
