#include "purchasing/forms/TfrmRelPedCompra.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "common/StoredPictures.h"
#include "platform/MessageService.h"
#include "purchasing/forms/CamposCompras.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

const QString kIni = QStringLiteral("KVMARLO.INI");
const QString kSecao = QStringLiteral("RelPedCompra");

}  // namespace

std::function<void(const ui::ReportDocument&, bool)>& TfrmRelPedCompra::destino()
{
    static std::function<void(const ui::ReportDocument&, bool)> d;
    return d;
}

TfrmRelPedCompra::TfrmRelPedCompra(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRelPedCompra"));
    setWindowTitle(QString::fromUtf8("Impressão Pedido Compra"));
    auto* layout = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QString::fromUtf8("Nº Pedido"), this);
    auto* g = new QGridLayout(grupo);
    EdtInicial = campoCompras(grupo, "EdtInicial", 90);
    edtFinal = campoCompras(grupo, "edtFinal", 90);
    for (QLineEdit* e : {EdtInicial, edtFinal}) {
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), e));
        e->installEventFilter(this);
    }
    g->addWidget(new QLabel(QStringLiteral("Inicial"), grupo), 0, 0);
    g->addWidget(EdtInicial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Final"), grupo), 1, 0);
    g->addWidget(edtFinal, 1, 1);
    auto* tipos = new QVBoxLayout;
    RbRetrato = new QRadioButton(QStringLiteral("&Retrato"), grupo);
    RbCentroCusto = new QRadioButton(QStringLiteral("&Paisagem - Centro de Custo"), grupo);
    RbUltimasCompras = new QRadioButton(QString::fromUtf8("Paisagem - Últimas &Compras"), grupo);
    auto* radio = new QButtonGroup(this);
    int id = 0;
    for (QRadioButton* r : {RbRetrato, RbCentroCusto, RbUltimasCompras}) {
        radio->addButton(r, id++);
        tipos->addWidget(r);
    }
    RbRetrato->setChecked(true);
    g->addLayout(tipos, 0, 2, 2, 1);
    ckbFolha = new QCheckBox(QStringLiteral("1/2 Folha"), grupo);
    ckbFolha->setObjectName(QStringLiteral("ckbFolha"));
    g->addWidget(ckbFolha, 2, 2);
    layout->addWidget(grupo);
    impressora = new ui::ReportPrinterBox(false, this);
    impressora->lembrarImpressora(kSecao);
    impressora->CBPreview->hide();  // "Visualizar" previews
    layout->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    BtnImprimir = botaoCompras(this, "BtnImprimir", QStringLiteral("Imprimir"));
    btnVisualiza = botaoCompras(this, "btnVisualiza", QStringLiteral("Visualizar"));
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    for (QPushButton* b : {BtnImprimir, btnVisualiza, BtnSair})
        botoes->addWidget(b);
    layout->addLayout(botoes);

    connect(radio, &QButtonGroup::idClicked, this, [this](int) { mostrarFolha(); });
    connect(BtnImprimir, &QPushButton::clicked, this, [this] { Imprimir(true); });
    connect(btnVisualiza, &QPushButton::clicked, this, [this] { Imprimir(false); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::accept);
    mostrarFolha();
}

LayoutPedido TfrmRelPedCompra::layout() const
{
    if (RbCentroCusto->isChecked())
        return LayoutPedido::CentroCusto;
    return RbUltimasCompras->isChecked() ? LayoutPedido::UltimasCompras : LayoutPedido::Retrato;
}

void TfrmRelPedCompra::setLayout(LayoutPedido l)
{
    (l == LayoutPedido::CentroCusto        ? RbCentroCusto
     : l == LayoutPedido::UltimasCompras ? RbUltimasCompras
                                         : RbRetrato)
        ->setChecked(true);
    mostrarFolha();
}

void TfrmRelPedCompra::mostrarFolha()
{
    ckbFolha->setVisible(layout() == LayoutPedido::Retrato);
}

void TfrmRelPedCompra::showEvent(QShowEvent* event)
{
    try {
        const int indice = LerIni(kSecao, QStringLiteral("ComboBox"), QStringLiteral("0"), kIni).toInt();
        setLayout(indice >= 0 && indice <= 2 ? LayoutPedido(indice) : LayoutPedido::Retrato);
        ckbFolha->setChecked(LerIni(kSecao, QStringLiteral("CheckBox"), QStringLiteral("0"), kIni) ==
                             QLatin1String("1"));
    } catch (const std::exception&) {
        // an unreadable INI keeps the defaults
    }
    QDialog::showEvent(event);
}

void TfrmRelPedCompra::done(int resultado)
{
    try {
        GravarIni(kSecao, QStringLiteral("ComboBox"), QString::number(int(layout())), kIni);
        GravarIni(kSecao, QStringLiteral("CheckBox"), ckbFolha->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                  kIni);
    } catch (const std::exception&) {
        // the choices are not kept when the INI cannot be written
    }
    QDialog::done(resultado);
}

bool TfrmRelPedCompra::eventFilter(QObject* watched, QEvent* event)
{
    auto* campo = qobject_cast<QLineEdit*>(watched);
    if (campo && event->type() == QEvent::FocusOut) {
        const QString t = campo->text().trimmed();
        if (!t.isEmpty() && t.size() < 6)
            campo->setText(NumeroPedidoImpresso(t));
        if (campo == edtFinal)
            mostrarFolha();
    }
    if (campo && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmRelPedCompra::Imprimir(bool direto)
{
    if (EdtInicial->text().trimmed().isEmpty() || edtFinal->text().trimmed().isEmpty())
        return;
    ImpressaoPedidos imp;
    imp.inicial = EdtInicial->text().trimmed().toInt();
    imp.final = edtFinal->text().trimmed().toInt();
    imp.layout = layout();
    imp.meiaFolha = imp.layout == LayoutPedido::Retrato && ckbFolha->isChecked();
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const QList<QVariantMap> linhas = LinhasImpressaoPedidos(imp);
        QImage logo;
        try {
            CarregarLogoEmpresa(logo);
        } catch (...) {
            logo = QImage();  // a logo that cannot be loaded is left out
        }
        const ui::ReportDocument doc =
            linhas.isEmpty() ? ui::ReportDocument()
                             : LayoutPedidoCompra(imp.layout, linhas, logo, AssinaturasDasLinhas(linhas)).render();
        QApplication::restoreOverrideCursor();
        if (linhas.isEmpty())
            return;
        if (destino()) {
            destino()(doc, !direto);
        } else {
            impressora->CBPreview->setChecked(!direto);
            impressora->entregar(doc);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
    }
}

}  // namespace kv::purchasing
