/*
 * Drives the outgoing operation, incoming operation and buyer forms through their click handlers
 * and named controls, then compares control text, the form's data set and the rows in the
 * database. The fixture seeds one nature, one type and one division, sets company 0001 before a
 * form opens, and owns the forms a test opens. A test fills an edit and then emits editingFinished
 * by hand, since the lookups are expected to follow from that signal. Message boxes are read back
 * from boxes_. Modal dialogs are answered by a driver, which has to be installed before the click
 * that opens them.
 */
#include "PartyMaskCases.h"
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/ApplicationTitle.h"
#include "platform/gui/ModalRunner.h"
#include "registries/LinkLookup.h"
#include "registries/OperationRules.h"
#include "registries/forms/TfrmCadCompradores.h"
#include "registries/forms/TfrmCadOpEntrada.h"
#include "registries/forms/TfrmCadOpSaida.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfgpPesqQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace kv::registries {
namespace {

using State = db::DataSet::State;

// A reference returned by abrir stays valid until forms_ is cleared, which TearDown does for a
// test that has not done it itself.
class OperationFormsTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the inserts below run through the exec it provides.
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        // This caption is what later checks expect on boxes that carry the company's name, as
        // opposed to those that carry applicationTitle().
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // Keys differ from codes in these rows: nature 5102 has key 3 and type 0012 has key 4. A
        // check that finds 3 or 4 in a column therefore proves that the code was translated and
        // not copied.
        exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) VALUES (3, '5102', 'VENDA')");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (4, '0001', '0012', "
             "'BOLETO')");
        exec("INSERT INTO DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) VALUES ('0001', 2, 'LOJA')");
    }
    void TearDown() override
    {
        // The forms are destroyed while the configuration and the database are still in place, so
        // no form outlives the state it was opened on.
        forms_.clear();
        // configuracaoEmpresa() hands out one shared object by reference. Assigning a fresh one
        // drops the caption, the company and the entries a test put in codigos, so the next test
        // does not inherit them.
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    // Creates and shows a form with the insert, edit, delete and search rights. VisualizaLog is
    // not set here, and the audit test relies on that when it expects the log button to be hidden.
    template <typename Form> Form& abrir()
    {
        auto* form = new Form;
        // forms_ deletes the form through its unique_ptr. If the form also deleted itself on
        // close, it would be destroyed twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        forms_.emplace_back(form);
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form->setDireitos(r);
        // isVisible() on a child is true only while its window is shown, so the visibility checks
        // in the tests depend on this call.
        form->show();
        return *form;
    }
    static QLineEdit* edit(QWidget& f, const char* nome) { return test::control<QLineEdit>(f, nome); }
    // setText does not raise editingFinished, so the signal is emitted directly. This runs the
    // leave handling without any real change of focus.
    static void sair(QLineEdit* e) { emit e->editingFinished(); }
    std::vector<std::unique_ptr<QWidget>> forms_;
};

TEST(OperationRulesTest, CodesAndSequences)
{
    // Typed text and the four-digit operation code expected for it. Surrounding blanks do not
    // count, so " 12 " gives 0012, while text without a number falls back to the first code, 0001.
    const std::pair<const char*, const char*> codigos[] = {
        {"1", "0001"}, {" 12 ", "0012"}, {"abc", "0001"}, {"", "0001"}, {"0007", "0007"}};
    for (const auto& [digitado, esperado] : codigos)
        EXPECT_EQ(OperationRules::codigoOperacao(digitado), esperado) << digitado;
    // Type codes are padded the same way but have no first code to fall back on: empty text stays
    // empty, and "x" counts as zero and gives 0000.
    EXPECT_EQ(OperationRules::codigoTipo("12"), "0012");
    EXPECT_EQ(OperationRules::codigoTipo(""), "");
    EXPECT_EQ(OperationRules::codigoTipo("x"), "0000");
    // Each half of a double code is padded to three digits on its own, so 12.3 becomes 012.003. A
    // mask left blank on both sides gives 000.000 and not an empty text.
    EXPECT_EQ(LinkLookup::codigoDuplo("12.3"), "012.003");
    EXPECT_EQ(LinkLookup::codigoDuplo("   .   "), "000.000");
    // Null, an empty string and 0 pass together with 5, so the sequence may be left out. The loop
    // after this one holds the outer edges: -1 and 6 already fail.
    for (const QVariant& v : {QVariant(), QVariant(0), QVariant(5), QVariant(QString())})
        EXPECT_TRUE(OperationRules::sequenciaCarimboValida(v)) << v.toString().toStdString();
    for (const QVariant& v : {QVariant(-1), QVariant(6), QVariant(7)})
        EXPECT_FALSE(OperationRules::sequenciaCarimboValida(v)) << v.toInt();
}

