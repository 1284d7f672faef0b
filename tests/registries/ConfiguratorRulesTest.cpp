/*
 * Pins down how the company configuration is checked, how its history lines are composed and how
 * its row is stored and read back. The rules and templates are called as static functions on plain
 * values, often from tables of input and expected result, so those tests need no database. The
 * service tests put rows into CODIGOS and EMPRESAS, run the service, then look at the stored
 * columns or at the ConfiguracaoEmpresa it filled. Their steps build on each other: later checks
 * use the row, dataset or configuration object that earlier steps left behind.
 */
#include "registries/ConfiguratorRules.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "registries/ConfiguratorService.h"
#include "registries/HistoryTemplates.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace kv::registries {
namespace {

using R = ConfiguratorRules;
using State = db::DataSet::State;

// Baseline that passes validarGravacao. Each case starts from a new copy, so a change made by one
// case can't reach the next. Both pairs of interest and discount codes differ, and goods series 1
// differs from service series U.
R::Gravacao valida()
{
    R::Gravacao g;
    g.fatoresIcms = 1;
    g.juroReceita = "001.001";
    g.descontoReceita = "001.002";
    g.juroDespesa = "002.001";
    g.descontoDespesa = "002.002";
    g.seriesMercantis = {"1", "", "", ""};
    g.seriesServico = {"U", "", "", ""};
    return g;
}

TEST(ConfiguratorRules, SaveChecksInTheirOrder)
{
    struct Caso {
        const char* nome;
        std::function<void(R::Gravacao&)> mudar;
        const char* mensagem;  // nullptr: the save goes on
        const char* aba;
        const char* campo;
    };
    const Caso casos[] = {
        {"valid", [](R::Gravacao&) {}, nullptr, "", ""},
        {"no ICMS factor (checked first)",
         [](R::Gravacao& g) {
             // Two rules are broken at once, the factor and the first goods series; getting the
             // factor's message shows which check comes first.
             g.fatoresIcms = 0;
             g.seriesMercantis = {};
         },
         "Fator do ICMS não Cadastrado", "Produto", "DBGrid1"},
        {"both receivable codes zero", [](R::Gravacao& g) { g.juroReceita = g.descontoReceita = "000.000"; },
         nullptr, "", ""},
        {"receivable interest equals discount",
         [](R::Gravacao& g) { g.juroReceita = g.descontoReceita = "001.005"; },
         "Desconto e juros receita não podem ser iguais !", "Financeiro", "CO_JURRECEITA"},
        {"both payable codes zero", [](R::Gravacao& g) { g.juroDespesa = g.descontoDespesa = "000.000"; },
         nullptr, "", ""},
        {"payable interest equals discount",
         [](R::Gravacao& g) { g.juroDespesa = g.descontoDespesa = "003.003"; },
         "Desconto e juros despesas não podem ser iguais !", "Financeiro", "CO_JURDESPESA"},
        {"goods series blank after trimming", [](R::Gravacao& g) { g.seriesMercantis[0] = "  "; },
         "Informe a Serie para Nota Mercantil !", "Vendas", "CO_SERIEM1"},
        {"service series blank", [](R::Gravacao& g) { g.seriesServico[0] = ""; },
         "Informe a Serie para Nota de Serviço !", "Vendas", "CO_SERIES1"},
        {"goods series equal to a service series", [](R::Gravacao& g) { g.seriesServico[2] = "1"; },
         "Serie Duplicada !", "Vendas", "CO_SERIEM1"},
        {"equal after trimming", [](R::Gravacao& g) { g.seriesMercantis[3] = " 1 "; }, "Serie Duplicada !",
         "Vendas", "CO_SERIEM1"},
        {"two service series",
         [](R::Gravacao& g) {
             // Duplicates count inside one group too: A is the second and the fourth service
             // series. The failure still names CO_SERIEM1, although both copies are service
             // series.
             g.seriesServico = {"U", "A", "", "A"};
         },
         "Serie Duplicada !", "Vendas", "CO_SERIEM1"},
        {"distinct series and blanks",
         [](R::Gravacao& g) {
             // Repeated blanks, two among the goods and three among the service series, are no
             // duplicates.
             g.seriesMercantis = {"1", "", "2", ""};
         },
         nullptr, "", ""},
    };
    for (const Caso& c : casos) {
        R::Gravacao g = valida();
        c.mudar(g);
        const auto falha = R::validarGravacao(g);
        if (!c.mensagem) {
            // The streamed text is evaluated only when the expectation fails, that is when falha
            // holds a value, so reading falha->mensagem here never touches an empty optional.
            EXPECT_FALSE(falha.has_value()) << c.nome << ": " << falha->mensagem.toStdString();
            continue;
        }
        // ASSERT rather than EXPECT, because the next line dereferences falha; a missing failure
        // ends the test here.
        ASSERT_TRUE(falha.has_value()) << c.nome;
        EXPECT_EQ(*falha, (R::Falha{QString::fromUtf8(c.mensagem), c.aba, c.campo})) << c.nome;
    }
}

TEST(ConfiguratorRules, ButtonsAndTabsFollowTheStateTheRowAndTheRights)
{
    users::Rights todos;
    todos.Incluir = todos.Editar = true;
    // The second argument says whether the company already has its row. With the same state and
    // rights, false offers incluir and true withholds it.
    const auto browse = R::controles(State::Browse, false, todos);
    EXPECT_TRUE(browse.incluir) << "a company without a row may include one";
    EXPECT_TRUE(browse.editar);
    EXPECT_FALSE(browse.gravar);
    EXPECT_TRUE(browse.sair);
    for (const QString& aba : R::abas())
        EXPECT_EQ(browse.abas.value(aba), aba == "Outras Opções" || aba == "Nota Eletrônica")
            << aba.toStdString();

    EXPECT_FALSE(R::controles(State::Browse, true, todos).incluir) << "one row per company";
    // A missing row and full rights are not enough: the dataset must also be open.
    EXPECT_FALSE(R::controles(State::Inactive, false, todos).incluir);

    const auto editando = R::controles(State::Edit, true, todos);
    EXPECT_FALSE(editando.incluir || editando.editar || editando.sair);
    EXPECT_TRUE(editando.gravar && editando.cancelar);
    for (const QString& aba : R::abas())
        EXPECT_TRUE(editando.abas.value(aba)) << aba.toStdString();

    // Without the rights on the form, neither tool button.
    const auto semDireitos = R::controles(State::Browse, false, users::Rights{});
    EXPECT_FALSE(semDireitos.incluir);
    EXPECT_FALSE(semDireitos.editar);
}

TEST(ConfiguratorRules, EditChecksAndContingencyDate)
{
    // Both edges of the range are covered: 2 and 9 pass, 1 and 10 don't. Blank and non-numeric
    // text pass as well, so the caller can't take true to mean that there is a number.
    const std::pair<const char*, bool> casas[] = {{"", true},   {"2", true},   {"9", true},
                                                  {"1", false}, {"10", false}, {"x", true}};
    for (const auto& [texto, ok] : casas)
        EXPECT_EQ(R::casasDecimaisValidas(texto), ok) << texto;
    // Unlike the decimal places, a blank limit is refused; the lowest accepted value lies at 100,
    // since 99 fails.
    const std::pair<const char*, bool> logs[] = {{"", false}, {"99", false}, {"100", true}, {"5000", true}};
    for (const auto& [texto, ok] : logs)
        EXPECT_EQ(R::limiteLogValido(texto), ok) << texto;

    // The moment is passed in, which keeps the result independent of the clock. Emission types 3
    // and 5 get it back unchanged, while type 1 gets a fixed date.
    const QDateTime agora(QDate(2026, 3, 4), QTime(10, 11, 12));
    EXPECT_EQ(R::dataContingencia(3, agora), agora);
    EXPECT_EQ(R::dataContingencia(5, agora), agora);
    EXPECT_EQ(R::dataContingencia(1, agora), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    // Null and 0 both become 1; a value such as 3 is kept.
    EXPECT_EQ(R::tipoEmissaoAjustado(QVariant()), 1);
    EXPECT_EQ(R::tipoEmissaoAjustado(0), 1);
    EXPECT_EQ(R::tipoEmissaoAjustado(3), 3);

    EXPECT_TRUE(R::teclaMascaraAceita("999", '9'));
    EXPECT_TRUE(R::teclaMascaraAceita("999.999.999", '.'));
    EXPECT_FALSE(R::teclaMascaraAceita("9.9.9.9", '.')) << "at most three points";
    EXPECT_FALSE(R::teclaMascaraAceita("999", '8'));

    const QStringList mercantis = R::linhasLayoutMercantil();
    // The size is asserted first because fixed positions are read below. Up to code 14 the code is
    // the index plus one (index 7 gives 008); with 15 left out it is the index plus two, so index
    // 14 gives 016 and index 19 gives 21.
    ASSERT_EQ(mercantis.size(), 30);
    EXPECT_TRUE(mercantis[7].startsWith("008 - ") && mercantis[7].endsWith("(19 -M / 5-S)"));
    EXPECT_TRUE(mercantis[14].startsWith("016 - ")) << "15 is not offered";
    EXPECT_EQ(R::layoutDaLinha(mercantis[19]), "21");
    EXPECT_EQ(R::linhasLayoutServico().size(), 19);
    // One backslash is added where the path doesn't end in one, even for a blank path.
    EXPECT_EQ(R::pastaAtualizacoes(""), "\\");
    EXPECT_EQ(R::pastaAtualizacoes("C:\\upd"), "C:\\upd\\");
    EXPECT_EQ(R::pastaAtualizacoes("C:\\upd\\"), "C:\\upd\\");
}

TEST(HistoryTemplates, DropMarkingAndTheLongPlaceholderWarning)
{
    EXPECT_EQ(HistoryTemplates::colunas().size(), 40);
    EXPECT_EQ(HistoryTemplates::vocabulario().size(), 14);

    // A drop appends at the end; an unknown caption appends nothing; the line
    // keeps its width.
    EXPECT_EQ(HistoryTemplates::soltar("PAGO EM ", "Data Baixa"), "PAGO EM <DTABAIXA>");
    EXPECT_EQ(HistoryTemplates::soltar("PAGO", "Outra coisa"), "PAGO");
    // 35 characters plus the 10 of <DTABAIXA> would make 45; the result is cut at 40.
    EXPECT_EQ(HistoryTemplates::soltar(QString(35, 'X'), "Data Baixa").size(), 40);

    using T = HistoryTemplates::Trecho;
    // A Trecho is start and length: PAGO EM with its space takes positions 0 to 7, so the mark
    // starts at 8 and covers 10 characters, brackets included.
    EXPECT_EQ(HistoryTemplates::negritos("PAGO EM <DTABAIXA>"), (QList<T>{{8, 10}}));
    // Lower case is marked too, and only the first occurrence.
    EXPECT_EQ(HistoryTemplates::negritos("<cheque> e <CHEQUE>"), (QList<T>{{0, 8}}));
    EXPECT_EQ(HistoryTemplates::negritos("<DATAVENC><DATAEMIS>"), (QList<T>{{10, 10}, {0, 10}}))
        << "in the vocabulary's order";

    // PORTADOR and OBSERVACAO1 bring the warning when other text shares their line; alone,
    // PORTADOR doesn't, in either case. The shorter placeholders can be mixed with text.
    const std::pair<const char*, bool> avisos[] = {
        {"<PORTADOR>", false},       {"<portador>", false},
        {"<PORTADOR>x", true},       {"DOC <NDOCUMENTO> DE <DATAVENC>", false},
        {"OBS <OBSERVACAO1>", true}, {"", false}};
    for (const auto& [linha, aviso] : avisos)
        EXPECT_EQ(HistoryTemplates::avisoLinhaLonga(linha), aviso) << linha;
    EXPECT_EQ(HistoryTemplates::legendaDebito(true), "Histórico do Lançamento");
    EXPECT_EQ(HistoryTemplates::legendaDebito(false), "Descrição débito");
}

class ConfiguratorServiceTest : public test::DatabaseTest {};

TEST_F(ConfiguratorServiceTest, NewRowTakesTheNextKeyAndTheCompanyAndWritesEveryColumn)
{
    // The highest key in use is 4, so the new row is expected under 5. The company names 5
    // beforehand, which is why the query opens empty now and finds the row after the save.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP) VALUES (4, '0009')");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'UM', 5)");
    // Created without a parent, so the unique_ptr is what deletes it.
    db::DataSet* q = ConfiguratorService::criarQuCodigo(nullptr);
    std::unique_ptr<db::DataSet> dono(q);
    q->setParam("Data1", "0001");
    q->open();
    EXPECT_TRUE(q->isEmpty());
    // The order matters: prepararGravacao works on the row while it is still being inserted or
    // edited, post ends that, and applyUpdates writes inside the transaction. commitUpdates comes
    // after the commit, so the dataset settles its changes once the database has them.
    const auto gravar = [&] {
        db::Transaction t;
        ConfiguratorService::prepararGravacao(*q, t, "0001");
        q->post();
        q->applyUpdates(t);
        t.commit();
        q->commitUpdates();
    };
    q->insert();
    q->setValue("CO_SERIEM1", "1");
    q->setValue("CO_DESCRDEB1", "PAGO <DTABAIXA>");
    gravar();
    EXPECT_EQ(scalar("SELECT CECODEMP FROM CODIGOS WHERE CO_REGISTRO = 5").toString(), "0001");
    EXPECT_EQ(scalar("SELECT NFE_TIPO_EMISSAO FROM CODIGOS WHERE CO_REGISTRO = 5").toInt(), 1);

    // The company names the new row: it opens and an edit rewrites it.
    q->close();
    q->open();
    ASSERT_FALSE(q->isEmpty());
    EXPECT_EQ(q->value("CO_DESCRDEB1").toString(), "PAGO <DTABAIXA>");
    q->edit();
    // A 0 is set on purpose: the save has to turn it into 1, as tipoEmissaoAjustado does.
    q->setValue("NFE_TIPO_EMISSAO", 0);
    q->setValue("CO_SERIES1", "U");
    gravar();
    EXPECT_EQ(scalar("SELECT CO_SERIES1 FROM CODIGOS WHERE CO_REGISTRO = 5").toString(), "U");
    EXPECT_EQ(scalar("SELECT NFE_TIPO_EMISSAO FROM CODIGOS WHERE CO_REGISTRO = 5").toInt(), 1);
    // Still the row of 0009 and the new one: the edit updated row 5 instead of adding another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CODIGOS").toInt(), 2);
}

TEST_F(ConfiguratorServiceTest, RefreshCopiesTheCompanyAndTheSharedColumnsFlagsOnlyOnS)
{
    // Row 3 belongs to company 0002, while company 0001 below names it through CO_REGISTRO. S, s
    // and N cover the set flag, the wrong case and the cleared flag.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_CONSISTECNPJ, CO_VALCODBARRA, CO_PVLOGO, CO_MAXLOG, "
         "CO_CASASENTRADA, CO_VENDASPRODUTO, CO_CARACTER_SUFIXO, CO_JURRECEITA, RQ_NUMERO) "
         "VALUES (3, '0002', 'S', 's', 'N', 250, 4, '2', '-', 17, 40)");
    exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, EM_CIDADE, EM_CLIENTECOD, EM_RECDESPCOD, CO_REGISTRO, "
         "EM_NOTAMERCANTIL, EM_NOTASERVICOS, EM_CONTABIL, RE_REGISTRO_INSS) "
         "VALUES ('0001', 'UM LTDA', 'SANTOS', '0002', '0003', 3, 'S', 'n', 'F', 8)");
    ConfiguracaoEmpresa c;
    ConfiguratorService::atualizarConfiguracao(c, "0001", QVariant("0002"));
    EXPECT_EQ(c.EM_RAZAO, "UM LTDA");
    EXPECT_EQ(c.tituloRelatorio, "UM LTDA") << "a null report title is the legal name";
    EXPECT_EQ(c.EM_CLIENTECOD, "0002");
    EXPECT_EQ(c.codigoConfiguracao, "0002");
    EXPECT_EQ(c.empresa.value("EM_NOTAMERCANTIL"), true);
    EXPECT_EQ(c.empresa.value("EM_NOTASERVICOS"), false);
    EXPECT_EQ(c.empresa.value("EM_CONTABIL"), "F");
    EXPECT_EQ(c.empresa.value("RE_REGISTRO_INSS"), 8);

