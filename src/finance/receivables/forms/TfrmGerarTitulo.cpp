/*
 * Shows an instalment plan in a read-only grid and turns clicks into changes of that plan.
 * applyRequest copies the caller's plan into plano_ and runs FormShow, which sets the controls and
 * looks up the advance balance. The handlers then change plano_ and redraw through
 * mostrarParcelas, so the grid is output and its cells are not read back. BT_GravarClick refuses
 * to confirm while plano_.erro holds text, and for receivables it first needs ValidarBaixas to
 * agree. handBack returns the plan with Confirmado, which tells the caller whether the user
 * accepted it.
 */
#include "finance/receivables/forms/TfrmGerarTitulo.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/BrazilianNumber.h"
#include "finance/receivables/AdvanceBalance.h"
#include "finance/receivables/ReceivableTitleLookups.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/forms/FormFields.h"
#include "finance/receivables/forms/TFrmBaixaAutoReceber.h"
#include "finance/receivables/forms/TfrmAlterarTitulo.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui_TfrmGerarTitulo.h"

#include <QHeaderView>
#include <QTableWidget>

#include <exception>

namespace kv::finance::receivables {

namespace {

using campos::dinheiro;

}  // namespace

TfrmGerarTitulo::TfrmGerarTitulo(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmGerarTitulo>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmGerarTitulo"));
    setWindowTitle(QStringLiteral("Parcelas das Duplicatas"));
    auto* g = ui_->DG_Dados;
    g->setColumnCount(8);
    g->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Sufixo"), QStringLiteral("Vencimento"),
                                  QStringLiteral("Valor"), QStringLiteral("Valor Utilizado"),
                                  QStringLiteral("Valor Atual"), QStringLiteral("Baixar"),
                                  QStringLiteral("Utilizar Saldo")});
    // Cells are not typed into: a change goes through DG_DadosDblClick, which edits the instalment
    // in plano_ and redraws.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->horizontalHeader()->setStretchLastSection(true);
    // Buttons in a QDialog are auto-default, so Enter in an edit would press one of them; with
    // this off, Enter in E_ValorAUtilizar only ends its editing.
    for (QPushButton* b : {ui_->BT_Gravar, ui_->BtnCancelar, ui_->BT_ReformularDatas, ui_->BT_Gerar})
        b->setAutoDefault(false);
    ui_->SpDias->setValue(0);  // cleared until the caller or a payment term sets it
    resize(760, 460);

    connect(ui_->BT_Gravar, &QPushButton::clicked, this, &TfrmGerarTitulo::BT_GravarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TfrmGerarTitulo::BtnCancelarClick);
    connect(ui_->BT_ReformularDatas, &QPushButton::clicked, this, &TfrmGerarTitulo::BT_ReformularDatasClick);
    connect(ui_->BT_Gerar, &QPushButton::clicked, this, &TfrmGerarTitulo::BT_ReformularDatasClick);
    // The boxes and radios are linked by clicked, which setChecked does not emit. FormShow can
    // therefore set them without running the handlers.
    connect(ui_->CK_MarcarTodas, &QCheckBox::clicked, this, &TfrmGerarTitulo::CK_MarcarTodasClick);
    connect(ui_->CK_UtilizarSaldo, &QCheckBox::clicked, this, &TfrmGerarTitulo::CK_UtilizarSaldoClick);
    connect(ui_->E_ValorAUtilizar, &QLineEdit::editingFinished, this, &TfrmGerarTitulo::E_ValorAUtilizarExit);
    connect(ui_->CheckBox_Sufixo, &QCheckBox::clicked, this, &TfrmGerarTitulo::CheckBox_SufixoClick);
    connect(ui_->RadioGroup_DocLetra, &QRadioButton::clicked, this, &TfrmGerarTitulo::RadioGroup_DocClick);
    connect(ui_->RadioGroup_DocNumero, &QRadioButton::clicked, this, &TfrmGerarTitulo::RadioGroup_DocClick);
    connect(ui_->RaIntervaloMensal, &QRadioButton::clicked, this, &TfrmGerarTitulo::RaIntervaloClick);
    connect(ui_->RaIntervaloDiario, &QRadioButton::clicked, this, &TfrmGerarTitulo::RaIntervaloClick);
    // Only the number of days is stored here; the due dates move when BT_ReformularDatasClick
    // rebuilds the plan.
    connect(ui_->SpDias, qOverload<int>(&QSpinBox::valueChanged), this, [this](int dias) { plano_.DiasIntervalo = dias; });
    // The grid row is also the index into plano_.parcelas, because mostrarParcelas writes the
    // instalments in list order. Sorting the grid would break this link.
    connect(g, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { DG_DadosDblClick(linha); });
}