TEST_F(OperationFormsTest, IntegrationDefaultsFollowTheConfiguration)
{
    // The loop only updates this row, so it has to exist before the first case runs.
    exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP) VALUES (1, '0001')");
    struct Caso {
        const char* vendasFin;  // nullptr: null
        // State of the integration box before the insert click; only the null cases make a
        // difference with it.
        bool marcadoAntes;
        bool integra;
        const char* naNota;  // nullptr: null
    };
    // With 1, 2 or 3 configured the insert click turns the unchecked box on, and the note column
    // gets N for 1 and S for 2 and 3. With null the box stays as it was: unchecked leaves the note
    // column null, checked gives S.
    const Caso casos[] = {{"1", false, true, "N"},
                          {"2", false, true, "S"},
                          {"3", false, true, "S"},
                          {nullptr, false, false, nullptr},
                          {nullptr, true, true, "S"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vendasFin ? c.vendasFin : "null");
        // The value is bound and not written into the SQL text, so an empty QVariant stores NULL
        // in the column.
        insert("UPDATE CODIGOS SET CO_VENDASFIN = ? WHERE CO_REGISTRO = 1",
               {c.vendasFin ? QVariant(QString(c.vendasFin)) : QVariant()});
        // Each case opens its own form after the update, so nothing a form read for the previous
        // case can leak into this one.
        auto& f = abrir<TfrmCadOpSaida>();
        test::control<QCheckBox>(f, "ChIntegra")->setChecked(c.marcadoAntes);
        f.TBtnIncluirClick();
        EXPECT_EQ(test::control<QCheckBox>(f, "ChIntegra")->isChecked(), c.integra);
        EXPECT_EQ(test::control<QGroupBox>(f, "RgIntegraNaNota")->isVisible(), c.integra);
        EXPECT_EQ(f.QuOpSaida->value("OD_INTEGRANANOTA").isNull(), c.naNota == nullptr);
        if (c.naNota)
            EXPECT_EQ(f.QuOpSaida->value("OD_INTEGRANANOTA").toString(), c.naNota);
        // Turning the box off must give N and hide the group from either state. In the first null
        // case the box is already off, so setChecked emits no toggled signal and the N must have
        // been there since the insert click.
        test::control<QCheckBox>(f, "ChIntegra")->setChecked(false);
        EXPECT_EQ(f.QuOpSaida->value("OD_INTEGRA").toString(), "N");
        EXPECT_FALSE(test::control<QGroupBox>(f, "RgIntegraNaNota")->isVisible());
        // Destroys this case's form before the next update. The reference f points into it and
        // must not be used after this line.
        forms_.clear();
    }
}

