#include "purchasing/forms/TfrmRelAnaliseUtilizacaoParam.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/MessageService.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::purchasing {

namespace {

QLineEdit* dataDaUtilizacaoForm(QWidget* parent, const char* nome, const QDate& d)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

}  // namespace

TfrmRelAnaliseUtilizacaoParam::TfrmRelAnaliseUtilizacaoParam(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmRelAnaliseUtilizacaoParam"));
    setWindowTitle(QStringLiteral("Parâmetros Relatório - Análise de Utilização"));
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QHBoxLayout;
    frmEmpresa = new ui::TfrmListFilt(this);
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral(" Empresa "));
    frmProduto = new ui::TfrmListFilt(this);
    frmProduto->setTipPes(ui::TTipPes::Produto);
    frmProduto->setTitulo(QStringLiteral(" Produtos "));
    filtros->addWidget(frmEmpresa);
    filtros->addWidget(frmProduto);
    raiz->addLayout(filtros);
    auto* meio = new QHBoxLayout;
    auto* agrupamento = new QGroupBox(QStringLiteral(" Agrupamento"), this);
    auto* al = new QVBoxLayout(agrupamento);
    rbCentroCusto = new QRadioButton(QStringLiteral("Centro de Custo"), agrupamento);
    rbProduto = new QRadioButton(QStringLiteral("Produto"), agrupamento);
    rbCentroCusto->setChecked(true);
    al->addWidget(rbCentroCusto);
    al->addWidget(rbProduto);
    meio->addWidget(agrupamento);
    auto* periodo = new QGroupBox(QStringLiteral(" Período"), this);
    auto* pl = new QGridLayout(periodo);
    const QDate hoje = QDate::currentDate();
    const QDate primeiro(hoje.year(), hoje.month(), 1);
    edDataInicial = dataDaUtilizacaoForm(periodo, "edDataInicial", primeiro);
    edDataFinal = dataDaUtilizacaoForm(periodo, "edDataFinal", primeiro.addMonths(1).addDays(-1));
    pl->addWidget(new QLabel(QStringLiteral("Inicial"), periodo), 0, 0);
    pl->addWidget(edDataInicial, 0, 1);
    pl->addWidget(new QLabel(QStringLiteral("Final"), periodo), 1, 0);
    pl->addWidget(edDataFinal, 1, 1);
    meio->addWidget(periodo);
    raiz->addLayout(meio);
    auto* cl = new QHBoxLayout;
    edCusto = new QLineEdit(this);
    edCusto->setObjectName(QStringLiteral("edCusto"));
    edCusto->setFixedWidth(80);
    edCusto->installEventFilter(this);
    auto* busca = new QToolButton(this);
    busca->setText(QStringLiteral("..."));
    lbCusto = new QLabel(this);
    cl->addWidget(new QLabel(QStringLiteral("Centro de Custo:"), this));
    cl->addWidget(edCusto);
    cl->addWidget(busca);
    cl->addWidget(lbCusto, 1);
    raiz->addLayout(cl);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    impressora->lembrarImpressora(objectName());
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    btSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(btImprimir);
    botoes->addWidget(btSair);
    raiz->addLayout(botoes);
    connect(rbProduto, &QRadioButton::toggled, this, [this](bool porProduto) {
        if (porProduto) {
            edCusto->clear();
            lbCusto->clear();
            custo_ = 0;
        }
        edCusto->setEnabled(!porProduto);
    });
    connect(busca, &QToolButton::clicked, this, [this] { pesquisarCusto(); });
    connect(btImprimir, &QPushButton::clicked, this, [this] { imprimir(); });
    connect(btSair, &QPushButton::clicked, this, &QWidget::close);
    // After the grouping's rule is connected: a remembered "Produto" disables
    // the cost centre as choosing it would.
    ui::LembrarEscolhas(this, {{"rbCentroCusto", rbCentroCusto}, {"rbProduto", rbProduto}});
}

bool TfrmRelAnaliseUtilizacaoParam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCusto) {
        if (event->type() == QEvent::FocusOut)
            sairCusto();
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2)
            pesquisarCusto();
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmRelAnaliseUtilizacaoParam::pesquisarCusto()
{
    if (!edCusto->isEnabled())
        return;
    QString codigo, registro;
    ui::PesquisaDepartamento(QString(), codigo, QString(), registro);
    if (!codigo.isEmpty()) {
        edCusto->setText(codigo);
        sairCusto();
    }
}

void TfrmRelAnaliseUtilizacaoParam::sairCusto()
{
    const QString codigo = edCusto->text().trimmed();
    if (codigo.isEmpty()) {
        custo_ = 0;
        lbCusto->clear();
        return;
    }
    if (custo_ > 0 && codigo == QString::number(custo_))
        return;  // the key the field already shows
    const auto c = UsageAnalysisReport::custo(codigo);
    if (!c) {
        custo_ = 0;
        lbCusto->clear();
        MessageService::warning(configuracaoEmpresa().caption, QStringLiteral("O Centro de custo informado é inválido!"));
        edCusto->clear();
        edCusto->setFocus();
        return;
    }
    custo_ = c->first;
    edCusto->setText(QString::number(c->first));
    lbCusto->setText(c->second);
}

UsageAnalysisFilter TfrmRelAnaliseUtilizacaoParam::filtro() const
{
    UsageAnalysisFilter f;
    f.empresas = frmEmpresa->codigos();
    for (const QString& c : frmProduto->codigos())
        f.produtos << c.toInt();
    f.porProduto = rbProduto->isChecked();
    f.dataInicial = edDataInicial->text();
    f.dataFinal = edDataFinal->text();
    f.custo = f.porProduto || edCusto->text().trimmed().isEmpty() ? 0 : custo_;
    return f;
}

void TfrmRelAnaliseUtilizacaoParam::imprimir()
{
    const UsageAnalysisFilter f = filtro();
    if (const auto erro = UsageAnalysisReport::verificar(f)) {
        MessageService::error(QStringLiteral("KvMarlo"), erro->mensagem);
        (erro->foco == QLatin1String("edDataInicial") ? edDataInicial : edDataFinal)->setFocus();
        return;
    }
    const QList<UsageAnalysisLine> linhas = UsageAnalysisReport::linhas(f, QDate::currentDate());
    ui::TFrmQckrptPreview::MostrarRelatorio(
        std::make_shared<ui::ReportStream>(UsageAnalysisReport::relatorio(f, linhas)));
}

}  // namespace kv::purchasing
