/*
 * Runs the copy of expense codes, revenue codes, clients and suppliers from one company to another
 * against a real database, first by direct calls and then through the two copy forms. The first
 * fixture seeds companies and offers row builders and readers; the form fixture derives from it
 * and adds one owned form and an optional logged-in user. A test typically seeds an origin and a
 * destination, queues the reply for the question box, calls the copy, then checks the boxes shown,
 * the rows left and that no transaction stays open. Replies must be queued before the call that
 * asks, because the copy runs to its end within that call.
 */
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ExpenseRevenueCopy.h"
#include "registries/PartyCopy.h"
#include "registries/forms/TFrmCopiaDespRec.h"
#include "registries/forms/TFrmCopiaForCli.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>

#include <memory>
#include <optional>

namespace kv::registries {
namespace {

using Despesas = ExpenseRevenueCopy::Tipo;
using Partes = PartyCopy::Tipo;

// Both companies' rows live in the same tables and differ by CECODEMP, so the readers take a
// company code and the tests can check origin and destination separately.
class CompanyCopyTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its database. Company 0009 is
        // not registered here, and later tests rely on that for their "Empresa não cadastrada."
        // cases.
        DatabaseTest::SetUp();
        for (const char* c : {"0001", "0002", "0003", "0012"})
            insert("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO) VALUES (?, ?)",
                   {c, QStringLiteral("EMPRESA %1").arg(c)});
    }

    // No DS_REGISTRO is given, so tests that need the key read it back from the table. The fixed
    // DS_CTDEB, DS_FIXA and DS_BAIXA_AUTOMATICA values let a test see that a copy carries more
    // than the code and description.
    void despesa(const char* empresa, int g, int i, const char* descricao)
    {
        insert("INSERT INTO DESPESAS (CECODEMP, DS_COD1, DS_COD2, DS_DESC1, DS_CTDEB, DS_FIXA, "
               "DS_BAIXA_AUTOMATICA) "
               "VALUES (?, ?, ?, ?, '00123', 'S', 'N')",
               {empresa, g, i, descricao});
    }
    // RE_DESC2 and RE_JUROS get fixed values that the first test reads back from the copied row.
    // As with expenses, RE_REGISTRO is not supplied here.
    void receita(const char* empresa, int g, int i, const char* descricao)
    {
        insert("INSERT INTO RECEITAS (CECODEMP, RE_COD1, RE_COD2, RE_DESC1, RE_DESC2, RE_JUROS) VALUES (?, "
               "?, ?, ?, "
               "'SEGUNDA', 'S')",
               {empresa, g, i, descricao});
    }
    // The caller chooses CFCODIGO, so a test can place the highest client key where it wants and
    // then predict the keys the copies must get.
    void cliente(int codigo, const char* empresa, const char* razao)
    {
        insert("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO, CL_CNPJ, CL_TIPO) VALUES (?, ?, ?, "
               "'11222333000181', '1')",
               {codigo, empresa, razao});
    }
    // Suppliers have a key of their own in CFCODIGO, also chosen by the caller; a client and a
    // supplier may both be number 1.
    void fornecedor(int codigo, const char* empresa, const char* razao)
    {
        insert("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_RAZAO, FO_TIPO) VALUES (?, ?, ?, 'J')",
               {codigo, empresa, razao});
    }
    // The codes of a company, "group.item description" in code order.
    QStringList codigos(const char* tabela, const char* p, const char* empresa)
    {
        QStringList r;
        QSqlQuery q(db());
        // Table and column names cannot be bound as parameters, so they are placed in the text and
        // just the company is bound. With DESPESAS and DS the query reads DS_COD1, DS_COD2 and
        // DS_DESC1 from DESPESAS, and a row 1, 2, LUZ comes out as "1.2 LUZ".
        q.prepare(QStringLiteral("SELECT %2_COD1, %2_COD2, %2_DESC1 FROM %1 WHERE CECODEMP = ? ORDER BY 1, 2")
                      .arg(QLatin1String(tabela), QLatin1String(p)));
        q.addBindValue(QString::fromLatin1(empresa));
        q.exec();
        while (q.next())
            r << QStringLiteral("%1.%2 %3")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return r;
    }
    QStringList razoes(const char* tabela, const char* p, const char* empresa)
    {
        QStringList r;
        QSqlQuery q(db());
        // Sorting by name instead of key makes the expected lists independent of the keys that a
        // copy hands out. ORDER BY 1 means the first selected column.
        q.prepare(QStringLiteral("SELECT %2_RAZAO FROM %1 WHERE CECODEMP = ? ORDER BY 1")
                      .arg(QLatin1String(tabela), QLatin1String(p)));
        q.addBindValue(QString::fromLatin1(empresa));
        q.exec();
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    qint64 gerador(const char* nome)
    {
        // GEN_ID with a step of 0 returns the generator's current value without advancing it, so
        // looking does not disturb the next key. RDB$DATABASE is used because it has exactly one
        // row.
        return scalar(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(nome)))
            .toLongLong();
    }
    // Asks about the main connection. A copy that returned without commit or rollback would show
    // up here as true.
    bool transacaoAberta() const
    {
        return db::Transaction::isActiveOn(QString::fromLatin1(db::kMainConnection));
    }
};

