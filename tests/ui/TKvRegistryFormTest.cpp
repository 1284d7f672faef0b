#include "ui/forms/TKvRegistryForm.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/RegistryRecord.h"
#include "ui/TKvQuery.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

namespace kv::ui {
namespace {

// A registry of the pattern over a small table of its own: a four-digit text
// key proposed as the highest plus one, a name, and the duplicate test on
// the connection the test chooses.
class FormCadTeste : public TKvRegistryForm {
public:
    explicit FormCadTeste(const QString& conexaoDuplicidade = {}, bool completo = false,
                          bool auditado = false)
        : TKvRegistryForm(QStringLiteral("frmCadTeste")), conexao_(conexaoDuplicidade)
    {
        auto* layout = new QFormLayout(TaShPadrao);
        codigo = new QLineEdit(TaShPadrao);
        codigo->setObjectName(QStringLiteral("DBEdCodigo"));
        nome = new QLineEdit(TaShPadrao);
        nome->setObjectName(QStringLiteral("DBEdNome"));
        layout->addRow(QStringLiteral("Código"), codigo);
        layout->addRow(QStringLiteral("Nome"), nome);
        const QString select = QStringLiteral("select * from KV_TESTE where CODIGO = :Data1");
        // The audited variant differs only in the query object; statements, binding and saving are
        // the same for both.
        if (auditado) {
            auto* audit = new TKvQuery(select, this);
            audit->Log = true;
            audit->PrimaryKeys = {QStringLiteral("CODIGO")};
            audit->Empresa = QStringLiteral("0001");
            query = audit;
        } else {
            query = new db::DataSet(select, this);
        }
        // Changes stay in memory until the form saves, so a refused save can be repeated and a
        // cancel has nothing to undo in the table.
        query->setCachedUpdates(true);
        query->setInsertSql(QStringLiteral("insert into KV_TESTE (CODIGO, NOME) values (:CODIGO, :NOME)"));
        // The key appears twice: the new value is written, and the OLD_ value finds the row as it
        // was stored.
        query->setModifySql(
            QStringLiteral("update KV_TESTE set CODIGO = :CODIGO, NOME = :NOME where CODIGO = :OLD_CODIGO"));
        query->setDeleteSql(QStringLiteral("delete from KV_TESTE where CODIGO = :OLD_CODIGO"));
        new db::FieldBinder(query, QStringLiteral("CODIGO"), codigo);
        new db::FieldBinder(query, QStringLiteral("NOME"), nome);
        // A key that the numbering does not give out, since the first one proposed is 0001.
        // Looking it up therefore finds no row and leaves the form empty.
        setChaveVazia(QStringLiteral("0000"));
        setChave(Chave::Texto, codigo, QStringLiteral("CODIGO"), 4);
        setPrimeiroCampo(nome);
        setDataSet(query);
        if (completo) {
            adicionarNavegacao();
            adicionarPaginaLista();
        }
        // Comes last, when statements, bindings, key and optional pages are in place, so the form
        // starts open but without a record.
        abrirVazio();
    }

    QLineEdit* codigo = nullptr;
    QLineEdit* nome = nullptr;
    db::DataSet* query = nullptr;
    // What the search returns. It starts as the empty key, the same as a search the user cancels.
    QVariant resultadoPesquisa = QStringLiteral("0000");
    bool proporNaDuplicidade = false;

protected:
    QVariant proporChave() override
    {
        return RegistryRecord::proximaChaveTexto(QStringLiteral("KV_TESTE"), QStringLiteral("CODIGO"), 4);
    }
    bool chaveLivre() override
    {
        Duplicidade teste;
        teste.conexao = conexao_;
        teste.tabela = QStringLiteral("KV_TESTE");
        teste.campo = QStringLiteral("CODIGO");
        // Taken from the record, not from the edit, so it is the padded key that would be stored.
        teste.valor = query->value(QStringLiteral("CODIGO"));
        teste.proporNovaChave = proporNaDuplicidade;
        return testarDuplicidade(teste);
    }
    // Replaces the search window with a fixed answer, so no dialog has to be operated.
    QVariant pesquisar() override { return resultadoPesquisa; }

private:
    QString conexao_;
};

class TKvRegistryFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KV_TESTE (CODIGO VARCHAR(4) NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        configuracaoEmpresa().caption = QStringLiteral("KvMarlo");
    }
    void TearDown() override
    {
        // The form goes first, while the database its data set works on is still there.
        form_.reset();
        // The settings object is shared by the whole program, so the caption must not reach the
        // next test.
        configuracaoEmpresa().caption.clear();
        DatabaseTest::TearDown();
    }

