#include "nfe/forms/TfrmNotaSaidaCCe.h"

#include "common/ConfiguracaoEmpresa.h"
#include "nfe/TdmNfe.h"
#include "platform/MessageService.h"
#include "ui/forms/TFrmQckrptPreview.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::nfe {

TfrmNotaSaidaCCe::TfrmNotaSaidaCCe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNotaSaidaCCe"));
    setWindowTitle(QStringLiteral("Carta de Correção"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](const QString& texto, const QString& nome) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    btnNovo = botao(QStringLiteral("&Novo"), QStringLiteral("btnNovo"));
    btnEnviar = botao(QStringLiteral("&Enviar"), QStringLiteral("btnEnviar"));
    btnAbortar = botao(QStringLiteral("Abortar"), QStringLiteral("btnAbortar"));
    btnAbortar->setToolTip(QStringLiteral("Cancelar alterações"));
    btnImprimir = botao(QStringLiteral("Imprimir"), QStringLiteral("btnImprimir"));
    btnFechar = botao(QStringLiteral("&Fechar"), QStringLiteral("btnFechar"));
    barra->addStretch();
    raiz->addLayout(barra);

    auto* caixas = new QHBoxLayout;
    auto campo = [&](const QString& rotulo, const QString& nome, bool leitura) {
        auto* f = new QFormLayout;
        auto* e = new QLineEdit(this);
        e->setObjectName(nome);
        e->setReadOnly(leitura);
        f->addRow(new QLabel(rotulo, this));
        f->addRow(e);
        caixas->addLayout(f);
        return e;
    };
    edtDataHora = campo(QStringLiteral("Data/Hora Evento"), QStringLiteral("edtDataHora"), true);
    edtDataHora->setInputMask(QStringLiteral("99/99/9999  99:99:99;_"));
    edtDataHora->setMinimumWidth(170);
    edtCodEvento = campo(QStringLiteral("Código Evento"), QStringLiteral("edtCodEvento"), true);
    edtChaveCCe = campo(QStringLiteral("Chave CCe"), QStringLiteral("edtChaveCCe"), true);
    edtChaveCCe->setMinimumWidth(380);
    edtSeq = campo(QStringLiteral("Seq."), QStringLiteral("edtSeq"), false);
    edtSeq->setMaximumWidth(60);
    raiz->addLayout(caixas);

    auto* condicoes = new QGroupBox(QStringLiteral("Condições de Uso:"), this);
    auto* lc = new QVBoxLayout(condicoes);
    const QString textos[] = {
        QStringLiteral("A Carta de Correção é disciplinada pelo § 1º-A do art. 7º do Convênio S/N, de 15 de dezembro "
                       "de 1970 e pode ser utilizada para regularização de erro ocorrido na emissão de documento "
                       "fiscal, desde que o erro não esteja relacionado com:"),
        QStringLiteral("I - as variáveis que determinam o valor do imposto tais como: base de cálculo, alíquota, "
                       "diferença de preço, quantidade, valor da operação ou da prestação;"),
        QStringLiteral("II - a correção de dados cadastrais que implique mudança do remetente ou do destinatário;"),
        QStringLiteral("III - a data de emissão ou de saída.")};
    for (const QString& t : textos) {
        auto* l = new QLabel(t, condicoes);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: red;"));
        lc->addWidget(l);
    }
    raiz->addWidget(condicoes);

    raiz->addWidget(new QLabel(QStringLiteral("Carta de Correção [Histórico]"), this));
    lstHistorico = new QListWidget(this);
    lstHistorico->setObjectName(QStringLiteral("lstHistorico"));
    raiz->addWidget(lstHistorico);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setStyleSheet(QStringLiteral("color: green; font-weight: bold; font-style: italic;"));
    raiz->addWidget(lblMensagem);
    raiz->addWidget(new QLabel(QStringLiteral("Carta de Correção [Texto Livre] de 15 a 1.000 Carácter"), this));
    mmTexto = new QPlainTextEdit(this);
    mmTexto->setObjectName(QStringLiteral("mmTexto"));
    raiz->addWidget(mmTexto, 1);

    connect(btnNovo, &QPushButton::clicked, this, &TfrmNotaSaidaCCe::btnNovoClick);
    connect(btnEnviar, &QPushButton::clicked, this, &TfrmNotaSaidaCCe::btnEnviarClick);
    connect(btnAbortar, &QPushButton::clicked, this, &TfrmNotaSaidaCCe::btnAbortarClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TfrmNotaSaidaCCe::btnImprimirClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(edtSeq, &QLineEdit::editingFinished, this, &TfrmNotaSaidaCCe::edtSeqExit);
    resize(760, 620);
}

TfrmNotaSaidaCCe::~TfrmNotaSaidaCCe() = default;

void TfrmNotaSaidaCCe::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CartaCorrecaoNfe::Opcoes o;
    o.empresa = configuracaoEmpresa().CECODEMP;
    o.Lancamento = Lancamento;
    o.cOrgao = cOrgao;
    o.CNPJ_CPF = CNPJ_CPF;
    o.chNFe = chNFe;
    o.Destinatario = Destinatario;
    carta_ = std::make_unique<CartaCorrecaoNfe>(o);
    for (QLineEdit* c : {edtDataHora, edtCodEvento, edtChaveCCe, edtSeq})
        c->clear();
    carta_->Mostrar();
    mostrarHistorico();
    if (!carta_->historico.isEmpty())
        mostrarCaixas();
    HabilitarBotoes(false);
}