// Defined here because the header only declares Ui::TfrmGerarTitulo, and unique_ptr needs the
// complete type to delete it.
TfrmGerarTitulo::~TfrmGerarTitulo() = default;

// Confirmado is reset along with the data, so a dialog used again cannot report the earlier
// confirmation. FormShow comes last because it reads the plan and the party's document.
void TfrmGerarTitulo::applyRequest(const Request& p)
{
    plano_ = p.plano;
    DocumentoParte = p.documentoParte;
    ContaBaixa = p.contaBaixa;
    TipoBaixa = p.tipoBaixa;
    CodigoTipoBaixa = p.codigoTipoBaixa;
    Confirmado = false;
    FormShow();
}

TfrmGerarTitulo::Result TfrmGerarTitulo::handBack() const
{
    return {Confirmado, plano_, ContaBaixa, TipoBaixa, CodigoTipoBaixa, ui_->CK_UtilizarSaldo->isChecked()};
}

void TfrmGerarTitulo::FormShow()
{
    ui_->RaIntervaloMensal->setChecked(plano_.intervaloMensal);
    ui_->RaIntervaloDiario->setChecked(!plano_.intervaloMensal);
    {
        // The spin box clamps a value to its range and would send the clamped one back to
        // plano_.DiasIntervalo; the blocker leaves the caller's number untouched.
        const QSignalBlocker b(ui_->SpDias);
        ui_->SpDias->setValue(plano_.DiasIntervalo);
    }
    ui_->SpDias->setEnabled(!plano_.intervaloMensal);
    ui_->CheckBox_Sufixo->setChecked(true);
    ui_->RadioGroup_Doc->setEnabled(true);
    ui_->CK_UtilizarSaldo->setChecked(false);
    ui_->E_ValorAUtilizar->setEnabled(false);
    ui_->E_ValorAUtilizar->setText(dinheiro(Decimal()));
    const bool receber = plano_.TipoTitulo == QLatin1String("C");
    const QString empresa = configuracaoEmpresa().CECODEMP;
    try {
        // The letter or number default comes from the own company for receivables. For other
        // titles it comes from EM_RECDESPCOD when that is filled in, and from the own company when
        // it is blank.
        const QString empresaSufixo = receber || configuracaoEmpresa().EM_RECDESPCOD.trimmed().isEmpty()
                                          ? empresa
                                          : configuracaoEmpresa().EM_RECDESPCOD.trimmed();
        const bool letra = InstalmentPlan::SufixoPorLetra(empresaSufixo);
        ui_->RadioGroup_DocLetra->setChecked(letra);
        ui_->RadioGroup_DocNumero->setChecked(!letra);
        // The balance is asked for the own company even when the suffix default came from
        // EM_RECDESPCOD.
        SaldoEncontrado = AdvanceBalance::saldo(empresa, DocumentoParte, receber ? QStringLiteral("C")
                                                                                 : QStringLiteral("F"));
    } catch (const std::exception& e) {
        MessageService::error(QStringLiteral("KvMarlo"), QStringLiteral("Erro: ") + textoDoErro(e));
        // After a failed look-up the balance counts as zero, which disables CK_UtilizarSaldo
        // below; the plan can still be shown and edited.
        SaldoEncontrado = Decimal();
    }
    ui_->E_Saldo->setText(dinheiro(SaldoEncontrado));
    ui_->CK_UtilizarSaldo->setEnabled(!SaldoEncontrado.isZero());
    ui_->DG_Dados->setColumnHidden(6, !receber);
    ui_->CK_MarcarTodas->setVisible(receber);
    // Suffixes start switched on whatever the request said. sufixoNumerico is read after the
    // radios were set above, and AlterarSufixo needs both values in place.
    plano_.sufixo = true;
    plano_.sufixoNumerico = ui_->RadioGroup_DocNumero->isChecked();
    plano_.AlterarSufixo();
    mostrarParcelas();
}

