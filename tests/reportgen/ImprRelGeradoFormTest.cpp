#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/FilterFrames.h"
#include "reportgen/forms/TfrmImprRelGerado.h"

#include "support/TestEnvironment.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class ImprRelGeradoFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'CAIXA D''AGUA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'D''AGUA')");
        TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
        fonte_ = m.novaChaveDeFonte();
        m.adicionarTabela(fonte_, "ATIVIDADE");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_CODIGO");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_CONCESSIONARIA");
        m.adicionarFiltro(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        m.adicionarFiltro(fonte_, "ATIVIDADE", "AT_CODIGO");
        m.salvarFonte(fonte_, "Atividades");
        // The code asked for as a number.
        exec(QString("update RB_FIELD set DATATYPE = 'dtInteger' where FONTE_ID = %1 and FIELD_NAME = 'AT_CODIGO'")
                 .arg(fonte_));
        ModeloDeDesenho d;
        BandaDoDesenho detalhe{BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
        ItemDoDesenho campo;
        campo.tipo = ItemDoDesenho::Tipo::Campo;
        campo.campo = "AT_DESCRICAO";
        campo.area = QRectF(0, 0, 60, 5);
        detalhe.itens << campo;
        d.bandas << detalhe;
        ModeloDeRelatorio modelo;
        modelo.nome = "Lista de atividades";
        modelo.fonteId = fonte_;
        modelo.tipoRel = "1";
        modelo.modelo = d.paraXml();
        CatalogoDeModelos(m).gravar(modelo);
        ModeloDeRelatorio semFonte;
        semFonte.nome = "Etiqueta de nota";
        CatalogoDeModelos(m).gravar(semFonte);
    }
    void TearDown() override
    {
        if (auto* p = ui::TFrmQckrptPreview::instancia())
            delete p;
        DatabaseTest::TearDown();
    }
    int fonte_ = 0;
};

TEST_F(ImprRelGeradoFormTest, ConfirmsFramesAndPrintsTheFilteredRows)
{
    TfrmImprRelGerado f;
    ASSERT_EQ(f.grdRelatorios->rowCount(), 1);  // only templates with a source
    EXPECT_EQ(f.grdRelatorios->item(0, 3)->text(), "Atividades");
    EXPECT_FALSE(f.btnImprimir->isEnabled());
    f.btnConfirmar->click();
    EXPECT_TRUE(f.btnImprimir->isEnabled());
    ASSERT_EQ(f.frames.size(), 2);
    auto* texto = qobject_cast<TfrmFiltroTexto*>(f.frames[0]);
    auto* numero = qobject_cast<TfrmFiltroNumero*>(f.frames[1]);
    ASSERT_TRUE(texto && numero);
    EXPECT_EQ(texto->objectName(), "Filter_0");
    EXPECT_EQ(texto->lbCampo->text(), "AT_DESCRICAO:");
    ASSERT_NE(f.framePulos, nullptr);  // label mode

    // A number input that is not a number: its field named, nothing printed.
    numero->edInicial->setText("1 or 1=1");
    EXPECT_FALSE(f.Imprimir());
    EXPECT_TRUE(boxes_->last().text.contains("ATIVIDADE.AT_CODIGO")) << boxes_->last().text.toStdString();
    EXPECT_EQ(ui::TFrmQckrptPreview::instancia(), nullptr);

    // Confirming again replaces the frames.
    f.btnConfirmar->click();
    ASSERT_EQ(f.frames.size(), 2);
    texto = qobject_cast<TfrmFiltroTexto*>(f.frames[0]);
    numero = qobject_cast<TfrmFiltroNumero*>(f.frames[1]);
    numero->rbIntervalo->setChecked(true);
    numero->edInicial->setText("0");
    numero->edFinal->setText("9999");
    texto->edTexto->setText("D'AGUA");
    texto->rbAproximado->setChecked(true);
    ASSERT_TRUE(f.Imprimir()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    ASSERT_EQ(f.ultimasLinhas().size(), 2);
    EXPECT_EQ(f.ultimasLinhas()[1].value("AT_DESCRICAO").toString(), "D'AGUA");
    EXPECT_TRUE(TDaMoEtiqueta::instancia().fonte(fonte_)->condicao.contains(" BetWeen 0 And 9999"));
    EXPECT_NE(ui::TFrmQckrptPreview::instancia(), nullptr);
}

}  // namespace
}  // namespace kv::reportgen
