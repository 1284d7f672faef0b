/*
 * Builds a modal-style dialog for a title settled below its real value, asking whether the
 * difference becomes a new title or a discount. The radio choice drives the rest: it enables the
 * due date edit, decides whether saving checks that date, and steers where Enter moves the focus.
 * Saving stores the date and the confirmation before closing, and handBack gathers them with the
 * radio state for the caller to read afterwards.
 */
#include "finance/receivables/forms/TfrmReceberTitBx.h"

#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::finance::receivables {

TfrmReceberTitBx::TfrmReceberTitBx(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReceberTitBx"));
    setWindowTitle(QString::fromUtf8("Baixa de Títulos"));
    auto* texto = new QLabel(QString::fromUtf8("Este Título foi baixado com valor a menor do valor real, escolha o "
                                               "opção correta para a diferença. "),
                             this);
    texto->setObjectName(QStringLiteral("Label1"));
    texto->setWordWrap(true);
    QFont negrito = texto->font();
    negrito.setBold(true);
    texto->setFont(negrito);

    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    // Both radio buttons share this parent, so Qt keeps them mutually exclusive without a button
    // group.
    RaPendente = new QRadioButton(QString::fromUtf8("Lançar a diferença como um novo título"), grupo);
    RaPendente->setObjectName(QStringLiteral("RaPendente"));
    RaDesconto = new QRadioButton(QString::fromUtf8("Lançar a diferença como um desconto"), grupo);
    RaDesconto->setObjectName(QStringLiteral("RaDesconto"));
    RaDesconto->setChecked(true);
    auto* rotulo = new QLabel(QStringLiteral("Data de vencimento para o novo titulo"), grupo);
    rotulo->setObjectName(QStringLiteral("Label2"));
    MaPendente = new QLineEdit(grupo);
    MaPendente->setObjectName(QStringLiteral("MaPendente"));
    // The mask limits typing to digits but does not check the calendar, so 31/02/2024 can be typed
    // and is only refused on saving.
    MaPendente->setInputMask(QStringLiteral("99/99/9999;_"));
    MaPendente->setMaximumWidth(110);
    // Matches the discount preselected above; the signals are connected later, so that setChecked
    // does not run RaClick.
    MaPendente->setEnabled(false);
    rotulo->setBuddy(MaPendente);
    auto* layGrupo = new QVBoxLayout(grupo);
    layGrupo->addWidget(RaPendente);
    layGrupo->addWidget(RaDesconto);
    auto* layData = new QHBoxLayout;
    layData->addWidget(rotulo);
    layData->addWidget(MaPendente);
    layData->addStretch();
    layGrupo->addLayout(layData);

    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    // Without this, QDialog would let Enter in a field press a button, while here Enter is meant
    // to move between fields.
    BtnGravar->setAutoDefault(false);
    BtnCancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnCancelar);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(texto);
    lay->addWidget(grupo);
    lay->addLayout(botoes);
    resize(440, 220);

    connect(RaPendente, &QRadioButton::clicked, this, &TfrmReceberTitBx::RaClick);
    connect(RaDesconto, &QRadioButton::clicked, this, &TfrmReceberTitBx::RaClick);
    // The clicked signal does not fire on setChecked, so toggled keeps the date edit in step when
    // the choice is changed from code.
    connect(RaPendente, &QRadioButton::toggled, this, &TfrmReceberTitBx::RaClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmReceberTitBx::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmReceberTitBx::BtnCancelarClick);
    for (QWidget* w : {static_cast<QWidget*>(RaPendente), static_cast<QWidget*>(RaDesconto),
                       static_cast<QWidget*>(MaPendente)})
        w->installEventFilter(this);
}

void TfrmReceberTitBx::RaClick()
{
    MaPendente->setEnabled(RaPendente->isChecked());
}

void TfrmReceberTitBx::BtnGravarClick()
{
    if (RaPendente->isChecked()) {
        // An untouched mask gives "//", which parses to an invalid date just as an impossible day
        // does, so a new title cannot be confirmed without a due date.
        const QDate data = QDate::fromString(MaPendente->text(), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid()) {
            MessageService::error(ui::TKvRegistryForm::nomeModulo(),
                                  QString::fromUtf8("Data para geração do lançamento pendente inválida."));
            MaPendente->setFocus();
            // The dialog stays open, with Confirmado and DataPendente unchanged.
            return;
        }
        DataPendente = data;
    }
    Confirmado = true;
    accept();
}

void TfrmReceberTitBx::BtnCancelarClick()
{
    Confirmado = false;
    reject();
}

// Handles Enter for the two radio buttons and the date edit; other keys go on to QDialog.
bool TfrmReceberTitBx::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (watched == RaPendente || watched == RaDesconto) {
                // The checked option decides, not the focused button: the date edit is enabled
                // only for a new title, and a discount goes straight to saving.
                if (RaPendente->isChecked())
                    MaPendente->setFocus();
                else
                    BtnGravar->setFocus();
            } else {
                kv::ui::avancarCampo(this);
            }
            // Consumes the key so that neither the field nor the dialog acts on it again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::finance::receivables

namespace kv::finance::receivables {

TfrmReceberTitBx::Result TfrmReceberTitBx::handBack() const
{
    // The date counts only when the second value is true: confirming a discount gives true, false
    // and whatever DataPendente already held.
    return {Confirmado, RaPendente->isChecked(), DataPendente};
}

}  // namespace kv::finance::receivables
