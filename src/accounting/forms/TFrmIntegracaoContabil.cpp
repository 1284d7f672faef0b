/*
 * Runs the accounting export dialog: the user picks source companies, a target company, a period,
 * the kinds of entries and an output mode, and BtnProcessarClick packs them into one
 * EscolhasIntegracao. Preparar must accept these choices before Executar runs on them, and the
 * result then goes through a log window to the print preview. integracao_ receives this window at
 * construction; maximoTotal, inicioItem and avanco move the gauges, and the total gauge feeds the
 * timer that writes the time labels. ListBox_Empresa and ListBox2 describe the same companies and
 * must keep the same rows in the same order.
 */
#include "accounting/forms/TFrmIntegracaoContabil.h"

#include "accounting/forms/TFrmLogIntegracao.h"
#include "common/BusinessLookups.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/LocalFiscalTables.h"
#include "platform/MessageService.h"
#include "platform/Registry.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFGPpesq1.h"
#include "ui/forms/TfgaShowP.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace kv::accounting {

namespace {

// The pattern also accepts an empty text, so users of the field test for that before padding. A
// validator checks typing only: a code put in with setText bypasses it and is limited just by the
// maximum length.
QLineEdit* fiCodigo(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // Company codes are numbers: anything else would fail in the padding.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), e));
    e->setMaxLength(4);
    e->setMaximumWidth(60);
    return e;
}

QLineEdit* fiData(QWidget* pai, const char* nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    // With a mask the slashes stay in text(), so a blank field reads as "//" and not as an empty
    // string. The mask asks for digits but does not check that they form a real date.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

// Formats a duration in days as hours, minutes and seconds, rounded to the nearest second.
// 0.0421875 day is 3645 seconds and gives 01:00:45. Hours do not wrap at 24, so 1.5 days gives
// 36:00:00, and a negative duration is shown as 00:00:00.
QString fiDuracao(double dias)
{
    const qint64 segundos = std::max<qint64>(0, qint64(std::llround(dias * 86400.0)));
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

// Builds the widgets and their connections; the registry and the company tables are left to
// FormShow, at the first show. The object names matter beyond styling, since a failed Preparar
// names the field to focus by its object name.
TFrmIntegracaoContabil::TFrmIntegracaoContabil(QWidget* parent) : QDialog(parent), integracao_(this)
{
    setObjectName(QStringLiteral("FrmIntegracaoContabil"));
    setWindowTitle(QString::fromUtf8("Integração Contábil"));
    // Closing only hides the window: the object and the contents of its fields last until its
    // holder deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);

    // Items.
    auto* itens = new QGroupBox(QStringLiteral("Itens"), this);
    auto* il = new QVBoxLayout(itens);
    auto caixa = [&](const char* nome, const QString& texto, bool marcado, QWidget* pai, QBoxLayout* l) {
        auto* c = new QCheckBox(texto, pai);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcado);
        l->addWidget(c);
        return c;
    };
    ckbProvisaoFornecedor =
        caixa("ckbProvisaoFornecedor", QString::fromUtf8("Provisão - Despesas"), false, itens, il);
    ckbProvisaoCliente =
        caixa("ckbProvisaoCliente", QString::fromUtf8("Provisão - Receitas"), false, itens, il);
    ChBoBaixaFornecedor = caixa("ChBoBaixaFornecedor", QStringLiteral("Baixa - Despesas"), true, itens, il);
    ChBoBaixaCliente = caixa("ChBoBaixaCliente", QStringLiteral("Baixa - Receitas"), true, itens, il);
    ChBoBancoMov = caixa("ChBoBancoMov", QString::fromUtf8("Movimentação Bancária"), true, itens, il);
    auto* notas = new QGroupBox(QStringLiteral(" Notas... "), itens);
    auto* nl = new QHBoxLayout(notas);
    cbMercantil = caixa("cbMercantil", QStringLiteral("Mercantil"), false, notas, nl);
    cbServicos = caixa("cbServicos", QString::fromUtf8("Serviços"), false, notas, nl);
    il->addWidget(notas);
    ckbImprimirDespesa = caixa("ckbImprimirDespesa", QStringLiteral("Imprimir Despesa"), false, itens, il);
    ckbIgnorarLog = caixa("ckbIgnorarLog", QStringLiteral("Ignorar log e gerar o arquivo"), false, itens, il);
    ckbIgnorarLog->hide();
    il->addStretch();
    topo->addWidget(itens);

    // Period and companies.
    auto* meio = new QVBoxLayout;
    topo->addLayout(meio, 1);
    auto* periodo = new QGroupBox(QString::fromUtf8("Período"), this);
    auto* pl = new QHBoxLayout(periodo);
    pl->addWidget(new QLabel(QStringLiteral("Inicial:"), periodo));
    MaEdDataInicial = fiData(periodo, "MaEdDataInicial");
    pl->addWidget(MaEdDataInicial);
    pl->addWidget(new QLabel(QStringLiteral("Final:"), periodo));
    MaEdDataFinal = fiData(periodo, "MaEdDataFinal");
    pl->addWidget(MaEdDataFinal);
    pl->addStretch();
    meio->addWidget(periodo);

    auto* origem = new QGroupBox(QStringLiteral("Empresas de Origem"), this);
    auto* ol = new QGridLayout(origem);
    MaEmpresa = fiCodigo(origem, "MaEmpresa");
    auto botao = [&](const char* nome, const QString& texto, QWidget* pai) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        // A QDialog makes its buttons auto-default, and a focused one would take Enter as a click.
        // Here Enter has to reach keyPressEvent, which moves on to the next field.
        b->setAutoDefault(false);
        return b;
    };
    SpEmpresa = botao("SpEmpresa", QStringLiteral("F2"), origem);
    BitBtn5 = botao("BitBtn5", QStringLiteral("++"), origem);
    BitBtn1 = botao("BitBtn1", QStringLiteral("+"), origem);
    BitBtn2 = botao("BitBtn2", QStringLiteral("-"), origem);
    for (QPushButton* b : {SpEmpresa, BitBtn5, BitBtn1, BitBtn2})
        b->setMaximumWidth(40);
    ol->addWidget(MaEmpresa, 0, 0);
    ol->addWidget(SpEmpresa, 0, 1);
    ol->addWidget(BitBtn5, 0, 2);
    ol->addWidget(BitBtn1, 0, 3);
    ol->addWidget(BitBtn2, 0, 4);
    ListBox_Empresa = new QListWidget(origem);
    ListBox_Empresa->setObjectName(QStringLiteral("ListBox_Empresa"));
    ListBox_Empresa->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBox_Empresa->setMinimumHeight(90);
    ol->addWidget(ListBox_Empresa, 1, 0, 1, 6);
    ol->setColumnStretch(5, 1);
    // Kept hidden: it holds the bare code of each row of ListBox_Empresa, so that the run can read
    // codes without cutting them out of the displayed text.
    ListBox2 = new QListWidget(origem);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->hide();
    meio->addWidget(origem);

    auto* destino = new QGroupBox(QStringLiteral("Empresa de Destino"), this);
    auto* dl = new QHBoxLayout(destino);
    MaskEdit1 = fiCodigo(destino, "MaskEdit1");
    MaskEdit1->setText(QStringLiteral("0001"));
    SpeedButton1 = botao("SpeedButton1", QStringLiteral("F2"), destino);
    SpeedButton1->setMaximumWidth(40);
    stEmpresa = new QLabel(destino);
    stEmpresa->setObjectName(QStringLiteral("stEmpresa"));
    dl->addWidget(MaskEdit1);
    dl->addWidget(SpeedButton1);
    dl->addWidget(stEmpresa, 1);
    meio->addWidget(destino);

    // Output.
    auto* saida = new QGroupBox(QString::fromUtf8("Saída"), this);
    auto* sl = new QGridLayout(saida);
    auto radio = [&](const char* nome, const QString& texto, int linha) {
        auto* r = new QRadioButton(texto, saida);
        r->setObjectName(QString::fromLatin1(nome));
        sl->addWidget(r, linha, 0);
        // ModoEscolhido uses EdCaminhoTexto, Label7, gbLayout and gridLayout, which are created
        // further down, so no radio button may be checked before they exist. A switch emits
        // toggled twice, off for the old button and on for the new one; the test on ligado keeps
        // it to one call.
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                ModoEscolhido();
        });
        return r;
    };
    RaBuOnLine = radio("RaBuOnLine", QStringLiteral("On-Line"), 0);
    RaBuTexto = radio("RaBuTexto", QStringLiteral("Texto - Layout 1"), 1);
    RaBuTexto2 = radio("RaBuTexto2", QStringLiteral("Texto - Layout 2"), 2);
    RaBuTexto3 = radio("RaBuTexto3", QStringLiteral("Texto - Layout 3"), 3);
    rbtPlanilhaContabil = radio("rbtPlanilhaContabil", QString::fromUtf8("Planilha Contábil"), 4);
    sl->addWidget(new QLabel(QString::fromUtf8("Tipo de Integração"), saida), 0, 1);
    cmbTipoIntegracao = new QComboBox(saida);
    cmbTipoIntegracao->setObjectName(QStringLiteral("cmbTipoIntegracao"));
    cmbTipoIntegracao->addItems({QStringLiteral("Korvane"), QStringLiteral("Outros")});
    sl->addWidget(cmbTipoIntegracao, 1, 1);
    sl->addWidget(new QLabel(QStringLiteral("Identificador"), saida), 2, 1);
    edtIdentificador = new QLineEdit(saida);
    edtIdentificador->setObjectName(QStringLiteral("edtIdentificador"));
    edtIdentificador->setMaxLength(10);
    sl->addWidget(edtIdentificador, 3, 1);
    // The layout's description sits beside the output it describes, so that
    // its place costs the window no height.
    auto* saidaELayout = new QHBoxLayout;
    saidaELayout->addWidget(saida);
    meio->addLayout(saidaELayout);

    EdCaminho = new QLineEdit(this);
    EdCaminho->setObjectName(QStringLiteral("EdCaminho"));
    EdCaminho->setEnabled(false);
    Label7 = new QLabel(
        QString::fromUtf8("Diretório dos dados (O programa obtém esta informação automaticamente pelo "
                          "programa ORDALO.EXE)"),
        this);
    Label7->setObjectName(QStringLiteral("Label7"));
    EdCaminhoTexto = new QLineEdit(this);
    EdCaminhoTexto->setObjectName(QStringLiteral("EdCaminhoTexto"));
    EdCaminhoTexto->installEventFilter(this);
    raiz->addWidget(Label7);
    raiz->addWidget(EdCaminho);
    raiz->addWidget(EdCaminhoTexto);

    gbLayout = new QGroupBox(QString::fromUtf8("Descrição do layout "), this);
    gbLayout->setObjectName(QStringLiteral("gbLayout"));
    auto* gl = new QVBoxLayout(gbLayout);
    gridLayout = new QTableWidget(0, 5, gbLayout);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalHeaderLabels({QStringLiteral("Campo"), QStringLiteral("Formato"),
                                           QStringLiteral("De"), QString::fromUtf8("Até"),
                                           QStringLiteral("Tamanho")});
    gridLayout->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLayout->verticalHeader()->hide();
    gridLayout->horizontalHeader()->setStretchLastSection(true);
    gridLayout->setFixedHeight(120);
    // Beside the output its five columns show without a sideways scroll.
    gridLayout->setMinimumWidth(gridLayout->horizontalHeader()->length() +
                                gridLayout->verticalScrollBar()->sizeHint().width() +
                                2 * gridLayout->frameWidth());
    gl->addWidget(gridLayout);

    PnlProgresso = new QGroupBox(QString::fromUtf8(" Progresso da integração:"), this);
    PnlProgresso->setObjectName(QStringLiteral("PnlProgresso"));
    auto* prl = new QGridLayout(PnlProgresso);
    prl->addWidget(new QLabel(QStringLiteral("Total:"), PnlProgresso), 0, 0);
    GaTotal = new QProgressBar(PnlProgresso);
    GaTotal->setObjectName(QStringLiteral("GaTotal"));
    prl->addWidget(GaTotal, 0, 1);
    LaAtual = new QLabel(QStringLiteral("----"), PnlProgresso);
    LaAtual->setObjectName(QStringLiteral("LaAtual"));
    prl->addWidget(LaAtual, 1, 0, 1, 2);
    GaAtual = new QProgressBar(PnlProgresso);
    GaAtual->setObjectName(QStringLiteral("GaAtual"));
    prl->addWidget(GaAtual, 2, 1);
    Label13 = new QLabel(QStringLiteral("Tempo utilizado no processo: 00:00:00"), PnlProgresso);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label14 = new QLabel(QString::fromUtf8("Tempo estimado para término: 00:00:00"), PnlProgresso);
    Label14->setObjectName(QStringLiteral("Label14"));
    prl->addWidget(Label13, 3, 0, 1, 2);
    prl->addWidget(Label14, 4, 0, 1, 2);
    PnlProgresso->hide();
    // The layout description and the progress panel (never shown together:
    // the run hides the one before it shows the other) take turns in one
    // place of its own size beside the output, so the window keeps its size
    // whichever output mode is chosen; a longer layout scrolls inside its
    // grid.
    auto* vez = new QWidget(this);
    vez->setObjectName(QStringLiteral("PnlLayoutProgresso"));
    auto* vl = new QVBoxLayout(vez);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->addWidget(gbLayout);
    vl->addWidget(PnlProgresso);
    vl->addStretch();
    // Measured from the two boxes themselves, because a layout leaves hidden widgets out of its
    // size hint and PnlProgresso is hidden at this point.
    vez->setFixedHeight(std::max(gbLayout->sizeHint().height(), PnlProgresso->sizeHint().height()));
    saidaELayout->addWidget(vez, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnProcessar = botao("BtnProcessar", QStringLiteral("&Processar"), this);
    BtnFechar = botao("BtnFechar", QStringLiteral("&Fechar"), this);
    botoes->addWidget(BtnProcessar);
    botoes->addWidget(BtnFechar);
    raiz->addLayout(botoes);

    msEstTimer1 = new TmsEstTimer(this);
    msEstTimer1->setObjectName(QStringLiteral("msEstTimer1"));
    // The total gauge is the timer's row counter, so the estimate advances only as avanco moves
    // that gauge. Its minimum is 0 wherever its range is set, which lets the value be compared
    // with the maximum directly.
    msEstTimer1->OnGetCurrentCount = [this](TmsEstTimer&, int& n) {
        n = GaTotal->value() - GaTotal->minimum();
    };
    msEstTimer1->OnGetTotalCount = [this](TmsEstTimer&, int& n) { n = GaTotal->maximum(); };
    msEstTimer1->OnDisplayElapsedTime = [this](TmsEstTimer&, double d) { msEstTimer1DisplayElapsedTime(d); };
    msEstTimer1->OnDisplayEstTime = [this](TmsEstTimer&, double d) { msEstTimer1DisplayEstTime(d); };

    connect(BtnProcessar, &QPushButton::clicked, this, &TFrmIntegracaoContabil::BtnProcessarClick);
    connect(BtnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmIntegracaoContabil::BitBtn1Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFrmIntegracaoContabil::BitBtn5Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFrmIntegracaoContabil::BitBtn2Click);
    connect(SpEmpresa, &QPushButton::clicked, this, &TFrmIntegracaoContabil::SpEmpresaClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFrmIntegracaoContabil::SpeedButton1Click);
    connect(ChBoBaixaFornecedor, &QCheckBox::toggled, this,
            &TFrmIntegracaoContabil::ChBoBaixaFornecedorClick);
    MaEmpresa->installEventFilter(this);
    MaskEdit1->installEventFilter(this);

    EdCaminhoTexto->setText(configuracaoGlobal().aplicacao + QStringLiteral("Integracao.Txt"));
    // A fixed-size window: as large as its largest output mode makes it, and
    // that size whichever mode is chosen.
    QSize tamanho;
    // RaBuOnLine comes last because the last button checked stays the starting mode. Each check
    // runs ModoEscolhido, which shows and hides widgets, and activate() makes the layout take that
    // in at once instead of at a later event. The size starts invalid, so the first hint replaces
    // it; after that expandedTo keeps the larger width and the larger height separately.
    for (QRadioButton* r : {RaBuTexto, RaBuTexto2, RaBuTexto3, rbtPlanilhaContabil, RaBuOnLine}) {
        r->setChecked(true);
        raiz->activate();
        tamanho = tamanho.expandedTo(raiz->totalSizeHint());
    }
    setFixedSize(tamanho);
}

