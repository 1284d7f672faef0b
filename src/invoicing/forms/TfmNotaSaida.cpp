#include "invoicing/forms/TfmNotaSaida.h"

#include "common/AmountText.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/EmailContacts.h"
#include "common/IniRoutines.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "db/forms/FieldBinder.h"
#include "invoicing/AberturaNota.h"
#include "invoicing/BarraNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/ConfiguracaoNota.h"
#include "invoicing/EnvioNfeNota.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ImportacaoPedido.h"
#include "invoicing/ImportacaoProcesso.h"
#include "invoicing/ImpressaoNota.h"
#include "invoicing/InvoicingFormCalls.h"
#include "invoicing/NotaSaidaRetencoes.h"
#include "invoicing/NotaSaidaTotais.h"
#include "invoicing/OperacaoNatureza.h"
#include "invoicing/ReferenciasNota.h"
#include "invoicing/SaldoEstoqueNota.h"
#include "invoicing/SituacaoNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/TitulosNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "invoicing/forms/InvoiceHeaderPanel.h"
#include "invoicing/forms/InvoiceItemsPanel.h"
#include "invoicing/forms/InvoicingIni.h"
#include "invoicing/forms/TFrmPrint.h"

#include <QAction>
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::invoicing {

namespace {

// The fourteen totals that are only computed while the invoice has items:
// edit name, column, caption.
struct Total {
    const char* nome;
    const char* coluna;
    const char* rotulo;
};
constexpr Total kTotaisCalculados[] = {
    {"DBEVISS", "NF_VLRISS", "Valor ISS"},
    {"DBEdNF_VLRSUBTOTAL", "NF_VLRSUBTOTAL", "Valor Sub Total"},
    {"DBEdNF_VLRBASEICMS_CALC", "NF_VLRBASEICMS_CALC", "Base ICMS Calc."},
    {"DBEVsiscomex", "NF_VLRSISCOMEX", "Tx Siscomex"},
    {"DBEVIRR", "NF_VLRIRRF", "Valor IRRF"},
    {"DBEVii", "NF_VLRII", "Valor II"},
    {"DBEViss", "NF_VLRINSS", "Valor INSS"},
    {"DBEdNF_VLRPIS", "NF_VLRPIS", "Valor PIS"},
    {"DBEdNF_VLRCOFINS", "NF_VLRCOFINS", "Valor COFINS"},
    {"DBEdNF_VLRICMS", "NF_VLRICMS", "Valor ICMS"},
    {"DBEdit60", "NF_VLRIPI", "Valor IPI"},
    {"DBEdNF_VLRISENTASIPI", "NF_VLRISENTASIPI", "IPI Isentas"},
    {"DBEdNF_VLROUTRASIPI", "NF_VLROUTRASIPI", "IPI Outras"},
    {"DBEdit45", "NF_VLRBASESUBTRIB", "Base Subst."},
};

constexpr Total kOutrosTotais[] = {
    {"DBEdNF_VLRSUBITEM", "NF_VLRSUBITEM", "Sub Total Itens"},
    {"DBEdNF_VLRDESCITEN", "NF_VLRDESCITEN", "Desconto Itens"},
    {"DBEdNF_ALQDESCONTO", "NF_ALQDESCONTO", "% Desconto Nota"},
    {"DBEdNF_VLRDESCNOTA", "NF_VLRDESCNOTA", "Desconto Nota"},
    {"DBEdNF_VLRBASEICMS", "NF_VLRBASEICMS", "Base ICMS"},
    {"dbedtVlrIcmsRetido", "NF_VLRRETIDO", "Total ICMS Retido"},
    {"DBEdNF_VTOT_TRIB", "NF_VTOT_TRIB", "Total Tributação"},
    {"DBEdNF_VLRTOTALNF", "NF_VLRTOTALNF", "Valor Total Nf"},
};

// Freight modes: stored letter, caption.
constexpr std::pair<const char*, const char*> kFretes[] = {
    {"S", "0- CIF - Por conta do emitente"},
    {"N", "1- FOB - Por conta do destinatário/remetente"},
    {"2", "2- Por conta de terceiros"},
    {"9", "9- Sem frete"},
};

QToolButton* botaoBarra(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QString::fromUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(80);
    return b;
}

QPushButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

const QString kSecao = QStringLiteral("TfmNotaSaida");

QString chaveIni(const char* nome)
{
    return QLatin1String(nome) + configuracaoEmpresa().CECODEMP;
}

QString dinheiro(const Decimal& v)
{
    return amountText(v, 2);
}

}  // namespace

TfmNotaSaida::TfmNotaSaida(TdmNotaSaida& dm, int usuario, QWidget* parent) : QWidget(parent), dm_(dm)
{
    setObjectName(QStringLiteral("TfmNotaSaida"));
    setWindowTitle(QStringLiteral("Nota Fiscal de Saida"));
    CarregarConfiguracaoNota(dm_, usuario);

    auto* barra = new QHBoxLayout;
    TBtnIncluir = botaoBarra(this, "TBtnIncluir", "&Incluir");
    TBtnEditar = botaoBarra(this, "TBtnEditar", "&Editar");
    TBtnExcluir = botaoBarra(this, "TBtnExcluir", "E&xcluir");
    TBtnLocalizar = botaoBarra(this, "TBtnLocalizar", " &Localizar ");
    sbVerLog = botaoBarra(this, "sbVerLog", "Ver Log");
    for (QToolButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, sbVerLog})
        barra->addWidget(b);
    barra->addStretch();
    ShapeStatus = new QFrame(this);
    ShapeStatus->setObjectName(QStringLiteral("ShapeStatus"));
    ShapeStatus->setFixedSize(22, 22);
    ShapeStatus->setAutoFillBackground(true);
    ShapeStatus->setFrameShape(QFrame::Box);
    barra->addWidget(ShapeStatus);
    btnImprimir = botao(this, "btnImprimir", "Im&primir");
    btnNFe = botao(this, "btnNFe", "&NF-e");
    btnNFeEstadual = botao(this, "btnNFeEstadual", "&NF-e Estadual");
    btnNFeMunicipal = botao(this, "btnNFeMunicipal", "&NF-e Municipal");
    btnImportacao = botao(this, "btnImportacao", "Importação");
    Office97Button1 = botao(this, "Office97Button1", "Tributação");
    Office97Button1->hide();
    for (QPushButton* b :
         {btnImprimir, btnNFe, btnNFeEstadual, btnNFeMunicipal, btnImportacao, Office97Button1})
        barra->addWidget(b);

    PaCoPadrao = new QTabWidget(this);
    PaCoPadrao->setObjectName(QStringLiteral("PaCoPadrao"));
    TaShNota = montarNota();
    TaShItens = montarItens();
    TaShResumo = montarResumo();
    TaShFinanceiro = montarFinanceiro();
    TaShNFe = montarNFe();
    PaCoPadrao->addTab(TaShNota, QStringLiteral(" Nota Fiscal "));
    PaCoPadrao->addTab(TaShItens, QStringLiteral("Itens"));
    PaCoPadrao->addTab(TaShResumo, QStringLiteral("Resumo de Nota Fiscal"));
    PaCoPadrao->addTab(TaShFinanceiro, QStringLiteral("Financeiro"));
    PaCoPadrao->addTab(TaShNFe, QStringLiteral("NF-e"));

    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    BitBtnGravar = botao(this, "BitBtnGravar", "&Gravar");
    BtnCancelar = botao(this, "BtnCancelar", "&Cancelar");
    BtnSair = botao(this, "BtnSair", "&Sair");
    for (QPushButton* b : {BitBtnGravar, BtnCancelar, BtnSair})
        rodape->addWidget(b);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(barra);
    principal->addWidget(PaCoPadrao, 1);
    principal->addLayout(rodape);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfmNotaSaida::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfmNotaSaida::TBtnEditarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfmNotaSaida::TBtnExcluirClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfmNotaSaida::TBtnLocalizarClick);
    connect(sbVerLog, &QToolButton::clicked, this, &TfmNotaSaida::sbVerLogClick);
    // The item grids' column menu.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const std::pair<const char*, void (TfmNotaSaida::*)()> acoes[] = {
        {"Remover", &TfmNotaSaida::RemoverClick},
        {"Configurar", &TfmNotaSaida::ConfigurarClick},
        {"Restaurar", &TfmNotaSaida::RestaurarClick},
        {"Ver Log", &TfmNotaSaida::VerLog1Click},
    };
    for (const auto& [texto, acao] : acoes) {
        QAction* a = PopupMenu1->addAction(QString::fromUtf8(texto));
        a->setObjectName(texto == acoes[3].first ? QStringLiteral("VerLog1") : QString::fromUtf8(texto));
        connect(a, &QAction::triggered, this, acao);
    }
    connect(BitBtnGravar, &QPushButton::clicked, this, &TfmNotaSaida::BitBtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfmNotaSaida::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfmNotaSaida::BtnSairClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfmNotaSaida::btnImprimirClick);
    // The page's own row of item buttons acts as the grids' buttons do.
    const std::pair<QPushButton*, void (InvoiceItemsPanel::*)()> acoesItens[] = {
        {btnIncluirItem, &InvoiceItemsPanel::btnIncluirItensClick},
        {btnAlterarItem, &InvoiceItemsPanel::btnAlteraItemClick},
        {btnExcluirItem, &InvoiceItemsPanel::btnExcluirItemClick},
    };
    for (const auto& [b, acao] : acoesItens)
        connect(b, &QPushButton::clicked, this, [this, acao] {
            if (itens_)
                (itens_->*acao)();
            else
                MessageService::information(legendaModulo(),
                                            QStringLiteral("As grades de itens não estão disponíveis nesta nota."));
        });
    connect(&dm_.QuNfSaida, &db::DataSet::stateChanged, this, [this] { DaSoPadraoStateChange(); });
    connect(&dm_.QuNfSaida, &db::DataSet::dataChanged, this, [this] { DaSoPadraoDataChange(); });
    connect(&dm_.QuNfSaida, &db::DataSet::scrolled, this, [this] { DaSoPadraoDataChange(); });
    connect(&dm_.cdsNfItens, &db::DataSet::scrolled, this, &TfmNotaSaida::CarregarObsItem);
    connect(&dm_.cdsNfItens, &db::DataSet::scrolled, this, &TfmNotaSaida::mostrarSaldoEstoque);
    connect(PaCoPadrao, &QTabWidget::currentChanged, this, &TfmNotaSaida::PaCoPadraoChange);
    connect(cabecalho_, &InvoiceHeaderPanel::carimboDeixado, this, &TfmNotaSaida::carimboDeixado);
    for (db::DataSet* itens : {&dm_.cdsNfItens, &dm_.cdsNfItensServ, &dm_.cdsNfItensRemessa})
        connect(itens, &db::DataSet::stateChanged, this, [this] { DaSoItensStateChange(); });
    for (QWidget* w : {static_cast<QWidget*>(mmCarimbo5), static_cast<QWidget*>(mmDadosAdicionais),
                       static_cast<QWidget*>(DBCL_EST), static_cast<QWidget*>(dbgCupons)})
        w->installEventFilter(this);
    connect(ckComplementar, &QCheckBox::clicked, this, &TfmNotaSaida::dbckComplementarClick);
    connect(ckDevolucao, &QCheckBox::clicked, this, &TfmNotaSaida::dbckDevolucaoClick);
    connect(ckAjuste, &QCheckBox::clicked, this, &TfmNotaSaida::dbckAjusteClick);
    connect(ckCupom, &QCheckBox::clicked, this, &TfmNotaSaida::dbckRefCupomClick);
    connect(DBE_NF_NUMERO_REFERENCIA, &QLineEdit::editingFinished, this,
            &TfmNotaSaida::DBE_NF_NUMERO_REFERENCIAExit);
    connect(DBE_ID_NFE_REFERENCIA, &QLineEdit::editingFinished, this,
            &TfmNotaSaida::DBE_ID_NFE_REFERENCIAExit);
    connect(dbgCupons, &QTableWidget::itemChanged, this, [this] { lerCupons(); });
    connect(btnNFe, &QPushButton::clicked, this, &TfmNotaSaida::btnNFeClick);
    connect(btnNFeMunicipal, &QPushButton::clicked, this, &TfmNotaSaida::btnNFeMunClick);
    connect(btnNFeEstadual, &QPushButton::clicked, this, &TfmNotaSaida::btnNFeEstClick);
    connect(btnImportacao, &QPushButton::clicked, this, &TfmNotaSaida::btnImportacaoClick);
    connect(Office97Button1, &QPushButton::clicked, this, &TfmNotaSaida::Office97Button1Click);
    connect(spbCarimbosDanfe, &QPushButton::clicked, this, &TfmNotaSaida::spbCarimbosDanfeClick);
    connect(spbEntrega, &QPushButton::clicked, this, &TfmNotaSaida::spbEntregaClick);
    connect(grdTitulos, &QTableWidget::cellDoubleClicked, this,
            [this](int linha, int) { DBGrid3DblClick(linha); });
    connect(cabecalho_, &InvoiceHeaderPanel::carimbo5Procurado, this, &TfmNotaSaida::CarregarCarimbo5);

    ligarEventosResumo();

    // An order spread over several invoices saves each one before the next.
    acoesPedido_.CarregarPedido = [this](int pv, int parte) { return ImportarPedido(dm_, pv, parte); };
    acoesPedido_.Gravar = [this] {
        dm_.formulario.GravouPeloBotao = false;
        return gravarNota();
    };
    acoesPedido_.Incluir = [this] { TBtnIncluirClick(); };
    cabecalho_->setAcoesPedido(acoesPedido_);

    aplicarConfiguracao();
    CarregarMinimoIrrf(dm_);
    LocalizarRegistro(0);
}

