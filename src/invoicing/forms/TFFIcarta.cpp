#include "invoicing/forms/TFFIcarta.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {
std::function<void(const ui::ReportDocument&)>& previewCarta()
{
    static std::function<void(const ui::ReportDocument&)> f;
    return f;
}
}  // namespace

void TFFIcarta::setPreview(std::function<void(const ui::ReportDocument&)> p)
{
    previewCarta() = std::move(p);
}

TFFIcarta::TFFIcarta(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFFIcarta"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    cbImpressora = new QComboBox(this);
    lbTipo = new QLabel(this);
    lbOnde = new QLabel(this);
    seVias = new QSpinBox(this);
    seVias->setRange(1, 99);
    seVias->setValue(1);
    cbVisualizar = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    cbVisualizar->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Impressora"), this), 0, 0);
    g->addWidget(cbImpressora, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo .:"), this), 1, 0);
    g->addWidget(lbTipo, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Onde .:"), this), 2, 0);
    g->addWidget(lbOnde, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("No. de Vias .:"), this), 3, 0);
    g->addWidget(seVias, 3, 1);
    g->addWidget(cbVisualizar, 4, 1);
    root->addLayout(g);
    root->addWidget(new QLabel(QStringLiteral("Para cancelar a Impressão pressione a Tecla ESC ...   "), this));
    auto* bl = new QHBoxLayout;
    btImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("Sair"), this);
    btPropriedades = new QPushButton(QStringLiteral("Propriedades"), this);
    btAjuda = new QPushButton(QStringLiteral("Ajuda"), this);
    for (QPushButton* b : {btImprimir, btSair, btPropriedades, btAjuda})
        bl->addWidget(b);
    root->addLayout(bl);
    btPropriedades->setEnabled(false);  // no printer setup dialog of its own here
    connect(btImprimir, &QPushButton::clicked, this, [this] {
        setCursor(Qt::WaitCursor);
        ImprimirCarta();
        unsetCursor();
    });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbImpressora, &QComboBox::activated, this, [this] {
        PrinterQueues::choose(cbImpressora->currentText());
        MostrarImpressora();
    });
    ui::enterAvancaCampo(this);
    CarregarImpressoras();
}

void TFFIcarta::CarregarImpressoras()
{
    const QStringList filas = PrinterQueues::names();
    cbImpressora->addItems(filas);
    if (filas.isEmpty()) {
        MessageService::warning(configuracaoEmpresa().caption,
                                QStringLiteral("Detectado Problemas em sua Impressora.\nVerifique e tente novamente"));
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    const int i = int(filas.indexOf(PrinterQueues::chosen()));
    cbImpressora->setCurrentIndex(i < 0 ? 0 : i);
    MostrarImpressora();
}

void TFFIcarta::MostrarImpressora()
{
    const QString fila = cbImpressora->currentText();
    lbTipo->setText(fila);
    lbOnde->setText(PrinterQueues::deviceUri(fila));
}

void TFFIcarta::ImprimirCarta()
{
    const ui::ReportDocument doc = CorrectionLetters::imprimir(carta, configuracaoEmpresa().EM_CIDADE);
    if (cbVisualizar->isChecked()) {
        if (previewCarta())
            previewCarta()(doc);
        else
            ui::TFrmQckrptPreview::MostrarRelatorio(doc);
        return;
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("carta.pdf"));
    try {
        doc.savePdf(pdf);
        QFile f(pdf);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        for (int v = 0; v < seVias->value(); ++v)
            PrinterQueues::sendRaw(cbImpressora->currentText(), bytes, QStringLiteral("Carta de Correção"));
    } catch (const std::exception& e) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
}

void imprimirTelaAtual(QWidget* janela)
{
    if (MessageService::question(configuracaoEmpresa().caption,
                                 QStringLiteral("Deseja Realmente Imprimir a Tela Atual...")) !=
        MessageButton::Yes)
        return;
    // The window's picture goes to the program's printer as a page.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tela.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter p(&writer);
        const QPixmap tela = janela->window()->grab();
        p.drawPixmap(
            QRect(QPoint(0, 0), tela.size().scaled(writer.width(), writer.height(), Qt::KeepAspectRatio)),
            tela);
    }
    QFile f(pdf);
    f.open(QIODevice::ReadOnly);
    try {
        PrinterQueues::sendRaw(PrinterQueues::chosen(), f.readAll(), janela->window()->windowTitle());
    } catch (const std::exception& ex) {
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(ex.what()));
    }
}

void TFFIcarta::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        imprimirTelaAtual(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace kv::invoicing
