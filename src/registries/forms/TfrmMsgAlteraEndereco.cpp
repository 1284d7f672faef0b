/*
 * Compares a client's main address with its other addresses and, when some differ, asks which of
 * them to overwrite. ConferirEnderecos() is the way in: it fetches the differences, stores each as
 * a command with its box ticked, and runs the dialog. On "Sim" the commands of the ticked boxes
 * are applied one after the other. A failure is carried out of the dialog in erro_ and thrown
 * again to the caller, so the caller must be ready for exceptions.
 */
#include "registries/forms/TfrmMsgAlteraEndereco.h"

#include "db/Connection.h"
#include "platform/gui/ModalRunner.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace kv::registries {

TfrmMsgAlteraEndereco::TfrmMsgAlteraEndereco(int cliente, QWidget* parent)
    : QDialog(parent), cliente_(cliente)
{
    setObjectName(QStringLiteral("frmMsgAlteraEndereco"));
    setWindowTitle(QString::fromUtf8("Confirmação"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* figura = new QLabel(this);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    topo->addWidget(figura, 0, Qt::AlignTop);
    auto* texto = new QVBoxLayout;
    auto* aviso = new QLabel(
        QString::fromUtf8("O endereço principal foi alterado e está diferente dos seguintes endereços:"),
        this);
    aviso->setObjectName(QStringLiteral("Label1"));
    aviso->setWordWrap(true);
    texto->addWidget(aviso);
    // Each box is returned to a member because ConferirEnderecos() ticks it later and
    // BitBtn1Click() reads it.
    auto caixa = [&](const char* nome, const QString& rotulo) {
        auto* c = new QCheckBox(rotulo, this);
        c->setObjectName(QString::fromLatin1(nome));
        texto->addWidget(c);
        return c;
    };
    CkEntrega = caixa("CkEntrega", QStringLiteral("Entrega"));
    CkFaturamento = caixa("CkFaturamento", QStringLiteral("Faturamento"));
    CkCobranca = caixa("CkCobranca", QString::fromUtf8("Cobrança"));
    auto* pergunta = new QLabel(
        QString::fromUtf8("Deseja fazer a alteração automática dos endereços selecionados?"), this);
    pergunta->setObjectName(QStringLiteral("Label2"));
    pergunta->setWordWrap(true);
    texto->addWidget(pergunta);
    topo->addLayout(texto, 1);
    layout->addLayout(topo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("&Sim"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Without this, Qt makes a push button in a dialog the default while it has the focus, and
    // Enter would then confirm the overwrite.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QString::fromUtf8("&Não"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);  // also the answer of Esc (reject)
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    layout->addLayout(botoes);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmMsgAlteraEndereco::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmMsgAlteraEndereco::BitBtn2Click);
}

// The boxes stay free for the user to tick, even for a kind that ConferirEnderecos() found equal.
// Its command was never filled in, so its column list is empty and the call does nothing.
void TfrmMsgAlteraEndereco::ExecutarComando(const DiferencaEndereco& comando)
{
    // A ticked kind that does not differ has nothing to write.
    if (!comando.colunas.isEmpty())
        ClientAddresses::aplicar(db::connection(), cliente_, comando);
}

void TfrmMsgAlteraEndereco::BitBtn1Click()
{
    // Nothing may leave a slot of the modal loop: a failure is kept and
    // raised again once the dialog has closed, so the save rolls back.
    try {
        // The commands run in turn and the first failure skips the rest. If Cobrança fails,
        // Entrega has already been applied and Faturamento is not tried, so undoing the first is
        // left to the caller's rollback.
        if (CkEntrega->isChecked())
            ExecutarComando(ComandoEntrega);
        if (CkCobranca->isChecked())
            ExecutarComando(ComandoCobranca);
        if (CkFaturamento->isChecked())
            ExecutarComando(ComandoFaturamento);
    } catch (...) {
        erro_ = std::current_exception();
        // The dialog result is the same as for "Não"; only erro_ tells a failure from a refusal.
        done(QDialog::Rejected);
        return;
    }
    done(QDialog::Accepted);
}

void TfrmMsgAlteraEndereco::BitBtn2Click()
{
    reject();
}

void TfrmMsgAlteraEndereco::ConferirEnderecos(QWidget* parent, int cliente, const QVariantMap& principal)
{
    const QList<DiferencaEndereco> diferencas =
        ClientAddresses::conferir(db::connection(), cliente, principal);
    // With no differences the user is not asked at all.
    if (diferencas.isEmpty())
        return;
    TfrmMsgAlteraEndereco dialogo(cliente, parent);
    for (const DiferencaEndereco& d : diferencas) {
        // Each difference fills the command and ticks the box of its own kind, so a plain "Sim"
        // updates everything that differs. Kinds without a difference keep an empty command and an
        // unticked box.
        switch (d.tipo) {
        case TipoEnderecoCliente::Cobranca:
            dialogo.ComandoCobranca = d;
            dialogo.CkCobranca->setChecked(true);
            break;
        case TipoEnderecoCliente::Entrega:
            dialogo.ComandoEntrega = d;
            dialogo.CkEntrega->setChecked(true);
            break;
        case TipoEnderecoCliente::Faturamento:
            dialogo.ComandoFaturamento = d;
            dialogo.CkFaturamento->setChecked(true);
            break;
        }
    }
    // The dialog result is not needed: the writing was done inside the slot, and a refusal leaves
    // the addresses as they are.
    ModalRunner::exec(dialogo);
    // Thrown only after the modal loop has ended, so the exception passes through ordinary calls
    // and not through Qt's event handling.
    if (dialogo.erro_)
        std::rethrow_exception(dialogo.erro_);
}

}  // namespace kv::registries