// The timer's callbacks use the gauges and labels, so it is stopped while these still exist. The
// company file call with 2 answers the one with 1 in FormShow, hence it is made only for a window
// that has been shown.
TFrmIntegracaoContabil::~TFrmIntegracaoContabil()
{
    msEstTimer1->setEnabled(false);
    if (mostrado_)
        LocalFiscalTables::instance().AbrirArquivoEmpresa(2);
}

void TFrmIntegracaoContabil::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs FormShow on the first show only, so a window hidden and shown again keeps what the user
    // entered. The flag is set beforehand, so that a show event arriving during FormShow cannot
    // start it a second time.
    if (!mostrado_) {
        mostrado_ = true;
        FormShow();
    }
}

// Fills the fields with their starting values. The data folder goes from the registry into the
// global configuration before the first company call, so that these calls find it set; if the key
// does not open, EdCaminho is still empty and so is the stored folder.
void TFrmIntegracaoContabil::FormShow()
{
    ChBoBaixaFornecedorClick();
    gbLayout->hide();
    Registry registro;
    if (registro.openKey(regkey::globalAcesso, false))
        EdCaminho->setText(registro.readString(QStringLiteral("Dados")));
    configuracaoGlobal().dados = EdCaminho->text().trimmed();
    LocalFiscalTables::instance().AbrirArquivoEmpresa(1);
    MaEmpresa->setText(configuracaoGlobal().codigo);
    // Puts the current company in the source list, as if the user had pressed the + button; when
    // it is found, this also empties MaEmpresa for the next code.
    BitBtn1Click();
    MaskEdit1->setText(configuracaoGlobal().codigo);
    ChBoBaixaFornecedor->setFocus();
    const QDate hoje = QDate::currentDate();
    // The month sits in front of a four-digit year: March 2024 gives 3 * 10000 + 2024 = 32024.
    const int mesAno = hoje.month() * 10000 + hoje.year();
    MaEdDataInicial->setText(PrimeiroDiaDoMes(mesAno));
    MaEdDataFinal->setText(UltimoDiaDoMes(mesAno));
    // Setting the text causes no loss of focus, so the exit handler is called by hand to pad the
    // code and show the company name. It also ends with the company file call with 2, so nothing
    // after it may count on the state set up above.
    MaskEdit1Exit();
    integracao_.SistemaContabil = SistemaContabilEmpresa(configuracaoGlobal().codigo);
    // A system name that is not in the list gives index -1, which leaves the box without a
    // selection and its current text empty.
    cmbTipoIntegracao->setCurrentIndex(cmbTipoIntegracao->findText(integracao_.SistemaContabil));
    integracao_.LerTipoPartida();
}

