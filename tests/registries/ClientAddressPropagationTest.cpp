/*
 * Saves an existing client with a new street and checks what reaches its collection, delivery and
 * billing addresses. SetUp adds one client through the real form; gravarRua then loads it, changes
 * the street, saves, and lets a driver function play the dialog that offers the copying. The
 * driver runs inside the save, so the number of dialogs and the boxes ticked at opening are kept
 * in fixture members for the test to read afterwards. The last test turns to the links on the
 * client form that show and choose the default addresses.
 */
#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/gui/ModalRunner.h"
#include "registries/forms/TfrmCadClient.h"
#include "registries/forms/TfrmMsgAlteraEndereco.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace kv::registries {
namespace {

// An edited client's save offers to copy its main address into the other
// addresses that differ from it, through the real client form.
class ClientAddressPropagationTest : public test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        users::configModulos().Usuario = 0;
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        form_ = std::make_unique<TfrmCadClient>();
        form_->show();
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        form_->setDireitos(r);
        // A new client: its three default addresses copy the main one.
        form_->TBtnIncluirClick();
        chave_ = form_->chaveEmMaos();
        test::typeInto(edit("DBEdCNPJ"), "11222333000181");
        test::typeInto(edit("DBEdCL_RAZAO"), "ACME");
        test::typeInto(edit("DBEdCL_ENDERECO"), "RUA A");
        test::typeInto(edit("DBEdCL_CEP"), "01001000");
        test::typeInto(edit("DBEdCL_INSC"), "ISENTO");
        form_->BtnGravarClick();
        // A fatal failure in SetUp skips the test body, so no test goes on without the default
        // delivery row.
        ASSERT_EQ(
            scalar(QString("select count(*) from CLI_EDENTREGA where CFCODIGO = %1").arg(chave_)).toInt(), 1);
    }
    void TearDown() override
    {
        // The driver installed by gravarRua captures this fixture, so it is dropped before the
        // members it uses go away.
        ModalRunner::setDriver({});
        form_.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }
    QLineEdit* edit(const char* nome) { return test::control<QLineEdit>(*form_, nome); }

    // Edits the client's street and saves; `responder` plays the dialog.
    void gravarRua(const QString& rua, std::function<int(TfrmMsgAlteraEndereco&)> responder)
    {
        // The ticks are noted before the responder acts, so marcados_ is what the dialog proposed,
        // not what the user left: ECF for all three, C for collection alone. The reference cast
        // throws if a different dialog turns up. When no dialog opens, marcados_ keeps its
        // previous value, so a test has to look at dialogos_ for that case.
        ModalRunner::setDriver([this, responder](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmMsgAlteraEndereco&>(d);
            ++dialogos_;
            marcados_ = QString("%1%2%3")
                            .arg(dialogo.CkEntrega->isChecked() ? "E" : "")
                            .arg(dialogo.CkCobranca->isChecked() ? "C" : "")
                            .arg(dialogo.CkFaturamento->isChecked() ? "F" : "");
            return responder(dialogo);
        });
        form_->LocalizarRegistro(chave_);
        form_->TBtnEditarClick();
        test::typeInto(edit("DBEdCL_ENDERECO"), rua);
        form_->BtnGravarClick();
    }
    QString rua(const char* tabela, const char* prefixo, const char* codigo)
    {
        return scalar(QString("select %2_ENDERECO from %1 where CFCODIGO = %3 and %2_CODIGO = '%4'")
                          .arg(tabela, prefixo)
                          .arg(chave_)
                          .arg(codigo))
            .toString();
    }
    static int sim(TfrmMsgAlteraEndereco& d)
    {
        d.BitBtn1Click();
        return d.result();
    }

    std::unique_ptr<TfrmCadClient> form_;
    int chave_ = 0;
    int dialogos_ = 0;
    QString marcados_;
};

TEST_F(ClientAddressPropagationTest, OnlyTheTickedKindsDefaultRowsTakeTheNewMainAddress)
{
    exec(QString(
             "insert into CLI_EDENTREGA (CFCODIGO, CG_CODIGO, CG_ENDERECO) values (%1, '000002', 'DEPOSITO')")
             .arg(chave_));
    // The apostrophe in the street checks that the copying takes it as data, without breaking the
    // SQL.
    gravarRua("RUA O'HARA", [](TfrmMsgAlteraEndereco& d) {
        d.CkCobranca->setChecked(false);
        return sim(d);
    });
    EXPECT_EQ(dialogos_, 1);
    EXPECT_EQ(marcados_, "ECF");
    EXPECT_EQ(rua("CLI_EDENTREGA", "CG", "000001"), "RUA O'HARA");
    EXPECT_EQ(rua("CLI_EDENTREGA", "CG", "000002"), "DEPOSITO");  // not the client's default
    EXPECT_EQ(rua("CLI_EDFATURAMENTO", "CF", "000001"), "RUA O'HARA");
    EXPECT_EQ(rua("CLI_EDCOBRANCA", "CB", "000001"), "RUA A");

    // Saved again unchanged: only the collection address still differs; No
    // writes nothing.
    gravarRua("RUA O'HARA", [](TfrmMsgAlteraEndereco& d) {
        d.BitBtn2Click();
        return d.result();
    });
    EXPECT_EQ(dialogos_, 2);
    EXPECT_EQ(marcados_, "C");
    EXPECT_EQ(rua("CLI_EDCOBRANCA", "CB", "000001"), "RUA A");

    // Everything equal: no dialog.
    exec(QString("update CLI_EDCOBRANCA set CB_ENDERECO = 'RUA O''HARA' where CFCODIGO = %1").arg(chave_));
    // The collection row was made equal by SQL, so nothing differs and the count stays at 2.
    gravarRua("RUA O'HARA", sim);
    EXPECT_EQ(dialogos_, 2);
}

