#include "finance/bankfiles/forms/TFrmRemessaTitPagar.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StoredPictures.h"
#include "db/DatabaseError.h"
#include "finance/bankfiles/Bordero.h"
#include "finance/bankfiles/ProcessarRemessa.h"
#include "finance/bankfiles/RelTitulosEnviados.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/forms/FormTexts.h"
#include "finance/bankfiles/forms/MostrarRemessaErro.h"
#include "finance/bankfiles/TitulosRemessa.h"
#include "finance/bankfiles/forms/TFrmRelOcorrenciasTitPagar.h"
#include "finance/bankfiles/forms/TfmRelBorderoMod01.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/NumberMask.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bankfiles {

namespace {

const QString kMascara = QStringLiteral("###,###,##0.00");
const QColor kDestaque(194, 243, 254);


// The grid's columns in their order: title and what each shows.
struct ColunaRemessa {
    const char* titulo;
    std::function<QString(const TituloRemessa&)> texto;
    bool valor = false;
};

const QList<ColunaRemessa>& colunasDaRemessa()
{
    static const QList<ColunaRemessa> c{
        {"Código", [](const TituloRemessa& t) { return t.FO_REDUZIDO; }},
        {"Fantasia", [](const TituloRemessa& t) { return t.FO_FANTASIA; }},
        {"Documento", [](const TituloRemessa& t) { return t.TI_DUPLICATA; }},
        {"Emissão", [](const TituloRemessa& t) { return dataDaGrade(t.TI_DTAEMISSAO); }},
        {"Vencimento", [](const TituloRemessa& t) { return dataDaGrade(t.TI_DTAVENCIMENTO); }},
        {"Pagamento", [](const TituloRemessa& t) { return dataDaGrade(t.TI_DTABAIXA); }},
        {"Valor Final", [](const TituloRemessa&) { return QString(); }},
        {"Tipo", [](const TituloRemessa& t) { return t.TP_CODIGO; }},
        {"Cheque", [](const TituloRemessa& t) { return t.TI_CHEQUE; }},
        {"Agência", [](const TituloRemessa& t) { return t.CT_AGENCIA; }},
        {"Conta", [](const TituloRemessa& t) { return t.CT_CONTA; }},
        {"Portador", [](const TituloRemessa& t) { return t.TI_PORTADOR; }},
        {"C.N.P.J.", [](const TituloRemessa& t) { return t.FO_CNPJ; }},
        {"Valor Final", [](const TituloRemessa& t) { return ui::formatNumber(t.TI_VLRTITULO, kMascara); }, true},
        {"Fornecedor", [](const TituloRemessa& t) { return t.FO_RAZAO; }},
        {"Valor Juros", [](const TituloRemessa& t) { return ui::formatNumber(t.TI_VLRJUROS, kMascara); }, true},
        {"Conta", [](const TituloRemessa&) { return QString(); }},
        {"Observacao", [](const TituloRemessa&) { return QString(); }},
        {"Cód. Barra", [](const TituloRemessa& t) { return t.Cod_barra; }},
        {"Banco", [](const TituloRemessa& t) { return t.cod_banco; }},
        {"Tipo pagamento", [](const TituloRemessa& t) { return TextoTipoPagamento(t.TP_PAGAMENTO); }},
        {"Contador", [](const TituloRemessa&) { return QStringLiteral("1"); }},
        {"Banco Fornecedor", [](const TituloRemessa& t) { return t.BC_CODIGO ? QString::number(t.BC_CODIGO) : QString(); }},
        {"Ct. Cedente", [](const TituloRemessa& t) { return t.FB_REGISTRO; }},
        {"Tipo", [](const TituloRemessa& t) { return TextoTipoConta(t.FB_TIPO); }},
    };
    return c;
}

QLabel* rotulo(const QString& texto, QWidget* pai)
{
    return new QLabel(texto, pai);
}

}  // namespace