// The one place where rows are added, always to both lists, so that a row number means the same
// company in each. BitBtn2Click relies on this when it removes by row, and BtnProcessarClick when
// it reads the codes.
void TFrmIntegracaoContabil::adicionarEmpresa(const QString& codigo, const QString& razao)
{
    ListBox_Empresa->addItem(codigo + "-" + razao);
    ListBox2->addItem(codigo);
}

// An empty or unknown code changes nothing and shows no message; an unknown one stays in the field
// to be corrected. The row is built from the record found, not from the typed text.
void TFrmIntegracaoContabil::BitBtn1Click()
{
    const QString codigo = MaEmpresa->text().trimmed();
    if (codigo.isEmpty())
        return;
    const auto empresa = EmpresaDeOrigem(codigo);
    if (!empresa)
        return;
    adicionarEmpresa(empresa->codigo, empresa->razao);
    MaEmpresa->clear();
}

// Replaces the lists instead of adding to them, so companies picked one by one before are not
// repeated. Handling events after each row lets the list be drawn as it grows.
void TFrmIntegracaoContabil::BitBtn5Click()
{
    ListBox_Empresa->clear();
    ListBox2->clear();
    for (const ui::EmpresaEscolhida& e : EmpresasDeOrigem()) {
        adicionarEmpresa(e.codigo, e.razao);
        QApplication::processEvents();
    }
}

