#include "finance/payables/forms/TfrmPagarTit.h"
#include "db/BrazilianNumber.h"

#include "ui/forms/ProximoCampo.h"
#include "ui_TfrmPagarTit.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "finance/payables/Code39Picture.h"
#include "finance/payables/PayableHeaderRules.h"
#include "finance/payables/PayableTitleDelete.h"
#include "finance/payables/PayableTitleEntry.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/forms/TFrmLancamentosExistentes.h"
#include "finance/payables/forms/TfmCadInfoTributos.h"
#include "finance/titles/forms/LoggedUserRights.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "registries/BoundStatement.h"
#include "ui/TKvQuery.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "ui/forms/TfrmAnaliseLog.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"
#include "users/TDadosUsuario.h"
#include "users/forms/TFrmUsuFiles.h"
#include "users/forms/TfrmValidaUsuario.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::finance::payables {

namespace L = PayableTitleLookups;
namespace R = PayableHeaderRules;

namespace {

QString texto(const db::DataSet& d, const char* campo)
{
    return d.field(QString::fromLatin1(campo)).asString();
}

// "###,###,###,##0.00".
QString valorBr(const Decimal& v)
{
    QString t = v.toString(2);
    const bool negativo = t.startsWith(QLatin1Char('-'));
    if (negativo)
        t.remove(0, 1);
    const int ponto = int(t.indexOf(QLatin1Char('.')));
    QString inteiro = t.left(ponto);
    for (int i = int(inteiro.size()) - 3; i > 0; i -= 3)
        inteiro.insert(i, QLatin1Char('.'));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + QLatin1Char(',') + t.mid(ponto + 1);
}

Decimal lerValorBr(const QString& t)
{
    return db::BrazilianNumber::decimalOrZero(t);
}

// "999.999" of a line's six-digit expense code.
QString codigoComPonto(const QString& c)
{
    return c.size() == 6 ? c.left(3) + QLatin1Char('.') + c.mid(3) : c;
}

// The company the user works in: the business module's, or the
// workstation's from its settings.
QString empresaAtual()
{
    const QString e = configuracaoEmpresa().CECODEMP.trimmed();
    return e.isEmpty() ? configuracaoGlobal().codigo.trimmed() : e;
}

// A code typed in the expense cell as "group.item" ("1.2", "001.002"), or
// as the six characters of the mask "999999".
QString codigoDigitado(const QString& t)
{
    const int ponto = int(t.indexOf(QLatin1Char('.')));
    if (ponto < 0)
        return t.leftJustified(6, QLatin1Char(' '));
    return t.left(ponto).trimmed().rightJustified(3, QLatin1Char('0')).right(3) +
           t.mid(ponto + 1).trimmed().rightJustified(3, QLatin1Char('0')).right(3);
}

QString escolha(void (*pesquisa)(const QString&, QString&, QString&), const char* cadastro)
{
    QString codigo, registro;
    pesquisa(QString::fromLatin1(cadastro), codigo, registro);
    return codigo;
}

}  // namespace

TfrmPagarTit::TfrmPagarTit(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TfrmPagarTit>())
{
    setObjectName(QStringLiteral("frmPagarTit"));
    setWindowTitle(QString::fromUtf8("Títulos a Pagar"));
    entrada = new PayableTitleEntry(this);
    entrada->usuario = users::configModulos().Usuario;
    entrada->QuPagarTit->User = entrada->usuario;
    construir();
    ligarCampos();

    pesquisaEmpresa = [] { return escolha(&ui::PesquisaEmpresa, "TfrmCadEmpresa"); };
    pesquisaConta = [] { return escolha(&ui::PesquisaContaCorrente, "TfrmCadCCorrente"); };
    pesquisaFornecedor = [this] {
        QString codigo, registro;
        ui::PesquisaFornecedorReduzido(QStringLiteral("TfrmCadFornecedor"), codigo, Edt_Empresa->text(),
                                       registro);
        return codigo;
    };
    pesquisaCentroCusto = [this] {
        QString codigo, registro;
        ui::PesquisaDepartamentoEmpresa(QStringLiteral("TfrmCadDepartamentos"), codigo,
                                        L::empresaDepartamentos(Edt_Empresa->text()), registro);
        return codigo;
    };
    pesquisaTipo = [this] {
        QString codigo, registro;
        ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, Edt_Empresa->text(), QStringLiteral("S"),
                         registro);
        return codigo;
    };
    pesquisaContaCedente = [this] {
        QString codigo, registro;
        ui::PesquisaContaFornecedor(QStringLiteral("TfrmCadFornecedor"), codigo,
                                    entrada->QuPagarTit->field(QStringLiteral("CFCODIGO")).asString(),
                                    registro);
        return codigo;
    };
    pesquisaDespesa = [this] {
        QString codigo, registro;
        ui::PesquisaDespesa(QStringLiteral("TfrmCadDespesas"), codigo, Edt_Empresa->text(), registro);
        return codigo;
    };

    LocalizarRegistro(0);
    ConfigurarBotoes(false);
    LbUsuario->setText(L::nomeUsuario(entrada->usuario));
}

TfrmPagarTit::~TfrmPagarTit()
{
    // The binders go with their edits; the data sets first tell nobody.
    disconnect(entrada->QuPagarTit, nullptr, this, nullptr);
    disconnect(entrada->QuForTitItens, nullptr, this, nullptr);
}

QString TfrmPagarTit::legenda() const
{
    return ui::TKvRegistryForm::nomeModulo();
}

