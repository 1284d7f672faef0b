/*
 * Exercises the billing report's filter rules without a form: a BillingDetailFilter value stands
 * for the screen, the rule functions change it as a click would, and the state functions load and
 * save it in KVMARLO.INI. A typical test calls abrir, applies rules to the value it returns, then
 * checks that value or saves it with gravar and opens again to see what survived. Setting a field
 * such as tipoRel changes nothing else by itself; aplicarTipo, aplicarDirecao or aplicarOrdem must
 * follow before the dependent fields are read. Warnings come back as texts, not as message boxes.
 */
#include "common/IniRoutines.h"
#include "sales/BillingDetailConditions.h"
#include "sales/BillingDetailFilter.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using sales::AgrupamentoFaturamento;
using sales::BillingDetailFilter;
using namespace sales::BillingDetailRules;
namespace Estado = sales::BillingDetailState;

const QString kAvisoDirecao = QString::fromUtf8(sales::kAvisoDirecao);
const QString kAvisoTipo = QString::fromUtf8(sales::kAvisoDirecaoComTipo);

class BillingDetailFilterTest : public IsolatedTest {
protected:
    static QString ler(const char* chave, const char* empresa = "0001")
    {
        return LerIni(QString::fromLatin1(Estado::kSecao), QLatin1String(chave) + QLatin1String(empresa), "<none>",
                      "KVMARLO.INI");
    }
    // Plants a raw value under the same key that ler reads, going round gravar, so that a test can
    // store text that is no valid choice.
    static void escrever(const char* chave, const char* valor, const char* empresa = "0001")
    {
        GravarIni(QString::fromLatin1(Estado::kSecao), QLatin1String(chave) + QLatin1String(empresa),
                  QString::fromUtf8(valor), "KVMARLO.INI");
    }
    // A form opened and shown for the company, its messages kept.
    BillingDetailFilter abrir(const char* empresa = "0001")
    {
        // Cleared on each opening, so avisos describes the latest abrir only; check the warnings
        // of one opening before starting the next.
        avisos.clear();
        BillingDetailFilter f = Estado::abrir(QLatin1String(empresa), &avisos);
        // The groupings are restored as a second step, after the other fields are loaded, and this
        // step can change them: it empties the state, for one. A test that needs the filter as
        // loaded calls Estado::abrir directly.
        avisos << Estado::restaurarAgrupamentos(f, QLatin1String(empresa));
        return f;
    }
    QStringList avisos;
};

TEST_F(BillingDetailFilterTest, AFirstOpeningWarnsOnceAboutTheDirectionThenTicksSaidasAndShowsTheDefaults)
{
    const BillingDetailFilter f = abrir();
    EXPECT_EQ(avisos, QStringList{kAvisoDirecao});
    EXPECT_TRUE(f.saidas);
    EXPECT_FALSE(f.entradas);
    // Type 1 is "Analítico NF", which is also why the Produto box further down is disabled.
    EXPECT_EQ(f.tipoRel, 1);
    EXPECT_EQ(f.ordem, 0);
    EXPECT_EQ(f.situacao, 0);
    EXPECT_EQ(f.clienteFornecedor, 0);
    EXPECT_TRUE(f.dataInicial.isEmpty());
    EXPECT_TRUE(f.mensagem.isEmpty());
    EXPECT_TRUE(f.clientes.linhas.isEmpty());
    EXPECT_EQ(f.clientes.tipo, ui::TTipPes::Cliente);
    EXPECT_EQ(f.operacoes.tipo, ui::TTipPes::OperSaida);
    EXPECT_FALSE(f.produtoAgrupado.habilitada);
    EXPECT_TRUE(f.gruposSelecionados.isEmpty());
}

TEST_F(BillingDetailFilterTest, ASavedStateOfEntradasOnlySearchesSuppliersAndIncomingOperations)
{
    BillingDetailFilter f = abrir();
    f.entradas = true;
    f.saidas = false;
    Estado::gravar(f, "0001");
    f = abrir();
    // A direction was saved, so this opening has nothing to ask and leaves Saídas unticked.
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join('|').toStdString();
    EXPECT_TRUE(f.entradas);
    EXPECT_FALSE(f.saidas);
    EXPECT_EQ(f.clientes.legenda, "Fornecedor");
    EXPECT_EQ(f.clientes.tipo, ui::TTipPes::Fornecedor);
    EXPECT_EQ(f.legendaAgruparCliente, "Fornecedor");
    EXPECT_EQ(f.operacoes.legenda, "Operação de Entrada");
    EXPECT_EQ(f.operacoes.tipo, ui::TTipPes::OperEntrada);
    EXPECT_FALSE(f.opcoesOperacaoVisiveis);
}