void TFrmIntegracaoContabil::BitBtn2Click()
{
    // Goes from the last row to the first because taking a row moves the later ones up. With rows
    // 1 and 2 selected, a forward loop would take row 1, find the old row 2 now at 1, and step
    // past it. takeItem hands the item over to the caller, hence the delete.
    for (int i = ListBox_Empresa->count() - 1; i >= 0; --i)
        if (ListBox_Empresa->item(i)->isSelected()) {
            delete ListBox_Empresa->takeItem(i);
            delete ListBox2->takeItem(i);
        }
    MaEmpresa->clear();
}

// Only fills the field; the company enters the list when BitBtn1Click runs. A search that ends
// without a code leaves the field as it was.
void TFrmIntegracaoContabil::SpEmpresaClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QString(), codigo, registro);
    if (!codigo.trimmed().isEmpty())
        MaEmpresa->setText(codigo.trimmed());
}

// Lets the user search for the target company. The table is dereferenced only after the call with
// 1 succeeds, and both ways out make the call with 2, so the search, the locate and the reading of
// the name all have to come before that last call.
void TFrmIntegracaoContabil::SpeedButton1Click()
{
    LocalFiscalTables& base = LocalFiscalTables::instance();
    if (!base.AbrirArquivoEmpresa(1)) {
        base.AbrirArquivoEmpresa(2);
        return;
    }
    paradox::ParadoxTable& tabela = *base.empresaPesquisa();
    const QString codigo =
        ui::TFGPpesq1::Pesquisar(tabela, QStringLiteral("CEcodemp"), QStringLiteral("Empresas"), QString(),
                                 false, QString(), QString());
    if (!codigo.trimmed().isEmpty()) {
        MaskEdit1->setText(codigo.trimmed());
        if (tabela.locate({QStringLiteral("CEcodemp")}, {codigo.trimmed()}, true))
            stEmpresa->setText(" " + tabela.text(QStringLiteral("CEnom")));
    }
    base.AbrirArquivoEmpresa(2);
}

