/*
 * Exercises the frame that collects a list of codes for a filter, and the table of kinds that
 * supplies its SQL. Setting a kind decides which statements the buttons run: "+" looks up the
 * typed code, "++" lists all, "-" removes the selected entries and "--" empties the list. Company
 * limits come from the frame's own filter text or, when that is empty, from the process-wide
 * configuration. Most tests click the real buttons and read the captions, each a code and a text
 * joined by a dash. The search dialog opens modally, so the last test answers it with a driver.
 */
#include "ui/forms/TfrmListFilt.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/FilterListKinds.h"
#include "ui/FilterListRules.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include <memory>
#include <optional>

namespace kv::test {
namespace {

using ui::FilterContext;
using ui::FilterListKinds;
using ui::TfrmListFilt;
using ui::TTipPes;

class TfrmListFiltTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The configuration is one object for the whole process, so TearDown puts a default one
        // back. The linked company codes start as 0001, and tests change them to see which one a
        // kind uses.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.CECODEMP = "0001";
        c.EM_FORNECEDORCOD = "0001";
        c.EM_CLIENTECOD = "0001";
        c.EM_PRODUTOCOD = "0001";
        c.EM_RECDESPCOD = "0001";
        c.EM_DEPARTAMENTOCOD = "0001";
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0001', 'Matriz') MATCHING "
             "(CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0002', 'Filial') MATCHING "
             "(CECODEMP)");
        exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0007', 'Empresa Sete') MATCHING "
             "(CECODEMP)");
        frame_ = std::make_unique<TfrmListFilt>();
        frame_->show();
    }
    void TearDown() override
    {
        // The frame is destroyed before the configuration is reset and the database fixture is
        // taken down.
        frame_.reset();
        ModalRunner::setDriver({});
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QStringList itens() const { return captions(frame_->lbItens); }
    // A code that is found leaves the edit empty; a refused or unknown one stays in it. Tests use
    // that to tell the two outcomes apart.
    void mais(const QString& codigo)
    {
        typeInto(frame_->meText, codigo);
        frame_->SpeedButton1->click();
    }
    // Firebird stores unquoted names in capitals in its system tables, hence toUpper().
    bool tableExists(const char* table)
    {
        return scalar(QString("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                          .arg(QString(table).toUpper()))
                   .toInt() > 0;
    }
    std::unique_ptr<TfrmListFilt> frame_;
};

// Every kind's statements run on the real schema, whatever the kind: a
// misspelt column or table fails here.
TEST_F(TfrmListFiltTest, EveryKindsStatementsRunOnTheSchema)
{
    // An assertion and not an expectation, because the loop below indexes the table up to this
    // count.
    ASSERT_EQ(FilterListKinds::kinds().size(), ui::kFilterListKindCount);
    const FilterContext contexto = FilterContext::fromConfiguration(configuracaoEmpresa(), QString());
    int executados = 0;
    for (int i = 0; i < ui::kFilterListKindCount; ++i) {
        const ui::FilterListKind& k = FilterListKinds::kinds().at(i);
        EXPECT_EQ(int(k.kind), i) << k.name;  // the table is in the order of the kinds
        EXPECT_TRUE(k.preset && *k.preset) << k.name;
        // Expense codes are a group and an item joined by a dot, so a bare 1 would not be a code
        // of that kind.
        const QString codigo = k.kind == TTipPes::Despesa ? "001.001" : "1";
        const auto mais = FilterListKinds::plus(k.kind, codigo, contexto);
        const auto todos = FilterListKinds::all(k.kind, contexto);
        // A kind without a code column has no "+" statement, and one without hasAll has no "++"
        // statement. The loop takes either as a valid kind and skips what is absent.
        EXPECT_EQ(mais.has_value(), k.codeColumn != nullptr) << k.name;
        EXPECT_EQ(todos.has_value(), k.hasAll) << k.name;
        if (!tableExists(k.table)) {
            // The stock movement kinds' table belongs to the stock module.
            if (mais)
                EXPECT_THROW(FilterListKinds::rows(*mais), db::DatabaseError) << k.name;
            continue;
        }
        for (const auto& s : {mais, todos}) {
            if (!s)
                continue;
            EXPECT_FALSE(s->sql.contains('"')) << s->sql.toStdString();  // values are bound, never quoted
            EXPECT_NO_THROW(FilterListKinds::rows(*s)) << k.name << ": " << s->sql.toStdString();
            ++executados;
        }
    }
    // Kinds whose table does not exist are skipped, so this lower bound keeps the test from
    // passing with hardly a statement run.
    EXPECT_GE(executados, 40);
}

// Suppliers ALFA and BETA share the reduced code 00001 in different companies, so the company
// limit alone tells them apart.
TEST_F(TfrmListFiltTest, FilterCompaniesLimitTheKindsOfACompanyAndAreBound)
{
    insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, ?, ?, ?)",
           {1, "0001", "00001", "ALFA"});
    insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, ?, ?, ?)",
           {2, "0002", "00001", "BETA"});
    insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, ?, ?, ?)",
           {3, "0003", "00002", "GAMA"});
    const struct {
        const char* filtro;
        const char* esperado;
    } casos[] = {
        {"", "1-ALFA"},                          // the supplier company of the configuration
        {"0002", "2-BETA"},                      // one company
        {"0002\",\"0003", "2-BETA,3-GAMA"},      // the text a company frame gives
        {"\"0001\",\"0003\"", "1-ALFA,3-GAMA"},  // with outer quotes
        {"0001' or '1'='1", ""},                 // not a company code: nothing, never SQL
        {"0001\" or \"1\"=\"1", ""},
    };
    for (const auto& c : casos) {
        frame_->setTipPes(TTipPes::Fornecedor);
        frame_->EmpresasFiltro = c.filtro;
        frame_->SpeedButton2->click();
        // The order of the list is not under test here, so it is sorted before it is compared.
        QStringList lista = itens();
        lista.sort();
        EXPECT_EQ(lista.join(','), c.esperado) << c.filtro;
    }
    // Pieces that cannot be a company code are dropped: x is no number and 12345 is longer than
    // four digits. The piece with blanks is trimmed to 2 but not padded.
    EXPECT_EQ(FilterListKinds::companies("0001\",\"x\",\"12345\",\" 2 "), (QStringList{"0001", "2"}));

    // "+" by reduced code, five digits, in the filter's companies.
    frame_->SpeedButton4->click();
    frame_->EmpresasFiltro = "0001\",\"0002";
    // The 1 is padded to 00001, which exists in both companies of the filter, so a single "+" adds
    // two entries.
    mais("1");
    EXPECT_EQ(itens(), (QStringList{"1-ALFA", "2-BETA"}));
    EXPECT_TRUE(frame_->meText->text().isEmpty());
    // "+" also puts its statement on the clipboard, with the parameter :C where the code goes and
    // not the code itself.
    EXPECT_TRUE(QApplication::clipboard()->text().contains("fo_reduzido = :C"));
}