    FormCadTeste& abrir(const QString& conexao = {})
    {
        // The new form is built before the assignment destroys the one held so far, so for a
        // moment a second call has two forms.
        form_ = std::make_unique<FormCadTeste>(conexao);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
        form_->show();
        return *form_;
    }
    // Searches in form_, so a form must have been opened first.
    QToolButton* botao(const char* nome) { return test::control<QToolButton>(*form_, nome); }
    QPushButton* rodape(const char* nome) { return test::control<QPushButton>(*form_, nome); }
    int linhas() { return scalar("SELECT COUNT(*) FROM KV_TESTE").toInt(); }

    std::unique_ptr<FormCadTeste> form_;
};

TEST_F(TKvRegistryFormTest, OpensEmptyAndIncludesWithTheProposedKey)
{
    // The highest key is 4, so the form proposes 0005, although 0001 to 0003 are free: gaps are
    // not filled.
    exec("INSERT INTO KV_TESTE VALUES ('0004', 'QUATRO')");
    FormCadTeste& f = abrir();
    EXPECT_TRUE(f.query->isEmpty());
    EXPECT_FALSE(f.paginaPadrao()->isEnabled());
    EXPECT_EQ(botao("TBtnLocalizar")->text(), " &Localizar ");
    EXPECT_EQ(botao("TBtnIncluir")->toolTip(), "Inclui um Novo Registro");

    botao("TBtnIncluir")->click();
    EXPECT_EQ(f.query->state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.codigo->text(), "0005");
    EXPECT_TRUE(f.paginaPadrao()->isEnabled());
    // While a record is being entered only saving and cancelling are possible; the save below
    // turns these buttons round again.
    for (const char* b : {"TBtnIncluir", "TBtnEditar", "TBtnExcluir", "TBtnLocalizar"})
        EXPECT_FALSE(botao(b)->isEnabled()) << b;
    EXPECT_FALSE(rodape("BtnSair")->isEnabled());
    EXPECT_TRUE(rodape("BtnGravar")->isEnabled());
    EXPECT_TRUE(rodape("BtnCancelar")->isEnabled());

    test::typeInto(f.nome, "CINCO");
    rodape("BtnGravar")->click();
    EXPECT_EQ(scalar("SELECT NOME FROM KV_TESTE WHERE CODIGO = '0005'").toString(), "CINCO");
    EXPECT_EQ(boxes_->count(), 0);
    // After the save the form shows no record and is back to browsing.
    EXPECT_TRUE(f.query->isEmpty());
    EXPECT_TRUE(rodape("BtnSair")->isEnabled());
    EXPECT_FALSE(rodape("BtnGravar")->isEnabled());
    EXPECT_TRUE(botao("TBtnIncluir")->isEnabled());
}

TEST_F(TKvRegistryFormTest, TextKeyIsZeroPaddedOnLeavingItsEdit)
{
    // Blanks around the digits are dropped before padding to four places, so " 12 " gives 0012.
    // Text that is not a number, or no text, gives an empty key and not 0000, which stands for no
    // record.
    const std::pair<const char*, const char*> casos[] = {
        {"7", "0007"}, {" 12 ", "0012"}, {"7A", ""}, {"", ""}};
    for (const auto& [digitado, esperado] : casos)
        EXPECT_EQ(RegistryRecord::chaveTexto(digitado, 4), esperado) << digitado;

    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    test::typeInto(f.codigo, "7");
    f.nome->setFocus();  // leaves the key edit
    // Emitted by hand, so the padding runs even where the test window is not active and moving the
    // focus sends no signal.
    emit f.codigo->editingFinished();
    EXPECT_EQ(f.codigo->text(), "0007");
    // The padded key must reach the record as well as the edit, because the record is what gets
    // saved.
    EXPECT_EQ(f.query->value("CODIGO").toString(), "0007");
}

TEST_F(TKvRegistryFormTest, FirstKeyOfAnEmptyTableAndOfAnUnreadableOne)
{
    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    EXPECT_EQ(f.codigo->text(), "0001");
    // A table that cannot be read is treated like an empty one: the call gives the first key and
    // does not throw.
    EXPECT_EQ(RegistryRecord::proximaChaveTexto("KV_NO_SUCH_TABLE", "CODIGO", 4), "0001");
}

TEST_F(TKvRegistryFormTest, CancelDropsTheNewRecord)
{
    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    test::typeInto(f.nome, "NADA");
    // The name was typed but not saved; cancelling ends the insert and leaves no row behind.
    rodape("BtnCancelar")->click();
    EXPECT_EQ(linhas(), 0);
    EXPECT_FALSE(f.query->isEditing());
    EXPECT_TRUE(rodape("BtnSair")->isEnabled());
}

TEST_F(TKvRegistryFormTest, DeleteAsksWithNoAsDefaultAndOnlyYesDeletes)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    FormCadTeste& f = abrir();

