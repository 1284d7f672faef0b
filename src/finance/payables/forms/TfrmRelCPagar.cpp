#include "finance/payables/forms/TfrmRelCPagar.h"
#include "ui/forms/FormTeardown.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/DepartmentLookups.h"
#include "db/DatabaseError.h"
#include "finance/payables/PayableTitleLookups.h"
#include "finance/payables/PayablesCompactReport.h"
#include "finance/payables/PayablesReportLookups.h"
#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "registries/ReportLogo.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "ui/forms/TfrmListFilt.h"
#include "users/LoggedUser.h"
#include "users/TGeneralStatus.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::payables {

namespace {

using Sel = PayablesReportFilter::Selection;

const QString kModulo = QStringLiteral("KvMarlo");

template <typename W, typename... A> W* nomeado(QWidget* pai, const char* nome, A&&... args)
{
    auto* w = new W(std::forward<A>(args)..., pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QToolButton* botaoBusca(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = nomeado<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

void soDigitos(QLineEdit* e, int tamanho)
{
    e->setMaxLength(tamanho);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), e));
}

QDate lerData(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

bool vazio(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/')).remove(QLatin1Char('.'));
    return t.trimmed().isEmpty();
}

}  // namespace

TfrmRelCPagar::TfrmRelCPagar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRelCPagar"));
    setWindowTitle(QStringLiteral("Títulos a Pagar"));
    auto* raiz = new QVBoxLayout(this);
    auto* cima = new QHBoxLayout;
    raiz->addLayout(cima);

    auto* esquerda = new QVBoxLayout;
    cima->addLayout(esquerda);
    auto* tipo = new QGroupBox(QStringLiteral(" Tipo de relatório "), this);
    auto* lt = new QHBoxLayout(tipo);
    RadioButtonSimplificado =
        nomeado<QRadioButton>(tipo, "RadioButtonSimplificado", QStringLiteral("Simplificado"));
    RadioButtonCompleto = nomeado<QRadioButton>(tipo, "RadioButtonCompleto", QStringLiteral("Completo"));
    RadioButtonCompacto = nomeado<QRadioButton>(tipo, "RadioButtonCompacto", QStringLiteral("Compacto"));
    RadioButtonCompacto->setChecked(true);
    for (QRadioButton* r : {RadioButtonSimplificado, RadioButtonCompleto, RadioButtonCompacto})
        lt->addWidget(r);
    esquerda->addWidget(tipo);

    auto* ordem = new QGroupBox(QStringLiteral(" Ordenado por "), this);
    auto* lo = new QGridLayout(ordem);
    RadioButtonEmissao =
        nomeado<QRadioButton>(ordem, "RadioButtonEmissao", QStringLiteral("Data de Emissão"));
    RadioButtonVencimento =
        nomeado<QRadioButton>(ordem, "RadioButtonVencimento", QStringLiteral("Data de Vencimento"));
    RadioButtonPagamento =
        nomeado<QRadioButton>(ordem, "RadioButtonPagamento", QStringLiteral("Data de Pagamento"));
    RadioButtonDocumento =
        nomeado<QRadioButton>(ordem, "RadioButtonDocumento", QStringLiteral("Número de Registro"));
    RadioButtonVencimento->setChecked(true);
    lo->addWidget(RadioButtonEmissao, 0, 0);
    lo->addWidget(RadioButtonVencimento, 0, 1);
    lo->addWidget(RadioButtonPagamento, 1, 0);
    lo->addWidget(RadioButtonDocumento, 1, 1);
    esquerda->addWidget(ordem);

    auto* periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto* lp = new QGridLayout(periodo);
    LabelInicial = nomeado<QLabel>(periodo, "LabelInicial", QStringLiteral("Data inicial:"));
    LabelFinal = nomeado<QLabel>(periodo, "LabelFinal", QStringLiteral("Data final:"));
    MaskEditDtaIni = nomeado<QLineEdit>(periodo, "MaskEditDtaIni");
    MaskEditDtaFin = nomeado<QLineEdit>(periodo, "MaskEditDtaFin");
    for (QLineEdit* e : {MaskEditDtaIni, MaskEditDtaFin}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMinimumWidth(110);
    }
    maDocInicial = nomeado<QLineEdit>(periodo, "maDocInicial");
    maDocFinal = nomeado<QLineEdit>(periodo, "maDocFinal");
    for (QLineEdit* e : {maDocInicial, maDocFinal}) {
        soDigitos(e, 6);
        e->hide();
    }
    lp->addWidget(LabelInicial, 0, 0);
    lp->addWidget(MaskEditDtaIni, 0, 1);
    lp->addWidget(maDocInicial, 0, 2);
    lp->addWidget(LabelFinal, 1, 0);
    lp->addWidget(MaskEditDtaFin, 1, 1);
    lp->addWidget(maDocFinal, 1, 2);
    esquerda->addWidget(periodo);