TEST_F(TfrmListFiltTest, CompanyPlusPadsTheCodeChecksTheUserAndSkipsZeros)
{
    // Company 0000 is created so that its absence from the list comes from the rule and not from a
    // missing row.
    exec("UPDATE OR INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES ('0000', 'Zero') MATCHING (CECODEMP)");
    frame_->setTipPes(TTipPes::Empresa);
    mais("7");
    EXPECT_EQ(itens(), QStringList{"0007-Empresa Sete"});
    mais(" 7 ");  // the same code twice: added twice
    EXPECT_EQ(itens(), (QStringList{"0007-Empresa Sete", "0007-Empresa Sete"}));
    mais("0");  // "0000" is never added
    EXPECT_EQ(itens().size(), 2);
    mais("8");  // no such company: the company check refuses it, nothing is looked up
    EXPECT_EQ(boxes_->count(), 0);
    // The code staying in the edit is the one sign of this refusal, as no box is shown.
    EXPECT_EQ(frame_->meText->text(), "8");
    mais("x");  // not a number: the check's conversion error, shown
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(itens().size(), 2);

    // "++" lists every company but 0000.
    frame_->SpeedButton2->click();
    QStringList todas = itens();
    todas.sort();
    EXPECT_EQ(todas, (QStringList{"0001-Matriz", "0002-Filial", "0007-Empresa Sete"}));

    // A user limited to companies 0001 and 0002.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0002')");
    // The limits apply from here on. Without a logged-in user the checks above could add company
    // 0007, which this user is refused.
    LoggedUserSession sessao(7);
    frame_->SpeedButton4->click();
    // The box of the failed conversion is still recorded and would spoil the count below.
    boxes_->clear();
    mais("7");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
    EXPECT_TRUE(itens().isEmpty());
    mais("2");
    EXPECT_EQ(itens(), QStringList{"0002-Filial"});
    // "++" obeys the user's rights too: 0007 was in the earlier list and is missing from this one.
    frame_->SpeedButton2->click();
    todas = itens();
    todas.sort();
    EXPECT_EQ(todas, (QStringList{"0001-Matriz", "0002-Filial"}));
}

