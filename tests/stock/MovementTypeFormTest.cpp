/*
 * Drives the movement-type form offscreen: the tests click its buttons, type into its fields and
 * then read the saved row back from ESTOQUE_MOVIMENTO_TIPO. A form is first opened with rights by
 * abrir, its buttons are reached by object name through clicar, and tipoGravado turns a stored row
 * into one comparable text. Message boxes end up in boxes_, whose running count tells a silent
 * action from a refused or questioned one. Steps inside a test build on each other, because the
 * form stays on the record it last saved or found.
 */
#include "StockFixture.h"
#include "stock/forms/GrupoOpcoesCampo.h"
#include "stock/forms/StockForms.h"
#include "stock/forms/TfrmEstoque_Mov_Tipo.h"
#include "support/FormDriving.h"
#include "support/ScriptedAnswerer.h"
#include "ui/forms/RegisterForms.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace kv::stock {
namespace {

using kv::test::leaveEdit;
using kv::test::typeInto;

// The movement-type registry driven through its own buttons, offscreen.
class MovementTypeFormTest : public test::StockTest {
protected:
    // All four rights are granted before the form is shown, so a test can insert, edit, delete and
    // search without a refusal for lack of rights.
    void abrir(TfrmEstoque_Mov_Tipo& f)
    {
        users::Rights r;
        r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
        f.setDireitos(r);
        f.show();
    }
    // nome must be the object name of an existing button: tool buttons are tried first, then push
    // buttons. Qt ignores click() on a disabled button, so a button that is wrongly disabled shows
    // up only in the expectations that follow.
    static void clicar(const QWidget& f, const char* nome)
    {
        if (auto* b = f.findChild<QToolButton*>(nome))
            b->click();
        else
            f.findChild<QPushButton*>(nome)->click();
    }
    // Joins description, type, stock flag and final flag with '|', as in "COMPRA|S|N|N". In SQL a
    // null operand makes the whole concatenation null, so a column left null fails the comparison
    // too.
    QString tipoGravado(int codigo)
    {
        return scalar(QStringLiteral("select EMT_DESCRICAO || '|' || EMT_TIPO || '|' || EMT_MOVIMENTA_ESTOQUE || '|' "
                                     "|| EMT_INVENTARIO_FINAL from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = %1")
                          .arg(codigo))
            .toString();
    }
};

TEST_F(MovementTypeFormTest, NewTypesTakeTheNextNumberOrATypedFreeCode)
{
    TfrmEstoque_Mov_Tipo f;
    abrir(f);
    kv::test::takeShot(f, "estoque_mov_tipo_vazio");
    // Nothing can be typed until an insert or an edit begins.
    EXPECT_FALSE(f.paginaPadrao()->isEnabled());

    clicar(f, "TBtnIncluir");
    // While ckbNum is checked the number is automatic and the code field stays closed; unchecking
    // it further down opens the field.
    EXPECT_TRUE(f.ckbNum->isChecked());
    EXPECT_FALSE(f.edtCodigo->isEnabled());
    EXPECT_TRUE(f.RgTipo->botao("E")->isChecked());
    typeInto(f.edtDescricao, "compra");
    f.RgTipo->botao("S")->click();
    f.dbrMovEstoque->botao("N")->click();
    kv::test::takeShot(f, "estoque_mov_tipo_incluindo");
    clicar(f, "BtnGravar");
    // The last box is read only if the assertion fails, which is when at least one exists.
    ASSERT_EQ(boxes_->count(), 0) << boxes_->last().text.toStdString();
    // Types 1..8 exist: the generator's values they hold are passed over.
    EXPECT_EQ(f.edtCodigo->text(), "9");
    EXPECT_EQ(tipoGravado(9), "COMPRA|S|N|N");

    // A typed code another type holds is refused on leaving it and emptied;
    // a free one is kept.
    clicar(f, "TBtnIncluir");
    f.ckbNum->click();
    EXPECT_TRUE(f.edtCodigo->isEnabled());
    typeInto(f.edtCodigo, "5");
    leaveEdit(f.edtCodigo);
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Código já atribuído para outro cadastro."));
    EXPECT_EQ(f.edtCodigo->text(), "");
    typeInto(f.edtCodigo, "40");
    leaveEdit(f.edtCodigo);
    // Still one box: leaving the field with the free code 40 raised no second refusal.
    EXPECT_EQ(boxes_->count(), 1);
    typeInto(f.edtDescricao, "perda");
    f.RgTipo->botao("A")->click();
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->count(), 1);
    // The stock flag was not touched for this type, so its "S" is the value a new record starts
    // with.
    EXPECT_EQ(tipoGravado(40), "PERDA|A|S|N");