    // The row of the configuration company (CECODEMP of the row the
    // company names).
    EXPECT_EQ(c.codigos.value("CO_CONSISTECNPJ"), true);
    EXPECT_EQ(c.codigos.value("CO_VALCODBARRA"), false) << "only exactly 'S' is set";
    EXPECT_EQ(c.codigos.value("CO_PVLOGO"), false);
    EXPECT_TRUE(c.flag("CO_CONSISTECNPJ"));
    EXPECT_EQ(c.codigos.value("CO_CARACTER_SUFIXO"), "-") << "not a flag";
    EXPECT_EQ(c.codigos.value("CO_JURRECEITA"), 17);
    // RQ_NUMERO has a value in the row, so its absence shows that just the shared columns are
    // copied.
    EXPECT_FALSE(c.codigos.contains("RQ_NUMERO"));
    EXPECT_EQ(c.maxLog, 250);
    // Four decimal places become a mask of four zeros.
    EXPECT_EQ(c.casasEntrada, "0000");
    EXPECT_EQ(c.campoCodigoVendas, "Pr_Chave01");

    // A company whose row is missing falls back on its revenue and expense
    // company's row; no row at all leaves the shared part as it was.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_MAXLOG) VALUES (9, '0003', 120)");
    exec("UPDATE EMPRESAS SET CO_REGISTRO = NULL WHERE CECODEMP = '0001'");
    // The object still holds 250 from the first refresh, so 120 can come only from the row of
    // 0003, the company in EM_RECDESPCOD.
    ConfiguratorService::atualizarConfiguracao(c, "0001", QVariant());
    EXPECT_EQ(c.codigoConfiguracao, "0001");
    EXPECT_EQ(c.maxLog, 120);
    exec("DELETE FROM CODIGOS WHERE CO_REGISTRO = 9");
    ConfiguratorService::atualizarConfiguracao(c, "0001", QVariant());
    EXPECT_EQ(c.maxLog, 120);
}

}  // namespace
}  // namespace kv::registries