    f.TBtnExcluirClick();  // nothing shown: asks nothing
    EXPECT_EQ(boxes_->count(), 0);

    // Brings the row into the form, since deleting acts on the record shown.
    f.LocalizarRegistro("0001");
    boxes_->reply(MessageButton::No);
    botao("TBtnExcluir")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir este registro?");
    EXPECT_EQ(boxes_->last().defaultButton, MessageButton::No);
    EXPECT_EQ(linhas(), 1);
    // After No the record is still shown, not just still stored.
    EXPECT_FALSE(f.query->isEmpty());

    boxes_->reply(MessageButton::Yes);
    botao("TBtnExcluir")->click();
    EXPECT_EQ(linhas(), 0);
    EXPECT_TRUE(f.query->isEmpty());
}

TEST_F(TKvRegistryFormTest, FailedDeleteKeepsTheRowAndSaysSo)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    exec("CREATE EXCEPTION KV_RECUSA 'recusado'");
    // The trigger refuses any delete in this table, so the question is answered with Yes and the
    // failure comes from the database.
    exec("CREATE TRIGGER KV_TESTE_BD FOR KV_TESTE BEFORE DELETE AS BEGIN EXCEPTION KV_RECUSA; END");
    FormCadTeste& f = abrir();
    f.LocalizarRegistro("0001");
    boxes_->reply(MessageButton::Yes);
    f.TBtnExcluirClick();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().text, "Não foi possível Excluir este registro no momento.");
    EXPECT_EQ(linhas(), 1);
}