    // Editing keeps its own code; the code cannot be changed.
    clicar(f, "TBtnEditar");
    EXPECT_FALSE(f.edtCodigo->isEnabled());
    typeInto(f.edtDescricao, "perda avaria");
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(tipoGravado(40), "PERDA AVARIA|A|S|N");
}

TEST_F(MovementTypeFormTest, FinalIsKeptOnlyByAnInventoryType)
{
    TfrmEstoque_Mov_Tipo f;
    abrir(f);
    clicar(f, "TBtnIncluir");
    typeInto(f.edtDescricao, "balanco");
    // A new type starts as "E", and the final mark is open only to type "I".
    EXPECT_FALSE(f.dbckInventario->isEnabled());
    f.RgTipo->botao("I")->click();
    ASSERT_TRUE(f.dbckInventario->isEnabled());
    f.dbckInventario->click();
    EXPECT_TRUE(f.dbckInventario->isChecked());
    // Leaving "I" must clear the mark as well as disable it; otherwise a hidden "S" would go into
    // the saved row.
    f.RgTipo->botao("A")->click();
    EXPECT_FALSE(f.dbckInventario->isChecked());
    EXPECT_FALSE(f.dbckInventario->isEnabled());
    clicar(f, "BtnGravar");
    EXPECT_EQ(tipoGravado(9), "BALANCO|A|S|N");

    clicar(f, "TBtnEditar");
    f.RgTipo->botao("I")->click();
    f.dbckInventario->click();
    kv::test::takeShot(f, "estoque_mov_tipo_inventario");
    clicar(f, "BtnGravar");
    EXPECT_EQ(boxes_->count(), 0);
    // The same record 9 now carries both flags: it moves stock and is final. The zero box count
    // above covers both saves.
    EXPECT_EQ(tipoGravado(9), "BALANCO|I|S|S");
}

TEST_F(MovementTypeFormTest, AUsedTypeIsNotDeletedAndAnUnusedOneAsksFirst)
{
    mover(1, "E", QDate(2024, 3, 1), "10", "5.00");
    TfrmEstoque_Mov_Tipo f;
    abrir(f);
    // Replaces the search with a fixed answer, the code as text, so no search window has to be
    // driven.
    f.pesquisaTipo = [] { return QStringLiteral("1"); };
    clicar(f, "TBtnLocalizar");
    ASSERT_EQ(f.edtCodigo->text(), "1");
    clicar(f, "TBtnExcluir");
    // A single box, of kind Error, means that the used type is refused without the question being
    // asked first.
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Error);
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("Não foi possível Excluir este registro no momento por motivo de Integridade Relacional."));
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 1").toInt(), 1);

    // An unused type: the question comes first; "No" keeps it, "Yes" deletes.
    f.pesquisaTipo = [] { return QStringLiteral("8"); };
    clicar(f, "TBtnLocalizar");
    // The reply has to be set before the click, because click() returns only after the handler,
    // and the box inside it, has finished.
    boxes_->reply(MessageButton::No);
    clicar(f, "TBtnExcluir");
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->last().kind, MessageKind::Question);
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 8").toInt(), 1);
    // After "No" the form still holds type 8, so the second delete needs no new search.
    boxes_->reply(MessageButton::Yes);
    clicar(f, "TBtnExcluir");
    EXPECT_EQ(boxes_->count(), 3);
    EXPECT_EQ(scalar("select count(*) from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = 8").toInt(), 0);

    // A blank search answer leaves things as they are.
    f.pesquisaTipo = [] { return QString(); };
    clicar(f, "TBtnLocalizar");
    EXPECT_EQ(boxes_->count(), 3);
}

TEST_F(MovementTypeFormTest, IsRegisteredByClassName)
{
    // The class name is looked up in the registry, so the stock forms have to be installed first.
    installStockForms();
    EXPECT_TRUE(ui::RegisterForms::contains(QStringLiteral("TfrmEstoque_Mov_Tipo")));
}

}  // namespace
}  // namespace kv::stock