TEST_F(CompanyCopyTest, CodesGoIntoAnEmptyCompanyWithoutAQuestionUnderNewKeys)
{
    despesa("0001", 1, 1, "ALUGUEL");
    despesa("0001", 1, 2, "LUZ");
    receita("0001", 2, 1, "VENDAS");
    // Read before the copy, since afterwards the highest key would belong to one of the new rows.
    const int maiorDespesa = scalar("SELECT MAX(DS_REGISTRO) FROM DESPESAS").toInt();

    // The short codes "1" and "2" reach companies 0001 and 0002, so the copy itself pads them to
    // four digits; no form is involved here.
    EXPECT_TRUE(ExpenseRevenueCopy::copiar(Despesas::Despesas, "1", "2").copiado);
    // One box in total means that the success note was shown without any question before it, as
    // the destination had nothing to replace.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Information);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().text, "Despesas copiadas.");
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), (QStringList{"1.1 ALUGUEL", "1.2 LUZ"}));
    // The copied rows do not reuse the origin's keys: with keys up to N before the copy, the
    // lowest new one must be N + 1.
    EXPECT_EQ(scalar("SELECT MIN(DS_REGISTRO) FROM DESPESAS WHERE CECODEMP = '0002'").toInt(),
              maiorDespesa + 1);
    // Both rows must match on all three fixed values, so a column dropped by the copy lowers the
    // count below 2.
    EXPECT_EQ(
        scalar(
            "SELECT COUNT(*) FROM DESPESAS WHERE CECODEMP = '0002' AND DS_CTDEB = '00123' AND DS_FIXA = 'S' "
            "AND DS_BAIXA_AUTOMATICA = 'N'")
            .toInt(),
        2);

    EXPECT_TRUE(ExpenseRevenueCopy::copiar(Despesas::Receitas, "0001", "0003").copiado);
    EXPECT_EQ(boxes_->last().text, "Receitas copiadas.");
    EXPECT_EQ(codigos("RECEITAS", "RE", "0003"), QStringList{"2.1 VENDAS"});
    // 'SEGUNDA' joined with 'S' gives "SEGUNDAS", which checks both columns in one comparison.
    EXPECT_EQ(scalar("SELECT RE_DESC2 || RE_JUROS FROM RECEITAS WHERE CECODEMP = '0003'").toString(),
              "SEGUNDAS");
    EXPECT_FALSE(transacaoAberta());
}

