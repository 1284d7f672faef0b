#include "finance/bank/forms/TFRMChequeAvulso.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "finance/bank/OneOffCheque.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/FormMessages.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {
using comum::kKvMarlo;
}  // namespace

TFRMChequeAvulso::TFRMChequeAvulso(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMChequeAvulso"));
    setWindowTitle(QStringLiteral("Emissão de Cheques Avulsos"));
    auto* raiz = new QVBoxLayout(this);
    auto* dados = new QGroupBox(this);
    auto* l = new QGridLayout(dados);
    l->addWidget(new QLabel(QStringLiteral("Conta"), dados), 0, 0);
    auto* conta = new QHBoxLayout;
    EdConta = campoDigitos(dados, 6);
    EdConta->setObjectName(QStringLiteral("EdConta"));
    EdConta->setMaximumWidth(90);
    SpBtConta = new QToolButton(dados);
    SpBtConta->setText(QStringLiteral("..."));
    SpBtConta->setToolTip(QStringLiteral("Pesquisar (F2)"));
    conta->addWidget(EdConta);
    conta->addWidget(SpBtConta);
    l->addLayout(conta, 0, 1);
    StConta = new QLabel(dados);
    StConta->setObjectName(QStringLiteral("StConta"));
    StConta->setMinimumWidth(300);
    l->addWidget(StConta, 0, 2, 1, 2);
    const auto campo = [&](int linha, const QString& rotulo, const char* nome, int tamanho) {
        l->addWidget(new QLabel(rotulo, dados), linha, 0);
        auto* e = new QLineEdit(dados);
        e->setObjectName(QString::fromLatin1(nome));
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        l->addWidget(e, linha, 1, 1, 3);
        return e;
    };
    EdNumCheque = campo(1, QStringLiteral("Número do Cheque"), "EdNumCheque", 10);
    EdNumCheque->setMaximumWidth(110);
    EdLocalidade = campo(2, QStringLiteral("Localidade"), "EdLocalidade", 40);
    EdLocalidade->setText(localidadeDoCheque());
    EdFavorecido = campo(3, QStringLiteral("Favorecido"), "EdFavorecido", 100);
    edValor = campo(4, QStringLiteral("Valor"), "edValor", 20);
    edValor->setAlignment(Qt::AlignRight);
    edValor->setMaximumWidth(140);
    edValor->setText(QStringLiteral("0,00"));
    edHistorico = campo(5, QStringLiteral("Histórico"), "edHistorico", 40);
    l->addWidget(new QLabel(QStringLiteral("Data de Emissão"), dados), 6, 0);
    MaEdDataEmissao = campoDeData(dados, QDate::currentDate());
    MaEdDataEmissao->setObjectName(QStringLiteral("MaEdDataEmissao"));
    l->addWidget(MaEdDataEmissao, 6, 1);
    ChBoIntegradoSistema = new QCheckBox(QStringLiteral("Integrado ao Movimento Bancário"), dados);
    ChBoIntegradoSistema->setObjectName(QStringLiteral("ChBoIntegradoSistema"));
    ChBoNominalBanco = new QCheckBox(QStringLiteral("Nominal ao Banco"), dados);
    ChBoNominalBanco->setObjectName(QStringLiteral("ChBoNominalBanco"));
    l->addWidget(ChBoIntegradoSistema, 7, 1, 1, 2);
    l->addWidget(ChBoNominalBanco, 8, 1, 1, 2);
    l->setColumnStretch(3, 1);
    raiz->addWidget(dados);

    const GrupoImpressora impressora = grupoImpressora(this);
    GroupBox1 = impressora.grupo;
    lblImpressora = impressora.impressora;
    lblCaminho = impressora.caminho;
    BtnConfigura = impressora.propriedades;
    Office97Button1 = impressora.configura;
    ChBoVisualiza = impressora.visualiza;
    raiz->addWidget(GroupBox1);

    auto* rodape = new QHBoxLayout;
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    rodape->addWidget(lblStatus, 1);
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnImprimir, BtnSair})
        b->setAutoDefault(false);
    rodape->addWidget(BtnImprimir);
    rodape->addWidget(BtnSair);
    raiz->addLayout(rodape);

    connect(EdConta, &QLineEdit::editingFinished, this, &TFRMChequeAvulso::EdContaExit);
    connect(SpBtConta, &QToolButton::clicked, this, &TFRMChequeAvulso::SpBtContaClick);
    connect(EdNumCheque, &QLineEdit::editingFinished, this, &TFRMChequeAvulso::EdNumChequeExit);
    connect(ChBoNominalBanco, &QCheckBox::clicked, this, &TFRMChequeAvulso::ChBoNominalBancoClick);
    connect(ChBoIntegradoSistema, &QCheckBox::clicked, this, &TFRMChequeAvulso::ChBoNominalBancoClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFRMChequeAvulso::BtnImprimirClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdConta, [this](QKeyEvent& k) { return EdContaKeyDown(k); });
}