// The steps build on each other and cannot be reordered freely: the save in the middle stores code
// 0001, which is what makes the later insert offer 0002 and turns a typed 1 into a duplicate.
TEST_F(OperationFormsTest, OutgoingCodesLinksAndSave)
{
    auto& f = abrir<TfrmCadOpSaida>();
    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEdOD_CODIGO")->text(), "0001");
    test::typeInto(edit(f, "DBEdOD_DESCRICAO"), "VENDA NORMAL");

    // An unknown nature clears its column silently; a known one stores its key.
    edit(f, "MaNO_REGISTRO")->setText("9999");
    sair(edit(f, "MaNO_REGISTRO"));
    EXPECT_TRUE(f.QuOpSaida->value("NO_REGISTRO").isNull());
    EXPECT_EQ(boxes_->count(), 0);
    // CFOP1 writes to NO_REGISTRO1, a column of its own beside the NO_REGISTRO just cleared. The
    // expected 3 is the key seeded for nature 5102.
    edit(f, "CFOP1")->setText("5102");
    sair(edit(f, "CFOP1"));
    EXPECT_EQ(f.QuOpSaida->value("NO_REGISTRO1").toInt(), 3);
    EXPECT_EQ(test::control<QLabel>(f, "LbCFOP1")->text(), "VENDA");

    // "12" is looked up as "0012"; an unknown type says so.
    edit(f, "MaTP_REGISTRO")->setText("12");
    sair(edit(f, "MaTP_REGISTRO"));
    EXPECT_EQ(edit(f, "MaTP_REGISTRO")->text(), "0012");
    EXPECT_EQ(f.QuOpSaida->value("TP_REGISTRO").toInt(), 4);
    // This comes after a successful lookup that stored key 4, so the null check below shows that a
    // failed lookup removes the earlier key and does not leave it behind the new text.
    edit(f, "MaTP_REGISTRO")->setText("77");
    sair(edit(f, "MaTP_REGISTRO"));
    EXPECT_EQ(boxes_->last().text, "Tipo não encontrado.");
    EXPECT_EQ(boxes_->last().caption, applicationTitle());  // the plain message dialog
    EXPECT_TRUE(f.QuOpSaida->value("TP_REGISTRO").isNull());
    // The account lookup reports through a different box than the type lookup: a warning that
    // bears the company caption from SetUp.
    edit(f, "EdConta")->setText("5");
    sair(edit(f, "EdConta"));
    EXPECT_EQ(boxes_->last().text, "Conta não encontrada.");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Warning);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // For a division the rejected code is also wiped from the edit, so the 2 entered next starts
    // from an empty field.
    edit(f, "mkeDivisao")->setText("8");
    sair(edit(f, "mkeDivisao"));
    EXPECT_EQ(boxes_->last().text, "Código não encontrado!");
    EXPECT_EQ(edit(f, "mkeDivisao")->text(), "");
    edit(f, "mkeDivisao")->setText("2");
    sair(edit(f, "mkeDivisao"));
    EXPECT_EQ(test::control<QLabel>(f, "LbDivisao")->text(), "LOJA");

    // A stamp sequence outside 0 to 5 blocks the save.
    test::typeInto(edit(f, "DBEdOD_SEQCARIMBO1"), "7");
    // Counted right before the save, so the next check proves that the refused save raises exactly
    // one box.
    const int antes = boxes_->count();
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().text, "Valor inválido. Informe um numero de 1 a 5");
    // The record is still being inserted after the refusal, so correcting the one bad field is
    // enough for the second save to store everything entered above.
    EXPECT_EQ(f.QuOpSaida->state(), State::Insert);
    // Emptying the field is accepted, and the row read back further down holds NULL for it and not
    // 0.
    test::typeInto(edit(f, "DBEdOD_SEQCARIMBO1"), "");
    f.BtnGravarClick();
    // A successful save leaves the data set without a row. That is why the result is read with SQL
    // and the form is later brought back to the record by its key.
    EXPECT_TRUE(f.QuOpSaida->isEmpty());
    EXPECT_EQ(
        scalar("SELECT NO_REGISTRO1 FROM OPSAIDA WHERE OD_CODIGO = '0001' AND CECODEMP = '0001'").toInt(), 3);
    EXPECT_TRUE(scalar("SELECT OD_SEQCARIMBO1 FROM OPSAIDA WHERE OD_CODIGO = '0001'").isNull());
    const int chave = scalar("SELECT OD_REGISTRO FROM OPSAIDA WHERE OD_CODIGO = '0001'").toInt();

    // Browsing shows the stored keys as codes.
    f.LocalizarRegistro(chave);
    EXPECT_EQ(edit(f, "CFOP1")->text(), "5102");
    EXPECT_EQ(edit(f, "mkeDivisao")->text(), "2");

    // The next code, and a duplicate proposes a free one.
    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEdOD_CODIGO")->text(), "0002");
    test::typeInto(edit(f, "DBEdOD_CODIGO"), "1");
    // For the save below to be refused, the typed 1 has to count as the stored 0001, in line with
    // codigoOperacao, which turns "1" into "0001".
    sair(edit(f, "DBEdOD_CODIGO"));
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    // The refusal also replaces the typed code with a free one. It appears as a plain 2 here,
    // while the insert click showed 0002.
    EXPECT_EQ(edit(f, "DBEdOD_CODIGO")->text(), "2");
    EXPECT_EQ(f.QuOpSaida->state(), State::Insert);
}