TEST_F(CompanyCopyTest, ReplacingCodesAsksAndNoOrTitlesLeaveTheDestinationAsItWas)
{
    despesa("0001", 1, 1, "ALUGUEL");
    despesa("0002", 9, 9, "ANTIGA");
    receita("0001", 2, 1, "VENDAS");
    receita("0002", 8, 8, "ANTIGA");

    // One row for each kind of code, so that the same steps run on both tables with their own
    // column prefix and question text.
    struct Caso {
        Despesas tipo;
        const char* tabela;
        const char* prefixo;
        const char* pergunta;
    };
    const Caso casos[] = {
        {Despesas::Despesas, "DESPESAS", "DS",
         "Existem despesas cadastradas para está empresa.\rDeseja excluir as exitentes e importar?"},
        {Despesas::Receitas, "RECEITAS", "RE",
         "Existem receitas cadastradas para está empresa.\rDeseja excluir as exitentes e importar?"},
    };
    for (const Caso& c : casos) {
        // Taken before each copy and compared at the end of the pass, which catches an added row
        // as well as a removed one.
        const QStringList antes = codigos(c.tabela, c.prefixo, "0002");
        boxes_->clear();
        // The reply is queued after the clear and before the copy; the question takes it as soon
        // as it is shown.
        boxes_->reply(MessageButton::No);
        EXPECT_FALSE(ExpenseRevenueCopy::copiar(c.tipo, "0001", "0002").copiado);
        // The question comes first and the cancel note second, so shown()[0] is the question and
        // last() the note.
        ASSERT_EQ(boxes_->count(), 2);
        EXPECT_EQ(boxes_->shown()[0].kind, MessageKind::Question);
        EXPECT_EQ(boxes_->shown()[0].text, QString::fromUtf8(c.pergunta));
        EXPECT_EQ(boxes_->last().text, "Processo cancelado.");
        EXPECT_FALSE(transacaoAberta());  // rolled back at once, not left for the next copy
        EXPECT_EQ(codigos(c.tabela, c.prefixo, "0002"), antes);
    }

    // Titles use the destination's codes: the whole copy is refused.
    exec("INSERT INTO FORTITITENS (TI_REGISTRO, IT_REGISTRO, DS_REGISTRO) "
         "SELECT 1, 1, DS_REGISTRO FROM DESPESAS WHERE CECODEMP = '0002'");
    // Expense and revenue codes are tied to titles by different tables: FORTITITENS names just the
    // DS_REGISTRO key, while CLITITULOS carries the company along with RE_REGISTRO.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, RE_REGISTRO) "
         "SELECT 1, '0002', RE_REGISTRO FROM RECEITAS WHERE CECODEMP = '0002'");
    const std::pair<Despesas, const char*> recusas[] = {
        {Despesas::Despesas,
         "Não é possível excluir as despesas pois existem,\rtítulos lançados com as mesmas."},
        {Despesas::Receitas,
         "Não é possível excluir as recitas pois existem,\rtítulos lançados com as mesmas."},
    };
    // The reply is Yes this time, and the titles must still win: the error is the last box, the
    // copy returns false and the transaction is closed.
    for (const auto& [tipo, texto] : recusas) {
        boxes_->clear();
        boxes_->reply(MessageButton::Yes);
        EXPECT_FALSE(ExpenseRevenueCopy::copiar(tipo, "0001", "0002").copiado);
        EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(texto));
        EXPECT_FALSE(transacaoAberta());
    }
    // Checked after both refusals, so neither Yes may have removed the old code or added one from
    // the origin.
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"9.9 ANTIGA"});
    EXPECT_EQ(codigos("RECEITAS", "RE", "0002"), QStringList{"8.8 ANTIGA"});

    // Without the titles, Yes replaces the destination's codes by the origin's.
    exec("DELETE FROM FORTITITENS");
    // Only the expense links were deleted, so only expenses are tried again; the revenue code is
    // still tied to its title.
    boxes_->clear();
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(ExpenseRevenueCopy::copiar(Despesas::Despesas, "0001", "0002").copiado);
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"1.1 ALUGUEL"});
    // The origin has to keep its own code: the delete and the insert touch the destination's rows
    // alone.
    EXPECT_EQ(codigos("DESPESAS", "DS", "0001"), QStringList{"1.1 ALUGUEL"});
}