// Pads the code to four digits, 12 becoming 0012, and leaves an empty field empty instead of
// turning it into 0000.
void TFrmIntegracaoContabil::MaEmpresaExit()
{
    const QString t = MaEmpresa->text().trimmed();
    if (!t.isEmpty())
        MaEmpresa->setText(StrZero(t.toLongLong(), 4));
}

// Pads the target code and looks up its name. The name is cleared first, so an empty or unknown
// code does not keep the name of the company before it. Padding comes before the lookup because
// locate is given the text of the field.
void TFrmIntegracaoContabil::MaskEdit1Exit()
{
    const QString t = MaskEdit1->text().trimmed();
    stEmpresa->clear();
    if (t.isEmpty())
        return;
    MaskEdit1->setText(StrZero(t.toLongLong(), 4));
    LocalFiscalTables& base = LocalFiscalTables::instance();
    if (base.AbrirArquivoEmpresa(1)) {
        paradox::ParadoxTable& tabela = *base.empresaPesquisa();
        if (tabela.locate({QStringLiteral("CEcodemp")}, {MaskEdit1->text()}, true))
            stEmpresa->setText(" " + tabela.text(QStringLiteral("CEnom")));
    }
    base.AbrirArquivoEmpresa(2);
}

// A disabled check box keeps its tick, and BtnProcessarClick reads the tick without asking whether
// the box is enabled, so the tick has to be removed here. FormShow calls this once as well,
// because the boxes got their starting state before the signal was connected.
void TFrmIntegracaoContabil::ChBoBaixaFornecedorClick()
{
    ckbImprimirDespesa->setEnabled(ChBoBaixaFornecedor->isChecked());
    if (!ckbImprimirDespesa->isEnabled())
        ckbImprimirDespesa->setChecked(false);
}

