/*
 * Fits the shared code-swap window to revenue codes. A request opens the list of titles for one
 * register and the candidate codes for the old one; the swap then replaces the old code with the
 * chosen one, and trocado() records the outcome in the result.
 */
#include "finance/receivables/forms/TFrmTrocaReceitaTitulos.h"

#include "finance/receivables/RevenueCodeSwap.h"
#include "ui_TFrmTrocaReceitaTitulos.h"

#include <QLocale>

namespace kv::finance::receivables {

namespace {

// Brazilian format with two decimals, so 1234.5 shows as 1.234,50; a null value converts to zero
// and shows as 0,00.
QString valorDaGrade(const QVariant& valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor.toDouble(), 'f', 2);
}

}  // namespace

TFrmTrocaReceitaTitulos::TFrmTrocaReceitaTitulos(QWidget* parent)
    : CodeSwapWindow(parent), ui_(std::make_unique<Ui::TFrmTrocaReceitaTitulos>())
{
    // Has to come before montar, which receives the widgets created here.
    ui_->setupUi(this);
    setObjectName(QStringLiteral("FrmTrocaReceitaTitulos"));
    setWindowTitle(QString::fromUtf8("Trocar código de receita dos títulos"));
    resize(700, 440);

    Formato formato;
    formato.parte = QStringLiteral("CL_FANTASIA");
    formato.valor = valorDaGrade;
    formato.codigo = QStringLiteral("RECEITA");
    formato.descricao = QStringLiteral("RE_DESC1");
    formato.registro = QStringLiteral("RE_REGISTRO");
    formato.semEscolha = QString::fromUtf8("É necessário informar a nova receita.");
    formato.concluidoComoAviso = true;
    QryReceitasNovas = RevenueCodeSwap::criarQryReceitasNovas(this);
    montar({ui_->StaticText1, ui_->DBGrid1, ui_->DBLookupComboBox1, ui_->BtnOk, ui_->BtnCancelar}, formato,
           RevenueCodeSwap::criarQryTitulos(this), QryReceitasNovas);
}

TFrmTrocaReceitaTitulos::~TFrmTrocaReceitaTitulos() = default;

void TFrmTrocaReceitaTitulos::applyRequest(const RevenueSwapRequest& pedido)
{
    setTitulo(pedido.titulo);
    setReceita(pedido.receita);
    setReceitaAntiga(pedido.receitaAntiga);
}

void TFrmTrocaReceitaTitulos::setReceita(int registro)
{
    // This register serves the listing, while trocar() passes receitaAntiga_, so a caller that
    // sets the fields one by one needs both setters.
    receita_ = registro;
    abrirTitulos(QStringLiteral("Receita"), registro);
}

void TFrmTrocaReceitaTitulos::setReceitaAntiga(int registro)
{
    receitaAntiga_ = registro;
    abrirCandidatas(QStringLiteral("ReceitaAntiga"), registro);
}

int TFrmTrocaReceitaTitulos::trocar(int nova)
{
    return RevenueCodeSwap::trocar(receitaAntiga_, nova);
}

void TFrmTrocaReceitaTitulos::trocado(int nova, int linhas)
{
    // The values go in by position: the done flag, the new code, then the line count.
    resultado_ = {true, nova, linhas};
}

}  // namespace kv::finance::receivables
