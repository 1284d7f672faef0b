#include "nfe/forms/TfmConsultaNFE.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/IniRoutines.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "nfe/ExportacaoCarteira.h"
#include "nfe/NfeEmail.h"
#include "nfe/forms/FormatoData.h"
#include "nfe/forms/NfeForms.h"
#include "nfe/forms/TfrmGeraNfe.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormularioEmail.h"
#include "ui/InvoiceFormRequests.h"
#include "ui/NumberMask.h"
#include "ui/forms/FolderAndWindowRoutines.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvDBGrid.h"
#include "users/LoggedUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::nfe {

namespace {

const QString kSecao = QStringLiteral("TfmConsultaNFE");
const QString kIni = QStringLiteral("KVMARLO.INI");
const QString kMascaraValor = QStringLiteral("#,##0.00");

const QStringList kColunasNotas{"X",         "NF_NUMERO",    "NF_SERIE",  "NO_CODIGO",  "NO_DESCRICAO",
                                "NF_DTAEMISSAO", "REDUZIDO",  "RAZAO",     "NF_VLRIPI",  "NF_VLRICMS",
                                "NF_VLRTOTALNF", "NFE_ID",    "NFE_RECIBO", "NFE_PROTOCOLO", "NFE_LOTE",
                                "NFE_STATUS"};
const QStringList kColunasAgrupado{"TIPO_ES",    "NO_CODIGO",    "NO_DESCRICAO", "TOTALIPI",
                                   "TOTALICMS",  "TOTALISENTAS", "TOTALOUTRAS",  "TOTALGERAL"};
const QSet<QString> kValores{"NF_VLRIPI",  "NF_VLRICMS",   "NF_VLRTOTALNF", "TOTALIPI",  "TOTALICMS",
                             "TOTALISENTAS", "TOTALOUTRAS", "TOTALGERAL"};

QString valorTexto(const Decimal& v)
{
    return ui::formatNumber(v, kMascaraValor);
}

QString formatar(const QString& campo, const QVariant& valor)
{
    if (valor.isNull())
        return {};
    if (kValores.contains(campo.toUpper()))
        return ui::formatNumber(Decimal::fromDouble(valor.toDouble()).rounded(2), kMascaraValor);
    if (valor.metaType().id() == QMetaType::QDateTime || valor.metaType().id() == QMetaType::QDate)
        return valor.toDateTime().toString(kFormatoData);
    return valor.toString();
}

// The colours of the lists: incoming rows on grey; the text by NF-e status,
// red for a cancelled invoice; a marked row black on green; the selection
// in its own colours.
class CoresCarteira : public QStyledItemDelegate {
public:
    CoresCarteira(const db::DataSet* lista, bool principal, QObject* pai)
        : QStyledItemDelegate(pai), lista_(lista), principal_(principal)
    {
    }
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        auto valor = [&](const char* campo) {
            const int c = lista_->fieldIndex(QString::fromLatin1(campo));
            return c < 0 ? QString() : lista_->value(i.row(), c).toString().trimmed();
        };
        QColor fundo = o->palette.color(QPalette::Button);
        QColor texto = Qt::black;
        if (valor("TIPO_ES") == QLatin1String("E"))
            fundo = QColor(170, 170, 170);
        if (principal_) {
            const QString s = valor("NFE_STATUS");
            if (s == QLatin1String("S"))
                texto = Qt::blue;
            else if (s == QLatin1String("A"))
                texto = QColor(0, 128, 0);
            else if (s == QLatin1String("R"))
                texto = QColor(128, 0, 0);
            else if (s == QLatin1String("C"))
                texto = Qt::red;
            else if (s == QLatin1String("I"))
                texto = QColor(192, 192, 192);
            if (valor("NF_STATUS") == QLatin1String("2"))
                texto = Qt::red;
            if (valor("X") == QLatin1String("X")) {
                texto = Qt::black;
                fundo = QColor(0, 128, 0);
            }
        }
        if (o->state & QStyle::State_Selected) {
            texto = QColor(255, 210, 83);
            fundo = QColor(51, 102, 153);
            o->state &= ~QStyle::State_Selected;
        }
        o->backgroundBrush = fundo;
        o->palette.setColor(QPalette::Text, texto);
        // Amounts and numbers to the right, the rest to the left.
        const auto* modelo = qobject_cast<const db::DataSetModel*>(i.model());
        const QString nome = modelo ? modelo->fieldNameAt(i.column()) : QString();
        const bool numero = kValores.contains(nome.toUpper()) || nome.compare(QLatin1String("NF_NUMERO"), Qt::CaseInsensitive) == 0;
        o->displayAlignment = (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }

private:
    const db::DataSet* lista_;
    bool principal_;
};

QLineEdit* caixa(const QString& nome, const QString& mascara, int maximo, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (!mascara.isEmpty())
        e->setInputMask(mascara);
    if (maximo > 0)
        e->setMaxLength(maximo);
    return e;
}

QDate dataDaCaixa(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), kFormatoData);
}

}  // namespace

