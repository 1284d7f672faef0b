#include "registries/forms/ClientAccountEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ChartAccount.h"
#include "registries/ClientAccounting.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

QString modulo()
{
    return ui::TKvRegistryForm::nomeModulo();
}

}  // namespace

ClientAccountEdits::ClientAccountEdits(QWidget& form, db::DataSet* clientes)
    : QObject(&form), clientes_(clientes)
{
    conta_ = form.findChild<QLineEdit*>(QStringLiteral("DBEdPL_CTA"));
    contaCompleta_ = form.findChild<QLineEdit*>(QStringLiteral("DBEdCL_CONTACOMPLETA"));
    QWidget* pai = conta_->parentWidget();
    pesquisa_ = new QToolButton(pai);
    pesquisa_->setObjectName(QStringLiteral("SpConta"));
    pesquisa_->setText(QStringLiteral("..."));
    descricao_ = new QLabel(pai);
    descricao_->setObjectName(QStringLiteral("lbDescricaoConta"));
    grau_ = new QLabel(pai);
    grau_->setObjectName(QStringLiteral("lbGrau"));
    grupoRotulo_ = new QLabel(pai);
    grupoRotulo_->setObjectName(QStringLiteral("lbGrupo"));
    if (auto* grade = qobject_cast<QGridLayout*>(pai->layout())) {
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(grade->indexOf(conta_), &linha, &coluna, &linhas, &colunas);
        auto* faixa = new QHBoxLayout;
        faixa->addWidget(pesquisa_);
        faixa->addWidget(descricao_, 1);
        faixa->addWidget(grau_);
        faixa->addWidget(grupoRotulo_);
        grade->addLayout(faixa, linha, coluna + 1);
    }
    conta_->installEventFilter(this);
    connect(pesquisa_, &QToolButton::clicked, this, &ClientAccountEdits::SpContaClick);
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientAccountEdits::estadoMudou);
    connect(clientes_, &db::DataSet::scrolled, this, &ClientAccountEdits::estadoMudou);

    // Which account the company keeps follows its accounting system.
    try {
        const QString tipo = ClientAccounting::contabilidade(configuracaoEmpresa().CECODEMP);
        auto mostrar = [&form](const char* nome, bool visivel) {
            for (const QString& n : {QStringLiteral("DBEd") + QLatin1String(nome),
                                     QStringLiteral("lbDBEd") + QLatin1String(nome)})
                if (auto* w = form.findChild<QWidget*>(n))
                    w->setVisible(visivel);
        };
        if (tipo == QLatin1String("C") || tipo == QLatin1String("O")) {
            mostrar("PL_CTA", tipo == QLatin1String("C"));
            pesquisa_->setVisible(tipo == QLatin1String("C"));
            mostrar("CL_CONTACOMPLETA", tipo == QLatin1String("O"));
        }
    } catch (const std::exception&) {
        // Both stay shown.
    }
}

void ClientAccountEdits::estadoMudou()
{
    const db::DataSet::State estado = clientes_->state();
    if (estado == db::DataSet::State::Insert) {
        GerarContaContabil();
        return;
    }
    if (estado != db::DataSet::State::Browse)
        return;
    // A shown client: the configuration mark and fiscal flag, and its account.
    try {
        const auto c = ClientAccounting::configuracao(configuracaoEmpresa().CECODEMP);
        configurada_ = c.existe;
        integrarFiscal_ = c.integrarFiscal;
    } catch (const std::exception&) {
        configurada_ = integrarFiscal_ = false;
    }
    descricao_->clear();
    grau_->clear();
    grupoRotulo_->clear();
    if (!clientes_->isEmpty())
        if (const auto a = ChartAccount::localizar(clientes_->value(QStringLiteral("PL_CTA")).toString()))
            descricao_->setText(a->descricao);
}

void ClientAccountEdits::GerarContaContabil()
{
    grupo_.clear();
    proposta_.clear();
    try {
        const auto c = ClientAccounting::configuracao(configuracaoEmpresa().CECODEMP);
        configurada_ = c.existe;
        integrarFiscal_ = c.integrarFiscal;
        if (c.existe)
            grupo_ = c.grupo;
        if (!grupo_.isEmpty()) {
            proposta_ = ClientAccounting::ProximaContaContabil(grupo_, QString());
            clientes_->setValue(QStringLiteral("PL_CTA"), proposta_);
        }
    } catch (const std::exception& e) {
        MessageService::error(modulo(), QString::fromUtf8(e.what()));
    }
}