void TfrmPagarTit::construir()
{
    ui_->setupUi(this);
    TBtnIncluir = ui_->TBtnIncluir;
    TBtnEditar = ui_->TBtnEditar;
    TBtnExcluir = ui_->TBtnExcluir;
    TBtnLocalizar = ui_->TBtnLocalizar;
    sbVerLog = ui_->sbVerLog;
    PaCoPadrao = ui_->PaCoPadrao;
    TaShPadrao = ui_->TaShPadrao;
    Edt_Empresa = ui_->Edt_Empresa;
    MaFo_Reduzido = ui_->MaFo_Reduzido;
    EdDe_Registro = ui_->EdDe_Registro;
    EdTp_Codigo = ui_->EdTp_Codigo;
    MaCt_Codigo = ui_->MaCt_Codigo;
    DBEdTI_DTAEMISSAO = ui_->DBEdTI_DTAEMISSAO;
    DBEdTI_DTAVENCIMENTO = ui_->DBEdTI_DTAVENCIMENTO;
    DBEdTI_DUPLICATA = ui_->DBEdTI_DUPLICATA;
    MaParcela = ui_->MaParcela;
    DBEdTI_CHEQUE = ui_->DBEdTI_CHEQUE;
    DBEdTI_PORTADOR = ui_->DBEdTI_PORTADOR;
    edtCotaCedente = ui_->edtCotaCedente;
    dbedBarra = ui_->dbedBarra;
    SpCecodEmp = ui_->SpCecodEmp;
    SpCliente = ui_->SpCliente;
    SpDe_Registro = ui_->SpDe_Registro;
    SpTipo = ui_->SpTipo;
    SpConta = ui_->SpConta;
    spbContaCedente = ui_->spbContaCedente;
    LbEmpresa = ui_->LbEmpresa;
    LbFornecedor = ui_->LbFornecedor;
    LbCentroCusto = ui_->LbCentroCusto;
    LbTipo = ui_->LbTipo;
    LbConta = ui_->LbConta;
    LbContaCedente = ui_->LbContaCedente;
    imgBarra = ui_->imgBarra;
    LbUsuario = ui_->LbUsuario;
    MeObservacao = ui_->MeObservacao;
    ChAdiantamento = ui_->ChAdiantamento;
    DBEdTI_VLRTOTAL = ui_->DBEdTI_VLRTOTAL;
    DBEdTI_VLRJUROS = ui_->DBEdTI_VLRJUROS;
    DBEdTI_VLRMULTA = ui_->DBEdTI_VLRMULTA;
    DBEdTI_VLRDESCONTO = ui_->DBEdTI_VLRDESCONTO;
    DBEdTI_VLRTITULO = ui_->DBEdTI_VLRTITULO;
    PnBaixa = ui_->PnBaixa;
    DBEdTI_DTABAIXA = ui_->DBEdTI_DTABAIXA;
    DBEdTI_VLRBAIXADO = ui_->DBEdTI_VLRBAIXADO;
    DBEdTI_REGISTRO = ui_->DBEdTI_REGISTRO;
    DBEdTI_CHEQUEBAIXA = ui_->DBEdTI_CHEQUEBAIXA;
    DBGrid2 = ui_->DBGrid2;
    DBGrid1 = ui_->DBGrid1;
    btnCCF2 = ui_->btnCCF2;
    Btn_Cheque = ui_->Btn_Cheque;
    Btn_Copia_Cheque = ui_->Btn_Copia_Cheque;
    btn_baixatitulo = ui_->btn_baixatitulo;
    BtnGravar = ui_->BtnGravar;
    BtnCancelar = ui_->BtnCancelar;
    BtnSair = ui_->BtnSair;
    for (QToolButton* b : {TBtnIncluir, TBtnEditar, TBtnExcluir, TBtnLocalizar, sbVerLog})
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    PaCoPadrao->setCurrentIndex(0);
    MaFo_Reduzido->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), MaFo_Reduzido));
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    DBGrid2->setColumnWidth(0, 80);
    DBGrid2->setColumnWidth(2, 110);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MeObservacao->installEventFilter(this);

    // The split editor, over the form while it is open.
    pnlRateio = ui::namedWidget<QGroupBox>(this, "pnlRateio");
    pnlRateio->setTitle(QStringLiteral("Rateio por Valor ou Percentual para Centro de Custo"));
    pnlRateio->setAutoFillBackground(true);
    auto* lr = new QVBoxLayout(pnlRateio);
    lbRegistro = ui::namedWidget<QLabel>(pnlRateio, "lbRegistro");
    lr->addWidget(lbRegistro);
    sgdCentroCusto = ui::namedWidget<QTableWidget>(pnlRateio, "sgdCentroCusto");
    sgdCentroCusto->setColumnCount(3);
    sgdCentroCusto->setHorizontalHeaderLabels(
        {QStringLiteral("Centro de Custo"), QStringLiteral("Perc (%)"), QStringLiteral("Valor (R$)")});
    sgdCentroCusto->verticalHeader()->setVisible(false);
    sgdCentroCusto->installEventFilter(this);
    lr->addWidget(sgdCentroCusto);
    auto* tot = new QHBoxLayout;
    lbTotalPerc = ui::namedWidget<QLabel>(pnlRateio, "lbTotalPerc");
    lbTotalValor = ui::namedWidget<QLabel>(pnlRateio, "lbTotalValor");
    for (QLabel* l : {lbTotalPerc, lbTotalValor}) {
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(QStringLiteral("0,00"));
    }
    btnF2 = ui::namedWidget<QPushButton>(pnlRateio, "btnF2");
    btnF2->setText(QStringLiteral("F2"));
    tot->addWidget(btnF2);
    tot->addStretch();
    tot->addWidget(new QLabel(QStringLiteral("Total:"), pnlRateio));
    tot->addWidget(lbTotalPerc);
    tot->addWidget(lbTotalValor);
    lr->addLayout(tot);
    auto* bt = new QHBoxLayout;
    btnCCOk = ui::namedWidget<QPushButton>(pnlRateio, "btnCCOk");
    btnCCOk->setText(QStringLiteral("OK"));
    btnCCCancelar = ui::namedWidget<QPushButton>(pnlRateio, "btnCCCancelar");
    btnCCCancelar->setText(QStringLiteral("&Cancelar"));
    bt->addStretch();
    bt->addWidget(btnCCOk);
    bt->addWidget(btnCCCancelar);
    lr->addLayout(bt);
    pnlRateio->resize(420, 300);
    pnlRateio->hide();

    resize(900, 680);

    connect(TBtnIncluir, &QToolButton::clicked, this, &TfrmPagarTit::TBtnIncluirClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmPagarTit::TBtnEditarClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmPagarTit::TBtnLocalizarClick);
    connect(sbVerLog, &QToolButton::clicked, this, &TfrmPagarTit::sbVerLogClick);
    // The items' own change log, from the grid's pop-up.
    auto* logItens = new QAction(QStringLiteral("Ver Log"), DBGrid2);
    logItens->setObjectName(QStringLiteral("VerLogItens"));
    DBGrid2->addAction(logItens);
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(logItens, &QAction::triggered, this, [this] {
        verLog(*entrada->QuForTitItens, QStringLiteral("IT_RECEITA"), QStringLiteral("Despesa"));
    });
    connect(BtnGravar, &QPushButton::clicked, this, &TfrmPagarTit::BtnGravarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmPagarTit::TBtnExcluirClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmPagarTit::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TfrmPagarTit::BtnSairClick);
    connect(SpCecodEmp, &QToolButton::clicked, this, &TfrmPagarTit::SpCecodEmpClick);
    connect(SpCliente, &QToolButton::clicked, this, &TfrmPagarTit::SpClienteClick);
    connect(SpDe_Registro, &QToolButton::clicked, this, &TfrmPagarTit::SpDe_RegistroClick);
    connect(SpTipo, &QToolButton::clicked, this, &TfrmPagarTit::SpTipoClick);
    connect(SpConta, &QToolButton::clicked, this, &TfrmPagarTit::SpContaClick);
    connect(spbContaCedente, &QToolButton::clicked, this, &TfrmPagarTit::spbContaCedenteClick);
    connect(EdDe_Registro, &QLineEdit::textChanged, this, &TfrmPagarTit::EdDe_RegistroChange);
    connect(EdTp_Codigo, &QLineEdit::textChanged, this, &TfrmPagarTit::EdTp_CodigoChange);
    connect(dbedBarra, &QLineEdit::textChanged, this, &TfrmPagarTit::dbedBarraChange);
    connect(Btn_Cheque, &QPushButton::clicked, this, &TfrmPagarTit::Btn_ChequeClick);
    connect(Btn_Copia_Cheque, &QPushButton::clicked, this, &TfrmPagarTit::Btn_Copia_ChequeClick);
    connect(btn_baixatitulo, &QPushButton::clicked, this, &TfrmPagarTit::btn_baixatituloClick);
    connect(btnCCF2, &QPushButton::clicked, this, &TfrmPagarTit::btnCCF2Click);
    connect(btnCCOk, &QPushButton::clicked, this, &TfrmPagarTit::btnCCOkClick);
    connect(btnCCCancelar, &QPushButton::clicked, this, &TfrmPagarTit::btnCCCancelarClick);
    connect(btnF2, &QPushButton::clicked, this, &TfrmPagarTit::btnF2Click);
    connect(DBGrid2, &QTableWidget::cellChanged, this, &TfrmPagarTit::DBGrid2ItemChanged);
    // A cell typed and confirmed with Enter closes its editor, which takes
    // the key: the change itself runs the row's rules.
    connect(sgdCentroCusto, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        if (preenchendo_ || !rateio_)
            return;
        QScopedValueRollback<bool> guarda(preenchendo_, true);
        sgdCentroCusto->setCurrentCell(linha, coluna);
        sgdCentroCustoEnter();
    });
    connect(DBGrid2, &QTableWidget::currentCellChanged, this, [this](int linha, int coluna, int, int) {
        if (preenchendo_)
            return;
        if (linha >= 0 && linha < entrada->QuForTitItens->recordCount() &&
            !entrada->QuForTitItens->isEditing())
            entrada->QuForTitItens->setRecNo(linha + 1);
        Q_UNUSED(coluna);
        mostrarRateioDaLinha();
        PosicionarBotaoRateio();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{
             Edt_Empresa, MaFo_Reduzido, EdDe_Registro, EdTp_Codigo, MaCt_Codigo, DBEdTI_DTAEMISSAO,
             MaParcela, dbedBarra, edtCotaCedente, DBEdTI_DTABAIXA, DBEdTI_DUPLICATA, DBEdTI_CHEQUE, DBGrid2})
        w->installEventFilter(this);
    // Enter moves to the next field as Tab does, so a header field's look-up
    // runs on Enter as it runs on leaving the field; the items grid, the
    // split grid and the observation memo keep their own Enter.
    ui::enterAvancaCampo(this);
}

void TfrmPagarTit::ligarCampos()
{
    db::DataSet* t = entrada->QuPagarTit;
    new db::FieldBinder(t, QStringLiteral("TI_DTAEMISSAO"), DBEdTI_DTAEMISSAO);
    new db::FieldBinder(t, QStringLiteral("TI_DTAVENCIMENTO"), DBEdTI_DTAVENCIMENTO);
    new db::FieldBinder(t, QStringLiteral("TI_DUPLICATA"), DBEdTI_DUPLICATA);
    new db::FieldBinder(t, QStringLiteral("TI_CHEQUE"), DBEdTI_CHEQUE);
    new db::FieldBinder(t, QStringLiteral("TI_PORTADOR"), DBEdTI_PORTADOR);
    new db::FieldBinder(t, QStringLiteral("TI_CODBARRA"), dbedBarra);
    new db::FieldBinder(t, QStringLiteral("FLG_ANTECIPACAO"), ChAdiantamento);
    new db::FieldBinder(t, QStringLiteral("TI_DTABAIXA"), DBEdTI_DTABAIXA);
    new db::FieldBinder(t, QStringLiteral("TI_VLRBAIXADO"), DBEdTI_VLRBAIXADO);
    new db::FieldBinder(t, QStringLiteral("TI_REGISTRO"), DBEdTI_REGISTRO);
    new db::FieldBinder(t, QStringLiteral("TI_CHEQUE"), DBEdTI_CHEQUEBAIXA);
    new db::FieldBinder(t, QStringLiteral("TI_VLRTOTAL"), DBEdTI_VLRTOTAL);
    new db::FieldBinder(t, QStringLiteral("TI_VLRJUROS"), DBEdTI_VLRJUROS);
    new db::FieldBinder(t, QStringLiteral("TI_VLRMULTA"), DBEdTI_VLRMULTA);
    new db::FieldBinder(t, QStringLiteral("TI_VLRDESCONTO"), DBEdTI_VLRDESCONTO);
    new db::FieldBinder(t, QStringLiteral("TI_VLRTITULO"), DBEdTI_VLRTITULO);
    connect(t, &db::DataSet::stateChanged, this, [this] { ConfigurarBotoes(editandoTitulo()); });
    connect(t, &db::DataSet::dataChanged, this, [this] { DaSoPadraoDataChange(); });
    connect(t, &db::DataSet::scrolled, this, [this] { DaSoPadraoDataChange(); });
    connect(t, &db::DataSet::rowsChanged, this, [this] { DaSoPadraoDataChange(); });
    connect(entrada->QuForTitItens, &db::DataSet::rowsChanged, this, [this] { mostrarItens(); });
}

