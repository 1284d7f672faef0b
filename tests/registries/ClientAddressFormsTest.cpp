/*
 * Drives the collection, delivery and billing address forms of a client against a test database
 * and reads back both the widgets and the stored rows. The three forms share one base and differ
 * in table, column prefix and some behaviour, so several tests run the same steps over two or all
 * three of them. The usual path is to give the form its client, show it, then call the button
 * handlers for adding, editing, deleting and saving. Later tests open the forms through the form
 * registry, with rights read from the user tables, and fill addresses from a postal code database.
 */
#include "PartyFixtures.h"
#include "common/CepDatabase.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "registries/ClientAddressBook.h"
#include "registries/forms/RegistryForms.h"
#include "registries/forms/TfrmCliEdCobranca.h"
#include "registries/forms/TfrmCliEdEntrega.h"
#include "registries/forms/TfrmCliEdFaturamento.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/TestEnvironment.h"
#include "ui/forms/RegisterForms.h"

#include <QComboBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include <functional>
#include <memory>

namespace kv::registries {
namespace {

class ClientAddressFormsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        configuracaoEmpresa().caption = QStringLiteral("KvMarlo");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (7, '0001', '00007', "
             "'SETE')");
        exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO) values (8, '0001', '00008', "
             "'OITO')");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    template <typename F> std::unique_ptr<F> abrir(int cliente)
    {
        auto f = std::make_unique<F>();
        // The unique_ptr owns the form. With delete-on-close left on, closing it would destroy it
        // once and the pointer would destroy it again.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        // The client is set before show, so the form has one to load addresses for when it
        // appears.
        f->CodigoCliente = cliente;
        f->show();
        return f;
    }
    // Adds an address through the form: Incluir, the street, Gravar.
    void incluir(ClientAddressForm& f, const QString& rua)
    {
        f.TBtnIncluirClick();
        test::typeInto(f.edit("DBEdEndereco"), rua);
        f.BtnGravarClick();
    }
    QStringList codigos(const char* tabela, const char* coluna, int cliente)
    {
        // Reads the table itself rather than the form's data set, in code order, so a test sees
        // what was really stored. Names are placed in the text because SQL can't bind a table or
        // column as a parameter.
        QSqlQuery q(db::connection());
        q.exec(QString("select %1 from %2 where CFCODIGO = %3 order by %1").arg(coluna, tabela).arg(cliente));
        QStringList c;
        while (q.next())
            c << q.value(0).toString();
        return c;
    }
};

TEST_F(ClientAddressFormsTest, CodesAreNumberedPerClientAndAFreedLastCodeIsReused)
{
    exec("insert into CLI_EDCOBRANCA (CFCODIGO, CB_CODIGO) values (8, '000009')");  // another client's
    auto f = abrir<TfrmCliEdCobranca>(7);
    f->TBtnIncluirClick();
    EXPECT_EQ(f->edit("DBEdCodigo")->text(), "000001");
    EXPECT_TRUE(f->QuEndereco->state() == db::DataSet::State::Insert);
    // Cancelling uses up no code: the first saved address still gets 000001.
    f->BtnCancelarClick();
    for (const char* rua : {"RUA D'AVILA", "RUA B", "RUA C"})
        incluir(*f, rua);
    ASSERT_EQ(codigos("CLI_EDCOBRANCA", "CB_CODIGO", 7), QStringList({"000001", "000002", "000003"}));
    // The key came from the table's trigger; the apostrophe is stored as typed.
    EXPECT_EQ(scalar("select CB_ENDERECO from CLI_EDCOBRANCA where CFCODIGO = 7 and CB_CODIGO = '000001'")
                  .toString(),
              "RUA D'AVILA");
    EXPECT_EQ(
        scalar("select count(*) from CLI_EDCOBRANCA where CB_REGISTRO is null or CB_REGISTRO = 0").toInt(),
        0);
    EXPECT_EQ(f->QuEndereco->recordCount(), 3);

    f->QuEndereco->last();
    ASSERT_EQ(f->QuEndereco->value("CB_CODIGO").toString(), "000003");
    boxes_->reply(MessageButton::Yes);
    f->TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(codigos("CLI_EDCOBRANCA", "CB_CODIGO", 7), QStringList({"000001", "000002"}));
    f->TBtnIncluirClick();
    EXPECT_EQ(f->edit("DBEdCodigo")->text(), "000003");
    // Numbering is also separate for each kind of address: client 7 has two collection rows but no
    // delivery row, so delivery starts at 000001.
    EXPECT_EQ(ClientAddressBook::proximoCodigo(TipoEnderecoCliente::Entrega, 7), "000001");
}