    auto* opcoes = new QGroupBox(QStringLiteral(" Opções "), this);
    auto* lop = new QGridLayout(opcoes);
    CheckBoxDetalhado = nomeado<QCheckBox>(opcoes, "CheckBoxDetalhado", QStringLiteral("Detalhado"));
    CheckBoxDetalhado->setChecked(true);
    CheckBoxPagos = nomeado<QCheckBox>(opcoes, "CheckBoxPagos", QStringLiteral("Incluir títulos pagos"));
    CheckBoxAtrasados =
        nomeado<QCheckBox>(opcoes, "CheckBoxAtrasados", QStringLiteral("Incluir títulos atrasados"));
    CheckBoxDia = nomeado<QCheckBox>(opcoes, "CheckBoxDia", QStringLiteral("Totalizar por dia"));
    CheckBoxDia->setChecked(true);
    lop->addWidget(CheckBoxDetalhado, 0, 0);
    lop->addWidget(CheckBoxPagos, 0, 1);
    lop->addWidget(CheckBoxAtrasados, 1, 1);
    lop->addWidget(CheckBoxDia, 1, 0);
    esquerda->addWidget(opcoes);

    auto* resumos = new QGroupBox(QStringLiteral(" Resumos "), this);
    auto* lr = new QVBoxLayout(resumos);
    CheckBoxResTipo =
        nomeado<QCheckBox>(resumos, "CheckBoxResTipo", QStringLiteral("Resumo por tipo de pagamento"));
    CheckBoxResCusto =
        nomeado<QCheckBox>(resumos, "CheckBoxResCusto", QStringLiteral("Resumo por centro de custo"));
    CheckBoxResContas =
        nomeado<QCheckBox>(resumos, "CheckBoxResContas", QStringLiteral("Resumo por conta corrente"));
    CheckBoxResFornecedor =
        nomeado<QCheckBox>(resumos, "CheckBoxResFornecedor", QStringLiteral("Resumo por fornecedor"));
    CheckBoxResumo = nomeado<QCheckBox>(resumos, "CheckBoxResumo", QStringLiteral("Somente resumo"));
    for (QCheckBox* c :
         {CheckBoxResTipo, CheckBoxResCusto, CheckBoxResContas, CheckBoxResFornecedor, CheckBoxResumo})
        lr->addWidget(c);
    esquerda->addWidget(resumos);

    auto* direita = new QVBoxLayout;
    cima->addLayout(direita);
    auto* filtro = new QGroupBox(QStringLiteral(" Filtro "), this);
    auto* lf = new QGridLayout(filtro);
    RadioButtonSemSelecao =
        nomeado<QRadioButton>(filtro, "RadioButtonSemSelecao", QStringLiteral("Nenhuma seleção"));
    RadioButtonSemSelecao->setChecked(true);
    lf->addWidget(RadioButtonSemSelecao, 0, 0, 1, 4);
    int linha = 1;
    auto fileira = [&](QRadioButton*& radio, const char* nomeRadio, const QString& rotulo, QLineEdit*& edit,
                       const char* nomeEdit, QToolButton*& botao, const char* nomeBotao, const QString& dica,
                       QLabel*& descricao, const char* nomeDescricao) {
        radio = nomeado<QRadioButton>(filtro, nomeRadio, rotulo);
        edit = nomeado<QLineEdit>(filtro, nomeEdit);
        edit->setFixedWidth(90);
        botao = botaoBusca(filtro, nomeBotao, dica);
        descricao = nomeado<QLabel>(filtro, nomeDescricao);
        descricao->setMinimumWidth(220);
        descricao->setFrameShape(QFrame::StyledPanel);
        lf->addWidget(radio, linha, 0);
        lf->addWidget(edit, linha, 1);
        lf->addWidget(botao, linha, 2);
        lf->addWidget(descricao, linha, 3);
        ++linha;
    };
    fileira(RadioButtonFornecedor, "RadioButtonFornecedor", QStringLiteral("Fornecedor"), EditFornecedor,
            "EditFornecedor", SpFornecedor, "SpFornecedor", QStringLiteral("Localizar fornecedor (F2)"),
            StaticTextFornecedor, "StaticTextFornecedor");
    fileira(RadioButtonConta, "RadioButtonConta", QStringLiteral("Conta corrente"), EditConta, "EditConta",
            SpConta, "SpConta", QStringLiteral("Localizar conta corrente (F2)"), StaticTextConta,
            "StaticTextConta");
    fileira(RadioButtonDespesa, "RadioButtonDespesa", QStringLiteral("Despesa"), EditDespesa, "EditDespesa",
            spDespesa, "spDespesa", QStringLiteral("Localizar despesa (F2)"), StaticTextDespesa,
            "StaticTextDespesa");
    fileira(RadioButtonAtividade, "RadioButtonAtividade", QStringLiteral("Atividade"), EditAtividade,
            "EditAtividade", spAtividade, "spAtividade", QStringLiteral("Localizar atividade (F2)"),
            StaticTextAtividade, "StaticTextAtividade");
    fileira(RadioButtonDep, "RadioButtonDep", QStringLiteral("Centro de Custo"), meDep, "meDep", spDep,
            "spDep", QStringLiteral("Localizar centro de custo (F2)"), stNomDep, "stNomDep");
    soDigitos(EditConta, 5);
    EditDespesa->setInputMask(QStringLiteral("999.999;_"));
    EditAtividade->setInputMask(QStringLiteral("9999;_"));
    meDep->setInputMask(QStringLiteral("9999;_"));
    lblTipo = nomeado<QLabel>(filtro, "lblTipo", QStringLiteral("Tipo"));
    EditTipo = nomeado<QLineEdit>(filtro, "EditTipo");
    EditTipo->setFixedWidth(90);
    soDigitos(EditTipo, 4);
    SpTipo = botaoBusca(filtro, "SpTipo", QStringLiteral("Localizar tipo (F2)"));
    StaticTextTipo = nomeado<QLabel>(filtro, "StaticTextTipo");
    StaticTextTipo->setFrameShape(QFrame::StyledPanel);
    lf->addWidget(lblTipo, linha, 0);
    lf->addWidget(EditTipo, linha, 1);
    lf->addWidget(SpTipo, linha, 2);
    lf->addWidget(StaticTextTipo, linha, 3);
    direita->addWidget(filtro);