// Reads the mode from the radio buttons, while ModoEscolhido, with a capital, applies it to the
// window. OnLine is the answer for its own button and also when none is checked.
int TFrmIntegracaoContabil::modoEscolhido() const
{
    if (RaBuTexto->isChecked())
        return TextoLayout1;
    if (RaBuTexto2->isChecked())
        return TextoLayout2;
    if (RaBuTexto3->isChecked())
        return TextoLayout3;
    if (rbtPlanilhaContabil->isChecked())
        return PlanilhaContabil;
    return OnLine;
}

// Shows what the chosen mode needs. The file path can be edited in the three text layouts, is
// visible but locked for the spreadsheet, and is hidden for On-Line, where Label7 appears instead.
// The range tests and the index modo - 1 rest on the three layout modes having consecutive values,
// so a new mode must not be put between them.
void TFrmIntegracaoContabil::ModoEscolhido()
{
    const int modo = modoEscolhido();
    EdCaminhoTexto->setVisible(modo != OnLine);
    EdCaminhoTexto->setEnabled(modo >= TextoLayout1 && modo <= TextoLayout3);
    Label7->setVisible(modo == OnLine);
    if (modo >= TextoLayout1 && modo <= TextoLayout3)
        MostrarLayout(modo - 1);
    else
        gbLayout->hide();
}

void TFrmIntegracaoContabil::MostrarLayout(int indice)
{
    const QList<CampoLayout> campos = DescricaoLayout(indice);
    gridLayout->setRowCount(0);
    // The grid is reused, and the layout with index 2 hides these columns, so they are brought
    // back before each fill.
    for (int c = 2; c <= 4; ++c)
        gridLayout->setColumnHidden(c, false);
    for (const CampoLayout& f : campos) {
        const int linha = gridLayout->rowCount();
        gridLayout->insertRow(linha);
        const QStringList valores{f.campo.left(20), f.formato.left(20), QString::number(f.de),
                                  QString::number(f.ate), QString::number(f.tamanho)};
        for (int c = 0; c < valores.size(); ++c)
            gridLayout->setItem(linha, c, new QTableWidgetItem(valores[c]));
    }
    // For this layout only the field name and its format are shown; the positions and the size are
    // filled in but stay hidden.
    if (indice == 2)
        for (int c = 2; c <= 4; ++c)
            gridLayout->setColumnHidden(c, true);
    // Puts the current cell on the first row, so that a layout chosen after a scrolled one starts
    // at its top.
    if (gridLayout->rowCount() > 0)
        gridLayout->setCurrentCell(0, 0);
    gbLayout->show();
}

// Tells whether the output path may be used: it must not be empty, and an existing file needs a
// Yes before it counts as accepted, any other answer being a refusal. On false the focus has gone
// back to the field. The file itself is neither opened nor changed here.
bool TFrmIntegracaoContabil::EdCaminhoTextoExit()
{
    const QString nome = EdCaminhoTexto->text().trimmed();
    if (nome.isEmpty()) {
        MessageService::warning(PegarNomeModulo(), QString::fromUtf8("É necessário informar um arquivo."));
        EdCaminhoTexto->setFocus();
        return false;
    }
    if (QFileInfo::exists(nome) &&
        MessageService::question(PegarNomeModulo(),
                                 QString::fromUtf8("O arquivo informado já existe. Deseja sobrepor?")) !=
            MessageButton::Yes) {
        EdCaminhoTexto->setFocus();
        return false;
    }
    return true;
}