TfmNotaSaida::~TfmNotaSaida()
{
    disconnect(&dm_.QuNfSaida, nullptr, this, nullptr);
    disconnect(&dm_.cdsNfItens, nullptr, this, nullptr);
    disconnect(&dm_.cdsNfItensServ, nullptr, this, nullptr);
    disconnect(&dm_.cdsNfItensRemessa, nullptr, this, nullptr);
    disconnect(PaCoPadrao, nullptr, this, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(mmCarimbo5), static_cast<QWidget*>(mmDadosAdicionais),
                       static_cast<QWidget*>(DBCL_EST), static_cast<QWidget*>(dbgCupons)})
        w->removeEventFilter(this);
    disconnect(dbgCupons, nullptr, this, nullptr);
    TipoNotaModulo() = QStringLiteral("?");
}

QLineEdit* TfmNotaSaida::campo(QWidget* pai, const char* nome, const char* coluna, bool somenteLeitura)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    binders_.push_back(new db::FieldBinder(&dm_.QuNfSaida, QLatin1String(coluna), e));
    return e;
}

QCheckBox* TfmNotaSaida::marca(QWidget* pai, const char* nome, const char* texto, const char* coluna)
{
    auto* c = new QCheckBox(QString::fromUtf8(texto), pai);
    c->setObjectName(QLatin1String(nome));
    binders_.push_back(new db::FieldBinder(&dm_.QuNfSaida, QLatin1String(coluna), c));
    return c;
}