TEST_F(TKvRegistryFormTest, RefusedSaveLeavesTheDatabaseAndKeepsTheTypedValues)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    exec("CREATE EXCEPTION KV_RECUSA 'recusado'");
    // Refuses one name only, so the same form can fail first and then succeed with a corrected
    // value.
    exec("CREATE TRIGGER KV_TESTE_BIU FOR KV_TESTE BEFORE INSERT OR UPDATE AS "
         "BEGIN IF (NEW.NOME = 'PROIBIDO') THEN EXCEPTION KV_RECUSA; END");
    FormCadTeste& f = abrir();

    f.TBtnIncluirClick();
    test::typeInto(f.nome, "PROIBIDO");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().text, "Não foi possível Gravar este registro no momento.");
    EXPECT_EQ(linhas(), 1);
    // The failed save leaves the insert open with the typed name and the proposed key 0002, so the
    // user does not have to start again.
    EXPECT_EQ(f.query->state(), db::DataSet::State::Insert);
    EXPECT_EQ(f.nome->text(), "PROIBIDO");
    EXPECT_EQ(f.codigo->text(), "0002");

    // Corrected, the same insert goes through.
    test::typeInto(f.nome, "DOIS");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT NOME FROM KV_TESTE WHERE CODIGO = '0002'").toString(), "DOIS");

    // An edit refused the same way says "alterar" and keeps the edit.
    f.LocalizarRegistro("0001");
    f.TBtnEditarClick();
    EXPECT_FALSE(f.codigo->isEnabled());  // a stored key does not change
    test::typeInto(f.nome, "PROIBIDO");
    f.BtnGravarClick();
    // The message depends on what was being saved: "Gravar" for a new record above, "alterar" for
    // a changed one.
    EXPECT_EQ(boxes_->last().text, "Não foi possível alterar este registro no momento.");
    EXPECT_EQ(scalar("SELECT NOME FROM KV_TESTE WHERE CODIGO = '0001'").toString(), "UM");
    EXPECT_EQ(f.query->state(), db::DataSet::State::Edit);
    EXPECT_EQ(f.nome->text(), "PROIBIDO");
}

TEST_F(TKvRegistryFormTest, AuditRowsCommitAndRollBackWithTheSave)
{
    exec("CREATE EXCEPTION KV_RECUSA 'recusado'");
    exec("CREATE TRIGGER KV_TESTE_BI FOR KV_TESTE BEFORE INSERT AS "
         "BEGIN IF (NEW.NOME = 'PROIBIDO') THEN EXCEPTION KV_RECUSA; END");
    // Built here and not by abrir(), which has no way to ask for the audited query.
    form_ = std::make_unique<FormCadTeste>(QString(), false, true);
    FormCadTeste& f = *form_;
    f.show();
    f.TBtnIncluirClick();
    test::typeInto(f.nome, "PROIBIDO");
    f.BtnGravarClick();
    EXPECT_EQ(linhas(), 0);
    // The refused insert must take its audit entry with it; the corrected one, saved from the same
    // form, leaves both.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG").toInt(), 0);
    test::typeInto(f.nome, "PERMITIDO");
    f.BtnGravarClick();
    EXPECT_EQ(linhas(), 1);
    EXPECT_GT(scalar("SELECT COUNT(*) FROM TABLOG").toInt(), 0);
}

TEST_F(TKvRegistryFormTest, DuplicateKeyStopsTheSaveOnEitherConnection)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    // Opens the same database file a second time, so the duplicate count finds the committed row
    // 0001 through either connection.
    ASSERT_TRUE(db::openConnection(db::kSecondConnection, test::embeddedSettings(databaseFile_)));
    for (const QString conexao : {QString(), QString::fromLatin1(db::kSecondConnection)}) {
        SCOPED_TRACE(conexao.toStdString());
        // Each pass expects exactly one box, so the one from the pass before has to go.
        boxes_->clear();
        FormCadTeste& f = abrir(conexao);
        f.TBtnIncluirClick();
        // Replaces the proposed 0002. The signal below pads the 1 to 0001, the key that is already
        // stored.
        test::typeInto(f.codigo, "1");
        emit f.codigo->editingFinished();
        test::typeInto(f.nome, "OUTRO");
        f.BtnGravarClick();
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
        EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
        EXPECT_EQ(f.query->state(), db::DataSet::State::Insert);
        EXPECT_EQ(f.codigo->text(), "0001");  // this form proposes no new key on a duplicate
        EXPECT_EQ(scalar("SELECT NOME FROM KV_TESTE WHERE CODIGO = '0001'").toString(), "UM");
    }
}