TEST_F(TfrmListFiltTest, AddAllAsksAboveTheLimitAndTellsHowManyItKept)
{
    // The 2000 rows are above the limit of 1500 named in the question.
    exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 2000) DO BEGIN "
         "INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES (LPAD(:I, 4, '0'), 'RAMO ' || :I); "
         "I = I + 1; END END");
    frame_->setTipPes(TTipPes::Atividade);
    // The typed code shows that "++" empties the edit even when the user answers No.
    typeInto(frame_->meText, "12");

    // The answer has to be set before the click, because the question is asked and answered while
    // the click is handled.
    boxes_->reply(MessageButton::No);
    frame_->SpeedButton2->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().caption, QString::fromUtf8("Atenção"));
    EXPECT_TRUE(boxes_->last().text.startsWith(
        QString::fromUtf8("O número total de todos os registros desta opção excede o limite de 1500")));
    EXPECT_TRUE(itens().isEmpty());
    EXPECT_TRUE(frame_->meText->text().isEmpty());

    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    frame_->SpeedButton2->click();
    EXPECT_EQ(frame_->lbItens->count(), ui::FilterListRules::kMaxEntries);
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    // 1499 kept and 501 left out add up to the 2000 rows of the table.
    EXPECT_TRUE(boxes_->last().text.contains("1499")) << boxes_->last().text.toStdString();
    EXPECT_TRUE(boxes_->last().text.contains("501")) << boxes_->last().text.toStdString();

    // The list is full: "+" keeps nothing more and says so.
    boxes_->clear();
    // This code exists in the table, so it is the full list that keeps it out.
    mais("5");
    EXPECT_EQ(frame_->lbItens->count(), ui::FilterListRules::kMaxEntries);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
}

TEST_F(TfrmListFiltTest, RemovalAndTheSelectedCodes)
{
    // No kind is set in this test: a new frame already looks codes up in ATIVIDADE. The codes are
    // stored with four digits, and "+" finds them from one.
    for (const char* a : {"1", "2", "3", "4"})
        insert("INSERT INTO ATIVIDADE (AT_CODIGO, AT_DESCRICAO) VALUES (?, ?)",
               {QString(a).rightJustified(4, '0'), QString("RAMO ") + a});
    for (const char* a : {"1", "2", "3", "4"})
        mais(a);
    mais("9");
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código não encontrado !"));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(frame_->meText->text(), "9");  // the edit keeps the code
    EXPECT_EQ(frame_->PegarTextoSelecionados(), "");
    for (int i : {0, 1, 2})
        frame_->lbItens->item(i)->setSelected(true);
    // The codes are joined by quote, comma, quote, with no quotes at either end. That is the same
    // shape EmpresasFiltro takes.
    EXPECT_EQ(frame_->PegarTextoSelecionados(), "0001\",\"0002\",\"0003");
    EXPECT_EQ(frame_->PegarTextoIndice(1), "RAMO 2");
    // Takes what follows the dash and trims it.
    EXPECT_EQ(TfrmListFilt::PegarTexto("12- Doze "), "Doze");

    frame_->SpeedButton3->click();  // "-" removes the selected entries
    EXPECT_EQ(itens(), QStringList{"0004-RAMO 4"});
    // An entry with neither code nor text must not upset the lookup: its code is simply empty.
    frame_->lbItens->addItem("-");
    EXPECT_EQ(frame_->PegarCodigo(1), "");
    frame_->lbItens->item(1)->setSelected(true);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Delete in the list does the same as the "-" button.
    QApplication::sendEvent(frame_->lbItens, &del);
    EXPECT_EQ(itens(), QStringList{"0004-RAMO 4"});
    frame_->SpeedButton4->click();  // "--" empties it
    EXPECT_TRUE(itens().isEmpty());
}