TEST_F(ClientAddressFormsTest, ATakenCodeIsRefusedAtItsExitAndAtTheSaveWithTheNextOneProposed)
{
    // One row per form. abrir is a function so that a form is created inside the loop, after its
    // first stored row exists; legendaSaida is the caption of the box raised on leaving the code
    // field, where the forms differ.
    struct Caso {
        std::function<std::unique_ptr<ClientAddressForm>()> abrir;
        const char* tabela;
        const char* prefixo;
        const char* legendaSaida;
    };
    const Caso casos[] = {
        {[this] { return abrir<TfrmCliEdCobranca>(7); }, "CLI_EDCOBRANCA", "CB", "KvMarlo"},
        {[this] { return abrir<TfrmCliEdEntrega>(7); }, "CLI_EDENTREGA", "CG", "Supervisor"},
        {[this] { return abrir<TfrmCliEdFaturamento>(7); }, "CLI_EDFATURAMENTO", "CF", "Supervisor"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela);
        // Codes in play: 000001 is stored, 000002 is proposed and then taken, 000003 is proposed
        // and then taken, 000004 is finally saved. The rows inserted by SQL behind the form's back
        // play the other workstation.
        exec(QString("insert into %1 (CFCODIGO, %2_CODIGO) values (7, '000001')").arg(c.tabela, c.prefixo));
        auto f = c.abrir();
        f->TBtnIncluirClick();
        QLineEdit* codigo = f->edit("DBEdCodigo");
        ASSERT_EQ(codigo->text(), "000002");

        // Another workstation takes 000002 first: the exit says so under the
        // form's caption and proposes 000003.
        exec(QString("insert into %1 (CFCODIGO, %2_CODIGO) values (7, '000002')").arg(c.tabela, c.prefixo));
        test::leaveEdit(codigo);
        EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
        EXPECT_EQ(boxes_->last().caption, c.legendaSaida);
        EXPECT_EQ(codigo->text(), "000003");

        // ... and again before the save: the save stops, still inserting.
        test::typeInto(f->edit("DBEdApelido"), "DEPOSITO");
        exec(QString("insert into %1 (CFCODIGO, %2_CODIGO) values (7, '000003')").arg(c.tabela, c.prefixo));
        f->BtnGravarClick();
        EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
        EXPECT_EQ(boxes_->last().caption, "KvMarlo");
        // A refused save leaves the record in insert state with the nickname intact, so a second
        // click with the new code is enough.
        EXPECT_EQ(f->QuEndereco->state(), db::DataSet::State::Insert);
        EXPECT_EQ(codigo->text(), "000004");
        EXPECT_EQ(f->edit("DBEdApelido")->text(), "DEPOSITO");
        f->BtnGravarClick();
        EXPECT_EQ(scalar(QString("select %2_APELIDO from %1 where CFCODIGO = 7 and %2_CODIGO = '000004'")
                             .arg(c.tabela, c.prefixo))
                      .toString(),
                  "DEPOSITO");
    }
}

TEST_F(ClientAddressFormsTest, TheCollectionCnpjIsCheckedAndStoredInFifteenPositions)
{
    auto f = abrir<TfrmCliEdCobranca>(7);
    f->TBtnIncluirClick();
    QLineEdit* cnpj = f->edit("DBEdCnpj");
    ASSERT_TRUE(cnpj);
    struct Caso {
        const char* digitado;
        const char* mostrado;
        bool aceito;
    };
    // A 14-character number is completed with a zero in front to 15 positions whatever the
    // verdict: 11222333000182 has a wrong check digit and is still shown as 011222333000182. An
    // empty field isn't padded, but it is refused as well.
    const Caso casos[] = {{"", "", false},
                          {"11222333000181", "011222333000181", true},
                          {"11222333000182", "011222333000182", false},
                          {"1122233300018X", "01122233300018X", false}};
    for (const Caso& c : casos) {
        const int antes = boxes_->count();
        cnpj->setText(c.digitado);
        test::leaveEdit(cnpj);
        EXPECT_EQ(cnpj->text(), c.mostrado) << c.digitado;
        EXPECT_EQ(boxes_->count() == antes, c.aceito) << c.digitado;
        if (!c.aceito)
            EXPECT_EQ(boxes_->last().text, "C.N.P.J. Inválido.");
    }
    cnpj->setText("11222333000181");
    test::leaveEdit(cnpj);
    f->BtnGravarClick();
    EXPECT_EQ(scalar("select CB_CNPJ from CLI_EDCOBRANCA where CFCODIGO = 7").toString(), "011222333000181");
}

