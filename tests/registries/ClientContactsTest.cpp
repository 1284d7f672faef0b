/*
 * Drives the real client form against a test database and checks what its contacts, notes and
 * history parts store and show again. The fixture builds the company settings and row first, then
 * the form; the tests type through its helpers, save with BtnGravarClick and compare the result by
 * SQL or through the form's own data sets. Windows that would wait for a user are answered by a
 * driver given to ModalRunner before the click that opens them. One group of plain checks calls
 * the ClientContacts rules directly and needs neither form nor database.
 */
#include "registries/ClientContacts.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/ClientContactsPanel.h"
#include "registries/forms/ClientHistoryPanel.h"
#include "registries/forms/TfrmCadClient.h"
#include "registries/forms/TfrmCadObsCliente.h"
#include "registries/forms/TfrmPesqCliObs.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TKvPanelFerramentas.h"
#include "users/TConfigModulos.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace kv::registries {
namespace {

class ClientContactsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        // The company code has to match the CECODEMP set above; the carrier link inserted by a
        // later test uses the same '0001'.
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
    }
    void TearDown() override
    {
        // The drivers capture locals of the test body by reference, and those are gone by now, so
        // the driver is cleared before anything else is torn down.
        ModalRunner::setDriver({});
        // Destroys the form while the database fixture is still up; left to the member's
        // destructor, it would outlive DatabaseTest::TearDown.
        form_.reset();
        // The settings object is shared beyond this fixture, so it goes back to its defaults for
        // the next test.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // A saved client with the given key (a company, no postal-code question).
    void novoCliente(int& chave)
    {
        // Leaves the form inserting with the fields typed. Nothing is stored until the caller runs
        // BtnGravarClick, yet the key is already known and handed out through chave.
        auto& f = *form_;
        f.TBtnIncluirClick();
        chave = f.chaveEmMaos();
        // Each new client its own document: a registered one is refused.
        const char* const documentos[] = {"12345678000195", "11444777000161", "11222333000181"};
        // The index wraps after three clients: calls 0, 1 and 2 take different documents, and a
        // fourth in the same test would repeat the first.
        test::typeInto(test::control<QLineEdit>(f, "DBEdCNPJ"), documentos[novos_++ % 3]);
        test::typeInto(test::control<QLineEdit>(f, "DBEdCL_RAZAO"), "ACME LTDA");
        test::typeInto(test::control<QLineEdit>(f, "DBEdCL_INSC"), "ISENTO");
        test::typeInto(test::control<QLineEdit>(f, "DBEdCL_CEP"), "01001000");
    }
    // Starts at 0 for every test, since the framework builds a new fixture object each time.
    int novos_ = 0;
    // Types a contact's cells as the grid would.
    void contato(const QString& nome, const QString& telefone = {})
    {
        // Adds a row, fills it through the grid's model and leaves the grid, which is the step
        // that drops a row without a name. An empty argument leaves its cell untouched instead of
        // writing an empty text.
        ClientContactsPanel& p = *form_->PaContatos;
        p.pfContatos->bbIncluirClick();
        auto* m = p.gridContatos->model();
        // recNo counts from 1 and model rows from 0, so the second contact has recNo 2 and sits in
        // row 1.
        const int linha = p.QuContatos->recNo() - 1;
        if (!nome.isEmpty())
            EXPECT_TRUE(m->setData(m->index(linha, 0), nome, Qt::EditRole));
        if (!telefone.isEmpty())
            EXPECT_TRUE(m->setData(m->index(linha, 1), telefone, Qt::EditRole));
        p.gridContatosExit();
    }
    QString contatosDe(int chave)
    {
        // The inner select fixes the order before list() joins the rows. Without coalesce a null
        // phone would make the whole entry null and list() would skip that contact; with it, JOSE
        // without a phone reads "JOSE/".
        return scalar(QString("select list(CC_NOME || '/' || coalesce(CC_TEL, ''), ',') from (select * from "
                              "CLICONTATOS where CFCODIGO = %1 order by CC_REGISTRO)")
                          .arg(chave))
            .toString();
    }
    std::unique_ptr<TfrmCadClient> form_;
};