bool TfrmPagarTit::editandoTitulo() const
{
    return entrada->QuPagarTit->isEditing();
}

PayableTitleEnabling::Estado TfrmPagarTit::estado() const
{
    PayableTitleEnabling::Estado e;
    const db::DataSet& t = *entrada->QuPagarTit;
    e.editando = editandoTitulo();
    e.inserindo = t.state() == db::DataSet::State::Insert;
    e.tituloMostrado = entrada->temTitulo() && !e.inserindo;
    if (t.isOpen() && !t.isEmpty()) {
        e.baixado = texto(t, "TI_BAIXADO") == QLatin1String("S");
        e.daNota = t.field(QStringLiteral("NF_REGISTRO")).asInteger() > 0;
    }
    e.abertoPelaCarteira = AbertoPelaCarteira;
    return e;
}

void TfrmPagarTit::setDireitos(const users::Rights& direitos)
{
    direitos_ = direitos;
    ConfigurarBotoes(editandoTitulo());
}

void TfrmPagarTit::setDireitosBaixa(const users::Rights& direitos)
{
    direitosBaixa_ = direitos;
    ConfigurarBotoes(editandoTitulo());
}

void TfrmPagarTit::carregarDireitosDoForm()
{
    try {
        const users::Rights proprios = titles::direitosDoForm(QStringLiteral("frmPagarTit"));
        const users::Rights baixa = titles::direitosDoMenu(QStringLiteral("FrmBaixaFornecedor"));
        direitos_ = proprios;
        direitosBaixa_ = baixa;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    ConfigurarBotoes(editandoTitulo());
}

void TfrmPagarTit::ConfigurarBotoes(bool editando)
{
    Q_UNUSED(editando);
    PayableTitleEnabling::Direitos d;
    d.incluir = direitos_.Incluir;
    d.editar = direitos_.Editar;
    d.excluir = direitos_.Excluir;
    d.localizar = direitos_.Localizar;
    d.verLog = direitos_.VisualizaLog;
    d.baixarEnable = direitosBaixa_.Enable;
    d.baixarVisible = direitosBaixa_.Visible;
    const PayableTitleEnabling h = PayableTitleEnabling::calcular(d, estado());
    TBtnIncluir->setEnabled(h.incluir);
    TBtnEditar->setEnabled(h.editar);
    TBtnExcluir->setEnabled(h.excluir);
    TBtnLocalizar->setEnabled(h.localizar);
    sbVerLog->setVisible(h.verLog);
    BtnGravar->setEnabled(h.gravar);
    BtnCancelar->setEnabled(h.cancelar);
    BtnSair->setEnabled(h.sair);
    TaShPadrao->setEnabled(h.pagina);
    Btn_Cheque->setEnabled(h.cheques);
    Btn_Copia_Cheque->setEnabled(h.cheques);
    btn_baixatitulo->setEnabled(h.baixar);
    btn_baixatitulo->setVisible(h.baixarVisivel || h.baixar);
    for (QWidget* w : std::initializer_list<QWidget*>{Edt_Empresa, SpCecodEmp, MaFo_Reduzido, SpCliente})
        w->setEnabled(h.empresaFornecedor);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO, MaParcela,
                                                      MaCt_Codigo, SpConta, EdTp_Codigo, SpTipo, dbedBarra})
        w->setEnabled(h.datasTipoConta);
    if (!h.datasTipoConta) {
        edtCotaCedente->setEnabled(false);
        spbContaCedente->setEnabled(false);
    }
    valorSomenteLeitura_ = h.valorDaLinhaSomenteLeitura;
}

void TfrmPagarTit::DaSoPadraoDataChange()
{
    if (validando_)
        return;
    ConfigurarBotoes(editandoTitulo());
    if (editandoTitulo())
        return;
    const db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty())
        return;
    // Browsing: every description from the stored title.
    QScopedValueRollback<bool> guarda(validando_, true);
    const QString empresa = texto(t, "CECODEMP").trimmed();
    if (!empresa.isEmpty()) {
        Edt_Empresa->setText(empresa);
        MostrarEmpresa();
    }
    MostrarContaSacado();
    AtualizarParcela();
    MostrarFornecedor();
    MostrarCentroCustoPorRegistro();
    const auto tipo = L::tipo(int(t.field(QStringLiteral("TP_REGISTRO")).asInteger()));
    EdTp_Codigo->setText(tipo ? StrZero(tipo->codigo.toLongLong(), 4) : QString());
    LbTipo->setText(tipo ? tipo->descricao : QString());
    mostrarContaCedente();
}