TEST_F(OperationFormsTest, IncomingDefaultsCodesAndLinkMessages)
{
    // The two halves of the expense code are stored as the separate numbers 12 and 3, so the text
    // 012.003 has to be split again before key 8 can be found.
    exec("INSERT INTO DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) VALUES (8, '0001', 12, 3, "
         "'FRETE')");
    auto& f = abrir<TfrmCadOpEntrada>();
    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEd_Cod")->text(), "0001");
    // Both flags start as N and not as null, and the save below writes that default to the table
    // without the user touching the box.
    EXPECT_EQ(f.QuOpEntrada->value("OE_INTEGRA").toString(), "N");
    EXPECT_EQ(f.QuOpEntrada->value("OE_ALTERA_VALOR_COMPRA").toString(), "N");

    // On this form an unknown main nature is announced, whereas the outgoing form just clears its
    // column. The CFOP1 lookup that follows stays silent on both.
    edit(f, "mkeNatOp")->setText("9999");
    sair(edit(f, "mkeNatOp"));
    EXPECT_EQ(boxes_->last().text, "Natureza de Operação inexistente.");
    // This baseline serves the steps down to the emptied expense: none of them may raise a box.
    const int antes = boxes_->count();
    edit(f, "CFOP1")->setText("9999");
    sair(edit(f, "CFOP1"));
    EXPECT_EQ(boxes_->count(), antes);  // silent
    edit(f, "mkeDespesa")->setText("12.3");
    sair(edit(f, "mkeDespesa"));
    EXPECT_EQ(edit(f, "mkeDespesa")->text(), "012.003");
    EXPECT_EQ(f.QuOpEntrada->value("DS_REGISTRO").toInt(), 8);
    // Emptying the edit is a valid way to remove the link, so the key goes back to null and nobody
    // is asked.
    edit(f, "mkeDespesa")->clear();
    sair(edit(f, "mkeDespesa"));
    EXPECT_TRUE(f.QuOpEntrada->value("DS_REGISTRO").isNull());
    EXPECT_EQ(boxes_->count(), antes);
    // The expense is entered once more because the browse check after the save expects to find it
    // stored.
    edit(f, "mkeDespesa")->setText("12.3");
    sair(edit(f, "mkeDespesa"));
    edit(f, "mkeTipo")->setText("12");  // looked up as typed: no match
    sair(edit(f, "mkeTipo"));
    EXPECT_EQ(boxes_->last().text, "Tipo inexistente.");
    // The code has to be typed with all four digits here; the outgoing form completes 12 to 0012
    // by itself.
    edit(f, "mkeTipo")->setText("0012");
    sair(edit(f, "mkeTipo"));
    EXPECT_EQ(f.QuOpEntrada->value("TP_REGISTRO").toInt(), 4);
    test::typeInto(edit(f, "DBEdOE_DESCRICAO"), "COMPRA");
    f.BtnGravarClick();
    EXPECT_TRUE(f.QuOpEntrada->isEmpty());
    EXPECT_EQ(scalar("SELECT OE_INTEGRA FROM OPENTRADA WHERE OE_CODIGO = '0001'").toString(), "N");

    // The next code is the highest plus one; editing keeps the owning company.
    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEd_Cod")->text(), "0002");
    // Leaves the insert without storing anything, so the table still holds a single row and the
    // queries below need no WHERE.
    f.BtnCancelarClick();
    const int chave = scalar("SELECT OE_REGISTRO FROM OPENTRADA").toInt();
    f.LocalizarRegistro(chave);
    EXPECT_EQ(edit(f, "mkeDespesa")->text(), "012.003");
    // The active company changes while a row of 0001 is on screen. If the save wrote the active
    // company into the row, the check on CECODEMP would read 0002.
    configuracaoEmpresa().CECODEMP = "0002";
    f.TBtnEditarClick();
    test::typeInto(edit(f, "DBEdOE_DESCRICAO"), "COMPRA 2");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT CECODEMP FROM OPENTRADA").toString(), "0001");
    EXPECT_EQ(scalar("SELECT OE_DESCRICAO FROM OPENTRADA").toString(), "COMPRA 2");
}