QWidget* TfmNotaSaida::montarNota()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    cabecalho_ = new InvoiceHeaderPanel(dm_, pagina);
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(cabecalho_);
    layout->addWidget(rolagem, 1);

    auto* caixas = new QHBoxLayout;
    ckConsignada = marca(pagina, "ckConsignada", "Consignada", "NF_CONSIGNACAO");
    ckComplementar = marca(pagina, "ckComplementar", "Complementar", "NF_COMPLEMENTAR");
    ckAjuste = marca(pagina, "ckAjuste", "Ajuste", "NF_AJUSTE");
    ckDevolucao = marca(pagina, "ckDevolucao", "Devolução", "NF_DEVOLUCAO");
    ckCupom = marca(pagina, "ckCupom", "Referenciamento de Cupom", "NF_CUPOM_REFERENCIADO");
    for (QCheckBox* c : {ckConsignada, ckComplementar, ckAjuste, ckDevolucao, ckCupom})
        caixas->addWidget(c);
    caixas->addStretch();
    layout->addLayout(caixas);

    tsReferencias = new QTabWidget(pagina);
    tsReferencias->setObjectName(QStringLiteral("tsReferencias"));
    tsComplementar = new QWidget(tsReferencias);
    auto* r = new QGridLayout(tsComplementar);
    struct Referencia {
        const char* texto;
        const char* nome;
        const char* coluna;
        QLineEdit** edit;
    };
    const Referencia referencias[] = {
        {"Série", "DBE_SERIE_REFERENCIA", "NF_SERIE_REFERENCIA", &DBE_SERIE_REFERENCIA},
        {"Nº", "DBE_NF_NUMERO_REFERENCIA", "NF_NUMERO_REFERENCIA", &DBE_NF_NUMERO_REFERENCIA},
        {"CNPJ", "DBE_CNPJ_REFERENCIA", "NF_CNPJ_REFERENCIA", &DBE_CNPJ_REFERENCIA},
        {"Emissão", "DBE_EMISSAO_REFERENCIA", "NF_EMISSAO_REFERENCIA", &DBE_EMISSAO_REFERENCIA},
        {"ID", "DBE_ID_NFE_REFERENCIA", "NF_ID_NFE_REFERENCIA", &DBE_ID_NFE_REFERENCIA},
    };
    // Row, column and column span of each reference edit.
    const int posicoes[][3] = {{0, 0, 1}, {0, 2, 1}, {0, 4, 1}, {1, 0, 1}, {1, 2, 3}};
    int i = 0;
    for (const Referencia& ref : referencias) {
        const int* pos = posicoes[i++];
        r->addWidget(new QLabel(QString::fromUtf8(ref.texto), tsComplementar), pos[0], pos[1]);
        *ref.edit = campo(tsComplementar, ref.nome, ref.coluna);
        r->addWidget(*ref.edit, pos[0], pos[1] + 1, 1, pos[2]);
    }
    DBE_SERIE_REFERENCIA->setMaxLength(4);
    DBE_SERIE_REFERENCIA->setMaximumWidth(60);
    DBE_NF_NUMERO_REFERENCIA->setMaxLength(6);
    DBE_NF_NUMERO_REFERENCIA->setMaximumWidth(90);
    DBE_CNPJ_REFERENCIA->setMinimumWidth(130);
    DBE_EMISSAO_REFERENCIA->setMinimumWidth(130);
    DBE_ID_NFE_REFERENCIA->setMinimumWidth(340);
    // The referenced state is shown, never typed.
    r->addWidget(new QLabel(QStringLiteral("UF"), tsComplementar), 0, 6);
    DBE_UF_REFERENCIA = new QLineEdit(tsComplementar);
    DBE_UF_REFERENCIA->setObjectName(QStringLiteral("DBE_UF_REFERENCIA"));
    DBE_UF_REFERENCIA->setReadOnly(true);
    DBE_UF_REFERENCIA->setMaximumWidth(50);
    r->addWidget(DBE_UF_REFERENCIA, 0, 7);
    r->setColumnStretch(8, 1);
    for (QLineEdit* e : {DBE_CNPJ_REFERENCIA, DBE_EMISSAO_REFERENCIA, DBE_UF_REFERENCIA}) {
        e->setReadOnly(true);
        e->setStyleSheet(QStringLiteral("background: palette(button);"));
    }
    tsCupons = new QWidget(tsReferencias);
    auto* c = new QVBoxLayout(tsCupons);
    dbgCupons = new QTableWidget(0, 4, tsCupons);
    dbgCupons->setObjectName(QStringLiteral("dbgCupomReferenciado"));
    dbgCupons->setHorizontalHeaderLabels(
        {QStringLiteral("Item"), QStringLiteral("Cupom"), QStringLiteral("ECF"), QStringLiteral("Modelo")});
    dbgCupons->setMaximumHeight(90);
    c->addWidget(dbgCupons);
    tsReferencias->addTab(tsComplementar, QStringLiteral("Complementar / Devolução"));
    tsReferencias->addTab(tsCupons, QStringLiteral("Cupons Referenciados"));
    tsReferencias->setMaximumHeight(120);
    auto* usuarios = new QFormLayout;
    StUS_REGISTRO_AUTORIZAO = new QLabel(pagina);
    StUS_REGISTRO_AUTORIZAO->setObjectName(QStringLiteral("StUS_REGISTRO_AUTORIZAO"));
    StUS_REGISTRO = new QLabel(pagina);
    StUS_REGISTRO->setObjectName(QStringLiteral("StUS_REGISTRO"));
    usuarios->addRow(QStringLiteral("Autorizador"), StUS_REGISTRO_AUTORIZAO);
    usuarios->addRow(QStringLiteral("Lançamento"), StUS_REGISTRO);
    auto* linha = new QHBoxLayout;
    linha->addWidget(tsReferencias, 3);
    linha->addLayout(usuarios, 1);
    layout->addLayout(linha);

    auto* transporte = new QGroupBox(QStringLiteral("Transporte"), pagina);
    transporte->setObjectName(QStringLiteral("gbTransporteVeiculo"));
    auto* t = new QGridLayout(transporte);
    RxDBComboBox1 = new QComboBox(transporte);
    RxDBComboBox1->setObjectName(QStringLiteral("RxDBComboBox1"));
    for (const auto& [letra, texto] : kFretes)
        RxDBComboBox1->addItem(QString::fromUtf8(texto), QString::fromLatin1(letra));
    connect(RxDBComboBox1, &QComboBox::activated, this, [this](int i) {
        if (dm_.QuNfSaida.isEditing())
            dm_.QuNfSaida.setValue(QStringLiteral("NF_FRETE"), RxDBComboBox1->itemData(i));
        totaisDigitados();
    });
    t->addWidget(new QLabel(QStringLiteral("Frete"), transporte), 0, 0);
    t->addWidget(RxDBComboBox1, 0, 1, 1, 3);
    t->addWidget(new QLabel(QStringLiteral("Placa"), transporte), 1, 0);
    t->addWidget(campo(transporte, "DBEdit41", "NF_PLACA"), 1, 1);
    t->addWidget(new QLabel(QStringLiteral("UF"), transporte), 1, 2);
    DBCL_EST = campo(transporte, "DBCL_EST", "NF_VEICULOUF");
    DBCL_EST->setMaximumWidth(50);
    t->addWidget(DBCL_EST, 1, 3);
    t->addWidget(new QLabel(QStringLiteral("Municipio"), transporte), 2, 0);
    t->addWidget(campo(transporte, "DBEdit40", "NF_VEICMUNICIPIO"), 2, 1);
    t->addWidget(new QLabel(QStringLiteral("ANTT"), transporte), 2, 2);
    t->addWidget(campo(transporte, "DBEdit47", "ANTT"), 2, 3);
    transporte->setMaximumHeight(120);
    linha->addWidget(transporte, 2);

    Memo1 = new QPlainTextEdit(pagina);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(46);
    Memo1->setPlaceholderText(QStringLiteral("Observações do item"));
    layout->addWidget(Memo1);
    return pagina;
}

QWidget* TfmNotaSaida::montarItens()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* totais = new QGridLayout;
    auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(pagina);
        l->setObjectName(QLatin1String(nome));
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    lbTotalProdutos = rotulo("lbTotalProdutos");
    lbTotalServicos = rotulo("lbTotalServicos");
    lbTotalRemessa = rotulo("lbTotalRemessa");
    totais->addWidget(new QLabel(QStringLiteral("Total Produtos"), pagina), 0, 0);
    totais->addWidget(lbTotalProdutos, 0, 1);
    totais->addWidget(new QLabel(QStringLiteral("Total Serviços"), pagina), 0, 2);
    totais->addWidget(lbTotalServicos, 0, 3);
    totais->addWidget(new QLabel(QStringLiteral("Simples Remessa"), pagina), 0, 4);
    totais->addWidget(lbTotalRemessa, 0, 5);
    DBEdNF_VLRFRETE = campo(pagina, "DBEdNF_VLRFRETE", "NF_VLRFRETE");
    DBEdNF_VLRSEGURO = campo(pagina, "DBEdNF_VLRSEGURO", "NF_VLRSEGURO");
    DBEdNF_VLROUTRASDESP = campo(pagina, "DBEdNF_VLROUTRASDESP", "NF_VLROUTRASDESP");
    ckbFrete = marca(pagina, "ckbFrete", "Soma ao total", "NF_SOMAFRETE");
    ckbSeguro = marca(pagina, "ckbSeguro", "Soma ao total", "NF_SOMASEGURO");
    ckbOutras = marca(pagina, "ckbOutras", "Soma ao total", "NF_SOMAOUTRAS");
    totais->addWidget(new QLabel(QStringLiteral("Frete"), pagina), 1, 0);
    totais->addWidget(DBEdNF_VLRFRETE, 1, 1);
    totais->addWidget(ckbFrete, 1, 2);
    totais->addWidget(new QLabel(QStringLiteral("Seguro"), pagina), 2, 0);
    totais->addWidget(DBEdNF_VLRSEGURO, 2, 1);
    totais->addWidget(ckbSeguro, 2, 2);
    totais->addWidget(new QLabel(QStringLiteral("Outras Despesas"), pagina), 3, 0);
    totais->addWidget(DBEdNF_VLROUTRASDESP, 3, 1);
    totais->addWidget(ckbOutras, 3, 2);
    pnlEstoque = new QWidget(pagina);
    pnlEstoque->setObjectName(QStringLiteral("pnlEstoque"));
    auto* estoque = new QGridLayout(pnlEstoque);
    estoque->setContentsMargins(0, 0, 0, 0);
    lbSaldoEstoque = rotulo("lbSaldoEstoque");
    lbLancado = rotulo("lbLancado");
    lbSaldoFinal = rotulo("lbSaldoFinal");
    estoque->addWidget(new QLabel(QStringLiteral("Saldo Estoque:"), pnlEstoque), 0, 0);
    estoque->addWidget(lbSaldoEstoque, 0, 1);
    estoque->addWidget(new QLabel(QStringLiteral("Lançado:"), pnlEstoque), 1, 0);
    estoque->addWidget(lbLancado, 1, 1);
    estoque->addWidget(new QLabel(QStringLiteral("Saldo Final:"), pnlEstoque), 2, 0);
    estoque->addWidget(lbSaldoFinal, 2, 1);
    totais->addWidget(pnlEstoque, 1, 4, 3, 2);
    totais->setColumnStretch(6, 1);
    layout->addLayout(totais);

    // The item grids are a widget of their own, placed here.
    pnGradesItens = new QWidget(pagina);
    pnGradesItens->setObjectName(QStringLiteral("pnGradesItens"));
    layoutGrades_ = new QVBoxLayout(pnGradesItens);
    layoutGrades_->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnGradesItens, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnIncluirItem = botao(pagina, "btnIncluirItem", "Inc&luir");
    btnAlterarItem = botao(pagina, "btnAlterarItem", "Al&terar");
    btnExcluirItem = botao(pagina, "btnExcluirItem", "Excl&uir");
    for (QPushButton* b : {btnIncluirItem, btnAlterarItem, btnExcluirItem})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    return pagina;
}