// Rebuilds the whole grid from plano_. The order of textos must match the headings set in the
// constructor, and FormShow hides column 6 by its number. setItem hands each item to the table,
// which deletes the one it replaces.
void TfrmGerarTitulo::mostrarParcelas()
{
    auto* g = ui_->DG_Dados;
    g->setRowCount(int(plano_.parcelas.size()));
    for (int i = 0; i < plano_.parcelas.size(); ++i) {
        const Parcela& p = plano_.parcelas.at(i);
        const QStringList textos = {QString::number(p.TI_PARCELA),
                                    p.PARCELA_STR,
                                    p.TI_DTAVENCIMENTO.toString(QStringLiteral("dd/MM/yyyy")),
                                    dinheiro(p.TI_VLRTITULO),
                                    dinheiro(p.VALOR_UTILIZADO),
                                    dinheiro(p.VALOR_ATUAL()),
                                    p.TI_BAIXADO,
                                    p.FLG_UTILIZACAO};
        for (int c = 0; c < textos.size(); ++c) {
            auto* item = new QTableWidgetItem(textos.at(c));
            if (c >= 3 && c <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(i, c, item);
        }
    }
    g->resizeColumnsToContents();
    if (g->rowCount() > 0)
        g->selectRow(0);
}

void TfrmGerarTitulo::mostrarErro()
{
    if (!plano_.erro.isEmpty())
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), plano_.erro);
}

bool TfrmGerarTitulo::ValidarBaixas()
{
    bool marcada = false;
    for (const Parcela& p : plano_.parcelas)
        marcada = marcada || p.TI_BAIXADO == QLatin1String("S");
    if (!marcada)
        return true;
    // The account and type already known are put in as codes and their exit handlers are run by
    // hand, since setText does not trigger them. A key that is not found leaves the edit blank for
    // the user to fill.
    TFrmBaixaAutoReceber baixa(this);
    baixa.EmpresaTipos = configuracaoEmpresa().CECODEMP;
    if (ContaBaixa > 0) {
        // The account's code, which the dialog's edit takes.
        const auto conta = ReceivableTitleLookups::contaPorRegistro(ContaBaixa);
        baixa.MaConta->setText(conta ? conta->codigo : QString());
        baixa.MaContaExit();
    }
    if (TipoBaixa > 0) {
        const auto tipo = ReceivableTitleLookups::tipoPorRegistro(TipoBaixa);
        baixa.MaTipo->setText(tipo ? tipo->codigo.trimmed() : QString());
        baixa.MaTipoExit();
    }
    ModalRunner::exec(baixa);
    // The three values change only on confirmation, so cancelling the settlement dialog leaves the
    // earlier choice for the next try.
    if (baixa.BaixaConfirmada) {
        TipoBaixa = baixa.TipoRegistro;
        ContaBaixa = baixa.ContaRegistro;
        CodigoTipoBaixa = baixa.CodigoTipo;
    }
    return baixa.BaixaConfirmada;
}

// Returning without accept or reject keeps the dialog open, which is what happens on a plan error
// or a refused settlement. Type F is confirmed at once, type C after ValidarBaixas, and a plan of
// neither type closes unconfirmed.
void TfrmGerarTitulo::BT_GravarClick()
{
    if (!plano_.erro.isEmpty()) {
        mostrarErro();
        return;
    }
    if (plano_.TipoTitulo == QLatin1String("F")) {
        Confirmado = true;
        accept();
        return;
    }
    if (plano_.TipoTitulo == QLatin1String("C")) {
        try {
            if (!ValidarBaixas())
                return;
        } catch (const std::exception& e) {
            MessageService::error(ui::TKvRegistryForm::nomeModulo(), textoDoErro(e));
            return;
        }
        Confirmado = true;
        accept();
        return;
    }
    reject();
}

void TfrmGerarTitulo::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

// Serves both buttons and E_ValorAUtilizarExit. The options are taken from the controls just
// before the rebuild, and the grid is redrawn even when the rebuild fails.
void TfrmGerarTitulo::BT_ReformularDatasClick()
{
    plano_.sufixo = ui_->CheckBox_Sufixo->isChecked();
    plano_.sufixoNumerico = ui_->RadioGroup_DocNumero->isChecked();
    plano_.intervaloMensal = ui_->RaIntervaloMensal->isChecked();
    if (!plano_.RecalcularParcelas())
        mostrarErro();
    mostrarParcelas();
}

void TfrmGerarTitulo::CK_MarcarTodasClick()
{
    const bool marcar = ui_->CK_MarcarTodas->isChecked();
    // The caption names what the next click will do, not the present state.
    ui_->CK_MarcarTodas->setText(marcar ? QStringLiteral("Desmarcar todas") : QStringLiteral("Marcar todas"));
    for (Parcela& p : plano_.parcelas)
        p.TI_BAIXADO = marcar ? QStringLiteral("S") : QStringLiteral("N");
    mostrarParcelas();
}