TEST_F(OperationFormsTest, BuyersNumberedPerCompanyWithTheGeneratorKey)
{
    // Code 1 is taken in company 0002. The new buyer of 0001 is still offered 1, and saving it is
    // no duplicate, because codes are unique per company.
    exec("INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (90, '0002', 1, "
         "'OUTRA')");
    auto& f = abrir<TfrmCadCompradores>();
    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEdCodigo")->text(), "1");  // the other company's code does not count
    EXPECT_FALSE(test::control<QCheckBox>(f, "DBChGerencia")->isChecked());
    EXPECT_EQ(f.QuCompradores->value("CO_GERENCIA").toString(), "N");
    test::typeInto(edit(f, "DBEdNome"), "PEDRO");
    // Letters are dropped and the digits and hyphen stay, so 12A-b leaves 12-. The e-mail field
    // below keeps its letters but turns them to lower case.
    test::typeInto(edit(f, "DBEdit5"), "12A-b");
    EXPECT_EQ(edit(f, "DBEdit5")->text(), "12-");
    test::typeInto(edit(f, "DBEdEmail"), "Pedro@X.com");
    EXPECT_EQ(edit(f, "DBEdEmail")->text(), "pedro@x.com");

    // Fourteen ones have the right length but fail the check digits: the first weighted sum is 58,
    // 58 mod 11 is 3, and 11 - 3 asks for an 8 where the number has a 1.
    test::typeInto(edit(f, "DbEdFo_Cnpj"), "11111111111111");
    sair(edit(f, "DbEdFo_Cnpj"));
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido.");
    // With this setting the same number leads to a question and not to a plain refusal. The answer
    // has to be given before sair, because the box is raised while the signal is being handled.
    configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", "S");
    boxes_->reply(MessageButton::Yes);
    sair(edit(f, "DbEdFo_Cnpj"));
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido. Deseja Continuar ?.");

    // After the Yes the invalid CNPJ no longer stands in the way of the save.
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM COMPRADORES WHERE CECODEMP = '0001' AND CO_CODIGO = 1").toInt(),
              1);
    // The test never enters a key, so a value above 0 was assigned when the buyer was saved.
    EXPECT_GT(scalar("SELECT CO_REGISTRO FROM COMPRADORES WHERE CO_DESCRICAO = 'PEDRO'").toInt(), 0);

    f.TBtnIncluirClick();
    EXPECT_EQ(edit(f, "DBEdCodigo")->text(), "2");
    // Overwrites the offered 2 with the code just stored. The refusal must put 2 back in the field
    // and keep the record in insert, so a further save could go through.
    test::typeInto(edit(f, "DBEdCodigo"), "1");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    EXPECT_EQ(boxes_->last().caption, "Supervisor");
    EXPECT_EQ(f.QuCompradores->state(), State::Insert);
    EXPECT_EQ(f.QuCompradores->value("CO_CODIGO").toInt(), 2);
}

TEST_F(OperationFormsTest, BuyerChangesAreAuditedAndVerLogFollowsTheRight)
{
    auto& f = abrir<TfrmCadCompradores>();
    // Visibility is asked relative to the form, so the result depends on the button and its
    // parents inside the form and not on the window being on screen.
    auto* verLog = test::control<QToolButton>(f, "sbVerLog");
    EXPECT_FALSE(verLog->isVisibleTo(&f));  // without the VisualizaLog right
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
    // Rights can be set again on an open form, and the button has to follow at once.
    f.setDireitos(r);
    EXPECT_TRUE(verLog->isVisibleTo(&f));

    f.TBtnIncluirClick();
    test::typeInto(edit(f, "DBEdNome"), "PEDRO");
    f.BtnGravarClick();
    const int chave = scalar("SELECT CO_REGISTRO FROM COMPRADORES WHERE CO_DESCRICAO = 'PEDRO'").toInt();
    // The key becomes part of the text searched for in the log, so going on without a real one
    // would only produce misleading failures.
    ASSERT_GT(chave, 0);
    // The log identifies the record by the text CO_REGISTRO= followed by the key, and exactly one
    // insert entry may exist for it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TABLOG WHERE OPERACAO = 'I' AND CHAVE_PRIMARIA = 'CO_REGISTRO=" +
                     QString::number(chave) + "'")
                  .toInt(),
              1);
    EXPECT_EQ(scalar("SELECT VALOR_NOVO FROM CAMPLOG WHERE CAMPO = 'CO_DESCRICAO'").toString(), "PEDRO");
    // The entry carries the buyer's code and the company; an edit of the
    // shown buyer is logged under his code too.
    EXPECT_EQ(scalar("SELECT TB_CODIGO || '|' || EMPRESA FROM TABLOG").toString(), "1|0001");
    f.LocalizarRegistro(chave);
    f.TBtnEditarClick();
    test::typeInto(edit(f, "DBEdNome"), "PEDRO II");
    f.BtnGravarClick();
    EXPECT_EQ(scalar("SELECT TB_CODIGO FROM TABLOG WHERE OPERACAO = 'U'").toString(), "1");

    f.LocalizarRegistro(chave);
    QString titulo;
    // Takes the user's place in the modal log window: it notes the title and answers Rejected, so
    // the click below returns and does not wait for input.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        return QDialog::Rejected;
    });
    verLog->click();
    // The driver holds a reference to the local titulo, so it is removed before the test ends.
    ModalRunner::setDriver({});
    EXPECT_TRUE(titulo.startsWith("Análise de Log")) << titulo.toStdString();
}

