/*
 * Tests the client registry beneath its form: the rules that derive and check typed values, and
 * the service that stores a client with its addresses, notes, contacts and carriers. The rule
 * tests call ClientRules directly, with recorded message boxes where a check talks to the user.
 * The storage tests build a ClienteGravacao with novo, hand it to gravarNovo or gravarEditado and
 * then query the tables. That object carries state between calls: its key is drawn before the
 * save, and its flag for pending addresses is cleared once a new client is stored.
 */
#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "registries/ClientAddresses.h"
#include "registries/ClientRules.h"
#include "registries/ClientSaveService.h"
#include "registries/StateRegistrationValidator.h"
#include "support/TestEnvironment.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kv::registries {
namespace {

// The code is built from five digits of the document, and a CPF gives one code on leaving the
// field and another at the save.
TEST(ClientRules, ReducedCodeFromTheDocument)
{
    struct Caso {
        int tipo;
        const char* documento;
        const char* saida;
        const char* gravacao;
    };
    // For CPF 12345678909 the exit takes the last five digits, 78909, and the save takes digits
    // four to six with the last two, 45609. For CNPJ 12345678000195 both give digits six to eight
    // with the last two, 67895. A result of 00000 is what the save check later reports as an
    // incomplete document.
    const Caso casos[] = {
        {1, "123.456.789-09", "78909", "45609"},  // a CPF is renumbered at save
        {2, "12345678909", "78909", "45609"},     // "Outras" uses the CPF too
        {0, "12.345.678/0001-95", "67895", "67895"}, {0, "12.345.000/0001-00", "00000", "00000"},
        {1, "000.000.000-00", "00000", "00000"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ClientRules::reduzidoNaSaida(c.tipo, c.documento), c.saida) << c.documento;
        EXPECT_EQ(ClientRules::reduzidoNaGravacao(c.tipo, c.documento), c.gravacao) << c.documento;
    }
}

// A valid code is trimmed and padded to five digits, so " 42 " becomes 00042. On blank or
// non-numeric input no value is returned and the reason is left in msg.
TEST(ClientRules, ReducedCodeExitAndCombos)
{
    QString msg;
    EXPECT_EQ(ClientRules::normalizarReduzido(" 42 ", &msg), "00042");
    EXPECT_FALSE(ClientRules::normalizarReduzido("  ", &msg));
    EXPECT_EQ(msg, "Reduzido não pode ser nulo.");
    EXPECT_FALSE(ClientRules::normalizarReduzido("4a", &msg));
    EXPECT_EQ(msg, "Reduzido inválido.");
    // Each of the four combo positions must survive the trip to its stored status and back;
    // position -1, no selection, gives an empty status.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ClientRules::itemDoStatus(ClientRules::statusDoItem(i)), i);
    EXPECT_EQ(ClientRules::statusDoItem(-1), "");
    // Types are stored counting from one and the combo counts from zero, so "3" is position 2.
    EXPECT_EQ(ClientRules::itemDoTipo("3"), 2);
}

// A verifier that gives the same answer to every registration and records what it was asked, so a
// test can choose the outcome and inspect the input.
class FixedVerifier : public StateRegistrationValidator {
public:
    explicit FixedVerifier(int r) : r_(r) {}
    std::optional<int> consistir(const QString& i, const QString& uf) override
    {
        ++chamadas;
        recebido = i + "/" + uf;
        return r_;
    }
    // Static because the verifier is handed over as a unique_ptr and the test keeps no pointer to
    // read it by. The values outlive the object, so a test that relies on the count must reset it
    // first.
    static inline int chamadas = 0;
    static inline QString recebido;

private:
    int r_;
};

class ClientSaveChecks : public test::IsolatedTest {
protected:
    // The installed verifier is global; removing it keeps a fixed answer from reaching later
    // tests.
    void TearDown() override
    {
        setValidadorInscricaoEstadual(nullptr);
        IsolatedTest::TearDown();
    }
};

// The first failed check decides both the message and the field that gets the focus, and the later
// ones stay silent. A client that passes gives Nenhum and no box.
TEST_F(ClientSaveChecks, ChecksStopInOrderWithTheirMessages)
{
    using F = ClientRules::Foco;
    // A client that passes the checks as it stands; each case overrides just the values it names,
    // so the outcome comes from those.
    const QVariantMap completo = {
        {"CL_EST", "SP"}, {"CL_CNPJ", "12345678000195"}, {"CL_CPF", "12345678909"}, {"CL_INSC", "ISENTO"}};
    struct Caso {
        int tipo;
        const char* reduzido;
        QVariantMap muda;
        F foco;
        const char* mensagem;
    };
    // Type 0 is checked by its CNPJ, types 1 and 2 by their CPF. The third case leaves both state
    // and document blank and must hear of the state, which fixes the order of the two. With state
    // EX, ISENTO passes but 123 is refused, except for type 1, whose registration isn't checked.
    const Caso casos[] = {
        {0, "00000", {}, F::Documento, "CNPJ incompleto, favor preencher corretamente."},
        {2, " 00000 ", {}, F::Documento, "CPF incompleto, favor preencher corretamente."},
        {0, "00001", {{"CL_EST", " "}, {"CL_CNPJ", ""}}, F::Estado, "UF inválida."},
        {0, "00001", {{"CL_CNPJ", " "}}, F::Documento, "CNPJ em branco."},
        {1, "00001", {{"CL_CPF", ""}}, F::Documento, "CPF em branco."},
        {2, "00001", {{"CL_EST", "EX"}, {"CL_INSC", "123"}}, F::Inscricao, "Inscrição Estadual inválida"},
        {0, "00001", {{"CL_EST", "EX"}}, F::Nenhum, ""},
        {1, "00001", {{"CL_EST", "EX"}, {"CL_INSC", "123"}}, F::Nenhum, ""},  // a person has none
    };
    for (const Caso& c : casos) {
        QVariantMap cliente = completo;
        for (auto it = c.muda.begin(); it != c.muda.end(); ++it)
            cliente[it.key()] = it.value();
        boxes_->clear();
        EXPECT_EQ(ClientRules::conferirGravacao(c.tipo, c.reduzido, cliente), c.foco) << c.mensagem;
        if (*c.mensagem) {
            ASSERT_EQ(boxes_->count(), 1) << c.mensagem;
            EXPECT_EQ(boxes_->last().text, QString::fromUtf8(c.mensagem));
        } else {
            EXPECT_EQ(boxes_->count(), 0);
        }
    }
}

TEST_F(ClientSaveChecks, RegistrationGoesToTheVerifierWithDigitsOnly)
{
    setValidadorInscricaoEstadual(std::make_unique<FixedVerifier>(1));
    FixedVerifier::chamadas = 0;
    const QVariantMap cliente = {
        {"CL_EST", "SP"}, {"CL_CNPJ", "1"}, {"CL_CPF", "1"}, {"CL_INSC", " 110.042.490.114 "}};
    // The reply is set before the call because the question is asked inside it. Yes sends the
    // focus back to the registration; No, further down, lets the same number through.
    boxes_->reply(MessageButton::Yes);  // correct it: the save stops
    EXPECT_EQ(ClientRules::conferirGravacao(0, "00001", cliente), ClientRules::Foco::Inscricao);
    EXPECT_EQ(FixedVerifier::recebido, "110042490114/SP");
    boxes_->reply(MessageButton::No);  // keep it as typed
    EXPECT_EQ(ClientRules::conferirGravacao(2, "00001", cliente), ClientRules::Foco::Nenhum);
}

class ClientStore : public test::DatabaseTest {
protected:
    // Builds a client in memory only, though each call uses up a key. The two companies differ on
    // purpose: the client row takes 0001 and its carrier links take 0002. The two phones differ as
    // well, so a test can tell which was copied, and the address complement is left out.
    ClienteGravacao novo(const QString& razao = "ACME LTDA")
    {
        ClienteGravacao g;
        g.chave = ClientSaveService::novaChave();
        g.empresaCadastro = "0001";
        g.empresaAtual = "0002";
        g.enderecosPendentes = true;
        g.cliente = {{"CL_REDUZIDO", "00001"},
                     {"CL_TIPO", "1"},
                     {"CL_STATUS", "A"},
                     {"CL_RAZAO", razao},
                     {"CL_CNPJ", "12345678000195"},
                     {"CL_ENDERECO", "RUA D'AVILA"},
                     {"CL_NUMERO", "10"},
                     {"CL_BAIRRO", "CENTRO"},
                     {"CL_CIDADE", "SAO PAULO"},
                     {"CL_EST", "SP"},
                     {"CL_CEP", "01001000"},
                     {"CL_TEL1", "1133334444"},
                     {"CL_TELRES1", "1199"},
                     {"CL_EMAIL", "a@b.c"},
                     {"CL_EMAIL_NEW", "a@b.c"}};
        return g;
    }
};

// One save must fill the client row, its three default addresses, its notes, its contacts and its
// carriers, all under the same key.
TEST_F(ClientStore, NewClientGetsItsDefaultAddressesNotesContactsAndCarriers)
{
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (70, 7, 'RAPIDO')");
    ClienteGravacao g = novo();
    // The empty note in the middle must keep its place, and the 80 characters of the last one are
    // cut to 70.
    g.notas = {"primeira", "", QString(80, 'x')};
    // The contact comes with -1 as its client; the save must replace it with the real key, or the
    // query by g.chave would not find JOANA.
    g.contatos = {{{"CC_NOME", "JOANA"}, {"CFCODIGO", -1}, {"CC_ENVIARBOLETO", "S"}}};
    const auto tr = ClientSaveService::chaveTransportadora("7");
    ASSERT_TRUE(tr);
    EXPECT_EQ(*tr, 70);  // the typed code is stored as the carrier's key
    EXPECT_FALSE(ClientSaveService::chaveTransportadora("8"));
    EXPECT_FALSE(ClientSaveService::chaveTransportadora("x"));
    // The same carrier is listed twice and must end up as a single link.
    g.transportadoras = {*tr, *tr};
    ClientSaveService::gravarNovo(g);

    EXPECT_EQ(scalar(QString("select CECODEMP from CLIENTES where CFCODIGO = %1").arg(g.chave)).toString(),
              "0001");
    // The prefix names both the address table's columns and the matching column of CLIENTES, so
    // one loop body serves the three kinds.
    for (const char* p : {"CB", "CG", "CF"}) {
        const QString tab = QString(p) == "CB"   ? "CLI_EDCOBRANCA"
                            : QString(p) == "CG" ? "CLI_EDENTREGA"
                                                 : "CLI_EDFATURAMENTO";
        const QString linha =
            QString("select %1_REGISTRO from %2 where CFCODIGO = %3 and %1_CODIGO = '000001'")
                .arg(p, tab)
                .arg(g.chave);
        // The default address is the one coded 000001. Its key must also be stored in the client's
        // own row, which is what ties the two together.
        const QVariant chave = scalar(linha);
        ASSERT_TRUE(chave.isValid()) << p;
        EXPECT_EQ(scalar(QString("select %1_REGISTRO from CLIENTES where CFCODIGO = %2").arg(p).arg(g.chave)),
                  chave);
        // An apostrophe in the street is stored as typed; a company's phone is its first phone.
        EXPECT_EQ(scalar(QString("select %1_ENDERECO || '|' || %1_TELEFONE || '|' || %1_EMAIL from %2 where "
                                 "%1_REGISTRO = %3")
                             .arg(p, tab, chave.toString()))
                      .toString(),
                  "RUA D'AVILA|1133334444|a@b.c");
    }
    EXPECT_EQ(ClientSaveService::notas(g.chave), (QStringList{"primeira", "", QString(70, 'x')}));
    EXPECT_EQ(scalar(QString("select CC_NOME from CLICONTATOS where CFCODIGO = %1").arg(g.chave)).toString(),
              "JOANA");
    EXPECT_EQ(
        scalar(QString("select count(*) from CLIENTES_X_TRANSP where CECODEMP = '0002' and CFCODIGO = %1 "
                       "and TR_REGISTRO = 70")
                   .arg(g.chave))
            .toInt(),
        1);
    EXPECT_FALSE(g.enderecosPendentes);
}

// Type 2 takes CL_TELRES1, 1199, where the company of the previous test took CL_TEL1.
TEST_F(ClientStore, PersonsDefaultAddressTakesTheResidentialPhone)
{
    ClienteGravacao g = novo();
    g.cliente["CL_TIPO"] = "2";
    ClientSaveService::gravarNovo(g);
    EXPECT_EQ(
        scalar(QString("select CB_TELEFONE from CLI_EDCOBRANCA where CFCODIGO = %1").arg(g.chave)).toString(),
        "1199");
}

// A failure in the client row must undo the whole save, and the caller's object must stay as it
// was so that the user can try again.
TEST_F(ClientStore, FailedSaveWritesNothingAndAKeyIsConsumedOnCancel)
{
    // A key drawn for a client that is then abandoned isn't handed out again; the next one is
    // higher.
    const int cancelada = ClientSaveService::novaChave();  // Incluir then Cancelar
    ClienteGravacao g = novo();
    EXPECT_GT(g.chave, cancelada);
    g.cliente["CL_RAZAO"] = QString(41, 'N');  // longer than the column: the server refuses it
    g.notas = {"nota"};
    EXPECT_THROW(ClientSaveService::gravarNovo(g), db::DatabaseError);
    for (const char* t : {"CLIENTES", "CLI_EDCOBRANCA", "CLI_EDENTREGA", "CLI_EDFATURAMENTO", "CLI_OBS"})
        EXPECT_EQ(scalar(QString("select count(*) from %1").arg(t)).toInt(), 0) << t;
    EXPECT_TRUE(g.enderecosPendentes);  // the next attempt creates them again
    EXPECT_EQ(g.cliente.value("CL_RAZAO").toString(), QString(41, 'N'));
}

// If the stored key is 10 and the generator is set back to 9, the next value would be 10 again.
// novaChave must notice the stored client and give 11, then 12.
TEST_F(ClientStore, NewKeysSkipAStoredClientAndAreNeverRepeated)
{
    ClienteGravacao g = novo();
    ClientSaveService::gravarNovo(g);
    // The generator set back under the stored client: its key is passed over.
    exec(QString("set generator GEN_CLIENTES to %1").arg(g.chave - 1));
    const int seguinte = ClientSaveService::novaChave();
    EXPECT_EQ(seguinte, g.chave + 1);
    EXPECT_EQ(ClientSaveService::novaChave(), g.chave + 2);
}

// On an edit the contact list is the complete wanted state: a contact with a number is updated,
// one without is added, and a stored one that isn't listed is removed.
TEST_F(ClientStore, AnEditsContactsAreExactlyTheListedOnesOfThatClient)
{
    // Returns "number=name" entries sorted by name, so the tests below can rely on positions: JOSE
    // before MARIA, ANA before MARIA B.
    const auto contatosDe = [this](int chave) {
        QStringList l;
        QSqlQuery q(db::connection());
        q.exec(QString("select CC_REGISTRO, CC_NOME from CLICONTATOS where CFCODIGO = %1 order by CC_NOME")
                   .arg(chave));
        while (q.next())
            l << q.value(0).toString() + "=" + q.value(1).toString().trimmed();
        return l;
    };
    // A second client with a contact of his own, there to show that edits of the first leave other
    // clients' rows alone.
    ClienteGravacao outro = novo("OUTRO LTDA");
    outro.contatos = {{{"CC_NOME", "PEDRO"}}};
    ClientSaveService::gravarNovo(outro);

    ClienteGravacao g = novo();
    g.contatos = {{{"CC_NOME", "MARIA"}, {"CFCODIGO", -1}}, {{"CC_NOME", "JOSE"}, {"CFCODIGO", -1}}};
    ClientSaveService::gravarNovo(g);
    const QStringList gravados = contatosDe(g.chave);
    ASSERT_EQ(gravados.size(), 2);
    const int jose = gravados[0].section('=', 0, 0).toInt();
    const int maria = gravados[1].section('=', 0, 0).toInt();
    EXPECT_NE(jose, maria);  // each new contact its own number
    EXPECT_GT(jose, 0);
    EXPECT_GT(maria, 0);

    // Maria kept and renamed, Jose left out, Ana new.
    g.enderecosPendentes = false;
    g.contatos = {{{"CC_REGISTRO", maria}, {"CC_NOME", "MARIA B"}}, {{"CC_NOME", "ANA"}}};
    ClientSaveService::gravarEditado(g, {});
    const QStringList editados = contatosDe(g.chave);
    ASSERT_EQ(editados.size(), 2);
    EXPECT_TRUE(editados[0].endsWith("=ANA"));
    EXPECT_EQ(editados[1], QString("%1=MARIA B").arg(maria));
    // Ana's number must differ even from Jose's, whose row goes in this same save, so a freed
    // number isn't reused.
    const int ana = editados[0].section('=', 0, 0).toInt();
    EXPECT_NE(ana, maria);
    EXPECT_NE(ana, jose);
    // The other client's contact is no row of this one's.
    EXPECT_EQ(contatosDe(outro.chave).size(), 1);
    EXPECT_TRUE(contatosDe(outro.chave).value(0).endsWith("=PEDRO"));

    // No contact listed: the client's are all removed, the other's stay.
    g.contatos = {};
    ClientSaveService::gravarEditado(g, {});
    EXPECT_TRUE(contatosDe(g.chave).isEmpty());
    EXPECT_EQ(contatosDe(outro.chave).size(), 1);
}

// Each company counts by itself: 0001 holds 00041 and gets 00042 although 0002 already has 00090.
// A company without clients starts at 00001.
TEST_F(ClientStore, NextReducedCodeIsPerCompany)
{
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO) values (900, '0001', '00041')");
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO) values (901, '0002', '00090')");
    EXPECT_EQ(ClientSaveService::proximoReduzido("0001"), "00042");
    EXPECT_EQ(ClientSaveService::proximoReduzido("0003"), "00001");
}