QWidget* TfmNotaSaida::montarResumo()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QHBoxLayout(pagina);
    auto* esquerda = new QVBoxLayout;
    lbTitulosPedido = new QLabel(pagina);
    lbTitulosPedido->setObjectName(QStringLiteral("lbTitulosPedido"));
    lbTitulosPedido->setWordWrap(true);
    lbTitulosPedido->setStyleSheet(QStringLiteral("font-weight: bold"));
    lbTitulosPedido->hide();
    esquerda->addWidget(lbTitulosPedido);
    for (int g = 1; g <= 2; ++g) {
        auto* volumes = new QGroupBox(QStringLiteral("Volumes %1").arg(g), pagina);
        auto* v = new QGridLayout(volumes);
        const QByteArray n = QByteArray::number(g);
        const std::pair<const char*, QByteArray> campos[] = {
            {"Marca", "NF_MARCA" + n},       {"Número", "NF_NUMERO" + n},        {"Quantidade", "NF_QUANTIDADE" + n},
            {"Espécie", "NF_ESPESIE" + n},   {"Peso Bruto", "NF_PESOBRUTO" + n}, {"Peso Líquido", "NF_PESOLIQ" + n},
        };
        int i = 0;
        for (const auto& [texto, coluna] : campos) {
            v->addWidget(new QLabel(QString::fromUtf8(texto), volumes), i / 3, (i % 3) * 2);
            QWidget* entrada = nullptr;
            if (coluna.startsWith("NF_ESPESIE")) {
                // The kinds already used are offered; any other may be typed.
                auto* especie = new QComboBox(volumes);
                especie->setObjectName(QStringLiteral("DBComboBox%1").arg(g));
                especie->setEditable(true);
                especie->setInsertPolicy(QComboBox::NoInsert);
                especie->lineEdit()->setMaxLength(20);
                binders_.push_back(new db::FieldBinder(&dm_.QuNfSaida, QLatin1String(coluna), especie));
                especies_.push_back(especie);
                entrada = especie;
            } else {
                entrada = campo(volumes, ("DBEd" + coluna).constData(), coluna.constData());
            }
            v->addWidget(entrada, i / 3, (i % 3) * 2 + 1);
            ++i;
        }
        esquerda->addWidget(volumes);
    }
    auto* carimbo5 = new QGroupBox(QStringLiteral("Carimbo 5"), pagina);
    auto* c5 = new QVBoxLayout(carimbo5);
    mmCarimbo5 = new QPlainTextEdit(carimbo5);
    mmCarimbo5->setObjectName(QStringLiteral("mmCarimbo5"));
    mmCarimbo5->setMaximumHeight(90);
    c5->addWidget(mmCarimbo5);
    esquerda->addWidget(carimbo5);
    grdTributacao = new QTableWidget(0, 5, pagina);
    grdTributacao->setObjectName(QStringLiteral("grdTributacao"));
    grdTributacao->setHorizontalHeaderLabels(
        {QStringLiteral("CFOP"), QStringLiteral("Base"), QStringLiteral("ICMS"), QStringLiteral("Isentas"),
         QStringLiteral("Outras")});
    grdTributacao->horizontalHeader()->setStretchLastSection(true);
    grdTributacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    esquerda->addWidget(grdTributacao, 1);
    layout->addLayout(esquerda, 3);

    auto* totais = new QGroupBox(QStringLiteral("Totais e Impostos"), pagina);
    auto* form = new QFormLayout(totais);
    for (const Total& t : kTotaisCalculados) {
        QLineEdit* e = campo(totais, t.nome, t.coluna);
        totaisCalculados.push_back(e);
        form->addRow(QString::fromUtf8(t.rotulo), e);
    }
    DBEdNF_VLRSUBSICMS = campo(totais, "DBEdNF_VLRSUBSICMS", "NF_VLRSUBSICMS");
    form->addRow(QStringLiteral("Total ICMS Subs"), DBEdNF_VLRSUBSICMS);
    for (const Total& t : kOutrosTotais)
        form->addRow(QString::fromUtf8(t.rotulo), campo(totais, t.nome, t.coluna));
    DBEdNF_ALQDESCONTO = totais->findChild<QLineEdit*>(QStringLiteral("DBEdNF_ALQDESCONTO"));
    DBEdNF_VLRDESCNOTA = totais->findChild<QLineEdit*>(QStringLiteral("DBEdNF_VLRDESCNOTA"));
    DBEdNF_VLRTOTALNF = totais->findChild<QLineEdit*>(QStringLiteral("DBEdNF_VLRTOTALNF"));
    dbedtVlrIcmsRetido = totais->findChild<QLineEdit*>(QStringLiteral("dbedtVlrIcmsRetido"));
    DBCheckBox2 = marca(totais, "DBCheckBox2", "Total digitado", "NF_ALTVALORTOTAL");
    form->addRow(QString(), DBCheckBox2);
    layout->addWidget(totais, 2);
    return pagina;
}

QWidget* TfmNotaSaida::montarFinanceiro()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    grdTitulos = new QTableWidget(0, 6, pagina);
    grdTitulos->setObjectName(QStringLiteral("grdTitulos"));
    grdTitulos->setHorizontalHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Duplicata"),
                                           QStringLiteral("Parcela"), QStringLiteral("Vencimento"),
                                           QStringLiteral("Valor"), QStringLiteral("Baixado")});
    grdTitulos->horizontalHeader()->setStretchLastSection(true);
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(grdTitulos, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total"), pagina));
    Desc_ValorTotal = new QLabel(pagina);
    Desc_ValorTotal->setObjectName(QStringLiteral("Desc_ValorTotal"));
    rodape->addWidget(Desc_ValorTotal);
    rodape->addStretch();
    QPushButton* titulo = botao(pagina, "btnTitulo", "Título");
    titulo->setEnabled(false);
    rodape->addWidget(titulo);
    layout->addLayout(rodape);
    return pagina;
}

QWidget* TfmNotaSaida::montarNFe()
{
    auto* pagina = new QWidget(this);
    auto* layout = new QVBoxLayout(pagina);
    auto* dados = new QGridLayout;
    const std::pair<const char*, const char*> campos[] = {
        {"ID da Nota", "NFE_ID"}, {"Recibo", "NFE_RECIBO"}, {"Protocolo", "NFE_PROTOCOLO"}, {"Lote", "NFE_LOTE"},
        {"Envio do XML", "NFE_DATAENVIOXML"}, {"Última alteração", "NFE_DTALTERA"},
    };
    int i = 0;
    for (const auto& [texto, coluna] : campos) {
        dados->addWidget(new QLabel(QString::fromUtf8(texto), pagina), i / 2, (i % 2) * 2);
        dados->addWidget(campo(pagina, (QByteArray("DBEd") + coluna).constData(), coluna, true), i / 2,
                         (i % 2) * 2 + 1);
        ++i;
    }
    layout->addLayout(dados);
    auto* usuarios = new QFormLayout;
    lbUsuarioXml = new QLabel(pagina);
    lbUsuarioXml->setObjectName(QStringLiteral("NOMEUSUARIOXML"));
    lbUsuarioAltera = new QLabel(pagina);
    lbUsuarioAltera->setObjectName(QStringLiteral("NOMEUSUARIOALTERA"));
    usuarios->addRow(QStringLiteral("Usuário envio XML"), lbUsuarioXml);
    usuarios->addRow(QStringLiteral("Usuário alteração"), lbUsuarioAltera);
    layout->addLayout(usuarios);
    chkQuebraLinha = new QCheckBox(QStringLiteral("Quebra linha dos carimbos selecionados"), pagina);
    chkQuebraLinha->setObjectName(QStringLiteral("chkQuebraLinha"));
    layout->addWidget(chkQuebraLinha);
    auto* certificados = new QGroupBox(QStringLiteral("Certificado"), pagina);
    auto* c = new QVBoxLayout(certificados);
    for (QLineEdit** e : {&edCertificado1, &edCertificado2, &edCertificado3}) {
        *e = new QLineEdit(certificados);
        (*e)->setReadOnly(true);
        c->addWidget(*e);
    }
    edCertificado1->setObjectName(QStringLiteral("edCertificado1"));
    edCertificado2->setObjectName(QStringLiteral("edCertificado2"));
    edCertificado3->setObjectName(QStringLiteral("edCertificado3"));
    layout->addWidget(certificados);
    auto* adicionais = new QGroupBox(QStringLiteral("Dados Adicionais"), pagina);
    auto* a = new QGridLayout(adicionais);
    mmDadosAdicionais = new QPlainTextEdit(adicionais);
    mmDadosAdicionais->setObjectName(QStringLiteral("mmDadosAdicionais"));
    connect(mmDadosAdicionais, &QPlainTextEdit::textChanged, this, [this] {
        if (!mostrando_ && dm_.QuNfSaida.isEditing())
            dm_.QuNfSaida.setValue(QStringLiteral("NF_DADOSADICIONAIS"), mmDadosAdicionais->toPlainText());
    });
    a->addWidget(mmDadosAdicionais, 0, 0, 3, 1);
    // Filled by the stamps and the delivery addresses of their own dialogs.
    spbCarimbosDanfe = botao(adicionais, "spbCarimbosDanfe", "Carimbos");
    spbEntrega = botao(adicionais, "spbEntrega", "Endereços de Entrega");
    for (QPushButton* b : {spbCarimbosDanfe, spbEntrega})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    a->addWidget(spbCarimbosDanfe, 0, 1);
    a->addWidget(spbEntrega, 1, 1);
    layout->addWidget(adicionais, 1);
    auto* xml = new QGroupBox(QStringLiteral("XML Assinado"), pagina);
    auto* x = new QVBoxLayout(xml);
    mmXml = new QPlainTextEdit(xml);
    mmXml->setObjectName(QStringLiteral("mmXml"));
    mmXml->setReadOnly(true);
    x->addWidget(mmXml);
    layout->addWidget(xml, 1);
    return pagina;
}

void TfmNotaSaida::aplicarConfiguracao()
{
    const NotaSaidaFormState& f = dm_.formulario;
    // Stamps 1 to 4 are offered up to the configured count.
    for (int k = 1; k <= 4; ++k) {
        const bool oferecido = f.QtdCarimbos >= k;
        cabecalho_->DBEdCR_CARIMBO[k - 1]->setEnabled(oferecido);
        cabecalho_->mmCarimbo[k - 1]->setEnabled(oferecido);
        if (auto* l = cabecalho_->findChild<QLabel*>(QStringLiteral("lblCarimbo%1").arg(k)))
            l->setEnabled(oferecido);
    }
    edCertificado1->setText(f.Certificados[0]);
    edCertificado2->setText(f.Certificados[1]);
    edCertificado3->setText(f.Certificados[2]);
}