// What one run of the generic search showed, and the row chosen in it.
struct Vista {
    // Title, table, company and registration form as the search window held them; cadastro is
    // empty when the search names no registration form.
    QString titulo, tabela, empresa, cadastro;
    int grade = 0;
    QStringList linhas;  // the chosen column of every row listed
};

// Answers the next searches: records what each shows and chooses the row
// whose `campo` is `valor`.
void responder(Vista& vista, const QString& campo, const QVariant& valor)
{
    // campo and valor are captured by copy because the driver outlives this call. vista is
    // captured by reference, so the caller has to keep it alive until the driver is replaced.
    ModalRunner::setDriver([&vista, campo, valor](QDialog& dialog) {
        // The cast is not checked at run time, so this driver belongs only around an action whose
        // dialog is a TfgpPesqQ.
        auto& busca = static_cast<ui::TfgpPesqQ&>(dialog);
        busca.show();
        busca.SpBtPesquisaClick();
        vista.titulo = busca.windowTitle();
        vista.tabela = busca.Tabela;
        vista.empresa = busca.Empresa;
        vista.cadastro = busca.FormCadastro;
        vista.grade = busca.grid()->CodGrid();
        db::DataSet& q = *busca.query();
        // Reading the list leaves the cursor past the last row. The locate below moves it to the
        // wanted row, and the double click then takes that row as the choice.
        for (q.first(); !q.eof(); q.next())
            vista.linhas << q.value(campo).toString();
        // If the row is not listed the dialog is rejected, so the form receives no choice in place
        // of a wrong one.
        if (!q.locate(campo, valor))
            return int(QDialog::Rejected);
        busca.DBGrid1DblClick();
        return int(QDialog::Accepted);
    });
}