TEST_F(ClientAddressFormsTest, ButtonsFollowTheStateAndNavigationFollowsTheRowsAndTheForm)
{
    exec("insert into CLI_EDENTREGA (CFCODIGO, CG_CODIGO) values (7, '000001')");
    exec("insert into CLI_EDENTREGA (CFCODIGO, CG_CODIGO) values (7, '000002')");
    exec("insert into CLI_EDCOBRANCA (CFCODIGO, CB_CODIGO) values (7, '000001')");
    exec("insert into CLI_EDCOBRANCA (CFCODIGO, CB_CODIGO) values (7, '000002')");
    auto botao = [](QWidget& f, const char* nome) {
        return test::control<QToolButton>(f, nome)->isEnabled();
    };
    auto entrega = abrir<TfrmCliEdEntrega>(7);
    auto cobranca = abrir<TfrmCliEdCobranca>(7);
    for (ClientAddressForm* f :
         {static_cast<ClientAddressForm*>(entrega.get()), static_cast<ClientAddressForm*>(cobranca.get())}) {
        // No rights are consulted: the state alone.
        EXPECT_TRUE(botao(*f, "TBtnIncluir"));
        EXPECT_TRUE(botao(*f, "TBtnEditar"));
        EXPECT_FALSE(botao(*f, "TBtnPrimeiro"));  // on the first row
        EXPECT_FALSE(botao(*f, "TBtnAnterior"));
        EXPECT_TRUE(botao(*f, "TBtnProximo"));
        // Two rows exist, so moving to the last one turns the rule round: TBtnUltimo goes off and
        // TBtnPrimeiro comes on.
        f->QuEndereco->last();
        EXPECT_FALSE(botao(*f, "TBtnUltimo"));
        EXPECT_TRUE(botao(*f, "TBtnPrimeiro"));
        f->TBtnEditarClick();
        // The code is open to change while inserting and locked while editing a stored address.
        EXPECT_FALSE(f->edit("DBEdCodigo")->isEnabled());
        EXPECT_FALSE(botao(*f, "TBtnIncluir"));
    }
    // Editing disables the collection form's navigation, not the delivery form's.
    EXPECT_TRUE(botao(*entrega, "TBtnPrimeiro"));
    EXPECT_FALSE(botao(*cobranca, "TBtnPrimeiro"));
    EXPECT_EQ(test::control<QToolButton>(*entrega, "TBtnProximo")->text(), "&Proximo");
    EXPECT_EQ(test::control<QToolButton>(*cobranca, "TBtnProximo")->text(), "P&róximo");
}

TEST_F(ClientAddressFormsTest, TheSearchButtonGivesTheClientAndTheDeliveryFormForgetsItOnClosing)
{
    exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO) values (50, 8, '000001')");
    exec("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO) values (51, 8, '000002')");
    installRegistryForms();
    const ui::RegisterForms::Entry* entry = ui::RegisterForms::find("TfrmCliEdEntrega");
    ASSERT_TRUE(entry && entry->prepare && entry->locate);
    auto f = std::make_unique<TfrmCliEdEntrega>();
    db::DataSet lista("select CG_REGISTRO from CLI_EDENTREGA where CG_REGISTRO = 51");
    lista.open();
    ui::RegisterForms::Context contexto;
    contexto.list = &lista;
    contexto.valorFiltro = "8";
    // prepare runs before show and locate after it, as the filter value 8 has to become the form's
    // client before its addresses load and a record can be found among them. The listed key 51 is
    // then the address with code 000002.
    entry->prepare(*f, contexto);
    f->show();
    entry->locate(*f, contexto);
    EXPECT_EQ(f->CodigoCliente, 8);
    EXPECT_EQ(f->QuEndereco->value("CG_CODIGO").toString(), "000002");
    // Closing has to leave the object alive: the pointer still owns it and the next lines read it.
    // The client goes back to 0, so a reopened form doesn't start on the previous one.
    f->close();
    EXPECT_FALSE(f->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_EQ(f->CodigoCliente, 0);
    // The form registry is shared by the whole process, so the entry is taken out again for the
    // tests that follow.
    ui::RegisterForms::remove("frmCliEdEntrega");
}

