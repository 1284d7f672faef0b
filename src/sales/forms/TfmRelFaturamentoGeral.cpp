#include "sales/forms/TfmRelFaturamentoGeral.h"

#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "sales/BillingDetailLayouts.h"
#include "sales/SalesReportLogo.h"
#include "sales/forms/CurrentCompany.h"
#include "ui/BandedReport.h"
#include "ui/ReportDocument.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/ReportPrinterBox.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/SupervisorAuthorization.h"
#include "users/TConfigModulos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::sales {

namespace {

const QString kTitulo = QStringLiteral("KvMarlo");

QComboBox* listaFaturamento(QWidget* parent, const QStringList& itens, const QString& dica)
{
    // Lists only: a typed text would be a choice no rule knows.
    auto* c = new QComboBox(parent);
    c->addItems(itens);
    c->setEditable(false);
    c->setToolTip(dica);
    return c;
}

QLineEdit* campoDataFaturamento(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setFixedWidth(90);
    return e;
}

ListaFiltro lerListaDoFrame(const ui::TfrmListFilt* frame, ListaFiltro l)
{
    l.linhas.clear();
    l.selecionadas.clear();
    for (int i = 0; i < frame->lbItens->count(); ++i) {
        l.linhas << frame->lbItens->item(i)->text();
        if (frame->lbItens->item(i)->isSelected())
            l.selecionadas << i;
    }
    return l;
}

void mostrarLista(ui::TfrmListFilt* frame, const ListaFiltro& l)
{
    if (frame->TipPes() != l.tipo)
        frame->setTipPes(l.tipo);
    frame->setTitulo(l.legenda);
    QStringList atuais;
    for (int i = 0; i < frame->lbItens->count(); ++i)
        atuais << frame->lbItens->item(i)->text();
    if (atuais != l.linhas) {
        frame->lbItens->clear();
        frame->lbItens->addItems(l.linhas);
    }
    for (int i : l.selecionadas)
        if (i < frame->lbItens->count())
            frame->lbItens->item(i)->setSelected(true);
}

}  // namespace