void TfrmGerarTitulo::CK_UtilizarSaldoClick()
{
    const bool usar = ui_->CK_UtilizarSaldo->isChecked();
    ui_->E_ValorAUtilizar->setEnabled(usar);
    if (!usar) {
        ui_->E_ValorAUtilizar->setText(dinheiro(Decimal()));
        plano_.valorAUtilizar = Decimal();
        return;
    }
    Decimal total;
    for (const Parcela& p : plano_.parcelas)
        total += p.TI_VLRTITULO;
    // The proposal is kept in ValorProposto because E_ValorAUtilizarExit checks the typed amount
    // against it. The plan does not take the amount until that exit runs.
    ValorProposto = AdvanceBalance::proposto(total, SaldoEncontrado);
    ui_->E_ValorAUtilizar->setText(dinheiro(ValorProposto));
    ui_->E_ValorAUtilizar->setFocus();
}

void TfrmGerarTitulo::E_ValorAUtilizarExit()
{
    if (!ui_->CK_UtilizarSaldo->isChecked())
        return;
    const auto lido = db::BrazilianNumber::parse(ui_->E_ValorAUtilizar->text().trimmed());
    // Text that is not a number is read as zero and goes through the same refusal check. A refused
    // amount never reaches plano_, and the focus goes back to the edit.
    const Decimal valor = lido ? Decimal::fromString(*lido) : Decimal();
    const QString recusa = AdvanceBalance::recusa(valor, ValorProposto);
    if (!recusa.isEmpty()) {
        MessageService::information(QStringLiteral("KvMarlo"), recusa);
        ui_->E_ValorAUtilizar->setFocus();
        return;
    }
    plano_.valorAUtilizar = valor;
    BT_ReformularDatasClick();
}

void TfrmGerarTitulo::CheckBox_SufixoClick()
{
    ui_->RadioGroup_Doc->setEnabled(ui_->CheckBox_Sufixo->isChecked());
    plano_.sufixo = ui_->CheckBox_Sufixo->isChecked();
    plano_.AlterarSufixo();
    mostrarParcelas();
}

void TfrmGerarTitulo::RadioGroup_DocClick()
{
    plano_.sufixoNumerico = ui_->RadioGroup_DocNumero->isChecked();
    plano_.AlterarSufixo();
    mostrarParcelas();
}

void TfrmGerarTitulo::RaIntervaloClick()
{
    const bool mensal = ui_->RaIntervaloMensal->isChecked();
    if (plano_.TipoTitulo == QLatin1String("F")) {
        // For type F the monthly choice sets 30 days, and setValue passes that to plano_ through
        // the valueChanged link. The daily choice takes the payment term's days only when the spin
        // box is at 0, so a number already there stays.
        if (mensal)
            ui_->SpDias->setValue(30);
        else if (plano_.AbrirFormaPagto(plano_.FormaPagto) && ui_->SpDias->value() == 0)
            ui_->SpDias->setValue(plano_.formaPagamento().intervaloDias);
    } else {
        ui_->SpDias->setEnabled(!mensal);
    }
    plano_.intervaloMensal = mensal;
}

void TfrmGerarTitulo::DG_DadosDblClick(int linha)
{
    if (linha < 0 || linha >= plano_.parcelas.size())
        return;
    TfrmAlterarTitulo alterar(this, plano_.TipoTitulo);
    // The dialog works on its own parcela, which replaces the one in the plan only after Accepted;
    // cancelling changes nothing.
    alterar.editar(plano_.parcelas.at(linha), ui_->CK_UtilizarSaldo->isChecked());
    if (ModalRunner::exec(alterar) != QDialog::Accepted)
        return;
    plano_.parcelas[linha] = alterar.parcela;
    if (alterar.Reprocessar) {
        // setChecked does not emit clicked, so the handler is called by hand to zero and lock the
        // amount. Each instalment then loses its used balance, and the document's value becomes
        // the new sum: two of 100.00 with one edited to 150.00 give 250.00.
        ui_->CK_UtilizarSaldo->setChecked(false);
        CK_UtilizarSaldoClick();
        Decimal soma;
        for (Parcela& p : plano_.parcelas) {
            p.VALOR_UTILIZADO = Decimal();
            p.FLG_UTILIZACAO = QStringLiteral("N");
            soma += p.TI_VLRTITULO;
        }
        plano_.ValorDocumento = soma;
    }
    mostrarParcelas();
}

}  // namespace kv::finance::receivables