TEST_F(TKvRegistryFormTest, DuplicateProposesTheNextKeyWhereTheFormSaysSo)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    FormCadTeste& f = abrir();
    f.proporNaDuplicidade = true;
    f.TBtnIncluirClick();
    // The key is typed in full, so it needs no padding to match the stored one.
    test::typeInto(f.codigo, "0001");
    f.BtnGravarClick();
    // The highest stored key is 1, so 0002 is proposed. The form stays in the insert: the user
    // sees the new key before saving again.
    EXPECT_EQ(f.codigo->text(), "0002");
    EXPECT_EQ(f.query->state(), db::DataSet::State::Insert);
}

TEST_F(TKvRegistryFormTest, FailingDuplicateCountReportsAndStopsTheSave)
{
    // The second connection is not open: its count cannot run.
    FormCadTeste& f = abrir(QString::fromLatin1(db::kSecondConnection));
    f.TBtnIncluirClick();
    test::typeInto(f.nome, "NOVO");
    f.BtnGravarClick();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // Only the fixed beginning is compared, because the text of the database error follows it.
    EXPECT_TRUE(boxes_->last().text.startsWith(
        "Um erro ocorreu ao pesquisar duplicação de registros!\rDescrição do erro:\r"));
    // A count that fails is treated as a key that is not free, so nothing is written without the
    // test.
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(f.query->state(), db::DataSet::State::Insert);
}

TEST_F(TKvRegistryFormTest, SearchShowsTheChosenRowAndCancelLeavesTheFormEmpty)
{
    exec("INSERT INTO KV_TESTE VALUES ('0003', 'TRES')");
    FormCadTeste& f = abrir();
    f.resultadoPesquisa = QStringLiteral("0003");
    botao("TBtnLocalizar")->click();
    EXPECT_EQ(f.nome->text(), "TRES");
    // Stands for a cancelled search. The record 0003 shown before must leave the form, not stay as
    // if it had been chosen.
    f.resultadoPesquisa = QStringLiteral("0000");
    botao("TBtnLocalizar")->click();
    EXPECT_TRUE(f.query->isEmpty());
}

TEST_F(TKvRegistryFormTest, EnterMovesToTheNextField)
{
    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    f.codigo->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Delivers the key straight to the edit and returns once it is handled, so the focus can be
    // checked on the next line.
    QApplication::sendEvent(f.codigo, &enter);
    EXPECT_EQ(f.focusWidget(), f.nome);
}

// Enter moves on and then runs what the edit does on Enter.
TEST_F(TKvRegistryFormTest, EnterMovesOnAndRunsTheEditsEnterAction)
{
    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    QStringList vistos;
    // Notes which edit holds the focus at the moment the Enter action runs. The entry DBEdNome
    // proves that the focus moved first, and a single entry proves that the action ran once.
    QObject::connect(f.codigo, &QLineEdit::returnPressed, [&] {
        vistos << (f.focusWidget() ? f.focusWidget()->objectName() : QString());
    });
    f.codigo->setFocus();
    // Key_Enter is the key of the number pad; the test above sends Key_Return, so both are
    // covered.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier);
    QApplication::sendEvent(f.codigo, &enter);
    EXPECT_EQ(vistos, QStringList({"DBEdNome"}));  // once, after the focus moved on
}

// A record with a company column is not saved while no company is selected:
// it could never be shown again.
TEST_F(TKvRegistryFormTest, ASaveWithoutACompanyIsRefused)
{
    // Added before the form is opened, because its "select *" takes the columns the table has at
    // that moment.
    exec("ALTER TABLE KV_TESTE ADD CECODEMP VARCHAR(4)");
    FormCadTeste& f = abrir();
    f.TBtnIncluirClick();
    test::typeInto(f.nome, "SEM EMPRESA");
    rodape("BtnGravar")->click();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Nenhuma empresa selecionada. Selecione a empresa antes de gravar."));
    EXPECT_EQ(linhas(), 0);
    // The refusal leaves the insert open, so the same record can be saved once a company is set
    // below.
    EXPECT_TRUE(f.query->isEditing());

    configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
    rodape("BtnGravar")->click();
    // Shared setting again: it is cleared before the checks, so a failing one cannot leave it
    // behind.
    configuracaoEmpresa().CECODEMP.clear();
    // Still the one box from the refusal; the second save reports nothing.
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(linhas(), 1);
}