TfmRelFaturamentoGeral::TfmRelFaturamentoGeral(QWidget* parent) : QWidget(parent), empresa_(empresaAtual())
{
    setObjectName(QStringLiteral("TfmRelFaturamentoGeral"));
    setWindowTitle(QStringLiteral("Detalhamento do Faturamento"));
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    cmbTipoRel = listaFaturamento(this, {QStringLiteral("Sintético"), QStringLiteral("Analítico NF"), QStringLiteral("Analítico Itens"),
                              QStringLiteral("Resumo Impostos"), QStringLiteral("Detalhamento")},
                       QStringLiteral("Tipo do Relatório"));
    cbOrdem = listaFaturamento(this, {QStringLiteral("Emissão"), QStringLiteral("Descrição"), QStringLiteral("ABC"), QStringLiteral("Valores")},
                    QStringLiteral("Ordenar por"));
    ck_saida = new QCheckBox(QStringLiteral("Saídas"), this);
    ck_entrada = new QCheckBox(QStringLiteral("Entradas"), this);
    cmbSituacao = listaFaturamento(this, {QStringLiteral("Emitidas"), QStringLiteral("Canceladas"), QStringLiteral("Todas")}, {});
    chk_Romaneio = new QCheckBox(QStringLiteral("Romaneio"), this);
    auto* periodo = new QGroupBox(QStringLiteral(" Período de Emissão "), this);
    auto* pl = new QHBoxLayout(periodo);
    MaDataI = campoDataFaturamento(periodo);
    MaDataF = campoDataFaturamento(periodo);
    pl->addWidget(new QLabel(QStringLiteral("Inicial"), periodo));
    pl->addWidget(MaDataI);
    pl->addWidget(new QLabel(QStringLiteral("Final"), periodo));
    pl->addWidget(MaDataF);
    topo->addWidget(cmbTipoRel, 0, 0);
    topo->addWidget(cbOrdem, 0, 1);
    topo->addWidget(ck_saida, 0, 2);
    topo->addWidget(ck_entrada, 0, 3);
    topo->addWidget(cmbSituacao, 0, 4);
    topo->addWidget(chk_Romaneio, 0, 5);
    topo->addWidget(periodo, 1, 0, 1, 3);
    raiz->addLayout(topo);

    grpAgrupamento = new QGroupBox(QStringLiteral(" Agrupar por "), this);
    auto* gl = new QHBoxLayout(grpAgrupamento);
    chkAgruparCliente = new QCheckBox(QStringLiteral("Cliente"), grpAgrupamento);
    chkAgruparVendCompr = new QCheckBox(QStringLiteral("Vendedor"), grpAgrupamento);
    chkAgruparOperacao = new QCheckBox(QStringLiteral("Operação"), grpAgrupamento);
    chkAgruparCFOP = new QCheckBox(QStringLiteral("CFOP"), grpAgrupamento);
    chkAgruparProd = new QCheckBox(QStringLiteral("Produto"), grpAgrupamento);
    chkAgruparUF = new QCheckBox(QStringLiteral("UF"), grpAgrupamento);
    chkAgruparUF->setToolTip(QStringLiteral("Para deixar o filtro de UF em branco basta desmarcar esta opção."));
    DBCL_EST = new QComboBox(grpAgrupamento);
    DBCL_EST->setToolTip(QStringLiteral("pressione ESC para limpar a UF"));
    DBCL_EST->addItem(QString());
    try {
        db::DataSet uf(QStringLiteral("SElect * from UF"));
        uf.open();
        for (uf.first(); !uf.eof(); uf.next())
            DBCL_EST->addItem(uf.field("UF_UF").asString().trimmed());
    } catch (const std::exception&) {
        // Without the states the lookup stays empty.
    }
    DBCL_EST->installEventFilter(this);
    chkOrdem = new QCheckBox(QStringLiteral("1ª"), grpAgrupamento);
    chkOrdem->setStyleSheet(QStringLiteral("color: red"));
    chkOrdem->setToolTip(QStringLiteral("Priorizar UF no agrupamento"));
    for (QWidget* w : {static_cast<QWidget*>(chkAgruparCliente), static_cast<QWidget*>(chkAgruparVendCompr),
                       static_cast<QWidget*>(chkAgruparOperacao), static_cast<QWidget*>(chkAgruparCFOP),
                       static_cast<QWidget*>(chkAgruparProd), static_cast<QWidget*>(chkAgruparUF),
                       static_cast<QWidget*>(DBCL_EST), static_cast<QWidget*>(chkOrdem)})
        gl->addWidget(w);
    raiz->addWidget(grpAgrupamento);

    auto* opcoes = new QHBoxLayout;
    cmbClienteFornecedor = listaFaturamento(this, {QStringLiteral("Cliente"), QStringLiteral("Fornecedor")},
                                 QStringLiteral("Selecionar Cliente ou Fornecedor"));
    ckbAtividade = new QCheckBox(QStringLiteral("Atividade"), this);
    Panel5 = new QWidget(this);
    auto* p5 = new QHBoxLayout(Panel5);
    p5->setContentsMargins(0, 0, 0, 0);
    cmbProduto = listaFaturamento(Panel5, {QStringLiteral("Produto"), QStringLiteral("Serviço")}, QStringLiteral("Selecionar Produto ou Serviço"));
    cmbFiltroProduto = listaFaturamento(Panel5, {QStringLiteral("Class. Fiscal"), QStringLiteral("Grupo")},
                             QStringLiteral("Selecionar Classificação Fiscal ou Grupo"));
    chkOPEntrada = new QCheckBox(QStringLiteral("Entrada"), Panel5);
    chkOPSaida = new QCheckBox(QStringLiteral("Saída"), Panel5);
    p5->addWidget(cmbProduto);
    p5->addWidget(cmbFiltroProduto);
    p5->addWidget(chkOPEntrada);
    p5->addWidget(chkOPSaida);
    opcoes->addWidget(cmbClienteFornecedor);
    opcoes->addWidget(ckbAtividade);
    opcoes->addWidget(Panel5);
    raiz->addLayout(opcoes);

    auto* listas = new QGridLayout;
    const auto frame = [&](int linha, int coluna) {
        auto* f = new ui::TfrmListFilt(this);
        listas->addWidget(f, linha, coluna);
        return f;
    };
    frmEmpresa = frame(0, 0);
    frmCFOP = frame(0, 1);
    frmCliente = frame(0, 2);
    frmOperSaida = frame(0, 3);
    frmProduto = frame(1, 0);
    frmVendedor = frame(1, 1);
    frmTipoProduto = frame(1, 2);
    frmDivisaoProduto = frame(1, 3);
    raiz->addLayout(listas);

    auto* fim = new QGridLayout;
    Mem_Mensagem = new QPlainTextEdit(this);
    Mem_Mensagem->setMaximumHeight(60);
    impressora = new ui::ReportPrinterBox(true, this, QStringLiteral("Propriedades"));
    impressora->lembrarImpressora(objectName());
    SpEdVias = impressora->SpEdVias;
    CBPreview = impressora->CBPreview;
    CBPreview->setText(QStringLiteral("Visualizar Impressão"));
    if (auto* rotulo = qobject_cast<QLabel*>(static_cast<QFormLayout*>(impressora->layout())->labelForField(SpEdVias)))
        rotulo->setText(QStringLiteral("No. de Vias .: "));
    btnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BitBtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    barra = new QProgressBar(this);
    barra->setValue(0);
    fim->addWidget(new QLabel(QStringLiteral("Mensagem:"), this), 0, 0);
    fim->addWidget(Mem_Mensagem, 0, 1, 1, 4);
    fim->addWidget(impressora, 1, 0, 1, 3);
    fim->addWidget(btnImprimir, 1, 3);
    fim->addWidget(BitBtnSair, 1, 4);
    fim->addWidget(barra, 2, 0, 1, 5);
    raiz->addLayout(fim);

    // The saved state with its rules, then the groupings as the form shows.
    f_ = BillingDetailState::abrir(empresa_, &avisosAbertura_);
    avisosAbertura_ << BillingDetailState::restaurarAgrupamentos(f_, empresa_);
    avisar(avisosAbertura_);
    mostrar(f_);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    using namespace BillingDetailRules;
    connect(cmbTipoRel, &QComboBox::activated, this, [this] { aplicar(aplicarTipo); });
    connect(cbOrdem, &QComboBox::activated, this, [this] { aplicar(aplicarOrdem); });
    for (QCheckBox* c : {ck_saida, ck_entrada})
        connect(c, &QCheckBox::clicked, this, [this] { aplicar(aplicarDirecao); });
    const QPair<QCheckBox*, AgrupamentoFaturamento> caixas[] = {
        {chkAgruparCliente, AgrupamentoFaturamento::Cliente}, {chkAgruparVendCompr, AgrupamentoFaturamento::Vendedor},
        {chkAgruparOperacao, AgrupamentoFaturamento::Operacao}, {chkAgruparCFOP, AgrupamentoFaturamento::CFOP},
        {chkAgruparProd, AgrupamentoFaturamento::Produto}};
    for (const auto& [c, a] : caixas)
        connect(c, &QCheckBox::clicked, this, [this, a = a](bool v) {
            aplicar([a, v](BillingDetailFilter& f) { return marcarAgrupamento(f, a, v); });
        });
    connect(chkAgruparUF, &QCheckBox::clicked, this,
            [this](bool v) { aplicar([v](BillingDetailFilter& f) { return marcarUf(f, v); }); });
    connect(cmbClienteFornecedor, &QComboBox::activated, this, [this] {
        aplicar([](BillingDetailFilter& f) { aplicarClienteFornecedor(f); return QStringList(); });
    });
    connect(cmbProduto, &QComboBox::activated, this, [this] {
        aplicar([](BillingDetailFilter& f) { aplicarProduto(f); return QStringList(); });
    });
    connect(cmbFiltroProduto, &QComboBox::activated, this, [this] {
        aplicar([](BillingDetailFilter& f) { sairFiltroProduto(f); return QStringList(); });
    });
    // The frames' searches take their kind and the highlighted companies
    // just before the frame's own search runs.
    const auto antes = [this](ui::TfrmListFilt* frame, std::function<void()> preparar, bool todos) {
        QList<QToolButton*> botoes{frame->btBusca};
        if (todos)
            botoes << frame->SpeedButton1 << frame->SpeedButton2;
        for (QToolButton* b : botoes)
            connect(b, &QToolButton::pressed, this, preparar);
    };
    antes(frmCliente, [this] {
        f_ = estado();
        frmCliente->setTipPes(BillingDetailRules::tipoBuscaCliente(f_));
        frmCliente->EmpresasFiltro = BillingDetailRules::empresasPesquisa(f_);
    }, true);
    antes(frmOperSaida, [this] { frmOperSaida->EmpresasFiltro = BillingDetailRules::empresasPesquisa(estado()); }, false);
    antes(frmProduto, [this] {
        f_ = estado();
        frmProduto->setTipPes(BillingDetailRules::tipoBuscaProduto(f_));
        frmProduto->EmpresasFiltro = BillingDetailRules::empresasPesquisa(f_);
    }, true);
    antes(frmTipoProduto, [this] {
        frmTipoProduto->setTipPes(ui::TTipPes::TipoDeProduto);
        frmTipoProduto->EmpresasFiltro = empresa_;
    }, false);
    for (QLineEdit* e : {MaDataI, MaDataF})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!BillingDetailRules::dataAceita(e->text())) {
                MessageService::error(kTitulo, QString::fromUtf8(kAvisoData));
                e->setFocus();
            }
        });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(BitBtnSair, &QPushButton::clicked, this, &QWidget::close);
}

