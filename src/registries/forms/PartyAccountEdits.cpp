/*
 * Manages the ledger account of a party on its registry form: proposes the next account on
 * insertion, checks what is typed or searched, and after the save creates the account in the chart
 * and updates the fiscal record. The constructor finds or builds the controls and connects to the
 * data set, whose signals then drive the proposal and the labels through estadoMudou. aposGravar
 * works from what capturar stored and from the group and proposal GerarContaContabil left, so
 * capturar has to run before it.
 */
#include "registries/forms/PartyAccountEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ChartAccount.h"
#include "ui/forms/PesquisasContabeis.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

// The box layout, anywhere under `raiz`, that holds `w`.
QBoxLayout* faixaDe(QLayout* raiz, QWidget* w)
{
    // Null is an ordinary case: a layout item holding a widget or a spacer has no layout, which
    // ends that branch of the search.
    if (!raiz)
        return nullptr;
    // indexOf sees only the direct items of a layout, hence the recursion below for nested ones.
    if (auto* faixa = qobject_cast<QBoxLayout*>(raiz); faixa && faixa->indexOf(w) >= 0)
        return faixa;
    for (int i = 0; i < raiz->count(); ++i)
        if (QBoxLayout* f = faixaDe(raiz->itemAt(i)->layout(), w))
            return f;
    return nullptr;
}

QLabel* rotulo(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

}  // namespace

PartyAccountEdits::PartyAccountEdits(QWidget& form, db::DataSet* partes, PartyAccountSetup setup)
    : QObject(&form), partes_(partes), setup_(std::move(setup))
{
    // The form must already contain this edit when the object is built, since its parent receives
    // the labels made below.
    conta_ = form.findChild<QLineEdit*>(QStringLiteral("DBEdPL_CTA"));
    contaCompleta_ = form.findChild<QLineEdit*>(setup_.editContaCompleta);
    QWidget* pai = conta_->parentWidget();
    pesquisa_ = form.findChild<QToolButton*>(QStringLiteral("SpConta"));
    if (pesquisa_) {
        // The form laid out the button and the description; grade and group follow them.
        descricao_ = form.findChild<QLabel*>(QStringLiteral("lbConta"));
        grau_ = rotulo(pai, "lbGrau");
        grupoRotulo_ = rotulo(pai, "lbGrupo");
        if (QBoxLayout* faixa = faixaDe(pai->layout(), pesquisa_)) {
            faixa->addWidget(grau_);
            faixa->addWidget(grupoRotulo_);
        }
    } else {
        pesquisa_ = new QToolButton(pai);
        pesquisa_->setObjectName(QStringLiteral("SpConta"));
        pesquisa_->setText(QStringLiteral("..."));
        grau_ = rotulo(pai, "lbGrau");
        grupoRotulo_ = rotulo(pai, "lbGrupo");
        // The new strip goes one column to the right of the edit: with the edit at row 2, column
        // 1, it is placed at row 2, column 2.
        if (auto* grade = qobject_cast<QGridLayout*>(pai->layout())) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(grade->indexOf(conta_), &linha, &coluna, &linhas, &colunas);
            auto* faixa = new QHBoxLayout;
            faixa->addWidget(pesquisa_);
            descricao_ = rotulo(pai, "lbDescricaoConta");
            faixa->addWidget(descricao_, 1);
            faixa->addWidget(grau_);
            faixa->addWidget(grupoRotulo_);
            grade->addLayout(faixa, linha, coluna + 1);
        }
    }
    // Covers a form without the label and a parent without a grid, because limparRotulos and
    // procurar use descricao_ unconditionally.
    if (!descricao_)
        descricao_ = rotulo(pai, "lbDescricaoConta");
    conta_->installEventFilter(this);
    if (contaCompleta_)
        contaCompleta_->installEventFilter(this);
    connect(pesquisa_, &QToolButton::clicked, this, [this] {
        // Qt does not support exceptions leaving a slot, so a failed search ends here as a
        // message.
        try {
            SpContaClick();
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
    });
    // Moving between records can leave the state at Browse, so both signals are needed to keep the
    // labels on the shown party.
    connect(partes_, &db::DataSet::stateChanged, this, &PartyAccountEdits::estadoMudou);
    connect(partes_, &db::DataSet::scrolled, this, &PartyAccountEdits::estadoMudou);

    // Which account the company keeps follows its accounting system.
    try {
        const QString tipo = PartyAccounting::contabilidade(configuracaoEmpresa().CECODEMP);
        const bool propria = tipo == QLatin1String("C");
        const bool outra = tipo == QLatin1String("O");
        // Type C shows the PL_CTA controls and hides the full account; type O does the reverse.
        // With any other type both stay as designed if ambasSemContabilidade is set, otherwise
        // both are hidden.
        if (propria || outra || !setup_.ambasSemContabilidade) {
            for (QWidget* w : {static_cast<QWidget*>(conta_), static_cast<QWidget*>(pesquisa_),
                               static_cast<QWidget*>(descricao_), static_cast<QWidget*>(grau_),
                               static_cast<QWidget*>(grupoRotulo_),
                               form.findChild<QWidget*>(QStringLiteral("lbDBEdPL_CTA"))})
                if (w)
                    w->setVisible(propria);
            for (QWidget* w : {static_cast<QWidget*>(contaCompleta_.data()),
                               form.findChild<QWidget*>(QStringLiteral("lb") + setup_.editContaCompleta)})
                if (w)
                    w->setVisible(outra);
        }
    } catch (const std::exception&) {
        // The layout stays as designed.
    }
}