void TfmNotaSaida::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    DaSoPadraoStateChange();
}

void TfmNotaSaida::setItemGrids(QWidget* grades)
{
    if (grades_ == grades)
        return;
    if (grades_) {
        layoutGrades_->removeWidget(grades_);
        grades_->deleteLater();
    }
    grades_ = grades;
    itens_ = qobject_cast<InvoiceItemsPanel*>(grades);
    if (itens_) {
        for (ui::TKvDBGrid* g : {itens_->dbgProduto, itens_->dbgServico, itens_->dbgRemessa})
            g->setPopupMenu(PopupMenu1);
        // The page's own row of item buttons runs the grids' actions: the
        // grids' row would show the same buttons a second time.
        for (QPushButton* b : {itens_->btnIncluirItens, itens_->btnAlteraItem, itens_->btnExcluirItem})
            b->hide();
        // Each item added, changed or deleted shows the new totals and the
        // CFOP summary at once, not only after the save.
        connect(itens_, &InvoiceItemsPanel::itensAlterados, this, [this] {
            mostrarTotaisItens();
            mostrarResumo();
        });
    }
    if (grades_) {
        grades_->setParent(pnGradesItens);
        layoutGrades_->addWidget(grades_);
        grades_->show();
    }
}

void TfmNotaSaida::LocalizarRegistro(int registro)
{
    AbrirNota(dm_, registro);
    exibirNota();
}

void TfmNotaSaida::exibirNota()
{
    // QuEspecie: the kinds offered are those the invoices hold now.
    const QStringList especies = EspeciesVolumes();
    for (QComboBox* especie : especies_) {
        // Refilling is not typing: the invoice shows its own kind next.
        const QSignalBlocker bloqueio(especie);
        especie->clear();
        especie->addItems(especies);
    }
    mostrar();
}

void TfmNotaSaida::mostrar()
{
    mostrando_ = true;
    for (db::FieldBinder* b : binders_)
        b->refresh();
    const db::DataSet& h = dm_.QuNfSaida;
    const bool aberta = h.isOpen() && !h.isEmpty();
    const QString frete = aberta ? h.field(QStringLiteral("NF_FRETE")).asString().trimmed() : QString();
    RxDBComboBox1->setCurrentIndex(RxDBComboBox1->findData(frete));
    cabecalho_->atualizar();
    const NotaSaidaFormState& f = dm_.formulario;
    setWindowTitle(f.tela.titulo.isEmpty() ? f.tela.tituloBase : f.tela.titulo);
    mostrarTotaisItens();
    QStringList linhas;
    for (int i = 1; aberta && i <= 5; ++i)
        linhas << h.field(QStringLiteral("NF_DADOSADICIONAIS%1").arg(i)).asString();
    mmCarimbo5->setPlainText(linhas.join(QLatin1Char('\n')).trimmed());
    mmDadosAdicionais->setPlainText(aberta ? h.field(QStringLiteral("NF_DADOSADICIONAIS")).asString() : QString());
    mmDadosAdicionais->setReadOnly(!h.isEditing());
    mmXml->setPlainText(aberta ? h.field(QStringLiteral("NFE_XMLASSINADO")).asString() : QString());
    Desc_ValorTotal->setText(aberta ? dinheiro(h.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal()) : QString());
    mostrarResumo();
    mostrarTitulos();
    mostrarCupons();
    mostrarUsuarios();
    // The stock balance of the goods page, where the company shows it.
    pnlEstoque->setVisible(configuracaoEmpresa().flag(QStringLiteral("CO_MOSTRA_ESTOQUE_FATURAMENTO")) &&
                           !f.notaServico);
    mostrarSaldoEstoque();
    CarregarObsItem();
    mostrarCampoPedido();
    mostrando_ = false;
    DaSoPadraoStateChange();
    DaSoPadraoDataChange();
}

void TfmNotaSaida::mostrarTotaisItens()
{
    const auto soma = [](const db::DataSet& itens) {
        Decimal total;
        if (itens.isOpen()) {
            const int col = itens.fieldIndex(QStringLiteral("IT_VLRSUBTOTAL"));
            for (int row = 0; col >= 0 && row < itens.recordCount(); ++row)
                total += Decimal::fromString(itens.value(row, col).toString().isEmpty()
                                                 ? QStringLiteral("0")
                                                 : itens.value(row, col).toString());
        }
        return total;
    };
    lbTotalProdutos->setText(dinheiro(soma(dm_.cdsNfItens)));
    lbTotalServicos->setText(dinheiro(soma(dm_.cdsNfItensServ)));
    lbTotalRemessa->setText(dinheiro(soma(dm_.cdsNfItensRemessa)));
}

void TfmNotaSaida::mostrarCampoPedido()
{
    // An import invoice carries the import declaration where a sales order goes.
    const bool importacao = dm_.tipoNota().trimmed() == QLatin1String("I");
    auto* rotulo = cabecalho_->findChild<QLabel*>(QStringLiteral("lblPedido"));
    auto* pedido = cabecalho_->findChild<QLineEdit*>(QStringLiteral("EvPedido"));
    if (rotulo)
        rotulo->setText(importacao ? QStringLiteral("Nº DI") : QStringLiteral("Pedido"));
    if (pedido) {
        if (importacao)
            pedido->setEnabled(false);
        if (QAction* busca = pedido->findChild<QAction*>(QStringLiteral("SpPedido")))
            busca->setEnabled(!importacao);
    }
    for (const char* nome : {"lblSufixo", "edtSufixo"})
        if (auto* w = cabecalho_->findChild<QWidget*>(QLatin1String(nome)))
            w->setVisible(!importacao);
}

void TfmNotaSaida::mostrarResumo()
{
    const QString aviso = dm_.QuNfSaida.isOpen() && !dm_.QuNfSaida.isEmpty()
                              ? AvisoTitulosPedido(TitulosDoPedido(dm_))
                              : QString();
    lbTitulosPedido->setText(aviso);
    lbTitulosPedido->setVisible(!aviso.isEmpty());
    const auto& linhas = dm_.cdsTributacaoTemp.linhas();
    grdTributacao->setRowCount(int(linhas.size()));
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaTributacao& l = linhas[r];
        const QString valores[] = {l.NO_CODIGO, dinheiro(l.TRIBUTACAO_BASETOTAL), dinheiro(l.TRIBUTACAO_VLRTOTAL),
                                   dinheiro(l.TRIBUTACAO_BASEISENTAS), dinheiro(l.TRIBUTACAO_BASEOUTRAS)};
        for (int c = 0; c < 5; ++c)
            grdTributacao->setItem(r, c, new QTableWidgetItem(valores[c]));
    }
}

void TfmNotaSaida::mostrarTitulos()
{
    const QList<QVariantMap> titulos =
        dm_.registroNota() == 0 ? QList<QVariantMap>{}
                                : MostrarTitulos(dm_.formulario.tela.tipoParceiro, dm_.registroNota());
    grdTitulos->setRowCount(int(titulos.size()));
    for (int r = 0; r < titulos.size(); ++r) {
        const QVariantMap& t = titulos[r];
        const QVariant valor = t.value(QStringLiteral("TI_VLRTITULO"));
        const QString valores[] = {
            t.value(QStringLiteral("TP_CODIGO")).toString(),
            t.value(QStringLiteral("TI_DUPLICATA")).toString(),
            ParcelaTitulo(t),
            t.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
            dinheiro(valor.isNull() ? Decimal()
                                    : Decimal::fromString(QString::number(valor.toDouble(), 'f', 2))),
            t.value(QStringLiteral("TI_BAIXADO")).toString()};
        for (int c = 0; c < 6; ++c)
            grdTitulos->setItem(r, c, new QTableWidgetItem(valores[c]));
        grdTitulos->item(r, 0)->setData(Qt::UserRole, t.value(QStringLiteral("TI_REGISTRO")));
        grdTitulos->item(r, 0)->setData(Qt::UserRole + 1, t.value(QStringLiteral("CECODEMP")));
    }
}