TfmRelFaturamentoGeral::~TfmRelFaturamentoGeral() = default;

BillingDetailFilter TfmRelFaturamentoGeral::estado() const
{
    BillingDetailFilter f = f_;
    f.tipoRel = cmbTipoRel->currentIndex();
    f.ordem = cbOrdem->currentIndex();
    f.situacao = cmbSituacao->currentIndex();
    f.saidas = ck_saida->isChecked();
    f.entradas = ck_entrada->isChecked();
    f.romaneio = chk_Romaneio->isChecked();
    f.dataInicial = MaDataI->text();
    f.dataFinal = MaDataF->text();
    f.cliente.marcada = chkAgruparCliente->isChecked();
    f.vendedor.marcada = chkAgruparVendCompr->isChecked();
    f.operacao.marcada = chkAgruparOperacao->isChecked();
    f.cfop.marcada = chkAgruparCFOP->isChecked();
    f.produtoAgrupado.marcada = chkAgruparProd->isChecked();
    f.uf.marcada = chkAgruparUF->isChecked();
    f.ufPrimeiro.marcada = chkOrdem->isChecked();
    f.estado = DBCL_EST->currentText();
    f.clienteFornecedor = cmbClienteFornecedor->currentIndex();
    f.atividade = ckbAtividade->isChecked();
    f.produto = cmbProduto->currentIndex();
    f.filtroProduto = cmbFiltroProduto->currentIndex();
    f.mensagem = Mem_Mensagem->toPlainText();
    f.vias = SpEdVias->value();
    f.visualizar = CBPreview->isChecked();
    f.empresas = lerListaDoFrame(frmEmpresa, f.empresas);
    f.cfops = lerListaDoFrame(frmCFOP, f.cfops);
    f.clientes = lerListaDoFrame(frmCliente, f.clientes);
    f.operacoes = lerListaDoFrame(frmOperSaida, f.operacoes);
    f.produtos = lerListaDoFrame(frmProduto, f.produtos);
    f.vendedores = lerListaDoFrame(frmVendedor, f.vendedores);
    f.tiposProduto = lerListaDoFrame(frmTipoProduto, f.tiposProduto);
    f.divisoes = lerListaDoFrame(frmDivisaoProduto, f.divisoes);
    return f;
}

