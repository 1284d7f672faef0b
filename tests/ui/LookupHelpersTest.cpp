/*
 * Checks three helpers of the forms: a search that finds a company by name and writes its code
 * into an open record, the list of revenue companies for the selected entries, and the decision to
 * skip a field's check. The first two rely on company rows that the fixture provides, while the
 * last needs only a window with fields and buttons in order.
 */
#include "BinderFixture.h"
#include "db/DataSet.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/ListaEmpresasReceitasDespesas.h"
#include "ui/forms/PesquisarCodigo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::test {
namespace {

class LookupHelpersTest : public BinderFixture {};

TEST_F(LookupHelpersTest, CodeDescriptionSearch)
{
    exec("CREATE TABLE T_NOTA (ID INTEGER, CECODEMP VARCHAR(4))");
    exec("INSERT INTO T_NOTA VALUES (1, NULL)");
    db::DataSet nota("select * from T_NOTA");
    nota.open();
    nota.edit();
    QLabel descricao("old");
    QLineEdit edit;

    TSelectParams params;
    // The apostrophe in the value would end a quoted SQL text early, so this also shows that the
    // search copes with such names.
    PreencherSelectParams(params, "EMPRESAS", "CECODEMP", "EM_RAZAO", "EM_RAZAO", "D'Avila & Cia", "", "",
                          false);
    ui::PesquisarCodigo(params, &nota, &descricao, &edit);
    EXPECT_EQ(descricao.text(), "D'Avila & Cia");
    EXPECT_EQ(nota.value("CECODEMP").toString(), "0002");
    EXPECT_EQ(boxes_->count(), 0);

    // The extra condition narrows the same search, so a name found a moment ago now gives no row.
    params.Complemento = "EM_RECDESPCOD IS NULL";  // excludes the row
    ui::PesquisarCodigo(params, &nota, &descricao, &edit);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, "Registro não encontrado!");
    // A search that finds nothing also clears the label and the code, so the record does not keep
    // the code of an earlier result.
    EXPECT_EQ(descricao.text(), "");
    EXPECT_TRUE(nota.value("CECODEMP").isNull());

    boxes_->clear();
    params.Valor = "  ";  // blank value: nothing at all
    descricao.setText("kept");
    ui::PesquisarCodigo(params, &nota, &descricao, &edit);
    EXPECT_EQ(boxes_->count(), 0);
    EXPECT_EQ(descricao.text(), "kept");

    PreencherSelectParams(params, "NAO_EXISTE", "A", "B", "C", "1", "", "", true);
    // The table does not exist: the database error ends in a message box instead of reaching the
    // caller, and the record, label and edit may all be null here.
    ui::PesquisarCodigo(params, nullptr, nullptr, nullptr);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_TRUE(boxes_->last().text.startsWith(
        "Um erro ocorreu ao tentar pesquisar a tabela \"NAO_EXISTE\"!\nDescrição do erro:\n"));
}

TEST_F(LookupHelpersTest, RevenueCompaniesOfSelectedEntries)
{
    QListWidget lista;
    lista.setSelectionMode(QAbstractItemView::MultiSelection);
    lista.addItems({"0001-Empresa Um", "0003-Terceira", "0002-D'Avila"});
    // Used when no entry is selected: the answer is then the revenue company of the configured
    // company.
    configuracaoEmpresa().EM_RECDESPCOD = "0005";
    EXPECT_EQ(ui::ListaEmpresasReceitasDespesas(lista), "0005");
    lista.item(0)->setSelected(true);
    lista.item(1)->setSelected(true);  // no revenue company: skipped
    lista.item(2)->setSelected(true);
    // Entries 0001 and 0002 both lead to 0009, and the repeat is kept. The quotes appear only
    // between the codes, so the result lacks the outer pair.
    EXPECT_EQ(ui::ListaEmpresasReceitasDespesas(lista), "0009\",\"0009");
}

TEST(IgnorarValidacaoTest, LeavingOrMovingBackwards)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    auto* third = new QLineEdit(&window);
    auto* cancel = new QPushButton("Cancelar", &window);
    cancel->setObjectName("BtnCancelar");
    auto* ok = new QPushButton("OK", &window);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w :
         {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(third),
          static_cast<QWidget*>(cancel), static_cast<QWidget*>(ok)})
        layout->addWidget(w);
    EXPECT_TRUE(ui::IgnorarValidacao(second, first));   // backwards
    EXPECT_FALSE(ui::IgnorarValidacao(second, third));  // forwards
    // Both buttons come after second, so it is not the position that lets cancel skip the check
    // while ok does not.
    EXPECT_TRUE(ui::IgnorarValidacao(second, cancel));  // cancelling
    EXPECT_FALSE(ui::IgnorarValidacao(second, ok));
    EXPECT_FALSE(ui::IgnorarValidacao(second, nullptr));  // nothing focused: check runs
}

}  // namespace
}  // namespace kv::test