void TfmNotaSaida::DaSoPadraoStateChange()
{
    const BotoesNota b = EstadoBotoes(dm_, direitos_);
    TBtnIncluir->setEnabled(b.Incluir);
    TBtnEditar->setEnabled(b.Editar);
    TBtnExcluir->setEnabled(b.Excluir);
    TBtnLocalizar->setEnabled(b.Localizar);
    sbVerLog->setVisible(b.VerLog);
    if (PopupMenu1)
        PopupMenu1->findChild<QAction*>(QStringLiteral("VerLog1"))->setEnabled(b.VerLog);
    BitBtnGravar->setEnabled(b.Gravar);
    BtnCancelar->setEnabled(b.Cancelar);
    BtnSair->setEnabled(b.Sair);
    cabecalho_->setEnabled(b.Cabecalho);
    for (QWidget* w : std::initializer_list<QWidget*>{ckConsignada, ckComplementar, ckAjuste, ckDevolucao, ckCupom,
                                                      tsComplementar,
                                                      RxDBComboBox1, ckbFrete, ckbSeguro, ckbOutras, btnAlterarItem,
                                                      TaShNota->findChild<QWidget*>(QStringLiteral("gbTransporteVeiculo")),
                                                      DBEdNF_VLROUTRASDESP, TaShResumo})
        w->setEnabled(b.Cabecalho);
    const bool freteNaNota = b.Cabecalho && !dm_.formulario.FreteNoItem;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdNF_VLRFRETE, DBEdNF_VLRSEGURO, ckbFrete, ckbSeguro})
        w->setEnabled(freteNaNota);
    spbCarimbosDanfe->setEnabled(b.Cabecalho);
    spbEntrega->setEnabled(b.Cabecalho);
    dbgCupons->setEditTriggers(b.Cabecalho ? QAbstractItemView::AllEditTriggers
                                           : QAbstractItemView::NoEditTriggers);
    btnIncluirItem->setEnabled(b.IncluirItem);
    btnExcluirItem->setEnabled(b.IncluirItem);
    btnNFe->setEnabled(b.NFe);
    btnNFeEstadual->setEnabled(b.NFeEstados);
    btnNFeMunicipal->setEnabled(b.NFeEstados);
    btnImprimir->setEnabled(!b.Gravar && dm_.registroNota() != 0);
    // Import invoices show the Siscomex fee and the import tax in place of IRRF and INSS.
    for (QLineEdit* e : totaisCalculados) {
        const QString nome = e->objectName();
        const bool importacao = nome == QLatin1String("DBEVsiscomex") || nome == QLatin1String("DBEVii");
        const bool retencao = nome == QLatin1String("DBEVIRR") || nome == QLatin1String("DBEViss");
        if (importacao || retencao) {
            const bool visivel = importacao == b.TotaisImportacao;
            e->setVisible(visivel);
            if (auto* form = qobject_cast<QFormLayout*>(e->parentWidget()->layout()))
                if (QWidget* l = form->labelForField(e))
                    l->setVisible(visivel);
        }
    }
    MostrarSituacao();
}

void TfmNotaSaida::DaSoPadraoDataChange()
{
    if (mostrando_)
        return;
    const db::DataSet& h = dm_.QuNfSaida;
    const bool somenteLeitura = TotaisSomenteLeitura(dm_);
    for (QLineEdit* e : totaisCalculados) {
        e->setReadOnly(somenteLeitura);
        e->setStyleSheet(somenteLeitura ? QStringLiteral("background: palette(button);") : QString());
    }
    DBEdNF_VLRSUBSICMS->setStyleSheet(somenteLeitura ? QStringLiteral("background: palette(button);") : QString());
    DBCheckBox2Click();
    if (!h.isEditing())
        MostrarSituacao();
    // The reference page that the invoice's boxes call for.
    if (h.isOpen() && !h.isEmpty()) {
        const auto sim = [&](const char* c) {
            return h.field(QLatin1String(c)).asString().trimmed() == QLatin1String("S");
        };
        if (sim("NF_CUPOM_REFERENCIADO"))
            tsReferencias->setCurrentWidget(tsCupons);
        else if (sim("NF_COMPLEMENTAR") || sim("NF_DEVOLUCAO"))
            tsReferencias->setCurrentWidget(tsComplementar);
    }
    // The pages past the header wait for the operation and the party.
    const CabecalhoTela& t = dm_.formulario.tela;
    const bool completo = !t.codigoOperacao.trimmed().isEmpty() && !t.codigoParceiro.trimmed().isEmpty();
    for (int i = 1; i < PaCoPadrao->count(); ++i)
        PaCoPadrao->setTabVisible(i, completo);
}

void TfmNotaSaida::MostrarSituacao()
{
    const db::DataSet& h = dm_.QuNfSaida;
    const QString status = h.isOpen() && !h.isEmpty() ? h.field(QStringLiteral("NF_STATUS")).asString() : QString();
    QPalette p = ShapeStatus->palette();
    p.setColor(QPalette::Window, CorSituacao(status));
    ShapeStatus->setPalette(p);
    ShapeStatus->setProperty("cor", CorSituacao(status).name());
}

void TfmNotaSaida::mostrarSaldoEstoque()
{
    const PainelSaldoEstoque p = MostrarSaldoEstoque(dm_);
    lbSaldoEstoque->setText(p.saldo);
    lbLancado->setText(p.lancado);
    lbSaldoFinal->setText(p.saldoFinal);
}

void TfmNotaSaida::CarregarObsItem()
{
    QStringList linhas;
    const db::DataSet& itens = dm_.cdsNfItens;
    if (itens.isOpen() && !itens.isEmpty())
        for (int i = 1; i <= 10; ++i) {
            const QString nome = QStringLiteral("OBS%1").arg(i);
            if (itens.fieldIndex(nome) < 0)
                continue;
            const QString texto = itens.field(nome).asString();
            if (!texto.trimmed().isEmpty())
                linhas << texto;
        }
    Memo1->setPlainText(linhas.join(QLatin1Char('\n')));
}

void TfmNotaSaida::TBtnIncluirClick()
{
    incluirNota();
}

bool TfmNotaSaida::incluirNota()
{
    const InclusaoNota r = IncluirNota(dm_, editaNumero_);
    if (!r.incluida)
        return false;
    PaCoPadrao->setCurrentIndex(0);
    if (dm_.formulario.tela.mostrarComprador)
        dm_.formulario.tela.codigoComprador = LerIni(kSecao, chaveIni("EdComprador"), QString(), kIni);
    mostrar();
    if (QLineEdit* numero = cabecalho_->findChild<QLineEdit*>(QStringLiteral("DBEdNF_NUMERO")))
        numero->setEnabled(r.numeroHabilitado);
    if (QLineEdit* pedido = cabecalho_->findChild<QLineEdit*>(QStringLiteral("EvPedido")))
        pedido->setEnabled(true);
    if (QWidget* foco = cabecalho_->findChild<QWidget*>(r.foco))
        foco->setFocus();
    return true;
}

// An import process's billing asked by its portfolio: every invoice but the
// last saved at once, without the print or the NF-e offer; the last one stays
// on screen for the user.
void TfmNotaSaida::ativarFaturamentoImportacao()
{
    if (!dm_.importacao.pedido.notaSolicitada)
        return;
    PassosFaturamento passos;
    passos.incluir = [this] { return incluirNota(); };
    passos.gravar = [this] {
        dm_.formulario.GravouPeloBotao = false;
        InteracaoGravacao interacao;
        interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
            return ui::openForm(this, kGerarTituloNota, pedido);
        };
        interacao.carimbos = [this] { return textosCarimbos(); };
        return GravarNotaSaida(dm_, interacao).gravada;
    };
    AtivarFaturamentoImportacao(dm_, passos);
    mostrar();
}

void TfmNotaSaida::TBtnEditarClick()
{
    if (!EditarNota(dm_))
        return;
    PaCoPadrao->setCurrentIndex(0);
    mostrar();
    if (QLineEdit* numero = cabecalho_->findChild<QLineEdit*>(QStringLiteral("DBEdNF_NUMERO")))
        numero->setEnabled(false);
    // A saved invoice keeps its order.
    if (QLineEdit* pedido = cabecalho_->findChild<QLineEdit*>(QStringLiteral("EvPedido")))
        pedido->setEnabled(false);
    if (cabecalho_->DBEdNF_DTAEMISSAO->isEnabled())
        cabecalho_->DBEdNF_DTAEMISSAO->setFocus();
}

void TfmNotaSaida::TBtnExcluirClick()
{
    ExcluirNota(dm_);
    LocalizarRegistro(0);
}

void TfmNotaSaida::TBtnLocalizarClick()
{
    QString codigo, registro;
    ui::PesquisaNotaSaida(QStringLiteral("TfmNotaSaida"), codigo, QString(), registro);
    const int chave = codigoDigitado(registro);
    if (chave <= 0)
        return;
    LocalizarNotaEscolhida(dm_, chave);
    exibirNota();
}

namespace {

void verLogCodigo(ui::TKvQuery& consulta, const QString& campo, const QString& titulo)
{
    try {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(consulta, campo, titulo, {},
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legendaModulo(), QString::fromUtf8(ex.what()));
    }
}

}  // namespace

void TfmNotaSaida::sbVerLogClick()
{
    if (!direitos_.VisualizaLog)
        return;
    verLogCodigo(dm_.QuNfSaida, QStringLiteral("NF_NUMERO"), QStringLiteral("Nf.Número"));
}

void TfmNotaSaida::VerLog1Click()
{
    if (!direitos_.VisualizaLog || !itens_)
        return;
    // The current item of the grid in use; the goods grid when none has the focus.
    db::DataSet* itens = &dm_.cdsNfItens;
    if (itens_->dbgServico->hasFocus())
        itens = &dm_.cdsNfItensServ;
    else if (itens_->dbgRemessa->hasFocus())
        itens = &dm_.cdsNfItensRemessa;
    const bool comItem = itens->isOpen() && !itens->isEmpty();
    ui::TKvQuery item;
    try {
        dm_.AbrirItemGravado(item, comItem ? int(itens->field(QStringLiteral("IT_NUMERO")).asInteger()) : 0);
    } catch (const std::exception& ex) {
        MessageService::error(legendaModulo(), QString::fromUtf8(ex.what()));
        return;
    }
    verLogCodigo(item, QStringLiteral("IT_PRODUTO"), QStringLiteral("Produto"));
}

ui::TKvDBGrid* TfmNotaSaida::gradeDoMenu() const
{
    // The goods grid first, then the service grid; the shipments grid has
    // no column actions.
    if (!itens_)
        return nullptr;
    for (ui::TKvDBGrid* g : {itens_->dbgProduto, itens_->dbgServico})
        if (g->hasFocus())
            return g;
    return nullptr;
}