    frmEmpresa = nomeado<ui::TfrmListFilt>(this, "frmEmpresa");
    frmEmpresa->setTipPes(ui::TTipPes::Empresa);
    frmEmpresa->setTitulo(QStringLiteral("Filial"));
    direita->addWidget(frmEmpresa);
    CheckBoxAgrupamento = nomeado<QCheckBox>(this, "CheckBoxAgrupamento", QStringLiteral("Agrupar"));
    ckbCECODEMP_CC =
        nomeado<QCheckBox>(this, "ckbCECODEMP_CC", QStringLiteral("Considera relação no Centro Custo"));
    ckbCECODEMP_CC->setToolTip(
        QStringLiteral("A empresa escolhida é a empresa vinculada no cadastro de centro de custo"));
    auto* agrupar = new QHBoxLayout;
    agrupar->addWidget(CheckBoxAgrupamento);
    agrupar->addWidget(ckbCECODEMP_CC);
    direita->addLayout(agrupar);

    auto* impressora = new QGroupBox(QStringLiteral(" Configuração da Impressora "), this);
    auto* li = new QGridLayout(impressora);
    CBprinter = nomeado<QComboBox>(impressora, "CBprinter");
    CBprinter->addItems(PrinterQueues::names());
    CBprinter->setCurrentText(PrinterQueues::chosen());
    LbTipo = nomeado<QLabel>(impressora, "LbTipo");
    LbOnde = nomeado<QLabel>(impressora, "LbOnde");
    BitBtnSetup = nomeado<QPushButton>(impressora, "BitBtnSetup", QStringLiteral("Proprie&dades"));
    BitBtn4 = nomeado<QPushButton>(impressora, "BitBtn4", QStringLiteral("&Configura"));
    SpEdVias = nomeado<QSpinBox>(impressora, "SpEdVias");
    SpEdVias->setRange(1, 99);
    CBPreview = nomeado<QCheckBox>(impressora, "CBPreview", QStringLiteral("Visuali&zar impressão"));
    CBPreview->setChecked(true);
    li->addWidget(new QLabel(QStringLiteral("Nome:"), impressora), 0, 0);
    li->addWidget(CBprinter, 0, 1, 1, 2);
    li->addWidget(BitBtnSetup, 0, 3);
    li->addWidget(new QLabel(QStringLiteral("Tipo:"), impressora), 1, 0);
    li->addWidget(LbTipo, 1, 1, 1, 2);
    li->addWidget(BitBtn4, 1, 3);
    li->addWidget(new QLabel(QStringLiteral("Onde:"), impressora), 2, 0);
    li->addWidget(LbOnde, 2, 1, 1, 2);
    li->addWidget(new QLabel(QStringLiteral("Nº vias "), impressora), 3, 0);
    li->addWidget(SpEdVias, 3, 1);
    li->addWidget(CBPreview, 3, 2, 1, 2);
    raiz->addWidget(impressora);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = nomeado<QPushButton>(this, "BtnImprimir", QStringLiteral("&Imprimir"));
    BtnSair = nomeado<QPushButton>(this, "BtnSair", QStringLiteral("&Sair"));
    botoes->addWidget(BtnImprimir);
    botoes->addWidget(BtnSair);
    raiz->addLayout(botoes);
    // The clerk states the filter before the options: after the type the tab
    // order goes to the options and summaries (laid out under the period),
    // then the companies.
    QWidget* anterior = SpTipo;
    for (QWidget* w : std::initializer_list<QWidget*>{
             CheckBoxDetalhado, CheckBoxPagos, CheckBoxAtrasados, CheckBoxDia, CheckBoxResTipo,
             CheckBoxResCusto, CheckBoxResContas, CheckBoxResFornecedor, CheckBoxResumo}) {
        setTabOrder(anterior, w);
        anterior = w;
    }