TEST_F(ClientContactsTest, ContactsTypedForANewClientAreStoredUnderItsKeyAndKeptWhenItIsEdited)
{
    auto& f = *form_;
    EXPECT_FALSE(f.PaContatos->pfContatos->isEnabled());  // browsing: no contact editing
    int chave = 0;
    novoCliente(chave);
    EXPECT_TRUE(f.PaContatos->pfContatos->isEnabled());
    contato("MARIA", "01133334444");
    contato("");  // no name: dropped when the grid is left
    contato("JOSE");
    // Three rows were added, but the nameless one is already gone before the save.
    EXPECT_EQ(f.PaContatos->QuContatos->recordCount(), 2);
    f.BtnGravarClick();
    EXPECT_EQ(contatosDe(chave), "MARIA/01133334444,JOSE/");

    // A carrier link of the client survives an edit of the client row.
    exec("insert into TRANSPORTADORA (TR_REGISTRO, TR_CODIGO, TR_NOME) values (5, 5, 'RAPIDO')");
    exec(QString("insert into CLIENTES_X_TRANSP (CECODEMP, CFCODIGO, TR_REGISTRO) values ('0001', %1, 5)")
             .arg(chave));
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.PaContatos->QuContatos->recordCount(), 2);
    f.TBtnEditarClick();
    contato("ANA");
    test::typeInto(test::control<QLineEdit>(f, "DBEdCL_RAZAO"), "ACME SA");
    f.BtnGravarClick();
    EXPECT_EQ(contatosDe(chave), "MARIA/01133334444,JOSE/,ANA/");
    // Exactly one row shows that saving neither removed the link nor doubled it.
    EXPECT_EQ(
        scalar(QString("select count(*) from CLIENTES_X_TRANSP where CFCODIGO = %1").arg(chave)).toInt(), 1);
    EXPECT_EQ(scalar(QString("select CL_RAZAO from CLIENTES where CFCODIGO = %1").arg(chave)).toString(),
              "ACME SA");
}

TEST_F(ClientContactsTest, SendFlagsToggleOnlyWhileTheContactIsTypedAndBirthDatesMustBeDates)
{
    auto& f = *form_;
    int chave = 0;
    novoCliente(chave);
    ClientContactsPanel& p = *f.PaContatos;
    p.pfContatos->bbIncluirClick();
    auto* m = p.gridContatos->model();
    // Columns used here: 0 is the name, 4 the birth date, 5 the boleto flag and 6 the fatura flag.
    const QModelIndex boleto = m->index(0, 5);
    EXPECT_EQ(p.QuContatos->value("CC_ENVIARBOLETO").toString(), "N");
    p.gridContatosCellClick(boleto);
    EXPECT_EQ(p.QuContatos->value("CC_ENVIARBOLETO").toString(), "S");
    p.gridContatosCellClick(boleto);
    EXPECT_EQ(p.QuContatos->value("CC_ENVIARBOLETO").toString(), "N");
    EXPECT_FALSE(m->flags(boleto) & Qt::ItemIsEditable);  // toggled by clicks, never typed

    EXPECT_TRUE(m->setData(m->index(0, 4), "25/12/1980", Qt::EditRole));
    EXPECT_FALSE(m->setData(m->index(0, 4), "31/02/1980", Qt::EditRole));
    EXPECT_EQ(boxes_->last().text, "Data Inválida!");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // The refused 31/02 leaves the earlier accepted date in place.
    EXPECT_EQ(p.QuContatos->value("CC_DATANASC").toDate(), QDate(1980, 12, 25));
    // The name must be there before the grid is left, or the row would be dropped together with
    // its flags and date.
    EXPECT_TRUE(m->setData(m->index(0, 0), "ANA", Qt::EditRole));
    p.gridContatosCellClick(m->index(0, 6));
    p.gridContatosExit();
    // Shown but not being typed: a click changes nothing.
    p.gridContatosCellClick(m->index(0, 6));
    // Had the second click counted, the flag would be back to "N".
    EXPECT_EQ(p.QuContatos->value("CC_ENVIARFATURA").toString(), "S");
    f.BtnGravarClick();
    // The boleto flag was clicked twice and ends at N, the fatura flag counted one click and ends
    // at S, and the date follows.
    EXPECT_EQ(
        scalar(QString("select CC_ENVIARBOLETO || CC_ENVIARFATURA || CC_DATANASC from CLICONTATOS where "
                       "CFCODIGO = %1")
                   .arg(chave))
            .toString(),
        "NS1980-12-25");
}