TEST_F(CompanyCopyTest, AnOriginWithoutCodesIsRefusedInsteadOfWipingTheDestination)
{
    despesa("0002", 9, 9, "ANTIGA");
    receita("0002", 8, 8, "ANTIGA");
    // Company 0003 is registered but holds no codes, so this is a different refusal from an
    // unknown company. The focus goes to the origin, which is the field the user has to change.
    EXPECT_EQ(ExpenseRevenueCopy::copiar(Despesas::Despesas, "0003", "0002").foco, copia::Campo::Origem);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A empresa origem não possui despesas cadastradas."));
    EXPECT_FALSE(ExpenseRevenueCopy::copiar(Despesas::Receitas, "0003", "0002").copiado);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A empresa origem não possui receitas cadastradas."));
    // The boxes are not cleared between the two copies, so 2 is one warning for each. A question
    // about replacing would have made it more, although the destination does have codes.
    EXPECT_EQ(boxes_->count(), 2);  // nothing asked about the destination's codes
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"9.9 ANTIGA"});
    EXPECT_EQ(codigos("RECEITAS", "RE", "0002"), QStringList{"8.8 ANTIGA"});

    // Clients go through the same check for an empty origin, with their own wording.
    EXPECT_FALSE(PartyCopy::copiar(Partes::Clientes, "0003", "0002").copiado);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("A empresa origem não possui clientes cadastrados."));
}

TEST_F(CompanyCopyTest, CompanyCodesAreCheckedBeforeAnythingIsRead)
{
    despesa("0001", 1, 1, "ALUGUEL");
    despesa("0002", 9, 9, "ANTIGA");
    // foco is the field the copy points the caller to, so a row states both the message and which
    // of the two codes was rejected.
    struct Caso {
        const char* origem;
        const char* destino;
        const char* mensagem;
        copia::Campo foco;
    };
    // A lone space counts as not filled in. "12" and "0012" are the same company once padded, and
    // that clash is reported on the destination. The text with quotes must be handled as an
    // unknown code, not as part of a condition, and "1A" or the five-digit 99999 match no company
    // either.
    const Caso casos[] = {
        {" ", "0002", "Favor preencher a empresa origem.", copia::Campo::Origem},
        {"0001", "", "Favor preencher a empresa destino.", copia::Campo::Destino},
        {"12", "0012", "A empresa origem deve ser diferente da empresa destino.", copia::Campo::Destino},
        {"0009", "0002", "Empresa não cadastrada.", copia::Campo::Origem},
        {"0001", "99999", "Empresa não cadastrada.", copia::Campo::Destino},
        {"0001", "0002' or '1'='1", "Empresa não cadastrada.", copia::Campo::Destino},
        {"1A", "0002", "Empresa não cadastrada.", copia::Campo::Origem},
    };
    for (const Caso& c : casos) {
        boxes_->clear();
        const copia::Resultado r = ExpenseRevenueCopy::copiar(Despesas::Despesas, c.origem, c.destino);
        EXPECT_FALSE(r.copiado) << c.origem << " " << c.destino;
        EXPECT_EQ(r.foco, c.foco) << c.origem << " " << c.destino;
        // Exactly one box shows that checking stops at the first problem. The codes streamed after
        // the expectation name the failing row, since the loop itself does not.
        ASSERT_EQ(boxes_->count(), 1) << c.origem << " " << c.destino;
        EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
        EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
    }
    // Both short codes are equal, so the party copy stops on the destination too, but its sentence
    // says "diferente a" where the expense copy says "diferente da".
    EXPECT_EQ(PartyCopy::copiar(Partes::Fornecedores, "1", "1").foco, copia::Campo::Destino);
    EXPECT_EQ(boxes_->last().text, "A empresa origem deve ser diferente a empresa destino.");

    // A company the user may not work in stops the copy where the check refuses.
    QStringList conferidas;
    // Stands in for the check of the user's companies: it records each code it is given and
    // accepts just 0001. The field argument is not needed here and stays unnamed.
    const auto soOrigem = [&](const QString& codigo, copia::Campo) {
        conferidas << codigo;
        return codigo == "0001";
    };
    boxes_->clear();
    const copia::Resultado r = ExpenseRevenueCopy::copiar(Despesas::Despesas, "1", "2", soOrigem);
    // The check gets the padded codes, origin first, and the destination is asked about only after
    // the origin was accepted.
    EXPECT_EQ(conferidas, (QStringList{"0001", "0002"}));
    EXPECT_EQ(r.foco, copia::Campo::Destino);
    // The copy adds no message of its own when the check refuses.
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"9.9 ANTIGA"});
}

