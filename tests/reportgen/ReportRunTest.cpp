#include "ReportFixture.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ReportRunTest : public ReportFixture {
protected:
    // Clients by activity (level 1, joined on AT_CODIGO, closing a blank
    // line), city (level 2, closing a dash line) and name (level 3, no title,
    // no total); the credit limit totalled.
    int porAtividadeECidade()
    {
        DefinicaoDoRelatorio d = nova("CLIENTES POR ATIVIDADE");
        d.quebras = 3;
        d.niveis[0] = {"ATIVIDADE", "AT_CODIGO", true, true, "1", {}, {}};
        d.niveis[1] = {"CLIENTES", "CL_CIDADE", true, true, "2", {}, {}};
        d.niveis[2] = {"CLIENTES", "CL_RAZAO", false, false, "0", {}, {}};
        ItemDoRelatorio limite = item(1, 23, "CLIENTES", "CL_LIMITECREDITO", 12, "LIMITE");
        limite.soma = true;
        limite.mascara = "3";
        limite.mascaraDes = "###,###,###,##0.00";
        d.itens = {item(0, 1, "CLIENTES", "CL_CIDADE", 30, "Cidade: ", "2"),
                   item(0, 2, "ATIVIDADE", "AT_DESCRICAO", 40, "Atividade: ", "1"),
                   item(1, 1, "CLIENTES", "CL_RAZAO", 20, "RAZAO"), limite,
                   item(1, 40, "CLIENTES", "AT_CODIGO", 4, "Cod. ", "1")};
        return G::gravarRelatorio(d);
    }
    static QString detalhe(const QString& razao, const QString& limite, const QString& atividade)
    {
        return PadR(razao, 20) + "  " + PadL(limite, 12) + "     " + atividade;
    }
    static QString total(const QString& soma) { return "TOTAL" + Space(17) + PadL(soma, 12); }
};

// Each level breaks on its own field: a title at the start of its groups
// (two title fields at interval 0 side by side), its closing between them, a
// total of its own group's rows; level 1 adds each value rounded to cents,
// level 2 as read (10,125 twice is 20,25 there and 20,26 in level 1).
TEST_F(ReportRunTest, BreaksTitlesClosingsAndTotals)
{
    const QStringList esperado{"  Atividade: COMERCIOCod. 0001",
                               " Cidade: CAMPINAS",
                               detalhe("ALFA", "10,13", "0001"),
                               detalhe("BETA", "10,13", "0001"),
                               total("20,25"),
                               QString(80, '-'),
                               " Cidade: SANTOS",
                               detalhe("GAMA", "1.234,50", "0001"),
                               total("1.254,76"),
                               "",
                               "  Atividade: INDUSTRIACod. 0002",
                               detalhe("DELTA", "7,00", "0002"),
                               total("1.241,50"),
                               total("7,00")};
    EXPECT_EQ(linhas(porAtividadeECidade()), esperado);
}

// A level whose title is off still ends each group with its own total; its
// titles are off from the first group on.
TEST_F(ReportRunTest, ALevelWithoutTitlesTotalsEachGroupOnce)
{
    DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(porAtividadeECidade());
    d.registro = 0;
    d.niveis[1].titulo = false;
    d.niveis[0].totalizar = false;
    const QStringList l = linhas(G::gravarRelatorio(d));
    EXPECT_EQ(l.filter("Cidade").size(), 0);
    EXPECT_EQ(l.filter("TOTAL"), (QStringList{total("20,25"), total("1.241,50")}));
}

// 250 columns with a dash separator after each row; CPF mask on a text,
// numeric pattern padded left; a break field empty on the first row gives
// no title and no total for the whole report.
TEST_F(ReportRunTest, MasksSeparatorAndAnEmptyFirstBreakField)
{
    DefinicaoDoRelatorio d = nova("CLIENTES POR BAIRRO");
    d.tipo = "2";
    d.forma = "1";
    d.separador = "2";
    d.quebras = 1;
    d.niveis[0] = {{}, {}, true, true, "2", "CLIENTES", "CL_BAIRRO"};
    ItemDoRelatorio cpf = item(1, 12, "CLIENTES", "CL_CNPJ", 14);
    cpf.mascara = "1";
    cpf.mascaraDes = "999.999.999-99";
    ItemDoRelatorio limite = item(1, 27, "CLIENTES", "CL_LIMITECREDITO", 12);
    limite.mascara = "3";
    limite.mascaraDes = "###,###,###,##0.00";
    limite.soma = true;
    d.itens = {item(0, 1, "CLIENTES", "CL_BAIRRO", 30, "Bairro: ", "1"), item(1, 1, "CLIENTES", "CL_RAZAO", 10),
               cpf, limite, item(2, 5, "CLIENTES", "CL_CIDADE", 10)};
    const int r = G::gravarRelatorio(d);
    const QString traco(250, '-');
    const QStringList l = linhas(r, "Where CLIENTES.AT_CODIGO = :AT and CLIENTES.CL_RAZAO <> :FORA",
                                 {{"AT", "0001"}, {"FORA", "GAMA"}});
    EXPECT_EQ(l, (QStringList{"ALFA       123.456.789-01        10,13", "    CAMPINAS  ", traco,
                              "BETA       " + Space(14) + "        10,13", "    CAMPINAS  ", traco}));
}