TEST_F(BillingDetailFilterTest, GroupingBoxesExcludeOneAnotherAndTheSelectedListFollowsThem)
{
    BillingDetailFilter f = abrir();
    marcarAgrupamento(f, AgrupamentoFaturamento::Cliente, true);
    EXPECT_EQ(f.gruposSelecionados, QStringList{"Cliente"});
    // Ticking a second dimension unticks the first, so the selected list is replaced and does not
    // grow.
    marcarAgrupamento(f, AgrupamentoFaturamento::CFOP, true);
    EXPECT_FALSE(f.cliente.marcada);
    EXPECT_TRUE(f.cfop.marcada);
    EXPECT_EQ(f.gruposSelecionados, QStringList{"CFOP"});
    marcarAgrupamento(f, AgrupamentoFaturamento::CFOP, false);
    EXPECT_TRUE(f.gruposSelecionados.isEmpty());

    // The slots: the ticked dimension first, then the catalogue's others.
    marcarAgrupamento(f, AgrupamentoFaturamento::Vendedor, true);
    // The ticked dimension moves to slot 0 and the others keep the catalogue's order: Operação,
    // Cliente, Vendedor, CFOP becomes Vendedor, Operação, Cliente, CFOP. With four dimensions,
    // slot 4 stays empty.
    const sales::SlotsAgrupamento s = sales::BillingDetailConditions::preencherSlots(f);
    EXPECT_EQ(QStringList({s.nome[0], s.nome[1], s.nome[2], s.nome[3]}),
              QStringList({"Vendedor", "Operação", "Cliente", "CFOP"}));
    EXPECT_EQ(s.campoCodigo[0], "VE_CODIGO");
    EXPECT_TRUE(s.nome[4].isEmpty());
    marcarAgrupamento(f, AgrupamentoFaturamento::Vendedor, false);
    const sales::SlotsAgrupamento nenhum = sales::BillingDetailConditions::preencherSlots(f);
    EXPECT_EQ(QStringList({nenhum.nome[0], nenhum.nome[1], nenhum.nome[2], nenhum.nome[3]}),
              QStringList({"Operação", "Cliente", "Vendedor", "CFOP"}));
}

TEST_F(BillingDetailFilterTest, TheTaxSummaryClearsTheGroupingsAndTheDetailTicksProduct)
{
    BillingDetailFilter f = abrir();
    marcarAgrupamento(f, AgrupamentoFaturamento::Operacao, true);
    // marcarUf also ticks ufPrimeiro, so the tax summary below has both boxes to clear.
    marcarUf(f, true);
    EXPECT_TRUE(f.ufPrimeiro.marcada);
    f.tipoRel = 3;
    // Type 3 unticks the boxes and disables them as well, so no grouping can be chosen while it is
    // selected.
    aplicarTipo(f);
    for (const sales::Caixa* c : {&f.cliente, &f.vendedor, &f.operacao, &f.cfop, &f.uf, &f.ufPrimeiro}) {
        EXPECT_FALSE(c->marcada);
        EXPECT_FALSE(c->habilitada);
    }
    EXPECT_FALSE(f.painelAgrupamento);
    EXPECT_TRUE(f.gruposSelecionados.isEmpty());

    f.tipoRel = 4;
    // Type 4 gives back only part of what type 3 took away: Cliente can be ticked again, while the
    // other five boxes stay disabled.
    aplicarTipo(f);
    EXPECT_TRUE(f.produtoAgrupado.marcada);
    EXPECT_TRUE(f.produtoAgrupado.habilitada);
    EXPECT_TRUE(f.cliente.habilitada);
    for (const sales::Caixa* c : {&f.vendedor, &f.operacao, &f.cfop, &f.uf, &f.ufPrimeiro})
        EXPECT_FALSE(c->habilitada);

    // Back to "Analítico NF": Produto stays ticked but cannot be changed.
    f.tipoRel = 2;
    aplicarTipo(f);
    f.tipoRel = 1;
    aplicarTipo(f);
    EXPECT_TRUE(f.produtoAgrupado.marcada);
    EXPECT_FALSE(f.produtoAgrupado.habilitada);
}