TEST_F(OperationFormsTest, SearchesRunTheNamedPresetsOfTheirEntities)
{
    // Buyers and both kinds of operation get one row in company 0001 and one in 0002. A list that
    // shows only the first key proves that the search filters by company.
    exec("INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (21, '0001', 1, "
         "'ANA')");
    exec("INSERT INTO COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) VALUES (22, '0002', 1, "
         "'OUTRA')");
    exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO) VALUES (31, '0001', '0001', "
         "'VENDA')");
    exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO) VALUES (32, '0002', '0001', "
         "'OUTRA')");
    exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES (41, '0001', '0001', "
         "'COMPRA')");
    exec("INSERT INTO OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO) VALUES (42, '0002', '0001', "
         "'OUTRA')");
    exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) VALUES (5, '0002', '0013', "
         "'OUTRO')");
    // The case for this table expects the keys 1, 2 and 7, so two types are present before this
    // one is added.
    exec("INSERT INTO ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO) VALUES (7, 'ENTRADA', "
         "'E')");

    // All cases work on these same three forms, so their order matters: a link case may depend on
    // the insert that an earlier case started.
    auto& compradores = abrir<TfrmCadCompradores>();
    auto& saida = abrir<TfrmCadOpSaida>();
    auto& entrada = abrir<TfrmCadOpEntrada>();
    struct Caso {
        const char* nome;
        std::function<void()> abrir;
        const char* campo;  // the column the row is chosen by
        QVariant valor;
        const char* titulo;
        const char* tabela;
        int grade;
        const char* cadastro;
        QStringList linhas;
        std::function<QString()> resultado;  // what the form shows of the choice
        const char* esperado;
    };
    // For each search: the click that opens it, the row to pick, what the window must show, and
    // the text the form must hold once the choice is made.
    const Caso casos[] = {
        {"Localizar buyers",
         [&] { compradores.TBtnLocalizarClick(); },
         "CO_REGISTRO",
         21,
         "Compradores",
         "Compradores",
         13,
         "",
         {"21"},
         [&] { return compradores.QuCompradores->value("CO_DESCRICAO").toString(); },
         "ANA"},
        {"Localizar outgoing",
         [&] { saida.TBtnLocalizarClick(); },
         "OD_REGISTRO",
         31,
         "Operação Mercantil",
         "OpSaida",
         19,
         "",
         {"31"},
         [&] { return saida.QuOpSaida->value("OD_DESCRICAO").toString(); },
         "VENDA"},
        {"Localizar incoming",
         [&] { entrada.TBtnLocalizarClick(); },
         "OE_REGISTRO",
         41,
         "Operação de Entrada",
         "OpEntrada",
         15,
         "",
         {"41"},
         [&] { return entrada.QuOpEntrada->value("OE_DESCRICAO").toString(); },
         "COMPRA"},
        {"nature link",
         [&] {
             // Starts the insert that the outgoing type link in the next case also writes into.
             saida.TBtnIncluirClick();
             test::control<QToolButton>(saida, "spbCFOP1")->click();
         },
         "NO_REGISTRO",
         3,
         "Natureza de Operação",
         "NATUREZAOPE",
         17,
         "TfrmCadNfop",
         {"3"},
         [&] { return edit(saida, "CFOP1")->text(); },
         "5102"},
        {"outgoing type link, the company's types",
         [&] { test::control<QToolButton>(saida, "SpTP_REGISTRO")->click(); },
         "TP_REGISTRO",
         4,
         "Tipos",
         "Tipos",
         39,
         "TfrmTipos",
         {"4"},
         [&] { return edit(saida, "MaTP_REGISTRO")->text(); },
         "0012"},
        {"incoming type link, every company's types",
         [&] {
             // Starts the insert shared with the stock movement case. The type list is not limited
             // to the company here: key 5 belongs to 0002 and is both listed and chosen, while the
             // outgoing form lists 4 alone.
             entrada.TBtnIncluirClick();
             test::control<QToolButton>(entrada, "SpTipo")->click();
         },
         "TP_REGISTRO",
         5,
         "Tipos",
         "Tipos",
         39,
         "TfrmTipos",
         {"4", "5"},
         [&] { return edit(entrada, "mkeTipo")->text(); },
         "0013"},
        {"stock movement type link",
         [&] { test::control<QToolButton>(entrada, "sbEMT_REGISTRO")->click(); },
         "EMT_REGISTRO",
         7,
         "Tipo de Movimentação",
         "ESTOQUE_MOVIMENTO_TIPO",
         29,
         "",
         {"1", "2", "7"},
         [&] { return test::control<QLabel>(entrada, "LbEMT_REGISTRO")->text(); },
         "ENTRADA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh record for each case, because the driver appends to linhas and would otherwise
        // mix the rows of two searches.
        Vista vista;
        responder(vista, c.campo, c.valor);
        c.abrir();
        // The driver refers to vista, which ends with this pass of the loop, so it is removed
        // first.
        ModalRunner::setDriver({});
        // Only the end of the title is compared, which leaves room for a prefix before the
        // entity's name.
        EXPECT_TRUE(vista.titulo.endsWith(c.titulo)) << vista.titulo.toStdString();
        EXPECT_EQ(vista.tabela.toUpper(), QString(c.tabela).toUpper());
        EXPECT_EQ(vista.grade, c.grade);
        EXPECT_EQ(vista.cadastro, c.cadastro);
        QStringList linhas = vista.linhas;
        // Sorting as text makes the check independent of the order in the grid; the expected lists
        // are written in that same order.
        linhas.sort();
        EXPECT_EQ(linhas, c.linhas);
        EXPECT_EQ(c.resultado(), c.esperado);
    }
}