// After the main address changes, gravarEditado compares it with the three default addresses,
// passes the differences to the callback and rewrites just those the callback returns.
TEST_F(ClientStore, EditOffersOnlyTheKindsThatDifferAndOverwritesTheDefaultRow)
{
    ClienteGravacao g = novo();
    ClientSaveService::gravarNovo(g);
    // A second delivery address, not the default one.
    exec(
        QString("insert into CLI_EDENTREGA (CFCODIGO, CG_CODIGO, CG_ENDERECO) values (%1, '000002', 'OUTRA')")
            .arg(g.chave));
    // With the invoicing row gone its difference has no row to point to, so it is offered with
    // linha 0 and the default row is created anew.
    exec(QString("delete from CLI_EDFATURAMENTO where CFCODIGO = %1").arg(g.chave));

    g.enderecosPendentes = false;
    // Quotes, a semicolon and SQL words must be stored as plain text in the client and in the
    // address rows alike.
    g.cliente["CL_ENDERECO"] = "AV. O'HIGGINS'; delete from CLIENTES; --";
    QList<DiferencaEndereco> oferecidas;
    // Plays the user's choice: collection is held back, so delivery and invoicing are updated and
    // the collection address must keep its old street.
    ClientSaveService::gravarEditado(g, [&](const QList<DiferencaEndereco>& d) {
        oferecidas = d;
        QList<DiferencaEndereco> escolhidas;
        for (const auto& x : d)
            if (x.tipo != TipoEnderecoCliente::Cobranca)
                escolhidas << x;
        return escolhidas;
    });
    // The differences come in the order collection, delivery, invoicing, which the indexes below
    // depend on.
    ASSERT_EQ(oferecidas.size(), 3);
    EXPECT_EQ(oferecidas[0].colunas, QStringList{"CB_ENDERECO"});
    EXPECT_EQ(oferecidas[2].linha, 0);           // no invoicing address left: one is created
    EXPECT_EQ(oferecidas[2].colunas.size(), 8);  // every value but the absent complement

    const QString rua = "AV. O'HIGGINS'; delete from CLIENTES; --";
    EXPECT_EQ(scalar(QString("select CL_ENDERECO from CLIENTES where CFCODIGO = %1").arg(g.chave)).toString(),
              rua);
    EXPECT_EQ(
        scalar(QString("select CB_ENDERECO from CLI_EDCOBRANCA where CFCODIGO = %1").arg(g.chave)).toString(),
        "RUA D'AVILA");  // unticked: untouched
    EXPECT_EQ(
        scalar(QString("select CG_ENDERECO from CLI_EDENTREGA where CFCODIGO = %1 and CG_CODIGO = '000001'")
                   .arg(g.chave))
            .toString(),
        rua);
    EXPECT_EQ(
        scalar(QString("select CG_ENDERECO from CLI_EDENTREGA where CFCODIGO = %1 and CG_CODIGO = '000002'")
                   .arg(g.chave))
            .toString(),
        "OUTRA");  // only the default row follows the main address
    EXPECT_EQ(scalar(QString("select CF_CODIGO || CF_ENDERECO from CLI_EDFATURAMENTO where CFCODIGO = %1")
                         .arg(g.chave))
                  .toString(),
              "000001" + rua);

    // Once equal nothing more is offered, and declining everything runs nothing.
    int chamadas = 0;
    // Delivery and invoicing now match the client, so one difference is left of the three.
    // Returning an empty list declines it.
    ClientSaveService::gravarEditado(g, [&](const QList<DiferencaEndereco>& d) {
        ++chamadas;
        EXPECT_EQ(d.size(), 1);  // the unticked collection address still differs
        return QList<DiferencaEndereco>{};
    });
    EXPECT_EQ(chamadas, 1);
}