TfmConsultaNFE::TfmConsultaNFE(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmConsultaNFE"));
    setWindowTitle(QStringLiteral("Carteira de Nota Fiscal"));
    cdsNotas = new db::DataSet(this);
    cdsNotas->setObjectName(QStringLiteral("cdsNotas"));
    cdsNotas->setCachedUpdates(true);
    cdsAgrupado = new db::DataSet(this);
    cdsAgrupado->setObjectName(QStringLiteral("cdsAgrupado"));
    montarTela();

    MaEdDatasFinal->setText(QDate::currentDate().toString(kFormatoData));
    const QString emp = configuracaoEmpresa().CECODEMP;
    QString inicial = LerIni(kSecao, QStringLiteral("MaEdDatasInicial") + emp, QString(), kIni);
    if (!QDate::fromString(inicial.trimmed(), kFormatoData).isValid()) {
        const QDate hoje = QDate::currentDate();
        inicial = QDate(hoje.year(), hoje.month(), 1).toString(kFormatoData);
    }
    MaEdDatasInicial->setText(inicial);
    paginas->setCurrentIndex(0);
    for (QPushButton* b : {btnNFE, btnGeraXML, btnGeraDanfe, btnEmail})
        b->setEnabled(false);
}

TfmConsultaNFE::~TfmConsultaNFE() = default;