void TfrmPagarTit::LocalizarRegistro(int Registro)
{
    try {
        entrada->localizar(Registro);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    if (entrada->temTitulo()) {
        const int usuario =
            int(entrada->QuPagarTit->field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger());
        LbUsuario->setText(L::nomeUsuario(usuario));
    } else {
        LimparCabecalho();
    }
    mostrarItens();
    DaSoPadraoDataChange();
}

void TfrmPagarTit::LocalizarRegistro()
{
    LocalizarRegistro(entrada->RegistroAtual);
    if (!entrada->temTitulo())
        return;
    const db::DataSet& t = *entrada->QuPagarTit;
    Edt_Empresa->setText(texto(t, "CECODEMP").trimmed());
    Edt_EmpresaExit();
    MeObservacao->setPlainText(QStringList{texto(t, "TI_OBSERVACAO1"), texto(t, "TI_OBSERVACAO2"),
                                           texto(t, "TI_OBSERVACAO3"), texto(t, "TI_OBSERVACAO4")}
                                   .join(QLatin1Char('\n')));
}

void TfrmPagarTit::LocalizarUltimoRegistroGravado()
{
    try {
        entrada->RegistroAtual = PayableTitleEntry::ultimoRegistroGravado();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    LocalizarRegistro();
}

int TfrmPagarTit::CodTipo(const QString& codigo) const
{
    return L::codTipo(codigo, Edt_Empresa->text());
}

QString TfrmPagarTit::Localizar_CNPJ()
{
    CnpjFornecedor = MaFo_Reduzido->text().trimmed().isEmpty()
                         ? QString()
                         : L::cnpjFornecedor(MaFo_Reduzido->text(), empresaAtual());
    return CnpjFornecedor;
}

bool TfrmPagarTit::TipoBaixaAutomatica() const
{
    if (EdTp_Codigo->text().trimmed().isEmpty())
        return false;
    const auto t = L::tipo(int(entrada->QuPagarTit->field(QStringLiteral("TP_REGISTRO")).asInteger()));
    return t && t->baixaAutomatica;
}

void TfrmPagarTit::LimparCabecalho()
{
    QScopedValueRollback<bool> guarda(validando_, true);
    for (QLineEdit* e :
         {EdDe_Registro, EdTp_Codigo, Edt_Empresa, MaParcela, MaFo_Reduzido, MaCt_Codigo, edtCotaCedente})
        e->clear();
    for (QLabel* l : {LbCentroCusto, LbFornecedor, LbEmpresa, LbConta, LbTipo, LbContaCedente})
        l->clear();
    edtCotaCedente->setEnabled(false);
    spbContaCedente->setEnabled(false);
    MeObservacao->clear();
}

void TfrmPagarTit::TBtnIncluirClick()
{
    if (!direitos_.Incluir || editandoTitulo())
        return;
    try {
        entrada->incluir();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    LimparCabecalho();
    mostrarItens();
    ConfigurarBotoes(true);
    PaCoPadrao->setCurrentIndex(0);
    if (Edt_Empresa->isEnabled()) {
        Edt_Empresa->setText(empresaAtual());
        Edt_Empresa->setFocus();
        Edt_Empresa->selectAll();
    }
    edtCotaCedente->setEnabled(false);
    spbContaCedente->setEnabled(false);
}

void TfrmPagarTit::TBtnEditarClick()
{
    // Every road to an edit or a delete answers to the right, not only the
    // button's state.
    if (!entrada->temTitulo() || !direitos_.Editar)
        return;
    const bool alteraBaixado =
        configuracaoEmpresa().codigos.value(QStringLiteral("CO_ALTERATITULOBAIXADO")).toString().trimmed() !=
        QLatin1String("N");
    const QString recusa = entrada->editar(alteraBaixado);
    if (!recusa.isEmpty()) {
        if (recusa.startsWith(QString::fromUtf8("Esse título")))
            MessageService::information(legenda(), recusa);
        else
            MessageService::warning(legenda(), recusa);
        return;
    }
    entrada->empresa = Edt_Empresa->text().trimmed();
    ConfigurarBotoes(true);
    if (Edt_Empresa->isEnabled())
        Edt_Empresa->setFocus();
    else if (DBEdTI_DTAEMISSAO->isEnabled())
        DBEdTI_DTAEMISSAO->setFocus();
    LbUsuario->setText(L::nomeUsuario(entrada->usuario));
    mostrarItens();
    valoresAoEditar_ = PayableTitleSave::valoresDoCabecalho(*entrada, camposDoSalvamento());
    despesasAoEditar_ = despesasDasLinhas();
}

void TfrmPagarTit::BtnCancelarClick()
{
    if (rateio_)
        btnCCCancelarClick();
    entrada->cancelar();
    LocalizarRegistro(0);
    ConfigurarBotoes(false);
    Edt_Empresa->clear();
    EdDe_Registro->clear();
    EdTp_Codigo->clear();
}

SaveFields TfrmPagarTit::camposDoSalvamento() const
{
    SaveFields c;
    c.empresa = Edt_Empresa->text().trimmed();
    c.fornecedor = MaFo_Reduzido->text().trimmed();
    c.tipo = EdTp_Codigo->text().trimmed();
    c.contaCedente = edtCotaCedente->text().trimmed();
    c.dataBaixa = DBEdTI_DTABAIXA->text();
    c.parcela = MaParcela->text();
    c.observacao = MeObservacao->toPlainText().split(QLatin1Char('\n'));
    c.adiantamento = ChAdiantamento->isChecked();
    return c;
}

QStringList TfrmPagarTit::despesasDasLinhas() const
{
    QStringList l;
    db::DataSet& i = *entrada->QuForTitItens;
    if (!i.isOpen())
        return l;
    for (int r = 1; r <= i.recordCount(); ++r) {
        i.setRecNo(r);
        l << texto(i, "IT_RECEITA");
    }
    return l;
}

void TfrmPagarTit::mostrarRecusa(const SaveRefusal& r)
{
    using Caixa = SaveRefusal::Caixa;
    switch (r.caixa) {
    case Caixa::Nenhuma:
        break;
    case Caixa::Advertencia:
        MessageService::warning(legenda(), r.texto);
        break;
    case Caixa::Erro:
        MessageService::error(legenda(), r.texto);
        break;
    case Caixa::Atencao:
        MessageService::error(QString::fromUtf8("Atenção!"), r.texto);
        break;
    case Caixa::Aviso:
        Aviso(r.texto);
        break;
    }
    if (!r.foco.isEmpty())
        if (auto* w = findChild<QWidget*>(r.foco); w && w->isEnabled())
            w->setFocus();
}

void TfrmPagarTit::BtnGravarClick()
{
    DBGrid2Exit();
    if (!editandoTitulo())
        return;
    db::DataSet& t = *entrada->QuPagarTit;
    if (!Edt_Empresa->text().trimmed().isEmpty() &&
        !users::frmUsuFiles().ValidarEmpresa(Edt_Empresa->text(), Edt_Empresa, false))
        Edt_Empresa->clear();
    t.setValue(QStringLiteral("FB_REGISTRO"), edtCotaCedente->text().trimmed().isEmpty()
                                                  ? QVariant()
                                                  : QVariant(edtCotaCedente->text().trimmed().toInt()));
    entrada->empresa = Edt_Empresa->text().trimmed();
    const SaveFields campos = camposDoSalvamento();
    const SaveQuestion perguntar = [this](const QString& texto) {
        return MessageService::question(legenda(), texto) == MessageButton::Yes;
    };
    try {
        if (const auto recusa = PayableTitleSave::verificar(*entrada, campos, perguntar)) {
            mostrarRecusa(*recusa);
            return;
        }
        // Another title of the same document and due date.
        const auto existentes = PayableTitleSave::lancamentosExistentes(
            texto(t, "TI_DUPLICATA"), t.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate(),
            int(t.field(QStringLiteral("TI_REGISTRO")).asInteger()));
        if (!existentes.isEmpty()) {
            TFrmLancamentosExistentes dialogo(existentes, this);
            const auto escolha = dialogo.mostrar();
            if (escolha == TFrmLancamentosExistentes::Cancelar)
                return;
            if (escolha == TFrmLancamentosExistentes::Editar) {
                const int registro = dialogo.registroAtual();
                BtnCancelarClick();
                LocalizarRegistro(registro);
                Edt_EmpresaExit();
                TBtnEditarClick();
                return;
            }
        }
        PartialSettlementChoice escolha;
        if (PayableTitleSave::baixaParcial(*entrada, campos)) {
            escolha.verificada = true;
            const auto r =
                ui::openForm(this, formcalls::kReceberTitBx, receivables::SettlementChoiceRequest{});
            if (!r || !r->confirmado)
                return;
            escolha.comoTitulo = r->novoTitulo;
            escolha.comoDesconto = !r->novoTitulo;
            escolha.vencimento = r->dataPendente;
        }
        PayableTitleSave::prepararLinha(*entrada, campos, escolha);
        const bool ok = entrada->ModoEdicao == QLatin1String("I") || t.state() == db::DataSet::State::Insert
                            ? gravarInclusao(campos)
                            : gravarEdicao(campos, escolha);
        if (!ok)
            return;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    ConfigurarBotoes(false);
    setFocus();
}

bool TfrmPagarTit::gravarInclusao(const SaveFields& campos)
{
    db::DataSet& t = *entrada->QuPagarTit;
    auto plano = PayableTitleSave::planoDaInclusao(*entrada, campos, TipoBaixaAutomatica());
    if (plano.recusa) {
        mostrarRecusa(*plano.recusa);
        return false;
    }
    ConfirmedInstalments confirmadas{plano.plano, false, plano.saldoAdiantamento};
    if (plano.mostrarDialogo) {
        receivables::InstalmentDialogRequest pedido;
        pedido.plano = plano.plano;
        pedido.documentoParte = plano.documentoFornecedor;
        pedido.contaBaixa = int(t.field(QStringLiteral("CT_REGISTRO")).asInteger());
        pedido.tipoBaixa = int(t.field(QStringLiteral("TP_REGISTRO")).asInteger());
        pedido.codigoTipoBaixa = EdTp_Codigo->text().trimmed();
        const auto r = ui::openForm(this, formcalls::kGerarTitulo, pedido);
        if (!r || !r->confirmado) {
            DBGrid2->setFocus();
            return false;
        }
        confirmadas.plano = r->plano;
        confirmadas.utilizarSaldo = r->utilizarSaldo;
    }
    try {
        PayableTitleSave::gravarInclusao(*entrada, campos, confirmadas);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(PayableTitleSave::kFalhaIncluir) +
                                             QLatin1Char('\n') + QString::fromUtf8(e.what()));
        return false;
    }
    LocalizarRegistro();
    return true;
}

bool TfrmPagarTit::gravarEdicao(const SaveFields& campos, const PartialSettlementChoice& escolha)
{
    db::DataSet& t = *entrada->QuPagarTit;
    const users::TDadosUsuario& dados = users::dadosUsuario();
    const TitleUser usuario{entrada->usuario, users::loggedUser().supervisor(), dados.NaoSolicitar,
                            dados.AutorizaTerceiros};
    const int lancou = int(t.field(QStringLiteral("US_REGISTRO_LANCAMENTO")).asInteger());
    if (PayableTitleSave::precisaAutorizacao(valoresAoEditar_,
                                             PayableTitleSave::valoresDoCabecalho(*entrada, campos),
                                             despesasAoEditar_, despesasDasLinhas(), lancou, usuario) &&
        !users::TfrmValidaUsuario::AutorizarTitulo(lancou))
        return false;
    const SaveQuestion perguntar = [this](const QString& texto) {
        return MessageService::question(legenda(), texto) == MessageButton::Yes;
    };
    if (!PayableTitleSave::confirmarSemRateio(*entrada, perguntar))
        return false;
    try {
        PayableTitleSave::gravarEdicao(*entrada, campos, escolha);
    } catch (const std::exception&) {
        MessageService::error(legenda(), QString::fromUtf8(PayableTitleSave::kFalhaAlterar));
        return false;
    }
    LocalizarRegistro();
    return true;
}

void TfrmPagarTit::TBtnExcluirClick()
{
    entrada->ModoEdicao.clear();
    if (!entrada->temTitulo() || editandoTitulo() || !direitos_.Excluir)
        return;
    if (MessageService::question(legenda(), QStringLiteral("Deseja realmente excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        const auto titulo = PayableTitleDelete::ler(
            int(entrada->QuPagarTit->field(QStringLiteral("TI_REGISTRO")).asInteger()));
        if (!titulo)
            return;
        const users::TDadosUsuario& dados = users::dadosUsuario();
        if (titulo->usuarioLancamento != entrada->usuario && !users::loggedUser().supervisor() &&
            !dados.NaoSolicitar && !dados.AutorizaTerceiros &&
            !users::TfrmValidaUsuario::AutorizarTitulo(titulo->usuarioLancamento))
            return;
        const QString recusa = PayableTitleDelete::recusa(*titulo);
        if (!recusa.isEmpty()) {
            MessageService::warning(legenda(), recusa);
            return;
        }
        std::optional<bool> manter;
        if (PayableTitleDelete::perguntaManterAberto(*titulo))
            manter = MessageService::question(legenda(), PayableTitleDelete::textoManterAberto()) ==
                     MessageButton::Yes;
        try {
            PayableTitleDelete::excluir(*titulo, manter);
        } catch (const std::exception&) {
            MessageService::error(legenda(),
                                  QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    ConfigurarBotoes(false);
    LocalizarRegistro(0);
}

void TfrmPagarTit::sbVerLogClick()
{
    verLog(*entrada->QuPagarTit, QStringLiteral("TI_DUPLICATA"), QString::fromUtf8("Título"));
}

void TfrmPagarTit::verLog(ui::TKvQuery& consulta, const QString& campo, const QString& titulo)
{
    try {
        const users::LoggedUser::Empresas e = users::loggedUser().empresas();
        ui::VerLogCodigo(consulta, campo, titulo, {},
                         e.todas ? ui::CompanyScope::everyCompany() : ui::CompanyScope::only(e.codigos));
    } catch (const std::exception& ex) {
        MessageService::error(legenda(), QString::fromUtf8(ex.what()));
    }
}

void TfrmPagarTit::BtnSairClick()
{
    close();
}

void TfrmPagarTit::TBtnLocalizarClick()
{
    entrada->ModoEdicao.clear();
    try {
        const auto r = ui::openForm(this, formcalls::kConsultaForTitulos, PortfolioPickRequest{});
        if (r) {
            entrada->RegistroAtual = r->RegistroSelecionado;
            LocalizarRegistro();
        }
    } catch (const std::exception&) {
        MessageService::error(legenda(), QString::fromUtf8("Erro, não foi possível localizar este titulo."));
    }
    ConfigurarBotoes(false);
}

bool TfrmPagarTit::MostrarEmpresa()
{
    const auto e = L::empresa(Edt_Empresa->text());
    Edt_Empresa->clear();
    LbEmpresa->clear();
    if (!e)
        return false;
    Edt_Empresa->setText(e->codigo);
    LbEmpresa->setText(e->razao);
    return true;
}

void TfrmPagarTit::Edt_EmpresaExit()
{
    if (validando_)
        return;
    QScopedValueRollback<bool> guarda(validando_, true);
    if (Edt_Empresa->text().trimmed().isEmpty())
        Edt_Empresa->setText(empresaAtual());
    if (Edt_Empresa->text().trimmed().isEmpty())
        return;
    if (!MostrarEmpresa()) {
        MessageService::error(legenda(), QString::fromUtf8("Empresa não Encontrada."));
        Edt_Empresa->clear();
        Edt_Empresa->setFocus();
        return;
    }
    // A company the user may not work in: the service says so and empties the field.
    try {
        if (!users::frmUsuFiles().ValidarEmpresa(Edt_Empresa->text(), Edt_Empresa, false))
            return;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        Edt_Empresa->clear();
        return;
    }
    entrada->empresa = Edt_Empresa->text();
    CarregarDepartamentoEmpresa();
}

void TfrmPagarTit::SpCecodEmpClick()
{
    const QString codigo = pesquisaEmpresa ? pesquisaEmpresa() : QString();
    if (codigo.isEmpty())
        return;
    Edt_Empresa->setText(codigo);
    Edt_EmpresaExit();
}

void TfrmPagarTit::CarregarDepartamentoEmpresa()
{
    if (Edt_Empresa->text().trimmed().isEmpty() || !editandoTitulo())
        return;
    const auto c = L::centroCustoDaEmpresa(Edt_Empresa->text());
    if (!c)
        return;
    entrada->QuPagarTit->setValue(QStringLiteral("DE_REGISTRO"), c->registro);
    EdDe_Registro->setText(QString::number(c->codigo.toLongLong()));
    LbCentroCusto->setText(c->descricao);
}

bool TfrmPagarTit::MostrarFornecedor()
{
    const db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty() || t.field(QStringLiteral("CFCODIGO")).isNull()) {
        LbFornecedor->clear();
        return false;
    }
    const auto f = L::fornecedor(int(t.field(QStringLiteral("CFCODIGO")).asInteger()));
    if (!f) {
        LbFornecedor->clear();
        return false;
    }
    MaFo_Reduzido->setText(f->reduzido);
    LbFornecedor->setText(f->razao);
    return true;
}

void TfrmPagarTit::MaFo_ReduzidoExit()
{
    if (validando_)
        return;
    QScopedValueRollback<bool> guarda(validando_, true);
    db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty())
        return;
    if (MaFo_Reduzido->text().trimmed().isEmpty()) {
        if (t.isEditing())
            t.setValue(QStringLiteral("CFCODIGO"), QVariant());
        LbFornecedor->clear();
        Localizar_CNPJ();
        return;
    }
    const auto f = L::fornecedorPorReduzido(MaFo_Reduzido->text(), Edt_Empresa->text());
    if (!f) {
        MessageService::warning(QStringLiteral("KvMarlo"), QString::fromUtf8("Fornecedor não cadastrado."));
        MaFo_Reduzido->setFocus();
        return;
    }
    if (t.isEditing())
        t.setValue(QStringLiteral("CFCODIGO"), f->cfcodigo);
    MaFo_Reduzido->setText(f->reduzido);
    LbFornecedor->setText(f->razao);
    if (t.isEditing())
        t.setValue(QStringLiteral("TI_PORTADOR"), f->razao);
    Localizar_CNPJ();
}

void TfrmPagarTit::SpClienteClick()
{
    if (EdDe_Registro->isEnabled())
        EdDe_Registro->setFocus();
    const QString codigo = pesquisaFornecedor ? pesquisaFornecedor() : QString();
    if (codigo.isEmpty())
        return;
    MaFo_Reduzido->setText(codigo);
    MaFo_ReduzidoExit();
}

bool TfrmPagarTit::MostrarCentroCusto()
{
    LbCentroCusto->clear();
    db::DataSet& t = *entrada->QuPagarTit;
    if (t.isEditing())
        t.setValue(QStringLiteral("DE_REGISTRO"), -1);
    if (EdDe_Registro->text().trimmed().isEmpty())
        return false;
    const auto c = L::centroCusto(EdDe_Registro->text(), Edt_Empresa->text());
    if (!c)
        return false;
    LbCentroCusto->setText(c->descricao);
    if (t.isEditing())
        t.setValue(QStringLiteral("DE_REGISTRO"), c->registro);
    return true;
}

void TfrmPagarTit::MostrarCentroCustoPorRegistro()
{
    LbCentroCusto->clear();
    const db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty())
        return;
    const auto c = L::centroCustoPorRegistro(int(t.field(QStringLiteral("DE_REGISTRO")).asInteger()));
    if (!c) {
        EdDe_Registro->clear();
        return;
    }
    EdDe_Registro->setText(c->codigo);
    LbCentroCusto->setText(c->descricao);
}

void TfrmPagarTit::EdDe_RegistroExit()
{
    if (validando_)
        return;
    QScopedValueRollback<bool> guarda(validando_, true);
    if (EdDe_Registro->text().trimmed().isEmpty()) {
        LbCentroCusto->clear();
        if (editandoTitulo())
            entrada->QuPagarTit->setValue(QStringLiteral("DE_REGISTRO"), QVariant());
        return;
    }
    if (!MostrarCentroCusto()) {
        MessageService::warning(QStringLiteral("AVISO"), QString::fromUtf8("Centro de Custo inválido!!!"));
        EdDe_Registro->setFocus();
    }
}

void TfrmPagarTit::EdDe_RegistroChange()
{
    PosicionarBotaoRateio();
}

void TfrmPagarTit::SpDe_RegistroClick()
{
    const QString codigo = pesquisaCentroCusto ? pesquisaCentroCusto() : QString();
    if (!codigo.isEmpty()) {
        EdDe_Registro->setText(codigo);
        MostrarCentroCusto();
    }
    EdDe_Registro->setFocus();
}

void TfrmPagarTit::EdTp_CodigoChange()
{
    TipoRegistro = CodTipo(EdTp_Codigo->text());
}

bool TfrmPagarTit::MostrarTipoTitulo()
{
    LbTipo->clear();
    const int registro = CodTipo(EdTp_Codigo->text());
    db::DataSet& t = *entrada->QuPagarTit;
    const auto tipo = L::tipo(registro);
    if (!tipo) {
        if (t.isEditing())
            t.setValue(QStringLiteral("TP_REGISTRO"), QVariant());
        return false;
    }
    LbTipo->setText(tipo->descricao);
    if (t.isEditing())
        t.setValue(QStringLiteral("TP_REGISTRO"), tipo->registro);
    return true;
}

void TfrmPagarTit::EdTp_CodigoExit()
{
    if (validando_)
        return;
    QScopedValueRollback<bool> guarda(validando_, true);
    db::DataSet& t = *entrada->QuPagarTit;
    if (EdTp_Codigo->text().trimmed().isEmpty()) {
        if (t.isEditing())
            t.setValue(QStringLiteral("TP_REGISTRO"), QVariant());
        LbTipo->clear();
        return;
    }
    const auto n = R::numero(EdTp_Codigo->text());
    if (n && EdTp_Codigo->text().trimmed().size() < 4)
        EdTp_Codigo->setText(StrZero(*n, 4));
    if (!MostrarTipoTitulo()) {
        Aviso(QString::fromUtf8("Tipo não encontrado nesta empresa!!!"));
        EdTp_Codigo->setFocus();
        return;
    }
    // The companies the user may use, with the one typed (which its exit
    // already checked).
    QStringList empresas{Edt_Empresa->text().trimmed()};
    try {
        for (QString e :
             users::loggedUser().dados().PegarEmpresas().split(QLatin1Char(','), Qt::SkipEmptyParts))
            empresas << e.remove(QLatin1Char('\'')).trimmed();
    } catch (const std::exception&) {
        // The typed company alone.
    }
    const QString k = L::tipoPagamento(EdTp_Codigo->text(), empresas);
    const R::ReacaoTipo r = R::reacaoAoTipo(k);
    edtCotaCedente->setEnabled(r.contaCedenteHabilitada);
    spbContaCedente->setEnabled(r.contaCedenteHabilitada);
    if (r.limparContaCedente) {
        edtCotaCedente->clear();
        LbContaCedente->clear();
    }
    if (r.apagarContaCedente && t.isEditing())
        t.setValue(QStringLiteral("FB_REGISTRO"), QVariant());
    if (r.dialogoTributos != 0) {
        TfmCadInfoTributos dialogo(entrada->QuPagarTit, this);
        dialogo.TipoPagamento = r.dialogoTributos;
        ModalRunner::exec(dialogo);
    }
}

void TfrmPagarTit::SpTipoClick()
{
    if (Edt_Empresa->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("Informe a empresa primeiro!!!"));
        return;
    }
    const QString codigo = pesquisaTipo ? pesquisaTipo() : QString();
    if (!codigo.isEmpty()) {
        EdTp_Codigo->setText(codigo);
        MostrarTipoTitulo();
        TipoRegistro = CodTipo(codigo);
    }
    EdTp_Codigo->setFocus();
}

bool TfrmPagarTit::MostrarContaSacado()
{
    LbConta->clear();
    const db::DataSet& t = *entrada->QuPagarTit;
    if (MaCt_Codigo->text().trimmed().isEmpty()) {
        if (t.isOpen() && !t.isEmpty() && !editandoTitulo()) {
            const QVariant conta = t.value(QStringLiteral("CT_REGISTRO"));
            if (!conta.isNull()) {
                if (const auto codigo = PayableTitleEntry::codigoConta(conta))
                    MaCt_Codigo->setText(*codigo);
                else if (conta.toInt() == 0)
                    MaCt_Codigo->setText(QStringLiteral("0"));
            }
        }
        if (MaCt_Codigo->text().trimmed().isEmpty())
            return false;
    }
    const auto c = L::conta(MaCt_Codigo->text());
    if (!c)
        return false;
    LbConta->setText(c->descricao);
    return true;
}

void TfrmPagarTit::MaCt_CodigoExit()
{
    if (validando_)
        return;
    QScopedValueRollback<bool> guarda(validando_, true);
    db::DataSet& t = *entrada->QuPagarTit;
    if (MaCt_Codigo->text().trimmed().isEmpty()) {
        if (t.isEditing())
            t.setValue(QStringLiteral("CT_REGISTRO"), QVariant());
        LbConta->clear();
        return;
    }
    const auto c = L::conta(MaCt_Codigo->text());
    if (!c) {
        MessageService::warning(legenda(), QString::fromUtf8("Conta não encontrada."));
        MaCt_Codigo->setFocus();
        return;
    }
    // An account of a company the user may not work in: the service says so.
    if (c->registro != 0) {
        bool permitida = false;
        try {
            permitida = users::frmUsuFiles().ValidarConta(MaCt_Codigo->text().trimmed());
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
        if (!permitida) {
            MaCt_Codigo->clear();
            MaCt_Codigo->setFocus();
            if (t.isEditing())
                t.setValue(QStringLiteral("CT_REGISTRO"), QVariant());
            return;
        }
    }
    LbConta->setText(c->descricao);
    if (t.isEditing())
        t.setValue(QStringLiteral("CT_REGISTRO"), c->registro);
}

void TfrmPagarTit::SpContaClick()
{
    const QString codigo = pesquisaConta ? pesquisaConta() : QString();
    if (codigo.isEmpty())
        return;
    MaCt_Codigo->setText(codigo);
    MaCt_CodigoExit();
}

void TfrmPagarTit::DBEdTI_DTAEMISSAOExit()
{
    db::DataSet& t = *entrada->QuPagarTit;
    if (t.state() != db::DataSet::State::Insert)
        return;
    if (t.field(QStringLiteral("TI_DTAVENCIMENTO")).isNull())
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), t.value(QStringLiteral("TI_DTAEMISSAO")));
}

void TfrmPagarTit::AtualizarParcela()
{
    db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty()) {
        MaParcela->clear();
        return;
    }
    if (t.isEditing()) {
        const R::Parcela p = R::lerParcela(MaParcela->text());
        t.setValue(QStringLiteral("TI_PARCELA"), p.parcela);
        t.setValue(QStringLiteral("TI_PARCELATOTAL"), p.total);
    }
    if (t.field(QStringLiteral("TI_PARCELA")).isNull() &&
        t.field(QStringLiteral("TI_PARCELATOTAL")).isNull()) {
        MaParcela->clear();
        return;
    }
    MaParcela->setText(R::mostrarParcela(int(t.field(QStringLiteral("TI_PARCELA")).asInteger()),
                                         int(t.field(QStringLiteral("TI_PARCELATOTAL")).asInteger())));
}

void TfrmPagarTit::MaParcelaExit()
{
    QScopedValueRollback<bool> guarda(validando_, true);
    AtualizarParcela();
}

void TfrmPagarTit::dbedBarraChange()
{
    const QImage imagem =
        Code39Picture::desenhar(dbedBarra->text(), 1, 20, palette().color(QPalette::Highlight));
    imgBarra->setPixmap(imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem));
}

