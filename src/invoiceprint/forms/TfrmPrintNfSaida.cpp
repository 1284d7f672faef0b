/*
 * Drives the printing of saved invoices, either for one request handed in by another dialog or for
 * a range typed by the user. With a request, applyRequest prints straight away and exec then just
 * reports the outcome, so applyRequest must come first. Opened on its own, the dialog takes its
 * numbers from the two edits when the print button is clicked. Both ways meet in the member
 * ImprimirNotas, which settles the output mode, calls the free function of the same name and keeps
 * the destination for the preview.
 */
#include "invoiceprint/forms/TfrmPrintNfSaida.h"

#include "common/NextKeys.h"
#include "invoiceprint/FamiliaImpressao.h"
#include "invoiceprint/ImprimirNotas.h"
#include "invoicing/BarraNota.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/TfgaShowP.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::invoiceprint {

namespace {

const QString kLegenda = QStringLiteral("Impressão de Nota Fiscal");

// A number edit's text as a whole number, or the message naming the field.
std::optional<int> numeroDigitado(const QLineEdit& edit, const QString& campo)
{
    // Blanks around the number are accepted; an empty text, "12,5" or a number too large for an
    // int ends in the message and an empty result.
    bool ok = false;
    const int n = edit.text().trimmed().toInt(&ok);
    if (ok)
        return n;
    MessageService::warning(kLegenda,
                            QStringLiteral("%1: \"%2\" não é um número inteiro.").arg(campo, edit.text()));
    return std::nullopt;
}

}  // namespace

TfrmPrintNfSaida::TfrmPrintNfSaida(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintNfSaida"));
    setWindowTitle(kLegenda);
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Nota Fiscal Inicial"), this), 0, 0);
    grade->addWidget(new QLabel(QStringLiteral("Nota Fiscal Final"), this), 0, 1);
    Nu1 = new QLineEdit(this);
    Nu1->setObjectName(QStringLiteral("Nu1"));
    Nu2 = new QLineEdit(this);
    Nu2->setObjectName(QStringLiteral("Nu2"));
    grade->addWidget(Nu1, 1, 0);
    grade->addWidget(Nu2, 1, 1);
    CheckBoxVisualizar = new QCheckBox(QStringLiteral("Visualizar"), this);
    CheckBoxVisualizar->setObjectName(QStringLiteral("CheckBoxVisualizar"));
    CheckBoxVisualizar->setChecked(true);
    grade->addWidget(CheckBoxVisualizar, 2, 0, 1, 2);

    BtnPrint = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnPrint->setObjectName(QStringLiteral("BtnPrint"));
    // QDialog makes its push buttons auto-default, which would let Enter in an edit click one;
    // keyPressEvent uses Enter to move between fields instead.
    BtnPrint->setAutoDefault(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnPrint);
    botoes->addWidget(BtnSair);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addLayout(botoes);
    connect(BtnPrint, &QPushButton::clicked, this, &TfrmPrintNfSaida::BtnPrintClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfrmPrintNfSaida::BtnSairClick);

    // A failed read shows its message and the dialog still opens, with ProximoNumero left at 0 if
    // it was not reached.
    try {
        // The kind letter the invoice's print dialog left for the module.
        letraConfig_ = invoicing::TipoNotaModulo().left(1);
        config_ = carregarConfiguracao(letraConfig_);
        ProximoNumero = ProximoCodigoEmpresa(QStringLiteral("NotaSaida"), QStringLiteral("NF_NUMERO"),
                                             empresaImpressao());
    } catch (const std::exception& e) {
        MessageService::error(kLegenda, QString::fromStdString(e.what()));
    }
    // Both edits start on the number before the next free one, so a plain click asks for a single
    // invoice: a next number of 101 proposes 100 to 100.
    Nu1->setText(QString::number(ProximoNumero - 1));
    Nu2->setText(QString::number(ProximoNumero - 1));
}

void TfrmPrintNfSaida::applyRequest(const Request& request)
{
    // Set before the run, so that exec does not open the window even when the printing fails; the
    // failure is reported through impresso_.
    atendido_ = true;
    RegistroNota = request.registro;
    NotaInicial = request.numeroInicial;
    NotaFinal = request.numeroFinal;
    ModoSaida = request.modo;
    impresso_ = ImprimirNotas(request.tipo);
}

