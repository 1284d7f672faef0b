#include "reportgen/ModeloDeDesenho.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/RelatorioDoModelo.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/forms/TFrm_ImprEtiquetaNotaFiscal.h"
#include "reportgen/forms/TfrmDesenhoDoModelo.h"

#include "platform/gui/ModalRunner.h"
#include "support/FormDriving.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class TemplateCatalogueFormTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'CAIXA D''AGUA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'TORNEIRA')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0003', 'REGISTRO')");
        TDaMoEtiqueta& m = TDaMoEtiqueta::instancia();
        // Keys 12 and 120: the combo item of 120 starts with "12" too.
        exec("set generator RB_FONTE_DADOS_ID_GEN to 11");
        curta_ = m.novaChaveDeFonte();
        m.adicionarTabela(curta_, "ATIVIDADE");
        m.adicionarCampo(curta_, "ATIVIDADE", "AT_CODIGO");
        m.salvarFonte(curta_, "Curta");
        exec("set generator RB_FONTE_DADOS_ID_GEN to 119");
        fonte_ = m.novaChaveDeFonte();
        m.adicionarTabela(fonte_, "ATIVIDADE");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_CODIGO");
        m.adicionarCampo(fonte_, "ATIVIDADE", "AT_DESCRICAO");
        m.gravarOrdem(fonte_, "ATIVIDADE", "AT_CODIGO", true, 1);
        m.salvarFonte(fonte_, "Atividades");
    }
    void TearDown() override
    {
        ModalRunner::setDriver({});
        DatabaseTest::TearDown();
    }
    static void escolherFonte(TFrm_ImprEtiquetaNotaFiscal& f, int fonte)
    {
        f.cbFonte->setCurrentIndex(f.cbFonte->findText(QString::number(fonte) + " - ", Qt::MatchStartsWith));
    }
    int curta_ = 0;
    int fonte_ = 0;
};