void TfmRelFaturamentoGeral::mostrar(const BillingDetailFilter& f)
{
    mostrando_ = true;
    cmbTipoRel->setCurrentIndex(f.tipoRel);
    cbOrdem->setCurrentIndex(f.ordem);
    cmbSituacao->setCurrentIndex(f.situacao);
    ck_saida->setChecked(f.saidas);
    ck_entrada->setChecked(f.entradas);
    chk_Romaneio->setChecked(f.romaneio);
    MaDataI->setText(f.dataInicial);
    MaDataF->setText(f.dataFinal);
    const QPair<QCheckBox*, const Caixa*> caixas[] = {
        {chkAgruparCliente, &f.cliente}, {chkAgruparVendCompr, &f.vendedor}, {chkAgruparOperacao, &f.operacao},
        {chkAgruparCFOP, &f.cfop},       {chkAgruparProd, &f.produtoAgrupado}, {chkAgruparUF, &f.uf},
        {chkOrdem, &f.ufPrimeiro}};
    for (const auto& [c, x] : caixas) {
        c->setChecked(x->marcada);
        c->setEnabled(x->habilitada);
    }
    chkAgruparCliente->setText(f.legendaAgruparCliente);
    grpAgrupamento->setEnabled(f.painelAgrupamento);
    DBCL_EST->setCurrentIndex(std::max(0, DBCL_EST->findText(f.estado)));
    DBCL_EST->setEnabled(f.estadoHabilitado);
    cmbClienteFornecedor->setCurrentIndex(f.clienteFornecedor);
    ckbAtividade->setChecked(f.atividade);
    cmbProduto->setCurrentIndex(f.produto);
    cmbFiltroProduto->setCurrentIndex(f.filtroProduto);
    Panel5->setEnabled(f.painelListas);
    frmOperSaida->setEnabled(f.painelListas && f.grupoOperacaoHabilitado);
    frmProduto->setEnabled(f.painelListas);
    frmVendedor->setEnabled(f.painelListas);
    chkOPEntrada->setVisible(f.opcoesOperacaoVisiveis);
    chkOPSaida->setVisible(f.opcoesOperacaoVisiveis);
    if (Mem_Mensagem->toPlainText() != f.mensagem)
        Mem_Mensagem->setPlainText(f.mensagem);
    SpEdVias->setValue(f.vias);
    CBPreview->setChecked(f.visualizar);
    mostrarLista(frmEmpresa, f.empresas);
    mostrarLista(frmCFOP, f.cfops);
    mostrarLista(frmCliente, f.clientes);
    mostrarLista(frmOperSaida, f.operacoes);
    mostrarLista(frmProduto, f.produtos);
    mostrarLista(frmVendedor, f.vendedores);
    mostrarLista(frmTipoProduto, f.tiposProduto);
    mostrarLista(frmDivisaoProduto, f.divisoes);
    mostrando_ = false;
}

