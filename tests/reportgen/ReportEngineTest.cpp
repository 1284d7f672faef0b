#include "ReportFixture.h"

#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "support/CupsTestServer.h"
#include "support/QStringPrinting.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ReportEngineTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        arquivo_ = home() + "/relatorio.prn";
        impressora(arquivo_);
    }
    static void impressora(const QString& caminho)
    {
        TConfigurarImpressora c;
        c.Tipo = "1";
        c.Compactada = true;
        c.Linhas = 66;
        c.Porta = "1";
        c.PathImpressora = caminho;
        c.Gravar();
    }
    QByteArray impresso() const
    {
        QFile f(arquivo_);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Clients by name with their registration date, 10 lines a page.
    int porNome()
    {
        DefinicaoDoRelatorio d = nova("CLIENTES POR NOME");
        d.linhasDetalhe = 10;
        ItemDoRelatorio data = item(1, 13, "CLIENTES", "CL_DATACAD", 10);
        d.itens = {item(1, 1, "CLIENTES", "CL_RAZAO", 10, "NOME"), data};
        d.filtros = {"CLIENTES.CL_DATACAD", {}, {}};
        return G::gravarRelatorio(d);
    }
    QString arquivo_;
};

// The whole print, byte for byte: the printer's start code and normal
// pitch, the selected rows in the given order, the page filled to its
// lines, a form feed.
TEST_F(ReportEngineTest, AReportIsPrintedToTheTextPrinter)
{
    TfrmGeradorRelatorios g;
    g.Registro = porNome();
    g.Condicao = "Where CLIENTES.CL_DATACAD between :DE and :ATE";
    g.Parametros = {{"DE", QDate(2026, 3, 1)}, {"ATE", QDate(2026, 3, 15)}};
    g.Ordem = "CLIENTES.CL_RAZAO";
    g.CarregarRelatorio();
    EXPECT_EQ(g.LinhasDetalhe, 10);
    EXPECT_TRUE(g.sql().endsWith("Where CLIENTES.CL_DATACAD between :DE and :ATE\nOrder by CLIENTES.CL_RAZAO"));
    g.IniciarRelatorio();
    ASSERT_TRUE(g.Executar({}, "N"));
    QByteArray esperado("\x0f\x12");
    for (const char* l : {"ALFA        01/03/2026", "BETA        15/03/2026"})
        esperado += QByteArray(l) + "\r\n";
    for (int i = 2; i < 9; ++i)
        esperado += "\r\n";
    EXPECT_EQ(impresso().toStdString(), (esperado + "\f\r\n").toStdString());
}

// A name the dictionary does not hold stops the report before its job
// starts: nothing is printed.
TEST_F(ReportEngineTest, ARefusedFieldPrintsNothing)
{
    DefinicaoDoRelatorio d = nova("COM CAMPO FORA");
    d.itens = {item(1, 1, "CLIENTES", "CL_RAZAO", 10), item(1, 12, "CLIENTES", "CL_EMAIL", 10)};
    TfrmGeradorRelatorios g;
    g.Registro = G::gravarRelatorio(d);
    try {
        g.CarregarRelatorio();
        FAIL();
    } catch (const CampoDoRelatorioInvalido& e) {
        EXPECT_EQ(e.campo(), "CLIENTES.CL_EMAIL");
    }
    EXPECT_FALSE(g.Executar({}, "N"));
    EXPECT_FALSE(QFile::exists(arquivo_));
}

// Cheques from a result set: the value between the pitch lines, the words,
// the payee and the date of each row at the layout's lines, each cheque
// filled to the lines of one form.
TEST_F(ReportEngineTest, ChequesFromAResultSet)
{
    const int layout = G::gravarLayout(G::novoLayout());
    DefinicaoDoRelatorio d = nova("CHEQUES");
    d.linhasDetalhe = 18;
    d.modelo = "2";
    d.itens = {item(1, 1, "CLIENTES", "CL_LIMITECREDITO", 12, "VALOR"), item(1, 14, "CLIENTES", "CL_RAZAO", 10, "FAVORECIDO"),
               item(1, 30, "CLIENTES", "CL_DATACAD", 10, "DATA")};
    TfrmGeradorRelatorios g;
    g.Registro = G::gravarRelatorio(d);
    g.Condicao = "Where CLIENTES.CL_RAZAO in (:A, :B)";
    g.Parametros = {{"A", "GAMA"}, {"B", "DELTA"}};
    g.Ordem = "CLIENTES.CL_RAZAO";
    g.Imprime1.Cheque.Cheque = true;
    g.Imprime1.Cheque.PegadoBanco = true;
    g.Imprime1.Cheque.LayOut = layout;
    g.CarregarRelatorio();
    g.IniciarRelatorio();
    ASSERT_TRUE(g.Executar("SAO PAULO", "N"));

    ui::TCheque gama = g.Imprime1.Cheque;
    gama.Valor = Decimal::fromString("1234.50");
    gama.Favorecido = "GAMA";
    gama.Data = QDateTime(QDate(2026, 3, 16), QTime(0, 0));
    const QStringList linhas = TfrmGeradorRelatorios::linhasDoChequeDoResultado(gama, "SAO PAULO", 18);
    const QString data = PadR("SAO PAULO", 22) + " " + PadC("16", 5) + "    " + PadR("Março", 18) + "    2026";
    const QString palavras = "(UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS)";
    QStringList esperado{"\x12",
                         Space(50) + PadC("(1.234,50)", 18),
                         "\x0f",
                         "",
                         Space(17) + palavras + QString(94 - palavras.size(), '*'),
                         "",
                         Space(3) + QString(108, '*'),
                         Space(3) + "GAMA",
                         "",
                         Space(49) + PadL(data, 60)};
    // Blank lines from line 9 down to line 17, the form's last but one.
    for (int i = 9; i <= 17; ++i)
        esperado << "";
    EXPECT_EQ(linhas, esperado);
    const QByteArray saida = impresso();
    EXPECT_TRUE(saida.contains("   DELTA\r\n"));
    EXPECT_TRUE(saida.contains("   GAMA\r\n"));
    EXPECT_LT(saida.indexOf("DELTA"), saida.indexOf("GAMA"));
}

// The same report reaches a raw queue unchanged.
TEST_F(ReportEngineTest, AReportReachesARawQueue)
{
    test::CupsTestServer server;
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const QString saida = server.folder() + "/out/relatorio.prn";
    ASSERT_TRUE(server.addRawQueue("Relatorios", saida)) << server.error().toStdString();
    impressora("cups:Relatorios");
    TfrmGeradorRelatorios g;
    g.Registro = porNome();
    g.Ordem = "CLIENTES.CL_RAZAO";
    g.CarregarRelatorio();
    g.IniciarRelatorio();
    ASSERT_TRUE(g.Executar({}, "N"));
    const QByteArray b = server.waitForOutput(saida);
    EXPECT_TRUE(b.startsWith("\x0f\x12" "ALFA  "));
    EXPECT_TRUE(b.endsWith("\f\r\n"));
    EXPECT_EQ(b.count("\r\n"), 10);
}

}  // namespace
}  // namespace kv::reportgen
