#include "reportgen/EtiquetaTexto.h"
#include "reportgen/forms/TGeraEtiqueta.h"

#include "platform/gui/ModalRunner.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class GeraEtiquetaFormTest : public kv::test::DatabaseTest {
protected:
    void TearDown() override
    {
        ModalRunner::setDriver({});
        DatabaseTest::TearDown();
    }
    static QPoint celula(int c, int r)
    {
        return QPoint(AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaL * c + 3,
                      AreaDaEtiqueta::kOrigem + AreaDaEtiqueta::kCelulaA * r + 3);
    }
};

// A model drawn on the grid: fields created by a click inside the first
// label only, moved and resized within it, their code and alignment from the
// pop-up menu's items; saved and reloaded, its rows are the panels.
TEST_F(GeraEtiquetaFormTest, AModelDrawnOnTheGridIsSavedAsItsPanels)
{
    TGeraEtiqueta f;
    EXPECT_EQ(f.cbModelo->count(), 0);
    EXPECT_FALSE(f.ativo());
    EXPECT_FALSE(f.btnSalvar->isEnabled());
    // A new model's sizes.
    const ModeloEtiquetaTexto padrao = f.modeloDaTela();
    EXPECT_EQ((QList<int>{padrao.mSup, padrao.mInf, padrao.mEsq, padrao.mLin, padrao.mCol, padrao.mVer, padrao.mHor,
                          padrao.mAlt, padrao.mCom}),
              (QList<int>{1, 1, 1, 2, 3, 2, 1, 8, 24}));

    ModalRunner::setDriver([](QDialog& d) {
        auto& caixa = dynamic_cast<QInputDialog&>(d);
        EXPECT_EQ(caixa.textValue(), "NOVO MODELO");
        EXPECT_EQ(caixa.labelText(), "Digite o nome do novo modelo:");
        caixa.setTextValue("etiqueta de clientes");
        return int(QDialog::Accepted);
    });
    boxes_->reply(MessageButton::No);
    f.NovoModelo();
    EXPECT_EQ(boxes_->last().caption, "Folha de Pagamento");
    EXPECT_EQ(f.cbModelo->currentText(), "ETIQUETA DE CLIENTES");
    EXPECT_TRUE(f.ativo());
    EXPECT_FALSE(f.cbModelo->isEnabled());
    EXPECT_TRUE(f.btnSalvar->isEnabled());

    f.setModo(TGeraEtiqueta::Modo::Novo);
    // Outside the first label (left margin, the second label): nothing.
    EXPECT_FALSE(f.criarCampoEm(celula(0, 3)));
    EXPECT_FALSE(f.criarCampoEm(celula(30, 3)));
    EXPECT_TRUE(f.campos().isEmpty());
    ASSERT_TRUE(f.criarCampoEm(celula(5, 2)));
    EXPECT_EQ(f.modo(), TGeraEtiqueta::Modo::Mover);
    CampoNaGrade* razao = f.campos().last();
    EXPECT_EQ(razao->text(), "5 x 2 x 10");
    f.setModo(TGeraEtiqueta::Modo::Novo);
    ASSERT_TRUE(f.criarCampoEm(celula(20, 3)));  // kept inside: 1 + 24 - 10
    CampoNaGrade* cep = f.campos().last();
    EXPECT_EQ(cep->text(), "15 x 3 x 10");
    f.setModo(TGeraEtiqueta::Modo::Novo);
    ASSERT_TRUE(f.criarCampoEm(celula(2, 5)));
    CampoNaGrade* seq = f.campos().last();

    // Past the right and bottom edges: it stops touching them.
    f.moverCampo(cep, celula(200, 100));
    EXPECT_EQ(cep->text(), "15 x 8 x 10");
    f.moverCampo(cep, celula(12, 4) + QPoint(6, 9));  // snapped down to the cell
    EXPECT_EQ(cep->text(), "12 x 4 x 10");
    // Resized: whole cells, at least one, the right edge inside.
    f.redimensionarCampo(razao, 187);
    EXPECT_EQ(razao->text(), "5 x 2 x 18");
    f.redimensionarCampo(razao, 1000);
    EXPECT_EQ(razao->text(), "5 x 2 x 20");
    f.redimensionarCampo(seq, 4);
    EXPECT_EQ(seq->text(), "2 x 5 x 1");

    f.selecionar(razao);
    f.escolherCodigo(6);
    f.selecionar(cep);
    f.escolherCodigo(17);
    f.alinhar(2);
    f.selecionar(seq);
    f.escolherCodigo(99);
    f.setModo(TGeraEtiqueta::Modo::Origem);
    EXPECT_EQ(razao->text(), QString::fromUtf8("RAZÃO SOCIAL (CLIENTE)"));
    EXPECT_EQ(seq->text(), "ERRO(99). CONTATE O SUPORTE.");
    EXPECT_TRUE(cep->alignment() & Qt::AlignRight);

    const QList<CampoEtiquetaTexto> panels = f.modeloDaTela().campos;
    EXPECT_EQ(panels, (QList<CampoEtiquetaTexto>{{5, 2, 20, 6, 1}, {12, 4, 10, 17, 2}, {2, 5, 1, 99, 1}}));
    ASSERT_TRUE(f.Salvar());
    EXPECT_FALSE(f.ativo());
    const auto lido = ModelosEtiquetaTexto().carregar("ETIQUETA DE CLIENTES");
    ASSERT_TRUE(lido.has_value());
    EXPECT_EQ(lido->campos, panels);

    // Another window loads the model's panels where they were.
    TGeraEtiqueta outra;
    EXPECT_EQ(outra.cbModelo->currentText(), "ETIQUETA DE CLIENTES");
    EXPECT_EQ(outra.modeloDaTela().campos, panels);

    // A new model cancelled leaves the combo; deleting a model asks first
    // and leaves its fields.
    ModalRunner::setDriver([](QDialog&) { return int(QDialog::Rejected); });
    boxes_->reply(MessageButton::Yes);
    outra.NovoModelo();
    EXPECT_EQ(outra.cbModelo->currentText(), "NOVO MODELO");
    EXPECT_EQ(outra.modeloDaTela().campos.size(), 3);  // the layout kept
    outra.Cancelar();
    EXPECT_EQ(outra.cbModelo->count(), 1);
    boxes_->reply(MessageButton::Yes);
    outra.ExcluirModelo();
    EXPECT_EQ(boxes_->last().text, "Deseja realmente excluir o modelo \"ETIQUETA DE CLIENTES\"?");
    EXPECT_EQ(outra.cbModelo->count(), 0);
    EXPECT_EQ(scalar("select count(*) from ETIQUETA_DETALHE").toInt(), 3);
}

