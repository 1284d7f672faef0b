/*
 * Ties three address code edits of a client form to the link columns of the client dataset.
 * Scrolling or a change of state calls mostrar, which fills the widgets from the stored keys as
 * long as the dataset is not being edited. During an edit the flow turns round: focus leaving a
 * code edit, or a pick in the search, goes through localizar, which finds the row by its code and
 * stores its key. The links sit in one array indexed by address kind.
 */
#include "registries/forms/ClientAddressLinks.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"
#include "registries/ClientAddressBook.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kv::registries {

namespace {

struct Texto {
    const char* sufixo;      // of the component names: SpEndCobr ...
    const char* preset;      // the address search
    const char* formulario;  // its register button's form
    // Holds accented text, so it is read with fromUtf8; the ASCII members go through fromLatin1.
    const char* inexistente;
};

// The enum value is the row index: value 0 gives the "Cobr" row, value 2 the "Fat" row. The table
// must keep the enum's order, and a new kind needs its own row.
const Texto& texto(TipoEnderecoCliente tipo)
{
    static const Texto t[] = {
        {"Cobr", "PesquisaEnderecoCobrancaCliente", "TfrmCliEdCobranca", "Endereço de Cobrança inexistente."},
        {"Entr", "PesquisaEnderecoEntregaCliente", "TfrmCliEdEntrega", "Endereço de Entrega inexistente."},
        {"Fat", "PesquisaEnderecoFaturamentoCliente", "TfrmCliEdFaturamento",
         "Endereço de Faturamento inexistente."},
    };
    return t[static_cast<int>(tipo)];
}

}  // namespace

ClientAddressLinks::ClientAddressLinks(db::DataSet* clientes, QLineEdit* cobranca, QLineEdit* entrega,
                                       QLineEdit* faturamento, std::function<int()> chave, QObject* parent)
    : QObject(parent), clientes_(clientes), chave_(std::move(chave))
{
    // Same order as the enum, because the loop index is cast to the kind below.
    QLineEdit* edits[] = {cobranca, entrega, faturamento};
    for (int i = 0; i < 3; ++i) {
        Ligacao& l = ligacoes_[i];
        l.tipo = static_cast<TipoEnderecoCliente>(i);
        l.codigo = edits[i];
        l.codigo->setMaxLength(6);
        QWidget* pai = l.codigo->parentWidget();
        const QString sufixo = QString::fromLatin1(texto(l.tipo).sufixo);
        l.pesquisa = new QToolButton(pai);
        l.pesquisa->setObjectName(QStringLiteral("SpEnd") + sufixo);
        l.pesquisa->setText(QStringLiteral("..."));
        l.nome = new QLabel(pai);
        l.nome->setObjectName(QStringLiteral("lbNomeEnd") + sufixo);
        l.nome->setMinimumWidth(220);
        l.estado = new QLabel(pai);
        l.estado->setObjectName(QStringLiteral("lbUfEnd") + sufixo);
        if (auto* grade = qobject_cast<QGridLayout*>(pai->layout())) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            // The new widgets take the three columns to the right of the edit: with the edit in
            // column 1 they land in 2, 3 and 4. Those cells must be free in the form's grid.
            grade->getItemPosition(grade->indexOf(l.codigo), &linha, &coluna, &linhas, &colunas);
            grade->addWidget(l.pesquisa, linha, coluna + 1);
            grade->addWidget(l.nome, linha, coluna + 2);
            grade->addWidget(l.estado, linha, coluna + 3);
        }
        l.codigo->installEventFilter(this);
        connect(l.pesquisa, &QToolButton::clicked, this, [this, t = l.tipo] { pesquisar(t); });
    }
    connect(clientes_, &db::DataSet::scrolled, this, &ClientAddressLinks::mostrar);
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientAddressLinks::mostrar);
}

void ClientAddressLinks::mostrar()
{
    // An edit in progress keeps its typed code; reloading here would overwrite it with the stored
    // link.
    if (clientes_->isEditing())
        return;
    const bool temCliente = clientes_->isOpen() && !clientes_->isEmpty();
    for (Ligacao& l : ligacoes_) {
        // Starts empty for each link, so a failed read blanks one link and the loop goes on to the
        // next.
        std::optional<ClientAddressBook::Resumo> r;
        if (temCliente) {
            try {
                r = ClientAddressBook::porRegistro(
                    l.tipo, clientes_->value(ClientAddressBook::coluna(l.tipo, "REGISTRO")).toInt());
            } catch (const std::exception&) {
                r.reset();  // shown as unlinked
            }
        }
        l.codigo->setText(r ? r->codigo : QString());
        l.nome->setText(r ? r->nome() : QString());
        l.estado->setText(r ? r->estado : QString());
    }
}

bool ClientAddressLinks::localizar(TipoEnderecoCliente tipo)
{
    Ligacao& l = ligacoes_[static_cast<int>(tipo)];
    const auto r = ClientAddressBook::porCodigo(tipo, chave_(), l.codigo->text());
    l.nome->setText(r ? r->apelido : QString());
    l.estado->setText(r ? r->estado : QString());
    // A code that is not found stores 0, which drops the previous link instead of leaving it
    // behind a code that no longer matches.
    if (clientes_->isEditing())
        clientes_->setValue(ClientAddressBook::coluna(tipo, "REGISTRO"), r ? r->registro : 0);
    return r.has_value();
}

bool ClientAddressLinks::codigoExit(TipoEnderecoCliente tipo)
{
    if (!clientes_->isEditing())
        return true;
    Ligacao& l = ligacoes_[static_cast<int>(tipo)];
    // The lookup runs first even for a blank code, so clearing the edit also updates the name,
    // state and link before the blank is accepted.
    if (localizar(tipo) || l.codigo->text().trimmed().isEmpty())
        return true;
    MessageService::information(ui::TKvRegistryForm::nomeModulo(),
                                QString::fromUtf8(texto(tipo).inexistente));
    l.codigo->setFocus();
    return false;
}

void ClientAddressLinks::pesquisar(TipoEnderecoCliente tipo)
{
    if (!clientes_->isEditing())
        return;
    ui::PresetArgs args;
    args.formCadastro = QString::fromLatin1(texto(tipo).formulario);
    args.numero = chave_();
    const ui::PresetResults r = ui::executarPreset(QString::fromLatin1(texto(tipo).preset), args);
    // A cancelled or empty pick leaves the edit and the link as they were.
    if (!r.temCodigo || r.codigo.trimmed().isEmpty())
        return;
    ligacoes_[static_cast<int>(tipo)].codigo->setText(r.codigo.trimmed());
    localizar(tipo);
}

ClientAddressLinks::Ligacao* ClientAddressLinks::daEdit(QObject* edit)
{
    for (Ligacao& l : ligacoes_)
        if (l.codigo == edit)
            return &l;
    return nullptr;
}

bool ClientAddressLinks::eventFilter(QObject* watched, QEvent* event)
{
    if (Ligacao* l = daEdit(watched)) {
        // Focus loss is handled and then passed on, so the edit still gets its own event; F2 is
        // consumed.
        if (event->type() == QEvent::FocusOut)
            codigoExit(l->tipo);
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            pesquisar(l->tipo);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