TEST_F(ReportRunTest, AnEmptyResultPrintsNothing)
{
    EXPECT_TRUE(linhas(porAtividadeECidade(), "Where CLIENTES.CL_RAZAO = :R", {{"R", "NINGUEM"}}).isEmpty());
}

// A "new page" closing fills the rest of the page with blanks: the page's
// lines less the first detail line, plus one.
TEST_F(ReportRunTest, ANewPageClosing)
{
    DefinicaoDoRelatorio d = nova("POR ATIVIDADE");
    d.linhasDetalhe = 5;
    d.quebras = 1;
    d.niveis[0] = {"ATIVIDADE", "AT_CODIGO", true, false, "3", {}, {}};
    d.itens = {item(1, 1, "CLIENTES", "AT_CODIGO", 4, "AT ", "1")};
    const QStringList l = linhas(G::gravarRelatorio(d));
    EXPECT_EQ(l, (QStringList{" AT 0001", "0001", "0001", "0001", "", "", "", "", "", " AT 0002", "0002"}));
}

// A break field the result does not carry is the engine's error, before
// anything is printed.
TEST_F(ReportRunTest, ABreakFieldMissingFromTheResultRaises)
{
    DefinicaoDoRelatorio d = nova("QUEBRA AUSENTE");
    d.quebras = 1;
    d.niveis[0] = {{}, {}, true, true, "0", "CLIENTES", "CL_BAIRRO"};
    d.itens = {item(1, 1, "CLIENTES", "CL_RAZAO", 10)};
    EXPECT_THROW(linhas(G::gravarRelatorio(d)), db::DatabaseError);
}

}  // namespace
}  // namespace kv::reportgen

namespace kv::reportgen {
namespace {

class ReportSaveTest : public ReportFixture {};

// A definition saved with one break keeps level 1 only: levels 2 and 3 lose
// their joins, flags and closings and keep their break fields. Codes go one
// above the highest of any system.
TEST_F(ReportSaveTest, SavingWithOneBreakClearsTheLevelsAbove)
{
    EXPECT_EQ(G::proximoCodigoDoRelatorio(), 1);
    DefinicaoDoRelatorio d = nova("UMA QUEBRA");
    d.quebras = 1;
    d.niveis[0] = {"ATIVIDADE", "AT_CODIGO", true, true, "1", {}, {}};
    d.niveis[1] = {"CLIENTES", "CL_CIDADE", true, true, "2", "CLIENTES", "CL_CIDADE"};
    d.niveis[2] = {"CLIENTES", "CL_RAZAO", true, true, "3", "CLIENTES", "CL_RAZAO"};
    d.itens = {item(1, 1, "CLIENTES", "AT_CODIGO", 4)};
    const int r = G::gravarRelatorio(d);
    EXPECT_EQ(scalar(QString("select R_ARQUIVO1 || R_CAMPO1 || R_TITULO1 || R_TOTALIZAR1 || R_FECHAMENTO1 || '|' || "
                             "coalesce(R_ARQUIVO2, '') || coalesce(R_CAMPO2, '') || R_TITULO2 || R_TOTALIZAR2 || "
                             "R_FECHAMENTO2 || R_ARQUIVOQUEBRA2 || R_CAMPOQUEBRA2 || '|' || R_TITULO3 || "
                             "R_TOTALIZAR3 || R_FECHAMENTO3 || R_ARQUIVOQUEBRA3 || R_CAMPOQUEBRA3 from AARELATORIO "
                             "where R_REGISTRO = %1")
                         .arg(r))
                  .toString(),
              "ATIVIDADEAT_CODIGOSS1|NN0CLIENTESCL_CIDADE|NN0CLIENTESCL_RAZAO");
    DefinicaoDoRelatorio outro = nova("OUTRO");
    outro.sistema = "KVFOLHA";
    outro.codigo = 41;
    outro.itens = d.itens;
    G::gravarRelatorio(outro);
    EXPECT_EQ(G::proximoCodigoDoRelatorio(), 42);
    G::excluirRelatorio(r);
    EXPECT_EQ(scalar(QString("select count(*) from AARELATORIOFIELD where R_REGISTRO = %1").arg(r)).toInt(), 0);
}

}  // namespace
}  // namespace kv::reportgen