// The drawing area's cells: the first label's, the page's other labels' and
// plain grid, redrawn as the sizes change.
TEST_F(GeraEtiquetaFormTest, TheGridShowsTheFirstLabelAndTheOthersOfThePage)
{
    TGeraEtiqueta f;
    f.area->resize(f.area->minimumSize());
    const auto cor = [&](int c, int r) {
        const QImage img = f.area->grab().toImage();
        return QColor(img.pixel(celula(c, r) + QPoint(2, 4)));
    };
    struct Case {
        int c, r;
        QColor cor;
    };
    // Left margin 1, top 1, 24 by 8, 2 apart, 3 columns, 1 line between rows.
    const Case cases[] = {
        {0, 0, Qt::white},          {1, 1, AreaDaEtiqueta::kPrimeira}, {24, 8, AreaDaEtiqueta::kPrimeira},
        {25, 1, Qt::white},         {27, 1, AreaDaEtiqueta::kOutras},  {53, 8, AreaDaEtiqueta::kOutras},
        {79, 1, Qt::white},         {1, 9, Qt::white},                 {1, 10, AreaDaEtiqueta::kOutras},
        {1, 40, AreaDaEtiqueta::kOutras},
    };
    for (const Case& k : cases)
        EXPECT_EQ(cor(k.c, k.r), k.cor) << k.c << "," << k.r;
    f.rbColunas[0]->setChecked(true);
    EXPECT_EQ(cor(27, 1), QColor(Qt::white));
    EXPECT_TRUE(f.celulaDeOutraEtiqueta(1, 10));
    EXPECT_FALSE(f.celulaDeOutraEtiqueta(27, 1));
}

}  // namespace
}  // namespace kv::reportgen