TEST_F(ClientAddressPropagationTest, AMissingKindGetsARowAndUntickedBoxesRunNothing)
{
    exec(QString("delete from CLI_EDENTREGA where CFCODIGO = %1").arg(chave_));
    gravarRua("RUA B", [](TfrmMsgAlteraEndereco& d) {
        d.CkCobranca->setChecked(false);
        d.CkFaturamento->setChecked(false);
        return sim(d);
    });
    // The deleted delivery address is created anew with code 000001 and the new street, while the
    // unticked billing row keeps RUA A.
    EXPECT_EQ(rua("CLI_EDENTREGA", "CG", "000001"), "RUA B");
    EXPECT_EQ(rua("CLI_EDFATURAMENTO", "CF", "000001"), "RUA A");

    gravarRua("RUA C", [](TfrmMsgAlteraEndereco& d) {
        // Yes with no box ticked: the client's own street is stored and the addresses checked
        // below keep theirs.
        for (QCheckBox* c : {d.CkCobranca, d.CkEntrega, d.CkFaturamento})
            c->setChecked(false);
        return sim(d);
    });
    EXPECT_EQ(scalar(QString("select CL_ENDERECO from CLIENTES where CFCODIGO = %1").arg(chave_)).toString(),
              "RUA C");
    EXPECT_EQ(rua("CLI_EDENTREGA", "CG", "000001"), "RUA B");
    EXPECT_EQ(rua("CLI_EDCOBRANCA", "CB", "000001"), "RUA A");
}

TEST_F(ClientAddressPropagationTest, AFailingAddressWriteRollsTheWholeSaveBack)
{
    exec("create exception E_ENDERECO 'sem alteracao'");
    // The trigger makes an update of the billing row fail in the middle of the save. Client and
    // addresses stand or fall together, so the client's street and the delivery row both read RUA
    // A afterwards, whatever had been written before the failure.
    exec("create trigger TBU_TESTE for CLI_EDFATURAMENTO before update as begin exception E_ENDERECO; end");
    gravarRua("RUA D", sim);
    EXPECT_EQ(boxes_->last().text, "Não foi possível alterar este registro no momento.");
    EXPECT_EQ(scalar(QString("select CL_ENDERECO from CLIENTES where CFCODIGO = %1").arg(chave_)).toString(),
              "RUA A");
    EXPECT_EQ(rua("CLI_EDENTREGA", "CG", "000001"), "RUA A");
    EXPECT_TRUE(form_->QuClientes->isEditing());  // the typed values stay
}

}  // namespace
}  // namespace kv::registries

namespace kv::registries {
namespace {

TEST_F(ClientAddressPropagationTest, TheCommercialTabLinksShowAndChooseTheDefaultAddresses)
{
    exec(QString("insert into CLI_EDENTREGA (CG_REGISTRO, CFCODIGO, CG_CODIGO, CG_APELIDO, CG_ENDERECO, "
                 "CG_ESTADO) values (900, %1, '000002', 'DEPOSITO', 'RUA Z', 'RJ')")
             .arg(chave_));
    auto rotulo = [this](const char* nome) { return test::control<QLabel>(*form_, nome)->text(); };
    form_->LocalizarRegistro(chave_);
    EXPECT_EQ(edit("edtEndCobr")->text(), "000001");
    EXPECT_EQ(rotulo("lbNomeEndCobr"), "RUA A");  // no nickname: the street alone
    EXPECT_EQ(rotulo("lbUfEndCobr"), "SP");

    form_->TBtnEditarClick();
    QLineEdit* entrega = edit("edtEndEntr");
    test::typeInto(entrega, "000009");
    test::leaveEdit(entrega);
    EXPECT_EQ(boxes_->last().text, "Endereço de Entrega inexistente.");
    // An unknown code leaves the client with no delivery link instead of keeping the earlier
    // address.
    EXPECT_EQ(form_->QuClientes->value("CG_REGISTRO").toInt(), 0);
    test::typeInto(entrega, "000002");
    test::leaveEdit(entrega);
    EXPECT_EQ(rotulo("lbNomeEndEntr"), "DEPOSITO");
    EXPECT_EQ(rotulo("lbUfEndEntr"), "RJ");
    // The chosen address, RUA Z, differs from the main one, RUA A, which is what the save asks
    // about. Answering No keeps the copying from overwriting RUA Z, and the last label needs it.
    ModalRunner::setDriver([](QDialog& d) {
        static_cast<TfrmMsgAlteraEndereco&>(d).BitBtn2Click();
        return d.result();
    });
    form_->BtnGravarClick();
    // What is stored is the address's key, 900, not the code 000002 that was typed.
    EXPECT_EQ(scalar(QString("select CG_REGISTRO from CLIENTES where CFCODIGO = %1").arg(chave_)).toInt(),
              900);
    form_->LocalizarRegistro(chave_);
    // Loaded from the database, the label joins nickname and street; right after typing it showed
    // the nickname alone.
    EXPECT_EQ(rotulo("lbNomeEndEntr"), "DEPOSITO - RUA Z");
}

}  // namespace
}  // namespace kv::registries