TEST_F(OperationFormsTest, IncomingStockMovementTypeIsStoredByKeyAndUnknownOnesClearSilently)
{
    exec("INSERT INTO ESTOQUE_MOVIMENTO_TIPO (EMT_DESCRICAO, EMT_TIPO, EMT_MOVIMENTA_ESTOQUE) VALUES "
         "('AJUSTE', 'A', 'S')");
    // The insert names no key, so the number the table assigned is read back and used for the rest
    // of the test.
    const int tipo =
        scalar("SELECT EMT_REGISTRO FROM ESTOQUE_MOVIMENTO_TIPO WHERE EMT_DESCRICAO = 'AJUSTE'").toInt();
    ASSERT_GT(tipo, 0);  // the database numbers a type typed without one

    auto& f = abrir<TfrmCadOpEntrada>();
    f.TBtnIncluirClick();
    test::typeInto(edit(f, "DBEdOE_DESCRICAO"), "COMPRA");
    edit(f, "DBEdEMT_REGISTRO")->setText("99");
    sair(edit(f, "DBEdEMT_REGISTRO"));
    EXPECT_TRUE(f.QuOpEntrada->value("EMT_REGISTRO").isNull());
    EXPECT_EQ(boxes_->count(), 0);
    // This edit takes the key itself and not a separate code; the label beside it supplies the
    // description.
    edit(f, "DBEdEMT_REGISTRO")->setText(QString::number(tipo));
    sair(edit(f, "DBEdEMT_REGISTRO"));
    EXPECT_EQ(test::control<QLabel>(f, "LbEMT_REGISTRO")->text(), "AJUSTE");
    f.BtnGravarClick();
    const int chave = scalar("SELECT OE_REGISTRO FROM OPENTRADA WHERE OE_DESCRICAO = 'COMPRA'").toInt();
    EXPECT_EQ(
        scalar("SELECT EMT_REGISTRO FROM OPENTRADA WHERE OE_REGISTRO = " + QString::number(chave)).toInt(),
        tipo);
    // Loading the record again shows that edit and label are rebuilt from the stored key and are
    // not just left over from typing.
    f.LocalizarRegistro(chave);
    EXPECT_EQ(edit(f, "DBEdEMT_REGISTRO")->text(), QString::number(tipo));
    EXPECT_EQ(test::control<QLabel>(f, "LbEMT_REGISTRO")->text(), "AJUSTE");
}

TEST_F(OperationFormsTest, BuyerDocumentsPostalCodeAndPhoneGoThroughTheirMasks)
{
    auto& f = abrir<TfrmCadCompradores>();
    f.TBtnIncluirClick();
    test::typeInto(edit(f, "DBEdNome"), "PEDRO");
    // Control names paired with their columns. What the shared helper stores through them shows in
    // the SELECT further down, after the CNPJ.
    const char* const nomes[3][2] = {
        {"DBEDFo_CPF", "CO_CPF"}, {"DBEdCep", "CO_CEP"}, {"DBEdFone", "CO_FONE"}};
    test_masks::digitarPelasMascaras(f, *f.QuCompradores, nomes);
    // Leaving the field checks the CPF, and 52998224725 passes: its first weighted sum is 295, 295
    // mod 11 is 9, and 11 - 9 gives the tenth digit, 2.
    sair(edit(f, "DBEDFo_CPF"));
    EXPECT_EQ(boxes_->count(), 0);

    // The CNPJ is typed as 14 digits and shown punctuated once left.
    QLineEdit* cnpj = edit(f, "DbEdFo_Cnpj");
    EXPECT_EQ(cnpj->inputMask(), "00.000.000/0000-00;_");
    // The focus event is sent by hand, so the change to the plain 14-digit mask does not depend on
    // the window system giving this window the focus.
    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(cnpj, &entra);
    EXPECT_EQ(cnpj->inputMask(), "00000000000000;_");
    test::typeInto(cnpj, "11222333000181");
    // This CNPJ passes its check, so leaving raises no box and the punctuated mask returns.
    sair(cnpj);
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(cnpj->inputMask(), "00.000.000/0000-00;_");
    EXPECT_EQ(cnpj->displayText(), "11.222.333/0001-81");
    f.BtnGravarClick();
    // The columns hold bare characters. The punctuation seen on screen belongs to the masks and
    // never reaches the table.
    EXPECT_EQ(scalar("SELECT CO_CNPJ || '|' || CO_CPF || '|' || CO_CEP || '|' || CO_FONE FROM COMPRADORES")
                  .toString(),
              "11222333000181|52998224725|01310100|001133334444");

    // A stored 15-character CNPJ with a leading zero shows its 14 digits.
    exec("UPDATE COMPRADORES SET CO_CNPJ = '011222333000181'");
    f.LocalizarRegistro(scalar("SELECT CO_REGISTRO FROM COMPRADORES").toInt());
    EXPECT_EQ(cnpj->displayText(), "11.222.333/0001-81");
    EXPECT_EQ(edit(f, "DBEdCep")->displayText(), "01310-100");
}

}  // namespace
}  // namespace kv::registries