void TfrmPagarTit::dbedBarraExit()
{
    const QString completa = R::completarCodigoBarras(dbedBarra->text());
    if (completa != dbedBarra->text() && editandoTitulo()) {
        entrada->QuPagarTit->setValue(QStringLiteral("TI_CODBARRA"), completa);
        dbedBarra->setText(completa);
    }
}

void TfrmPagarTit::spbContaCedenteClick()
{
    if (MaFo_Reduzido->text().trimmed().isEmpty())
        return;
    if (entrada->QuPagarTit->field(QStringLiteral("CFCODIGO")).isNull()) {
        Aviso(QStringLiteral("Informe o Fornecedor!!!"));
        MaFo_Reduzido->setFocus();
        return;
    }
    const QString chave = pesquisaContaCedente ? pesquisaContaCedente() : QString();
    if (chave.isEmpty())
        return;
    edtCotaCedente->setText(chave);
    edtCotaCedente->setFocus();
}

void TfrmPagarTit::mostrarContaCedente()
{
    const db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isOpen() || t.isEmpty() || t.field(QStringLiteral("FB_REGISTRO")).isNull()) {
        edtCotaCedente->clear();
        LbContaCedente->clear();
        return;
    }
    const auto tipo = L::tipo(int(t.field(QStringLiteral("TP_REGISTRO")).asInteger()));
    const QString k = tipo ? tipo->pagamento.trimmed() : QString();
    if (k != QLatin1String("1")) {
        edtCotaCedente->setText(t.field(QStringLiteral("FB_REGISTRO")).asString());
        const auto c =
            L::contaFornecedor(edtCotaCedente->text(), int(t.field(QStringLiteral("CFCODIGO")).asInteger()));
        LbContaCedente->setText(c && !c->conta.isEmpty() ? R::legendaContaCedente(*c) : QString());
    }
}