    // The searches; tests put their own in.
    pesquisaFornecedor = [this] {
        QString codigo, registro;
        ui::PesquisaFornecedorReduzido(QString(), codigo, frmEmpresa->PegarTextoSelecionados(), registro);
        return std::pair<QString, int>{codigo, registro.toInt()};
    };
    pesquisaConta = [] {
        QString codigo, registro;
        ui::PesquisaContaCorrente(QString(), codigo, registro);
        return std::pair<QString, int>{codigo, registro.toInt()};
    };
    pesquisaTipo = [] {
        QString codigo, registro;
        ui::PesquisaTipo(QString(), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
        return codigo;
    };
    agora = [] { return PayablesCompactReport::horaDoServidor(); };

    for (QRadioButton* r :
         {RadioButtonSimplificado, RadioButtonCompleto, RadioButtonCompacto, RadioButtonFornecedor,
          RadioButtonConta, RadioButtonDespesa, RadioButtonAtividade, RadioButtonDep})
        connect(r, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonSimplificadoClick);
    connect(RadioButtonSemSelecao, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonSemSelecaoClick);
    connect(RadioButtonEmissao, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonEmissaoClick);
    connect(RadioButtonVencimento, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonVencimentoClick);
    connect(RadioButtonPagamento, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonPagamentoClick);
    connect(RadioButtonDocumento, &QRadioButton::clicked, this, &TfrmRelCPagar::RadioButtonDocumentoClick);
    connect(CheckBoxPagos, &QCheckBox::clicked, this, &TfrmRelCPagar::CheckBoxPagosClick);
    connect(MaskEditDtaIni, &QLineEdit::editingFinished, this, &TfrmRelCPagar::MaskEditDtaIniExit);
    connect(maDocInicial, &QLineEdit::editingFinished, this, &TfrmRelCPagar::maDocInicialExit);
    connect(SpFornecedor, &QToolButton::clicked, this, &TfrmRelCPagar::SpFornecedorClick);
    connect(EditFornecedor, &QLineEdit::editingFinished, this, &TfrmRelCPagar::EditFornecedorExit);
    connect(SpConta, &QToolButton::clicked, this, &TfrmRelCPagar::SpContaClick);
    connect(EditConta, &QLineEdit::editingFinished, this, &TfrmRelCPagar::EditContaExit);
    connect(spDespesa, &QToolButton::clicked, this, &TfrmRelCPagar::spDespesaClick);
    connect(EditDespesa, &QLineEdit::editingFinished, this, &TfrmRelCPagar::EditDespesaExit);
    connect(EditDespesa, &QLineEdit::textEdited, StaticTextDespesa, &QLabel::clear);
    connect(spAtividade, &QToolButton::clicked, this, &TfrmRelCPagar::spAtividadeClick);
    connect(EditAtividade, &QLineEdit::editingFinished, this, &TfrmRelCPagar::EditAtividadeExit);
    connect(spDep, &QToolButton::clicked, this, &TfrmRelCPagar::spDepClick);
    connect(EditAtividade, &QLineEdit::textEdited, StaticTextAtividade, &QLabel::clear);
    connect(meDep, &QLineEdit::editingFinished, this, &TfrmRelCPagar::meDepExit);
    connect(meDep, &QLineEdit::textEdited, stNomDep, &QLabel::clear);
    connect(SpTipo, &QToolButton::clicked, this, &TfrmRelCPagar::SpTipoClick);
    connect(EditTipo, &QLineEdit::editingFinished, this, &TfrmRelCPagar::EditTipoExit);
    connect(EditTipo, &QLineEdit::textEdited, StaticTextTipo, &QLabel::clear);
    connect(CBprinter, &QComboBox::currentIndexChanged, this, &TfrmRelCPagar::CBprinterChange);
    connect(BitBtnSetup, &QPushButton::clicked, this, &TfrmRelCPagar::BitBtnSetupClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TfrmRelCPagar::BitBtn4Click);
    connect(BtnImprimir, &QPushButton::clicked, this, &TfrmRelCPagar::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    for (QLineEdit* e : {EditFornecedor, EditConta, EditDespesa, EditAtividade, meDep, EditTipo})
        e->installEventFilter(this);
    CBprinterChange();
    RadioButtonSimplificadoClick();
}

TfrmRelCPagar::~TfrmRelCPagar()
{
    // The filter edits act on leaving them: a launcher deleted while shown
    // must not hear from them after its members are gone.
    ui::detachChildSignals(this);
}

void TfrmRelCPagar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

void TfrmRelCPagar::FormShow()
{
    RadioButtonSimplificadoClick();
    (RadioButtonDocumento->isChecked() ? maDocInicial : MaskEditDtaIni)->setFocus();
}

void TfrmRelCPagar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && imprimindo_) {
        cancelada_ = true;
        return;
    }
    // Enter moves to the next field.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TfrmRelCPagar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        const QList<std::pair<QObject*, QToolButton*>> pares{
            {EditFornecedor, SpFornecedor}, {EditConta, SpConta}, {EditDespesa, spDespesa},
            {EditAtividade, spAtividade},   {meDep, spDep},       {EditTipo, SpTipo}};
        for (const auto& [edit, botao] : pares)
            if (edit == watched && botao->isEnabled()) {
                botao->click();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmRelCPagar::mostrarDatas(bool datas)
{
    MaskEditDtaIni->setVisible(datas);
    MaskEditDtaFin->setVisible(datas);
    maDocInicial->setVisible(!datas);
    maDocFinal->setVisible(!datas);
    LabelInicial->setText(datas ? QStringLiteral("Data Inicial:") : QStringLiteral("Reg. Inicial:"));
    LabelFinal->setText(datas ? QStringLiteral("Data Final:") : QStringLiteral("Reg. Final:"));
}

void TfrmRelCPagar::RadioButtonSimplificadoClick()
{
    const bool compacto = RadioButtonCompacto->isChecked();
    lblTipo->setEnabled(compacto);
    CheckBoxDetalhado->setEnabled(!RadioButtonCompleto->isChecked());
    EditTipo->setEnabled(compacto);
    SpTipo->setEnabled(compacto);
    EditTipo->clear();
    tipoTag_ = 0;
    StaticTextTipo->clear();
    RadioButtonDocumento->setEnabled(compacto);
    if (!compacto) {
        // The register ordering is the compact report's alone.
        if (RadioButtonDocumento->isChecked())
            RadioButtonVencimento->setChecked(true);
        mostrarDatas(true);
        CheckBoxAtrasados->setEnabled(true);
    }
    LimparFiltros();
}

void TfrmRelCPagar::RadioButtonSemSelecaoClick()
{
    lblTipo->setEnabled(false);
    LimparFiltros();
}

void TfrmRelCPagar::LimparFiltros()
{
    const QList<std::tuple<QRadioButton*, QLineEdit*, QLabel*>> filtros{
        {RadioButtonFornecedor, EditFornecedor, StaticTextFornecedor},
        {RadioButtonConta, EditConta, StaticTextConta},
        {RadioButtonDespesa, EditDespesa, StaticTextDespesa},
        {RadioButtonDep, meDep, stNomDep}};
    for (const auto& [radio, edit, descricao] : filtros)
        if (!radio->isChecked()) {
            edit->clear();
            descricao->clear();
        }
}

void TfrmRelCPagar::RadioButtonEmissaoClick()
{
    CheckBoxPagos->setChecked(false);
    RadioButtonVencimentoClick();
}

void TfrmRelCPagar::RadioButtonVencimentoClick()
{
    mostrarDatas(true);
    CheckBoxAtrasados->setEnabled(true);
}

void TfrmRelCPagar::RadioButtonPagamentoClick()
{
    CheckBoxPagos->setChecked(true);
    RadioButtonVencimentoClick();
}

void TfrmRelCPagar::RadioButtonDocumentoClick()
{
    mostrarDatas(false);
    CheckBoxAtrasados->setChecked(false);
    CheckBoxAtrasados->setEnabled(false);
}

void TfrmRelCPagar::CheckBoxPagosClick()
{
    if (RadioButtonPagamento->isChecked())
        CheckBoxPagos->setChecked(true);
}

void TfrmRelCPagar::MaskEditDtaIniExit()
{
    if (vazio(MaskEditDtaFin))
        MaskEditDtaFin->setText(MaskEditDtaIni->text());
}

void TfrmRelCPagar::maDocInicialExit()
{
    if (!maDocInicial->text().trimmed().isEmpty())
        maDocFinal->setText(maDocInicial->text());
}

void TfrmRelCPagar::aviso(const QString& texto, QWidget* foco)
{
    MessageService::warning(kModulo, texto);
    if (foco)
        foco->setFocus();
}

bool TfrmRelCPagar::LocalizarFornecedor()
{
    const auto f = PayableTitleLookups::fornecedor(fornecedorTag_);
    if (fornecedorTag_ > 0 && f) {
        EditFornecedor->setText(f->reduzido);
        StaticTextFornecedor->setText(f->razao);
        return true;
    }
    StaticTextFornecedor->clear();
    aviso(QStringLiteral("Fornecedor não encontrado."), EditFornecedor);
    return false;
}

void TfrmRelCPagar::SpFornecedorClick()
{
    fornecedorTag_ = 0;
    const auto [codigo, chave] = pesquisaFornecedor();
    if (chave > 0) {
        EditFornecedor->setText(codigo);
        fornecedorTag_ = chave;
        LocalizarFornecedor();
    } else {
        StaticTextFornecedor->clear();
    }
}

void TfrmRelCPagar::EditFornecedorExit()
{
    fornecedorTag_ = 0;
    const QString codigo = EditFornecedor->text().trimmed();
    if (codigo.isEmpty()) {
        StaticTextFornecedor->clear();
        return;
    }
    if (const auto f = PayableTitleLookups::fornecedorPorReduzido(codigo, configuracaoEmpresa().CECODEMP))
        fornecedorTag_ = f->cfcodigo;
    LocalizarFornecedor();
}

void TfrmRelCPagar::SpContaClick()
{
    const auto [codigo, chave] = pesquisaConta();
    contaRegistro_ = chave;
    if (chave > 0) {
        EditConta->setText(codigo);
        EditContaExit();
    } else {
        StaticTextConta->clear();
    }
}

void TfrmRelCPagar::EditContaExit()
{
    const auto c = PayablesReportLookups::conta(EditConta->text());
    StaticTextConta->setText(c ? QStringLiteral("Conta: ") + c->conta + QLatin1Char('-') + c->digito
                               : QString());
}

void TfrmRelCPagar::spDespesaClick()
{
    QString codigo, registro;
    ui::PesquisaDespesa(QString(), codigo, frmEmpresa->PegarTextoSelecionados(), registro);
    if (!codigo.isEmpty()) {
        EditDespesa->setText(codigo.remove(QLatin1Char('.')));
        LocalizarDespesa();
    }
}

void TfrmRelCPagar::LocalizarDespesa()
{
    const QString codigo = EditDespesa->text().remove(QLatin1Char('.'));
    if (const auto d = PayablesReportLookups::despesa(codigo)) {
        StaticTextDespesa->setText(d->descricao);
        despesaRegistro_ = d->registro;
    } else {
        despesaRegistro_ = 0;
    }
}

void TfrmRelCPagar::EditDespesaExit()
{
    if (!vazio(EditDespesa))
        LocalizarDespesa();
}

bool TfrmRelCPagar::LocalizarAtividade()
{
    const auto a = PayablesReportLookups::atividade(EditAtividade->text());
    StaticTextAtividade->setText(a.value_or(QString()));
    return a.has_value();
}

void TfrmRelCPagar::EditAtividadeExit()
{
    const QString codigo = EditAtividade->text().trimmed();
    if (codigo.isEmpty())
        return;
    EditAtividade->setText(codigo.rightJustified(4, QLatin1Char('0')));
    if (!LocalizarAtividade())
        aviso(QStringLiteral("Atividade não encontrada."), EditAtividade);
}

void TfrmRelCPagar::spAtividadeClick()
{
    QString codigo, registro;
    ui::PesquisaAtividade(QStringLiteral("TfrmCadAtividade"), codigo, registro);
    if (!codigo.isEmpty()) {
        EditAtividade->setText(codigo);
        LocalizarAtividade();
    }
}

void TfrmRelCPagar::spDepClick()
{
    QString codigo, registro;
    ui::PesquisaDepartamento(QStringLiteral("TfrmCadDepartamentos"), codigo, QString(), registro);
    if (!codigo.isEmpty()) {
        meDep->setText(codigo);
        meDepExit();
    }
}

void TfrmRelCPagar::meDepExit()
{
    if (vazio(meDep)) {
        stNomDep->clear();
        return;
    }
    stNomDep->setText(
        DescricaoDepartamentoConfigurador(meDep->text().trimmed(), configuracaoEmpresa().CECODEMP));
}

void TfrmRelCPagar::LocalizarTipo(const QString& codigo)
{
    const auto t = codigo.trimmed().isEmpty() ? std::nullopt : PayablesReportLookups::tipo(codigo);
    if (t) {
        EditTipo->setText(t->codigo);
        tipoTag_ = t->registro;
        StaticTextTipo->setText(t->descricao);
    } else {
        EditTipo->clear();
        tipoTag_ = 0;
        StaticTextTipo->clear();
    }
}

void TfrmRelCPagar::SpTipoClick()
{
    const QString codigo = pesquisaTipo();
    EditTipo->setText(codigo);
    LocalizarTipo(codigo);
}

void TfrmRelCPagar::EditTipoExit()
{
    const QString codigo = EditTipo->text().trimmed();
    if (!codigo.isEmpty())
        EditTipo->setText(codigo.rightJustified(4, QLatin1Char('0')));
    LocalizarTipo(EditTipo->text());
}

void TfrmRelCPagar::CBprinterChange()
{
    // The chosen queue is the program's printer for this run; the system's
    // default printer is left alone.
    const QString fila = CBprinter->currentText();
    if (!fila.isEmpty())
        PrinterQueues::choose(fila);
    LbTipo->setText(QLatin1Char(' ') + fila);
    LbOnde->setText(QLatin1Char(' ') + PrinterQueues::deviceUri(fila));
}

void TfrmRelCPagar::BitBtnSetupClick()
{
    QPrinter printer;
    printer.setPrinterName(PrinterQueues::chosen());
    QPrintDialog dialogo(&printer, this);
    ModalRunner::exec(dialogo);
}

void TfrmRelCPagar::BitBtn4Click()
{
    ui::TFgaPrint::Executar();
}

std::optional<PayablesReportFilter> TfrmRelCPagar::montarFiltro()
{
    PayablesReportFilter f;
    f.tipo = RadioButtonSimplificado->isChecked() ? PayablesReportFilter::Kind::Simplificado
             : RadioButtonCompleto->isChecked()   ? PayablesReportFilter::Kind::Completo
                                                  : PayablesReportFilter::Kind::Compacto;
    f.ordem = RadioButtonEmissao->isChecked()     ? PayablesReportFilter::Order::Emissao
              : RadioButtonPagamento->isChecked() ? PayablesReportFilter::Order::Pagamento
              : RadioButtonDocumento->isChecked() ? PayablesReportFilter::Order::Registro
                                                  : PayablesReportFilter::Order::Vencimento;
    if (f.modoRegistro()) {
        if (maDocInicial->text().trimmed().isEmpty()) {
            aviso(QStringLiteral("Registro inicial inválido."), maDocInicial);
            return std::nullopt;
        }
        if (maDocFinal->text().trimmed().isEmpty()) {
            aviso(QStringLiteral("Registro final inválido."), maDocFinal);
            return std::nullopt;
        }
        f.registroInicial = maDocInicial->text().trimmed();
        f.registroFinal = maDocFinal->text().trimmed();
    } else {
        f.inicio = lerData(MaskEditDtaIni);
        if (!f.inicio.isValid()) {
            MessageService::error(kModulo, QStringLiteral("Data Inicial inválida."));
            MaskEditDtaIni->setFocus();
            return std::nullopt;
        }
        f.fim = lerData(MaskEditDtaFin);
        if (!f.fim.isValid()) {
            MessageService::error(kModulo, QStringLiteral("Data Final inválida."));
            MaskEditDtaFin->setFocus();
            return std::nullopt;
        }
    }
    f.selecao = RadioButtonFornecedor->isChecked()  ? Sel::Fornecedor
                : RadioButtonConta->isChecked()     ? Sel::Conta
                : RadioButtonDespesa->isChecked()   ? Sel::Despesa
                : RadioButtonAtividade->isChecked() ? Sel::Atividade
                : RadioButtonDep->isChecked()       ? Sel::CentroCusto
                                                    : Sel::Nenhuma;
    // Unknown codes are reported and the reports run without them.
    if (f.selecao == Sel::Fornecedor && !EditFornecedor->text().trimmed().isEmpty()) {
        const auto fo = PayableTitleLookups::fornecedorPorReduzido(EditFornecedor->text().trimmed(),
                                                                   configuracaoEmpresa().CECODEMP);
        if (fo && fo->cfcodigo == fornecedorTag_)
            f.fornecedor = fornecedorTag_;
        else if (fo)
            f.fornecedor = fornecedorTag_ = fo->cfcodigo;
        else
            aviso(QStringLiteral("Fornecedor não encontrado."), EditFornecedor);
    }
    if (f.selecao == Sel::Conta && !EditConta->text().trimmed().isEmpty()) {
        if (const auto c = PayablesReportLookups::conta(EditConta->text())) {
            f.contaRegistro = c->registro;
            f.contaCodigo = EditConta->text().trimmed();
        } else {
            aviso(QStringLiteral("Conta não encontrada."), EditConta);
        }
    }
    if (lblTipo->isEnabled() && !EditTipo->text().trimmed().isEmpty()) {
        if (const auto t = PayablesReportLookups::tipo(EditTipo->text()))
            f.tipoRegistro = t->registro;
        else
            aviso(QStringLiteral("Tipo não encontrado."), EditTipo);
    }
    if (f.selecao == Sel::Despesa) {
        const QString codigo = EditDespesa->text().remove(QLatin1Char('.'));
        f.despesaGrupo = codigo.left(3).trimmed();
        f.despesaItem = codigo.mid(3, 3).trimmed();
        f.despesaRegistro = despesaRegistro_;
    }
    if (f.selecao == Sel::Atividade)
        f.atividade = EditAtividade->text().trimmed();
    if (f.selecao == Sel::CentroCusto)
        f.centroCusto = meDep->text().trimmed();
    f.detalhado = CheckBoxDetalhado->isChecked();
    f.pagos = CheckBoxPagos->isChecked();
    f.atrasados = CheckBoxAtrasados->isChecked();
    f.porDia = CheckBoxDia->isChecked();
    f.agrupar = CheckBoxAgrupamento->isChecked();
    f.relacao = ckbCECODEMP_CC->isChecked();
    f.somenteResumo = CheckBoxResumo->isChecked();
    f.resumoTipo = CheckBoxResTipo->isChecked();
    f.resumoCusto = CheckBoxResCusto->isChecked();
    f.resumoContas = CheckBoxResContas->isChecked();
    f.resumoFornecedor = CheckBoxResFornecedor->isChecked();
    f.empresas = frmEmpresa->codigos();
    f.empresaDigitada = frmEmpresa->meText->text().trimmed();
    const auto doUsuario = users::loggedUser().empresas();
    f.todasEmpresas = doUsuario.todas;
    f.empresasDoUsuario = doUsuario.codigos;
    return f;
}

void TfrmRelCPagar::entregar(const PayablesReportRun::Saida& saida)
{
    if (CBPreview->isChecked()) {
        // Modal, so that the previews come one after another.
        ui::TFrmQckrptPreview preview(saida.documento, this);
        ModalRunner::exec(preview);
        return;
    }
    for (int via = 0; via < SpEdVias->value() && !cancelada_; ++via) {
        ui::TFrmQckrptPreview(saida.documento).imprimir();  // on the program's printer
        // A key typed meanwhile (Escape) is taken before the next copy.
        QApplication::processEvents();
    }
}

void TfrmRelCPagar::BtnImprimirClick()
{
    const std::optional<PayablesReportFilter> f = montarFiltro();
    if (!f)
        return;
    PayablesReportHeader c;
    c.empresa = configuracaoEmpresa().tituloRelatorio;
    c.usuario = users::generalStatus().UsuarioRelatorio;
    c.logo = registries::ReportLogo::carregar();
    try {
        ultimo_ = PayablesReportRun::executar(*f, c, agora(), configuracaoEmpresa().CECODEMP);
    } catch (const std::exception& e) {
        ultimo_ = {};
        MessageService::error(kModulo, QString::fromUtf8(e.what()));
        return;
    }
    for (const QString& a : ultimo_.avisos)
        MessageService::warning(kModulo, a);
    for (const MessageRequest& m : ultimo_.errosResumo)
        MessageService::show(m);
    if (!ultimo_.erro.isEmpty())
        MessageService::error(kModulo, ultimo_.erro);
    if (!ultimo_.erro.isEmpty() || !ultimo_.errosResumo.isEmpty())
        return;
    cancelada_ = false;
    imprimindo_ = !CBPreview->isChecked();
    try {
        for (const auto& s : ultimo_.saidas) {
            if (cancelada_)
                break;
            entregar(s);
        }
    } catch (const std::exception& e) {
        MessageService::error(kModulo, QString::fromUtf8(e.what()));
    }
    imprimindo_ = false;
    if (cancelada_)
        MessageService::show({MessageKind::Information,
                              kModulo,
                              QString::fromUtf8("Impressão Cancelada"),
                              {MessageButton::Ok},
                              MessageButton::Ok});
    cancelada_ = false;
}

}  // namespace kv::finance::payables
