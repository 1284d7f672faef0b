#include "invoicing/forms/TFrmCancelamentoNFSaida.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/forms/InvoicingIni.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/RegisterForms.h"
#include "ui/forms/SearchPresetRunner.h"
#include "users/TDadosUsuario.h"

#include <QButtonGroup>
#include <QFormLayout>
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

namespace kv::invoicing {

namespace {

QLineEdit* numero(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(6);
    e->setInputMask(QStringLiteral("999999;_"));
    e->setFixedWidth(80);
    return e;
}

QLineEdit* serie(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaxLength(4);
    e->setFixedWidth(50);
    return e;
}

QString digitado(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char('_'));
    return t.trimmed();
}

}  // namespace

TFrmCancelamentoNFSaida* TFrmCancelamentoNFSaida::CreateOrigem(QWidget* owner, const QString& origem,
                                                               TdmNotaSaida* dm)
{
    return new TFrmCancelamentoNFSaida(owner, origem, dm);
}

TFrmCancelamentoNFSaida::TFrmCancelamentoNFSaida(QWidget* owner, const QString& origem, TdmNotaSaida* dm)
    : QDialog(owner), Origem(origem)
{
    setObjectName(QStringLiteral("FrmCancelamentoNFSaida"));
    setWindowTitle(QStringLiteral("Cancelamento de Nota Fiscal de Saída"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* topo = new QGroupBox(this);
    auto* gTopo = new QGridLayout(topo);
    MaSerie = serie(topo, QStringLiteral("MaSerie"));
    MaCancelada = numero(topo, QStringLiteral("MaCancelada"));
    SpNf_Registro = new QToolButton(topo);
    SpNf_Registro->setObjectName(QStringLiteral("SpNf_Registro"));
    SpNf_Registro->setText(QStringLiteral("..."));
    SpNf_Registro->setToolTip(QStringLiteral("Pesquisar (F2)"));
    gTopo->addWidget(new QLabel(QStringLiteral("Nota Fiscal a ser CANCELADA......."), topo), 1, 0);
    gTopo->addWidget(new QLabel(QStringLiteral("Série"), topo), 0, 1);
    gTopo->addWidget(new QLabel(QStringLiteral("Número"), topo), 0, 2);
    gTopo->addWidget(MaSerie, 1, 1);
    gTopo->addWidget(MaCancelada, 1, 2);
    gTopo->addWidget(SpNf_Registro, 1, 3);

    RaForma = new QGroupBox(QStringLiteral(" Forma de Cancelamento "), this);
    RaForma->setObjectName(QStringLiteral("RaForma"));
    RaForma->setFocusPolicy(Qt::StrongFocus);
    auto* vForma = new QVBoxLayout(RaForma);
    forma01 = new QRadioButton(QStringLiteral("01 - Cancelamento de Nota Fiscal"), RaForma);
    forma02 = new QRadioButton(QStringLiteral("02 - Cancelamento / Gerar uma nova Nota Fiscal"), RaForma);
    forma01->setChecked(true);
    vForma->addWidget(forma01);
    vForma->addWidget(forma02);

    auto* gerada = new QGroupBox(this);
    auto* gGerada = new QGridLayout(gerada);
    MaSerieCancel = serie(gerada, QStringLiteral("MaSerieCancel"));
    MaGerada = numero(gerada, QStringLiteral("MaGerada"));
    gGerada->addWidget(new QLabel(QStringLiteral("Nota Fiscal a ser GERADA................."), gerada), 1, 0);
    gGerada->addWidget(new QLabel(QStringLiteral("Série"), gerada), 0, 1);
    gGerada->addWidget(new QLabel(QStringLiteral("Número"), gerada), 0, 2);
    gGerada->addWidget(MaSerieCancel, 1, 1);
    gGerada->addWidget(MaGerada, 1, 2);
    gGerada->setColumnStretch(3, 1);
    gTopo->setColumnStretch(4, 1);

    auto* motivo = new QGroupBox(QStringLiteral("Motivo de Cancelamento"), this);
    auto* hMotivo = new QHBoxLayout(motivo);
    edtCancelada = new QLineEdit(motivo);
    edtCancelada->setObjectName(QStringLiteral("edtCancelada"));
    edtCancelada->setMaxLength(40);
    hMotivo->addWidget(edtCancelada);

    BtnGravar = new QPushButton(QStringLiteral("&Cancelar Nota Fiscal"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtnSair->setObjectName(QStringLiteral("BtnSair"));
    BtnGravar->setAutoDefault(false);
    BtnSair->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtnGravar);
    botoes->addWidget(BtnSair);

    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(topo);
    corpo->addWidget(RaForma);
    corpo->addWidget(gerada);
    corpo->addWidget(motivo);
    corpo->addLayout(botoes);

    connect(BtnGravar, &QPushButton::clicked, this, &TFrmCancelamentoNFSaida::BtnGravarClick);
    connect(BtnSair, &QPushButton::clicked, this, &TFrmCancelamentoNFSaida::BtnSairClick);
    connect(SpNf_Registro, &QToolButton::clicked, this, &TFrmCancelamentoNFSaida::SpNf_RegistroClick);
    connect(MaCancelada, &QLineEdit::editingFinished, this, &TFrmCancelamentoNFSaida::MaCanceladaExit);
    // A series or number typed anew is no longer the invoice the search or
    // the caller chose: its kind is that of the invoice typed.
    for (QLineEdit* e : {MaSerie, MaCancelada})
        connect(e, &QLineEdit::textEdited, this, [this] { TipoNota.clear(); });
    connect(MaSerie, &QLineEdit::editingFinished, this, &TFrmCancelamentoNFSaida::MaSerieExit);
    connect(forma01, &QRadioButton::clicked, this, &TFrmCancelamentoNFSaida::RaFormaExit);
    connect(forma02, &QRadioButton::clicked, this, &TFrmCancelamentoNFSaida::RaFormaExit);
    connect(MaGerada, &QLineEdit::editingFinished, this, &TFrmCancelamentoNFSaida::MaGeradaExit);
    connect(MaSerieCancel, &QLineEdit::editingFinished, this, &TFrmCancelamentoNFSaida::MaGeradaExit);
    MaCancelada->installEventFilter(this);
    MaGerada->installEventFilter(this);
    MaSerieCancel->installEventFilter(this);

    if (Origem == QLatin1String("NF") && dm) {
        dm_ = dm;
    } else {
        const QString ultima =
            LerIni(QStringLiteral("NotaSaidaMercantil"), QStringLiteral("Serie"), QString(), kIni);
        MaSerie->setText(ultima);
        MaSerieCancel->setText(ultima);
        proprio_ = std::make_unique<TdmNotaSaida>();
        dm_ = proprio_.get();
    }
}

TFrmCancelamentoNFSaida::~TFrmCancelamentoNFSaida() = default;

void TFrmCancelamentoNFSaida::registrar()
{
    ui::RegisterForms::addEntryPoint<TFrmCancelamentoNFSaida>(
        QStringLiteral("FrmCancelamentoNFSaida"),
        [](const ui::MenuRights&) { return TFrmCancelamentoNFSaida::CreateOrigem(nullptr, QString()); });
}

void TFrmCancelamentoNFSaida::applyRequest(const Request& pedido)
{
    Origem = pedido.Origem;
    QString serie = pedido.Serie.trimmed();
    QString numero = pedido.Numero > 0 ? QString::number(pedido.Numero) : QString();
    QString tipo = pedido.Tipo.trimmed();
    // The caller's data module stays with the caller: the invoice is read
    // again by its key here.
    if (pedido.Registro > 0) {
        try {
            if (const auto nota = NotaPorRegistro(pedido.Registro)) {
                serie = nota->serie.trimmed();
                numero = nota->numero.trimmed();
                tipo = nota->tipo.trimmed();
            }
        } catch (const std::exception& e) {
            MessageService::error(configuracaoEmpresa().caption, QString::fromUtf8(e.what()));
        }
    }
    MaSerie->setText(serie);
    MaSerieCancel->setText(serie);
    MaCancelada->setText(NumeroSeisDigitos(numero));
    TipoNota = tipo;
    if (Origem == QLatin1String("NF")) {
        MaSerie->setEnabled(false);
        MaCancelada->setEnabled(false);
        SpNf_Registro->setEnabled(false);
    }
}

QString TFrmCancelamentoNFSaida::ProximaNota() const
{
    return NumeroSeisDigitos(QString::number(
        ProximaNotaCancelamento(configuracaoEmpresa().CECODEMP, TipoNota, MaSerieCancel->text().trimmed())));
}

void TFrmCancelamentoNFSaida::limpar()
{
    MaSerie->clear();
    MaCancelada->clear();
    MaSerieCancel->clear();
    MaGerada->clear();
    forma01->setChecked(true);
    RaForma->setFocus();
}

void TFrmCancelamentoNFSaida::BtnGravarClick()
{
    PedidoCancelamento p;
    p.empresa = configuracaoEmpresa().CECODEMP;
    p.serie = MaSerie->text().trimmed();
    p.numero = digitado(MaCancelada);
    p.tipo = TipoNota;
    p.forma = forma02->isChecked() ? FormaCancelamento::GerarNova : FormaCancelamento::Cancelar;
    p.numeroGerado = digitado(MaGerada);
    p.motivo = edtCancelada->text();
    p.usuario = users::dadosUsuario().Usuario;
    const ResultadoCancelamento r = CancelarNotaSaida(p);
    if (r.focoNaForma)
        RaForma->setFocus();
    if (!r.cancelada)
        return;
    resultado_ = {true, r.registro, r.novoRegistro};
    // The caller's module shows the invoice it holds as it now is.
    if (Origem == QLatin1String("NF") && dm_->registroNota() == r.registro)
        dm_->LocalizarRegistro(r.registro);
    limpar();
    if (!SpNf_Registro->isEnabled())
        close();
}

void TFrmCancelamentoNFSaida::BtnSairClick()
{
    close();
}

void TFrmCancelamentoNFSaida::SpNf_RegistroClick()
{
    const QString s = MaSerie->text().trimmed();
    if (!s.isEmpty())
        GravarIni(QStringLiteral("TSearchQuery"), QStringLiteral("vw_Nota_SaidaXX"), s, kIni);
    QString codigo;
    QString registro;
    ui::PesquisaNotaSaida(QStringLiteral("TFrmCancelamentoNFSaida"), codigo, QString(), registro);
    const int chave = codigoDigitado(registro);
    if (chave <= 0)
        return;
    const auto nota = NotaPorRegistro(chave);
    if (!nota)
        return;
    MaSerie->setText(nota->serie);
    MaCancelada->setText(NumeroSeisDigitos(nota->numero));
    TipoNota = nota->tipo;
}

void TFrmCancelamentoNFSaida::MaCanceladaExit()
{
    MaCancelada->setText(NumeroSeisDigitos(digitado(MaCancelada)));
    if (!SeriesConfiguradas(configuracaoEmpresa().CECODEMP).contains(MaSerie->text().trimmed())) {
        MaSerie->clear();
        MaCancelada->clear();
        return;
    }
    if (TipoNota.trimmed().isEmpty()) {
        const QStringList tipos =
            TiposDaNota(configuracaoEmpresa().CECODEMP, MaSerie->text().trimmed(), MaCancelada->text());
        if (tipos.size() == 1)
            TipoNota = tipos.first();
    }
}

void TFrmCancelamentoNFSaida::MaSerieExit()
{
    const QString s = MaSerie->text().trimmed();
    if (s.isEmpty() || SeriesConfiguradas(configuracaoEmpresa().CECODEMP).contains(s))
        return;
    MessageService::error(QStringLiteral("Supervisor"), QStringLiteral("Série Inválida!!!"));
    MaSerie->clear();
}

void TFrmCancelamentoNFSaida::RaFormaExit()
{
    if (forma02->isChecked()) {
        MaSerieCancel->setText(MaSerie->text().trimmed());
        MaGerada->setText(ProximaNota());
    } else {
        MaGerada->clear();
    }
}

void TFrmCancelamentoNFSaida::MaGeradaExit()
{
    MaGerada->setText(NumeroSeisDigitos(digitado(MaGerada)));
}

bool TFrmCancelamentoNFSaida::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == MaCancelada &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && SpNf_Registro->isEnabled()) {
        SpNf_RegistroClick();
        return true;
    }
    // Entering the new number or series proposes it again for the way chosen.
    if (event->type() == QEvent::FocusIn && (watched == MaGerada || watched == MaSerieCancel))
        RaFormaExit();
    return QDialog::eventFilter(watched, event);
}

void TFrmCancelamentoNFSaida::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        kv::ui::avancarCampo(this);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace kv::invoicing