TFrmRemessaTitPagar::TFrmRemessaTitPagar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmRemessaTitPagar"));
    setWindowTitle(QStringLiteral("Gerar Arquivo de Remessa"));
    resize(1000, 620);

    edtConta = new QLineEdit(this);
    edtConta->setObjectName(QStringLiteral("edtConta"));
    edtConta->setMaximumWidth(90);
    spConta = new QToolButton(this);
    spConta->setObjectName(QStringLiteral("spConta"));
    spConta->setText(QStringLiteral("..."));
    lblConta = new QLabel(this);
    lblConta->setObjectName(QStringLiteral("lblConta"));
    chBaixa = new QCheckBox(QStringLiteral("Baixar Títulos"), this);
    chBaixa->setObjectName(QStringLiteral("chBaixa"));
    edTipo = new QLineEdit(this);
    edTipo->setObjectName(QStringLiteral("edTipo"));
    edTipo->setInputMask(QStringLiteral("9999;_"));
    edTipo->setMaximumWidth(60);
    spTipo = new QToolButton(this);
    spTipo->setObjectName(QStringLiteral("spTipo"));
    spTipo->setText(QStringLiteral("..."));
    maDataBaixa = new QLineEdit(this);
    maDataBaixa->setObjectName(QStringLiteral("maDataBaixa"));
    maDataBaixa->setInputMask(QStringLiteral("99/99/9999;_"));
    maDataBaixa->setMaximumWidth(100);

    pnMovimento = new QWidget(this);
    pnMovimento->setObjectName(QStringLiteral("pnMovimento"));
    lblTipoMovimentacao = rotulo(QStringLiteral("Tipo Movimentação:"), pnMovimento);
    cbTipoMovimentacao = new QComboBox(pnMovimento);
    cbTipoMovimentacao->setObjectName(QStringLiteral("cbTipoMovimentacao"));
    cbTipoMovimentacao->addItems(
        {QStringLiteral("0 - Inclusão"), QStringLiteral("5 - Alteração"), QStringLiteral("9 - Exclusão")});
    gbAgendamento = new QGroupBox(QStringLiteral("Agendamento:"), pnMovimento);
    gbAgendamento->setObjectName(QStringLiteral("gbAgendamento"));
    rbAutorizar = new QRadioButton(QStringLiteral("Autorizar"), gbAgendamento);
    rbDesautorizar = new QRadioButton(QStringLiteral("Desautorizar"), gbAgendamento);
    rbAutorizar->setChecked(true);
    auto* agendamento = new QHBoxLayout(gbAgendamento);
    agendamento->addWidget(rbAutorizar);
    agendamento->addWidget(rbDesautorizar);
    auto* movimento = new QHBoxLayout(pnMovimento);
    movimento->setContentsMargins(0, 0, 0, 0);
    movimento->addWidget(lblTipoMovimentacao);
    movimento->addWidget(cbTipoMovimentacao);
    movimento->addWidget(gbAgendamento);
    movimento->addStretch();
    pnMovimento->setVisible(false);

    cbModelo = new QComboBox(this);
    cbModelo->setObjectName(QStringLiteral("cbModelo"));
    cbModelo->addItems({QStringLiteral("Modelo 01-Informações da Conta"),
                        QStringLiteral("Modelo 02-Informações do Código de Barras")});
    edtDataPagtoBordero = new QLineEdit(this);
    edtDataPagtoBordero->setObjectName(QStringLiteral("edtDataPagtoBordero"));
    edtDataPagtoBordero->setInputMask(QStringLiteral("99/99/9999;_"));
    edtDataPagtoBordero->setMaximumWidth(100);

    lblQtdTitulos = new QLabel(QStringLiteral("Qtd. Títulos: 0"), this);
    lblQtdTitulos->setObjectName(QStringLiteral("lblQtdTitulos"));
    lblRejeitados = new QLabel(QStringLiteral("Qtd. Títulos Rejeitados: 0"), this);
    lblRejeitados->setObjectName(QStringLiteral("lblRejeitados"));

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(int(colunasDaRemessa().size()));
    QStringList titulosColunas;
    for (const ColunaRemessa& c : colunasDaRemessa())
        titulosColunas << QString::fromUtf8(c.titulo);
    DBGrid1->setHorizontalHeaderLabels(titulosColunas);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->setDefaultSectionSize(20);
    DBGrid1->verticalHeader()->hide();

    pnStatus = new QWidget(this);
    pnStatus->setObjectName(QStringLiteral("pnStatus"));
    lblStatus = new QLabel(pnStatus);
    Gauge = new QProgressBar(pnStatus);
    auto* status = new QHBoxLayout(pnStatus);
    status->addWidget(lblStatus);
    status->addWidget(Gauge, 1);
    pnStatus->setVisible(false);

    btnRelatorio = new QPushButton(QStringLiteral("&Relatório"), this);
    btnRelatorio->setObjectName(QStringLiteral("btnRelatorio"));
    // Kept hidden: the occurrence report is reached from here only when shown.
    btnOcorrencias = new QPushButton(QStringLiteral("Ocorrências"), this);
    btnOcorrencias->setObjectName(QStringLiteral("btnOcorrencias"));
    btnOcorrencias->setVisible(false);
    btnGerar = new QPushButton(QStringLiteral("&Gerar"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnGerar->setEnabled(false);
    btnCancelaArquivo = new QPushButton(QStringLiteral("&Cancelar Arquivo"), this);
    btnCancelaArquivo->setObjectName(QStringLiteral("btnCancelaArquivo"));
    btnCancelaArquivo->setEnabled(false);
    btnGerarBordero = new QPushButton(QStringLiteral("Gerar Bordero"), this);
    btnGerarBordero->setObjectName(QStringLiteral("btnGerarBordero"));
    btnGerarBordero->setVisible(false);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));

    auto* topo = new QGridLayout;
    topo->addWidget(rotulo(QStringLiteral("Conta .:"), this), 0, 0);
    auto* linhaConta = new QHBoxLayout;
    linhaConta->addWidget(edtConta);
    linhaConta->addWidget(spConta);
    linhaConta->addWidget(lblConta, 1);
    topo->addLayout(linhaConta, 0, 1, 1, 3);
    topo->addWidget(chBaixa, 1, 0);
    auto* linhaBaixa = new QHBoxLayout;
    linhaBaixa->addWidget(rotulo(QStringLiteral("Tipo..:"), this));
    linhaBaixa->addWidget(edTipo);
    linhaBaixa->addWidget(spTipo);
    linhaBaixa->addSpacing(20);
    linhaBaixa->addWidget(rotulo(QStringLiteral("Data Baixa..:"), this));
    linhaBaixa->addWidget(maDataBaixa);
    linhaBaixa->addStretch();
    topo->addLayout(linhaBaixa, 1, 1, 1, 3);
    auto* linhaBordero = new QHBoxLayout;
    linhaBordero->addWidget(rotulo(QStringLiteral("Selecione o Modelo do Relatório:"), this));
    linhaBordero->addWidget(cbModelo);
    linhaBordero->addSpacing(20);
    linhaBordero->addWidget(rotulo(QStringLiteral("Data para Pagamento do Bordero:"), this));
    linhaBordero->addWidget(edtDataPagtoBordero);
    linhaBordero->addStretch();
    topo->addLayout(linhaBordero, 2, 0, 1, 4);
    topo->addWidget(pnMovimento, 3, 0, 1, 4);
    topo->setColumnStretch(1, 1);

    auto* contagens = new QHBoxLayout;
    contagens->addWidget(rotulo(QStringLiteral("Títulos para Remessa"), this));
    contagens->addStretch();
    contagens->addWidget(lblQtdTitulos);
    contagens->addSpacing(30);
    contagens->addWidget(lblRejeitados);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnRelatorio);
    botoes->addWidget(btnOcorrencias);
    botoes->addWidget(btnGerarBordero);
    botoes->addWidget(btnCancelaArquivo);
    botoes->addStretch();
    botoes->addWidget(btnGerar);
    botoes->addWidget(BtnSair);

    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(topo);
    tudo->addLayout(contagens);
    tudo->addWidget(DBGrid1, 1);
    tudo->addWidget(pnStatus);
    tudo->addLayout(botoes);

    pedirNumero = [this](const QString& padrao) -> std::optional<QString> {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QStringLiteral("Número do arquivo a ser enviado:"), QString(),
                                                QLineEdit::Normal, padrao, &ok);
        if (!ok)
            return std::nullopt;
        return t;
    };
    escolherArquivo = [this](const QString& sugerido) {
        QFileDialog d(this, QStringLiteral("Salvar Arquivo de Remessa"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilters({QStringLiteral("Texto (*.txt)"), QStringLiteral("Arquivo de Remessa (*.REM)"),
                          QStringLiteral("Todos (*.*)")});
        d.setDefaultSuffix(QStringLiteral("txt"));
        d.selectFile(sugerido);
        return d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty() ? d.selectedFiles().first()
                                                                              : QString();
    };
    relogio = [] { return QDateTime::currentDateTime(); };

    connect(edtConta, &QLineEdit::textChanged, this, [this] { edtContaChange(); });
    connect(edtConta, &QLineEdit::editingFinished, this, [this] {
        if (!edtConta->text().trimmed().isEmpty() && !conta_)
            CarregarConta();
    });
    connect(spConta, &QToolButton::clicked, this, [this] { spContaClick(); });
    connect(spTipo, &QToolButton::clicked, this, [this] { spTipoClick(); });
    connect(edTipo, &QLineEdit::textEdited, this, [this] { edTipoChange(); });
    connect(cbTipoMovimentacao, &QComboBox::currentIndexChanged, this, [this](int i) {
        const bool exclusao = i == 2;
        gbAgendamento->setEnabled(!exclusao);
        rbAutorizar->setEnabled(!exclusao);
        rbDesautorizar->setEnabled(!exclusao);
    });
    connect(btnGerar, &QPushButton::clicked, this, [this] { btnGerarClick(); });
    connect(btnRelatorio, &QPushButton::clicked, this, [this] { btnRelatorioClick(); });
    connect(btnOcorrencias, &QPushButton::clicked, this, [this] {
        TFrmRelOcorrenciasTitPagar ocorrencias(this);
        ModalRunner::exec(ocorrencias);
    });
    connect(btnCancelaArquivo, &QPushButton::clicked, this, [this] { btnCancelaArquivoClick(); });
    connect(btnGerarBordero, &QPushButton::clicked, this, [this] { btnGerarBorderoClick(); });
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    edtConta->installEventFilter(this);
}

TFrmRemessaTitPagar::~TFrmRemessaTitPagar() = default;

void TFrmRemessaTitPagar::applyRequest(const Request& request)
{
    titulos_ = request.titulos;
    for (TituloRemessa& t : titulos_)
        CompletarContaFornecedor(t);
    dataInicial_ = request.DataInicial;
    dataFinal_ = request.DataFinal;
    titulosRejeitados_ = request.TitulosRejeitados;
    lblQtdTitulos->setText(QStringLiteral("Qtd. Títulos: %1").arg(titulos_.size()));
    VerificarCodigoBarras();
    // What the form counts when it is shown: wrong boletos, titles without a
    // type and the portfolio's own rejections.
    int semTipo = 0;
    for (const TituloRemessa& t : titulos_)
        if (t.TP_CODIGO.isEmpty())
            ++semTipo;
    lblRejeitados->setText(
        QStringLiteral("Qtd. Títulos Rejeitados: %1").arg(ContarRejeitados(titulos_, titulosRejeitados_)));
    titulosRejeitados_ += semTipo;
    preencherGrade();
}

bool TFrmRemessaTitPagar::VerificarCodigoBarras()
{
    erroCodigoBarras_ = bankfiles::VerificarCodigoBarras(titulos_);
    return erroCodigoBarras_;
}

QColor TFrmRemessaTitPagar::corDaLinha(int linha) const
{
    return DBGrid1->item(linha, 0)->background().color();
}

void TFrmRemessaTitPagar::preencherGrade()
{
    DBGrid1->setRowCount(int(titulos_.size()));
    for (int r = 0; r < titulos_.size(); ++r) {
        const TituloRemessa& t = titulos_[r];
        const QColor fundo = TituloDestacado(t) ? kDestaque : QColor(Qt::white);
        for (int c = 0; c < colunasDaRemessa().size(); ++c) {
            auto* item = new QTableWidgetItem(colunasDaRemessa()[c].texto(t));
            item->setBackground(fundo);
            item->setForeground(QColor(Qt::black));
            if (colunasDaRemessa()[c].valor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
    }
    DBGrid1->resizeColumnsToContents();
    btnGerar->setEnabled(!titulos_.isEmpty());
}

void TFrmRemessaTitPagar::edtContaChange()
{
    lblConta->clear();
    conta_.reset();
}

void TFrmRemessaTitPagar::CarregarConta()
{
    lblTipoMovimentacao->setEnabled(false);
    cbTipoMovimentacao->setEnabled(false);
    bool ok = false;
    const int codigo = edtConta->text().trimmed().toInt(&ok);
    conta_ = ok ? bankfiles::CarregarConta(codigo) : std::nullopt;
    if (!conta_) {
        MessageService::warning(captionDoModulo(), QStringLiteral("Conta não cadastrada."));
        edtConta->setFocus();
        return;
    }
    lblConta->setText(conta_->descricao());
    btnCancelaArquivo->setEnabled(true);
    const bool banco237 = conta_->BC_CODIGO == 237;
    pnMovimento->setVisible(banco237);
    lblTipoMovimentacao->setEnabled(banco237);
    cbTipoMovimentacao->setEnabled(banco237);
}

void TFrmRemessaTitPagar::spContaClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return;
    edtConta->setText(codigo);
    CarregarConta();
}

void TFrmRemessaTitPagar::spTipoClick()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("frmTipos"), codigo, configuracaoEmpresa().CECODEMP, QStringLiteral("S"),
                     registro);
    if (codigo.isEmpty())
        return;
    edTipo->setText(codigo);
    edTipoChange();
    edTipo->setFocus();
}