void TfrmPagarTit::edtCotaCedenteExit()
{
    db::DataSet& t = *entrada->QuPagarTit;
    if (edtCotaCedente->text().trimmed().isEmpty()) {
        if (t.isEditing())
            t.setValue(QStringLiteral("FB_REGISTRO"), QVariant());
        LbContaCedente->clear();
        return;
    }
    const auto c =
        L::contaFornecedor(edtCotaCedente->text(), int(t.field(QStringLiteral("CFCODIGO")).asInteger()));
    if (!c) {
        Aviso(QString::fromUtf8("A Conta do Cedente informado é inválida!!!"));
        edtCotaCedente->setFocus();
        return;
    }
    if (!c->conta.isEmpty())
        LbContaCedente->setText(R::legendaContaCedente(*c));
    if (t.isEditing())
        t.setValue(QStringLiteral("FB_REGISTRO"), edtCotaCedente->text().trimmed().toInt());
}

void TfrmPagarTit::DBEdTI_DTABAIXAExit()
{
    db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isEditing())
        return;
    const Decimal baixado =
        R::valorBaixadoAoSair(DBEdTI_DTABAIXA->text(), t.field(QStringLiteral("TI_VLRBAIXADO")).asDecimal(),
                              t.field(QStringLiteral("TI_VLRTITULO")).asDecimal());
    if (baixado != t.field(QStringLiteral("TI_VLRBAIXADO")).asDecimal())
        t.setValue(QStringLiteral("TI_VLRBAIXADO"), baixado);
}