// A label template made in the designer: two columns, a label and a field
// placed, moved and resized with the mouse on the grid, saved through
// "&Layout", read back item by item and printed across.
TEST_F(TemplateCatalogueFormTest, ALabelTemplateBuiltInTheDesignerIsStoredAndPrintedAcross)
{
    ASSERT_EQ(curta_, 12);
    ASSERT_EQ(fonte_, 120);
    TFrm_ImprEtiquetaNotaFiscal f;
    EXPECT_EQ(f.grdModelos->rowCount(), 0);
    EXPECT_FALSE(f.btnEditar->isEnabled());
    EXPECT_FALSE(f.btnSalvar->isEnabled());

    boxes_->reply(MessageButton::Yes);
    f.Novo();
    EXPECT_EQ(boxes_->last().text, "Deseja no Modo Etiqueta?");
    EXPECT_EQ(f.atual().tipoRel, "1");
    EXPECT_EQ(f.seColunas->value(), 2);
    EXPECT_TRUE(f.gbEtiqueta->isVisibleTo(&f));
    EXPECT_FALSE(f.grdModelos->isEnabled());
    EXPECT_TRUE(f.btnLayout->isEnabled());

    // The checks before the designer.
    EXPECT_FALSE(f.Layout());
    EXPECT_EQ(boxes_->last().text,
              QString::fromUtf8("É necessário preencher o nome do relatório para continuar a inclusão do relatório."));
    f.edNome->setText("Etiquetas de atividades");
    f.seColunas->setValue(0);
    EXPECT_FALSE(f.Layout());
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("É necessário colocar um número válido de colunas para "
                                                     "continuar a inclusão do relatório."));
    EXPECT_EQ(f.seColunas->value(), 2);
    escolherFonte(f, fonte_);

    ModeloDeDesenho desenhado;
    QStringList camposOferecidos;
    ModalRunner::setDriver([&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmDesenhoDoModelo&>(dialogo);
        camposOferecidos.clear();
        for (int i = 0; i < d.cbCampo->count(); ++i)
            camposOferecidos << d.cbCampo->itemText(i);
        // The new label: one detail band as wide as a column.
        EXPECT_EQ(d.modelo().colunas, 2);
        d.seEspacoColunas->setValue(10);  // (210 - 20 - 10) / 2 = 90 mm a column
        d.incluirItem(ItemDoDesenho::Tipo::Rotulo);
        d.edTexto->setText(QString::fromUtf8("Atividade nº"));
        emit d.edTexto->textEdited(d.edTexto->text());
        d.ckNegrito->setChecked(true);
        const int campo = d.incluirItem(ItemDoDesenho::Tipo::Campo);
        d.cbCampo->setCurrentIndex(d.cbCampo->findText("AT_DESCRICAO"));
        d.cbAlinhamento->setCurrentIndex(2);  // right
        QGraphicsItem* item = d.itemNaCena(0, campo);
        // Dropped off the grid: snapped to whole millimetres.
        item->setPos(QPointF(22.3, 7.6) * TfrmDesenhoDoModelo::kEscala);
        EXPECT_EQ(d.modelo().bandas[0].itens[campo].area, QRectF(22, 8, 40, 5));
        EXPECT_DOUBLE_EQ(d.seX->value(), 22);
        // Past the right and bottom edges: stops at them.
        item->setPos(QPointF(500, 500) * TfrmDesenhoDoModelo::kEscala);
        EXPECT_EQ(d.modelo().bandas[0].itens[campo].area, QRectF(50, 20, 40, 5));
        item->setPos(QPointF(22, 8) * TfrmDesenhoDoModelo::kEscala);
        // Its handle dragged: 60 by 6 mm; further than the band allows: to its edge.
        d.alcaDoItem(0, campo)->setPos(QPointF(60, 6) * TfrmDesenhoDoModelo::kEscala - QPointF(8, 8));
        EXPECT_EQ(d.modelo().bandas[0].itens[campo].area, QRectF(22, 8, 60, 6));
        d.alcaDoItem(0, campo)->setPos(QPointF(300, 6) * TfrmDesenhoDoModelo::kEscala);
        EXPECT_EQ(d.modelo().bandas[0].itens[campo].area.width(), 68);
        d.alcaDoItem(0, campo)->setPos(QPointF(60, 6) * TfrmDesenhoDoModelo::kEscala - QPointF(8, 8));
        desenhado = d.modelo();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(f.Layout()) << (boxes_->count() ? boxes_->last().text.toStdString() : "");
    EXPECT_EQ(camposOferecidos, (QStringList{"AT_CODIGO", "AT_DESCRICAO", "DUPLICACAO"}));
    EXPECT_EQ(f.estado(), TFrm_ImprEtiquetaNotaFiscal::Estado::Navegando);
    ASSERT_EQ(f.grdModelos->rowCount(), 1);
    EXPECT_EQ(f.grdModelos->item(0, 3)->text(), "Atividades");

    // Stored and read back: the same template, item by item.
    const ModeloDeRelatorio gravado = f.atual();
    ASSERT_GT(gravado.itemId, 0);
    EXPECT_EQ(gravado.fonteId, fonte_);
    EXPECT_EQ(gravado.colunas, 2);
    const ModeloDeDesenho lido = ModeloDeDesenho::deXml(gravado.modelo);
    ASSERT_EQ(lido.bandas.size(), 1);
    ASSERT_EQ(lido.bandas[0].itens.size(), 2);
    EXPECT_EQ(lido.bandas[0].itens[0], desenhado.bandas[0].itens[0]);
    EXPECT_EQ(lido.bandas[0].itens[1], desenhado.bandas[0].itens[1]);
    EXPECT_EQ(lido, desenhado);
    EXPECT_EQ(lido.bandas[0].itens[1].alinhamento, ItemDoDesenho::Alinhamento::Direita);
    EXPECT_TRUE(lido.bandas[0].itens[0].negrito);

    // The viewer shows it over the source's rows, two labels a line.
    const QStringList pagina = f.visualizado().pageText(0).split('\n');
    ASSERT_GE(pagina.size(), 4) << f.visualizado().pageText(0).toStdString();
    EXPECT_EQ(pagina[0], QString::fromUtf8("Atividade nº Atividade nº"));
    EXPECT_EQ(pagina[1], "CAIXA D'AGUA TORNEIRA");
    EXPECT_EQ(pagina[2], QString::fromUtf8("Atividade nº"));
    EXPECT_EQ(pagina[3], "REGISTRO");

    // Selecting it again loads the inputs, the source of key 120 and not 12.
    TFrm_ImprEtiquetaNotaFiscal outra;
    EXPECT_EQ(outra.edNome->text(), "Etiquetas de atividades");
    EXPECT_EQ(outra.cbFonte->currentText(), "120 - Atividades");
    EXPECT_EQ(outra.estado(), TFrm_ImprEtiquetaNotaFiscal::Estado::Editando);

    // The PDF of the print, read back: the second label beside the first.
    ModeloDeRelatorio m = gravado;
    const LinhasDoModelo linhas = ExecucaoDoModelo(TDaMoEtiqueta::instancia()).linhasDaFonte(m);
    ui::BandedReport r = relatorioDoModelo(lido, fonteDasLinhas(linhas), m.nome);
    const QString pdf = home() + "/etiquetas.pdf";
    r.render().savePdf(pdf);
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(texto.contains(QRegularExpression("CAIXA D'AGUA\\s+TORNEIRA\\n"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("\\n\\s+REGISTRO\\n"))) << texto.toStdString();
}

// The label options and what "&Salvar" stores of them: the origin chosen
// (also "Fixo" for a new template), the table and field of "Banco de Dados";
// deleting asks first and takes that template's row alone.
TEST_F(TemplateCatalogueFormTest, LabelOptionsAreStoredAsChosenAndDeleteTakesOneRow)
{
    ModeloDeRelatorio outro;
    outro.nome = "Relatório de atividades";
    outro.fonteId = fonte_;
    CatalogoDeModelos(TDaMoEtiqueta::instancia()).gravar(outro);

    TFrm_ImprEtiquetaNotaFiscal f;
    EXPECT_FALSE(f.gbEtiqueta->isVisibleTo(&f));  // the report opened is not a label
    boxes_->reply(MessageButton::Yes);
    f.Novo();
    f.edNome->setText("Duplicadas");
    escolherFonte(f, fonte_);
    EXPECT_FALSE(f.cbOrigem->isEnabled());
    f.cbFuncionalidade->setCurrentIndex(1);  // Duplicar
    EXPECT_TRUE(f.cbOrigem->isEnabled());
    EXPECT_EQ(f.cbOrigem->currentIndex(), 0);
    EXPECT_TRUE(f.cbTabela->isEnabled());
    EXPECT_FALSE(f.seQtdeDupl->isEnabled());
    ASSERT_EQ(f.cbTabela->count(), 1);
    EXPECT_EQ(f.cbTabela->itemText(0), "ATIVIDADE");
    f.cbTabela->setCurrentIndex(0);
    EXPECT_EQ(f.cbCampo->count(), 2);
    f.cbOrigem->setCurrentIndex(1);  // Fixo
    EXPECT_FALSE(f.cbTabela->isEnabled());
    EXPECT_TRUE(f.seQtdeDupl->isEnabled());
    f.seQtdeDupl->setValue(3);
    ASSERT_TRUE(f.Salvar());
    const int id = f.atual().itemId;
    EXPECT_EQ(scalar(QString("select OPCAOFUNCREL from RB_ITEM where ITEM_ID = %1").arg(id)).toString(), "1");
    EXPECT_EQ(scalar(QString("select QTDEDUPL from RB_ITEM where ITEM_ID = %1").arg(id)).toInt(), 3);
    EXPECT_EQ(scalar(QString("select FUNCREL from RB_ITEM where ITEM_ID = %1").arg(id)).toString(), "1");

    // Editing it back to "Banco de Dados" with a field.
    f.Editar();
    f.cbOrigem->setCurrentIndex(0);
    f.cbTabela->setCurrentIndex(0);
    f.cbCampo->setCurrentIndex(f.cbCampo->findText("AT_CODIGO"));
    ASSERT_TRUE(f.Salvar());
    EXPECT_EQ(scalar(QString("select OPCAOFUNCREL || '|' || TABELA || '|' || CAMPO from RB_ITEM where ITEM_ID = %1")
                         .arg(id))
                  .toString(),
              "0|ATIVIDADE|AT_CODIGO");

    // A second template of the same name is refused.
    boxes_->reply(MessageButton::No);
    f.Novo();
    EXPECT_EQ(f.atual().tipoRel, "0");
    EXPECT_EQ(f.seColunas->value(), 1);
    f.edNome->setText("duplicadas");
    EXPECT_FALSE(f.Salvar());
    f.Cancelar();
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 2);

    // Deleting: "No" keeps it; "Yes" takes its row and nothing else.
    f.grdModelos->selectRow(f.grdModelos->findItems("Duplicadas", Qt::MatchExactly).first()->row());
    boxes_->reply(MessageButton::No);
    f.Excluir();
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Deseja realmente apagar este modelo de relatório?"));
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 2);
    boxes_->reply(MessageButton::Yes);
    f.Excluir();
    EXPECT_EQ(scalar(QString("select count(*) from RB_ITEM where ITEM_ID = %1").arg(id)).toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 1);
    EXPECT_EQ(scalar(QString("select count(*) from RB_FONTE_DADOS where FONTE_ID = %1").arg(fonte_)).toInt(), 1);
    EXPECT_EQ(f.grdModelos->rowCount(), 1);
}

