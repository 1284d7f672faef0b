/*
 * These tests type codes into the two analysis parameter forms, leave the field, and check the
 * corrected text, the name label and the message that follow. Message boxes never open: an
 * answerer installed by SetUp records their text in mensagens and replies with the default button.
 * What the form has understood is then read through filtro, and imprimir is called only with a
 * wrong date, where it must stop at the message. The same cost centre is shown by its padded code
 * in one form and by its key in the other.
 */
#include "PurchasingFixture.h"
#include "platform/MessageService.h"
#include "purchasing/forms/TfrmParamRelReq.h"
#include "purchasing/forms/TfrmRelAnaliseUtilizacaoParam.h"
#include "support/FormDriving.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace kv::purchasing {
namespace {

// The two analysis parameter forms offscreen, their boxes recorded: the
// field checks of leaving a field and what the filter then holds.
class RequisitionAnalysisFormsTest : public test::PurchasingFixture {
protected:
    void SetUp() override
    {
        PurchasingFixture::SetUp();
        exec("UPDATE EMPRESAS SET EM_FANTASIA = 'MATRIZ SP', EM_DEPARTAMENTOCOD = '0001' WHERE CECODEMP = '0001'");
        // The key 15 and the code 7 differ on purpose of the checks: a test can see which of the
        // two a field or a filter holds.
        exec("INSERT INTO DEPARTAMENTOS (DE_REGISTRO, CECODEMP, DE_CODIGO, DE_DESCRICAO) VALUES (15, '0001', 7, "
             "'OFICINA')");
        // The lambda captures this fixture and outlives SetUp, so it has to be taken out again in
        // TearDown.
        MessageService::setAnswerer([this](const MessageRequest& r) {
            mensagens << r.text;
            return r.defaultButton;
        });
    }
    void TearDown() override
    {
        // Removed before the base class tears down, since a later message would otherwise write
        // into the list of a fixture that is gone.
        MessageService::setAnswerer({});
        PurchasingFixture::TearDown();
    }
    QStringList mensagens;
};

TEST_F(RequisitionAnalysisFormsTest, TheRequisitionAnalysisFieldsLookTheirCodesUp)
{
    TfrmParamRelReq form;
    // campo receives digitado and must show mostra once it is left. A null nome leaves the label
    // unchecked, and a null mensagem means that no box may appear.
    struct Caso {
        QLineEdit* campo;
        const char* digitado;
        const char* mostra;
        const char* nome;
        const char* mensagem;
    };
    const Caso casos[] = {
        {form.edEmpresa, "1", "0001", "MATRIZ SP", nullptr},
        {form.edEmpresa, "9", "9", nullptr, "Empresa não encontrada..."},
        {form.edCusto, "7", "0007", "OFICINA", nullptr},
        {form.edCusto, "8", "", "Todos", nullptr},
        {form.edFornecedor, "7", "00007", "ACO FORTE", nullptr},
        {form.edFornecedor, "99", "", "", "Codigo do Fornecedor inválido..."},
        {form.edProduto, "100", "000100", "PARAFUSO", nullptr},
        {form.edProduto, "200", "", "", "Produto não encontrado!"},  // a service
        {form.edProduto, "", "", "Todos", nullptr},
    };
    for (const Caso& c : casos) {
        mensagens.clear();
        c.campo->setText(QString::fromLatin1(c.digitado));
        // Setting the text alone is not enough; the lookup belongs to leaving the field.
        kv::test::leaveEdit(c.campo);
        EXPECT_EQ(c.campo->text(), QString::fromLatin1(c.mostra)) << c.digitado;
        if (c.mensagem)
            EXPECT_EQ(mensagens, QStringList({QString::fromUtf8(c.mensagem)}));
        else
            EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join('|').toStdString();
        QLabel* nome = c.campo == form.edEmpresa ? form.lbEmpresa
                       : c.campo == form.edCusto ? form.lbCusto
                       : c.campo == form.edFornecedor ? form.lbFornecedor
                                                      : form.lbProduto;
        if (c.nome)
            EXPECT_EQ(nome->text(), QString::fromLatin1(c.nome)) << c.digitado;
    }
    // A supplier found is kept by its key; "&Limpar Filtros" empties everything.
    form.edFornecedor->setText("7");
    kv::test::leaveEdit(form.edFornecedor);
    // 31 is the key of the supplier whose code is 7, so the filter carries the key while the field
    // shows the code.
    EXPECT_EQ(form.filtro().fornecedor, 31);
    form.cbFiltroData->setCurrentIndex(0);
    form.limparFiltros();
    EXPECT_EQ(form.filtro().fornecedor, 0);
    EXPECT_EQ(form.lbFornecedor->text(), "Todos");
    EXPECT_EQ(form.cbFiltroData->currentText(), "Requisição");
    // A wrong date stops the print with its box.
    mensagens.clear();
    form.edDataInicial->setText("31/02/2026");
    form.imprimir();
    EXPECT_EQ(mensagens, QStringList({"Data Inválida."}));
}

TEST_F(RequisitionAnalysisFormsTest, TheUsageCostCentreIsCheckedAndClearedByTheProductGrouping)
{
    TfrmRelAnaliseUtilizacaoParam form;
    form.edCusto->setText("7");
    kv::test::leaveEdit(form.edCusto);
    // The field now holds the key 15 in place of the typed 7, and the filter takes the same
    // number.
    EXPECT_EQ(form.edCusto->text(), "15");
    EXPECT_EQ(form.lbCusto->text(), "OFICINA");
    EXPECT_EQ(form.filtro().custo, 15);
    // An unknown number and text that is no number end alike: one message and an empty field.
    for (const char* errado : {"8", "AB"}) {
        mensagens.clear();
        form.edCusto->setText(QString::fromLatin1(errado));
        kv::test::leaveEdit(form.edCusto);
        EXPECT_EQ(mensagens, QStringList({"O Centro de custo informado é inválido!"})) << errado;
        EXPECT_TRUE(form.edCusto->text().isEmpty());
    }
    form.edCusto->setText("7");
    kv::test::leaveEdit(form.edCusto);
    // Choosing the product grouping empties and locks the cost centre, so no leftover 15 can reach
    // the filter. Going back to the cost centre grouping unlocks the field.
    form.rbProduto->setChecked(true);
    EXPECT_TRUE(form.edCusto->text().isEmpty());
    EXPECT_FALSE(form.edCusto->isEnabled());
    EXPECT_EQ(form.filtro().custo, 0);
    EXPECT_TRUE(form.filtro().porProduto);
    form.rbCentroCusto->setChecked(true);
    EXPECT_TRUE(form.edCusto->isEnabled());
    mensagens.clear();
    form.edDataFinal->setText("  /  /    ");
    form.imprimir();
    EXPECT_EQ(mensagens, QStringList({"Data final inválida."}));
}

}  // namespace
}  // namespace kv::purchasing
