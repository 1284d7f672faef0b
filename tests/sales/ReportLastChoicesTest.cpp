/*
 * Checks that report parameter forms remember their last choices in KVMARLO.INI and return to
 * their defaults when the saved values are unusable. A table holds one entry per form, with
 * functions that open it, check its defaults, change it and check the change. One loop takes each
 * entry through four openings: defaults, changed, still changed, and defaults again after the file
 * was overwritten. A new form is covered by adding an entry to the table.
 */
#include "SalesFixture.h"

#include "common/IniRoutines.h"
#include "purchasing/forms/TfrmParamRelReq.h"
#include "purchasing/forms/TfrmRelAnaliseUtilizacaoParam.h"
#include "sales/BillingByProductReport.h"
#include "sales/forms/TFrmRelSaidaAvulsa.h"
#include "sales/forms/TfrmRelFaturamentoProduto.h"
#include "ui/forms/ReportPrinterBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kv::sales::test {
namespace {

// Product codes typed as PR_CODIGO, so "100" is the fixture's product 71.
class ReportLastChoicesTest : public SalesFixture {
protected:
    // The base set-up comes first, as the setting is laid over the configuration it prepares. The
    // base tear-down replaces the whole configuration, so nothing has to be undone here.
    void SetUp() override
    {
        SalesFixture::SetUp();
        configuracaoEmpresa().tipoCodigoCompras = QStringLiteral("0");
    }
};

// Opens a form, checks its defaults, changes its choices, closes it; a second
// opening shows the changed choices (and the rules they drive), and a third,
// after the saved values were spoilt, falls back to the defaults.
struct FormaComEscolhas {
    // The INI section, which is also the name shown when a check fails.
    const char* secao;
    // Makes a new form at each call, so that what a later opening shows was read from the file and
    // not kept in a widget.
    std::function<std::unique_ptr<QWidget>()> abrir;
    std::function<void(QWidget&)> padrao;  // the defaults' checks
    std::function<void(QWidget&)> mudar;
    std::function<void(QWidget&)> mudado;  // the changed choices' checks
    // Keys and values written over the saved ones. Some are unusable, such as 0 copies, which must
    // come back as 1, or a lower-case s, which must not count as checked. Others are valid and
    // simply put a default back, as S does for the preview.
    std::vector<std::pair<const char*, const char*>> estragados;
};

// The cast is not checked at run time: the functions of an entry must name the same class that its
// `abrir` creates, or the behaviour is undefined.
template <typename F> F& como(QWidget& w)
{
    return static_cast<F&>(w);
}

TEST_F(ReportLastChoicesTest, EachReportFormReopensWithItsLastChoices)
{
    using purchasing::TfrmParamRelReq;
    using purchasing::TfrmRelAnaliseUtilizacaoParam;
    const FormaComEscolhas formas[] = {
        {"TFrmRelSaidaAvulsa", [] { return std::make_unique<TFrmRelSaidaAvulsa>(); },
         [](QWidget& w) {
             auto& f = como<TFrmRelSaidaAvulsa>(w);
             EXPECT_FALSE(f.ChBoDetalha->isChecked());
             EXPECT_EQ(f.CbOrdem->currentIndex(), 0);
             EXPECT_EQ(f.impressora->SpEdVias->value(), 1);
             EXPECT_TRUE(f.impressora->CBPreview->isChecked());
         },
         [](QWidget& w) {
             auto& f = como<TFrmRelSaidaAvulsa>(w);
             f.ChBoDetalha->setChecked(true);
             f.CbOrdem->setCurrentIndex(2);
             f.impressora->SpEdVias->setValue(3);
             f.impressora->CBPreview->setChecked(false);
         },
         [](QWidget& w) {
             auto& f = como<TFrmRelSaidaAvulsa>(w);
             EXPECT_TRUE(f.ChBoDetalha->isChecked());
             EXPECT_EQ(f.CbOrdem->currentIndex(), 2);
             EXPECT_EQ(f.impressora->SpEdVias->value(), 3);
             EXPECT_FALSE(f.impressora->CBPreview->isChecked());
         },
         {{"CbOrdem", "3"}, {"SpEdVias", "0"}, {"ChBoDetalha", "s"}, {"CBPreview", "S"}}},
        {"TfrmRelFaturamentoProduto", [] { return std::make_unique<TfrmRelFaturamentoProduto>(); },
         [](QWidget& w) {
             auto& f = como<TfrmRelFaturamentoProduto>(w);
             EXPECT_TRUE(f.EdProdutoInicial->text().isEmpty());
             EXPECT_FALSE(f.filtro().comInicial);
         },
         [](QWidget& w) {
             auto& f = como<TfrmRelFaturamentoProduto>(w);
             f.EdProdutoInicial->setText("100");
             // Setting the text in code does not move the focus, so the handler for leaving the
             // field is called by hand to look the product up.
             f.EdProdutoInicialExit();
             f.EdProdutoFinal->setText("100");
             f.EdProdutoFinalExit();
             f.impressora->CBPreview->setChecked(false);
         },
         [](QWidget& w) {
             // The remembered codes are looked up again: the range is keys.
             auto& f = como<TfrmRelFaturamentoProduto>(w);
             EXPECT_EQ(f.LbProdutoInicial->text(), "PARAFUSO");
             EXPECT_EQ(f.LbProdutoFinal->text(), "PARAFUSO");
             const BillingByProductFilter filtro = f.filtro();
             EXPECT_TRUE(filtro.comInicial && filtro.comFinal);
             EXPECT_EQ(filtro.produtoInicial, 71);
             EXPECT_EQ(filtro.produtoFinal, 71);
             EXPECT_FALSE(f.impressora->CBPreview->isChecked());
         },
         {{"EdProdutoInicial", ""}, {"EdProdutoFinal", ""}, {"CBPreview", "S"}}},
        {"TfrmParamRelReq", [] { return std::make_unique<TfrmParamRelReq>(); },
         [](QWidget& w) {
             auto& f = como<TfrmParamRelReq>(w);
             // The default is not the first entry: index 0 of this list is "Nenhum". A saved -1
             // must therefore lead back to "Requisição", neither to an empty box nor to index 0.
             EXPECT_EQ(f.cbFiltroData->currentText(), "Requisição");
             EXPECT_EQ(f.cbFiltroCodigo->currentText(), "Requisição");
         },
         [](QWidget& w) {
             auto& f = como<TfrmParamRelReq>(w);
             f.cbFiltroData->setCurrentIndex(0);
             f.cbFiltroCodigo->setCurrentIndex(2);
         },
         [](QWidget& w) {
             auto& f = como<TfrmParamRelReq>(w);
             EXPECT_EQ(f.cbFiltroData->currentText(), "Nenhum");
             EXPECT_EQ(f.cbFiltroCodigo->currentText(), "Pedido");
         },
         {{"cbFiltroData", "-1"}, {"cbFiltroCodigo", "x"}}},
        {"TfrmRelAnaliseUtilizacaoParam", [] { return std::make_unique<TfrmRelAnaliseUtilizacaoParam>(); },
         [](QWidget& w) {
             auto& f = como<TfrmRelAnaliseUtilizacaoParam>(w);
             EXPECT_TRUE(f.rbCentroCusto->isChecked());
             EXPECT_TRUE(f.edCusto->isEnabled());
         },
         [](QWidget& w) { como<TfrmRelAnaliseUtilizacaoParam>(w).rbProduto->click(); },
         [](QWidget& w) {
             // The grouping's rule runs: the cost centre is off by product.
             auto& f = como<TfrmRelAnaliseUtilizacaoParam>(w);
             EXPECT_TRUE(f.rbProduto->isChecked());
             // Here the button was restored, not clicked, so opening the form must apply the rule
             // itself. Restoring the mark alone would leave the cost centre enabled.
             EXPECT_FALSE(f.edCusto->isEnabled());
             EXPECT_TRUE(f.filtro().porProduto);
         },
         {{"rbCentroCusto", "S"}, {"rbProduto", "N"}}},
    };
    for (const FormaComEscolhas& forma : formas) {
        // The same loop lines serve all the forms, so the section name is added to failures to
        // tell which one broke.
        SCOPED_TRACE(forma.secao);
        {
            // The block destroys the form before the next is opened, so two copies never exist at
            // once.
            auto w = forma.abrir();
            forma.padrao(*w);
            forma.mudar(*w);
            w->close();
        }
        {
            auto w = forma.abrir();
            forma.mudado(*w);
            // Closing unchanged keeps the choices for the next opening.
            w->close();
        }
        // This opening shows that the second close wrote the same choices back. The form lives
        // until the end of the statement and is gone, without a close, before the values below are
        // written.
        forma.mudado(*forma.abrir());
        for (const auto& [chave, valor] : forma.estragados)
            GravarIni(forma.secao, chave, valor, "KVMARLO.INI");
        // The defaults are checked with the same function as on the first opening, so spoilt
        // values and a missing section must give the same form.
        forma.padrao(*forma.abrir());
    }
}

}  // namespace
}  // namespace kv::sales::test
