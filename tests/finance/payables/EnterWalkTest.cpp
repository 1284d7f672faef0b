#include "PayableTitleFixture.h"
#include "support/EnterWalk.h"
#include "finance/payables/forms/TFRMRelPosicaoContabil.h"
#include "finance/payables/forms/TFrmReciboAvulsoCPagar.h"
#include "finance/payables/forms/TFrmRecibosCPagar.h"
#include "finance/payables/forms/TFrmSelecaoAutorizacao.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kv::finance::payables {

namespace {

using EnterWalkTest = test::PayableTitleFixture;

// A clerk types each field and presses Enter: the focus goes to the next
// field in the window's order, past the search buttons beside the codes;
// a group of radio buttons is one stop (its checked button), and Enter on
// a radio button leaves its group.
TEST_F(EnterWalkTest, EnterWalksEachFormsFieldsInOrderPastTheSearchButtons)
{
    openSecondConnection();
    const struct {
        const char* nome;
        std::function<std::unique_ptr<QWidget>()> criar;
        QStringList campos;
        QString depois;
    } formularios[] = {
        {"TFrmRecibosCPagar", [] { return std::make_unique<TFrmRecibosCPagar>(); },
         {"MaEdDataBaixa", "EdTipo", "EdAviso", "EdConta", "ChBoBaixaAutomatica", "maEmpCab", "MaDataImpressao",
          "edtObs1", "edtObs2", "edtObs3", "SpEdVias", "CheckBoxVisualizar"},
         "BtnImprimir"},
        {"TFrmReciboAvulsoCPagar", [] { return std::make_unique<TFrmReciboAvulsoCPagar>(); },
         {"editValor", "EditFornecedor", "EditNomeFornecedor", "EditCondicao", "EditReferencia", "SpEdVias",
          "EdNumero", "MaEdEmissao", "MaEdPagamento", "RbRecibo", "CheckBoxVisualizar"},
         "BtnImprimir"},
        // The copies spinner is hidden there.
        {"TFrmSelecaoAutorizacao", [] { return std::make_unique<TFrmSelecaoAutorizacao>(); },
         {"EdTp_Codigo", "MaDataInicial", "MaDataFinal", "RbEmissao", "ChBoVisualiza"}, "BtnImprimir"},
        {"TFRMRelPosicaoContabil", [] { return std::make_unique<TFRMRelPosicaoContabil>(); },
         {"MaskEditDtaIni", "MaskEditDtaFin", "RbEmissao", "RbAberto", "RbNenhuma", "EditFornecedor", "meText"},
         "lbItens"},
    };
    for (const auto& f : formularios) {
        SCOPED_TRACE(f.nome);
        const std::unique_ptr<QWidget> form = f.criar();
        form->show();
        EXPECT_EQ(kv::test::caminharComEnter(*form, f.campos), kv::test::caminhoEsperado(f.campos, f.depois));
    }
    // Enter on the unchecked button of a group leaves the group too.
    TFrmReciboAvulsoCPagar recibo;
    recibo.show();
    EXPECT_EQ(kv::test::caminharComEnter(recibo, {"RbPromissoria"}),
              QStringList{"RbPromissoria -> CheckBoxVisualizar"});
}

}  // namespace

}  // namespace kv::finance::payables