int TfrmPrintNfSaida::exec()
{
    // A request has already been printed at this point, so its outcome is returned without an
    // event loop. Otherwise the dialog runs as usual.
    if (atendido_)
        return impresso_ ? QDialog::Accepted : QDialog::Rejected;
    return QDialog::exec();
}

void TfrmPrintNfSaida::habilitar(bool sim)
{
    BtnPrint->setEnabled(sim);
    BtnSair->setEnabled(sim);
}

bool TfrmPrintNfSaida::ImprimirNotas(const QString& tipo)
{
    // Whichever side decides, ModoSaida ends up as 1 or 2 and the check box agrees with it.
    if (ModoSaida == 1)
        CheckBoxVisualizar->setChecked(false);
    else if (ModoSaida == 2)
        CheckBoxVisualizar->setChecked(true);
    else
        ModoSaida = CheckBoxVisualizar->isChecked() ? 2 : 1;

    PedidoImpressaoNotas pedido;
    pedido.registro = RegistroNota;
    pedido.notaInicial = NotaInicial;
    pedido.notaFinal = NotaFinal;
    pedido.modo = ModoSaida;
    pedido.tipo = tipo;
    // The buttons stay off during the run and the preview, so a second click cannot start another
    // run. A new way out of this method must turn them on again, as the error path does.
    habilitar(false);
    ResultadoImpressaoNotas r;
    try {
        // A combined run prints on the combined form's settings (its
        // service lines, its stamp columns) however the form was opened.
        if (escolherFamilia(tipo).familia == Familia::Consolidada && letraConfig_ != QLatin1String("C")) {
            letraConfig_ = QStringLiteral("C");
            config_ = carregarConfiguracao(letraConfig_);
        }
        r = invoiceprint::ImprimirNotas(pedido, config_);
    } catch (const std::exception& e) {
        habilitar(true);
        MessageService::error(kLegenda, QString::fromStdString(e.what()));
        return false;
    }
    destino_ = r.destino;
    if (ModoSaida == 2)
        ui::VisualizarImpressao(r.destino, 50);
    // Moves both edits to the invoice after the last one printed, as long as one exists: with
    // ProximoNumero at 101, a run ending at 98 proposes 99, while one ending at 100 leaves the
    // edits alone.
    if (r.ultimaImpressa < ProximoNumero - 1) {
        Nu1->setText(QString::number(r.ultimaImpressa + 1));
        Nu2->setText(QString::number(r.ultimaImpressa + 1));
    }
    habilitar(true);
    return true;
}

void TfrmPrintNfSaida::BtnPrintClick()
{
    const std::optional<int> inicial = numeroDigitado(*Nu1, QStringLiteral("Nota Fiscal Inicial"));
    if (!inicial)
        return;
    const std::optional<int> final = numeroDigitado(*Nu2, QStringLiteral("Nota Fiscal Final"));
    if (!final)
        return;
    // Both numbers are checked before either is stored, so a typing error leaves the previous
    // range untouched. RegistroNota is not changed here; at 0 it selects the whole range.
    NotaInicial = *inicial;
    NotaFinal = *final;
    ImprimirNotas(TipoNota);
}

void TfrmPrintNfSaida::BtnSairClick()
{
    close();
}

// The type goes into the caption here and not in the constructor because the opener sets TipoNota
// after the form is built.
void TfrmPrintNfSaida::showEvent(QShowEvent* event)
{
    // Once: the caption does not grow each time the window comes back.
    if (!legendaPosta_) {
        legendaPosta_ = true;
        setWindowTitle(windowTitle() + QLatin1Char(' ') +
                       (TipoNota == QLatin1String("C") ? QStringLiteral("CONSOLIDADA") : TipoNota));
    }
    QDialog::showEvent(event);
}

void TfrmPrintNfSaida::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field, except on the buttons.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() != BtnPrint &&
        focusWidget() != BtnSair) {
        kv::ui::avancarCampo(this);
        // Returning here keeps the key from QDialog, whose own handling of Enter looks for a
        // default button.
        return;
    }
    QDialog::keyPressEvent(event);
}

void installInvoiceprintForms()
{
    ui::RegisterForms::addEntryPoint<TfrmPrintNfSaida>(
        QStringLiteral("frmPrintNfSaida"), [](const ui::MenuRights&) { return new TfrmPrintNfSaida; });
}

}  // namespace kv::invoiceprint