// A source with blank clauses gives nothing to design; a template without a
// source is designed over the invoice-address label fields.
TEST_F(TemplateCatalogueFormTest, BlankClausesRefuseTheDesignerAndNoSourceOffersTheInvoiceLabelFields)
{
    TFrm_ImprEtiquetaNotaFiscal f;
    boxes_->reply(MessageButton::No);
    f.Novo();
    f.edNome->setText("Sem cláusulas");
    escolherFonte(f, curta_);
    exec(QString("update RB_FONTE_DADOS set SELECAO = NULL where FONTE_ID = %1").arg(curta_));
    bool abriu = false;
    ModalRunner::setDriver([&](QDialog&) {
        abriu = true;
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(f.Layout());
    EXPECT_FALSE(abriu);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Dados insuficientes para impressão."));
    EXPECT_EQ(scalar("select count(*) from RB_ITEM").toInt(), 0);

    f.cbFonte->setCurrentIndex(-1);
    QStringList campos;
    ModalRunner::setDriver([&](QDialog& dialogo) {
        auto& d = dynamic_cast<TfrmDesenhoDoModelo&>(dialogo);
        for (int i = 0; i < d.cbCampo->count(); ++i)
            campos << d.cbCampo->itemText(i);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(f.Layout());
    EXPECT_EQ(campos, CatalogoDeModelos::camposDaEtiquetaDeNota());
    EXPECT_EQ(scalar("select count(*) from RB_ITEM where FONTE_ID is null").toInt(), 1);
}

// The designer's bands: added in print order, a group band naming its
// field, the band's height from the panel, items kept inside a band made
// lower, and the page panel changing the detail's width with the columns.
TEST_F(TemplateCatalogueFormTest, TheDesignerKeepsBandsInPrintOrderAndItemsInsideTheirBand)
{
    ModeloDeDesenho m;
    TfrmDesenhoDoModelo d(m, {"CL_RAZAO", "CL_CIDADE"}, "Teste");
    d.incluirBanda(BandaDoDesenho::Tipo::RodapePagina);
    d.incluirBanda(BandaDoDesenho::Tipo::Detalhe);
    d.incluirBanda(BandaDoDesenho::Tipo::CabecalhoGrupo);
    d.incluirBanda(BandaDoDesenho::Tipo::Titulo);
    QList<BandaDoDesenho::Tipo> ordem;
    for (const BandaDoDesenho& b : d.modelo().bandas)
        ordem << b.tipo;
    EXPECT_EQ(ordem, (QList<BandaDoDesenho::Tipo>{BandaDoDesenho::Tipo::Titulo, BandaDoDesenho::Tipo::CabecalhoGrupo,
                                                  BandaDoDesenho::Tipo::Detalhe, BandaDoDesenho::Tipo::RodapePagina}));
    EXPECT_EQ(TfrmDesenhoDoModelo::nomeDaBanda(d.modelo().bandas[1]), QString::fromUtf8("Cabeçalho de grupo: CL_RAZAO"));

    d.selecionar(2);
    EXPECT_EQ(d.bandaSelecionada(), 2);
    const int i = d.incluirItem(ItemDoDesenho::Tipo::Caixa);
    d.itemNaCena(2, i)->setPos(QPointF(10, 20) * TfrmDesenhoDoModelo::kEscala);
    EXPECT_EQ(d.modelo().bandas[2].itens[i].area.topLeft(), QPointF(10, 20));
    // The band made 10 mm high: the box moves up into it, and typed at
    // 20 mm stays inside.
    d.selecionar(2);
    d.seAlturaBanda->setValue(10);
    EXPECT_EQ(d.modelo().bandas[2].altura, 10);
    EXPECT_EQ(d.modelo().bandas[2].itens[i].area, QRectF(10, 5, 40, 5));
    d.selecionar(2, i);
    d.seY->setValue(20);
    EXPECT_EQ(d.modelo().bandas[2].itens[i].area.y(), 5);

    // Three columns: the detail band is one column wide on the scene.
    d.seColunas->setValue(3);
    d.seEspacoColunas->setValue(5);
    EXPECT_EQ(d.modelo().colunas, 3);
    EXPECT_DOUBLE_EQ(d.itemNaCena(2, i)->parentItem()->boundingRect().width(),
                     (190.0 - 10) / 3 * TfrmDesenhoDoModelo::kEscala);

    d.selecionar(2, i);
    d.excluirSelecionado();
    EXPECT_TRUE(d.modelo().bandas[2].itens.isEmpty());
}

// The first time it opens, the designer shows the page's whole width beside
// its panel, and its field lists the whole names.
TEST_F(TemplateCatalogueFormTest, TheDesignerOpensOnTheWholePageWidthAndWholeNames)
{
    ModeloDeDesenho m;
    m.bandas << BandaDoDesenho{BandaDoDesenho::Tipo::Detalhe, 40, {}, {}};
    const QString longo = "CT_CODIGO_DA_CONTA_CONTABIL_LONGO";
    TfrmDesenhoDoModelo d(m, {"CL_RAZAO", longo}, "Teste");
    d.show();
    test::takeShot(d, "h145-desenho-do-modelo");
    QApplication::processEvents();
    // A screen too narrow for both keeps the window on it.
    const int tela = d.screen()->availableGeometry().width();
    if (tela >= 1280)
        EXPECT_GE(d.vista->viewport()->width(), int(d.cena->sceneRect().width()))
            << d.width() << " x " << d.height();
    else
        EXPECT_GE(d.width(), std::min(tela, 991));
    EXPECT_GE(d.height(), std::min(d.screen()->availableGeometry().height(), 560));
    for (QComboBox* c : {d.cbCampo, d.cbCampoDoGrupo})
        EXPECT_GE(c->width(), c->fontMetrics().horizontalAdvance(longo)) << c->objectName().toStdString();
}

}  // namespace
}  // namespace kv::reportgen
