#include "sales/forms/TFrmRelFaturamento2.h"

#include "platform/MessageService.h"
#include "ui/forms/LastChoices.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

QGroupBox* grupoDeOpcoes(QWidget* parent, const QString& titulo, std::initializer_list<std::pair<QRadioButton**, const char*>> opcoes,
                         int padrao)
{
    auto* g = new QGroupBox(titulo, parent);
    auto* l = new QVBoxLayout(g);
    auto* grupo = new QButtonGroup(g);
    int i = 0;
    for (const auto& [botao, texto] : opcoes) {
        *botao = new QRadioButton(QString::fromUtf8(texto), g);
        grupo->addButton(*botao);
        l->addWidget(*botao);
        if (i++ == padrao)
            (*botao)->setChecked(true);
    }
    return g;
}

QLineEdit* dataDoFaturamento2(QWidget* parent, const char* nome)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    e->setFixedWidth(90);
    return e;
}

ui::TfrmListFilt* quadro(QWidget* parent, ui::TTipPes tipo, const QString& titulo)
{
    auto* f = new ui::TfrmListFilt(parent);
    f->setTipPes(tipo);
    f->setTitulo(titulo);
    return f;
}

}  // namespace

TFrmRelFaturamento2::TFrmRelFaturamento2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFrmRelFaturamento2"));
    setWindowTitle(QStringLiteral("Relatório de Faturamento"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(grupoDeOpcoes(this, QStringLiteral(" Faturamento "),
                                  {{&rbServico, "Serviço"}, {&rbMercantil, "Mercantil"}, {&rbConsolidada, "Consolidada"}}, 1));
    topo->addWidget(grupoDeOpcoes(this, QStringLiteral(" Ordem "),
                                  {{&rbNotaFiscal, "Nota Fiscal"}, {&rbAlfabetica, "Alfabética"}, {&rbABC, "ABC de Valor"}}, 0));
    topo->addWidget(grupoDeOpcoes(this, QStringLiteral(" Tipo "), {{&rbResumido, "Resumido"}, {&rbDetalhado, "Detalhado"}}, 1));
    auto* data = new QGroupBox(QStringLiteral(" Data "), this);
    auto* dl = new QGridLayout(data);
    MaDataI = dataDoFaturamento2(data, "MaDataI");
    MaDataF = dataDoFaturamento2(data, "MaDataF");
    dl->addWidget(new QLabel(QStringLiteral("Inicial"), data), 0, 0);
    dl->addWidget(MaDataI, 0, 1);
    dl->addWidget(new QLabel(QStringLiteral("Final"), data), 1, 0);
    dl->addWidget(MaDataF, 1, 1);
    topo->addWidget(data);
    auto* marcas = new QVBoxLayout;
    cbCanceladas = new QCheckBox(QStringLiteral("Somente Notas Canceladas"), this);
    cbAgrupar = new QCheckBox(QStringLiteral("Agrupar por Operação?"), this);
    cbAgrupar->setChecked(true);
    chk_Romaneio = new QCheckBox(QStringLiteral("Incluir Notas de Romaneio"), this);
    marcas->addWidget(cbCanceladas);
    marcas->addWidget(cbAgrupar);
    marcas->addWidget(chk_Romaneio);
    topo->addLayout(marcas);
    topo->addWidget(grupoDeOpcoes(this, QString(), {{&rbTodas, "Todas"}, {&rbEntrada, "Entrada"}, {&rbSaida, "Saida"}}, 0));
    raiz->addLayout(topo);
    auto* quadros = new QGridLayout;
    frmEmpresa = quadro(this, ui::TTipPes::Empresa, QStringLiteral(" Empresa "));
    frmOperSaida = quadro(this, ui::TTipPes::OperSaida2, QStringLiteral(" Operação "));
    frmCliente = quadro(this, ui::TTipPes::Cliente, QStringLiteral(" Clientes "));
    frmProduto = quadro(this, ui::TTipPes::Produto, QStringLiteral(" Produtos "));
    quadros->addWidget(frmEmpresa, 0, 0);
    quadros->addWidget(frmOperSaida, 0, 1);
    quadros->addWidget(frmCliente, 1, 0);
    auto* produtos = new QVBoxLayout;
    auto* tipos = new QHBoxLayout;
    auto* grupoTipos = new QButtonGroup(this);
    rbProd = new QRadioButton(QStringLiteral("Produto"), this);
    rbServ = new QRadioButton(QStringLiteral("Serviço"), this);
    rbGrupo = new QRadioButton(QStringLiteral("Grupo de produtos"), this);
    for (QRadioButton* b : {rbProd, rbServ, rbGrupo}) {
        grupoTipos->addButton(b);
        tipos->addWidget(b);
    }
    rbProd->setChecked(true);
    produtos->addLayout(tipos);
    produtos->addWidget(frmProduto);
    quadros->addLayout(produtos, 1, 1);
    raiz->addLayout(quadros, 1);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    raiz->addWidget(impressora);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    botoes->addWidget(BitBtnImprimir);
    botoes->addWidget(BitBtnSair);
    raiz->addLayout(botoes);

    // The client, operation and product searches keep to the companies listed.
    const auto empresas = [this] {
        const QString l = frmEmpresa->PegarTextoSelecionados();
        for (ui::TfrmListFilt* f : {frmOperSaida, frmCliente, frmProduto})
            f->EmpresasFiltro = l;
    };
    connect(frmEmpresa->lbItens->model(), &QAbstractItemModel::rowsInserted, this, empresas);
    connect(frmEmpresa->lbItens, &QListWidget::itemSelectionChanged, this, empresas);
    connect(rbResumido, &QRadioButton::toggled, this, [this] { rgTipoClick(); });
    for (QRadioButton* b : {rbTodas, rbEntrada, rbSaida})
        connect(b, &QRadioButton::clicked, this, [this] { rgTipoESClick(); });
    connect(rbProd, &QRadioButton::clicked, this, [this] { frmProduto->setTipPes(ui::TTipPes::Produto); });
    connect(rbServ, &QRadioButton::clicked, this, [this] { frmProduto->setTipPes(ui::TTipPes::Servico); });
    connect(rbGrupo, &QRadioButton::clicked, this, [this] { frmProduto->setTipPes(ui::TTipPes::GrpProduto2); });
    connect(BitBtnImprimir, &QPushButton::clicked, this, [this] { BitBtnImprimirClick(); });
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
    lerEscolhas();
}

void TFrmRelFaturamento2::lerEscolhas()
{
    // The type before the grouping: choosing a type sets the grouping as a
    // click would, and the remembered grouping then holds.
    ui::LembrarEscolhas(this, {{"rgFaturamento", {rbServico, rbMercantil, rbConsolidada}},
                               {"rgOrdem", {rbNotaFiscal, rbAlfabetica, rbABC}},
                               {"rgTipo", {rbResumido, rbDetalhado}},
                               {"cbAgrupar", cbAgrupar},
                               {"cbCanceladas", cbCanceladas},
                               {"chk_Romaneio", chk_Romaneio},
                               {"rgTipoES", {rbTodas, rbEntrada, rbSaida}},
                               {"rgProduto", {rbProd, rbServ, rbGrupo}}});
    rgTipoESClick();
    frmProduto->setTipPes(rbGrupo->isChecked()  ? ui::TTipPes::GrpProduto2
                          : rbServ->isChecked() ? ui::TTipPes::Servico
                                                : ui::TTipPes::Produto);
}

void TFrmRelFaturamento2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmRelFaturamento2::rgTipoClick()
{
    cbAgrupar->setChecked(rbDetalhado->isChecked());
}

void TFrmRelFaturamento2::rgTipoESClick()
{
    frmOperSaida->lbItens->clear();
    frmOperSaida->setTitulo(QStringLiteral("Operação"));
    if (rbEntrada->isChecked()) {
        frmOperSaida->setTipPes(ui::TTipPes::OperEntrada);
        frmOperSaida->setTitulo(QStringLiteral("Operação de Entrada"));
    } else if (rbSaida->isChecked()) {
        frmOperSaida->setTipPes(ui::TTipPes::OperSaida2);
        frmOperSaida->setTitulo(QStringLiteral("Operação de Saida"));
    }
}

BillingByKindFilter TFrmRelFaturamento2::filtro() const
{
    BillingByKindFilter f;
    f.faturamento = rbServico->isChecked()     ? BillingByKindFilter::Faturamento::Servico
                    : rbConsolidada->isChecked() ? BillingByKindFilter::Faturamento::Consolidada
                                                 : BillingByKindFilter::Faturamento::Mercantil;
    f.ordem = rbAlfabetica->isChecked() ? BillingByKindFilter::Ordem::Alfabetica
              : rbABC->isChecked()      ? BillingByKindFilter::Ordem::ABC
                                        : BillingByKindFilter::Ordem::NotaFiscal;
    f.resumido = rbResumido->isChecked();
    f.agrupar = cbAgrupar->isChecked();
    f.somenteCanceladas = cbCanceladas->isChecked();
    f.romaneio = chk_Romaneio->isChecked();
    f.direcao = rbEntrada->isChecked() ? BillingByKindFilter::Direcao::Entrada
                : rbSaida->isChecked() ? BillingByKindFilter::Direcao::Saida
                                       : BillingByKindFilter::Direcao::Todas;
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.empresas = frmEmpresa->codigos();
    for (const QString& c : frmCliente->codigos())
        f.clientes << c.toInt();
    f.operacoes = frmOperSaida->codigos();
    for (const QString& c : frmProduto->codigos())
        f.produtos << c.toInt();
    f.porGrupo = rbGrupo->isChecked();
    return f;
}

void TFrmRelFaturamento2::BitBtnImprimirClick()
{
    // No company listed: the report is of every company the user may use,
    // and the frame shows them.
    if (frmEmpresa->lbItens->count() == 0)
        frmEmpresa->SpeedButton2Click();
    const BillingByKindFilter f = filtro();
    if (const auto erro = BillingByKindReport::verificar(f)) {
        MessageService::error(QStringLiteral("KvMarlo"), erro->mensagem);
        (erro->foco == QLatin1String("MaDataI") ? MaDataI : MaDataF)->setFocus();
        return;
    }
    const QList<QVariantMap> linhas = BillingByKindReport::linhas(f);
    if (linhas.isEmpty()) {
        MessageService::information(QStringLiteral("KvMarlo"), BillingByKindReport::semRegistros());
        return;
    }
    const QString usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    impressora->entregar(std::make_shared<ui::ReportStream>(BillingByKindReport::relatorio(f, linhas, usuario)));
}

}  // namespace kv::sales