// Stands in for exit handlers on the three watched fields and gives MaskEdit1 its F2 search. Focus
// events are passed on after the handler has run, since the line edit needs them itself; only the
// F2 key is consumed.
bool TFrmIntegracaoContabil::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        // A box or a popup taking the focus is no leaving of the field.
        const bool saiu = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
        if (saiu && watched == MaEmpresa)
            MaEmpresaExit();
        else if (saiu && watched == MaskEdit1)
            MaskEdit1Exit();
        else if (saiu && watched == EdCaminhoTexto && EdCaminhoTexto->isVisible() && !integracao_.rodando())
            QTimer::singleShot(0, this, [this] { EdCaminhoTextoExit(); });
    } else if (event->type() == QEvent::KeyPress && watched == MaskEdit1 &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        SpeedButton1Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TFrmIntegracaoContabil::keyPressEvent(QKeyEvent* event)
{
    // Enter is kept from QDialog, which would press its default button, and moves to the next
    // field instead. Escape is dropped below because QDialog would take it as a rejection and
    // close the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TFrmIntegracaoContabil::closeEvent(QCloseEvent* event)
{
    // The run uses the window to its end: closing waits for it.
    if (integracao_.rodando()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TFrmIntegracaoContabil::msEstTimer1DisplayElapsedTime(double dias)
{
    Label13->setText("Tempo utilizado no processo: " + fiDuracao(dias));
    // Kept for msEstTimer1DisplayEstTime: a tick reports the elapsed time before the estimate, so
    // both values belong to the same tick.
    TempoDecorrido = dias;
}

// The timer estimates the whole job, so the elapsed part is taken off to get the time left. With
// 250 of 1000 rows done after 60 seconds the estimate is 240 seconds and the label shows 00:03:00.
// Before the first row the estimate is 0 and the difference negative, which fiDuracao shows as
// 00:00:00.
void TFrmIntegracaoContabil::msEstTimer1DisplayEstTime(double dias)
{
    Label14->setText(QString::fromUtf8("Tempo estimado para término: ") + fiDuracao(dias - TempoDecorrido));
}

void TFrmIntegracaoContabil::maximoTotal(int maximo)
{
    // An empty gauge stays still (a range of 0 would show it busy); with no
    // row done the estimate is 0 whatever the total.
    GaTotal->setRange(0, std::max(maximo, 1));
    GaTotal->setValue(0);
    // Enabling the timer records the start time. A further call while it is enabled resets the
    // gauge but not that time, since setEnabled ignores an unchanged value.
    msEstTimer1->setEnabled(true);
}

// Restarts the gauge of the current item only; the total gauge is left alone and goes on adding up
// over the items.
void TFrmIntegracaoContabil::inicioItem(const QString& nome, int maximo)
{
    LaAtual->setText(nome);
    GaAtual->setRange(0, std::max(maximo, 1));
    GaAtual->setValue(0);
}

// Counts one row on both gauges. Rows beyond the announced maximum leave a gauge full.
void TFrmIntegracaoContabil::avanco()
{
    if (GaAtual->value() < GaAtual->maximum())
        GaAtual->setValue(GaAtual->value() + 1);
    if (GaTotal->value() < GaTotal->maximum())
        GaTotal->setValue(GaTotal->value() + 1);
    // The run is called from a click handler and holds the GUI thread, so the timer's ticks and
    // the repainting get their turn only when events are handled here.
    processarEventos();
}

void TFrmIntegracaoContabil::processarEventos()
{
    QApplication::processEvents();
}

// Takes one run from confirmation to the last error message. The check on rodando() refuses a
// second start, which is possible because events are handled while the first run is still inside
// this method.
void TFrmIntegracaoContabil::BtnProcessarClick()
{
    if (integracao_.rodando())
        return;
    if (MessageService::show({MessageKind::Question,
                              PegarNomeModulo(),
                              QStringLiteral("Confirma o processamento?"),
                              {MessageButton::Yes, MessageButton::No},
                              MessageButton::No}) != MessageButton::Yes)
        return;
    // The choices are copied before the run, because the fields stay editable while events are
    // handled.
    EscolhasIntegracao e;
    e.dataInicial = MaEdDataInicial->text();
    e.dataFinal = MaEdDataFinal->text();
    for (int i = 0; i < ListBox2->count(); ++i)
        e.empresas << ListBox2->item(i)->text();
    e.destino = MaskEdit1->text();
    e.nomeDestino = stEmpresa->text();
    e.modo = modoEscolhido();
    // On-Line output works with one system only, so the box is switched to it before its text is
    // read; the new selection stays after the run.
    if (e.modo == OnLine)
        cmbTipoIntegracao->setCurrentIndex(cmbTipoIntegracao->findText(QStringLiteral("Korvane")));
    e.tipo = cmbTipoIntegracao->currentText();
    e.provisaoFornecedor = ckbProvisaoFornecedor->isChecked();
    e.provisaoCliente = ckbProvisaoCliente->isChecked();
    e.baixaFornecedor = ChBoBaixaFornecedor->isChecked();
    e.baixaCliente = ChBoBaixaCliente->isChecked();
    e.bancoMov = ChBoBancoMov->isChecked();
    e.mercantil = cbMercantil->isChecked();
    e.imprimirDespesa = ckbImprimirDespesa->isChecked();
    e.identificador = edtIdentificador->text();
    e.caminhoDados = EdCaminho->text();
    e.caminhoTexto = EdCaminhoTexto->text().trimmed();

    const auto falha = integracao_.Preparar(e);
    // This failure is recognised by its text, so the wording here must stay equal to the one
    // Preparar uses. It is answered before the layout description is hidden, while the other
    // failures hide it first.
    if (falha && falha->mensagem == QString::fromUtf8("Empresa destino inválida.")) {
        MessageService::error(PegarNomeModulo(), falha->mensagem);
        MaskEdit1->setFocus();
        return;
    }
    gbLayout->hide();
    if (falha) {
        MessageService::error(PegarNomeModulo(), falha->mensagem);
        // foco is the object name of the field at fault. An empty name could match an unrelated
        // child, hence the second test; an unknown name just leaves the focus where it is.
        if (QWidget* foco = findChild<QWidget*>(falha->foco); foco && !falha->foco.isEmpty())
            foco->setFocus();
        return;
    }

    BtnProcessar->setEnabled(false);
    // Each run gets a fresh log window, used here as a store of lines: it is filled after the run,
    // read by mostrarLog and then released.
    frmLog_ = std::make_unique<TFrmLogIntegracao>();
    frmLog_->RiEdLog->clear();
    // Clears the values of an earlier run; the real ranges come with maximoTotal and inicioItem.
    for (QProgressBar* g : {GaTotal, GaAtual}) {
        g->setRange(0, 1);
        g->setValue(0);
    }
    // Override cursors are stacked, so this call needs exactly one restoreOverrideCursor after the
    // run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PnlProgresso->show();
    // Draws the panel at once, because control does not return to the event loop before the run
    // starts.
    PnlProgresso->repaint();
    const ResultadoIntegracao r = integracao_.Executar();
    // Stopped before events are handled again, so that no late tick alters the final times.
    msEstTimer1->setEnabled(false);
    BtnProcessar->setEnabled(true);
    QApplication::restoreOverrideCursor();
    QApplication::processEvents();
    for (const QString& l : r.log)
        frmLog_->adicionarLinha(l);
    for (const QString& l : r.linhasPlanilha)
        frmLog_->edtPlanilhaContabil->appendPlainText(l);
    // Must come before the reset of frmLog_, whose lines it prints.
    mostrarLog(r);
    PnlProgresso->hide();
    frmLog_.reset();
    // Errors come after the log, so the lines gathered up to a failure can still be seen. The two
    // are independent, and one run may show both.
    if (!r.erro.isEmpty())
        MessageService::error(PegarNomeModulo(), r.erro);
    if (!r.erroArquivo.isEmpty())
        MessageService::error(PegarNomeModulo(), QString::fromUtf8("Não foi possível gravar o arquivo ") +
                                                     e.caminhoTexto + ".\n" + r.erroArquivo);
}

// Prints the result and opens the preview: spreadsheet lines without asking, the ordinary log only
// after a Yes. An exception ends here as a message, so that BtnProcessarClick still hides the
// progress panel, releases the log window and reports the errors of the run.
void TFrmIntegracaoContabil::mostrarLog(const ResultadoIntegracao& r)
{
    try {
        if (r.planilha) {
            const Impressao i = ImprimirArquivo(true, frmLog_->linhasPlanilha(), r.falhas);
            ui::VisualizarImpressao(i.arquivo, i.linhas);
            return;
        }
        if (MessageService::show({MessageKind::Information,
                                  PegarNomeModulo(),
                                  QStringLiteral("Integração efetuada. Deseja visualizar o log?"),
                                  {MessageButton::Yes, MessageButton::No},
                                  MessageButton::Yes}) != MessageButton::Yes)
            return;
        // An empty log gets one line naming the period, so the printout says that there was no
        // movement instead of coming out blank.
        if (frmLog_->linhas().isEmpty())
            frmLog_->adicionarLinha(LinhaSemMovimento(MaEdDataInicial->text(), MaEdDataFinal->text()));
        const Impressao i = ImprimirArquivo(false, frmLog_->linhas(), r.falhas);
        ui::VisualizarImpressao(i.arquivo, i.linhas);
    } catch (const std::exception& ex) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(ex.what()));
    }
}

}  // namespace kv::accounting