void TFrmRemessaTitPagar::edTipoChange()
{
    const QString texto = edTipo->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const int tipo = texto.toInt(&ok);
    if (ok)
        edTipo->setText(QStringLiteral("%1").arg(tipo, 4, 10, QLatin1Char('0')));
    btnGerarBordero->setVisible(true);
}

void TFrmRemessaTitPagar::btnGerarClick()
{
    if (emExecucao_)
        return;
    VerificarCodigoBarras();
    const int banco = CodigoBanco();
    if (!ProcessarRemessa::BancoAtendido(banco))
        return;
    emExecucao_ = true;
    btnGerar->setEnabled(false);
    processarRemessa();
    pnStatus->setVisible(false);
    btnGerar->setEnabled(!titulos_.isEmpty());
    emExecucao_ = false;
}

void TFrmRemessaTitPagar::processarRemessa()
{
    PedidoRemessa pedido;
    pedido.titulos = titulos_;
    pedido.conta = *conta_;
    pedido.empresaAtual = EmpresaPorCodigo(configuracaoEmpresa().CECODEMP);
    pedido.empresaAtual.EM_RAZAO = configuracaoEmpresa().EM_RAZAO;
    pedido.empresaAtual.EM_CNPJ = configuracaoEmpresa().EM_CNPJ;
    pedido.baixar = chBaixa->isChecked();
    pedido.dataBaixa = maDataBaixa->text();
    pedido.usuario = users::loggedUser().id();
    pedido.movimento.tipoMovimentacao = cbTipoMovimentacao->currentText();
    pedido.movimento.autorizar = rbAutorizar->isChecked();
    ProcessarRemessa run(pedido);
    try {
        try {
            run.preparar();
        } catch (const RemessaErro& e) {
            MostrarRemessaErro(e);
            if (e.texto() == QLatin1String("Data Inválida."))
                maDataBaixa->setFocus();
            return;
        }
        lblStatus->setText(QStringLiteral("Gerando Arquivo"));
        Gauge->setRange(0, int(run.remessa().size()));
        Gauge->setValue(0);
        pnStatus->setVisible(true);
        sequencial_ = run.numeroOferecido();
        const QString padrao = QString::number(run.numeroOferecido());
        const QString numero = pedirNumero(padrao).value_or(padrao).trimmed();
        const QDateTime agora = relogio();
        run.gerar(numero, agora);
        sequencial_ = run.numeroUsado();
        Gauge->setValue(Gauge->maximum());
        ultimoNomeArquivo_ = NomeSugeridoBanco(conta_->BC_CODIGO, agora, run.numeroUsado());
        const QString caminho = escolherArquivo(ultimoNomeArquivo_);
        if (caminho.isEmpty())
            return;  // nothing saved: the number stays and nothing is settled
        if (pedido.baixar) {
            lblStatus->setText(QStringLiteral("Baixando títulos"));
            QApplication::processEvents();
        }
        const QList<int> baixados = run.gravar(caminho);
        ultimoNomeArquivo_ = caminho;
        resultado_.arquivo = caminho;
        resultado_.numeroArquivo = run.numeroUsado();
        resultado_.titulosBaixados << baixados;
        if (conta_->BC_CODIGO == 33)
            btnRelatorioClick();
        if (pedido.baixar)
            MessageService::information(captionDoModulo(), QStringLiteral("Processo Finalizado."));
    } catch (const RemessaErro& e) {
        MostrarRemessaErro(e);
    }
}