// The address forms have no menu item of their own: the client registry's
// governs them, from the moment they are made and after every state change.
TEST_F(ClientAddressFormsTest, TheClientRegistrysRightsGovernTheAddressForms)
{
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
    exec("insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) values (901, 'CADASTRO', 1)");
    exec("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) values (901, 7, 901)");
    // The client registry's item, a data form as in a fresh database.
    exec(
        "insert into MENUS (ME_REGISTRO, ME_SISTEMA, ME_NOME, ME_NOME_FORM, ME_TIPO) values (901, 'KVMARLO', "
        "'mnuClientes', 'frmCadClient', 1)");
    exec("insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
         "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) values (901, 901, 901, 'S', 'S', "
         "'S', 'S', 'S', 'S', 'N')");
    exec("insert into CLI_EDCOBRANCA (CB_REGISTRO, CFCODIGO, CB_CODIGO) values (60, 8, '000001')");
    // The user, group, menu item and item rights are stored before the session opens for user 7,
    // who gets the rights through group 901.
    test::LoggedUserSession sessao(7);
    installRegistryForms();
    struct Caso {
        const char* direitos;  // GI_INCLUIR, GI_EDITAR, GI_EXCLUIR
        bool incluir, editar, excluir;
    };
    for (const Caso& caso : {Caso{"SSS", true, true, true}, Caso{"NNN", false, false, false},
                             Caso{"SNN", true, false, false}, Caso{"NNS", false, false, true}}) {
        const QString d = QString::fromLatin1(caso.direitos);
        // The three letters are spread over the three columns: SNN allows adding and forbids
        // editing and deleting. The form is made after the update, so it meets the new rights from
        // its start.
        exec(QStringLiteral("update GRUPOUSUARIOSITENS set GI_INCLUIR = '%1', GI_EDITAR = '%2', GI_EXCLUIR = '%3' "
                            "where GI_REGISTRO = 901")
                 .arg(d[0], d[1], d[2]));
        for (const char* nome : {"frmCliEdCobranca", "frmCliEdEntrega", "frmCliEdFaturamento"}) {
            std::unique_ptr<QWidget> w(ui::RegisterForms::create(QString::fromLatin1(nome)));
            auto* f = qobject_cast<ClientAddressForm*>(w.get());
            ASSERT_TRUE(f) << nome;
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            // Client 8 has a collection address and no others. The expected buttons are the same
            // for all three forms, so Editar and Excluir depend on the rights here and not on
            // whether there are rows.
            f->CodigoCliente = 8;
            f->show();
            f->CarregarEnderecos();
            const std::string onde = std::string(nome) + " " + caso.direitos;
            // The first pass checks the buttons as the opened form left them, the second after a
            // state change has recomputed them. A rule that looked at the state alone would switch
            // the buttons on again for NNN.
            for (int vez = 0; vez < 2; ++vez) {
                EXPECT_EQ(test::control<QToolButton>(*f, "TBtnIncluir")->isEnabled(), caso.incluir) << onde;
                EXPECT_EQ(test::control<QToolButton>(*f, "TBtnEditar")->isEnabled(), caso.editar) << onde;
                EXPECT_EQ(test::control<QToolButton>(*f, "TBtnExcluir")->isEnabled(), caso.excluir) << onde;
                // A state change runs the form's own button rules again.
                f->DaSoPadraoStateChange();
            }
        }
    }
    for (const char* nome : {"frmCliEdCobranca", "frmCliEdEntrega", "frmCliEdFaturamento"})
        ui::RegisterForms::remove(QString::fromLatin1(nome));
}

// Adds the postal code database, a second connection on a file under the test's home folder.
class ClientAddressCepTest : public ClientAddressFormsTest {
protected:
    void SetUp() override
    {
        ClientAddressFormsTest::SetUp();
        test::conectarCepDeTeste(home() + "/cep.fdb");
    }
    void TearDown() override
    {
        // Closed before the base tears down, since the file lies in the home folder that the base
        // provides.
        db::closeConnection(kCepConnection);
        ClientAddressFormsTest::TearDown();
    }
};

TEST_F(ClientAddressCepTest, ThePostalCodeFillsTheAddressWhileInsertingAndTheStreetFillsThePostalCode)
{
    auto f = abrir<TfrmCliEdFaturamento>(7);
    f->TBtnIncluirClick();
    test::typeInto(f->edit("DBEdCep"), "01310100");
    test::leaveEdit(f->edit("DBEdCep"));
    EXPECT_EQ(f->edit("DBEdEndereco")->text(), "AV PAULISTA");
    EXPECT_EQ(f->edit("DBEdCidade")->text(), "SAO PAULO");
    EXPECT_EQ(f->QuEndereco->value("CF_BAIRRO").toString(), "BELA VISTA");
    // Cancelling gives the second half a blank record, so the postal code found there can't be
    // left over from the first lookup.
    f->BtnCancelarClick();

    f->TBtnIncluirClick();
    test::typeInto(f->edit("DBEdEndereco"), "AV PAULISTA");
    test::leaveEdit(f->edit("DBEdEndereco"));
    EXPECT_EQ(f->QuEndereco->value("CF_CEP").toString(), "01310100");
    f->BtnGravarClick();

    // Editing: nothing is looked up.
    f->TBtnEditarClick();
    // The postal code is changed on a stored address, and the street saved with it must survive
    // leaving the field.
    test::typeInto(f->edit("DBEdCep"), "99999999");
    test::leaveEdit(f->edit("DBEdCep"));
    EXPECT_EQ(f->edit("DBEdEndereco")->text(), "AV PAULISTA");
}

}  // namespace
}  // namespace kv::registries