TEST_F(BillingDetailFilterTest, BothDirectionsAreRefusedWhereTheTypeCannotPrintThem)
{
    // One row per combination: the report type, whether a grouping is ticked first, and whether
    // asking for both directions is refused. Type 0 appears twice because it accepts both
    // directions ungrouped and refuses them once Cliente is grouped.
    struct Caso {
        int tipo;
        bool agrupar;
        bool recusado;
    };
    for (const Caso c : {Caso{1, false, false}, Caso{0, false, false}, Caso{0, true, true}, Caso{2, false, true},
                         Caso{4, false, true}}) {
        // Nothing is saved inside the loop, so each case opens as a first opening with Saídas
        // ticked; setting entradas then asks for both directions.
        BillingDetailFilter f = abrir();
        f.tipoRel = c.tipo;
        aplicarTipo(f);
        if (c.agrupar)
            marcarAgrupamento(f, AgrupamentoFaturamento::Cliente, true);
        f.entradas = true;
        const QStringList a = aplicarDirecao(f);
        EXPECT_EQ(a.contains(kAvisoTipo), c.recusado) << c.tipo;
        // A refusal also takes back the Entradas tick, so the filter is left with a direction it
        // can print.
        EXPECT_EQ(f.entradas, !c.recusado) << c.tipo;
        if (!c.recusado) {
            // With both directions accepted the lists panel is hidden and the client caption turns
            // neutral, neither client nor supplier.
            EXPECT_FALSE(f.painelListas);
            EXPECT_EQ(f.clientes.legenda, "Emitente");
        }
    }
    // "Emissão" is refused with "Sintético".
    BillingDetailFilter f = abrir();
    f.tipoRel = 0;
    aplicarTipo(f);
    // Choosing type 0 has already moved the order from 0 to 1; putting 0 back by hand is answered
    // with the warning and a return to 1.
    EXPECT_EQ(f.ordem, 1);
    f.ordem = 0;
    EXPECT_EQ(aplicarOrdem(f), QStringList{QString::fromUtf8(sales::kAvisoOrdem)});
    EXPECT_EQ(f.ordem, 1);
}

TEST_F(BillingDetailFilterTest, TickingUfEmptiesTheStateAndTheRestoredStateIsEmptiedAtShow)
{
    BillingDetailFilter f = abrir();
    marcarUf(f, true);
    EXPECT_TRUE(f.estadoHabilitado);
    f.estado = "SP";
    marcarUf(f, false);
    EXPECT_TRUE(f.estado.isEmpty());
    EXPECT_FALSE(f.estadoHabilitado);
    EXPECT_FALSE(f.ufPrimeiro.marcada);

    marcarUf(f, true);
    f.estado = "RJ";
    // gravar stores the state text as it stands; it is the restoring of the groupings that empties
    // it. The two steps are therefore called apart here, to see RJ after the first and an empty
    // text after the second.
    Estado::gravar(f, "0001");
    EXPECT_EQ(ler("DBCL_EST"), "RJ");
    BillingDetailFilter g = Estado::abrir("0001");
    EXPECT_EQ(g.estado, "RJ");
    Estado::restaurarAgrupamentos(g, "0001");
    EXPECT_TRUE(g.uf.marcada);
    EXPECT_TRUE(g.estado.isEmpty());
}

TEST_F(BillingDetailFilterTest, TheSearchesCompanyFilterIsTheHighlightedLinesOnly)
{
    BillingDetailFilter f = abrir();
    f.empresas.linhas = QStringList{"0001-MATRIZ", "0002-FILIAL", "0003-OUTRA"};
    EXPECT_EQ(empresasPesquisa(f), "");
    f.empresas.selecionadas = {0, 2};
    // The codes are joined by quote, comma, quote, with no quote at either end, so whoever uses
    // the text has to supply the outer pair. With no highlighted line the result is empty,
    // although three companies are listed.
    EXPECT_EQ(empresasPesquisa(f), "0001\",\"0003");

    f.atividade = true;
    EXPECT_EQ(tipoBuscaCliente(f), ui::TTipPes::Atividade);
    f.atividade = false;
    f.clienteFornecedor = 1;
    EXPECT_EQ(tipoBuscaCliente(f), ui::TTipPes::Fornecedor);
    f.filtroProduto = 1;
    EXPECT_EQ(tipoBuscaProduto(f), ui::TTipPes::GrpProduto);
    // Leaving the filter box stores GrpProduto2 in the list's type, whereas the search just above
    // uses GrpProduto. The two group types are not interchangeable.
    sairFiltroProduto(f);
    EXPECT_EQ(f.produtos.tipo, ui::TTipPes::GrpProduto2);
    // With -1 no group filter applies and the produto choice decides; 1 means services.
    f.filtroProduto = -1;
    f.produto = 1;
    EXPECT_EQ(tipoBuscaProduto(f), ui::TTipPes::Servico);
}

