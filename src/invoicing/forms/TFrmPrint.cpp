#include "invoicing/forms/TFrmPrint.h"

#include "common/TConfigurarImpressora.h"
#include "common/TextPrinter.h"
#include "invoicing/BarraNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/ImpressaoNota.h"
#include "platform/PrinterQueues.h"
#include "platform/TextPrintStream.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/TFgaPrint.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {

std::optional<QString> escolherNaLista(QWidget* pai, const QStringList& impressoras, const QString& atual)
{
    QInputDialog dialogo(pai);
    dialogo.setWindowTitle(QStringLiteral("Impressora"));
    dialogo.setLabelText(QStringLiteral("Impressora:"));
    dialogo.setComboBoxItems(impressoras);
    dialogo.setTextValue(atual);
    if (ModalRunner::exec(dialogo) != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

}  // namespace

TFrmPrint::TFrmPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmPrint"));
    setWindowTitle(QStringLiteral("Impressão de Nota Fiscal"));
    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Impressora:"), this), 0, 0);
    lblImpressora = new QLabel(this);
    lblImpressora->setObjectName(QStringLiteral("lblImpressora"));
    grade->addWidget(lblImpressora, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Caminho:"), this), 1, 0);
    lblCaminho = new QLabel(this);
    lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    grade->addWidget(lblCaminho, 1, 1);
    grade->setColumnStretch(1, 1);
    ChBoVisualiza = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    ChBoVisualiza->setObjectName(QStringLiteral("ChBoVisualiza"));
    ChBoVisualiza->setChecked(true);

    auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        return b;
    };
    BtnConfigura = botao("BtnConfigura", "&Propriedades");
    Office97Button1 = botao("Office97Button1", "&Configura");
    BtnImprimir = botao("BtnImprimir", "&Imprimir");
    BtnSair = botao("BtnSair", "&Sair");
    BtnSair->setShortcut(Qt::Key_Escape);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtnConfigura, Office97Button1, BtnImprimir, BtnSair})
        botoes->addWidget(b);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addWidget(ChBoVisualiza);
    principal->addLayout(botoes);

    connect(BtnConfigura, &QPushButton::clicked, this, &TFrmPrint::BtnConfiguraClick);
    connect(Office97Button1, &QPushButton::clicked, this, &TFrmPrint::Office97Button1Click);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmPrint::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmPrint::BtnSairClick);
    escolherImpressora = [this](const QStringList& lista, const QString& atual) {
        return escolherNaLista(this, lista, atual);
    };
    mostrarImpressora();
}

void TFrmPrint::mostrarImpressora()
{
    // Where a print without preview goes: the chosen queue, or the port of
    // the text-printer settings and the path it writes to.
    const QString destino = PegarPortaImpressora();
    const QString fila = TextPrintStream::queueOf(destino);
    if (!fila.isEmpty()) {
        lblImpressora->setText(fila);
        lblCaminho->setText(PrinterQueues::deviceUri(fila));
    } else if (!destino.trimmed().isEmpty()) {
        TConfigurarImpressora configuracao;
        configuracao.Carregar();
        lblImpressora->setText(QStringLiteral("Porta ") + configuracao.Porta.trimmed());
        lblCaminho->setText(TextPrintStream::pathOf(destino));
    } else {
        lblImpressora->setText(QStringLiteral("Nenhuma impressora configurada"));
        lblCaminho->clear();
    }
}

void TFrmPrint::BtnConfiguraClick()
{
    if (!escolherImpressora)
        return;
    const std::optional<QString> escolhida = escolherImpressora(PrinterQueues::names(), PrinterQueues::chosen());
    if (!escolhida)
        return;
    // The program's printer only.
    PrinterQueues::choose(*escolhida);
    mostrarImpressora();
}

void TFrmPrint::Office97Button1Click()
{
    ui::TFgaPrint dialogo(this);
    ModalRunner::exec(dialogo);
    mostrarImpressora();
}

void TFrmPrint::BtnImprimirClick()
{
    // The print form takes the first character of the kind as the kind on screen.
    TipoNotaModulo() = Tipo.left(1);
    // While the pre-printed print form is not in the program, the clerk is told so.
    ui::openForm(this, kPrintNfSaida, PedidoImpressao(Registro, Numero, ChBoVisualiza->isChecked(), Tipo));
}

void TFrmPrint::BtnSairClick()
{
    reject();
}

}  // namespace kv::invoicing
