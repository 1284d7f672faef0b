/*
 * Drives the form for one monthly closing, which is either browsing or editing. The optional
 * closing and the two flags editando_ and inserindo_ hold that state, and the buttons are derived
 * from it. Every change of record goes through mostrar, which fills the fields, ends an edit and
 * re-evaluates the buttons; Incluir and Editar then raise the flags and evaluate again. Gravar and
 * Excluir hand the work to FechamentosMensais and finish by reading record 0, while Cancelar
 * redraws from the copy held in memory.
 */
#include "ui/forms/TFRMCadFechamento_Mensal.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "ui/forms/MessageCaption.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TFRMCadFechamento_Mensal.h"
#include "users/TConfigModulos.h"

#include <QKeyEvent>

namespace kv::ui {

// Runs the three-argument search with an empty first argument and keeps only the code; the second
// output is discarded. The trim lets callers test for "nothing chosen" with isEmpty alone.
QString PesquisaFechamentoMensal()
{
    QString codigo, registro;
    PesquisaFechamentoMensal(QString(), codigo, registro);
    return codigo.trimmed();
}

// The search is stored as a replaceable function, so a caller can substitute its own before
// Localizar is clicked.
TFRMCadFechamento_Mensal::TFRMCadFechamento_Mensal(QWidget* parent)
    : QWidget(parent), localizar([] { return PesquisaFechamentoMensal(); }),
      ui_(std::make_unique<Ui::TFRMCadFechamento_Mensal>())
{
    ui_->setupUi(this);
    // The widget deletes itself when closed, so it must be created with new and not used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(ui_->TBtnIncluir, &QToolButton::clicked, this, &TFRMCadFechamento_Mensal::TBtnIncluirClick);
    connect(ui_->TBtnEditar, &QToolButton::clicked, this, &TFRMCadFechamento_Mensal::TBtnEditarClick);
    connect(ui_->TBtnExcluir, &QToolButton::clicked, this, &TFRMCadFechamento_Mensal::TBtnExcluirClick);
    connect(ui_->TBtnLocalizar, &QToolButton::clicked, this, &TFRMCadFechamento_Mensal::TBtnLocalizarClick);
    connect(ui_->BtnGravar, &QPushButton::clicked, this, &TFRMCadFechamento_Mensal::BtnGravarClick);
    connect(ui_->BtnCancelar, &QPushButton::clicked, this, &TFRMCadFechamento_Mensal::BtnCancelarClick);
    connect(ui_->BtnSair, &QPushButton::clicked, this, &QWidget::close);
    ui_->pgcFechamento->setCurrentWidget(ui_->tsCadastro);
    // Starts blank and browsing; this call also sets the first state of the buttons.
    mostrar(std::nullopt);
}

TFRMCadFechamento_Mensal::~TFRMCadFechamento_Mensal() = default;

// Sets the whole form from one closing, or blanks it for nullopt. Both flags are cleared here, so
// a caller that wants to edit must set them after this call and then call avaliarBotoes again.
void TFRMCadFechamento_Mensal::mostrar(const std::optional<FechamentoMensal>& fechamento)
{
    mostrado_ = fechamento;
    editando_ = inserindo_ = false;
    // The blank closing names both flags as false, so an empty form shows unchecked boxes whatever
    // defaults the struct has. Month and year test the optional instead, because a blank form must
    // show empty text and not a number.
    const FechamentoMensal f = fechamento.value_or(FechamentoMensal{.financeiro = false, .estoque = false});
    ui_->edtMes->setText(fechamento ? QString::number(f.mes) : QString());
    ui_->edtAno->setText(fechamento ? QString::number(f.ano) : QString());
    ui_->chkFinanceiro->setChecked(f.financeiro);
    ui_->chkEstoque->setChecked(f.estoque);
    avaliarBotoes();
}

// Combines the user's rights with the editing state. It must run after each change of editando_,
// since nothing else refreshes the buttons. While editing, only Gravar, Cancelar and the field
// page are enabled; while browsing it is the reverse, with each action also needing its right.
void TFRMCadFechamento_Mensal::avaliarBotoes()
{
    users::TConfigModulos& direitos = users::configModulos();
    // The rights object is shared, so the form's name has to be set before the load for the rights
    // to be those of this form.
    direitos.NomeForm = QString::fromLatin1(kNomeForm);
    try {
        direitos.CarregarPermissoesForm();
    } catch (const std::exception&) {
        // If the rights can't be loaded, all four actions are denied, so no values left from an
        // earlier load are used.
        direitos.Incluir = direitos.Editar = direitos.Excluir = direitos.Localizar = false;
    }
    const bool browsing = !editando_;
    ui_->TBtnIncluir->setEnabled(browsing && direitos.Incluir);
    ui_->TBtnEditar->setEnabled(browsing && direitos.Editar);
    ui_->TBtnExcluir->setEnabled(browsing && direitos.Excluir);
    ui_->TBtnLocalizar->setEnabled(browsing && direitos.Localizar);
    ui_->BtnSair->setEnabled(browsing);
    ui_->BtnGravar->setEnabled(editando_);
    ui_->BtnCancelar->setEnabled(editando_);
    ui_->tsCadastro->setEnabled(editando_);
}

// Reads the closing again and shows it. When the read fails, the message is followed by a blank
// form, so the fields never keep a record that could not be read.
void TFRMCadFechamento_Mensal::reabrir(int registro)
{
    try {
        mostrar(FechamentosMensais::ler(registro));
    } catch (const std::exception& e) {
        MessageService::error(kMessageCaption, QString::fromUtf8(e.what()));
        mostrar(std::nullopt);
    }
}

void TFRMCadFechamento_Mensal::LocalizarRegistro(const QVariant& registro)
{
    // An empty value means that the search chose nothing, and the form stays as it is.
    if (!registro.toString().trimmed().isEmpty())
        reabrir(registro.toInt());
}

void TFRMCadFechamento_Mensal::TBtnIncluirClick()
{
    // Blanking comes first because mostrar clears the flags and unchecks both boxes; the defaults
    // for a new closing are set on top of it.
    mostrar(std::nullopt);
    ui_->chkFinanceiro->setChecked(true);
    ui_->chkEstoque->setChecked(true);
    editando_ = inserindo_ = true;
    avaliarBotoes();
    ui_->edtMes->setFocus();
}

void TFRMCadFechamento_Mensal::TBtnEditarClick()
{
    // The button depends on the right and not on a shown record, so the handler itself has to
    // ignore a click on a blank form.
    if (!mostrado_)
        return;
    editando_ = true;
    inserindo_ = false;
    avaliarBotoes();
    ui_->edtMes->setFocus();
}

void TFRMCadFechamento_Mensal::TBtnExcluirClick()
{
    if (!mostrado_)
        return;
    MessageRequest request;
    request.kind = MessageKind::Question;
    request.caption = kMessageCaption;
    request.text = QStringLiteral("Deseja realmente excluir este registro?");
    request.buttons = {MessageButton::Yes, MessageButton::No};
    // No is the default button, so a stray Enter does not delete.
    request.defaultButton = MessageButton::No;
    if (MessageService::show(request) != MessageButton::Yes)
        return;
    try {
        FechamentosMensais::excluir(mostrado_->registro);
    } catch (const std::exception&) {
        MessageService::error(kMessageCaption,
                              QStringLiteral("Não foi possível Excluir este registro no momento."));
    }
    // Reached after a failed delete as well, so the deleted or doubtful record does not stay in
    // mostrado_.
    reabrir(0);
}

void TFRMCadFechamento_Mensal::TBtnLocalizarClick()
{
    // An empty std::function would throw when called.
    if (!localizar)
        return;
    const QString registro = localizar().trimmed();
    if (!registro.isEmpty())
        reabrir(registro.toInt());
}

void TFRMCadFechamento_Mensal::BtnGravarClick()
{
    if (!editando_)
        return;
    FechamentoMensal f;
    // Registro 0 marks a new closing; an edit keeps the number of the record shown, so that gravar
    // can tell the two apart.
    f.registro = inserindo_ || !mostrado_ ? 0 : mostrado_->registro;
    // Text that is not a number becomes 0 here, and judging the values is left to gravar, which
    // reports a refusal as FechamentoInvalido.
    f.mes = ui_->edtMes->text().trimmed().toInt();
    f.ano = ui_->edtAno->text().trimmed().toInt();
    f.financeiro = ui_->chkFinanceiro->isChecked();
    f.estoque = ui_->chkEstoque->isChecked();
    try {
        FechamentosMensais::gravar(f, configuracaoGlobal().codigo);
    } catch (const FechamentoInvalido& e) {
        // The typed closing stays on the form to be corrected.
        MessageService::warning(kMessageCaption, QString::fromUtf8(e.what()));
        // Returning before reabrir keeps editando_ set and the typed values in place.
        return;
    } catch (const std::exception&) {
        MessageService::error(kMessageCaption,
                              QStringLiteral("Não foi possível Gravar este registro no momento."));
    }
    reabrir(0);
}

void TFRMCadFechamento_Mensal::BtnCancelarClick()
{
    // An insertion has no earlier record to return to, so cancelling it leaves the form blank;
    // cancelling an edit restores the stored values without reading the database.
    const std::optional<FechamentoMensal> shown = inserindo_ ? std::nullopt : mostrado_;
    mostrar(shown);
}

void TFRMCadFechamento_Mensal::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The key is consumed here and does not reach the base class.
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace kv::ui