QString PartyAccountEdits::legenda() const
{
    return setup_.legenda.isEmpty() ? ui::TKvRegistryForm::nomeModulo() : setup_.legenda;
}

void PartyAccountEdits::lerConfiguracao()
{
    try {
        const auto c = PartyAccounting::configuracao(setup_.parte, configuracaoEmpresa().CECODEMP);
        configurada_ = c.existe;
        integrarFiscal_ = c.integrarFiscal;
        grupoConfigurado_ = c.grupo;
    } catch (const std::exception&) {
        // A failed read counts as not configured: no account is proposed or created and the fiscal
        // step is skipped.
        configurada_ = integrarFiscal_ = false;
        grupoConfigurado_.clear();
    }
}

void PartyAccountEdits::limparRotulos()
{
    descricao_->clear();
    grau_->clear();
    grupoRotulo_->clear();
}

void PartyAccountEdits::estadoMudou()
{
    const db::DataSet::State estado = partes_->state();
    if (estado == db::DataSet::State::Insert) {
        GerarContaContabil();
        return;
    }
    // While editing, the labels stay as they are until the edit is left or a search is made.
    if (estado != db::DataSet::State::Browse)
        return;
    // A shown party: the configuration mark and fiscal flag, and its account.
    lerConfiguracao();
    limparRotulos();
    // Looks up without messages, so browsing past a party whose account has a refused grade does
    // not stop the user.
    if (partes_->isOpen() && !partes_->isEmpty())
        procurar(partes_->value(QStringLiteral("PL_CTA")).toString(), false);
}