TEST_F(TfrmListFiltTest, KindsCompareTheCodeTheirOwnWay)
{
    // Expenses: group and item written with three digits, joined by ".".
    insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, ?, ?, ?, ?)",
           {1, "0001", 1, 0, "PESSOAL"});
    insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, ?, ?, ?, ?)",
           {2, "0001", 1, 2, "SALARIOS"});
    insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, ?, ?, ?, ?)",
           {3, "0002", 1, 3, "OUTRA EMPRESA"});
    frame_->setTipPes(TTipPes::Despesa);
    EXPECT_FALSE(frame_->meText->inputMask().isEmpty());
    // The dot belongs to the input mask, so six digits are typed and 001.002 is looked up.
    mais("001002");
    EXPECT_EQ(itens(), QStringList{"001.002-SALARIOS"});
    boxes_->clear();
    frame_->meText->clear();
    frame_->SpeedButton1->click();  // the mask alone is nothing typed
    EXPECT_EQ(boxes_->count(), 0);
    frame_->SpeedButton2->click();
    // Row 1 has item 0, which makes it a group and not an item, and row 3 belongs to company 0002.
    // One entry is left.
    EXPECT_EQ(itens(), QStringList{"001.002-SALARIOS"});  // items only, of the expense company
    frame_->setTipPes(TTipPes::GrpDespesa);
    EXPECT_TRUE(frame_->meText->inputMask().isEmpty());
    // A group is the row with item 0, so typing 1 finds 001.000.
    mais("1");
    EXPECT_EQ(itens().last(), "001.000-PESSOAL");
    mais("um");  // not a number: not found, never a conversion error of the server
    ASSERT_GE(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código não encontrado !"));

    // Products by the purchases code column; "++" only products, not services.
    insert(
        "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {10, "0001", "000011", "ABC", "PARAFUSO", "P"});
    insert(
        "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_CHAVE01, PR_DESCRICAO, PR_TIPO) VALUES "
        "(?, ?, ?, ?, ?, ?)",
        {11, "0001", "000012", "DEF", "MONTAGEM", "S"});
    frame_->setTipPes(TTipPes::Produto);
    frame_->SpeedButton4->click();
    mais("000011");
    EXPECT_EQ(itens(), QStringList{"10-PARAFUSO"});
    // From here the purchases code is looked up in PR_CHAVE01 instead of PR_CODIGO. ABC finds the
    // product already listed and adds it a second time, which makes two entries.
    DefinirCodigoProdutoCompras(configuracaoEmpresa(), "2");
    mais("ABC");
    EXPECT_EQ(itens().size(), 2);
    // "++" replaces the list and does not add to it: the two equal entries become one.
    frame_->SpeedButton2->click();
    EXPECT_EQ(itens(), QStringList{"10-PARAFUSO"});
    frame_->setTipPes(TTipPes::Servico);
    frame_->SpeedButton2->click();
    EXPECT_EQ(itens(), QStringList{"11-MONTAGEM"});

    // Sellers: typed by code in the current company, listed by key.
    insert("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (?, ?, ?, ?)",
           {40, "0001", 4, "ANA"});
    insert("INSERT INTO VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) VALUES (?, ?, ?, ?)",
           {41, "0002", 4, "BETO"});
    frame_->setTipPes(TTipPes::Vendedor);
    frame_->SpeedButton4->click();
    // Both sellers have code 4, but only ANA is in the current company. The entry shows her key,
    // 40, and not the code typed.
    mais("4");
    EXPECT_EQ(itens(), QStringList{"40-ANA"});

    // A kind without "+" or "++" does nothing at all.
    frame_->setTipPes(TTipPes::GrpGrupo);
    boxes_->clear();
    frame_->SpeedButton2->click();
    EXPECT_TRUE(itens().isEmpty());
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(TfrmListFiltTest, SearchFillsTheEditAndCompanyFramesGiveTheirLinkedCompanies)
{
    // The function stands in for the search dialog. Its result is trimmed on the way into the
    // edit, and F2 in the edit runs it just as the button does.
    frame_->pesquisa = [] { return QString(" 0042 "); };
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(frame_->meText, &f2);
    EXPECT_EQ(frame_->meText->text(), "0042");
    EXPECT_TRUE(itens().isEmpty());               // nothing added yet
    frame_->pesquisa = [] { return QString(); };  // cancelled: the edit keeps its text
    frame_->btBusca->click();
    EXPECT_EQ(frame_->meText->text(), "0042");

    // Only company 0002 gets linked codes, so with both companies selected a single code is
    // expected and no separator.
    exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0009', EM_DEPARTAMENTOCOD = '0008' WHERE CECODEMP = '0002'");
    configuracaoEmpresa().EM_RECDESPCOD = "0005";
    openSecondConnection();
    frame_->setTipPes(TTipPes::Empresa);
    EXPECT_EQ(frame_->PegarTextoEmpresaRecDesp(), "0005");  // nothing selected: the configured company's
    mais("2");
    mais("1");
    frame_->lbItens->item(0)->setSelected(true);
    frame_->lbItens->item(1)->setSelected(true);
    EXPECT_EQ(frame_->PegarTextoEmpresaRecDesp(), "0009");  // 0001 has none
    EXPECT_EQ(frame_->PegarTextoEmpresaDepartamento(), "0008");
    frame_->setTipPes(TTipPes::Atividade);
    // Entries of another kind are not companies, so there is no linked company to give, not even
    // the configured one.
    EXPECT_EQ(frame_->PegarTextoEmpresaRecDesp(), "");
}

// The search button runs the kind's own search, limited to the filter's company.
TEST_F(TfrmListFiltTest, TheSearchButtonRunsTheKindsSearch)
{
    QStringList listados;
    // The cast is unchecked: it relies on the search form being the only dialog that this test
    // opens.
    ModalRunner::setDriver([&listados](QDialog& dialog) {
        auto& form = static_cast<ui::TfgpPesqQ&>(dialog);
        form.show();
        form.SpBtPesquisaClick();
        db::DataSet* q = form.query();
        // The driver runs once for each search, so the list is emptied to hold the latest one.
        listados.clear();
        if (!q || !q->isOpen() || q->isEmpty())
            return int(QDialog::Rejected);
        for (q->first(); !q->eof(); q->next())
            listados << q->field("CECODEMP").asString();
        // The loop left the cursor past the last row, and the double click chooses the current
        // one.
        q->first();
        form.DBGrid1DblClick();
        return form.result();
    });
    insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, ?, ?, ?)",
           {1, "0001", "00001", "ALFA"});
    insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO) VALUES (?, ?, ?, ?)",
           {2, "0002", "00002", "BETA"});
    frame_->setTipPes(TTipPes::Fornecedor);
    frame_->EmpresasFiltro = "0002";
    frame_->btBusca->click();
    EXPECT_EQ(listados, QStringList{"0002"});
    // The search gives the edit the reduced code, 00002, because that is what "+" looks up. The
    // entry added afterwards carries the key, 2.
    EXPECT_EQ(frame_->meText->text(), "00002");
    EXPECT_TRUE(itens().isEmpty());
    frame_->SpeedButton1->click();
    EXPECT_EQ(itens(), QStringList{"2-BETA"});

    // An expense group's search gives the edit the group's three digits.
    insert("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (?, ?, ?, ?, ?)",
           {1, "0001", 12, 0, "PESSOAL"});
    frame_->setTipPes(TTipPes::GrpDespesa);
    // With no filter text the expense company of the configuration applies again, and that is
    // where group 12 is.
    frame_->EmpresasFiltro.clear();
    frame_->btBusca->click();
    EXPECT_EQ(frame_->meText->text(), "012");
    frame_->SpeedButton1->click();
    EXPECT_EQ(itens().last(), "012.000-PESSOAL");
}

}  // namespace
}  // namespace kv::test