TEST_F(TKvRegistryFormTest, NavigationButtonsAndTheHiddenListPage)
{
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    exec("INSERT INTO KV_TESTE VALUES ('0002', 'DOIS')");
    form_ = std::make_unique<FormCadTeste>(QString(), true);
    FormCadTeste& f = *form_;
    f.show();
    f.query->close();
    // The form's own statement finds one key at a time, which leaves nothing to move through. This
    // one reads the whole table, in key order, so first and last are UM and DOIS.
    f.query->setSql("select * from KV_TESTE order by CODIGO");
    f.query->open();
    auto* tabs = test::control<QTabWidget>(f, "PaCoPadrao");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), "Visualização Modo Lista");
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_EQ(botao("TBtnProximo")->text(), "P&róximo");
    botao("TBtnUltimo")->click();
    EXPECT_EQ(f.nome->text(), "DOIS");
    botao("TBtnPrimeiro")->click();
    EXPECT_EQ(f.nome->text(), "UM");
    f.TBtnEditarClick();
    // Moving to another record in the middle of an edit is blocked.
    EXPECT_FALSE(botao("TBtnProximo")->isEnabled());
    EXPECT_FALSE(tabs->isTabVisible(1));
}

TEST_F(TKvRegistryFormTest, RightsOffKeepTheirButtonsOff)
{
    FormCadTeste& f = abrir();
    users::Rights r;
    // Excluir is the one right left out. The button must stay off through each state the form
    // takes: empty, with a record shown, and while editing.
    r.Incluir = r.Editar = r.Localizar = true;
    f.setDireitos(r);
    EXPECT_FALSE(botao("TBtnExcluir")->isEnabled());
    exec("INSERT INTO KV_TESTE VALUES ('0001', 'UM')");
    f.LocalizarRegistro("0001");
    EXPECT_FALSE(botao("TBtnExcluir")->isEnabled());
    f.TBtnEditarClick();
    EXPECT_FALSE(botao("TBtnExcluir")->isEnabled());
    EXPECT_FALSE(test::control<QToolButton>(f, "sbVerLog")->isVisible());
}

// A form that follows its data set's state, as the address and contact forms
// do; its destructor marks when its own members are gone.
class FormQueSegueOEstado : public FormCadTeste {
public:
    // Static, because they are read after the form itself is gone; the constructor resets them for
    // each new form.
    static inline bool destruido = false;
    static inline bool ouviuDepois = false;
    FormQueSegueOEstado()
    {
        destruido = ouviuDepois = false;
        // A derived destructor runs before those of its bases, but a connection with this as
        // context lasts until QObject's own destructor. A data set closed in between could still
        // call the lambda, and ouviuDepois records that.
        connect(query, &db::DataSet::stateChanged, this, [] { ouviuDepois = ouviuDepois || destruido; });
    }
    ~FormQueSegueOEstado() override { destruido = true; }
};

TEST_F(TKvRegistryFormTest, ADerivedFormNeverHearsTheCloseOfItsDestruction)
{
    {
        FormQueSegueOEstado f;
        f.show();
        // The data set must be open here, otherwise destruction would have nothing to close and
        // the test would prove nothing.
        ASSERT_TRUE(f.query->isOpen());
    }
    EXPECT_TRUE(FormQueSegueOEstado::destruido);
    EXPECT_FALSE(FormQueSegueOEstado::ouviuDepois);
}

}  // namespace
}  // namespace kv::ui