void TFrmRemessaTitPagar::btnRelatorioClick()
{
    arquivoRelatorio_ = ultimoNomeArquivo_;
    RelTitulosEnviados rel;
    rel.DataInicial = dataInicial_;
    rel.DataFinal = dataFinal_;
    rel.arquivo = arquivoRelatorio_;
    rel.sequencial = sequencial_;
    rel.usuario = users::loggedUser().dados().Nome;
    rel.data = relogio().date();
    try {
        CarregarLogoEmpresa(rel.logo);
    } catch (const std::exception&) {
        rel.logo = QImage();
    }
    ui::TFrmQckrptPreview::MostrarRelatorio(rel.Documento(titulos_));
}

void TFrmRemessaTitPagar::btnCancelaArquivoClick()
{
    if (!conta_)
        return;
    CancelaRemessaRequest pedido;
    pedido.ContaRegistro = conta_->CT_REGISTRO;
    pedido.CodigoBanco = conta_->BC_CODIGO;
    const QString classe = QStringLiteral("TFrmCancelaRemessaTitPagar");
    ui::openForm<CancelaRemessaRequest, CancelaRemessaResult>(this, classe, pedido);
}

void TFrmRemessaTitPagar::btnGerarBorderoClick()
{
    const ListaBordero lista = MontarBordero(titulos_);
    if (lista.tiposDiferentes &&
        MessageService::question(captionDoModulo(), PerguntaTiposDiferentes()) != MessageButton::Yes)
        return;
    QDate dia;
    try {
        dia = DataPagamentoBordero(edtDataPagtoBordero->text());
    } catch (const RemessaErro& e) {
        MostrarRemessaErro(e);
        edtDataPagtoBordero->setFocus();
        return;
    }
    const QString tipo = edTipo->text().trimmed();
    const QString empresa = conta_ && !conta_->CECODEMP.isEmpty() ? conta_->CECODEMP : configuracaoEmpresa().CECODEMP;
    auto* bordero = new TfmRelBorderoMod01(this);
    bordero->ListaTitulos = lista.titulos;
    bordero->ValorTotal = lista.total;
    bordero->SubTitulo = DescricaoTipoBordero(tipo, empresa);
    bordero->EmpresaBordero = configuracaoEmpresa().EM_RAZAO;
    bordero->DataPagamento = dia;
    if (conta_) {
        bordero->NomeBanco = conta_->BC_DESCRICAO;
        bordero->AgenciaConta = RelBordero::TextoAgenciaConta(conta_->CT_AGENCIA, conta_->CT_CONTA, conta_->CT_DIG);
    }
    try {
        bordero->NumeroBordero = GravarBordero(tipo, empresa, lista.titulos);
    } catch (const db::DatabaseError& e) {
        MessageService::error(captionDoModulo(), e.message());
        return;
    }
    if (mostrarBordero)
        bordero->mostrarRelatorio = mostrarBordero;
    if (cbModelo->currentIndex() == 1)
        bordero->qrMod30Preview();
    else
        bordero->qrMod1Preview();
}

bool TFrmRemessaTitPagar::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtConta && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        spContaClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFrmRemessaTitPagar::keyPressEvent(QKeyEvent* evento)
{
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (enter && focusWidget() != btnGerar && focusWidget() != BtnSair) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace kv::finance::bankfiles
