/*
 * Tests the data source editor and its two dialogs over a real catalogue. Choices made in the
 * lists go through TDaMoEtiqueta into rows kept under the source's key, and the SELECT, FROM and
 * ORDER BY texts read back from the record show what was made of them. Modal dialogs are answered
 * by a driver function set before the click that opens them. The last two tests measure the shown
 * window instead: column widths, overlaps and the fit on a small screen.
 */
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/DataSourceDialogs.h"
#include "reportgen/forms/TFrm_TabelasRelEtiqueta.h"

#include "platform/gui/ModalRunner.h"
#include "platform/gui/ScreenFit.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class FonteDeDadosFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
    }
    void TearDown() override
    {
        // The driver is global, so one left set would answer the dialogs of the next test.
        ModalRunner::setDriver({});
        DatabaseTest::TearDown();
    }

    // Makes the item current, as a click would, which is what the add buttons and the field list
    // work from. A failed assertion leaves only this helper, not the calling test.
    static void escolher(QTableWidget* g, const QString& texto)
    {
        const auto achados = g->findItems(texto, Qt::MatchExactly);
        ASSERT_FALSE(achados.isEmpty()) << texto.toStdString();
        g->setCurrentItem(achados.first());
    }
};

TEST_F(FonteDeDadosFormTest, BuildsASourceFromTheCatalogueAndSavesItsClauses)
{
    TFrm_TabelasRelEtiqueta f;
    EXPECT_EQ(f.windowTitle(), "Fonte de Dados para geração de Relatório");
    EXPECT_EQ(f.grdTabelasCatalogo->rowCount(), 0);
    EXPECT_FALSE(f.btnSalvar->isEnabled());
    f.btnIncluir->click();
    ASSERT_EQ(f.estado(), TFrm_TabelasRelEtiqueta::Estado::Inserindo);
    // Kept because the record is read back by this key after saving. The key exists as soon as the
    // creation starts, before a name is given.
    const int id = f.fonteId();
    EXPECT_EQ(f.DBEdCodigo->text(), QString::number(id));
    EXPECT_FALSE(f.btnDelTabela->isEnabled());

    // A field before its table: refused with the editor's box.
    escolher(f.grdTabelasCatalogo, "ATIVIDADE");
    escolher(f.grdCamposCatalogo, "AT_DESCRICAO");
    f.btnAddCampo->click();
    EXPECT_EQ(boxes_->last().text,
              "A tabela referente ao campo selecionado\rnão foi adicionada a tabelas escolhidas.");

    // Adding the table lifts the refusal above. The order also holds in reverse: a table cannot be
    // removed while one of its fields is still chosen.
    f.btnAddTabela->click();
    escolher(f.grdTabelasCatalogo, "ATIVIDADE");
    escolher(f.grdCamposCatalogo, "AT_DESCRICAO");
    f.btnAddCampo->click();
    EXPECT_EQ(f.grdCamposEscolhidos->rowCount(), 1);
    f.btnDelTabela->click();
    EXPECT_EQ(boxes_->last().text, "Não é permitido excluir a tabela sem antes excluir os campos da mesma");

    // Blank name: nothing posted, still creating.
    boxes_->clear();
    f.btnSalvar->click();
    EXPECT_EQ(boxes_->count(), 1);
    EXPECT_EQ(f.estado(), TFrm_TabelasRelEtiqueta::Estado::Inserindo);
    f.DBEdNome->setText("Atividades");
    f.btnSalvar->click();
    EXPECT_EQ(f.estado(), TFrm_TabelasRelEtiqueta::Estado::Navegando);
    const auto fonte = TDaMoEtiqueta::instancia().fonte(id);
    ASSERT_TRUE(fonte.has_value());
    // A clause is kept as lines, its keyword alone on the first and the names after it; fields
    // carry their table's name.
    EXPECT_EQ(linhasDoMemo(fonte->selecao), (QStringList{"SELECT", "ATIVIDADE.AT_DESCRICAO"}));
    EXPECT_EQ(linhasDoMemo(fonte->tabelas), (QStringList{"FROM", "ATIVIDADE"}));
    EXPECT_TRUE(f.btnAlterar->isEnabled());
    EXPECT_TRUE(f.btnExcluir->isEnabled());
}