bool ClientAccountEdits::MostrarConta(const QString& conta)
{
    descricao_->clear();
    grau_->clear();
    grupoRotulo_->clear();
    const auto a = ChartAccount::localizar(conta);
    if (!a)
        return false;
    if (a->grau < 5) {
        MessageService::show(
            {MessageKind::Information, modulo(), QString::fromUtf8("Só é permitido conta do Grau 5 ou 6")});
        return false;
    }
    conta_->setText(a->conta);
    descricao_->setText(a->descricao);
    grau_->setText(QString::number(a->grau));
    grupoRotulo_->setText(a->grupoFormatado());
    return true;
}

void ClientAccountEdits::perguntarContaDesconhecida()
{
    if (MessageService::question(modulo(),
                                 QString::fromUtf8("Esta conta contábil não foi encotrada,\rdeseja utlizá-la "
                                                   "mesmo assim?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::Yes) == MessageButton::Yes)
        return;
    clientes_->setValue(QStringLiteral("PL_CTA"), QString());
    conta_->clear();
    if (conta_->isEnabled() && conta_->isVisible())
        conta_->setFocus();
}

void ClientAccountEdits::DBEdPL_CTAExit()
{
    if (!clientes_->isEditing())
        return;
    const QString texto = conta_->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    const QString conta = ok ? StrZero(n, 5) : QString();
    clientes_->setValue(QStringLiteral("PL_CTA"), conta);
    conta_->setText(conta);
    if (conta.isEmpty())
        return;
    if (!MostrarConta(conta))
        perguntarContaDesconhecida();
}

void ClientAccountEdits::SpContaClick()
{
    if (!clientes_->isEditing())
        return;
    const QString escolhida = ui::PesquisarPlanoContas(QStringLiteral("Pl_Cta"));
    if (!escolhida.isEmpty() && MostrarConta(escolhida)) {
        clientes_->setValue(QStringLiteral("PL_CTA"), escolhida.trimmed());
        return;
    }
    perguntarContaDesconhecida();
}

void ClientAccountEdits::capturar(int chave)
{
    chaveGravada_ = chave;
    contaGravada_ = clientes_->value(QStringLiteral("PL_CTA")).toString().trimmed();
    nomeGravado_ = clientes_->value(QStringLiteral("CL_RAZAO")).toString();
}

void ClientAccountEdits::aposGravar()
{
    // The account created is the one the client was stored with, in the
    // group proposed at its Incluir.
    if (configurada_ && !contaGravada_.isEmpty() && !grupo_.isEmpty() && !proposta_.isEmpty() &&
        !ChartAccount::localizar(contaGravada_)) {
        try {
            ClientAccounting::IncluirContaPlano(grupo_, contaGravada_, nomeGravado_);
        } catch (const std::exception& e) {
            MessageService::error(modulo(),
                                  QString::fromUtf8("Conta contábil não incluída no plano de contas.\r") +
                                      QString::fromUtf8(e.what()));
        }
    }
    if (integrarFiscal_) {
        const QString grupo =
            configuracaoEmpresa().codigos.value(QStringLiteral("CO_GRUPOCONTABILCLIENTE")).toString();
        if (!ClientAccounting::GravarEscritaFiscal(chaveGravada_, contaGravada_,
                                                   grupo.isEmpty() ? grupo_ : grupo))
            MessageService::information(modulo(), QStringLiteral("Cliente não gravado na Escrita Fiscal"));
    }
}

bool ClientAccountEdits::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == conta_) {
        try {
            if (event->type() == QEvent::FocusOut)
                DBEdPL_CTAExit();
            else if (event->type() == QEvent::KeyPress &&
                     static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
                SpContaClick();
                return true;
            }
        } catch (const std::exception& e) {
            MessageService::error(modulo(), QString::fromUtf8(e.what()));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