TEST(ClientContactRules, BirthDateTexts)
{
    // An accepted text may still carry a null date: a blank field means no birth date, while a
    // refused text gives no value at all.
    struct Caso {
        const char* texto;
        bool aceito;
        QDate data;
    };
    // Day comes before month, so 01/02/2000 is 1 February. The blank mask with its slashes counts
    // as empty, and 29/02/2001 fails because 2001 is no leap year.
    for (const Caso& c : {Caso{"01/02/2000", true, QDate(2000, 2, 1)}, Caso{"  /  /    ", true, QDate()},
                          Caso{"", true, QDate()}, Caso{"29/02/2001", false, {}}, Caso{"abc", false, {}}}) {
        const auto d = ClientContacts::dataNascimento(c.texto);
        EXPECT_EQ(d.has_value(), c.aceito) << c.texto;
        // Reading an empty optional is undefined, so the date is compared only when there is one.
        if (d)
            EXPECT_EQ(*d, c.data) << c.texto;
    }
    EXPECT_EQ(ClientContacts::alternarEnvio("S"), "N");
    EXPECT_EQ(ClientContacts::alternarEnvio(""), "S");
    EXPECT_EQ(ClientContacts::alternarEnvio("x"), "S");
}

TEST_F(ClientContactsTest, NotesMemoLinesAreCutTo70)
{
    auto& f = *form_;
    int chave = 0;
    novoCliente(chave);
    f.MeObs->setPlainText(QString(80, 'A') + "\n\nfim");
    f.BtnGravarClick();
    // Each memo line is a row: 80 letters are stored as 70, the blank line as a row of length 0,
    // and "fim" as 3. A blank line stored as null would vanish from list() and give "70,3".
    EXPECT_EQ(scalar(QString("select list(char_length(CLO_DESCRICAO), ',') from (select * from CLI_OBS where "
                             "CFCODIGO = %1 order by CLO_REGISTRO)")
                         .arg(chave))
                  .toString(),
              "70,0,3");
    f.LocalizarRegistro(chave);
    EXPECT_EQ(f.MeObs->toPlainText(), QString(70, 'A') + "\n\nfim");
}

TEST_F(ClientContactsTest, HistoryListsNewestFirstAndOutlivesTheSave)
{
    auto& f = *form_;
    int chave = 0;
    novoCliente(chave);
    f.BtnGravarClick();
    exec("insert into CLASS_OBSCLIENTE values (1, 'VISITA')");
    exec(QString("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, CLASS_OBSCLIENTE_REGISTRO, "
                 "HISTREDUZIDO, OBSERVACAO) values (%1, 1, '2026-01-10', '08:00:00', 1, 'ANTIGA', 'a')")
             .arg(chave));
    exec(QString(
             "insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HORA, HISTREDUZIDO, OBSERVACAO) values "
             "(%1, 2, '2026-02-10', '09:30:00', 'NOVA', 'texto novo')")
             .arg(chave));
    // The notes were inserted by SQL behind the form, so the client is located again to load them.
    f.LocalizarRegistro(chave);
    db::DataSet& h = *f.TabHistoricos->cdsObsCliente;
    ASSERT_EQ(h.recordCount(), 2);
    h.first();
    EXPECT_EQ(h.value("HISTREDUZIDO").toString(), "NOVA");
    EXPECT_EQ(h.value("DataHora").toString(), "10/02/2026 09:30:00");
    EXPECT_EQ(f.TabHistoricos->DBMemo1->toPlainText(), "texto novo");
    h.next();
    EXPECT_EQ(h.value("TipoObs").toString(), "VISITA");

    // The notes form opens on the selected note, only while editing.
    EXPECT_FALSE(f.TabHistoricos->BtnAnotacoes->isEnabled());
    f.TBtnEditarClick();
    EXPECT_TRUE(f.TabHistoricos->BtnAnotacoes->isEnabled());
    // Starts at -1 so that a notes form that never opened cannot pass for one with no rows.
    int mostradas = -1;
    ModalRunner::setDriver([&](QDialog& d) {
        if (auto* notas = qobject_cast<TfrmCadObsCliente*>(&d)) {
            mostradas = notas->cdsObsCliente->recordCount();
            EXPECT_EQ(notas->CodigoCliente, chave);
            notas->TBtnIncluirClick();
            notas->DBEdHISTREDUZIDO->setText("TERCEIRA");
            // The value also goes straight into the data set, so the saved text does not depend on
            // how the edit passes on a text set by code.
            notas->cdsObsCliente->setValue("HISTREDUZIDO", "TERCEIRA");
            notas->BtnGravarClick();
        }
        return int(QDialog::Accepted);
    });
    f.TabHistoricos->BtnAnotacoesClick();
    // The history cursor stands on the older note after next(), so one of the two existing notes
    // is shown.
    EXPECT_EQ(mostradas, 1);
    EXPECT_EQ(h.recordCount(), 3);  // refreshed after the notes form closed
    f.BtnGravarClick();

    // After the save the form is empty, the history still shows that client.
    EXPECT_TRUE(f.QuClientes->isEmpty());
    EXPECT_EQ(f.TabHistoricos->cdsObsCliente->recordCount(), 3);
}

