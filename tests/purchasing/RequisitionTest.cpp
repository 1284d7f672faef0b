/*
 * Checks material requisitions at two levels: the validation functions called directly, and
 * TDmRequisicao storing, reopening and deleting whole requisitions. The validators complete the
 * data as well as judge it, padding codes and filling in the keys and names that go with them, so
 * nova() runs them before a test saves. Gravar() draws the requisition number from RQ_NUMERO in
 * the company's CODIGOS row, which is why the tests read that counter beside the stored rows.
 * Direct SQL updates play the part of other users changing a requisition behind the data module's
 * back.
 */
#include "PurchasingFixture.h"
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "purchasing/TDmRequisicao.h"
#include "purchasing/ValidacaoRequisicao.h"
#include "support/FirebirdTestServer.h"

#include <QSqlQuery>

#include <chrono>
#include <future>
#include <thread>

namespace kv::purchasing {
namespace {

// Material requisitions on the purchasing fixture: user 7 (ANA), reason
// 0005, a cost centre 3 of the company.
class RequisitionTest : public test::PurchasingFixture {
protected:
    // The base set-up comes first because the insert needs its database. The department has key 5
    // but code 3, so a test can tell whether a lookup returned the key or just echoed the code.
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        dadosDeRequisicao();
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (5, '0001', "
             "3, "
             "'COMPRAS')");
        configuracaoEmpresa().EM_DEPARTAMENTOCOD = QStringLiteral("0001");
    }
    // A new requisition ready to pass the checks, with `itens` items of the
    // product 000100.
    RequisicaoMaterial& nova(TDmRequisicao& dm, int itens = 1)
    {
        // Calling this again on the same dm replaces its requisition with a new one, which is how
        // a test saves a second. `itens` may not exceed 31, as NovoItem() returns null beyond that
        // and the loop dereferences the result.
        dm.ExecutarDataServer();
        dm.NovaRequisicao(7);
        dm.requisicao.MR_CODIGO = QStringLiteral("5");
        QString aviso;
        for (int n = 0; n < itens; ++n) {
            ItemRequisicao* i = dm.NovoItem(QString(), aviso);
            i->CHAVE = QStringLiteral("000100");
            i->IT_QTDREQUISITADA = 10;
            // Tells a quantity that was entered from one that was not; the value alone cannot,
            // because an entered zero is valid.
            i->quantidadeInformada = true;
            // Besides judging the item, this turns the product code into its key, 000100 into 91,
            // which is what the save stores. EXPECT is used because ASSERT does not compile in a
            // function that returns a value.
            EXPECT_EQ(ValidarGravacaoItemRequisicao(*i, dm.campo, aviso), 0) << aviso.toStdString();
        }
        EXPECT_EQ(ValidarCabecalhoRequisicao(dm.requisicao, aviso), 0) << aviso.toStdString();
        return dm.requisicao;
    }
};

TEST_F(RequisitionTest, TheDeliveryDateGivesThePriority)
{
    const QDateTime pedido(QDate(2026, 3, 1), QTime(8, 0));
    // Up to 10 days is high, 11 to 20 medium and 21 or more low; a delivery before the request is
    // high too. The last two cases sit on the rounding edge: 20 days and 43200 seconds is 20.5,
    // which rounds to 20 and stays medium, and one more second rounds to 21, low.
    const struct {
        qint64 segundos;
        int prioridade;
    } casos[] = {
        {10 * 86400, PrioridadeAlta},
        {-3 * 86400, PrioridadeAlta},
        {11 * 86400, PrioridadeMedia},
        {20 * 86400, PrioridadeMedia},
        {21 * 86400, PrioridadeBaixa},
        // Rounded to the nearest day, halves to even: 10.5 is 10, 11.5 is 12.
        {10 * 86400 + 43200, PrioridadeAlta},
        {20 * 86400 + 43200, PrioridadeMedia},
        {20 * 86400 + 43201, PrioridadeBaixa},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PrioridadePorPrazo(pedido, pedido.addSecs(c.segundos)), c.prioridade) << c.segundos;
    EXPECT_EQ(TextoPrioridade(PrioridadeMedia), "Média");
    EXPECT_EQ(SituacaoRequisicao(5), "Atendida Parcialmente");
    // A code outside the form's list gives an empty text, although SituacaoRequisicao() has a
    // wording even for 5.
    EXPECT_EQ(SituacaoNoFormulario(4), "") << "the form's list knows codes 0 to 3";
    EXPECT_EQ(SituacaoNoFormulario(2), "Comprada");
}

TEST_F(RequisitionTest, TheHeaderChecksRunInOrderAndClearWhatTheyDoNotFind)
{
    TDmRequisicao dm;
    dm.ExecutarDataServer();
    dm.NovaRequisicao(7);
    RequisicaoMaterial& r = dm.requisicao;
    EXPECT_EQ(r.CECODEMP, "0001");
    EXPECT_EQ(r.EM_RAZAO, "MATRIZ");
    EXPECT_EQ(r.US_NOME, "ANA");
    EXPECT_EQ(r.RQ_PRIORIDADE, PrioridadeAlta);
    EXPECT_EQ(r.RQ_HORA.size(), 8);
    QString aviso;

    struct Caso {
        std::function<void(RequisicaoMaterial&)> mudar;
        int falha;
        const char* mensagem;
    };
    // The number returned is the place in the order: 1 request date, 2 delivery date, 3 requester,
    // 4 reason, 5 company. A missing value and an unknown one share the number and differ in the
    // message. A reason code that is no number, such as X, counts as unknown.
    const Caso casos[] = {
        {[](RequisicaoMaterial& q) { q.RQ_DTSOLITICAO = QDateTime(); }, 1,
         "A Data solicitada deve ser informada!"},
        {[](RequisicaoMaterial& q) { q.RQ_DTENTREGA = QDateTime(); }, 2,
         "A Data entrega deve ser informada!"},
        {[](RequisicaoMaterial& q) { q.US_REGISTRO = 0; }, 3, "O Solicitante deve ser informado!"},
        {[](RequisicaoMaterial& q) { q.US_REGISTRO = 8; }, 3, "O Solicitante informado é inválido!"},
        {[](RequisicaoMaterial& q) { q.MR_CODIGO.clear(); }, 4, "O Motivo deve ser informado!"},
        {[](RequisicaoMaterial& q) { q.MR_CODIGO = "6"; }, 4, "O Motivo informado é inválido!"},
        {[](RequisicaoMaterial& q) { q.MR_CODIGO = "X"; }, 4, "O Motivo informado é inválido!"},
        {[](RequisicaoMaterial& q) { q.CECODEMP.clear(); }, 5, "A Empresa deve ser informada!"},
        {[](RequisicaoMaterial& q) { q.CECODEMP = "9"; }, 5, "A Empresa informada é inválida!"},
        // Two failures: the first in the order is reported.
        {[](RequisicaoMaterial& q) {
             q.CECODEMP.clear();
             q.RQ_DTENTREGA = QDateTime();
         },
         2, "A Data entrega deve ser informada!"},
    };
    for (const Caso& c : casos) {
        // Each case works on a copy because the check writes into the requisition it is given. The
        // valid reason is set before the change, so that the company cases get past check 4 and
        // the reason cases can still overwrite it.
        RequisicaoMaterial copia = r;
        copia.MR_CODIGO = "5";
        c.mudar(copia);
        EXPECT_EQ(ValidarCabecalhoRequisicao(copia, aviso), c.falha) << c.mensagem;
        EXPECT_EQ(aviso, QString::fromUtf8(c.mensagem));
    }
    RequisicaoMaterial invalida = r;
    invalida.US_REGISTRO = 8;
    // Runs a single check by its number, 3 being the requester as in the table above.
    ValidarRequisicao(3, invalida);
    EXPECT_EQ(invalida.US_REGISTRO, 0) << "an unknown requester is cleared";

    // Short codes are padded to four digits, 5 to 0005 and 2 to 0002, and the names are fetched
    // again: the company name changes from MATRIZ to FILIAL along with its code.
    r.MR_CODIGO = "5";
    r.CECODEMP = "2";
    EXPECT_EQ(ValidarCabecalhoRequisicao(r, aviso), 0) << aviso.toStdString();
    EXPECT_EQ(r.MR_CODIGO, "0005");
    EXPECT_EQ(r.MR_DESCRICAO, "REPOSICAO");
    EXPECT_EQ(r.CECODEMP, "0002");
    EXPECT_EQ(r.EM_RAZAO, "FILIAL");
}

TEST_F(RequisitionTest, TheItemChecksFindTheProductAndTheCostCentre)
{
    TDmRequisicao dm;
    ItemRequisicao i;
    QString aviso;
    EXPECT_EQ(ValidarGravacaoItemRequisicao(i, dm.campo, aviso), 1);
    EXPECT_EQ(aviso, "O Produto deve ser informado!");
    // An unknown code fails with the same number 1 as an empty one, but it is also wiped from the
    // item.
    i.CHAVE = "999999";
    EXPECT_EQ(ValidarGravacaoItemRequisicao(i, dm.campo, aviso), 1);
    EXPECT_EQ(aviso, "O Produto informado é inválido!");
    EXPECT_EQ(i.CHAVE, "") << "cleared";
    i.CHAVE = "000200";
    // The product is looked up before the quantity is checked, so its key and unit are filled in
    // even though the item is refused.
    EXPECT_EQ(ValidarGravacaoItemRequisicao(i, dm.campo, aviso), 2);
    EXPECT_EQ(aviso, "A Quantidade deve ser informada!");
    EXPECT_EQ(i.PR_REGISTRO, 92);
    EXPECT_EQ(i.PR_UNDVENDA, "HR");
    i.quantidadeInformada = true;
    i.IT_QTDREQUISITADA = 0;
    EXPECT_EQ(ValidarGravacaoItemRequisicao(i, dm.campo, aviso), 0) << "a zero quantity passes";

    // No department has code 4; code 3 is the one from SetUp, found under key 5.
    i.DE_CODIGO = "4";
    EXPECT_EQ(ValidarItemRequisicao(3, i, dm.campo).aviso, "O Centro de custo informado é inválido!");
    EXPECT_EQ(i.DE_CODIGO, "");
    EXPECT_TRUE(ValidarItemRequisicao(3, i, dm.campo).aceito) << "an empty cost centre is accepted";
    i.DE_CODIGO = "3";
    EXPECT_TRUE(ValidarItemRequisicao(3, i, dm.campo).aceito);
    EXPECT_EQ(i.DE_REGISTRO, 5);

    exec("UPDATE PRODUTOS SET PR_SITUACAO = 'I' WHERE PR_REGISTRO = 92");
    EXPECT_TRUE(ProdutoInativo("000200", dm.campo));
    // Product 000200 was just made inactive, so a condition that matched every row could answer
    // true. Bound as a value, the text is merely a code that no product has.
    EXPECT_FALSE(ProdutoInativo("000100' OR '1' = '1", dm.campo)) << "the code is bound, not spliced";

    const QString nota = QString(50, u'x');
    EXPECT_EQ(ObservacaoItemPermitida("0001", nota).size(), 50);
    // The limit is a setting in the company's CODIGOS row: with the flag on, the note of 50
    // characters is cut to 44.
    exec("UPDATE CODIGOS SET CO_LIMITAOBSITEMREQ = 'S' WHERE CO_REGISTRO = 1");
    EXPECT_EQ(ObservacaoItemPermitida("0001", nota).size(), 44);
}

TEST_F(RequisitionTest, ItemsStopAt31AndARepeatedProductIsWarnedPerOccurrence)
{
    TDmRequisicao dm;
    nova(dm, 30);
    QString aviso;
    ItemRequisicao* trigesimoPrimeiro = dm.NovoItem(QStringLiteral("3"), aviso);
    // ASSERT stops the test on a null item, which the next lines would dereference.
    ASSERT_NE(trigesimoPrimeiro, nullptr);
    EXPECT_EQ(trigesimoPrimeiro->IT_ITEM, 31);
    EXPECT_EQ(trigesimoPrimeiro->DE_CODIGO, "3") << "the cost centre given";
    trigesimoPrimeiro->CHAVE = QStringLiteral("000100");
    ValidarItemRequisicao(1, *trigesimoPrimeiro, dm.campo);
    // One warning for each other item with the product: 31 items carry it, and the item being
    // checked is not counted against itself.
    EXPECT_EQ(AvisosProdutoRepetido(dm.requisicao, *trigesimoPrimeiro).size(), 30);
    EXPECT_EQ(dm.NovoItem(QString(), aviso), nullptr);
    EXPECT_EQ(aviso, "Só é permitido 31 itens para cada requisição!!!");
    EXPECT_EQ(dm.requisicao.itens.size(), 31u);
}

TEST_F(RequisitionTest, ASaveStoresTheRequisitionUnderTheCountersNextNumber)
{
    TDmRequisicao dm;
    RequisicaoMaterial& r = nova(dm, 4);
    // Fifteen days gives medium priority, stored as 1: the fourth value in the row "1 0001 7 1 0
    // urgente" below.
    r.RQ_DTENTREGA = r.RQ_DTSOLITICAO.addDays(15);
    r.RQ_PRIORIDADE = PrioridadePorPrazo(r.RQ_DTSOLITICAO, r.RQ_DTENTREGA);
    r.RQ_OBS = QStringLiteral("urgente");
    // The counter starts as null, not zero, and the first save must still arrive at 1.
    ASSERT_TRUE(scalar("SELECT RQ_NUMERO FROM CODIGOS WHERE CO_REGISTRO = 1").isNull());
    dm.Gravar();
    EXPECT_EQ(scalar("SELECT RQ_NUMERO FROM CODIGOS WHERE CO_REGISTRO = 1").toInt(), 1);
    EXPECT_EQ(
        linhas("SELECT RQ_NUMERO, CECODEMP, US_REGISTRO, RQ_PRIORIDADE, RQ_SITUACAO, RQ_OBS FROM REQUISICAO"),
        QStringList{"1 0001 7 1 0 urgente"});
    EXPECT_EQ(linhas("SELECT IT_ITEM, PR_REGISTRO, IT_QTDREQUISITADA, IT_QTDAPROVADA, IT_QTDBAIXADA, "
                     "IT_QTDATENDIMENTO FROM REQUISICAO_ITENS ORDER BY IT_ITEM"),
              (QStringList{"1 91 10 0 0 0", "2 91 10 0 0 0", "3 91 10 0 0 0", "4 91 10 0 0 0"}));
    // The save writes number and key back into the object, so it no longer counts as new and the
    // next Gravar() updates the same requisition.
    EXPECT_EQ(dm.requisicao.RQ_NUMERO, 1);
    EXPECT_FALSE(dm.requisicao.novo());

    // Deleting item 2 of 4 numbers the rest 1, 2, 3; the decided quantities
    // of an item stay as the portfolio wrote them.
    exec("UPDATE REQUISICAO_ITENS SET IT_QTDAPROVADA = 4, IT_QTDBAIXADA = 4 WHERE IT_ITEM = 3");
    // Situation 3 can still be edited, so the save below is accepted.
    exec("UPDATE REQUISICAO SET RQ_SITUACAO = 3");
    // Reopened because the two updates went straight to the tables, past the object in dm.
    ASSERT_TRUE(dm.Abrir(dm.requisicao.RQ_REGISTRO));
    // Old item 3 moves up to number 2 and brings its 4 and 4 along, giving the row "2 4 4".
    dm.ExcluirItem(2);
    dm.Gravar();
    EXPECT_EQ(linhas("SELECT IT_ITEM, IT_QTDAPROVADA, IT_QTDBAIXADA FROM REQUISICAO_ITENS ORDER BY IT_ITEM"),
              (QStringList{"1 0 0", "2 4 4", "3 0 0"}));
    EXPECT_EQ(scalar("SELECT RQ_SITUACAO FROM REQUISICAO").toInt(), 3) << "the stored situation is kept";

    // A second requisition takes the next number.
    nova(dm);
    // The second save of the first requisition drew no number, so this one gets 2 and not 3.
    dm.Gravar();
    EXPECT_EQ(linhas("SELECT RQ_NUMERO FROM REQUISICAO ORDER BY RQ_NUMERO"), (QStringList{"1", "2"}));
}

TEST_F(RequisitionTest, ARefusedSaveStoresNothingAndGivesTheNumberBack)
{
    TDmRequisicao dm;
    nova(dm);
    // Cleared after nova(), whose item check fills in the product key.
    dm.requisicao.itens.front().PR_REGISTRO = 0;  // no product: the table refuses it
    exec("ALTER TABLE REQUISICAO_ITENS ADD CONSTRAINT CK_RQ_ITEM_PRODUTO CHECK (PR_REGISTRO > 0)");
    EXPECT_THROW(dm.Gravar(), db::DatabaseError);
    EXPECT_TRUE(dm.requisicao.novo()) << "the edit is kept";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO").toInt(), 0);
    // Header, items and counter are undone as one: the counter is null again, as before the
    // attempt, so no number is lost.
    EXPECT_TRUE(scalar("SELECT RQ_NUMERO FROM CODIGOS WHERE CO_REGISTRO = 1").isNull())
        << "the number given back";

    // Without a configuration row of the company nothing is stored either.
    exec("UPDATE EMPRESAS SET CO_REGISTRO = NULL WHERE CECODEMP = '0001'");
    nova(dm);
    // Caught by hand instead of with EXPECT_THROW, because the text of the refusal is checked too.
    try {
        dm.Gravar();
        ADD_FAILURE() << "stored without a counter";
    } catch (const RequisicaoRecusada& e) {
        EXPECT_EQ(e.texto(), "Não existe parâmetro geral no cadastro da empresa!!!");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO").toInt(), 0);
}

TEST_F(RequisitionTest, TheSituationDecidesWhatMayBeEditedAndDeleted)
{
    QString aviso;
    // Situations 3 and 4 are the split case: the requisition may still be changed but no longer
    // deleted.
    const struct {
        int situacao;
        bool editavel;
        bool excluivel;
    } casos[] = {{0, true, true}, {1, false, false}, {2, false, false}, {3, true, false}, {4, true, false}};
    for (const auto& c : casos) {
        EXPECT_EQ(RequisicaoEditavel(c.situacao, aviso), c.editavel) << c.situacao;
        EXPECT_EQ(RequisicaoExcluivel(c.situacao, aviso), c.excluivel) << c.situacao;
    }
    RequisicaoEditavel(2, aviso);
    EXPECT_EQ(aviso, "Requisição já aprovada!!! Impossível editar!");

    TDmRequisicao dm;
    nova(dm, 2);
    dm.Gravar();
    const int chave = dm.requisicao.RQ_REGISTRO;
    // The portfolio moves it on meanwhile: the delete and the save are refused.
    exec(QString("UPDATE REQUISICAO SET RQ_SITUACAO = 2 WHERE RQ_REGISTRO = %1").arg(chave));
    try {
        // The object in dm was saved with situation 0 and never reloaded, so the refusal has to
        // come from the situation stored in the table.
        dm.Excluir();
        ADD_FAILURE() << "deleted";
    } catch (const RequisicaoRecusada& e) {
        EXPECT_EQ(e.texto(), "Requisição já Baixada!!! Impossível excluir.!");
    }
    dm.requisicao.RQ_OBS = "mudou";
    EXPECT_THROW(dm.Gravar(), RequisicaoRecusada);
    EXPECT_TRUE(scalar("SELECT RQ_OBS FROM REQUISICAO").isNull());
    exec(QString("UPDATE REQUISICAO SET RQ_SITUACAO = 0 WHERE RQ_REGISTRO = %1").arg(chave));
    // Back at situation 0 the same object can be deleted; its items go with it, and dm has no
    // requisition open afterwards.
    dm.Excluir();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REQUISICAO_ITENS").toInt(), 0);
    EXPECT_FALSE(dm.aberto);
}

TEST_F(RequisitionTest, TwoStationsSavingAtOnceDrawTwoNumbers)
{
    TDmRequisicao dm;
    nova(dm);
    // Another station moves the counter and holds its unit open while this
    // one saves.
    std::promise<void> sorteou;
    // Two signals set the order: sorteou tells that the other station has moved the counter,
    // libera lets it commit. The threads use both by reference, so they must be joined before this
    // function returns.
    std::promise<void> libera;
    std::shared_future<void> liberado = libera.get_future().share();
    const QString arquivo = databaseFile_;
    // A name of its own each run: a name a thread once used stays that thread's.
    static int vez = 0;
    const QString nome = QStringLiteral("outra_estacao_requisicao_%1").arg(++vez);
    std::thread outra([&, arquivo, nome] {
        {
            // The inner block ends the query and the connection handle before closeConnection().
            // The connection is opened, used and closed on this one thread, as Qt ties an SQL
            // connection to the thread that created it.
            QString erro;
            const bool aberta = db::openConnection(nome, kv::test::testSettings(arquivo), &erro);
            EXPECT_TRUE(aberta) << erro.toStdString();
            QSqlDatabase c = db::connection(nome);
            if (aberta) {
                // The transaction stays open after the update, which keeps the counter row locked
                // until the commit.
                c.transaction();
                QSqlQuery q(c);
                EXPECT_TRUE(q.exec(
                    "UPDATE CODIGOS SET RQ_NUMERO = COALESCE(RQ_NUMERO, 0) + 1 WHERE CO_REGISTRO = 1"));
            }
            sorteou.set_value();  // also when it failed, so the test does not wait forever
            liberado.wait();
            if (aberta)
                c.commit();
        }
        db::closeConnection(nome);
    });
    // Without this wait the save could reach the counter first, and nothing would be contended.
    sorteou.get_future().wait();
    // A thread of its own has to release the other station, since this one is blocked inside
    // Gravar() by then. The pause gives the save time to run into the locked row.
    std::thread soltar([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        libera.set_value();
    });
    dm.Gravar();  // waits for the other's counter, then takes the next number
    soltar.join();
    outra.join();
    // The other station takes the empty counter to 1 and this save takes it to 2. Only one
    // requisition is stored, because the other station merely moved the counter.
    EXPECT_EQ(scalar("SELECT RQ_NUMERO FROM CODIGOS WHERE CO_REGISTRO = 1").toInt(), 2);
    EXPECT_EQ(linhas("SELECT RQ_NUMERO FROM REQUISICAO"), QStringList{"2"});
}

}  // namespace
}  // namespace kv::purchasing