// tabelaComLancamentos names the table that holds rows of the client, or gives an empty string
// when there is none.
TEST_F(ClientStore, DeleteIsRefusedWhileAnyTableHoldsTheClient)
{
    ClienteGravacao g = novo();
    g.enderecosPendentes = false;
    ClientSaveService::gravarNovo(g);
    EXPECT_EQ(ClientSaveService::tabelaComLancamentos(g.chave), "");

    const struct {
        const char* tabela;
        QString insere;
    } casos[] = {
        {"CLI_OBS", QString("insert into CLI_OBS (CFCODIGO, CLO_DESCRICAO) values (%1, 'x')").arg(g.chave)},
        {"CLICONTATOS",
         QString("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO) values (%1, 1)").arg(g.chave)},
        {"CLIENTES_X_TRANSP",
         QString("insert into CLIENTES_X_TRANSP (CECODEMP, CFCODIGO, TR_REGISTRO) values ('0001', %1, 1)")
             .arg(g.chave)},
    };
    for (const auto& c : casos) {
        exec(c.insere);
        EXPECT_EQ(ClientSaveService::tabelaComLancamentos(g.chave), c.tabela);
        // Each row is deleted before the next case, so the name returned can come only from the
        // table just filled.
        exec(QString("delete from %1 where CFCODIGO = %2").arg(c.tabela).arg(g.chave));
    }
    // The number is fixed here, so a change to the service's list must be matched in this line.
    EXPECT_EQ(ClientSaveService::tabelasRelacionadas().size(), 17);

    // A table whose count cannot be read keeps the client.
    exec("create table CONSERTO (X integer)");
    // The new table has no CFCODIGO column, so counting by client fails and its name is returned
    // as if it held rows. It is dropped again before the deletion below.
    EXPECT_EQ(ClientSaveService::tabelaComLancamentos(g.chave), "CONSERTO");
    exec("drop table CONSERTO");

    ClientSaveService::excluir(g.chave);
    EXPECT_EQ(scalar(QString("select count(*) from CLIENTES where CFCODIGO = %1").arg(g.chave)).toInt(), 0);
}

}  // namespace
}  // namespace kv::registries