TFRMChequeAvulso::~TFRMChequeAvulso()
{
    // A field losing the focus while the window goes must not run its exit.
    soltarCampos(this);
}

void TFRMChequeAvulso::EdContaExit()
{
    const QString codigo = EdConta->text().trimmed();
    if (codigo.isEmpty()) {
        StConta->clear();
        return;
    }
    if (!users::frmUsuFiles().ValidarConta(codigo)) {
        EdConta->clear();
        StConta->clear();
        EdConta->setFocus();
        return;
    }
    const std::optional<ChequeIssue::Conta> c = ChequeIssue::conta(codigo);
    const std::optional<ContaBancaria> dados = contaPorCodigo(codigo);
    if (!c || !dados) {
        conta_ = 0;
        layout_ = -1;
        EdConta->clear();
        StConta->clear();
        EdConta->setFocus();
        return;
    }
    StConta->setText(legendaDaConta(*dados));
    conta_ = c->registro;
    banco_ = dados->bancoNome;
    if (ChBoIntegradoSistema->isChecked())
        EdNumCheque->setText(c->numeroProposto);
    // An account whose bank has no layout cannot print: printing is refused.
    layout_ = c->layout;
    if (c->layout < 0 && focusWidget() != BtnSair)
        ExibirMensagem(1, QStringLiteral("Não existe Lay-Out cadastrado para esta conta, verifique!!!"),
                       PegarNomeModulo(), EdConta);
}

void TFRMChequeAvulso::SpBtContaClick()
{
    const QString codigo = pesquisarContaCorrente();
    if (codigo.isEmpty())
        return;
    EdConta->setText(codigo);
    EdContaExit();
}

bool TFRMChequeAvulso::EdContaKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpBtContaClick(); });
}

void TFRMChequeAvulso::EdNumChequeExit()
{
    EdNumCheque->setText(OneOffCheque::numeroDigitado(EdNumCheque->text()));
}

void TFRMChequeAvulso::ChBoNominalBancoClick()
{
    EdFavorecido->setText(ChBoNominalBanco->isChecked() ? banco_ : QString());
}

void TFRMChequeAvulso::BtnImprimirClick()
{
    OneOffCheque::Pedido p;
    p.conta = conta_;
    p.codigoConta = EdConta->text();
    p.layout = layout_;
    p.numero = EdNumCheque->text();
    p.localidade = EdLocalidade->text();
    p.favorecido = EdFavorecido->text();
    try {
        p.valor = edValor->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(edValor->text());
    } catch (const std::exception&) {
        p.valor = Decimal();
    }
    p.historico = edHistorico->text();
    p.data = dataDoCampo(MaEdDataEmissao);
    p.integrado = ChBoIntegradoSistema->isChecked();
    p.visualizar = ChBoVisualiza->isChecked();
    lblStatus->setText(QStringLiteral("Imprimindo Cheque"));
    try {
        OneOffCheque::emitir(p);
    } catch (const ChequeRefusal& r) {
        lblStatus->clear();
        QWidget* foco = nullptr;
        switch (r.campo()) {
        case ChequeRefusal::Campo::Conta:
            foco = EdConta;
            break;
        case ChequeRefusal::Campo::Numero:
            foco = EdNumCheque;
            break;
        case ChequeRefusal::Campo::Localidade:
            foco = EdLocalidade;
            break;
        default:
            break;
        }
        // A field left blank is a warning; the rest are errors.
        if (foco && r.mensagem().startsWith(QStringLiteral("Favor informar"))) {
            MessageService::warning(kKvMarlo, r.mensagem());
            foco->setFocus();
        } else {
            ExibirMensagem(1, r.mensagem(), PegarNomeModulo(), foco);
        }
        return;
    } catch (const ChequeIssue::ChequeJaEmitido&) {
        lblStatus->clear();
        ExibirMensagem(1, QStringLiteral("Cheque já Emitido."), PegarNomeModulo(), EdNumCheque);
        return;
    } catch (const db::DatabaseError& e) {
        lblStatus->clear();
        MessageService::error(PegarNomeModulo(), e.message());
        return;
    }
    lblStatus->clear();
    EdContaExit();
    edValor->setText(QStringLiteral("0,00"));
}

}  // namespace kv::finance::bank
