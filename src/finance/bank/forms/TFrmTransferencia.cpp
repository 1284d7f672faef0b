#include "finance/bank/forms/TFrmTransferencia.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "common/MessageBoxes.h"
#include "db/DatabaseError.h"
#include "finance/bank/AccountTransfer.h"
#include "finance/bank/forms/FieldKeys.h"
#include "platform/MessageService.h"
#include "ui/forms/OpenForm.h"
#include "ui/forms/SearchPresetRunner.h"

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

QString descricao(const std::optional<AccountTransfer::Conta>& c)
{
    if (!c)
        return {};
    return c->banco + QStringLiteral(" - ") + c->bancoNome + QStringLiteral("  Agencia: ") + c->agencia +
           QStringLiteral("  Conta: ") + c->conta + QLatin1Char('\n') + c->apelido;
}

}  // namespace

TFrmTransferencia::TFrmTransferencia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTransferencia"));
    setWindowTitle(QString::fromUtf8("Transferência "));
    setMinimumWidth(600);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel(QString::fromUtf8("Data Lançamento"), this), 0, 0);
    MaDataI = new QLineEdit(this);
    MaDataI->setInputMask(QStringLiteral("99/99/9999;_"));
    MaDataI->setMinimumWidth(105);
    MaDataI->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    topo->addWidget(MaDataI, 0, 1);
    topo->addWidget(new QLabel(QStringLiteral("Documento"), this), 0, 2);
    EdtDocumento = new QLineEdit(this);
    EdtDocumento->setMaxLength(12);
    topo->addWidget(EdtDocumento, 0, 3);
    topo->addWidget(new QLabel(QString::fromUtf8("Valor da Operação"), this), 0, 4);
    NuValor = new QLineEdit(this);
    NuValor->setAlignment(Qt::AlignRight);
    topo->addWidget(NuValor, 0, 5);
    raiz->addLayout(topo);

    const auto lado = [&](const QString& titulo, QLineEdit*& codigo, QToolButton*& botao, QLabel*& rotulo,
                          QLineEdit*& historico) {
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QGridLayout(g);
        l->addWidget(new QLabel(QString::fromUtf8("Código da Conta"), g), 0, 0);
        codigo = new QLineEdit(g);
        codigo->setMaxLength(4);
        codigo->setMaximumWidth(70);
        l->addWidget(codigo, 0, 1);
        botao = new QToolButton(g);
        botao->setText(QStringLiteral("Pesquisar"));
        l->addWidget(botao, 0, 2);
        rotulo = new QLabel(g);
        rotulo->setMinimumHeight(2 * rotulo->fontMetrics().height() + 4);
        l->addWidget(rotulo, 1, 0, 1, 4);
        l->addWidget(new QLabel(QString::fromUtf8("Histórico"), g), 2, 0);
        historico = new QLineEdit(g);
        historico->setMaxLength(40);
        l->addWidget(historico, 2, 1, 1, 3);
        l->setColumnStretch(3, 1);
        raiz->addWidget(g);
    };
    lado(QStringLiteral("<Origem>"), EdtConta_O, BtnConta_Origem, LbOrigem, EdtHistorico_O);
    lado(QStringLiteral("<Destino>"), EdtConta_D, BtnConta_Destino, LbDestino, EdtHistorico_D);

    auto* rodape = new QHBoxLayout;
    btnsaldo = new QPushButton(QStringLiteral("Consulta de Saldos"), this);
    rodape->addWidget(btnsaldo);
    rodape->addStretch();
    BtnGravar = new QPushButton(QStringLiteral("&Gravar"), this);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {btnsaldo, BtnGravar, BtnCancelar, BtnSair}) {
        b->setAutoDefault(false);
        if (b != btnsaldo)
            rodape->addWidget(b);
    }
    raiz->addLayout(rodape);
    // The fields in the clerk's order: date, document, amount, the two
    // accounts, then their histories (which the accounts fill in).
    QWidget* anterior = MaDataI;
    for (QWidget* w : std::initializer_list<QWidget*>{
             EdtDocumento, NuValor, EdtConta_O, BtnConta_Origem, EdtConta_D, BtnConta_Destino, EdtHistorico_O,
             EdtHistorico_D, btnsaldo, BtnGravar, BtnCancelar, BtnSair}) {
        setTabOrder(anterior, w);
        anterior = w;
    }

    connect(EdtConta_O, &QLineEdit::editingFinished, this, &TFrmTransferencia::EdtConta_OExit);
    connect(EdtConta_D, &QLineEdit::editingFinished, this, &TFrmTransferencia::EdtConta_DExit);
    connect(BtnConta_Origem, &QToolButton::clicked, this, &TFrmTransferencia::BtnConta_OrigemClick);
    connect(BtnConta_Destino, &QToolButton::clicked, this, &TFrmTransferencia::BtnConta_DestinoClick);
    connect(btnsaldo, &QPushButton::clicked, this, &TFrmTransferencia::btnsaldoClick);
    connect(BtnGravar, &QPushButton::clicked, this, &TFrmTransferencia::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmTransferencia::BtnCancelarClick);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdtConta_O, [this](QKeyEvent& k) {
        return FieldKeys::f2(k, [this] { BtnConta_OrigemClick(); }) || FieldKeys::naoDigito(k);
    });
    teclas->on(EdtConta_D, [this](QKeyEvent& k) {
        return FieldKeys::f2(k, [this] { BtnConta_DestinoClick(); }) || FieldKeys::naoDigito(k);
    });
}

