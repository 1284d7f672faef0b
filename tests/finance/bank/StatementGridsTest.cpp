#include "MovementFixture.h"
#include "common/SpreadsheetExport.h"
#include "db/DataSet.h"
#include "finance/bank/forms/TfrmConsultaMovi.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/TKvDBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>

namespace kv::finance::bank {
namespace {

using ui::TKvDBGrid;

QStringList menu(const TKvDBGrid* g)
{
    QStringList textos;
    for (const QAction* a : g->popupMenu()->actions())
        textos << a->text();
    return textos;
}

QStringList colunas(const TKvDBGrid* g)
{
    QStringList nomes;
    for (int i = 0; i < g->columnCount(); ++i)
        nomes << g->fieldNameAt(i) + (g->visibleAt(i) ? QString() : QStringLiteral("-"));
    return nomes;
}

QString celulaExtrato(const TKvDBGrid* g, int linha, int coluna)
{
    return g->model()->index(linha, coluna).data().toString();
}

class StatementGridsTest : public test::MovementFixture {
protected:
    // A debit line of cheque 000123 paying titles 101 and 102 on one day,
    // and a manual credit the day before.
    void SetUp() override
    {
        MovementFixture::SetUp();
        const int m1 = lanca(7, "C", "1234.56", dia_, {}, "000123", "B");
        const int m2 = lanca(7, "C", "12345.67", dia_, {}, "000123", "B");
        lanca(7, "D", "1000", dia_.addDays(-1), dia_.addDays(-1), "DEP", "L");
        for (const auto& [titulo, movimento] : {std::pair{101, m1}, std::pair{102, m2}})
            exec(QString("UPDATE FORTITULOS SET TI_CHEQUE = '000123', CT_REGISTRO = 7, TI_BAIXADO = 'S', "
                         "TI_DTABAIXA = '%1', MB_REGISTRO = %2 WHERE TI_REGISTRO = %3")
                     .arg(dia_.toString(Qt::ISODate))
                     .arg(movimento)
                     .arg(titulo));
    }

    void localizar(TfrmConsultaMovi& f)
    {
        f.MaContaCorrente->setText("70");
        f.MaContaCorrenteExit();
        f.MaDataI->setText(dia_.addDays(-1).toString("dd/MM/yyyy"));
        f.MaDataF->setText(dia_.addDays(1).toString("dd/MM/yyyy"));
        f.rgOrdemPagamento->setChecked(true);
        f.chkPendentes->setChecked(false);
        f.BtnLocalizarClick();
    }

    static QString parte(const QString& arquivo, const char* nome)
    {
        QProcess unzip;
        unzip.start("unzip", {"-p", arquivo, nome});
        EXPECT_TRUE(unzip.waitForFinished(30000));
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }

    const QDate dia_{2026, 3, 5};
};

// Each user gets back the columns he hid, moved and widened in the three
// grids; another user sees them as designed; "Restaurar" brings back the
// design. The grids keep them under 64, 65 and 58, with their menus.
TEST_F(StatementGridsTest, EachUserKeepsHisLayoutOfTheThreeGrids)
{
    const QStringList linhas{"MB_DOCUMENTO", "MB_DATALACTO", "MB_DATAEFETIVA", "MB_HISTORICO",
                             "MB_VALOR",     "CREDITO",      "DEBITO",         "REGISTROS"};
    {
        kv::test::LoggedUserSession sessao(5);
        TfrmConsultaMovi f;
        EXPECT_EQ(colunas(f.DBGrid1), linhas);
        EXPECT_EQ(f.DBGrid1->widthAt(2), 90);
        EXPECT_EQ(f.DBGrid1->widthAt(7), 76);
        EXPECT_EQ(f.DBGrDetalhes->widthAt(1), 285);
        const QStringList operacoes{"Remover", "Configurar", "Restaurar", "Exportar para Microsoft Excel..."};
        EXPECT_EQ(menu(f.DBGrid1), operacoes);
        EXPECT_EQ(menu(f.DBGrid2), operacoes);
        EXPECT_EQ(menu(f.DBGrDetalhes),
                  QStringList({"Configurar", "Restaurar", "Exportar para Microsoft Excel..."}));

        f.DBGrid1->setColumnLayout(7, 76, false);
        f.DBGrid1->moveColumn(4, 0);
        f.DBGrid2->setColumnLayout(7, 120, false);
        f.DBGrDetalhes->setColumnLayout(1, 300, true);
    }
    EXPECT_EQ(contar("select count(*) from GRIDPERFUSU where CODUSU = 5 and CODGRID = 64"), 8);
    EXPECT_EQ(contar("select count(*) from GRIDPERFUSU where CODUSU = 5 and CODGRID = 65"), 8);
    EXPECT_EQ(contar("select count(*) from GRIDPERFUSU where CODUSU = 5 and CODGRID = 58"), 3);
    {
        kv::test::LoggedUserSession sessao(5);
        TfrmConsultaMovi f;
        EXPECT_EQ(colunas(f.DBGrid1),
                  QStringList({"MB_VALOR", "MB_DOCUMENTO", "MB_DATALACTO", "MB_DATAEFETIVA", "MB_HISTORICO",
                               "CREDITO", "DEBITO", "REGISTROS-"}));
        EXPECT_FALSE(f.DBGrid2->visibleAt(f.DBGrid2->indexOfField("FANTASIA")));
        EXPECT_EQ(f.DBGrDetalhes->widthAt(1), 300);
        // The rows follow the columns wherever they were moved.
        localizar(f);
        ASSERT_EQ(f.DBGrid1->model()->rowCount(), 2);
        const int valor = f.DBGrid1->horizontalHeader()->logicalIndex(0);
        EXPECT_EQ(celulaExtrato(f.DBGrid1, 1, valor), "13.580,23");
        f.DBGrid1->RestaurarColunas();
        EXPECT_EQ(colunas(f.DBGrid1), linhas);
        EXPECT_EQ(f.DBGrid1->widthAt(7), 76);
    }
    kv::test::LoggedUserSession outro(6);
    TfrmConsultaMovi f;
    EXPECT_EQ(colunas(f.DBGrid1), linhas);
    EXPECT_TRUE(f.DBGrid2->visibleAt(7));
    EXPECT_EQ(f.DBGrDetalhes->widthAt(1), 285);
}

// The items grid takes the layout a user gave the payable title items (the
// same number), whatever window it was saved from; a stored order comes
// back as stored however far it is from the design.
TEST_F(StatementGridsTest, TheItemsGridSharesThePayableItemsLayout)
{
    exec("INSERT INTO GRIDPERFUSU VALUES (58, 'IT_DESCRICAO', 5, 0, 200, 'S')");
    exec("INSERT INTO GRIDPERFUSU VALUES (58, 'IT_RECEITA', 5, 1, 50, 'N')");
    // A stored order far from the design: every line column the other way round.
    const QStringList avesso{"REGISTROS",    "DEBITO",         "CREDITO",      "MB_VALOR",
                             "MB_HISTORICO", "MB_DATAEFETIVA", "MB_DATALACTO", "MB_DOCUMENTO"};
    for (int i = 0; i < avesso.size(); ++i)
        insert("INSERT INTO GRIDPERFUSU VALUES (64, ?, 5, ?, 80, 'S')", {avesso.at(i), i});
    kv::test::LoggedUserSession sessao(5);
    TfrmConsultaMovi f;
    EXPECT_EQ(colunas(f.DBGrDetalhes), QStringList({"IT_DESCRICAO", "IT_RECEITA-", "IT_VLRTOTAL"}));
    EXPECT_EQ(f.DBGrDetalhes->widthAt(0), 200);
    EXPECT_EQ(colunas(f.DBGrid1), avesso);
}

// The titles of the current line and the items of a title fill their grids
// from the statement's rows; each grid exports what it shows, in its column
// order and with its titles, the amounts as numbers; the lines cannot be
// exported before there is a statement.
TEST_F(StatementGridsTest, TheGridsShowTheLineTitlesAndItemsAndExportWhatTheyShow)
{
    setSpreadsheetOpener({});
    kv::test::ScriptedAnswerer caixas;
    kv::test::LoggedUserSession sessao(5);
    TfrmConsultaMovi f;
    f.resize(1200, 760);
    f.show();
    const QString linhas = home() + "/linhas.xls";
    EXPECT_FALSE(f.ExportarLinhas(linhas));
    EXPECT_TRUE(caixas.last().text.contains("A fonte-de-dados (dataset) precisa estar aberta."))
        << caixas.last().text.toStdString();

    localizar(f);
    ASSERT_EQ(f.DBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(f.DBGrid2->model()->rowCount(), 0);  // a manual line has no titles
    f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
    EXPECT_EQ(f.linhaAtual(), 1);
    ASSERT_EQ(f.DBGrid2->model()->rowCount(), 2);
    EXPECT_EQ(celulaExtrato(f.DBGrid2, 0, 0), "DUP101");
    EXPECT_EQ(celulaExtrato(f.DBGrid2, 0, 3), "05/03/2026");
    EXPECT_EQ(celulaExtrato(f.DBGrid2, 1, 5), "12.345,67");
    EXPECT_EQ(f.DBGrDetalhes->model()->headerData(0, Qt::Horizontal).toString(), "Despesas");
    ASSERT_EQ(f.DBGrDetalhes->model()->rowCount(), 1);
    EXPECT_EQ(celulaExtrato(f.DBGrDetalhes, 0, 1), "ITEM DO 101");
    f.DBGrid2->setCurrentIndex(f.DBGrid2->model()->index(1, 0));
    f.DBGrid2CellClick();
    EXPECT_EQ(celulaExtrato(f.DBGrDetalhes, 0, 1), "ITEM DO 102");
    EXPECT_EQ(celulaExtrato(f.DBGrDetalhes, 0, 2), "12.345,67");
    kv::test::takeShot(f, "TfrmConsultaMovi_titulos");

    f.DBGrid1->setColumnLayout(7, 76, false);
    f.DBGrid1->moveColumn(4, 0);
    ASSERT_TRUE(f.ExportarLinhas(linhas));
    const QString arquivo = ArquivoPlanilha(linhas);
    const QString textos = parte(arquivo, "xl/sharedStrings.xml");
    EXPECT_FALSE(textos.contains("<t>Registros</t>"));
    EXPECT_LT(textos.indexOf("<t>Valor</t>"), textos.indexOf("<t>Identificador</t>"));
    EXPECT_TRUE(textos.contains("000123"));
    const QString folha = parte(arquivo, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(folha.contains("<c r=\"A3\"") && folha.contains("<v>13580.23</v>")) << folha.toStdString();

    const QString titulos = home() + "/titulos.xlsx";
    ASSERT_TRUE(f.ExportarTitulos(titulos));
    EXPECT_TRUE(parte(titulos, "xl/sharedStrings.xml").contains("DUP102"));
    EXPECT_TRUE(parte(titulos, "xl/worksheets/sheet1.xml").contains("<v>12345.67</v>"));
    const QString itens = home() + "/itens.xlsx";
    ASSERT_TRUE(f.ExportarItens(itens));
    EXPECT_TRUE(parte(itens, "xl/sharedStrings.xml").contains("<t>Despesas</t>"));
    EXPECT_TRUE(parte(itens, "xl/sharedStrings.xml").contains("ITEM DO 102"));
    restoreDefaultSpreadsheetOpener();
}

}  // namespace
}  // namespace kv::finance::bank