TEST_F(CompanyCopyTest, AFailedCopyLeavesTheDestinationsCodes)
{
    despesa("0001", 1, 1, "ALUGUEL");
    despesa("0002", 9, 9, "ANTIGA");
    exec("CREATE EXCEPTION E_TESTE_COPIA 'copia recusada'");
    // The trigger is created after the rows above, so it does not hinder the seeding. It fires on
    // an insert for 0002, which happens once the destination's old codes have been deleted, so the
    // copy fails halfway.
    exec("CREATE TRIGGER T_TESTE_COPIA FOR DESPESAS BEFORE INSERT AS BEGIN "
         "IF (NEW.CECODEMP = '0002') THEN EXCEPTION E_TESTE_COPIA; END");
    boxes_->reply(MessageButton::Yes);
    EXPECT_FALSE(ExpenseRevenueCopy::copiar(Despesas::Despesas, "0001", "0002").copiado);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith("Ocorreu o seguinte erro: \r"));
    // The server's own text has to reach the user after the fixed opening, so the exception's
    // words are looked for inside the message.
    EXPECT_TRUE(boxes_->last().text.contains("copia recusada"));
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"9.9 ANTIGA"});  // the delete was undone
    EXPECT_FALSE(transacaoAberta());
}

TEST_F(CompanyCopyTest, ClientsAreCopiedWithTheirAddressesUnderKeysAboveEveryClient)
{
    // The highest key, 1500, belongs to the origin's ALFA, while 30 is in a third company that the
    // copy must leave alone. The new keys have to lie above 1500, not just above those in the
    // destination.
    cliente(1500, "0001", "ALFA");
    cliente(20, "0001", "BETA");
    cliente(30, "0003", "OUTRA");
    // ALFA gets two billing addresses and one delivery address. Its chosen billing address will be
    // the second one, key 71, so a copy that just took the first would give RUA A and fail.
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (70, 1500, "
         "'000001', 'RUA A')");
    exec("INSERT INTO CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO, CB_ENDERECO) VALUES (71, 1500, "
         "'000002', 'RUA B')");
    exec("INSERT INTO CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_ENDERECO) VALUES (72, 1500, "
         "'000001', 'RUA C')");
    // Set in a separate step because the addresses refer to the client's key and the client refers
    // back to theirs.
    exec("UPDATE CLIENTES SET CB_REGISTRO = 71, CG_REGISTRO = 72 WHERE CFCODIGO = 1500");

    EXPECT_TRUE(PartyCopy::copiar(Partes::Clientes, "1", "2").copiado);
    EXPECT_EQ(boxes_->last().text, "Clientes copiados.");
    // The generator is raised to two above the highest key, 1500 + 2 = 1502, before keys are
    // drawn. It may be higher by now, as the copies have drawn from it.
    EXPECT_GE(gerador("GEN_CLIENTES"), 1502);
    EXPECT_EQ(razoes("CLIENTES", "CL", "0002"), (QStringList{"ALFA", "BETA"}));
    // The first key drawn after 1502 is 1503, so the lowest copied client must have it.
    EXPECT_EQ(scalar("SELECT MIN(CFCODIGO) FROM CLIENTES WHERE CECODEMP = '0002'").toInt(), 1503);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTES WHERE CECODEMP = '0002' AND CL_CNPJ = '11222333000181'")
                  .toInt(),
              2);
    // The copy names the copy of its original's chosen addresses.
    EXPECT_EQ(scalar("SELECT A.CB_ENDERECO || '/' || E.CG_ENDERECO FROM CLIENTES C "
                     "JOIN CLI_EDCOBRANCA A ON A.CB_REGISTRO = C.CB_REGISTRO AND A.CFCODIGO = C.CFCODIGO "
                     "JOIN CLI_EDENTREGA E ON E.CG_REGISTRO = C.CG_REGISTRO AND E.CFCODIGO = C.CFCODIGO "
                     "WHERE C.CECODEMP = '0002' AND C.CL_RAZAO = 'ALFA'")
                  .toString(),
              "RUA B/RUA C");
    // Two original billing addresses plus their two copies make 4; BETA has none to add.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLI_EDCOBRANCA").toInt(), 4);
    EXPECT_EQ(razoes("CLIENTES", "CL", "0001"), (QStringList{"ALFA", "BETA"}));
}

