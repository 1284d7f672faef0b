#include "nfe/forms/TfrmResgataXmlRetorno.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "nfe/TdmNfe.h"
#include "nfe/forms/TextFileFormParts.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace kv::nfe {

namespace {

const QString kCaixa = QStringLiteral("KVMARLO");
const QStringList kColunas{"NF_REGISTRO", "NF_DTAEMISSAO", "NFE_ID",   "NFE_RECIBO",
                           "NFE_PROTOCOLO", "NFE_STATUS",  "NFE_LOTE", "NFE_NOMEARQENVIO"};

QDate dataDe(const QLineEdit* e)
{
    return QDate::fromString(e->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void esperarPintando(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TfrmResgataXmlRetorno::TfrmResgataXmlRetorno(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmResgataXmlRetorno"));
    setWindowTitle(QStringLiteral("Resgata Xml Retorno"));
    auto* raiz = new QVBoxLayout(this);
    auto* datas = new QHBoxLayout;
    edtDataInicial = new QLineEdit(this);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QLineEdit(this);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QLineEdit* e : {edtDataInicial, edtDataFinal})
        e->setInputMask(QStringLiteral("99/99/9999;_"));
    datas->addWidget(new QLabel(QStringLiteral("NF Inicial"), this));
    datas->addWidget(edtDataInicial);
    datas->addWidget(new QLabel(QStringLiteral("NF Final"), this));
    datas->addWidget(edtDataFinal);
    datas->addStretch();
    raiz->addLayout(datas);
    dbgNotas = new QTableWidget(0, int(kColunas.size()), this);
    dbgNotas->setObjectName(QStringLiteral("dbgNotas"));
    dbgNotas->setHorizontalHeaderLabels({QStringLiteral("Registro"), QStringLiteral("Emissão"),
                                         QStringLiteral("ID NF-e"), QStringLiteral("Recibo"),
                                         QStringLiteral("Protocolo"), QStringLiteral("St"), QStringLiteral("Lote"),
                                         QStringLiteral("Arquivo de Envio")});
    dbgNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(dbgNotas, 1);
    gauge = new QProgressBar(this);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setValue(0);
    raiz->addWidget(gauge);
    btnOk = okExitBar(*this, *raiz, btnSair);
    connect(btnOk, &QPushButton::clicked, this, &TfrmResgataXmlRetorno::btnOkClick);
    resize(900, 480);
}

TfrmResgataXmlRetorno::~TfrmResgataXmlRetorno() = default;

void TfrmResgataXmlRetorno::mostrar(const std::vector<QVariantMap>& notas)
{
    dbgNotas->setRowCount(int(notas.size()));
    for (int r = 0; r < int(notas.size()); ++r)
        for (int c = 0; c < kColunas.size(); ++c) {
            const QVariant v = notas[size_t(r)].value(kColunas[c]);
            const QString t = v.metaType().id() == QMetaType::QDateTime
                                  ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                                  : v.toString();
            dbgNotas->setItem(r, c, new QTableWidgetItem(t));
        }
    dbgNotas->resizeColumnsToContents();
}

void TfrmResgataXmlRetorno::btnOkClick()
{
    const ResgateRetornoNfe::Datas d = ResgateRetornoNfe::ValidarDatas(edtDataInicial->text(), edtDataFinal->text());
    if (d != ResgateRetornoNfe::Datas::Validas) {
        const bool inicial = d == ResgateRetornoNfe::Datas::SemInicial;
        MessageService::information(kCaixa, inicial ? QStringLiteral("Por Favor Informe a Data Inicial!")
                                                    : QStringLiteral("Por Favor Informe a Data Final!"));
        (inicial ? edtDataInicial : edtDataFinal)->setFocus();
        return;
    }
    ResgateRetornoNfe::Opcoes o;
    o.empresa = configuracaoEmpresa().CECODEMP;
    o.pastaPrograma = ambiente.pastaPrograma;
    o.esperar = esperar ? esperar : esperarPintando;
    o.progresso = [this](int feitas, int) {
        gauge->setValue(feitas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    ResgateRetornoNfe resgate(o);
    const std::vector<QVariantMap> notas = resgate.SelecionarNotas(dataDe(edtDataInicial), dataDe(edtDataFinal));
    if (notas.empty()) {
        MessageService::information(kCaixa, QStringLiteral("Notas Não Localizadas!"));
        return;
    }
    TdmNfe* dm = modulo ? modulo : dmNfe;
    if (!dm) {
        if (!proprio_)
            proprio_ = ConfigurarNFe(o.empresa, QString(), ambiente);
        dm = proprio_.get();
    }
    mostrar(notas);
    gauge->setRange(0, int(notas.size()));
    gauge->setValue(0);
    dbgNotas->setUpdatesEnabled(false);
    std::vector<QVariantMap> pendentes;
    try {
        pendentes = resgate.Executar(dm, notas);
    } catch (const std::exception& e) {
        dbgNotas->setUpdatesEnabled(true);
        MessageService::error(kCaixa, QString::fromUtf8(e.what()));
        return;
    }
    mostrar(pendentes);
    dbgNotas->setUpdatesEnabled(true);
    MessageService::information(kCaixa, ResgateRetornoNfe::MensagemFinal(pendentes.size()));
}

TfrmRecarregarNFe::TfrmRecarregarNFe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRecarregarNFe"));
    setWindowTitle(QStringLiteral("Recarregar NFe"));
    auto* raiz = new QVBoxLayout(this);
    auto grupo = [&](const QString& titulo, const QString& nome) {
        auto* g = new QGroupBox(titulo, this);
        g->setObjectName(QStringLiteral("gb") + nome);
        auto* l = new QVBoxLayout(g);
        auto* e = new QLineEdit(g);
        e->setObjectName(nome);
        l->addWidget(e);
        raiz->addWidget(g);
        return e;
    };
    edtIdNfe = grupo(QStringLiteral("ID Nf-e"), QStringLiteral("edtIdNfe"));
    connect(edtIdNfe, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = edtIdNfe->cursorPosition();
        edtIdNfe->setText(t.toUpper());
        edtIdNfe->setCursorPosition(cursor);
    });
    edtEnvLote = grupo(QStringLiteral("Caminho onde se encontra o Env-lot.xml"), QStringLiteral("edtEnvLote"));
    edtSit = grupo(QStringLiteral("Caminho onde se encontra o -Sit.xml"), QStringLiteral("edtSit"));
    edtDestino = grupo(QStringLiteral("Caminho onde será regerado a Nfe.xml"), QStringLiteral("edtDestino"));
    btnOk = okExitBar(*this, *raiz, btnSair);
    connect(btnOk, &QPushButton::clicked, this, &TfrmRecarregarNFe::btnOkClick);
    setModulo(dmNfe);
    resize(560, 300);
}

TfrmRecarregarNFe::~TfrmRecarregarNFe() = default;

void TfrmRecarregarNFe::setModulo(TdmNfe* dm)
{
    if (!dm)
        return;
    edtEnvLote->setText(dm->DiretorioLog());
    edtSit->setText(dm->DiretorioLog());
    edtDestino->setText(dm->pastaPrograma() + dm->DiretorioXmlDestinatario());
}

void TfrmRecarregarNFe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // An id handed in by the generation form cannot be changed.
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("gbedtIdNfe")))
        g->setEnabled(edtIdNfe->text().trimmed().isEmpty());
}

void TfrmRecarregarNFe::btnOkClick()
{
    try {
        regerarXmlNfe(edtIdNfe->text(), edtEnvLote->text(), edtDestino->text(), edtSit->text());
        MessageService::information(QStringLiteral("KvGate"), QStringLiteral("Arquivo NFe gerada com sucesso."));
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), QString::fromUtf8(e.what()));
    }
}

}  // namespace kv::nfe
