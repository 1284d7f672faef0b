/*
 * Exercises the supplier form from insert to delete: field defaults, document checks, contacts,
 * bank accounts, products, moving titles, logging and rights. Each test works the real widgets,
 * queues answers for the message boxes before the action that raises them, and then compares the
 * form with the database. Contacts, accounts and products are held by the form until the supplier
 * is saved, so several tests check the tables both before and after the save. Dialogs are filled
 * by a driver that ModalRunner calls in place of a user.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "registries/SupplierProducts.h"
#include "db/Transaction.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/TFProFor.h"
#include "registries/forms/TFrmTrocaFornecedorTitulos.h"
#include "registries/forms/TfrmCadFornecedor.h"
#include "registries/forms/TfrmFornContas.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <memory>

namespace kv::registries {
namespace {

// Starts with no suppliers, one company, one bank and a visible form with the main rights. Global
// state changed here, apart from the module settings, is put back in TearDown.
class SupplierFormTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        // Suppliers live under company 0009 and products under 0003, while the current company is
        // 0001. A query that used the wrong one of the three would find nothing or store the wrong
        // code.
        c.EM_FORNECEDORCOD = QStringLiteral("0009");
        c.EM_PRODUTOCOD = QStringLiteral("0003");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into BANCOS (BC_CODIGO, BC_DESCRICAO) values (341, 'ITAU')");
        form_ = std::make_unique<TfrmCadFornecedor>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        // Set after show(), since the form may load its own rights on being shown and would
        // overwrite these.
        form_->setDireitos(r);
        form_->setPermissaoContas(true);
    }
    void TearDown() override
    {
        // Drivers capture test locals by reference, so the driver is removed before the form and
        // the database go.
        ModalRunner::setDriver({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }
    QComboBox* combo(const char* nome) { return test::control<QComboBox>(*form_, nome); }
    QTableWidget* grade(const char* nome) { return test::control<QTableWidget>(*form_, nome); }
    void clicar(const char* nome) { test::control<QToolButton>(*form_, nome)->click(); }
    // Writes the row directly, past the form's checks, so several suppliers may share the one
    // document 12345678000195. The trade name is built from the key: key 8 gives "F8".
    void fornecedor(int chave, const char* reduzido)
    {
        insert(
            "insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_TIPO, FO_STATUS, FO_CNPJ, FO_EST, "
            "FO_FANTASIA) values (?, '0009', ?, 'J', 'A', '12345678000195', 'SP', ?)",
            {chave, reduzido, QStringLiteral("F%1").arg(chave)});
    }
    // Each dialog the form opens is handed to `preencher`, which returns its result.
    void dialogos(std::function<int(QDialog&)> preencher) { ModalRunner::setDriver(std::move(preencher)); }
    std::unique_ptr<TfrmCadFornecedor> form_;
};

TEST_F(SupplierFormTest, NewSupplierIsSavedWithTheContactsTypedBeforeItHadAKey)
{
    fornecedor(30, "00012");
    auto& f = *form_;
    f.TBtnIncluirClick();
    // The suggestion is the highest reduced code plus one, keeping five digits: 00012 gives 00013.
    EXPECT_EQ(edit("DBEdFO_REDUZIDO")->text(), "00013");
    EXPECT_TRUE(edit("DBEdFO_REDUZIDO")->isEnabled());
    auto* paginas = test::control<QTabWidget>(f, "PaCoPadrao");
    // The products page and TabSheet2 stay hidden while the new supplier has no key.
    EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(f.tsProdutos)));
    EXPECT_FALSE(paginas->isTabVisible(paginas->indexOf(f.TabSheet2)));
    // A short code is padded with zeros on leaving the edit, so 7 becomes 00007, and the suggested
    // 00013 is given up.
    test::typeInto(edit("DBEdFO_REDUZIDO"), "7");
    test::leaveEdit(edit("DBEdFO_REDUZIDO"));
    EXPECT_EQ(edit("DBEdFO_REDUZIDO")->text(), "00007");
    test::typeInto(edit("DBEdFO_RAZAO"), "ACME COMERCIO LTDA");
    test::leaveEdit(edit("DBEdFO_RAZAO"));
    // An empty trade name is filled with the first word of the company name.
    EXPECT_EQ(edit("DBEdFO_FANTASIA")->text(), "ACME");
    // There is no supplier key yet, so the contact rows wait in the grid and receive the key
    // during the save.
    f.pfContatosIncluir->click();
    grade("gridContatos")->item(0, 0)->setText("ANA");
    f.pfContatosIncluir->click();
    grade("gridContatos")->item(1, 0)->setText("BIA");
    grade("gridContatos")->item(1, 4)->setText("01/05/1990");
    f.MeObs->setPlainText("linha 1\nlinha 2");

    // State and document are both missing here. The first box names the state, which fixes the
    // order of the checks.
    combo("DBCoBoFO_EST")->setEditText("");
    f.BtnGravarClick();  // the state before the empty document
    EXPECT_EQ(boxes_->last().text, "O Estado deve ser informado!!!");
    combo("DBCoBoFO_EST")->setEditText("SP");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CNPJ em branco.");
    // The one row is supplier 30 from the start of the test, so neither refused save wrote
    // anything.
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES").toInt(), 1);

    test::typeInto(edit("DBEdCNPJ"), "11.222.333/0001-81");
    test::leaveEdit(edit("DBEdCNPJ"));
    // Punctuation is stripped on leaving, leaving the 14 digits that are stored and compared.
    EXPECT_EQ(edit("DBEdCNPJ")->text(), "11222333000181");
    f.BtnGravarClick();
    EXPECT_FALSE(f.QuFornecedores->isEditing());
    // The pieces are key 31 (one after 30), company 0009, code 00007, type J, status A and the
    // bare document. The company is the one configured for suppliers, not the current 0001.
    EXPECT_EQ(scalar("select CFCODIGO || CECODEMP || FO_REDUZIDO || FO_TIPO || FO_STATUS || FO_CNPJ from "
                     "FORNECEDORES where FO_RAZAO = 'ACME COMERCIO LTDA'")
                  .toString(),
              "31000900007JA11222333000181");
    // The inner query sorts the names first, because list() by itself promises no order.
    EXPECT_EQ(
        scalar("select list(FC_NOME) from (select FC_NOME from FORCONTATOS where CFCODIGO = 31 order by "
               "FC_NOME)")
            .toString(),
        "ANA,BIA");
    EXPECT_EQ(scalar("select FC_DATANASC from FORCONTATOS where FC_NOME = 'BIA'").toDate(),
              QDate(1990, 5, 1));
    // The notes are stored one row per line of text, so two lines give two rows.
    EXPECT_EQ(scalar("select count(*) from FOR_OBS where CFCODIGO = 31").toInt(), 2);
    EXPECT_EQ(f.QuFornecedores->isEmpty(), true);  // the form is empty after the save

    // A second supplier with the same reduced code is refused.
    f.TBtnIncluirClick();
    test::typeInto(edit("DBEdFO_REDUZIDO"), "00007");
    // A valid document that no other row holds, so the repeated reduced code is the one thing left
    // to refuse.
    test::typeInto(edit("DBEdCNPJ"), "11444777000161");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "Código já cadastrado.");
    // A refused save leaves the record in editing, so the user can correct it without losing what
    // was typed.
    EXPECT_TRUE(f.QuFornecedores->isEditing());
}

TEST_F(SupplierFormTest, CityFillsTheMunicipalityOnlyWhenOneMatches)
{
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3548500, 'SANTOS')");
    // Two municipalities share this name under different codes, so the name alone cannot decide
    // between them.
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (3300100, 'BOM JESUS')");
    exec("insert into CODMUN (MU_CODIGOMUNICIPIO, MU_DESCRICAO) values (4102000, 'BOM JESUS')");
    exec("insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BRA', 'BRASIL')");
    auto& f = *form_;
    f.TBtnIncluirClick();
    struct Caso {
        const char* cidade;
        const char* codigo;
    };
    // The order matters: "santos" fills 3548500 first, so the blank expected next also proves that
    // an ambiguous or unknown city clears the earlier code.
    for (const Caso& c : {Caso{"santos", "3548500"}, Caso{"BOM JESUS", ""}, Caso{"NENHUMA", ""}}) {
        test::typeInto(edit("DBEdFO_CIDADE"), c.cidade);
        test::leaveEdit(edit("DBEdFO_CIDADE"));
        EXPECT_EQ(edit("DBEdMU_CODIGOMUNICIPIO")->text(), c.codigo) << c.cidade;
    }
    // A code is unique where the name was not, so the lookup in this direction can fill both city
    // and state.
    test::typeInto(edit("DBEdMU_CODIGOMUNICIPIO"), "4102000");
    test::leaveEdit(edit("DBEdMU_CODIGOMUNICIPIO"));
    EXPECT_EQ(edit("DBEdFO_CIDADE")->text(), "BOM JESUS");
    EXPECT_EQ(combo("DBCoBoFO_EST")->currentText(), "PR");
    // No municipality has code 99, so leaving the edit raises the box instead of filling anything.
    test::typeInto(edit("DBEdMU_CODIGOMUNICIPIO"), "99");
    test::leaveEdit(edit("DBEdMU_CODIGOMUNICIPIO"));
    EXPECT_EQ(boxes_->last().text, "Código inválido");
    test::typeInto(edit("DBEdFO_PAIS"), "XYZ");
    test::leaveEdit(edit("DBEdFO_PAIS"));
    EXPECT_EQ(boxes_->last().text, "Sigla inválida");
}

TEST_F(SupplierFormTest, DocumentChecksOnLeavingTheEdit)
{
    fornecedor(30, "00012");
    auto& f = *form_;
    f.TBtnIncluirClick();
    // Five digits are too few for a CNPJ, and the length is tested before the check digits, so the
    // message speaks of an incomplete number.
    test::typeInto(edit("DBEdCNPJ"), "12345");
    test::leaveEdit(edit("DBEdCNPJ"));
    EXPECT_EQ(boxes_->last().text, "CNPJ incompleto, favor preencher corretamente.");
    // The length is right but the check digits are not: the base 123456780001 takes 95, not 00.
    test::typeInto(edit("DBEdCNPJ"), "12345678000100");
    test::leaveEdit(edit("DBEdCNPJ"));
    EXPECT_EQ(boxes_->last().text, "CNPJ inválido.");
    // Stored under the registry company with the same digits.
    test::typeInto(edit("DBEdCNPJ"), "12.345.678/0001-95");
    test::leaveEdit(edit("DBEdCNPJ"));
    // Supplier 30 holds the same digits without punctuation, so the comparison must be made on the
    // stripped value.
    EXPECT_EQ(boxes_->last().text, "CNPJ já cadastrado.");

    // Index 1 is the natural person. It changes the label to C.P.F., shows the personal group and
    // makes the checks below use the CPF wording.
    combo("dbcbTipo")->setCurrentIndex(1);
    EXPECT_EQ(test::control<QLabel>(f, "lbDBEdCNPJ")->text(), "C.P.F.");
    EXPECT_TRUE(test::control<QWidget>(f, "gbPessoaFisica")->isVisible());
    test::typeInto(edit("DBEdCNPJ"), "");
    f.BtnGravarClick();
    EXPECT_EQ(boxes_->last().text, "CPF em branco.");

    // A client of any company with the document: the indicator and the offer.
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CPF, CL_RAZAO, CL_CIDADE, CL_EST) values (40, '0005', "
         "'12345678909', 'JOAO DA SILVA', 'SANTOS', 'RJ')");
    // The client belongs to company 0005, which is neither the current company nor the supplier
    // one, so finding it shows that the search is not limited by company.
    exec("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) values (40, 3, 'MARIA')");
    // The answer is queued first because the question comes up inside leaveEdit.
    boxes_->reply(MessageButton::Yes);
    test::typeInto(edit("DBEdCNPJ"), "123.456.789-09");
    test::leaveEdit(edit("DBEdCNPJ"));
    EXPECT_EQ(boxes_->last().text,
              "Foi encontrado um cliente com o mesmo CPF!\rDeseja importar seus dados ?");
    EXPECT_FALSE(test::control<QLabel>(f, "lbClienteCadastrado")->isHidden());
    // The import fills the form at once, before any save: the city in its edit and the client's
    // contact as a grid row.
    EXPECT_EQ(edit("DBEdFO_CIDADE")->text(), "SANTOS");
    EXPECT_EQ(grade("gridContatos")->rowCount(), 1);
    f.BtnGravarClick();
    // One row is expected from the join: the bare CPF, the client's state RJ, type F and the
    // contact stored under the new supplier's key.
    EXPECT_EQ(scalar("select F.FO_CPF || F.FO_EST || F.FO_TIPO || C.FC_NOME from FORNECEDORES F join "
                     "FORCONTATOS C on C.CFCODIGO = "
                     "F.CFCODIGO")
                  .toString(),
              "12345678909RJFMARIA");
}

// The save stops on a refused document, whether its edit was left (its box
// shown) or not; with invalid documents accepted, only a Yes lets it through.
TEST_F(SupplierFormTest, ARefusedDocumentStopsTheSaveAndOnlyAYesLetsItThrough)
{
    fornecedor(30, "00012");  // holds 12345678000195
    struct Caso {
        const char* documento;
        // Leaving the edit runs the document check once by itself. Without it, the save is the
        // first to look at the document.
        bool sair;  // the edit is left before the save
        // When false, a bad document is refused outright. When true, the user is asked and the
        // answer decides.
        bool aceitaInvalido;
        MessageButton resposta;
        const char* mensagem;
        bool gravado;
    };
    // The first three cases answer Yes and are still refused, because their box is a plain
    // message. The last four ask a question: No stops the save and Yes lets it through, both for
    // wrong check digits and for a duplicate.
    const Caso casos[] = {
        {"12345678000100", true, false, MessageButton::Yes, "CNPJ inválido.", false},
        {"12345678000100", false, false, MessageButton::Yes, "CNPJ inválido.", false},
        {"12.345.678/0001-95", false, false, MessageButton::Yes, "CNPJ já cadastrado.", false},
        {"12345678000100", false, true, MessageButton::No, "CNPJ inválido. Deseja Continuar ?.", false},
        {"12345678000195", true, true, MessageButton::No, "CNPJ já cadastrado, deseja continuar?", false},
        {"12345678000100", false, true, MessageButton::Yes, "CNPJ inválido. Deseja Continuar ?.", true},
        {"12345678000195", true, true, MessageButton::Yes, "CNPJ já cadastrado, deseja continuar?", true},
    };
    auto& f = *form_;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.documento) + (c.sair ? " saindo" : "") + (c.aceitaInvalido ? " aceita" : ""));
        // Supplier 30 must survive, since the duplicate cases depend on its document.
        exec("delete from FORNECEDORES where CFCODIGO <> 30");
        // A plain assignment would build the new answerer while the old one still existed.
        // Resetting first ends the old one before its successor is created.
        boxes_.reset();  // no answer is left over from the case before
        boxes_ = std::make_unique<test::ScriptedAnswerer>();
        configuracaoEmpresa().codigos.insert("CO_CONSISTECNPJ", c.aceitaInvalido ? "S" : "N");
        f.TBtnIncluirClick();
        // A case may ask both on leaving the edit and on saving, so the same answer is queued
        // several times.
        for (int i = 0; i < 6; ++i)
            boxes_->reply(c.resposta);
        test::typeInto(edit("DBEdFO_REDUZIDO"), "00020");
        test::typeInto(edit("DBEdFO_RAZAO"), "ACME LTDA");
        combo("DBCoBoFO_EST")->setEditText("SP");
        test::typeInto(edit("DBEdCNPJ"), c.documento);
        if (c.sair)
            test::leaveEdit(edit("DBEdCNPJ"));
        // Counted after the edit was left, so the later comparison proves that the save itself
        // raised a box and that the one from leaving is not taken for it.
        const int antes = boxes_->count();
        f.BtnGravarClick();
        EXPECT_EQ(scalar("select count(*) from FORNECEDORES where CFCODIGO <> 30").toInt(), c.gravado ? 1 : 0);
        if (c.gravado) {
            EXPECT_FALSE(f.QuFornecedores->isEditing());
            continue;
        }
        ASSERT_GT(boxes_->count(), antes);
        EXPECT_EQ(boxes_->last().text, c.mensagem);
        EXPECT_TRUE(f.QuFornecedores->isEditing());
        // The refused record is still being edited. Cancelling it lets the next case begin its own
        // insert.
        f.BtnCancelarClick();
    }
}

TEST_F(SupplierFormTest, DeleteIsRefusedByRelatedRowsAndOffersInactivationForOrders)
{
    fornecedor(5, "00005");
    fornecedor(6, "00006");
    // A single note is enough to block the delete of supplier 6, whereas the purchase order of
    // supplier 5 leads to the offer to inactivate.
    exec("insert into FOR_OBS (CFCODIGO, FOO_DESCRICAO) values (6, 'nota')");
    exec("insert into ORDCOMPRA (OC_CODIGO, CFCODIGO) values (1, 5)");
    auto& f = *form_;
    f.LocalizarRegistro(6);
    f.ExcluirClick();
    EXPECT_EQ(boxes_->last().text,
              "Existem lançamentos relacionados com esse fornecedor.\r\n Exclusão não permitida.");
    // This box uses the upper-cased caption, unlike others that show "KvMarlo" as configured.
    EXPECT_EQ(boxes_->last().caption, "KVMARLO");
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES where CFCODIGO = 6").toInt(), 1);

    f.LocalizarRegistro(5);
    // The same supplier is tried twice, first with No and then with Yes. After No the record stays
    // loaded, so the second attempt needs no new search.
    boxes_->reply(MessageButton::No);
    f.ExcluirClick();
    EXPECT_EQ(boxes_->last().text,
              "Este Fornecedor não poderá ser Excluido, por estar relacionado com outros "
              "processos Deseja Inativar esse Fornecedor ?");
    EXPECT_EQ(scalar("select FO_STATUS from FORNECEDORES where CFCODIGO = 5").toString(), "A");
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("select FO_STATUS from FORNECEDORES where CFCODIGO = 5").toString(), "I");
    // Once inactivated, the supplier leaves the form just as after a save.
    EXPECT_TRUE(f.QuFornecedores->isEmpty());

    // With no related rows the form goes straight to its ordinary confirmation, and Yes removes
    // the row.
    fornecedor(7, "00007");
    f.LocalizarRegistro(7);
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(boxes_->last().text, "Deseja excluir o registro ?");
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES where CFCODIGO = 7").toInt(), 0);
}

TEST_F(SupplierFormTest, TitlesAloneAreOfferedForMovingBeforeTheDelete)
{
    fornecedor(5, "00005");
    fornecedor(8, "00008");
    // Titles are the sole relation of supplier 5. That is the case where moving them away makes
    // the delete possible.
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, TI_DUPLICATA) values ('0001', 5, 'A1')");
    auto& f = *form_;
    f.LocalizarRegistro(5);
    int vistos = 0;
    dialogos([&](QDialog& d) {
        // A cast to a reference throws if another kind of dialog was opened, so the test cannot go
        // on with the wrong one.
        auto& troca = dynamic_cast<TFrmTrocaFornecedorTitulos&>(d);
        ++vistos;
        EXPECT_EQ(test::control<QTableWidget>(troca, "grdTitulos")->rowCount(), 1);
        test::control<QPushButton>(troca, "btnOK")->click();
        EXPECT_EQ(boxes_->last().text, "É necessário informar o novo fornecedor.");
        test::control<QLineEdit>(troca, "edCodigo")->setText("00005");
        // Setting the text from code does not emit editingFinished, so it is emitted by hand to
        // make the dialog look the supplier up.
        emit test::control<QLineEdit>(troca, "edCodigo")->editingFinished();
        // Code 00005 is the supplier being deleted. It exists, but titles cannot be moved to their
        // present owner.
        test::control<QPushButton>(troca, "btnOK")->click();
        EXPECT_EQ(boxes_->last().text, "Você está tentando transferir os Títulos para o mesmo fornecedor");
        test::control<QLineEdit>(troca, "edCodigo")->setText("00008");
        emit test::control<QLineEdit>(troca, "edCodigo")->editingFinished();
        // The name is the trade name given by the fixture, proof that code 00008 was resolved to
        // key 8.
        EXPECT_EQ(test::control<QLineEdit>(troca, "edNome")->text(), "F8");
        test::control<QPushButton>(troca, "btnOK")->click();
        return d.result();
    });
    // Answers are used up in the order they were queued, so this list must follow the order of the
    // boxes. The two uncommented Ok entries match the two refusals inside the dialog.
    boxes_->reply(MessageButton::Yes);  // move the titles
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::Ok);
    boxes_->reply(MessageButton::Ok);   // "Processo concluído com sucesso."
    boxes_->reply(MessageButton::Yes);  // delete
    f.ExcluirClick();
    EXPECT_EQ(vistos, 1);
    // The title now belongs to supplier 8, which is why the delete of supplier 5 could then go
    // ahead.
    EXPECT_EQ(scalar("select CFCODIGO from FORTITULOS").toInt(), 8);
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES where CFCODIGO = 5").toInt(), 0);
}

TEST_F(SupplierFormTest, BankAccountsAreKeptThroughACancelAndStoredWithTheSupplier)
{
    fornecedor(5, "00005");
    auto& f = *form_;
    f.LocalizarRegistro(5);
    // Accounts can be added just while the supplier is being edited, so the button follows the
    // editing state.
    EXPECT_FALSE(test::control<QToolButton>(f, "SpeedButton5")->isEnabled());
    f.TBtnEditarClick();
    EXPECT_TRUE(test::control<QToolButton>(f, "SpeedButton5")->isEnabled());
    // Installs a driver that fills the account dialog and then presses the button that opens it.
    // Each call adds one account.
    auto conta = [&](const char* numero, const char* agencia, const char* documento) {
        // Captured by value because the driver stays installed after conta has returned.
        dialogos([=](QDialog& d) {
            auto& c = dynamic_cast<TfrmFornContas&>(d);
            test::control<QLineEdit>(c, "dbeBanco")->setText("341");
            test::control<QLineEdit>(c, "dbeNome")->setText("ACME");
            test::control<QLineEdit>(c, "dbeCNPJ")->setText(documento);
            test::control<QLineEdit>(c, "dbeConta")->setText(numero);
            test::control<QLineEdit>(c, "dbeAgencia")->setText(agencia);
            test::control<QPushButton>(c, "btnGravar")->click();
            return d.result();
        });
        clicar("SpeedButton5");
    };
    conta("12345", "12", "12345678909");
    // Eleven digits take the CPF mask. The account number is padded to ten digits and the agency
    // to five, so 12345 and 12 become 0000012345 and 00012.
    EXPECT_EQ(grade("DBGrid2")->item(0, 1)->text(), "123.456.789-09");
    EXPECT_EQ(grade("DBGrid2")->item(0, 3)->text(), "0000012345");
    EXPECT_EQ(grade("DBGrid2")->item(0, 5)->text(), "00012");
    conta("1", "1", "11222333000181");
    // Fourteen digits take the CNPJ mask, so the length alone decides how the document is shown.
    EXPECT_EQ(grade("DBGrid2")->item(1, 1)->text(), "11.222.333/0001-81");
    f.BtnCancelarClick();
    // Both accounts exist in the form alone: the cancel writes nothing, yet the list keeps them
    // for a later save.
    EXPECT_EQ(scalar("select count(*) from FORNCONTA").toInt(), 0);
    EXPECT_EQ(grade("DBGrid2")->rowCount(), 2);  // still listed

    // No account is typed again. This save stores the two left over from the cancelled edit.
    f.TBtnEditarClick();
    f.BtnGravarClick();
    // Each entry reads register, supplier, account and agency. The registers 1 and 2 follow the
    // order in which the accounts were added.
    EXPECT_EQ(
        scalar("select list(FB_REGISTRO || ':' || CFCODIGO || ':' || FB_CONTA || ':' || FB_AGENCIA) from "
               "(select * from FORNCONTA order by FB_REGISTRO)")
            .toString(),
        "1:5:0000012345:00012,2:5:0000000001:00001");

    // An account named by a payable title stays.
    exec("insert into FORTITULOS (CECODEMP, CFCODIGO, FB_REGISTRO) values ('0001', 5, 1)");
    f.LocalizarRegistro(5);
    f.TBtnEditarClick();
    // The first row is the account with register 1, the one the title refers to.
    grade("DBGrid2")->setCurrentCell(0, 0);
    // Yes answers the question about removing the account. The refusal comes after it, so agreeing
    // is not enough.
    boxes_->reply(MessageButton::Yes);
    clicar("SpeedButton7");
    EXPECT_EQ(boxes_->last().text,
              "Não é possível apagar a conta selecionada do fornecedor,\rporque ela está sendo "
              "utilizada em Títulos a Pagar!");
    EXPECT_EQ(grade("DBGrid2")->rowCount(), 2);

    // Showing another supplier drops pending accounts.
    conta("3", "3", "");
    f.BtnCancelarClick();
    // No supplier has key 0, so this moves the form off supplier 5. Coming back reads the stored
    // accounts again, and the unsaved third one is gone.
    f.LocalizarRegistro(0);
    f.LocalizarRegistro(5);
    EXPECT_EQ(grade("DBGrid2")->rowCount(), 2);
}

TEST_F(SupplierFormTest, ProductsPerSupplierRefuseADuplicate)
{
    exec(
        "insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (10, '0003', '000123', "
        "'PARAFUSO')");
    fornecedor(5, "00005");
    auto& f = *form_;
    f.LocalizarRegistro(5);
    f.TBtnEditarClick();
    // One opening of the dialog covers three saves: without a product, with a new one, and with
    // the same one again. The dialog stays open between them.
    dialogos([&](QDialog& d) {
        auto& p = dynamic_cast<TFProFor&>(d);
        test::control<QPushButton>(p, "btnGravar")->click();
        EXPECT_EQ(boxes_->last().text, "É obrigado a digitar um código de produto !");
        test::control<QLineEdit>(p, "edPrdCod")->setText("000123");
        test::control<QLineEdit>(p, "edProFor")->setText("XP-1");
        test::control<QPushButton>(p, "btnGravar")->click();
        EXPECT_TRUE(test::control<QLineEdit>(p, "edPrdCod")->text().isEmpty());  // ready for the next product
        test::control<QLineEdit>(p, "edPrdCod")->setText("000123");
        // The product was added a moment ago and is not in the database yet, so the duplicate must
        // be found in the pending list.
        test::control<QPushButton>(p, "btnGravar")->click();
        EXPECT_EQ(boxes_->last().text, "Este produto ja foi adicionado !!!");
        return int(QDialog::Accepted);
    });
    f.pfProForIncluir->click();
    EXPECT_EQ(grade("dbgProFor")->rowCount(), 1);
    EXPECT_EQ(grade("dbgProFor")->item(0, 2)->text(), "PARAFUSO");
    // The grid already shows the product, but the table stays empty until the supplier itself is
    // saved.
    EXPECT_EQ(scalar("select count(*) from FORPRDP").toInt(), 0);
    f.BtnGravarClick();
    // Supplier 5, product register 10 and the supplier's own code XP-1. The product is linked by
    // its register, not by the code 000123 that was typed.
    EXPECT_EQ(scalar("select CFCODIGO || ':' || PR_REGISTRO || ':' || CODFORPRD from FORPRDP").toString(),
              "5:10:XP-1");
}

// A database error reading the products' figures (the stock routine
// failing) comes up as an error box; the supplier and its products stay
// shown, the figure blank.
TEST_F(SupplierFormTest, AStockFigureThatCannotBeReadIsShownAsAnError)
{
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) values (10, '0003', '000123', "
         "'PARAFUSO')");
    fornecedor(5, "00005");
    {
        // Stores the product through the list class without the form. The list writes inside the
        // surrounding transaction, and the block ends both before the procedure is altered.
        SupplierProducts lista;
        lista.abrir(5, "PR_CODIGO");
        lista.incluir({10, 0, "XP-1", "000123", "PARAFUSO"});
        db::Transaction t;
        lista.gravar();
        t.commit();
    }
    // Subtracting the register from itself gives zero, so the division fails when the procedure
    // runs and not when it is altered. Parameters and results keep their shape, so a caller
    // reaches the failure.
    exec("alter procedure SP_SALDO_PRODUTO (PR_REGISTRO integer, DATA timestamp) returns (QTDE double precision, "
         "VALOR numeric(18,4)) as begin QTDE = 1 / (PR_REGISTRO - PR_REGISTRO); suspend; end");
    auto& f = *form_;
    const int antes = boxes_->count();
    f.LocalizarRegistro(5);
    // Exactly one box for one product. The assertion is fatal because the next checks read that
    // box.
    ASSERT_EQ(boxes_->count(), antes + 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().caption, "KvMarlo");
    // The database's own error text must reach the user, and the comparison ignores case.
    EXPECT_TRUE(boxes_->last().text.contains("divide", Qt::CaseInsensitive)) << boxes_->last().text.toStdString();
    EXPECT_EQ(edit("DBEdFO_REDUZIDO")->text(), "00005");
    QTableWidget* g = grade("dbgProFor");
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 2)->text(), "PARAFUSO");
    // The cell may have no item at all, which counts as blank just like an empty text.
    EXPECT_EQ(g->item(0, 4) ? g->item(0, 4)->text() : QString(), "");
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

TEST_F(SupplierFormTest, ChangesAreLoggedUnderTheReducedCodeAndVerLogFollowsTheRight)
{
    auto& f = *form_;
    auto* verLog = test::control<QToolButton>(f, "sbVerLog");
    // isVisibleTo asks whether the button would show along with the form, so the result does not
    // depend on the form being on screen.
    EXPECT_FALSE(verLog->isVisibleTo(&f));  // without the VisualizaLog right
    users::Rights r;
    // The rights are replaced as a whole, so those from SetUp are repeated along with the new one.
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
    f.setDireitos(r);
    EXPECT_TRUE(verLog->isVisibleTo(&f));

    f.TBtnIncluirClick();
    // The reduced code is left alone. With no suppliers stored, the suggestion is 00001, the code
    // expected in the log.
    test::typeInto(edit("DBEdCNPJ"), "11222333000181");
    test::typeInto(edit("DBEdFO_RAZAO"), "AUDITADO LTDA");
    f.BtnGravarClick();
    const int chave = scalar("select CFCODIGO from FORNECEDORES where FO_RAZAO = 'AUDITADO LTDA'").toInt();
    ASSERT_GT(chave, 0);
    // The save empties the form, so the record has to be found again before each further step.
    f.LocalizarRegistro(chave);
    f.TBtnEditarClick();
    test::typeInto(edit("DBEdFO_RAZAO"), "AUDITADO SA");
    f.BtnGravarClick();
    f.LocalizarRegistro(chave);
    boxes_->reply(MessageButton::Yes);
    f.ExcluirClick();
    EXPECT_EQ(scalar("select count(*) from FORNECEDORES").toInt(), 0);
    // Sorting the operations downwards gives U, I, D whatever the order of the events. Each entry
    // carries the reduced code, not the key, and the current company 0001 instead of the supplier
    // company 0009.
    EXPECT_EQ(scalar("select list(OPERACAO || TB_CODIGO || '|' || EMPRESA) from (select OPERACAO, TB_CODIGO, "
                     "EMPRESA from TABLOG order by 1 desc)")
                  .toString(),
              "U00001|0001,I00001|0001,D00001|0001");
    // The changed field is logged with its old and its new value, so the old name finds the new
    // one.
    EXPECT_EQ(scalar("select VALOR_NOVO from CAMPLOG where CAMPO = 'FO_RAZAO' and VALOR_ANTIGO = 'AUDITADO "
                     "LTDA'")
                  .toString(),
              "AUDITADO SA");

    fornecedor(30, "00012");
    f.LocalizarRegistro(30);
    QString titulo;
    // Records the title and closes the dialog at once. The title is enough to tell that the log
    // window was the one opened.
    ModalRunner::setDriver([&](QDialog& d) {
        titulo = d.windowTitle();
        return int(QDialog::Rejected);
    });
    verLog->click();
    EXPECT_TRUE(titulo.startsWith("Análise de Log")) << titulo.toStdString();
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

TEST_F(SupplierFormTest, TheFormLoadsItsOwnRightsByItsNameWhenShown)
{
    // The fixture runs as user 0. A real user number and a program name are needed for the rights
    // to be looked up in the tables.
    users::configModulos().Usuario = 7;
    users::configModulos().Programa = "KVMARLO";
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')");
    exec("insert into GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE) values (901, 'COMPRAS', 1)");
    exec("insert into USUARIOSGRUPOS (UG_REGISTRO, US_REGISTRO, GU_REGISTRO) values (901, 7, 901)");
    // The menu row ties the rights to the form through ME_NOME_FORM, which holds the form's name
    // without the leading T of its class, and to the program through ME_SISTEMA.
    exec("insert into MENUS (ME_REGISTRO, ME_SISTEMA, ME_NOME, ME_NOME_FORM) values (901, 'KVMARLO', "
         "'mnuFornecedores', 'frmCadFornecedor')");
    // Completes the chain from user 7 through group 901 to menu 901. S grants a right and N
    // withholds it.
    exec("insert into GRUPOUSUARIOSITENS (GI_REGISTRO, GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, "
         "GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) values (901, 901, 901, 'S', 'S', "
         "'S', "
         "'N', "
         "'N', 'S', 'S')");
    // The form was already shown in SetUp, before these rows existed. Hiding and showing it again
    // makes it load the rights anew.
    form_->hide();
    form_->show();
    EXPECT_TRUE(form_->direitos().Incluir);
    // SetUp had granted this right, so finding it gone proves that the stored rights replaced the
    // earlier ones.
    EXPECT_FALSE(form_->direitos().Excluir);
    EXPECT_TRUE(test::control<QToolButton>(*form_, "sbVerLog")->isVisibleTo(form_.get()));
    // TearDown does not reset the module settings, so the program name is cleared here. The user
    // number is set again by the next SetUp.
    users::configModulos().Programa.clear();
}

}  // namespace
}  // namespace kv::registries