TEST_F(FonteDeDadosFormTest, CancellingANewSourceDropsItsRows)
{
    TFrm_TabelasRelEtiqueta f;
    f.btnIncluir->click();
    const int id = f.fonteId();
    escolher(f.grdTabelasCatalogo, "CLIENTES");
    f.btnAddTabela->click();
    // The chosen table is stored at once under the new key, before any save. Cancelling therefore
    // has rows to remove, and this check proves they were there.
    EXPECT_EQ(TDaMoEtiqueta::instancia().tabelasEscolhidas(id), QStringList{"CLIENTES"});
    f.btnCancelar->click();
    EXPECT_TRUE(TDaMoEtiqueta::instancia().tabelasEscolhidas(id).isEmpty());
    EXPECT_FALSE(TDaMoEtiqueta::instancia().fonte(id).has_value());
    EXPECT_EQ(f.fonteId(), 0);
    EXPECT_TRUE(f.btnIncluir->isEnabled());
}

TEST_F(FonteDeDadosFormTest, OrderingDialogThenSaveStoresTheOrderBy)
{
    TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
    const int id = m.novaChaveDeFonte();
    m.adicionarTabela(id, "ATIVIDADE");
    m.adicionarCampo(id, "ATIVIDADE", "AT_CODIGO");
    m.adicionarCampo(id, "ATIVIDADE", "AT_DESCRICAO");
    m.salvarFonte(id, "Atividades");
    // Neither field has been given an order yet, so no ORDER BY is stored.
    EXPECT_TRUE(m.fonte(id)->ordenacao.isEmpty());

    TFrm_TabelasRelEtiqueta f;
    f.mostrarFonte(id);
    // The function acts on the open dialog and its return value becomes the dialog's result. Any
    // other dialog gets 0, so an unexpected one is not accepted.
    ModalRunner::setDriver([](QDialog& d) {
        auto* o = qobject_cast<TfrmOrdenacaoRelatorio*>(&d);
        if (!o)
            return 0;
        EXPECT_EQ(o->grdCampos->item(1, 1)->text(), "Não");
        // Row 1 is AT_DESCRICAO, the second field added. The grid is locked while a row is edited,
        // so the values typed next cannot land on another row.
        o->grdCampos->setCurrentCell(1, 0);
        o->btnEditar->click();
        EXPECT_FALSE(o->grdCampos->isEnabled());
        o->ckOrdenado->setChecked(true);
        o->edNumOrdem->setText("1");
        o->btnGravar->click();
        EXPECT_EQ(o->grdCampos->item(1, 1)->text(), "Sim");
        return 1;
    });
    f.btnOrdenacao->click();
    // The clause is already stored when the click returns; the editor's own save button is not
    // used.
    EXPECT_EQ(linhasDoMemo(m.fonte(id)->ordenacao), (QStringList{"ORDER BY", "ATIVIDADE.AT_DESCRICAO"}));

    // A join made in its dialog is saved with the source.
    ModalRunner::setDriver([](QDialog& d) {
        auto* j = qobject_cast<TFrm_RelTabelasEtiquetas*>(&d);
        if (!j)
            return 0;
        EXPECT_EQ(j->windowTitle(), "Relacionamento das tabelas");
        // The source has a single table, so the join relates it to itself: row 0 on the left and
        // row 1 on the right give AT_CODIGO = AT_DESCRICAO.
        j->grdCampos1->setCurrentCell(0, 0);
        j->grdCampos2->setCurrentCell(1, 0);
        j->Relacionar();
        EXPECT_EQ(j->grdJuncoes->rowCount(), 1);
        return 1;
    });
    f.btnRelacionamentos->click();
    EXPECT_EQ(linhasDoMemo(m.fonte(id)->tabelas),
              (QStringList{"FROM", "ATIVIDADE", "INNER JOIN", "ATIVIDADE",
                           "ON (ATIVIDADE.AT_CODIGO = ATIVIDADE.AT_DESCRICAO)"}));
    EXPECT_NO_THROW(m.clausulasVerificadas(id));
}