TEST_F(CompanyCopyTest, TheClientGeneratorIsRaisedAboveTheKeysButNeverLowered)
{
    cliente(1500, "0001", "ALFA");
    // The highest client key is 1500, so the generator must land on 1502, two above it.
    PartyCopy::elevarGerador(Partes::Clientes);
    EXPECT_EQ(gerador("GEN_CLIENTES"), 1502);
    // 5000 is already above 1502. Lowering it could hand out keys a second time, so the next call
    // has to leave it as it is.
    exec("SET GENERATOR GEN_CLIENTES TO 5000");
    PartyCopy::elevarGerador(Partes::Clientes);
    EXPECT_EQ(gerador("GEN_CLIENTES"), 5000);

    // Suppliers use a generator of their own, with the same rule: 40 + 2 = 42.
    fornecedor(40, "0001", "FORN");
    PartyCopy::elevarGerador(Partes::Fornecedores);
    EXPECT_EQ(gerador("GEN_FORNECEDORES"), 42);
}

TEST_F(CompanyCopyTest, ReplacingPartiesIsRefusedWhenTheDestinationHasAnyTitle)
{
    cliente(1, "0001", "ALFA");
    cliente(2, "0002", "ANTIGO");
    fornecedor(1, "0001", "FORN ALFA");
    fornecedor(2, "0002", "FORN ANTIGO");
    // A title of any client of the destination, even one not copied.
    exec("INSERT INTO CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO) VALUES (1, '0002', 999)");
    // Suppliers have their titles in FORTITULOS, with the same unmatched code 999, so here too the
    // company alone decides the refusal.
    exec("INSERT INTO FORTITULOS (TI_REGISTRO, CECODEMP, CFCODIGO) VALUES (1, '0002', 999)");

    boxes_->reply(MessageButton::Yes);
    EXPECT_FALSE(PartyCopy::copiar(Partes::Clientes, "0001", "0002").copiado);
    // No box was shown before this copy, so the first one is the question and the refusal comes
    // after the Yes.
    EXPECT_EQ(
        boxes_->shown()[0].text,
        QString::fromUtf8(
            "Existem clientes cadastrados para está empresa.\rDeseja excluir os existentes e importar?"));
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8(
                  "Não é possível excluir os clientes pois existem,\rtítulos lançados para estes clientes."));
    boxes_->reply(MessageButton::Yes);
    EXPECT_FALSE(PartyCopy::copiar(Partes::Fornecedores, "0001", "0002").copiado);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8(
                  "Não é possível excluir os fornecedores pois existem,\rtítulos lançados com os mesmos."));
    // Checked after both refusals: the old parties remain and none of the origin's were added.
    EXPECT_EQ(razoes("CLIENTES", "CL", "0002"), QStringList{"ANTIGO"});
    EXPECT_EQ(razoes("FORNECEDORES", "FO", "0002"), QStringList{"FORN ANTIGO"});
    EXPECT_FALSE(transacaoAberta());

    // No cancels; without titles Yes replaces the destination's rows.
    exec("DELETE FROM FORTITULOS");
    // Just the supplier titles were removed, so the rest of the test uses suppliers; the client
    // title still blocks the other kind.
    boxes_->clear();
    boxes_->reply(MessageButton::No);
    EXPECT_FALSE(PartyCopy::copiar(Partes::Fornecedores, "0001", "0002").copiado);
    EXPECT_EQ(boxes_->last().text, "Processo cancelado.");
    EXPECT_EQ(razoes("FORNECEDORES", "FO", "0002"), QStringList{"FORN ANTIGO"});
    boxes_->reply(MessageButton::Yes);
    EXPECT_TRUE(PartyCopy::copiar(Partes::Fornecedores, "0001", "0002").copiado);
    EXPECT_EQ(boxes_->last().text, "Fornecedores copiados.");
    EXPECT_EQ(razoes("FORNECEDORES", "FO", "0002"), QStringList{"FORN ALFA"});
    // Keys 1 and 2 were in use, so the replacement must get a new one above 2 and not inherit the
    // origin's or the deleted row's.
    EXPECT_GT(scalar("SELECT CFCODIGO FROM FORNECEDORES WHERE CECODEMP = '0002'").toInt(), 2);
}