void TfmRelFaturamentoGeral::avisar(const QStringList& avisos)
{
    for (const QString& a : avisos)
        MessageService::error(kTitulo, a);
}

void TfmRelFaturamentoGeral::aplicar(const std::function<QStringList(BillingDetailFilter&)>& regra)
{
    if (mostrando_)
        return;
    f_ = estado();
    const QStringList avisos = regra(f_);
    mostrar(f_);
    avisar(avisos);
}

bool TfmRelFaturamentoGeral::eventFilter(QObject* watched, QEvent* event)
{
    // The form previews the keys: Enter goes to the next field, except in
    // the message memo, whose lines it breaks.
    if (event->type() == QEvent::KeyPress && watched != Mem_Mensagem) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    if (watched == DBCL_EST && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        DBCL_EST->setCurrentIndex(0);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TfmRelFaturamentoGeral::btnImprimirClick()
{
    f_ = estado();
    if (const auto erro = BillingDetailRequest::verificar(f_)) {
        MessageService::error(kTitulo, *erro);
        return;
    }
    if (BillingDetailRequest::layout(f_) == LayoutFaturamento::Nenhum)
        return;
    barra->setValue(0);
    const BillingDetailData d = MontarRelatorio(f_, empresa_);
    if (!d.encontrou) {
        MessageService::error(kTitulo, QString::fromUtf8(kSemDados));
        return;
    }
    CabecalhoFaturamento c;
    c.usuario = users::SupervisorAuthorization::nomeUsuario(users::configModulos().Usuario);
    c.mensagem = f_.mensagem;
    c.logo = logoDaEmpresa();
    std::optional<ui::BandedReport> r = relatorioFaturamento(f_, d, c);
    if (!r)
        return;
    if (!paisagem(BillingDetailRequest::layout(f_))) {
        impressora->entregar(std::make_shared<ui::ReportStream>(std::move(*r)));
        return;
    }
    ui::ReportDocument doc = r->render();
    doc.landscape = true;
    impressora->entregar(doc);
}

void TfmRelFaturamentoGeral::closeEvent(QCloseEvent* event)
{
    BillingDetailState::gravar(estado(), empresa_);
    QWidget::closeEvent(event);
}

}  // namespace kv::sales
