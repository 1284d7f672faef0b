#include "nfe/forms/TfrmGeraNfe.h"

#include "nfe/NfeStates.h"
#include "nfe/forms/NfeForms.h"
#include "nfe/forms/TfrmCadInutilizarNF.h"
#include "nfe/forms/TfrmNotaSaidaCCe.h"
#include "nfe/forms/TfrmResgataXmlRetorno.h"

#include "ui_TfrmGeraNfe.h"

#include "common/ConfiguracaoEmpresa.h"
#include "platform/gui/ModalRunner.h"
#include "ui/FormularioEmail.h"
#include "ui/forms/EscolherMotivoCancelamento.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/TDadosUsuario.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QTimer>

namespace kv::nfe {

namespace {

// Waits without freezing the window: the events go on while the timer runs.
void esperarSemBloquear(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TfrmGeraNfe::TfrmGeraNfe(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmGeraNfe>())
{
    ui_->setupUi(this);
    resize(width(), 550);
    ui_->dbgNfe->setColumnCount(5);
    ui_->dbgNfe->setHorizontalHeaderLabels({QStringLiteral("Nº Nota Fiscal"), QStringLiteral("Série"),
                                            QStringLiteral("Emissão"), QStringLiteral("ID NF-e"),
                                            QStringLiteral("NF-e Recibo")});
    ui_->dbgNfe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui_->dbgNfe->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui_->dbgNfe->verticalHeader()->hide();
    ui_->dbgNfe->horizontalHeader()->setStretchLastSection(true);

    opcoesBase.empresa = configuracaoEmpresa().CECODEMP;
    opcoesBase.usuario = users::dadosUsuario().Usuario;
    opcoesBase.esperar = esperarSemBloquear;
    opcoesBase.escolherArquivoLote = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Xml (*.xml)"));
    };
    opcoesBase.pedirJustificativa = [this]() -> std::optional<QString> {
        bool ok = false;
        const QString t = QInputDialog::getText(
            this, QStringLiteral("NFe"),
            QStringLiteral("Insira a justificativa para o cancelamento da NF-e (min. 15 caracteres)"), QLineEdit::Normal,
            QString(), &ok);
        return ok ? std::optional<QString>(t) : std::nullopt;
    };
    opcoesBase.cancelarNotaFiscal = [this](const NotaNfe& nota) {
        // The paper invoice's cancellation form belongs to the invoice forms:
        // it gets this invoice and reads it again by its key.
        ui::CancelarNotaSaidaRequest pedido;
        pedido.Registro = nota.valor(QStringLiteral("NF_REGISTRO")).toInt();
        pedido.Serie = nota.texto(QStringLiteral("NF_SERIE")).trimmed();
        pedido.Numero = nota.valor(QStringLiteral("NF_NUMERO")).toInt();
        pedido.Tipo = nota.texto(QStringLiteral("NF_TIPO")).trimmed();
        try {
            return ui::openForm(this, kCancelamentoNFSaida, pedido).has_value();
        } catch (const std::exception&) {
            return false;
        }
    };
    opcoesBase.abrirEmail = AbrirEmail;

    // A service invoice goes to the municipality as an RPS.
    opcoesBase.pedirCodigoCancelamento = [this]() -> std::optional<QString> {
        int codigo = 1;
        if (!ui::EscolherMotivoCancelamento(QStringLiteral("Cancelar NFSe"), QStringLiteral("Código de Cancelamento"),
                                            codigo, this))
            return std::nullopt;
        return QString::number(codigo);
    };
    connect(ui_->btnGerar, &QPushButton::clicked, this,
            [this] { executar(NFSe ? &TNfeGeracao::GerarNFSe : &TNfeGeracao::Gerar); });
    connect(ui_->btnEnvia, &QPushButton::clicked, this,
            [this] { executar(NFSe ? &TNfeGeracao::EnviarNFSe : &TNfeGeracao::Enviar); });
    connect(ui_->btnRecibo, &QToolButton::clicked, this, [this] { executar(&TNfeGeracao::ConsultarRecibo); });
    connect(ui_->btnIDNFE, &QToolButton::clicked, this, [this] { executar(&TNfeGeracao::ConsultarNFe); });
    connect(ui_->btnCancelar, &QPushButton::clicked, this,
            [this] { executar(NFSe ? &TNfeGeracao::CancelarNFSe : &TNfeGeracao::Cancelar); });
    connect(ui_->btnDanfe, &QPushButton::clicked, this, [this] {
        if (!geracao_)
            return;
        if (NFSe) {
            if (!geracao_->DanfseNFSe().isEmpty())
                if (auto doc = geracao_->DocumentoDanfse())
                    ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
            AtualizarBotoes();
            return;
        }
        geracao_->Danfe();
        if (auto doc = geracao_->status() == u'A' || geracao_->status() == u'G' ? geracao_->DocumentoDanfe()
                                                                                   : std::nullopt)
            ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
        AtualizarBotoes();
    });
    // There is no layout editor: "Configurar" shows the DANFE pages as they print.
    connect(ui_->btnEditarDanfe, &QPushButton::clicked, this, [this] {
        if (geracao_)
            if (auto doc = geracao_->DocumentoDanfe())
                ui::TFrmQckrptPreview::MostrarRelatorio(*doc);
        AtualizarBotoes();
    });
    connect(ui_->BtnEmailDanfe, &QPushButton::clicked, this, [this] { executar(&TNfeGeracao::Email); });
    connect(ui_->btnInutilizar, &QPushButton::clicked, this, [this] {
        TfrmCadInutilizarNF d(this);
        d.modulo = geracao_ ? geracao_->modulo() : nullptr;
        ModalRunner::exec(d);
        AtualizarBotoes();
    });
    connect(ui_->btnRegerar, &QPushButton::clicked, this, [this] {
        executar(&TNfeGeracao::ConsultarNFe);
        TfrmRecarregarNFe d(this);
        if (geracao_) {
            d.setModulo(geracao_->modulo());
            d.edtIdNfe->setText(geracao_->idNfe);
        }
        ModalRunner::exec(d);
    });
    connect(ui_->btnCCe, &QPushButton::clicked, this, [this] {
        if (!geracao_ || !geracao_->PodeEmitirCCe())
            return;
        const NotaNfe& n = geracao_->nota();
        TfrmNotaSaidaCCe d(this);
        d.Lancamento = geracao_->registro();
        d.cOrgao = codigoUf(n.texto(QStringLiteral("EM_ESTADO")).trimmed());
        const QString cnpj = n.texto(QStringLiteral("CL_CNPJ")).trimmed();
        d.CNPJ_CPF = cnpj.isEmpty() ? n.texto(QStringLiteral("CL_CPF")).trimmed() : cnpj;
        d.chNFe = n.texto(QStringLiteral("NFE_ID")).trimmed();
        d.Destinatario = n.texto(QStringLiteral("CL_RAZAO"));
        d.modulo = geracao_->modulo();
        ModalRunner::exec(d);
    });
    connect(ui_->dbgNfe, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!geracao_ || linha < 0 || linha >= int(geracao_->processamento().size()))
            return;
        geracao_->ConsultarDaLista(geracao_->processamento()[size_t(linha)].value(QStringLiteral("NF_REGISTRO")).toInt());
        AtualizarBotoes();
    });
    connect(ui_->BtnSair, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmGeraNfe::~TfrmGeraNfe() = default;

void TfrmGeraNfe::AbrirEmail(const EmailNfe& m)
{
    ui::PedidoEmail p;
    p.TipoAnexo = 1;
    p.Anexo1 = m.anexoPdf;
    p.Anexo2 = m.anexoXml;
    p.Para = m.para;
    p.CCo = m.cco;
    p.Assunto = m.assunto;
    p.Mensagem = m.corpo;
    ui::FormularioEmail::abrir(p);
}

void TfrmGeraNfe::setRegistro(int registro)
{
    registro_ = registro;
    TNfeGeracao::Opcoes o = opcoesBase;
    o.Registro = registro;
    geracao_ = std::make_unique<TNfeGeracao>(o);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool pronto = geracao_->Abrir();
    QApplication::restoreOverrideCursor();
    if (!pronto)
        return;
    ui_->lblCertificado->setText(geracao_->nomeCertificado);
    ui_->pnlExpira->setText(QStringLiteral("Expira em: ") + geracao_->validadeCertificado);
    ui_->pnlAmbiente->setText(QStringLiteral("Ambiente: ") + NfeStatus::textoAmbiente(geracao_->ambiente));
    ui_->pnlTipo->setText(QStringLiteral("Tipo: ") + NfeStatus::textoTipoCertificado(geracao_->tipoCertificado));
    ui_->lblEmissao->setText(geracao_->rotuloEmissao());
}

void TfrmGeraNfe::applyRequest(const Request& pedido)
{
    NFSe = pedido.NFSe;
    setRegistro(pedido.Registro);
    if (NFSe && geracao_) {
        EntradasRps e;
        e.RegimeEspecialTributacao = pedido.RegimeEspecialTributacao;
        e.IncentivadorCultural = pedido.IncentivadorCultural;
        e.NumeroSerieCertificado = pedido.NumeroSerieCertificado;
        e.OptanteSimplesNacional = pedido.OptanteSimplesNacional;
        if (!pedido.StatusRps.isEmpty())
            e.StatusRps = pedido.StatusRps;
        geracao_->entradasNfse = e;
    }
}

TfrmGeraNfe::Result TfrmGeraNfe::handBack() const
{
    Result r;
    r.exibida = mostrado_;
    if (geracao_)
        r.status = geracao_->nota().texto(QStringLiteral("NFE_STATUS")).trimmed();
    return r;
}

void TfrmGeraNfe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (mostrado_ || !ProntoParaExibir())
        return;
    mostrado_ = true;
    // The form paints first; the opening's consultations and generation follow.
    QTimer::singleShot(0, this, [this] { executar(&TNfeGeracao::Mostrar); });
}

void TfrmGeraNfe::executar(void (TNfeGeracao::*fluxo)())
{
    if (!geracao_)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ((*geracao_).*fluxo)();
    QApplication::restoreOverrideCursor();
    AtualizarBotoes();
}

void TfrmGeraNfe::AtualizarBotoes()
{
    if (!geracao_)
        return;
    const TNfeGeracao& g = *geracao_;
    ui_->edtIdNfe->setText(g.idNfe);
    ui_->edtRecibo->setText(g.recibo);
    ui_->edtProtocolo->setText(g.protocolo);
    ui_->mmXml->setPlainText(g.xml);
    ui_->mmLog->setPlainText(g.log().join(QLatin1Char('\n')));
    ui_->mmLog->moveCursor(QTextCursor::End);
    const NfeStatus::Botoes b = g.botoes();
    ui_->btnGerar->setEnabled(b.gerar);
    // In NFS-e mode the sending, cancelling, DANFSe and e-mail stay on whatever NFE_STATUS says.
    ui_->btnEnvia->setEnabled(NFSe || b.enviar);
    ui_->btnCancelar->setEnabled(NFSe || b.cancelar);
    ui_->btnInutilizar->setEnabled(b.inutilizar);
    ui_->btnDanfe->setEnabled(NFSe || b.danfe);
    ui_->BtnEmailDanfe->setEnabled(NFSe || b.email);
    ui_->btnEditarDanfe->setEnabled(b.configurar);
    ui_->btnRegerar->setEnabled(b.resgatar);
    ui_->btnCCe->setEnabled(b.cce);
    ui_->btnRecibo->setEnabled(b.recibo);
    ui_->btnIDNFE->setEnabled(b.idNfe);
    const NfeStatus::Faixa f = g.faixa();
    ui_->lblStatus->setText(f.texto);
    if (!f.cor.isEmpty()) {
        const char* cor = f.cor == QLatin1String("verde") ? "green" : f.cor == QLatin1String("azul") ? "blue" : "red";
        ui_->lblStatus->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;").arg(QLatin1String(cor)));
    }
    const auto& lista = g.processamento();
    const int indice = ui_->pgcPaginas->indexOf(ui_->tbsProcessamento);
    ui_->pgcPaginas->setTabVisible(indice, !lista.empty());
    ui_->dbgNfe->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        const QVariantMap& l = lista[size_t(i)];
        const QStringList valores{l.value(QStringLiteral("NF_NUMERO")).toString(),
                                  l.value(QStringLiteral("NF_SERIE")).toString(),
                                  l.value(QStringLiteral("NF_DTAEMISSAO")).toDate().toString(QStringLiteral("dd/MM/yyyy")),
                                  l.value(QStringLiteral("NFE_ID")).toString(),
                                  l.value(QStringLiteral("NFE_RECIBO")).toString()};
        for (int c = 0; c < valores.size(); ++c)
            ui_->dbgNfe->setItem(i, c, new QTableWidgetItem(valores.at(c)));
    }
    ui_->dbgNfe->resizeColumnsToContents();
}

}  // namespace kv::nfe