// Drives the two copy forms through their widgets and handlers. It inherits the companies and
// helpers, and holds a single form at a time.
class CompanyCopyFormTest : public CompanyCopyTest {
protected:
    // Opens a form, shows it and grants the rights to copy. The new form replaces the one in
    // form_, so a reference returned earlier is dangling after the next call.
    template <typename Form> Form& abrir()
    {
        form_ = std::make_unique<Form>();
        // form_ owns the widget. If closing it also deleted it, the unique_ptr would delete it a
        // second time.
        form_->setAttribute(Qt::WA_DeleteOnClose, false);
        form_->show();
        users::Rights r;
        // Copying needs both rights: new rows are added and the destination's old ones may be
        // removed.
        r.Incluir = r.Excluir = true;
        static_cast<Form&>(*form_).setDireitos(r);
        return static_cast<Form&>(*form_);
    }
    void TearDown() override
    {
        // The form goes first, while the user's session and the database still exist, then the
        // session, and the base class last.
        form_.reset();
        session_.reset();
        CompanyCopyTest::TearDown();
    }
    std::unique_ptr<QWidget> form_;
    // Empty unless a test logs a user in with emplace; resetting it in TearDown ends that session
    // before the next test.
    std::optional<test::LoggedUserSession> session_;
};

TEST_F(CompanyCopyFormTest, CompanyEditsTakeDigitsAndShowTheCompanysName)
{
    auto& f = abrir<TFrmCopiaDespRec>();
    EXPECT_EQ(f.windowTitle(), "Copiar Despesa / Receita");
    EXPECT_TRUE(f.RbTipo1->isChecked());
    EXPECT_EQ(f.RbTipo1->text(), "Despesas");

    // The letter is dropped while typing, so "1x2" gives "12". Padding to "0012" and looking up
    // the name wait until the edit is left.
    test::typeInto(f.EdEmpresaOrigem, "1x2");
    EXPECT_EQ(f.EdEmpresaOrigem->text(), "12");
    test::leaveEdit(f.EdEmpresaOrigem);
    EXPECT_EQ(f.EdEmpresaOrigem->text(), "0012");
    EXPECT_EQ(f.LbEmpresaOrigem->text(), "EMPRESA 0012");
    test::pressKey(f.EdEmpresaOrigem, Qt::Key_Backspace);  // dropped with the other non-digits
    EXPECT_EQ(f.EdEmpresaOrigem->text(), "0012");
    // With Backspace refused, typing over the selection is how the old code gets replaced. The new
    // "3" stays unpadded and without a name until the edit is left.
    f.EdEmpresaOrigem->selectAll();
    test::typeKeys(f.EdEmpresaOrigem, "3");
    EXPECT_EQ(f.EdEmpresaOrigem->text(), "3");
    EXPECT_TRUE(f.LbEmpresaOrigem->text().isEmpty());  // any change clears the name

    // "9" becomes 0009, which is not registered, so leaving the edit warns and empties it.
    test::typeInto(f.EdEmpresaDestino, "9");
    test::leaveEdit(f.EdEmpresaDestino);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Empresa não cadastrada."));
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_TRUE(f.EdEmpresaDestino->text().isEmpty());
}