void TfrmPagarTit::DBEdTI_DUPLICATAExit()
{
    db::DataSet& t = *entrada->QuPagarTit;
    if (!t.isEditing() || !configuracaoEmpresa().flag(QStringLiteral("CO_COMPL_CAMPO_DOCUMENTO")))
        return;
    const QString documento = R::completarDocumento(texto(t, "TI_DUPLICATA"));
    if (documento != texto(t, "TI_DUPLICATA"))
        t.setValue(QStringLiteral("TI_DUPLICATA"), documento);
}

void TfrmPagarTit::mostrarItens()
{
    if (!DBGrid2)
        return;
    QScopedValueRollback<bool> guarda(preenchendo_, true);
    db::DataSet& l = *entrada->QuForTitItens;
    const int atual = l.recNo();
    const int n = l.isOpen() ? l.recordCount() : 0;
    const bool nova = editandoTitulo() && !entrada->IncluindoItem;
    DBGrid2->setRowCount(n + (nova ? 1 : 0));
    const int iCodigo = l.isOpen() ? l.fieldIndex(QStringLiteral("IT_RECEITA")) : -1;
    const int iDescricao = l.isOpen() ? l.fieldIndex(QStringLiteral("IT_DESCRICAO")) : -1;
    for (int r = 0; r < n; ++r) {
        l.setRecNo(r + 1);
        const auto celula = [&](int c, const QString& t, bool editavel) {
            auto* item = new QTableWidgetItem(t);
            if (!editavel)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid2->setItem(r, c, item);
        };
        celula(0, codigoComPonto(iCodigo >= 0 ? l.field(iCodigo).asString() : QString()), true);
        celula(1, iDescricao >= 0 ? l.field(iDescricao).asString() : QString(), false);
        celula(2, valorBr(l.field(QStringLiteral("IT_VLRTOTAL")).asDecimal()), !valorSomenteLeitura_);
    }
    if (nova) {
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(QString());
            if (c == 1)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            DBGrid2->setItem(n, c, item);
        }
    }
    if (atual > 0 && atual <= n)
        l.setRecNo(atual);
    mostrarRateioDaLinha();
}

void TfrmPagarTit::DBGrid2ItemChanged(int linha, int coluna)
{
    if (preenchendo_ || !editandoTitulo())
        return;
    db::DataSet& l = *entrada->QuForTitItens;
    const QString t = DBGrid2->item(linha, coluna) ? DBGrid2->item(linha, coluna)->text() : QString();
    const bool linhaNova = linha >= l.recordCount() || (entrada->IncluindoItem && linha == l.recNo() - 1);
    try {
        if (coluna == 0) {
            if (QString(t).remove(QLatin1Char('.')).trimmed().isEmpty())
                return;
            const QString digitado = codigoDigitado(t);
            if (linha >= l.recordCount()) {
                if (!entrada->novaLinha())
                    return;
            } else if (!l.isEditing()) {
                l.setRecNo(linha + 1);
            }
            const QString erro = entrada->definirDespesa(digitado);
            if (!erro.isEmpty()) {
                MessageService::error(legenda(), erro);
                if (linhaNova && l.field(QStringLiteral("IT_RECEITA")).asString().trimmed().isEmpty())
                    entrada->cancelarLinha();
            }
        } else if (coluna == 2) {
            if (linha >= l.recordCount())
                return;
            if (!l.isEditing())
                l.setRecNo(linha + 1);
            entrada->definirValor(lerValorBr(t));
            entrada->gravarLinha();
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    mostrarItens();
    PosicionarBotaoRateio();
}

void TfrmPagarTit::DBGrid2Exit()
{
    try {
        entrada->sairDasLinhas();
    } catch (const std::exception&) {
        // The line stays pending, as typed.
    }
    mostrarItens();
}

void TfrmPagarTit::LancarDespesaPadrao()
{
    try {
        if (entrada->lancarDespesaPadrao())
            mostrarItens();
    } catch (const std::exception& e) {
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível lançar a Despesa-padrão do Fornecedor.\n\n"
                                                "Um erro ocorreu!\nDescrição do erro:\n") +
                                  QString::fromUtf8(e.what()));
    }
}

void TfrmPagarTit::PesquisarDespesaItem()
{
    if (!editandoTitulo())
        return;
    const QString codigo = pesquisaDespesa ? pesquisaDespesa() : QString();
    if (codigo.isEmpty())
        return;
    db::DataSet& l = *entrada->QuForTitItens;
    if (!l.isEditing() && !entrada->novaLinha())
        return;
    const QString erro = entrada->definirDespesa(codigoDigitado(codigo));
    if (!erro.isEmpty())
        MessageService::error(legenda(), erro);
    mostrarItens();
    DBGrid2->setCurrentCell(l.recNo() - 1, 0);
}

void TfrmPagarTit::mostrarRateioDaLinha()
{
    const QList<SplitRow> linhas = entrada->rateioDaLinha(entrada->linhaAtual());
    DBGrid1->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(linhas[r].deCodigo));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(valorBr(linhas[r].percentual)));
        DBGrid1->setItem(r, 2, new QTableWidgetItem(valorBr(linhas[r].valor)));
    }
}

void TfrmPagarTit::PosicionarBotaoRateio()
{
    // The split works on a stored line with a value, and only while the
    // title has no cost centre of its own.
    const bool linha = entrada->linhaAtual() > 0 && !entrada->valorDaLinhaAtual().isZero();
    btnCCF2->setVisible(true);
    btnCCF2->setEnabled(editandoTitulo() && linha && EdDe_Registro->text().trimmed().isEmpty() && !rateio_);
}

void TfrmPagarTit::HabilitarCabecalho(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Edt_Empresa,      SpCecodEmp,  MaFo_Reduzido, SpCliente,         EdDe_Registro,
             SpDe_Registro,    EdTp_Codigo, SpTipo,        DBEdTI_DTAEMISSAO, DBEdTI_DTAVENCIMENTO,
             DBEdTI_DUPLICATA, MaParcela,   DBEdTI_CHEQUE, edtCotaCedente,    spbContaCedente,
             MaCt_Codigo,      SpConta,     MeObservacao,  dbedBarra,         DBEdTI_PORTADOR,
             DBEdTI_VLRTITULO, BtnGravar,   BtnCancelar,   DBGrid2,           btnCCF2})
        w->setEnabled(habilitar);
    if (habilitar) {
        ConfigurarBotoes(editandoTitulo());
        PosicionarBotaoRateio();
    }
}

void TfrmPagarTit::btnCCF2Click()
{
    if (!editandoTitulo() || entrada->linhaAtual() <= 0 || !EdDe_Registro->text().trimmed().isEmpty())
        return;
    entrada->sairDasLinhas();
    itemRateio_ = entrada->linhaAtual();
    rateio_ =
        std::make_unique<CostCentreSplitEditor>(entrada->valorDaLinhaAtual(), [this](const QString& codigo) {
            return entrada->registroCentroCusto(codigo);
        });
    rateio_->carregar(entrada->rateioDaLinha(itemRateio_));
    lbRegistro->setText(QStringLiteral("Registro: %1").arg(itemRateio_, 6, 10, QLatin1Char('0')));
    pnlRateio->move(qMax(0, width() - pnlRateio->width() - 20), 111);
    pnlRateio->raise();
    pnlRateio->show();
    mostrarGradeRateio();
    lbTotalPerc->setText(QStringLiteral("0,00"));
    lbTotalValor->setText(QStringLiteral("0,00"));
    sgdCentroCusto->setCurrentCell(0, 0);
    sgdCentroCusto->setFocus();
    HabilitarCabecalho(false);
}

void TfrmPagarTit::mostrarGradeRateio()
{
    if (!rateio_)
        return;
    QScopedValueRollback<bool> guarda(preenchendo_, true);
    // A blank row after the last one filled takes the next cost centre.
    const int n = rateio_->linhas();
    const bool livre = n > 0 && rateio_->celula(n - 1, 0).trimmed().isEmpty();
    sgdCentroCusto->setRowCount(qMin(CostCentreSplitEditor::linhasMaximas, livre ? n : n + 1));
    for (int r = 0; r < sgdCentroCusto->rowCount(); ++r)
        for (int c = 0; c < 3; ++c) {
            // Items are kept: this runs while the grid reports an edit of one.
            QTableWidgetItem* item = sgdCentroCusto->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                if (c > 0)
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                sgdCentroCusto->setItem(r, c, item);
            }
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setText(rateio_->celula(r, c));
        }
    btnCCOk->setEnabled(rateio_->okHabilitado());
}

