/*
 * Edits the printer settings and the choice of print queue. The two are saved differently: a click
 * on a queue takes effect at once, while the settings are loaded into the controls by carregar and
 * stored only by BtnConfigurarClick. Tipo is a text code, where "1" to "3" match the three radio
 * buttons and anything else is treated as the advanced mode. That mode enables the code field and
 * stops the type buttons from setting the line count.
 */
#include "ui/forms/TFgaPrint.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/TConfigurarImpressora.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TfgaCalcu.h"
#include "ui_TFgaPrint.h"

#include <QKeyEvent>

namespace kv::ui {

namespace {

// Pads a number to two digits: "5" gives "05" and "120" stays "120". Empty or non-numeric text
// gives the fallback, which is returned as it stands.
QString twoDigits(const QString& text, const QString& fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : fallback;
}

// Makes any text usable as a number, so a field left empty is saved with a default instead of 0.
int numberOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

}  // namespace

TFgaPrint::TFgaPrint(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TFgaPrint>())
{
    ui_->setupUi(this);
    const QStringList queues = PrinterQueues::names();
    // Without queues the dialog still opens, and the settings can be edited.
    if (queues.isEmpty()) {
        MessageService::warning(
            PegarNomeModulo(),
            QStringLiteral("Detectado Problemas em sua Impressora.\nVerifique e tente novamente"));
    } else {
        ui_->lbImpressoras->addItems(queues);
        const QString current = PrinterQueues::chosen();
        const auto found = ui_->lbImpressoras->findItems(current, Qt::MatchExactly);
        // The chosen queue may no longer be in the list; then no row is selected, but its name and
        // address are still shown below.
        if (!found.isEmpty())
            ui_->lbImpressoras->setCurrentItem(found.first());
        mostrarImpressora(current);
    }
    // Loaded before the signals are connected, so filling the controls does not run the handlers.
    // For that reason carregar sets the enabled states itself.
    carregar();
    // The clicked signal comes only from the user and not from setChecked, so loading never
    // replaces a saved line count with a preset.
    for (QRadioButton* r : {ui_->rbMatricial, ui_->rbDeskJet, ui_->rbLaserJet})
        connect(r, &QRadioButton::clicked, this, &TFgaPrint::TipoClick);
    connect(ui_->cbAvancado, &QCheckBox::toggled, this, [this](bool on) {
        ui_->lbCodigo->setEnabled(on);
        ui_->edCodigo->setEnabled(on);
    });
    connect(ui_->lbImpressoras, &QListWidget::itemClicked, this, &TFgaPrint::ImpressoraClick);
    connect(ui_->edLinhas, &QLineEdit::editingFinished, this, &TFgaPrint::LinhasExit);
    connect(ui_->edPathImpressora, &QLineEdit::editingFinished, this, &TFgaPrint::LinhasExit);
    connect(ui_->btnConfigurar, &QPushButton::clicked, this, &TFgaPrint::BtnConfigurarClick);
    // Closing this way drops the edited settings but not a queue that was already chosen.
    connect(ui_->btnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TFgaPrint::~TFgaPrint() = default;

void TFgaPrint::Executar()
{
    TFgaPrint dialog;
    ModalRunner::exec(dialog);
}

void TFgaPrint::carregar()
{
    TConfigurarImpressora config;
    config.Carregar();
    ui_->rbMatricial->setChecked(config.Tipo == QLatin1String("1"));
    ui_->rbDeskJet->setChecked(config.Tipo == QLatin1String("2"));
    ui_->rbLaserJet->setChecked(config.Tipo == QLatin1String("3"));
    // Any code outside "1" to "3", including an empty one, opens in advanced mode. A stored "7"
    // would show as advanced and be saved as "4".
    const bool avancado = config.Tipo != QLatin1String("1") && config.Tipo != QLatin1String("2") &&
                          config.Tipo != QLatin1String("3");
    ui_->cbAvancado->setChecked(avancado);
    ui_->lbCodigo->setEnabled(avancado);
    ui_->edCodigo->setEnabled(avancado);
    // Compressed print applies to types "1" and "2" only; for the others the box is cleared and
    // disabled whatever was stored.
    const bool matrix = config.Tipo == QLatin1String("1") || config.Tipo == QLatin1String("2");
    ui_->cbCompactada->setChecked(matrix && config.Compactada);
    ui_->cbCompactada->setEnabled(matrix);
    ui_->cbFilaImpressao->setChecked(config.FilaImpressao);
    ui_->edCodigo->setText(config.Codigo);
    ui_->edLinhas->setText(twoDigits(QString::number(config.Linhas), QStringLiteral("55")));
    // Porta is kept as text but edited as a number, so text that is not a number shows as 0.
    ui_->sePorta->setValue(numberOr(config.Porta, 0));
    ui_->edPathImpressora->setText(config.PathImpressora);
    ui_->edMargem->setText(QString::number(config.Margem));
    ui_->edAlturaLetra->setText(QString::number(config.AlturaLetra));
    ui_->edAlturaLinha->setText(QString::number(config.AlturaLinha));
    ui_->edLinhasCabecalho->setText(QString::number(config.LinhasCabecalho));
    ui_->cbNegrito->setChecked(config.ImprimeNegrito);
}

void TFgaPrint::TipoClick()
{
    const bool matrix = ui_->rbMatricial->isChecked() || ui_->rbDeskJet->isChecked();
    ui_->cbCompactada->setEnabled(matrix);
    // In advanced mode the line count belongs to the user, and choosing a type must not overwrite
    // it.
    if (ui_->cbAvancado->isChecked())
        return;
    if (ui_->rbMatricial->isChecked())
        ui_->edLinhas->setText(QStringLiteral("55"));
    else if (ui_->rbDeskJet->isChecked())
        ui_->edLinhas->setText(QStringLiteral("68"));
    else if (ui_->rbLaserJet->isChecked())
        ui_->edLinhas->setText(QStringLiteral("53"));
}

void TFgaPrint::LinhasExit()
{
    // Normalises the count when the field is left: "7" becomes "07" and an empty field becomes
    // "55". Leaving the path field runs it as well.
    ui_->edLinhas->setText(twoDigits(ui_->edLinhas->text(), QStringLiteral("55")));
}

void TFgaPrint::mostrarImpressora(const QString& queue)
{
    const QString uri = PrinterQueues::deviceUri(queue);
    ui_->lbOnde->setText(QStringLiteral("Onde .: ") + uri);
    ui_->lbTipoImpressora->setText(QStringLiteral("Tipo .: ") + queue);
}

void TFgaPrint::ImpressoraClick()
{
    QListWidgetItem* item = ui_->lbImpressoras->currentItem();
    if (!item)
        return;
    // The choice holds for this program only.
    PrinterQueues::choose(item->text());
    mostrarImpressora(item->text());
}

void TFgaPrint::BtnConfigurarClick()
{
    TConfigurarImpressora config;
    // Loads the stored settings first, so values without a control here are carried over and not
    // reset by Gravar.
    config.Carregar();
    // The advanced box is tested before the radio buttons because one of them may still be
    // checked.
    if (ui_->cbAvancado->isChecked())
        config.Tipo = QStringLiteral("4");
    else if (ui_->rbMatricial->isChecked())
        config.Tipo = QStringLiteral("1");
    else if (ui_->rbDeskJet->isChecked())
        config.Tipo = QStringLiteral("2");
    else if (ui_->rbLaserJet->isChecked())
        config.Tipo = QStringLiteral("3");
    else
        config.Tipo.clear();
    config.Compactada = ui_->cbCompactada->isChecked();
    config.FilaImpressao = ui_->cbFilaImpressao->isChecked();
    // Slashes are removed from the code before it is stored.
    config.Codigo = ui_->edCodigo->text().remove(u'/');
    config.Linhas = numberOr(ui_->edLinhas->text(), 55);
    config.Porta = QString::number(ui_->sePorta->value());
    config.PathImpressora = ui_->edPathImpressora->text().trimmed();
    // The fallbacks replace only text that can't be read as a number; a typed 0 is kept.
    config.Margem = numberOr(ui_->edMargem->text(), 70);
    config.AlturaLetra = numberOr(ui_->edAlturaLetra->text(), 10);
    config.AlturaLinha = numberOr(ui_->edAlturaLinha->text(), 30);
    config.LinhasCabecalho = numberOr(ui_->edLinhasCabecalho->text(), 0);
    config.ImprimeNegrito = ui_->cbNegrito->isChecked();
    config.Gravar();
    accept();
}

void TFgaPrint::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        // Passes the focused widget to the calculator. F3 ends here, and the other keys go to
        // QDialog, so Escape still closes the dialog.
        TfgaCalcu::Mostrar(focusWidget());
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::ui