TEST_F(CompanyCopyFormTest, TheSearchButtonWritesTheChosenCompanyAndItsName)
{
    auto& f = abrir<TFrmCopiaForCli>();
    // The generic search over the companies: the row picked, or a cancel.
    QVariant escolhida;
    int linhas = 0;
    // Takes the place of the modal loop. It runs the search, notes how many rows it offered (-1 if
    // there is no open query), then either rejects the dialog or moves to the wanted company and
    // double-clicks the grid, as a user would. A null choice or a company not found counts as a
    // cancel.
    ModalRunner::setDriver([&](QDialog& dialog) {
        auto& pesquisa = static_cast<ui::TfgpPesqQ&>(dialog);
        pesquisa.show();
        pesquisa.SpBtPesquisaClick();
        db::DataSet* q = pesquisa.query();
        linhas = q && q->isOpen() ? q->recordCount() : -1;
        if (escolhida.isNull() || !q || !q->locate("CECODEMP", escolhida))
            return int(QDialog::Rejected);
        pesquisa.DBGrid1DblClick();
        return pesquisa.result();
    });
    escolhida = "0012";
    f.findChild<QToolButton*>("SbEmpresaOrigem")->click();
    EXPECT_EQ(linhas, scalar("SELECT COUNT(*) FROM EMPRESAS").toInt()) << "every company is offered";
    EXPECT_EQ(f.EdEmpresaOrigem->text(), "0012");
    EXPECT_EQ(f.LbEmpresaOrigem->text(), "EMPRESA 0012");

    escolhida = "0003";
    f.findChild<QToolButton*>("SbEmpresaDestino")->click();
    EXPECT_EQ(f.EdEmpresaDestino->text(), "0003");
    EXPECT_EQ(f.LbEmpresaDestino->text(), "EMPRESA 0003");

    // A cancelled search leaves the edit and its name as they were.
    escolhida = QVariant();
    f.findChild<QToolButton*>("SbEmpresaDestino")->click();
    EXPECT_EQ(f.EdEmpresaDestino->text(), "0003");
    EXPECT_EQ(f.LbEmpresaDestino->text(), "EMPRESA 0003");
    // The driver captures local variables by reference, so it must be removed before they go out
    // of scope.
    ModalRunner::setDriver({});
    EXPECT_EQ(boxes_->count(), 0);
}

TEST_F(CompanyCopyFormTest, CopyingNeedsTheRightsAndBothCompaniesInTheUsersScope)
{
    despesa("0001", 1, 1, "ALUGUEL");
    cliente(1, "0001", "ALFA");
    // User 7 is given companies 0001 and 0002 only, which makes 0003 a registered company outside
    // the user's scope.
    exec("INSERT INTO USUARIOS (US_REGISTRO, US_NOME) VALUES (7, 'CAIXA')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0001')");
    exec("INSERT INTO USUARIOS_EMP (US_REGISTRO, CECODEMP) VALUES (7, '0002')");
    session_.emplace(7);

    auto& f = abrir<TFrmCopiaDespRec>();
    // Adding without deleting is not enough, because a copy may have to remove the destination's
    // rows; the button stays disabled.
    users::Rights semExcluir;
    semExcluir.Incluir = true;
    f.setDireitos(semExcluir);
    EXPECT_FALSE(f.BtnCopiar->isEnabled());
    users::Rights todos;
    todos.Incluir = todos.Excluir = true;
    f.setDireitos(todos);

    // Both companies exist, so the refusal can come only from the user's scope. The refused
    // destination is cleared and the origin stays, and the second attempt relies on that.
    f.EdEmpresaOrigem->setText("0001");
    f.EdEmpresaDestino->setText("0003");
    f.BtnCopiarClick();
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Este Usuário não tem direito de acessar esta empresa!"));
    EXPECT_TRUE(f.EdEmpresaDestino->text().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DESPESAS WHERE CECODEMP = '0003'").toInt(), 0);

    f.EdEmpresaDestino->setText("0002");
    f.RbTipo1->setChecked(true);
    f.BtnCopiarClick();
    EXPECT_EQ(boxes_->last().text, "Despesas copiadas.");
    EXPECT_EQ(codigos("DESPESAS", "DS", "0002"), QStringList{"1.1 ALUGUEL"});

    // From here f no longer refers to a living form, as the call has replaced it.
    auto& g = abrir<TFrmCopiaForCli>();
    EXPECT_EQ(g.windowTitle(), "Copiar Clientes / Fornecedores");
    g.EdEmpresaOrigem->setText("0001");
    g.EdEmpresaDestino->setText("0002");
    // No kind is chosen on this form, and the expected text shows that clients are its default.
    g.BtnCopiarClick();
    EXPECT_EQ(boxes_->last().text, "Clientes copiados.");
    EXPECT_EQ(razoes("CLIENTES", "CL", "0002"), QStringList{"ALFA"});
}

}  // namespace
}  // namespace kv::registries