void TfrmPagarTit::sgdCentroCustoEnter()
{
    if (!rateio_)
        return;
    const int r = sgdCentroCusto->currentRow();
    const int c = sgdCentroCusto->currentColumn();
    if (r < 0 || c < 0)
        return;
    // What the grid holds goes into the editor first.
    for (int i = 0; i < sgdCentroCusto->rowCount(); ++i)
        for (int j = 0; j < 3; ++j)
            rateio_->digitar(i, j,
                             sgdCentroCusto->item(i, j) ? sgdCentroCusto->item(i, j)->text() : QString());
    const CostCentreSplitEditor::Resultado res = rateio_->enter(r, c);
    mostrarGradeRateio();
    lbTotalPerc->setText(rateio_->totalPercentuais());
    lbTotalValor->setText(rateio_->totalValores());
    if (!res.mensagem.isEmpty())
        MessageService::warning(QStringLiteral("Contabil"), res.mensagem);
    if (res.sairDaGrade)
        btnCCOk->setFocus();
    else
        sgdCentroCusto->setCurrentCell(res.linha, res.coluna);
}

void TfrmPagarTit::btnF2Click()
{
    if (!rateio_ || !pesquisaCentroCusto)
        return;
    const QString codigo = pesquisaCentroCusto();
    if (codigo.isEmpty())
        return;
    const int r = qMax(0, sgdCentroCusto->currentRow());
    sgdCentroCusto->setItem(r, 0, new QTableWidgetItem(codigo));
    sgdCentroCusto->setCurrentCell(r, 0);
    sgdCentroCustoEnter();
}

void TfrmPagarTit::btnCCOkClick()
{
    if (!rateio_)
        return;
    for (int i = 0; i < sgdCentroCusto->rowCount(); ++i)
        for (int j = 0; j < 3; ++j)
            rateio_->digitar(i, j,
                             sgdCentroCusto->item(i, j) ? sgdCentroCusto->item(i, j)->text() : QString());
    const CostCentreSplitEditor::Confirmacao conf = rateio_->confirmar();
    if (!conf.mensagem.isEmpty()) {
        MessageService::warning(QStringLiteral("Contabil"), conf.mensagem);
        sgdCentroCusto->setCurrentCell(qMax(0, sgdCentroCusto->currentRow()), 2);
        return;
    }
    if (conf.substituir)
        entrada->substituirRateio(itemRateio_, conf.linhas);
    btnCCCancelarClick();
}

void TfrmPagarTit::btnCCCancelarClick()
{
    rateio_.reset();
    sgdCentroCusto->setRowCount(0);
    pnlRateio->hide();
    lbTotalPerc->setText(QStringLiteral("0,00"));
    lbTotalValor->setText(QStringLiteral("0,00"));
    HabilitarCabecalho(true);
    mostrarRateioDaLinha();
    DBGrid2->setFocus();
}

void TfrmPagarTit::Btn_ChequeClick()
{
    if (!entrada->temTitulo())
        return;
    bank::ChequeIssueRequest pedido;
    pedido.titulo = int(entrada->QuPagarTit->field(QStringLiteral("TI_REGISTRO")).asInteger());
    try {
        ui::openForm(this, formcalls::kSelecaoCheque, pedido);
    } catch (const ui::FormEntryMismatch&) {
        throw;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmPagarTit::Btn_Copia_ChequeClick()
{
    try {
        ui::openForm(this, formcalls::kSelecaoCopia, bank::ChequeCopyRequest{});
    } catch (const ui::FormEntryMismatch&) {
        throw;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmPagarTit::btn_baixatituloClick()
{
    // The settlement answers to its right whatever the button's state.
    if (!entrada->temTitulo() || !direitosBaixa_.Enable)
        return;
    const db::DataSet& t = *entrada->QuPagarTit;
    R::EstadoTitulo estadoTitulo;
    estadoTitulo.baixado = texto(t, "TI_BAIXADO") == QLatin1String("S");
    estadoTitulo.utilizacao = texto(t, "FLG_UTILIZACAO") == QLatin1String("S");
    estadoTitulo.registroPaiSaldo = int(t.field(QStringLiteral("TI_REGISTROPAISALDO")).asInteger());
    const QString recusa = R::recusaBaixar(estadoTitulo);
    if (!recusa.isEmpty()) {
        MessageService::information(QStringLiteral("KvMarlo"), recusa);
        return;
    }
    SettlementRequest pedido = pedidoDeBaixa();
    const int chave = pedido.TituloRegistro;
    std::optional<SettlementResult> resultado;
    try {
        resultado = ui::openForm(this, formcalls::kBaixaFornecedor, pedido);
    } catch (const ui::FormEntryMismatch&) {
        throw;
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    LocalizarRegistro(chave);
    if (resultado && !resultado->EmpresaOrigem.trimmed().isEmpty()) {
        Edt_Empresa->setText(resultado->EmpresaOrigem.trimmed());
        MostrarEmpresa();
    }
}

SettlementRequest TfrmPagarTit::pedidoDeBaixa() const
{
    const db::DataSet& t = *entrada->QuPagarTit;
    SettlementRequest p;
    p.Modo = R::modoBaixa({texto(t, "TI_BAIXADO") == QLatin1String("S"), false, 0});
    p.AbertoPorTitulo = true;
    p.TituloRegistro = int(t.field(QStringLiteral("TI_REGISTRO")).asInteger());
    p.TipoCodigo = EdTp_Codigo->text();
    p.Conta = MaCt_Codigo->text();
    p.DataBaixa = t.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
    p.ValorTitulo = t.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
    p.Cheque = texto(t, "TI_CHEQUE");
    p.EmpresaOrigem = p.Empresa = Edt_Empresa->text();
    return p;
}

bool TfrmPagarTit::observacaoKeyPress(const QKeyEvent& k)
{
    // Four lines of forty characters, one per observation column.
    const QTextCursor cursor = MeObservacao->textCursor();
    const int linha = cursor.blockNumber();
    const QString texto = cursor.block().text();
    const bool enter = k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
    if (enter && (linha >= 3 || MeObservacao->document()->blockCount() >= 4)) {
        kv::ui::avancarCampo(this);
        return true;
    }
    if (linha >= 3 && (k.key() == Qt::Key_PageDown || k.key() == Qt::Key_Down))
        return true;
    const bool caractere = !k.text().isEmpty() && k.text().at(0).isPrint();
    return caractere && !enter && !cursor.hasSelection() && texto.size() >= 40;
}

void TfrmPagarTit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Insert && !editandoTitulo()) {
        if (direitos_.Incluir)
            TBtnIncluirClick();
        return;
    }
    if (event->key() == Qt::Key_End && editandoTitulo()) {
        DBEdTI_PORTADOR->setFocus();
        BtnGravarClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfrmPagarTit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edt_Empresa && !ui::IgnorarValidacao(Edt_Empresa))
            Edt_EmpresaExit();
        else if (watched == MaFo_Reduzido && !ui::IgnorarValidacao(MaFo_Reduzido))
            MaFo_ReduzidoExit();
        else if (watched == EdDe_Registro && !ui::IgnorarValidacao(EdDe_Registro))
            EdDe_RegistroExit();
        else if (watched == EdTp_Codigo)
            EdTp_CodigoExit();
        else if (watched == MaCt_Codigo)
            MaCt_CodigoExit();
        else if (watched == DBEdTI_DTAEMISSAO)
            DBEdTI_DTAEMISSAOExit();
        else if (watched == MaParcela)
            MaParcelaExit();
        else if (watched == dbedBarra)
            dbedBarraExit();
        else if (watched == edtCotaCedente)
            edtCotaCedenteExit();
        else if (watched == DBEdTI_DTABAIXA)
            DBEdTI_DTABAIXAExit();
        else if (watched == DBEdTI_DUPLICATA || watched == DBEdTI_CHEQUE)
            DBEdTI_DUPLICATAExit();
        else if (watched == DBGrid2 && !DBGrid2->isAncestorOf(QApplication::focusWidget()))
            DBGrid2Exit();
    } else if (event->type() == QEvent::FocusIn && watched == DBGrid2) {
        LancarDespesaPadrao();
    } else if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F2) {
            if (watched == Edt_Empresa)
                SpCecodEmpClick();
            else if (watched == MaFo_Reduzido)
                SpClienteClick();
            else if (watched == EdDe_Registro)
                SpDe_RegistroClick();
            else if (watched == EdTp_Codigo)
                SpTipoClick();
            else if (watched == MaCt_Codigo)
                SpContaClick();
            else if (watched == edtCotaCedente)
                spbContaCedenteClick();
            else if (watched == DBGrid2 && DBGrid2->currentColumn() == 0)
                PesquisarDespesaItem();
            else if (watched == sgdCentroCusto)
                btnF2Click();
            return true;
        }
        if (watched == MeObservacao)
            return observacaoKeyPress(*k);
        if (watched == sgdCentroCusto && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            sgdCentroCustoEnter();
            return true;
        }
        if (watched == MaCt_Codigo && !k->text().isEmpty() && !k->text().at(0).isDigit() &&
            k->text().at(0) != QChar(0x08) && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Return)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::finance::payables