void TfmNotaSaida::RemoverClick()
{
    if (ui::TKvDBGrid* g = gradeDoMenu())
        g->RemoverColuna();
}

void TfmNotaSaida::ConfigurarClick()
{
    if (ui::TKvDBGrid* g = gradeDoMenu())
        g->ConfigurarColunas();
}

void TfmNotaSaida::RestaurarClick()
{
    if (ui::TKvDBGrid* g = gradeDoMenu())
        g->RestaurarColunas();
}

void TfmNotaSaida::BitBtnGravarClick()
{
    dm_.formulario.GravouPeloBotao = true;
    try {
        // The invoice a split order stopped at, saved now, lets it go on.
        if (gravarNota())
            ContinuarPedido(dm_, acoesPedido_);
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
}

bool TfmNotaSaida::gravarNota()
{
    if (gravar_)
        return gravar_();
    InteracaoGravacao interacao;
    interacao.parcelas = [this](const finance::receivables::InstalmentDialogRequest& pedido) {
        return ui::openForm(this, kGerarTituloNota, pedido);
    };
    interacao.imprimir = [this] { btnImprimirClick(); };
    interacao.gerarNFe = [this] { btnNFeClick(); };
    interacao.carimbos = [this] { return textosCarimbos(); };
    const ResultadoGravacao r = GravarNotaSaida(dm_, interacao);
    if (r.gravada) {
        LocalizarRegistro(r.registro);
        return true;
    }
    // A stop keeps what was typed; the page and edit it names take the focus.
    if (r.pagina >= 0)
        PaCoPadrao->setCurrentIndex(r.pagina);
    if (!r.foco.isEmpty())
        if (auto* w = findChild<QWidget*>(r.foco); w && w->isEnabled())
            w->setFocus();
    return false;
}

void TfmNotaSaida::BtnCancelarClick()
{
    // An invoice a split order stopped at, given up, ends that split.
    dm_.formulario.divisaoInterrompida = {};
    CancelarNota(dm_);
    lbSaldoEstoque->clear();
    lbLancado->clear();
    lbSaldoFinal->clear();
    LocalizarRegistro(0);
}

void TfmNotaSaida::BtnSairClick()
{
    close();
}

void TfmNotaSaida::btnImprimirClick()
{
    InteracaoImpressao interacao;
    interacao.dialogo = [this](int registro, int numero, const QString& tipo) {
        // Printed or not, the shape turns yellow until the invoice is shown again.
        struct Amarelo {
            QFrame* forma;
            ~Amarelo()
            {
                QPalette p = forma->palette();
                p.setColor(QPalette::Window, CorSituacao(QStringLiteral("3")));
                forma->setPalette(p);
                forma->setProperty("cor", CorSituacao(QStringLiteral("3")).name());
            }
        } amarelo{ShapeStatus};
        TFrmPrint dialogo(this);
        dialogo.Registro = registro;
        dialogo.Numero = numero;
        dialogo.Tipo = tipo;
        ModalRunner::exec(dialogo);
    };
    interacao.carimbos = [this] {
        const std::array<QString, 4> t = cabecalho_->textosCarimbos();
        return std::array<QString, 2>{t[0], t[1]};
    };
    ImprimirNota(dm_, interacao);
}

std::array<QString, 5> TfmNotaSaida::textosCarimbos() const
{
    const std::array<QString, 4> t = cabecalho_->textosCarimbos();
    return {t[0], t[1], t[2], t[3], mmCarimbo5->toPlainText()};
}

void TfmNotaSaida::CarregarCarimbo5()
{
    QString texto = mmCarimbo5->toPlainText();
    cabecalho_->CarregarCarimbo(5, &texto);
    if (texto != mmCarimbo5->toPlainText())
        mmCarimbo5->setPlainText(texto);
}

void TfmNotaSaida::aplicarReferencias(const EstadoReferencias& e)
{
    for (db::FieldBinder* b : binders_)
        b->refresh();
    if (e.pagina == 1)
        tsReferencias->setCurrentWidget(tsComplementar);
    else if (e.pagina == 2)
        tsReferencias->setCurrentWidget(tsCupons);
    const auto escrever = [](QLineEdit* edit, bool pode) {
        edit->setReadOnly(!pode);
        edit->setStyleSheet(pode ? QString() : QStringLiteral("background: palette(button);"));
    };
    if (e.pagina == 1) {
        escrever(DBE_SERIE_REFERENCIA, e.serieNumeroEditaveis);
        escrever(DBE_NF_NUMERO_REFERENCIA, e.serieNumeroEditaveis);
        escrever(DBE_ID_NFE_REFERENCIA, e.chaveEditavel);
    }
    DBE_UF_REFERENCIA->setText(dm_.formulario.UfReferencia);
    DaSoPadraoStateChange();
}

void TfmNotaSaida::dbckComplementarClick(bool marcado)
{
    aplicarReferencias(invoicing::dbckComplementarClick(dm_, marcado));
}

void TfmNotaSaida::dbckDevolucaoClick(bool marcado)
{
    aplicarReferencias(invoicing::dbckDevolucaoClick(dm_, marcado));
}

void TfmNotaSaida::dbckAjusteClick(bool marcado)
{
    aplicarReferencias(invoicing::dbckAjusteClick(dm_, marcado));
}

void TfmNotaSaida::dbckRefCupomClick(bool marcado)
{
    aplicarReferencias(invoicing::dbckRefCupomClick(dm_, marcado));
    if (marcado)
        dbgCupons->setFocus();
}

void TfmNotaSaida::DBE_NF_NUMERO_REFERENCIAExit()
{
    if (mostrando_ || !dm_.QuNfSaida.isEditing())
        return;
    const bool comChave = invoicing::DBE_NF_NUMERO_REFERENCIAExit(dm_);
    for (db::FieldBinder* b : binders_)
        b->refresh();
    for (QPushButton* b : {btnIncluirItem, btnAlterarItem, btnExcluirItem})
        b->setEnabled(comChave);
    for (const char* nome : {"EdComprador", "EdVe_Registro"})
        if (auto* w = cabecalho_->findChild<QWidget*>(QLatin1String(nome)); w && w->isVisible()) {
            w->setFocus();
            break;
        }
}

void TfmNotaSaida::DBE_ID_NFE_REFERENCIAExit()
{
    if (mostrando_ || !dm_.QuNfSaida.isEditing())
        return;
    const bool aceita =
        invoicing::DBE_ID_NFE_REFERENCIAExit(dm_, DBE_ID_NFE_REFERENCIA->text(), QDate::currentDate());
    for (db::FieldBinder* b : binders_)
        b->refresh();
    DBE_UF_REFERENCIA->setText(dm_.formulario.UfReferencia);
    if (!aceita)
        DBE_ID_NFE_REFERENCIA->setFocus();
}

void TfmNotaSaida::mostrarCupons()
{
    mostrandoCupons_ = true;
    const QList<CupomReferenciado>& cupons = dm_.formulario.cdsRefCupom;
    dbgCupons->setRowCount(int(cupons.size()));
    for (int r = 0; r < cupons.size(); ++r) {
        const CupomReferenciado& c = cupons[r];
        const QString valores[] = {QString::number(c.ITEM), c.CUPOM, c.ECF, c.MODELO};
        for (int col = 0; col < 4; ++col) {
            auto* item = new QTableWidgetItem(valores[col]);
            if (col == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            dbgCupons->setItem(r, col, item);
        }
    }
    mostrandoCupons_ = false;
}

void TfmNotaSaida::lerCupons()
{
    if (mostrandoCupons_ || !dm_.QuNfSaida.isEditing())
        return;
    QList<CupomReferenciado>& cupons = dm_.formulario.cdsRefCupom;
    for (int r = 0; r < dbgCupons->rowCount() && r < cupons.size(); ++r) {
        const auto texto = [&](int col) {
            return dbgCupons->item(r, col) ? dbgCupons->item(r, col)->text() : QString();
        };
        cupons[r].CUPOM = texto(1).trimmed().left(6);
        cupons[r].ECF = texto(2).trimmed().left(3);
        cupons[r].MODELO = texto(3).left(2);
    }
}

void TfmNotaSaida::mostrarUsuarios()
{
    const CamposCalculadosNota c = QuNfSaidaCalcFields(dm_);
    StUS_REGISTRO_AUTORIZAO->setText(c.autorizador);
    StUS_REGISTRO->setText(c.lancamento);
    lbUsuarioXml->setText(c.NOMEUSUARIOXML);
    lbUsuarioAltera->setText(c.NOMEUSUARIOALTERA);
    DBE_UF_REFERENCIA->setText(c.UF_REFERENCIA);
}

void TfmNotaSaida::btnNFeClick()
{
    if (!VerificarEnvioNfe(dm_))
        return;
    const int registro = dm_.registroNota();
    const nfe::GerarNfeRequest pedido = PedidoGeracaoNfe(dm_);
    // The e-mail form proposes this client's addresses.
    ClienteEmail() = dm_.QuNfSaida.field(QStringLiteral("CFCODIGO")).asString().trimmed();
    try {
        ui::openForm(this, kGeraNfe, pedido);
    } catch (const std::exception& e) {
        MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
    }
    // Whatever the generation did, the invoice is shown as it now stands.
    LocalizarRegistro(registro);
    dm_.formulario.TotalTitulado = dm_.QuNfSaida.field(QStringLiteral("NF_VLRTOTALNF")).asDecimal();
}

void TfmNotaSaida::btnNFeMunClick()
{
    const db::DataSet& h = dm_.QuNfSaida;
    if (dm_.registroNota() == 0)
        return;
    nfe::GerarRpsMunicipalRequest pedido;
    pedido.NotaInicial = int(h.field(QStringLiteral("NF_NUMERO")).asInteger());
    pedido.SerieNota = h.field(QStringLiteral("NF_SERIE")).asString().trimmed();
    pedido.TipoRPS = dm_.formulario.notaServico ? 1 : 0;
    ui::openForm(this, kGerarNFeMuni, pedido);
}

void TfmNotaSaida::btnNFeEstClick()
{
    if (dm_.registroNota() == 0)
        return;
    nfe::GerarRedfRequest pedido;
    pedido.NotaAtual = int(dm_.QuNfSaida.field(QStringLiteral("NF_NUMERO")).asInteger());
    pedido.TipoNota = dm_.tipoNota().trimmed();
    ui::openForm(this, kGerarNFeEst, pedido);
}

void TfmNotaSaida::btnImportacaoClick()
{
    ImportacaoNotaRequest pedido;
    std::optional<ImportacaoNotaResult> resultado;
    if (PrepararImportacao(configuracaoEmpresa().CECODEMP, pedido.pasta)) {
        try {
            resultado = ui::openForm(this, kImportacaoNF, pedido);
        } catch (const std::exception& e) {
            MessageService::error(legendaModulo(), QString::fromUtf8(e.what()));
        }
    }
    // The invoice the import created, or the empty one.
    LocalizarRegistro(resultado ? resultado->RegistroImportado : 0);
}

void TfmNotaSaida::Office97Button1Click()
{
    ui::openForm(this, kTributacaoAtualiza, TributacaoAtualizaRequest{});
    Office97Button1->hide();
}

void TfmNotaSaida::spbCarimbosDanfeClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCadCarimbos");
    const ui::PresetResults r = cabecalho_->pesquisarPreset(QStringLiteral("PesquisaCarimbo"), a);
    const int carimbo = codigoDigitado(r.registro.isEmpty() ? r.codigo : r.registro);
    if (carimbo == 0)
        return;
    const QString texto = mmDadosAdicionais->toPlainText();
    const QString linha = LinhaCarimboDanfe(carimbo, texto, chkQuebraLinha->isChecked());
    if (!linha.isEmpty())
        mmDadosAdicionais->setPlainText(AcrescentarLinha(texto, linha));
    mmDadosAdicionais->setFocus();
}

void TfmNotaSaida::spbEntregaClick()
{
    ui::PresetArgs a;
    a.formCadastro = QStringLiteral("TfrmCliEdEntrega");
    a.numero = int(dm_.QuNfSaida.field(QStringLiteral("CFCODIGO")).asInteger());
    const ui::PresetResults r =
        cabecalho_->pesquisarPreset(QStringLiteral("PesquisaEnderecoEntregaCliente"), a);
    if (r.codigo.trimmed().isEmpty())
        return;
    const QString texto = mmDadosAdicionais->toPlainText();
    const QString linha = LinhaEnderecoEntrega(dm_, r.codigo, texto);
    if (!linha.isEmpty())
        mmDadosAdicionais->setPlainText(AcrescentarLinha(texto, linha));
    mmDadosAdicionais->setFocus();
}

void TfmNotaSaida::DBGrid3DblClick(int linha)
{
    QTableWidgetItem* item = grdTitulos->item(linha, 0);
    if (!item)
        return;
    const int titulo = item->data(Qt::UserRole).toInt();
    const QString empresa = item->data(Qt::UserRole + 1).toString();
    if (dm_.formulario.tela.tipoParceiro == 1) {
        finance::bank::PayableTitleShowRequest pedido;
        pedido.registro = titulo;
        pedido.empresa = empresa;
        ui::openForm(this, kPagarTit, pedido);
    } else {
        finance::receivables::ReceivableTitleRequest pedido;
        pedido.registro = titulo;
        pedido.empresa = empresa;
        ui::openForm(this, kReceberTit, pedido);
    }
}

void TfmNotaSaida::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (iniLido_) {
        ativarFaturamentoImportacao();
        return;
    }
    iniLido_ = true;
    // The workstation's last choices of this company.
    if (auto* sufixo = cabecalho_->findChild<QLineEdit*>(QStringLiteral("edtSufixo")))
        sufixo->setText(LerIni(QStringLiteral("TfmCadPedidoVendas"), chaveIni("edtSufixo"), QString(), kIni));
    const bool dataSaida = LerIni(kSecao, chaveIni("chkDtSaida"), QStringLiteral("S"), kIni) == QLatin1String("S");
    cabecalho_->chkDtSaida->setChecked(dataSaida);
    cabecalho_->DBEdNF_DTASAIDA->setEnabled(dataSaida);
    cabecalho_->DBEdNF_HORASAIDA->setEnabled(dataSaida);
    chkQuebraLinha->setChecked(LerIni(kSecao, chaveIni("chkQbLinha"), QStringLiteral("S"), kIni) ==
                               QLatin1String("S"));
    ativarFaturamentoImportacao();
}

