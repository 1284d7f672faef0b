#include "sales/forms/TFrmRelVendaPeriodo.h"

#include "platform/MessageService.h"
#include "sales/SalesByPeriodReport.h"
#include "sales/forms/CommissionPreview.h"
#include "ui/ReportDocument.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <tuple>

namespace kv::sales {

namespace {
QLineEdit* campoData(QWidget* parent, const QDate& d)
{
    auto* e = new QLineEdit(parent);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}
QDate dataDoPeriodo(const QLineEdit* e) { return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy")); }
}  // namespace

TFrmRelVendaPeriodo::TFrmRelVendaPeriodo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmRelVendaPeriodo"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    MaEdDataInicial = campoData(this, primeiro);
    MaEdDataFinal = campoData(this, primeiro.addMonths(1).addDays(-1));
    cbMoeda = new QCheckBox(QStringLiteral("Valor de compra em outra moeda"), this);
    coMoeda = new QComboBox(this);
    coMoeda->addItems(SalesByPeriodReport::moedas());
    coMoeda->setCurrentIndex(-1);
    coMoeda->setEnabled(false);
    MaEdEmissao = campoData(this, hoje);
    connect(cbMoeda, &QCheckBox::toggled, coMoeda, &QWidget::setEnabled);
    g->addWidget(new QLabel(QStringLiteral("Data Inicial"), this), 0, 0);
    g->addWidget(MaEdDataInicial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data Final"), this), 0, 2);
    g->addWidget(MaEdDataFinal, 0, 3);
    g->addWidget(cbMoeda, 1, 0, 1, 2);
    g->addWidget(coMoeda, 1, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Data de Emissão"), this), 2, 0);
    g->addWidget(MaEdEmissao, 2, 1);
    root->addLayout(g);
    auto* ordem = new QGroupBox(QStringLiteral("Ordenação"), this);
    auto* ol = new QHBoxLayout(ordem);
    rbCodigo = new QRadioButton(QStringLiteral("&Código"), ordem);
    rbDescricao = new QRadioButton(QStringLiteral("&Descrição"), ordem);
    rbCodigo->setChecked(true);
    ol->addWidget(rbCodigo);
    ol->addWidget(rbDescricao);
    root->addWidget(ordem);
    std::tie(btImprimir, btSair) = botoesImprimirSair(this, root);
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
}

void TFrmRelVendaPeriodo::imprimir()
{
    SalesByPeriodSettings s;
    s.inicio = dataDoPeriodo(MaEdDataInicial);
    s.fim = dataDoPeriodo(MaEdDataFinal);
    s.converter = cbMoeda->isChecked();
    s.moeda = coMoeda->currentIndex() < 0 ? QString() : coMoeda->currentText();
    s.emissao = dataDoPeriodo(MaEdEmissao);
    s.porDescricao = rbDescricao->isChecked();
    if (const auto erro = SalesByPeriodReport::verificar(s)) {
        MessageService::warning(QStringLiteral("KvMarlo"), *erro);
        coMoeda->setFocus();
        return;
    }
    const SalesByPeriodResult r = SalesByPeriodReport::calcular(s);
    mostrarRelatorioDeVendas(SalesByPeriodReport::relatorio(
        s, r, users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario)));
}

}  // namespace kv::sales