void PartyAccountEdits::GerarContaContabil()
{
    // Cleared before anything can fail, so that values from an earlier insertion cannot reach
    // aposGravar. If asking for the next account throws, the group is set but the proposal stays
    // empty, and aposGravar requires both.
    grupo_.clear();
    proposta_.clear();
    limparRotulos();
    try {
        lerConfiguracao();
        if (configurada_)
            grupo_ = grupoConfigurado_;
        if (!grupo_.isEmpty()) {
            proposta_ = PartyAccounting::ProximaContaContabil(grupo_, QString());
            partes_->setValue(QStringLiteral("PL_CTA"), proposta_);
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// Fills the labels only for an accepted account and tells the caller which of three cases it met.
// An account of grade 4 returns GrauRecusado with the labels blank; one of grade 5 fills them and
// returns Sim. The data set is not touched, so storing the account is up to the caller.
PartyAccountEdits::Achada PartyAccountEdits::procurar(const QString& conta, bool avisar)
{
    limparRotulos();
    const auto a = ChartAccount::localizar(conta);
    if (!a)
        return Achada::Nao;
    if (a->grau < 5) {
        if (avisar)
            MessageService::show({MessageKind::Information, legenda(),
                                  QString::fromUtf8("Só é permitido conta do Grau 5 ou 6")});
        return Achada::GrauRecusado;
    }
    descricao_->setText(a->descricao);
    grau_->setText(QString::number(a->grau));
    grupoRotulo_->setText(a->grupoFormatado());
    return Achada::Sim;
}

bool PartyAccountEdits::MostrarConta(const QString& conta)
{
    const Achada r = procurar(conta, true);
    // The account is read again to show it as the chart holds it; this method does not write
    // PL_CTA itself.
    if (r == Achada::Sim)
        conta_->setText(ChartAccount::localizar(conta)->conta);
    return r == Achada::Sim;
}

void PartyAccountEdits::perguntarContaDesconhecida(const QString& conta)
{
    if (MessageService::question(legenda(),
                                 QString::fromUtf8("Esta conta contábil não foi encotrada,\rdeseja utlizá-la "
                                                   "mesmo assim?"),
                                 {MessageButton::Yes, MessageButton::No},
                                 MessageButton::Yes) == MessageButton::Yes) {
        // An empty argument means there is no code to keep, and Yes then leaves the column as it
        // is. DBEdPL_CTAExit relies on this after a refused grade, so that Yes cannot bring the
        // refused account back.
        if (!conta.isEmpty())
            partes_->setValue(QStringLiteral("PL_CTA"), conta);
        return;
    }
    partes_->setValue(QStringLiteral("PL_CTA"), QString());
    conta_->clear();
    // Returns the user to the edit after No, provided it can take the focus.
    if (conta_->isEnabled() && conta_->isVisible())
        conta_->setFocus();
}

void PartyAccountEdits::DBEdPL_CTAExit()
{
    if (!partes_->isEditing())
        return;
    // When the edit receives FocusOut, Qt already reports the widget gaining the focus, so leaving
    // through one of the semConferencia buttons can be recognised and the check skipped.
    QWidget* foco = QApplication::focusWidget();
    for (QAbstractButton* b : setup_.semConferencia)
        if (foco == b)
            return;
    const QString texto = conta_->text().trimmed();
    if (texto.isEmpty())
        return;
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // Typing 12 gives 00012. Text that is not a whole number, or is too large for 64 bits, gives
    // an empty code, which clears the column and the edit and ends without a question.
    const QString conta = ok ? StrZero(n, 5) : QString();
    partes_->setValue(QStringLiteral("PL_CTA"), conta);
    conta_->setText(conta);
    if (conta.isEmpty())
        return;
    switch (procurar(conta, true)) {
    case Achada::Sim:
        return;
    case Achada::GrauRecusado:
        // Refused for its grade: out of the edit whatever the answer.
        partes_->setValue(QStringLiteral("PL_CTA"), QString());
        conta_->clear();
        perguntarContaDesconhecida(QString());
        return;
    case Achada::Nao:
        perguntarContaDesconhecida(conta);
        return;
    }
}

void PartyAccountEdits::SpContaClick()
{
    if (!partes_->isEditing())
        return;
    const QString escolhida = ui::PesquisarPlanoContas(QStringLiteral("Pl_Cta")).trimmed();
    // procurar comes first, so an account below grade 5 or absent from the chart is not written
    // from here.
    if (!escolhida.isEmpty() && procurar(escolhida, true) == Achada::Sim) {
        partes_->setValue(QStringLiteral("PL_CTA"), escolhida);
        return;
    }
    perguntarContaDesconhecida(QString());
}

// Copies the key, account and name into members so that aposGravar does not depend on the row the
// data set shows after the save.
void PartyAccountEdits::capturar(int chave)
{
    chaveGravada_ = chave;
    contaGravada_ = partes_->value(QStringLiteral("PL_CTA")).toString().trimmed();
    nomeGravado_ = partes_->value(setup_.colunaNome).toString();
}

// The company's own group column comes first, then the configured group, then the one used at the
// last insertion. With 11 in the column and 12 configured, the result is 11.
QString PartyAccountEdits::grupoDaParte() const
{
    const QString grupo = configuracaoEmpresa().codigos.value(setup_.colunaGrupo).toString().trimmed();
    if (!grupo.isEmpty())
        return grupo;
    return grupoConfigurado_.isEmpty() ? grupo_ : grupoConfigurado_;
}

void PartyAccountEdits::aposGravar(bool novo)
{
    // The account created is the one the party was stored with, in the group
    // proposed at its Incluir.
    const bool criar = novo || !setup_.contaSoNaInclusao;
    // The stored account is created only if the chart lacks it, so a party given an existing
    // account adds nothing. It need not be the proposal: an unknown account the user chose to keep
    // is created too, under the proposed group.
    if (criar && configurada_ && !contaGravada_.isEmpty() && !grupo_.isEmpty() && !proposta_.isEmpty() &&
        !ChartAccount::localizar(contaGravada_)) {
        try {
            PartyAccounting::IncluirContaPlano(
                PartyAccounting::posicaoNoPlano(grupo_, setup_.subGrupoNoGrupo), contaGravada_, nomeGravado_);
        } catch (const std::exception& e) {
            // The party is already stored at this point, so the failure is reported and the fiscal
            // step below still runs.
            MessageService::error(legenda(),
                                  QString::fromUtf8("Conta contábil não incluída no plano de contas.\r") +
                                      QString::fromUtf8(e.what()));
        }
    }
    if (!integrarFiscal_)
        return;
    const QString grupo = grupoDaParte();
    // By default the fiscal values equal the party's own. With contaSoNaInclusao set, an insertion
    // sends the proposed group and the stored account, and an edit sends both empty.
    QString grupoFiscal = grupo, contaFiscal = contaGravada_;
    if (setup_.contaSoNaInclusao) {
        // An edit leaves the fiscal row's own accounting values.
        grupoFiscal = novo ? grupo_ : QString();
        contaFiscal = novo ? contaGravada_ : QString();
    }
    // An empty account has to stay empty, because converting it would give 00000; 123 becomes
    // 00123.
    if (!contaFiscal.isEmpty())
        contaFiscal = StrZero(contaFiscal.toLongLong(), 5);
    if (!PartyAccounting::GravarEscritaFiscal(setup_.parte, chaveGravada_, contaGravada_, grupo, grupoFiscal,
                                              contaFiscal))
        MessageService::information(legenda(), setup_.mensagemFiscal);
}

bool PartyAccountEdits::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == conta_ || watched == contaCompleta_) {
        try {
            // Focus loss is checked only for the PL_CTA edit, and the event still goes on
            // afterwards. F2 works in both edits and is consumed, so the edit does not see the
            // key.
            if (watched == conta_ && event->type() == QEvent::FocusOut)
                DBEdPL_CTAExit();
            else if (event->type() == QEvent::KeyPress &&
                     static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
                SpContaClick();
                return true;
            }
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