void TfrmNotaSaidaCCe::mostrarCaixas()
{
    edtDataHora->setText(carta_->dataHoraEvento());
    edtCodEvento->setText(carta_->codigoEvento());
    edtChaveCCe->setText(carta_->idCarta());
    edtSeq->setText(carta_->sequencia());
}

void TfrmNotaSaidaCCe::mostrarHistorico()
{
    lstHistorico->clear();
    lstHistorico->addItems(carta_->historico);
    lblMensagem->setText(carta_->mensagem);
}

void TfrmNotaSaidaCCe::HabilitarBotoes(bool editando)
{
    btnNovo->setEnabled(!editando);
    btnFechar->setEnabled(!editando);
    btnImprimir->setEnabled(!editando && lstHistorico->count() > 0);
    btnEnviar->setEnabled(editando);
    btnAbortar->setEnabled(editando);
    mmTexto->setEnabled(editando);
    QPalette p = mmTexto->palette();
    p.setColor(QPalette::Base, editando ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    mmTexto->setPalette(p);
}

void TfrmNotaSaidaCCe::btnNovoClick()
{
    if (!carta_)
        return;
    carta_->Novo();
    mostrarCaixas();
    mmTexto->setPlainText(carta_->textoProposto);
    lblMensagem->clear();
    HabilitarBotoes(true);
    mmTexto->setFocus();
}

void TfrmNotaSaidaCCe::edtSeqExit()
{
    if (!carta_ || !carta_->editando)
        return;
    carta_->AlterarSequencia(edtSeq->text());
    edtDataHora->setText(carta_->dataHoraEvento());
    edtChaveCCe->setText(carta_->idCarta());
}

void TfrmNotaSaidaCCe::btnEnviarClick()
{
    TdmNfe* dm = modulo ? modulo : dmNfe;
    if (!carta_ || !dm)
        return;
    carta_->AlterarSequencia(edtSeq->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool jaRegistrada = carta_->registradaSemGravar;
    const bool gravada = carta_->Enviar(*dm, mmTexto->toPlainText());
    QApplication::restoreOverrideCursor();
    edtChaveCCe->setText(carta_->idCarta());
    lblMensagem->setText(carta_->mensagem);
    if (!jaRegistrada)
        MessageService::information(CartaCorrecaoNfe::Modulo(), carta_->nfe.Retorno.Mensagem);
    if (!carta_->erroGravacao.isEmpty()) {
        MessageService::error(CartaCorrecaoNfe::Modulo(), carta_->erroGravacao);
        return;
    }
    if (gravada) {
        mostrarHistorico();
        mostrarCaixas();
        HabilitarBotoes(false);
    }
}

void TfrmNotaSaidaCCe::btnAbortarClick()
{
    if (!carta_)
        return;
    carta_->Abortar();
    mostrarHistorico();
    HabilitarBotoes(false);
}

void TfrmNotaSaidaCCe::btnImprimirClick()
{
    if (!carta_)
        return;
    try {
        ui::TFrmQckrptPreview::MostrarRelatorio(carta_->Documento());
    } catch (const std::exception& e) {
        MessageService::error(CartaCorrecaoNfe::Modulo(), QString::fromUtf8(e.what()));
    }
}

}  // namespace kv::nfe