void TFrmTransferencia::EdtConta_OExit()
{
    if (!EdtConta_O->text().trimmed().isEmpty())
        LbOrigem->setText(descricao(AccountTransfer::conta(EdtConta_O->text())));
}

void TFrmTransferencia::EdtConta_DExit()
{
    if (EdtConta_D->text().trimmed().isEmpty())
        return;
    const auto destino = AccountTransfer::conta(EdtConta_D->text());
    LbDestino->setText(descricao(destino));
    EdtHistorico_O->setText(AccountTransfer::historicoOrigem(destino));
    EdtHistorico_D->setText(AccountTransfer::historicoDestino(AccountTransfer::conta(EdtConta_O->text())));
}

void TFrmTransferencia::BtnConta_OrigemClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return;
    EdtConta_O->setText(codigo);
    EdtConta_OExit();
}

void TFrmTransferencia::BtnConta_DestinoClick()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return;
    EdtConta_D->setText(codigo);
    LbDestino->setText(descricao(AccountTransfer::conta(codigo)));
}

void TFrmTransferencia::btnsaldoClick()
{
    ui::openModal(this, QStringLiteral("TFrmConsultaSaldo"));
}

void TFrmTransferencia::BtnGravarClick()
{
    AccountTransfer::Transferencia t;
    t.data = QDate::fromString(MaDataI->text(), QStringLiteral("dd/MM/yyyy"));
    t.documento = EdtDocumento->text();
    try {
        t.valor = NuValor->text().trimmed().isEmpty() ? Decimal() : TextoParaValor(NuValor->text());
    } catch (const std::exception&) {
        t.valor = Decimal();
    }
    t.contaOrigem = EdtConta_O->text();
    t.contaDestino = EdtConta_D->text();
    t.historicoOrigem = EdtHistorico_O->text();
    t.historicoDestino = EdtHistorico_D->text();
    const QString modulo = PegarNomeModulo();
    try {
        AccountTransfer::validar(t);
    } catch (const MovementRefusal& r) {
        using Campo = MovementRefusal::Campo;
        if (r.mensagem().endsWith(QStringLiteral("!!!")))
            Aviso(r.mensagem());
        else if (r.mensagem() == mensagemMesFechado())
            MessageService::warning(QStringLiteral("KvMarlo"), r.mensagem());
        else
            MessageService::information(modulo, r.mensagem());
        QWidget* foco = r.campo() == Campo::Conta          ? static_cast<QWidget*>(EdtConta_O)
                        : r.campo() == Campo::ContaDestino ? EdtConta_D
                        : r.campo() == Campo::Valor        ? NuValor
                        : r.campo() == Campo::Documento    ? EdtDocumento
                                                           : MaDataI;
        foco->setFocus();
        return;
    }
    if (AccountTransfer::existeParecida(t) &&
        MessageService::question(modulo, QString::fromUtf8("Já existe transferência com estes dados. Deseja continuar?")) !=
            MessageButton::Yes)
        return;
    try {
        AccountTransfer::gravar(t);
        MessageService::information(modulo, QString::fromUtf8("Transferência Efetuada com Sucesso."));
    } catch (const MovementRefusal& r) {
        MessageService::information(modulo, r.mensagem());
        return;
    } catch (const db::DatabaseError& e) {
        MessageService::error(modulo, QStringLiteral("Problemas ao tentar gravar o Registro. \r") + e.message());
    }
    BtnCancelarClick();
}

void TFrmTransferencia::BtnCancelarClick()
{
    for (QLineEdit* e : {MaDataI, EdtConta_O, EdtConta_D, EdtDocumento, NuValor, EdtHistorico_O, EdtHistorico_D})
        e->clear();
    LbOrigem->clear();
    LbDestino->clear();
    MaDataI->setFocus();
}

}  // namespace kv::finance::bank