TEST_F(BillingDetailFilterTest, TheStateIsKeptPerCompanyWithOneLineMessagesAndTheCurrentListLength)
{
    BillingDetailFilter f = abrir();
    f.mensagem = "PRIMEIRA LINHA\nSEGUNDA LINHA\nTERCEIRA";
    for (int i = 0; i < 30; ++i)
        f.clientes.linhas << QStringLiteral("%1-CLIENTE %1").arg(i + 1);
    f.tipoRel = -1;  // a type typed by hand
    f.ordem = 2;
    f.dataInicial = "01/09/2024";
    Estado::gravar(f, "0001");
    // Only the text before the first line break is saved; the rest would otherwise spill onto INI
    // lines of its own.
    EXPECT_EQ(ler("Mem_Mensagem"), "PRIMEIRA LINHA");
    // List lines are numbered from 0, so the thirtieth client sits under frmCliente29.
    EXPECT_EQ(ler("frmCliente29"), "30-CLIENTE 30");
    EXPECT_EQ(ler("cmbTipoRel"), "-1");
    EXPECT_EQ(ler("cmbTipoRel", "0002"), "<none>");
    QFile ini(CaminhoIni("KVMARLO.INI"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(ini.readAll()).contains("SEGUNDA"));
    ini.close();

    f.clientes.linhas = QStringList{"7-SETE", "8-OITO"};
    // Saving a shorter list does not delete the old keys: entries 2 to 29 remain in the file.
    // Reading must therefore stop at the saved length, and g gets two lines, not thirty.
    Estado::gravar(f, "0001");
    EXPECT_EQ(ler("frmCliente29"), "30-CLIENTE 30");  // left in the file
    const BillingDetailFilter g = abrir();
    EXPECT_EQ(g.clientes.linhas, QStringList({"7-SETE", "8-OITO"}));
    EXPECT_EQ(g.mensagem, "PRIMEIRA LINHA");
    // -1 is a legitimate saved type and comes back unchanged, unlike the text that is no number in
    // the next test.
    EXPECT_EQ(g.tipoRel, -1);
    EXPECT_EQ(g.ordem, 2);
    EXPECT_EQ(g.dataInicial, "01/09/2024");

    // Another company starts from its own (absent) keys.
    const BillingDetailFilter h = abrir("0002");
    EXPECT_EQ(h.tipoRel, 1);
    EXPECT_TRUE(h.clientes.linhas.isEmpty());
}

TEST_F(BillingDetailFilterTest, AnIniValueThatIsNoIndexGivesTheDefault)
{
    // ABC is no number and 9 is no position of the order list, so each falls back to its own
    // default, 1 and 0. The situation's 2 is valid and is kept.
    escrever("cmbTipoRel", "ABC");
    escrever("cbOrdem", "9");
    escrever("cmbSituacao", "2");
    escrever("ck_saida", "S");
    const BillingDetailFilter f = abrir();
    EXPECT_EQ(f.tipoRel, 1);
    EXPECT_EQ(f.ordem, 0);
    EXPECT_EQ(f.situacao, 2);
}

TEST_F(BillingDetailFilterTest, ADateEditAcceptsOnlyTheEmptyMaskOrARealDate)
{
    // The blank mask counts as empty in each of its forms. 29/02/2024 passes because 2024 is a
    // leap year.
    for (const char* t : {"", "  /  /    ", "/  /", "29/02/2024", "01/12/2026"})
        EXPECT_TRUE(dataAceita(QString::fromLatin1(t))) << t;
    // Rejected in turn for a day that does not exist, a month 13, a date not written in full
    // width, and letters.
    for (const char* t : {"31/02/2024", "12/13/2024", "1/1/24", "ab/cd/efgh"})
        EXPECT_FALSE(dataAceita(QString::fromLatin1(t))) << t;
}

TEST_F(BillingDetailFilterTest, ProximoGrupoTakesTheLastColumnOfTheList)
{
    // The result is the last column number plus the second argument: 6 + 1 = 7, then 6 + 2 = 8.
    // Blanks around the numbers are ignored, a blank list counts as 0 and gives 1, and text that
    // is no number throws.
    EXPECT_EQ(sales::BillingDetailConditions::ProximoGrupo("1,2 ,5,6 ", 1), "7");
    EXPECT_EQ(sales::BillingDetailConditions::ProximoGrupo("1,2 ,3,4 ,5,6 ", 2), "8");
    EXPECT_EQ(sales::BillingDetailConditions::ProximoGrupo("  ", 1), "1");
    EXPECT_THROW(sales::BillingDetailConditions::ProximoGrupo("1,x", 1), std::invalid_argument);
}

}  // namespace
}  // namespace kv::test