void TfmConsultaNFE::montarTela()
{
    auto* raiz = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    raiz->addLayout(filtros);

    auto botaoPesquisa = [this](const QString& nome) {
        auto* b = new QToolButton(this);
        b->setObjectName(nome);
        b->setText(QStringLiteral("..."));
        return b;
    };
    MaEdEmpresa = caixa(QStringLiteral("MaEdEmpresa"), QStringLiteral("9999;_"), 4, this);
    lblEmpresa = new QLabel(this);
    auto* spEmpresa = botaoPesquisa(QStringLiteral("SpEmpresa"));
    filtros->addWidget(new QLabel(QStringLiteral("Empresa"), this), 0, 0);
    filtros->addWidget(MaEdEmpresa, 0, 1);
    filtros->addWidget(spEmpresa, 0, 2);
    filtros->addWidget(lblEmpresa, 0, 3, 1, 3);

    cbCliFor = new QComboBox(this);
    cbCliFor->setObjectName(QStringLiteral("cbCliFor"));
    cbCliFor->addItems({QStringLiteral("Clientes"), QStringLiteral("Fornecedores"), QStringLiteral("Todos")});
    MaCfCodigo = caixa(QStringLiteral("MaCfCodigo"), QStringLiteral("99999;_"), 5, this);
    lblCliFor = new QLabel(this);
    auto* spCliFor = botaoPesquisa(QStringLiteral("SpCliFor"));
    filtros->addWidget(cbCliFor, 1, 0);
    filtros->addWidget(MaCfCodigo, 1, 1);
    filtros->addWidget(spCliFor, 1, 2);
    filtros->addWidget(lblCliFor, 1, 3, 1, 3);

    MaEdCFOP = caixa(QStringLiteral("MaEdCFOP"), QStringLiteral("999999;_"), 6, this);
    lblCFOP = new QLabel(this);
    auto* spCfop = botaoPesquisa(QStringLiteral("SpCFOP"));
    filtros->addWidget(new QLabel(QStringLiteral("CFOP"), this), 2, 0);
    filtros->addWidget(MaEdCFOP, 2, 1);
    filtros->addWidget(spCfop, 2, 2);
    filtros->addWidget(lblCFOP, 2, 3, 1, 3);

    edtSerie = caixa(QStringLiteral("edtSerie"), QString(), 3, this);
    MaEdDatasInicial = caixa(QStringLiteral("MaEdDatasInicial"), QStringLiteral("99/99/9999;_"), 0, this);
    MaEdDatasFinal = caixa(QStringLiteral("MaEdDatasFinal"), QStringLiteral("99/99/9999;_"), 0, this);
    filtros->addWidget(new QLabel(QStringLiteral("Série"), this), 3, 0);
    filtros->addWidget(edtSerie, 3, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Incial"), this), 3, 2);
    filtros->addWidget(MaEdDatasInicial, 3, 3);
    filtros->addWidget(new QLabel(QStringLiteral("Final"), this), 3, 4);
    filtros->addWidget(MaEdDatasFinal, 3, 5);

    auto* exibir = new QGroupBox(QStringLiteral("Exibir "), this);
    auto* le = new QVBoxLayout(exibir);
    chkNF = new QCheckBox(QStringLiteral("Saídas"), exibir);
    chkCompras = new QCheckBox(QStringLiteral("Entradas"), exibir);
    chkNFE = new QCheckBox(QStringLiteral("NF-Eletrônica"), exibir);
    chkNFCancel = new QCheckBox(QStringLiteral("NF Canceladas"), exibir);
    const std::pair<QCheckBox*, const char*> nomes[] = {
        {chkNF, "chkNF"}, {chkCompras, "chkCompras"}, {chkNFE, "chkNFE"}, {chkNFCancel, "chkNFCancel"}};
    for (const auto& [c, n] : nomes) {
        c->setObjectName(QString::fromLatin1(n));
        le->addWidget(c);
    }
    filtros->addWidget(exibir, 0, 6, 4, 1);

    auto* situa = new QGroupBox(QStringLiteral("NF-Eletrônica"), this);
    situa->setObjectName(QStringLiteral("rgSitua"));
    auto* ls = new QGridLayout(situa);
    const char* itens[] = {"Pendente", "Concluída", "Recusada", "Cancelada"};
    const QColor cores[] = {Qt::blue, QColor(0, 128, 0), QColor(128, 0, 0), Qt::red};
    for (int i = 0; i < 4; ++i) {
        rgSitua[i] = new QRadioButton(QString::fromUtf8(itens[i]), situa);
        ls->addWidget(rgSitua[i], i, 0);
        auto* legenda = new QLabel(QStringLiteral(" ") + QString::fromUtf8(itens[i]), situa);
        QPalette p = legenda->palette();
        p.setColor(QPalette::WindowText, cores[i]);
        legenda->setPalette(p);
        ls->addWidget(legenda, i, 1);
    }
    rgSitua[0]->setChecked(true);
    filtros->addWidget(situa, 0, 7, 4, 1);

    auto* acoes = new QVBoxLayout;
    chkAgrupar = new QCheckBox(QStringLiteral("Agrupar"), this);
    chkAgrupar->setObjectName(QStringLiteral("chkAgrupar"));
    chkTodos = new QCheckBox(QStringLiteral("Selecionar Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    btnConsultar = new QPushButton(QStringLiteral("Consultar"), this);
    btnConsultar->setObjectName(QStringLiteral("btnConsultar"));
    acoes->addWidget(chkAgrupar);
    acoes->addWidget(chkTodos);
    acoes->addWidget(btnConsultar);
    filtros->addLayout(acoes, 0, 8, 4, 1);

    paginas = new QStackedWidget(this);
    dbgNotas = new ui::TKvDBGrid(paginas);
    dbgNotas->setObjectName(QStringLiteral("dbgNotas"));
    dbgAgrupado = new ui::TKvDBGrid(paginas);
    dbgAgrupado->setObjectName(QStringLiteral("dbgAgrupado"));
    paginas->addWidget(dbgNotas);
    paginas->addWidget(dbgAgrupado);
    raiz->addWidget(paginas, 1);

    const std::pair<const char*, const char*> titulos[] = {
        {"X", "X"},
        {"NF_NUMERO", "Nº NF"},
        {"NF_SERIE", "Série"},
        {"NO_CODIGO", "CFOP"},
        {"NO_DESCRICAO", "Descrição do CFOP"},
        {"NF_DTAEMISSAO", "Emissão"},
        {"REDUZIDO", "Reduzido"},
        {"RAZAO", "Razão Social"},
        {"NF_VLRIPI", "Valor IPI"},
        {"NF_VLRICMS", "Valor ICMS"},
        {"NF_VLRTOTALNF", "Total NF"},
        {"NFE_ID", "ID NF-e"},
        {"NFE_RECIBO", "Recibo"},
        {"NFE_PROTOCOLO", "Protocolo"},
        {"NFE_LOTE", "Lote"},
        {"NFE_STATUS", "St"}};
    db::DataSetModel* m = dbgNotas->setDataSet(cdsNotas, kColunasNotas);
    for (const auto& [campo, titulo] : titulos)
        m->setTitle(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    m->setFormatter(formatar);
    const std::pair<const char*, const char*> titulosAgrupado[] = {
        {"TIPO_ES", "TIPO_ES"},          {"NO_CODIGO", "CFOP"},
        {"NO_DESCRICAO", "CFOP Descrição"}, {"TOTALIPI", "Total IPI"},
        {"TOTALICMS", "Total ICMS"},     {"TOTALISENTAS", "Total Isentas"},
        {"TOTALOUTRAS", "Total Outras"}, {"TOTALGERAL", "Total da Nota Fiscal"}};
    db::DataSetModel* ma = dbgAgrupado->setDataSet(cdsAgrupado, kColunasAgrupado);
    for (const auto& [campo, titulo] : titulosAgrupado)
        ma->setTitle(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    ma->setFormatter(formatar);
    auto* menu = new QMenu(this);
    for (ui::TKvDBGrid* g : {dbgNotas, dbgAgrupado}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setWordWrap(false);
        g->setCodGrid(999);
        g->setPopupMenu(menu);
        g->setAddMenu(true);
        g->setCodUsu(users::loggedUser().id());
    }
    dbgNotas->setItemDelegate(new CoresCarteira(cdsNotas, true, dbgNotas));
    dbgAgrupado->setItemDelegate(new CoresCarteira(cdsAgrupado, false, dbgAgrupado));
    const std::pair<const char*, int> larguras[] = {{"X", 24},          {"NF_NUMERO", 64},   {"NF_SERIE", 44},
                                                    {"NO_CODIGO", 56},  {"NO_DESCRICAO", 170}, {"REDUZIDO", 64},
                                                    {"RAZAO", 220},
                                                    {"NF_DTAEMISSAO", 78}, {"NF_VLRIPI", 100},  {"NF_VLRICMS", 100},
                                                    {"NF_VLRTOTALNF", 100}, {"NFE_ID", 339},  {"NFE_RECIBO", 118},
                                                    {"NFE_PROTOCOLO", 122}};
    for (const auto& [campo, largura] : larguras)
        dbgNotas->setColumnWidth(kColunasNotas.indexOf(QString::fromLatin1(campo)), largura);
    dbgAgrupado->setColumnWidth(2, 220);
    for (int c = 3; c < kColunasAgrupado.size(); ++c)
        dbgAgrupado->setColumnWidth(c, 100);
    dbgAgrupado->setColumnWidth(int(kColunasAgrupado.size()) - 1, 140);

    auto* rodape = new QGridLayout;
    auto total = [this](const QString& nome) {
        auto* l = new QLabel(QStringLiteral("0,00"), this);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        return l;
    };
    auto* entrada = new QWidget(this);
    entrada->setAutoFillBackground(true);
    QPalette cinza = entrada->palette();
    cinza.setColor(QPalette::Window, QColor(170, 170, 170));
    entrada->setPalette(cinza);
    auto* le2 = new QGridLayout(entrada);
    lblIcmsEntrada = total(QStringLiteral("lblIcmsEntrada"));
    lblIpiEntrada = total(QStringLiteral("lblIpiEntrada"));
    lblNfEntrada = total(QStringLiteral("lblNfEntrada"));
    le2->addWidget(new QLabel(QStringLiteral("Total Geral ICMS  de Entrada"), entrada), 0, 0);
    le2->addWidget(lblIcmsEntrada, 0, 1);
    le2->addWidget(new QLabel(QStringLiteral("Total Geral IPI     de Entrada"), entrada), 1, 0);
    le2->addWidget(lblIpiEntrada, 1, 1);
    le2->addWidget(new QLabel(QStringLiteral("Total Geral NF     de Entrada"), entrada), 2, 0);
    le2->addWidget(lblNfEntrada, 2, 1);
    rodape->addWidget(entrada, 0, 0, 3, 2);
    lblIcmsSaida = total(QStringLiteral("lblIcmsSaida"));
    lblIpiSaida = total(QStringLiteral("lblIpiSaida"));
    lblNfSaida = total(QStringLiteral("lblNfSaida"));
    rodape->addWidget(new QLabel(QStringLiteral("Total Geral ICMS  de Saída"), this), 0, 2);
    rodape->addWidget(lblIcmsSaida, 0, 3);
    rodape->addWidget(new QLabel(QStringLiteral("Total Geral IPI     de Saída"), this), 1, 2);
    rodape->addWidget(lblIpiSaida, 1, 3);
    rodape->addWidget(new QLabel(QStringLiteral("Total Geral NF     de Saída"), this), 2, 2);
    rodape->addWidget(lblNfSaida, 2, 3);

    auto* botoes = new QHBoxLayout;
    auto botao = [&](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnNFE = botao(QStringLiteral("NF-e"), QStringLiteral("btnNFE"));
    btnGeraXML = botao(QStringLiteral("Gerar   XML - NF-e"), QStringLiteral("btnGeraXML"));
    btnGeraDanfe = botao(QStringLiteral("Gerar Danfe - NF-e"), QStringLiteral("btnGeraDanfe"));
    btnEmail = botao(QStringLiteral("Email NF-e (lote)"), QStringLiteral("btnEmail"));
    botoes->addStretch();
    btnSair = botao(QStringLiteral("Sai&r"), QStringLiteral("btnSair"));
    rodape->addLayout(botoes, 3, 0, 1, 4);
    raiz->addLayout(rodape);

    // Every box runs the query; the situation items only while "NF-Eletrônica" is ticked.
    for (QCheckBox* c : {chkNF, chkCompras, chkNFE, chkNFCancel, chkAgrupar})
        connect(c, &QCheckBox::clicked, this, [this] { Consultar(); });
    for (QRadioButton* r : rgSitua)
        connect(r, &QRadioButton::clicked, this, [this] { Consultar(); });
    connect(chkNFE, &QCheckBox::toggled, this, [this](bool ligado) {
        for (QRadioButton* r : rgSitua)
            r->setEnabled(ligado);
    });
    connect(btnConsultar, &QPushButton::clicked, this, &TfmConsultaNFE::Consultar);
    connect(btnNFE, &QPushButton::clicked, this, &TfmConsultaNFE::btnNFEClick);
    connect(btnGeraXML, &QPushButton::clicked, this, &TfmConsultaNFE::btnGeraXMLClick);
    connect(btnGeraDanfe, &QPushButton::clicked, this, &TfmConsultaNFE::btnGeraDanfeClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfmConsultaNFE::btnEmailClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::close);
    connect(chkTodos, &QCheckBox::clicked, this, &TfmConsultaNFE::chkTodosClick);
    connect(cbCliFor, &QComboBox::currentIndexChanged, this, &TfmConsultaNFE::cbCliForChange);
    connect(MaEdEmpresa, &QLineEdit::editingFinished, this, &TfmConsultaNFE::MaEdEmpresaExit);
    connect(MaCfCodigo, &QLineEdit::editingFinished, this, &TfmConsultaNFE::MaCfCodigoExit);
    connect(MaEdCFOP, &QLineEdit::editingFinished, this, &TfmConsultaNFE::MaEdCFOPExit);
    connect(dbgNotas, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (dbgNotas->fieldNameAt(dbgNotas->horizontalHeader()->visualIndex(i.column())).toUpper() == QLatin1String("X"))
            marcar(i.row());
    });
    connect(dbgNotas, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrirNota(i.row()); });
    connect(spEmpresa, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaEmpresa(QString(), codigo, registro);
        if (!codigo.isEmpty())
            MaEdEmpresa->setText(codigo);
        MaEdEmpresa->setFocus();
        MaEdEmpresaExit();
    });
    connect(spCliFor, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        if (cbCliFor->currentIndex() == FiltroCarteiraNf::Clientes)
            ui::PesquisaClienteReduzido(QString(), codigo, configuracaoEmpresa().CECODEMP, QString(), registro);
        else
            ui::PesquisaFornecedorReduzido(QString(), codigo, configuracaoEmpresa().CECODEMP, registro);
        if (codigo.trimmed().isEmpty())
            return;
        MaCfCodigo->setText(codigo.trimmed());
        MaCfCodigoExit();
        MaCfCodigo->setFocus();
    });
    connect(spCfop, &QToolButton::clicked, this, [this] {
        QString codigo, registro;
        ui::PesquisaNaturezaOperacao(QString(), codigo, registro);
        if (!codigo.isEmpty())
            MaEdCFOP->setText(codigo.trimmed());
        MaEdCFOPExit();
    });
    for (QWidget* w : {static_cast<QWidget*>(MaEdEmpresa), static_cast<QWidget*>(MaCfCodigo),
                       static_cast<QWidget*>(MaEdCFOP), static_cast<QWidget*>(edtSerie)})
        w->installEventFilter(this);
    cbCliFor->setCurrentIndex(FiltroCarteiraNf::Todos);
    cbCliForChange();
    resize(1100, 640);
}

bool TfmConsultaNFE::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_F2) {
            const QString nome = objeto == edtSerie ? QStringLiteral("SpCFOP")
                                 : objeto == MaEdEmpresa ? QStringLiteral("SpEmpresa")
                                 : objeto == MaCfCodigo  ? QStringLiteral("SpCliFor")
                                                         : QStringLiteral("SpCFOP");
            if (auto* b = findChild<QToolButton*>(nome))
                b->click();
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfmConsultaNFE::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (mostrado_)
        return;
    mostrado_ = true;
    const QString emp = configuracaoEmpresa().CECODEMP;
    for (QCheckBox* c : {chkNF, chkNFE, chkNFCancel, chkCompras}) {
        const QSignalBlocker b(c);
        c->setChecked(LerIni(kSecao, c->objectName() + emp, QStringLiteral("N"), kIni) == QLatin1String("S"));
    }
    for (QRadioButton* r : rgSitua)
        r->setEnabled(chkNFE->isChecked());
}

void TfmConsultaNFE::closeEvent(QCloseEvent* e)
{
    cdsNotas->close();
    gravarIni();
    QDialog::closeEvent(e);
}

void TfmConsultaNFE::gravarIni()
{
    const QString emp = configuracaoEmpresa().CECODEMP;
    GravarIni(kSecao, QStringLiteral("MaEdDatasInicial") + emp, MaEdDatasInicial->text(), kIni);
    for (QCheckBox* c : {chkNF, chkNFE, chkNFCancel, chkCompras, chkAgrupar})
        GravarIni(kSecao, c->objectName() + emp, c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"), kIni);
}

int TfmConsultaNFE::situacao() const
{
    for (int i = 0; i < 4; ++i)
        if (rgSitua[i]->isChecked())
            return i;
    return 0;
}

FiltroCarteiraNf TfmConsultaNFE::filtro() const
{
    FiltroCarteiraNf f;
    f.serie = edtSerie->text();
    f.situacao = situacao();
    f.saidas = chkNF->isChecked();
    f.entradas = chkCompras->isChecked();
    f.nfe = chkNFE->isChecked();
    f.canceladas = chkNFCancel->isChecked();
    f.agrupar = chkAgrupar->isChecked();
    f.inicial = dataDaCaixa(MaEdDatasInicial);
    f.final = dataDaCaixa(MaEdDatasFinal);
    f.empresa = MaEdEmpresa->text().trimmed();
    f.parceiro = cbCliFor->currentIndex();
    f.temParceiro = !MaCfCodigo->text().trimmed().isEmpty();
    f.cfCodigo = cfCodigo_;
    f.cfop = MaEdCFOP->text().trimmed();
    return f;
}

void TfmConsultaNFE::Consultar()
{
    if (consultando_)
        return;
    consultando_ = true;
    serieFiltro_ = edtSerie->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cdsNotas->close();
    cdsAgrupado->close();
    FiltroCarteiraNf f = filtro();
    if (f.completarExibir()) {
        const QSignalBlocker a(chkNFE), b(chkNF);
        chkNFE->setChecked(true);
        chkNF->setChecked(true);
    }
    for (QRadioButton* r : rgSitua)
        r->setEnabled(chkNFE->isChecked());
    TotaisCarteiraNf t;
    try {
        const CondicoesCarteiraNf c = condicoesCarteira(f);
        if (!f.agrupar) {
            paginas->setCurrentIndex(0);
            t = totaisCarteira(f, c);
            abrirCarteira(*cdsNotas, c);
        } else {
            paginas->setCurrentIndex(1);
            abrirAgrupado(*cdsAgrupado, c);
            t = totaisAgrupados(c);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        consultando_ = false;
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
        return;
    }
    lblIcmsEntrada->setText(valorTexto(t.icmsEntrada));
    lblIpiEntrada->setText(valorTexto(t.ipiEntrada));
    lblNfEntrada->setText(valorTexto(t.nfEntrada));
    lblIcmsSaida->setText(valorTexto(t.icmsSaida));
    lblIpiSaida->setText(valorTexto(t.ipiSaida));
    lblNfSaida->setText(valorTexto(t.nfSaida));
    const BotoesCarteiraNf b = botoesCarteira(f.situacao);
    btnNFE->setEnabled(b.nfe);
    btnGeraXML->setEnabled(b.exportar);
    btnGeraDanfe->setEnabled(b.exportar);
    btnEmail->setEnabled(b.exportar);
    QApplication::restoreOverrideCursor();
    consultando_ = false;
}

void TfmConsultaNFE::marcar(int linha)
{
    if (!cdsNotas->isOpen() || linha < 0 || linha >= cdsNotas->recordCount())
        return;
    cdsNotas->setRecNo(linha + 1);
    if (cdsNotas->value(QStringLiteral("NFE_STATUS")).toString().trimmed().isEmpty())
        return;
    const bool marcada = cdsNotas->value(QStringLiteral("X")).toString() == QLatin1String("X");
    cdsNotas->edit();
    cdsNotas->setValue(QStringLiteral("X"), marcada ? QStringLiteral(" ") : QStringLiteral("X"));
    cdsNotas->post();
}

void TfmConsultaNFE::chkTodosClick()
{
    if (!cdsNotas->isOpen() || cdsNotas->isEmpty())
        return;
    const int atual = cdsNotas->recNo();
    const QString marca = chkTodos->isChecked() ? QStringLiteral("X") : QStringLiteral(" ");
    dbgNotas->setUpdatesEnabled(false);
    for (int r = 1; r <= cdsNotas->recordCount(); ++r) {
        cdsNotas->setRecNo(r);
        cdsNotas->edit();
        cdsNotas->setValue(QStringLiteral("X"), marca);
        cdsNotas->post();
    }
    cdsNotas->setRecNo(atual);
    dbgNotas->setUpdatesEnabled(true);
    dbgNotas->viewport()->update();
}

QList<int> TfmConsultaNFE::registros(bool soMarcados) const
{
    QList<int> r;
    if (!cdsNotas->isOpen())
        return r;
    const int campo = cdsNotas->fieldIndex(QStringLiteral("NF_REGISTRO"));
    const int marca = cdsNotas->fieldIndex(QStringLiteral("X"));
    for (int i = 0; i < cdsNotas->recordCount(); ++i) {
        if (soMarcados && cdsNotas->value(i, marca).toString() != QLatin1String("X"))
            continue;
        // Only outgoing invoices have an NF-e.
        if (cdsNotas->value(i, cdsNotas->fieldIndex(QStringLiteral("TIPO_ES"))).toString() != QLatin1String("S"))
            continue;
        r << cdsNotas->value(i, campo).toInt();
    }
    return r;
}

QString TfmConsultaNFE::pastaEscolhida(const QString& pergunta)
{
    if (!cdsNotas->isOpen() || cdsNotas->isEmpty())
        return {};
    QString pasta;
    if (!ui::SelecionarPasta(this, pasta, QStringLiteral("Selecione o diretório")) || pasta.trimmed().isEmpty())
        return {};
    if (MessageService::question(PegarNomeModulo(), pergunta) != MessageButton::Yes)
        return {};
    return pasta;
}

void TfmConsultaNFE::btnGeraXMLClick()
{
    const QString pasta = pastaEscolhida(QStringLiteral("Deseja realmente importar o[s] arquivo[s] XML da[s] nota[s] "
                                                        "listada[s] para o diretório selecionado?"));
    if (pasta.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoExportacao r = exportarXmlCarteira(registros(false), pasta);
    QApplication::restoreOverrideCursor();
    if (!r.erro.isEmpty())
        MessageService::error(PegarNomeModulo(), QStringLiteral("ERRO ao tentar importa Nota Fiscal.\r") + r.erro);
    else if (r.gerados > 0)
        MessageService::information(PegarNomeModulo(), mensagemExportacao(r.gerados, QStringLiteral("XML")));
}

void TfmConsultaNFE::btnGeraDanfeClick()
{
    const QString pasta = pastaEscolhida(QStringLiteral("Deseja realmente gerar DANFE[s] da[s] nota[s] listada[s] "
                                                        "para o diretório selecionado?"));
    if (pasta.isEmpty())
        return;
    std::unique_ptr<TdmNfe> dm = ConfigurarNFe(configuracaoEmpresa().CECODEMP, serieFiltro_, ambiente);
    if (!dm)
        return;
    const QStringList modelos = modelosDanfeEmpresa(configuracaoEmpresa().CECODEMP);
    dm->ModeloRetrato = modelos.value(0);
    dm->ModeloPaisagem = modelos.value(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoExportacao r = exportarDanfeCarteira(*dm, registros(false), pasta);
    QApplication::restoreOverrideCursor();
    if (!r.erro.isEmpty())
        MessageService::error(PegarNomeModulo(), QStringLiteral("ERRO ao tentar importa Nota Fiscal.\r") + r.erro);
    else if (r.gerados > 0)
        MessageService::information(PegarNomeModulo(), mensagemExportacao(r.gerados, QStringLiteral("DANFE")));
}

void TfmConsultaNFE::btnEmailClick()
{
    if (!prepararEnvioEmail())
        return;
    const QString pastaPrograma = ambiente.pastaPrograma.isEmpty() ? executableFolder() : ambiente.pastaPrograma;
    const QString pasta = QDir(pastaPrograma).filePath(QStringLiteral("NFE/EMAIL")) + QLatin1Char('/');
    QDir().mkpath(pasta);
    std::unique_ptr<TdmNfe> dm = ConfigurarNFe(configuracaoEmpresa().CECODEMP, serieFiltro_, ambiente);
    if (!dm)
        return;
    try {
        FiltroEmailCarteira f;
        f.dataInicial = MaEdDatasInicial->text();
        f.dataFinal = MaEdDatasFinal->text();
        f.parceiro = cbCliFor->currentIndex();
        f.nomeParceiro = lblCliFor->text();
        f.cfop = MaEdCFOP->text().trimmed();
        f.descricaoCfop = lblCFOP->text();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const EmailCarteira m = montarEmailCarteira(*dm, configuracaoEmpresa().CECODEMP, registros(true), f, pasta);
        QApplication::restoreOverrideCursor();
        ui::PedidoEmail p;
        p.TipoAnexo = m.anexosXml.isEmpty() && m.anexosPdf.isEmpty() ? 2 : 1;
        p.ListaAnexo1 = m.anexosXml;
        p.ListaAnexo2 = m.anexosPdf;
        p.CCo = m.cco;
        p.Assunto = m.assunto;
        p.Mensagem = m.corpo;
        ui::FormularioEmail::abrir(p);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        MessageService::error(PegarNomeModulo(), QStringLiteral("ERRO ao tentar gerar o e-mail.\r") +
                                                     QString::fromUtf8(e.what()));
    }
}

void TfmConsultaNFE::btnNFEClick()
{
    if (!cdsNotas->isOpen() || cdsNotas->isEmpty())
        return;
    const int registro = cdsNotas->value(QStringLiteral("NF_REGISTRO")).toInt();
    if (registro <= 0)
        return;
    TfrmGeraNfe f(this);
    f.setRegistro(registro);
    if (f.ProntoParaExibir())
        ModalRunner::exec(f);
}

void TfmConsultaNFE::abrirNota(int linha)
{
    if (!cdsNotas->isOpen() || linha < 0 || linha >= cdsNotas->recordCount())
        return;
    // An incoming invoice's key is no outgoing invoice's.
    if (cdsNotas->value(linha, cdsNotas->fieldIndex(QStringLiteral("TIPO_ES"))).toString() != QLatin1String("S"))
        return;
    const int registro = cdsNotas->value(linha, cdsNotas->fieldIndex(QStringLiteral("NF_REGISTRO"))).toInt();
    ui::openForm(this, kAbrirNotaSaida, ui::AbrirNotaSaidaRequest{registro});
}

void TfmConsultaNFE::MaEdEmpresaExit()
{
    const QString t = MaEdEmpresa->text().trimmed();
    if (t.isEmpty()) {
        lblEmpresa->clear();
        return;
    }
    MaEdEmpresa->setText(CompletarZeros(t, 4));
    lblEmpresa->setText(razaoEmpresa(MaEdEmpresa->text()));
}

void TfmConsultaNFE::cbCliForChange()
{
    const bool parceiro = cbCliFor->currentIndex() != FiltroCarteiraNf::Todos;
    if (!parceiro) {
        MaCfCodigo->clear();
        lblCliFor->clear();
        cfCodigo_ = 0;
    }
    MaCfCodigo->setEnabled(parceiro);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SpCliFor")))
        b->setEnabled(parceiro);
}

void TfmConsultaNFE::MaCfCodigoExit()
{
    const QString t = MaCfCodigo->text().trimmed();
    if (t.isEmpty()) {
        lblCliFor->clear();
        cfCodigo_ = 0;
        return;
    }
    if (ui::IgnorarValidacao(MaCfCodigo))
        return;
    QString chave;
    const bool cliente = cbCliFor->currentIndex() == FiltroCarteiraNf::Clientes;
    if (cliente)
        ui::PegarCodigoClientePorReduzido(t, QString(), chave);
    else
        ui::PegarCodigoFornecedorPorReduzido(t, QString(), chave);
    cfCodigo_ = chave.trimmed().toInt();
    const QString nome = razaoParceiro(cbCliFor->currentIndex(), cfCodigo_);
    lblCliFor->setText(nome);
    if (nome.isEmpty())
        MessageService::error(PegarNomeModulo(),
                              cliente ? QStringLiteral("Cliente não localizado!") : QStringLiteral("Fornecedor não localizado!"));
}

void TfmConsultaNFE::MaEdCFOPExit()
{
    const QString t = MaEdCFOP->text().trimmed();
    if (t.isEmpty()) {
        lblCFOP->clear();
        return;
    }
    MaEdCFOP->setText(completarCfop(t));
    lblCFOP->setText(descricaoCfop(t));
}

}  // namespace kv::nfe