TEST_F(ClientContactsTest, SearchByNotesStartsOnTheShownClientAndShowsTheOneChosen)
{
    auto& f = *form_;
    int primeiro = 0;
    novoCliente(primeiro);
    f.BtnGravarClick();
    int segundo = 0;
    novoCliente(segundo);
    f.BtnGravarClick();
    exec(QString("insert into OBSCLIENTE (CFCODIGO, OBS_REGISTRO, DATA, HISTREDUZIDO) values (%1, 1, "
                 "current_date, 'HOJE')")
             .arg(segundo));
    f.LocalizarRegistro(segundo);
    QString reduzido;
    int listados = -1;
    ModalRunner::setDriver([&](QDialog& d) {
        auto* p = qobject_cast<TfrmPesqCliObs*>(&d);
        if (!p)
            return int(QDialog::Rejected);
        // Read while the dialog is open, for checking after the click returns.
        reduzido = p->edtCliente->text();
        listados = p->cdsClientes->recordCount();
        return int(QDialog::Accepted);
    });
    f.TabHistoricos->Office97Button1Click();
    // The second client has key 2, shown padded with zeros to five digits.
    EXPECT_EQ(reduzido, "00002");
    EXPECT_EQ(listados, 1);
    EXPECT_EQ(f.QuClientes->value("CFCODIGO").toInt(), segundo);
}

// Pictures of the client form's pages while a client is typed (KV_SHOTS names the folder).
TEST_F(ClientContactsTest, PicturesOfThePagesWhileEditing)
{
    auto& f = *form_;
    int chave = 0;
    novoCliente(chave);
    contato("MARIA", "01133334444");
    f.MeObs->setPlainText("Cliente desde 2020");
    auto* paginas = test::control<QTabWidget>(f, "PaCoPadrao");
    ASSERT_NE(paginas, nullptr);
    for (int i = 0; i < paginas->count(); ++i) {
        paginas->setCurrentIndex(i);
        // Without a folder the first page already ends the test as skipped, which is why the last
        // shot's result needs no check.
        if (!test::takeShot(f, QString("cliente-pagina-%1").arg(i)))
            GTEST_SKIP() << "KV_SHOTS not set";
    }
    // The history page sits in a tab widget nested inside this page, so the outer page is selected
    // first and the inner one after it.
    paginas->setCurrentWidget(f.TabSheet4);
    auto* notas = f.TabSheet4->findChild<QTabWidget*>();
    ASSERT_NE(notas, nullptr);
    notas->setCurrentWidget(f.TabHistoricos);
    test::takeShot(f, "cliente-historicos");
}

}  // namespace
}  // namespace kv::registries