void TfmNotaSaida::closeEvent(QCloseEvent* event)
{
    const auto sn = [](bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); };
    GravarIni(kSecao, chaveIni("chkDtSaida"), sn(cabecalho_->chkDtSaida->isChecked()), kIni);
    GravarIni(kSecao, chaveIni("chkQbLinha"), sn(chkQuebraLinha->isChecked()), kIni);
    if (auto* comprador = cabecalho_->findChild<QLineEdit*>(QStringLiteral("EdComprador")))
        GravarIni(kSecao, chaveIni("EdComprador"), comprador->text(), kIni);
    QWidget::closeEvent(event);
}

void TfmNotaSaida::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4) {
        Office97Button1->show();
        return;
    }
    // Enter moves to the next input, outside the memos.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfmNotaSaida::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == mmCarimbo5)
            mmCarimbo5Exit();
        else if (watched == mmDadosAdicionais)
            dbmDadosADDExit();
    } else if (event->type() == QEvent::KeyPress && watched == DBCL_EST) {
        DBCL_ESTKeyDown(static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::KeyPress && watched == dbgCupons && dm_.QuNfSaida.isEditing()) {
        // dbgCupomReferenciadoKeyDown: Delete takes the row out and renumbers;
        // Tab or Down on the model column opens the next row.
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        QList<CupomReferenciado>& cupons = dm_.formulario.cdsRefCupom;
        if (tecla == Qt::Key_Delete && dbgCupons->currentRow() >= 0) {
            lerCupons();
            ExcluirCupom(cupons, dbgCupons->currentRow());
            mostrarCupons();
            return true;
        }
        if ((tecla == Qt::Key_Tab || tecla == Qt::Key_Down) &&
            (dbgCupons->currentColumn() == 3 || cupons.isEmpty()) &&
            dbgCupons->currentRow() == dbgCupons->rowCount() - 1) {
            lerCupons();
            cupons << NovoCupom(cupons);
            mostrarCupons();
            dbgCupons->setCurrentCell(dbgCupons->rowCount() - 1, 1);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && watched == dbgCupons) {
        lerCupons();
    }
    return QWidget::eventFilter(watched, event);
}

void TfmNotaSaida::PaCoPadraoChange(int aba)
{
    if (mostrando_ || aba <= 0)
        return;
    if (!TrocaDeAbaPermitida(dm_)) {
        PaCoPadrao->setCurrentIndex(0);
        return;
    }
    if (PaCoPadrao->widget(aba) == TaShItens && btnIncluirItem->isEnabled())
        btnIncluirItem->setFocus();
    if (PaCoPadrao->widget(aba) == TaShResumo)
        TaResumoShow();
}

void TfmNotaSaida::carimboDeixado(int carimbo, bool ignorarValidacao)
{
    const int itens = PaCoPadrao->indexOf(TaShItens);
    // The slot after the one left (stamp 5 is never left for the items).
    const bool proximoHabilitado = carimbo < 5 && cabecalho_->DBEdCR_CARIMBO[carimbo]->isEnabled();
    if (TrocarParaItens(carimbo, ignorarValidacao, proximoHabilitado, PaCoPadrao->isTabVisible(itens)))
        PaCoPadrao->setCurrentIndex(itens);
}

void TfmNotaSaida::mmCarimbo5Exit()
{
    QString texto = mmCarimbo5->toPlainText();
    const bool aceito = SairCarimbo5(texto);
    if (texto != mmCarimbo5->toPlainText())
        mmCarimbo5->setPlainText(texto);
    if (!aceito)
        mmCarimbo5->setFocus();
}

void TfmNotaSaida::dbmDadosADDExit()
{
    const QString texto = SemLinhasEmBranco(mmDadosAdicionais->toPlainText());
    if (texto != mmDadosAdicionais->toPlainText())
        mmDadosAdicionais->setPlainText(texto);
}

void TfmNotaSaida::DBCL_ESTKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && LimparUfVeiculo(dm_))
        DBCL_EST->clear();
}

void TfmNotaSaida::DaSoItensStateChange()
{
    // Entries from abroad take their freight and other expenses from the
    // import data, not from the keyboard.
    const bool somenteLeitura = NaturezaImportacao(dm_);
    for (QLineEdit* e : {DBEdNF_VLRFRETE, DBEdNF_VLROUTRASDESP}) {
        e->setReadOnly(somenteLeitura);
        e->setFocusPolicy(somenteLeitura ? Qt::NoFocus : Qt::StrongFocus);
    }
}

}  // namespace kv::invoicing