// The editor opens wide enough for the catalogue's longest table and field
// names: no name of its lists is cut.
TEST_F(FonteDeDadosFormTest, TheListsShowWholeNames)
{
    TFrm_TabelasRelEtiqueta f;
    f.show();
    f.btnIncluir->click();
    // The table of the longest name, and the one of the longest field name.
    QString longa;
    // Strictly longer, so the first of several equally long names is kept. The catalogue is filled
    // only once a creation has begun, hence the click above.
    for (int r = 0; r < f.grdTabelasCatalogo->rowCount(); ++r)
        if (f.grdTabelasCatalogo->item(r, 0)->text().size() > longa.size())
            longa = f.grdTabelasCatalogo->item(r, 0)->text();
    // Finds the table that owns the longest field name. System tables and those starting with KV_
    // are left out, since escolher fails on a table the catalogue does not list. The names are
    // trimmed because the system tables pad them with spaces, which would distort the lengths.
    const QString campoLongo = scalar("select first 1 trim(RDB$RELATION_NAME) from RDB$RELATION_FIELDS where "
                                      "RDB$RELATION_NAME not starting "
                                      "with 'RDB$' and RDB$RELATION_NAME not starting with 'MON$' and "
                                      "RDB$RELATION_NAME not starting with "
                                      "'SEC$' and RDB$RELATION_NAME not starting with 'KV_' order by "
                                      "char_length(trim(RDB$FIELD_NAME)) desc")
                                   .toString();
    escolher(f.grdTabelasCatalogo, longa);
    for (QTableWidget* g : {f.grdTabelasCatalogo, f.grdCamposCatalogo}) {
        const QFontMetrics fm(g->font());
        for (int r = 0; r < g->rowCount(); ++r)
            EXPECT_GE(g->columnWidth(0), fm.horizontalAdvance(g->item(r, 0)->text()))
                << g->item(r, 0)->text().toStdString();
    }
    escolher(f.grdTabelasCatalogo, campoLongo);
    test::takeShot(f, "h145-fonte-de-dados");
    // Checked again because the field list now shows another table's names.
    for (QTableWidget* g : {f.grdTabelasCatalogo, f.grdCamposCatalogo}) {
        const QFontMetrics fm(g->font());
        for (int r = 0; r < g->rowCount(); ++r) {
            const QString nome = g->item(r, 0)->text();
            EXPECT_GE(g->columnWidth(0), fm.horizontalAdvance(nome))
                << g->objectName().toStdString() << " " << nome.toStdString();
        }
        // The columns must also fit the visible area, with one pixel of tolerance; otherwise names
        // could be whole only behind a horizontal scroll.
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width() + 1)
            << g->objectName().toStdString();
    }
}

// On a 1366x768 screen the editor fits by its layout: the two groups go one
// under the other, no list overlaps another or a button, every button is
// inside the window, no list needs a scroll and the window needs none.
TEST_F(FonteDeDadosFormTest, FitsTheSmallestScreenByWrappingItsGroups)
{
    TFrm_TabelasRelEtiqueta f;
    // As the registry makes it: measured before it shows, it needs no scroll.
    EXPECT_LE(f.minimumSizeHint().width(), 1366);
    EXPECT_LE(f.minimumSizeHint().height(), 768);
    // If the window were too large it could end up inside a scroll area; finding none shows the
    // layout alone was enough.
    caberNaTela(&f);
    EXPECT_EQ(f.findChild<QScrollArea*>(), nullptr);
    f.resize(1366, 768);
    f.show();
    f.btnIncluir->click();
    // Lets the pending layout work finish, as the positions read below would otherwise be stale.
    QApplication::processEvents();
    EXPECT_LE(f.minimumSizeHint().width(), 1366);
    EXPECT_LE(f.minimumSizeHint().height(), 768);
    // Places a widget in the window's coordinates. Pieces with different parents can only be
    // compared this way.
    const auto lugar = [&](const QWidget* w) { return QRect(w->mapTo(&f, QPoint(0, 0)), w->size()); };
    for (const QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisible())
            EXPECT_TRUE(f.rect().contains(lugar(b))) << b->objectName().toStdString();
    const QList<QTableWidget*> listas{f.grdTabelasCatalogo, f.grdTabelasEscolhidas, f.grdCamposCatalogo,
                                      f.grdCamposEscolhidos};
    QList<QWidget*> pecas(listas.cbegin(), listas.cend());
    for (QPushButton* b : f.findChildren<QPushButton*>())
        if (b->isVisible())
            pecas << b;
    // Starting j at i + 1 takes each pair once and never compares a piece with itself, which would
    // always intersect.
    for (int i = 0; i < pecas.size(); ++i)
        for (int j = i + 1; j < pecas.size(); ++j)
            EXPECT_FALSE(lugar(pecas[i]).intersects(lugar(pecas[j])))
                << pecas[i]->objectName().toStdString() << " over " << pecas[j]->objectName().toStdString();
    for (const QTableWidget* g : listas)
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width() + 1)
            << g->objectName().toStdString();
    // Tables above, fields below.
    EXPECT_LT(lugar(f.grdTabelasCatalogo).bottom(), lugar(f.grdCamposCatalogo).top());
    test::takeShot(f, "TFrm_TabelasRelEtiqueta-1366x768");
}

}  // namespace
}  // namespace kv::reportgen
