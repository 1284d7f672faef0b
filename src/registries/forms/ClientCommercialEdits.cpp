/*
 * Ties each seller slot and the carrier list of a client form to the client data set. A typed or
 * searched seller code goes through ClientSellers to a name and a commission, and the key found is
 * written to the client's column while the client is being edited. Carriers stay in linhas_, which
 * the grid mirrors row for row; including and deleting change that list alone, and
 * chavesTransportadoras hands out its keys. Signals of the data set refill both halves, except
 * that a scroll during an edit is ignored. Look-ups run through tentar, so one that throws a
 * std::exception ends in a message.
 */
#include "registries/forms/ClientCommercialEdits.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "registries/ClientSellers.h"
#include "registries/forms/FormChildren.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"
#include "users/TConfigModulos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

// Read at each call instead of being kept, so a look-up uses the company set at that moment.
QString empresaAtual()
{
    return configuracaoEmpresa().CECODEMP;
}

// Runs a look-up of the tab and shows what it raised; false when it failed.
template <class F> bool tentar(F&& f)
{
    // What `f` assigns to the caller's variables keeps its earlier value when it throws first, so
    // callers start them at the value that suits a failure. An exception not derived from
    // std::exception passes through.
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(), QString::fromUtf8(e.what()));
        return false;
    }
}

// The pattern also accepts an empty edit: digitos(5) gives [0-9]{0,5}, so "" and "00123" pass and
// a sixth digit can't be typed. `pai` owns the validator, since QLineEdit does not take ownership
// of it.
QRegularExpressionValidator* digitos(int maximo, QObject* pai)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maximo)),
                                           pai);
}

}  // namespace

// The widgets found by name are used at once, so the form must already hold them under these
// names. Nothing is loaded here: the slots and the grid fill on the first scroll or change of edit
// state of `clientes`.
ClientCommercialEdits::ClientCommercialEdits(QWidget& form, db::DataSet* clientes, QAbstractButton* cancelar,
                                             QAbstractButton* sair, std::function<int()> chave)
    : QObject(&form), clientes_(clientes), cancelar_(cancelar), sair_(sair), chave_(std::move(chave))
{
    for (int n = 1; n <= 4; ++n) {
        // Slots are numbered 1 to 4 in widget names and method arguments but 0 to 3 in slots_,
        // hence the n - 1 here and in the other methods.
        SlotVendedor& s = slots_[n - 1];
        s.codigo = achar<QLineEdit>(form, QStringLiteral("EdVe_Registro%1").arg(n));
        s.pesquisa = achar<QToolButton>(form, QStringLiteral("SpVendedor%1").arg(n));
        s.nome = achar<QLabel>(form, QStringLiteral("lbVendedor%1").arg(n));
        s.titulo = achar<QLabel>(form, QStringLiteral("lbTituloComissao%1").arg(n));
        s.comissao = achar<QLabel>(form, QStringLiteral("lbComissao%1").arg(n));
        // The slot's code is the seller's code, not the key the client
        // stores: the edit is no field editor of its own.
        qDeleteAll(s.codigo->findChildren<db::FieldBinder*>(QString(), Qt::FindDirectChildrenOnly));
        s.codigo->setValidator(digitos(5, s.codigo));
        s.codigo->setProperty("Tag", n);
        // The exit step and F2 have no signal connected here; both reach the slot through
        // eventFilter.
        s.codigo->installEventFilter(this);
        connect(s.pesquisa, &QToolButton::clicked, this, [this, n] { SpVendedorClick(n); });
    }

    MaTr_Registro = achar<QLineEdit>(form, QStringLiteral("MaTr_Registro"));
    lbTransp = achar<QLabel>(form, QStringLiteral("lbTransp"));
    SpTransp = achar<QToolButton>(form, QStringLiteral("SpTransp"));
    btnIncluir = achar<QPushButton>(form, QStringLiteral("btnIncluir"));
    btnDeletar = achar<QPushButton>(form, QStringLiteral("btnDeletar"));
    DBGrid2 = achar<QTableWidget>(form, QStringLiteral("DBGrid2"));
    MaTr_Registro->setValidator(digitos(5, MaTr_Registro));
    MaTr_Registro->installEventFilter(this);
    // The column order must match the one mostrarGrade fills: code, CNPJ, name.
    DBGrid2->setColumnCount(3);
    DBGrid2->setHorizontalHeaderLabels(
        {QString::fromUtf8("Código"), QStringLiteral("CNPJ"), QString::fromUtf8("Razão Social")});
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->verticalHeader()->setVisible(false);
    // Both start disabled; mkeTranspExit or a click on a grid row decides which of them applies to
    // the code in the edit.
    btnIncluir->setEnabled(false);
    btnDeletar->setEnabled(false);
    connect(SpTransp, &QToolButton::clicked, this, &ClientCommercialEdits::SpTranspClick);
    connect(DBGrid2, &QTableWidget::cellClicked, this, [this](int linha, int) { DBGrid2CellClick(linha); });
    connect(btnIncluir, &QPushButton::clicked, this, &ClientCommercialEdits::btnIncluirClick);
    connect(btnDeletar, &QPushButton::clicked, this, &ClientCommercialEdits::btnDeletarClick);

    connect(clientes_, &db::DataSet::scrolled, this, [this] {
        // A reload during an edit would replace seller codes just typed and drop carriers that are
        // so far only in linhas_.
        if (!clientes_->isEditing()) {
            mostrarVendedores();
            CarregarTransportadoras();
        }
    });
    connect(clientes_, &db::DataSet::stateChanged, this, &ClientCommercialEdits::estadoMudou);
}

// Incluir clears the slots and Incluir and Editar reload the links of the
// key in hand; leaving the edit (save or cancel) shows the stored ones.
void ClientCommercialEdits::estadoMudou()
{
    const bool editando = clientes_->isEditing();
    // Only entering or leaving the edit matters. Reacting to a state change that keeps isEditing()
    // as it was would reload the carriers and lose the ones included or deleted meanwhile.
    if (editando == editando_)
        return;
    editando_ = editando;
    // Editing an existing client touches no slot, as they already show its sellers; only an insert
    // starts them blank.
    if (editando && clientes_->state() == db::DataSet::State::Insert)
        limparVendedores();
    else if (!editando)
        mostrarVendedores();
    // Runs on both changes: on entering it takes the list of the key in hand, and on leaving it
    // replaces the list held in the form with the stored one.
    CarregarTransportadoras();
    MaTr_Registro->clear();
    lbTransp->clear();
    btnIncluir->setEnabled(false);
    btnDeletar->setEnabled(false);
}

// Sellers.

void ClientCommercialEdits::mostrarComissao(SlotVendedor& s, int veRegistro)
{
    // Starts as false, so a check that fails hides the commission instead of showing it.
    bool visivel = false;
    tentar([&] {
        visivel =
            ClientSellers::comissaoVisivel(users::configModulos().Usuario.get(), empresaAtual(), veRegistro);
    });
    s.titulo->setVisible(visivel);
    s.comissao->setVisible(visivel);
    // Brazilian format with two decimals: 1234.5 shows as "1.234,50". The text is emptied as well
    // when the label is hidden, so the value does not stay in it.
    s.comissao->setText(visivel ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(s.valor, 'f', 2)
                                : QString());
}

// `slot` must be 1 to 4; it is not checked. The slot's present commission goes into the look-up
// and is replaced by the one it returns. If the look-up fails, the name, the commission and the
// client's column all stay as they were.
void ClientCommercialEdits::EdVe_RegistroExit(int slot)
{
    SlotVendedor& s = slots_[slot - 1];
    ClientSellers::Slot r;
    if (!tentar([&] { r = ClientSellers::mostrar(s.codigo->text(), empresaAtual(), s.valor); }))
        return;
    s.nome->setText(r.nome);
    s.valor = r.comissao;
    // This step also runs while records are merely being shown, from mostrarVendedores, so the key
    // is written only during an edit.
    if (r.registro && clientes_->isEditing())
        clientes_->setValue(ClientSellers::coluna(slot), *r.registro);
    // Zero stands for a slot without a seller's key.
    mostrarComissao(s, r.registro.value_or(0));
}

// Setting the text from code moves no focus, so the exit step is called directly to bring in the
// name, the commission and the key. A search closed without a code leaves the slot untouched.
void ClientCommercialEdits::SpVendedorClick(int slot)
{
    ui::PresetArgs args;
    args.formCadastro = QStringLiteral("TfrmCadVendedores");
    const ui::PresetResults r = ui::executarPreset(QStringLiteral("PesquisaVendedor"), args);
    if (!r.temCodigo || r.codigo.trimmed().isEmpty())
        return;
    slots_[slot - 1].codigo->setText(r.codigo.trimmed());
    EdVe_RegistroExit(slot);
}

// With no client to show, or when a seller's code can't be read, the slot gets an empty code and
// still goes through the exit step, so the name of the previous client's seller is not simply left
// there.
void ClientCommercialEdits::mostrarVendedores()
{
    const bool temCliente = clientes_->isOpen() && !clientes_->isEmpty();
    for (int n = 1; n <= 4; ++n) {
        SlotVendedor& s = slots_[n - 1];
        QString codigo;
        if (temCliente)
            tentar(
                [&] { codigo = ClientSellers::codigoVendedor(clientes_->value(ClientSellers::coluna(n))); });
        s.codigo->setText(codigo);
        // Reset before the exit step, which passes this value to the look-up; otherwise the
        // commission of the client shown before would go in.
        s.valor = 0;
        EdVe_RegistroExit(n);
    }
}

// Sets code and commission to nothing first, then lets the exit step refresh the labels from that,
// the same order as in mostrarVendedores.
void ClientCommercialEdits::limparVendedores()
{
    for (int n = 1; n <= 4; ++n) {
        slots_[n - 1].codigo->clear();
        slots_[n - 1].valor = 0;
        EdVe_RegistroExit(n);
    }
}

// Carriers.

void ClientCommercialEdits::CarregarTransportadoras()
{
    // Emptied before the look-up, so without a key or after a failure the grid shows no carriers
    // instead of another client's.
    linhas_.clear();
    // The whole || expression is the condition of the ?:. While editing, the key is asked for even
    // if the data set is empty; otherwise a record must be shown. A key of 0 skips the query.
    const int cliente =
        clientes_->isEditing() || (clientes_->isOpen() && !clientes_->isEmpty()) ? chave_() : 0;
    if (cliente != 0)
        tentar([&] { linhas_ = ClientCarriers::carregar(empresaAtual(), cliente); });
    mostrarGrade();
}

// Rebuilds the whole grid so that row i is linhas_[i], which DBGrid2CellClick relies on. Call it
// after each change of linhas_, and don't let the grid sort itself. The table owns its items and
// deletes them with their rows.
void ClientCommercialEdits::mostrarGrade()
{
    DBGrid2->setRowCount(0);
    for (const ClientCarriers::Linha& l : linhas_) {
        const int linha = DBGrid2->rowCount();
        DBGrid2->insertRow(linha);
        DBGrid2->setItem(linha, 0, new QTableWidgetItem(l.codigo));
        DBGrid2->setItem(linha, 1, new QTableWidgetItem(l.cnpj));
        DBGrid2->setItem(linha, 2, new QTableWidgetItem(l.nome));
    }
}

// Gives the keys as the list stands in the form, with inclusions and deletions not stored yet.
QList<int> ClientCommercialEdits::chavesTransportadoras() const
{
    QList<int> chaves;
    for (const ClientCarriers::Linha& l : linhas_)
        chaves << l.registro;
    return chaves;
}

// Outside an edit, or when the focus goes to the cancel or exit button, the code is accepted
// unchecked, so a wrong code can't keep the user from leaving.
bool ClientCommercialEdits::mkeTranspExit(const QWidget* destino)
{
    if (!clientes_->isEditing() || destino == cancelar_ || destino == sair_)
        return true;
    // Both go off before the look-up, so a failed or refused code leaves neither button enabled
    // from an earlier one.
    btnIncluir->setEnabled(false);
    btnDeletar->setEnabled(false);
    std::optional<ClientCarriers::Linha> t;
    if (!tentar([&] { t = ClientCarriers::porCodigo(MaTr_Registro->text()); }))
        return false;
    lbTransp->setText(t ? t->nome : QString());
    // The carrier found is weighed against linhas_, not against the database, so one included a
    // moment ago in this edit already counts as linked.
    switch (ClientCarriers::oferta(t, linhas_)) {
    case ClientCarriers::Oferta::Inexistente:
        MessageService::information(QString(), QStringLiteral("Transportadora inexistente."));
        MaTr_Registro->setFocus();
        return false;
    case ClientCarriers::Oferta::Excluir:
        btnDeletar->setEnabled(true);
        btnDeletar->setFocus();
        break;
    case ClientCarriers::Oferta::Incluir:
        btnIncluir->setEnabled(true);
        btnIncluir->setFocus();
        break;
    }
    return true;
}

// As with the sellers, the exit step is called by hand after the code is set; with no destination
// given, the check runs in full.
void ClientCommercialEdits::SpTranspClick()
{
    if (!clientes_->isEditing())
        return;
    ui::PresetArgs args;
    args.formCadastro = QStringLiteral("TfrmCadTransportadora");
    const ui::PresetResults r = ui::executarPreset(QStringLiteral("PesquisaTransportadora"), args);
    if (!r.temCodigo || r.codigo.trimmed().isEmpty())
        return;
    MaTr_Registro->setText(r.codigo.trimmed());
    mkeTranspExit();
}

// Code and name come straight from linhas_, without a look-up. A row can be looked at outside an
// edit, but deleting is offered only during one.
void ClientCommercialEdits::DBGrid2CellClick(int linha)
{
    if (linha < 0 || linha >= linhas_.size())
        return;
    MaTr_Registro->setText(linhas_[linha].codigo);
    lbTransp->setText(linhas_[linha].nome);
    btnDeletar->setEnabled(clientes_->isEditing());
    btnIncluir->setEnabled(false);
    if (btnDeletar->isEnabled())
        btnDeletar->setFocus();
}

void ClientCommercialEdits::btnIncluirClick()
{
    // The carrier is looked up again from the text, because linhas_ needs the full row and the
    // exit step keeps only the name in a label.
    std::optional<ClientCarriers::Linha> t;
    if (!tentar([&] { t = ClientCarriers::porCodigo(MaTr_Registro->text()); }))
        return;
    // A code no carrier has is refused: only a carrier's key is linked.
    if (!t) {
        MessageService::information(QString(), QStringLiteral("Transportadora inexistente."));
        MaTr_Registro->setFocus();
        return;
    }
    // Asked again just before adding, so the row is appended only when the list as it is now still
    // calls for an inclusion.
    if (ClientCarriers::oferta(t, linhas_) == ClientCarriers::Oferta::Incluir) {
        linhas_ << *t;
        mostrarGrade();
    }
    MaTr_Registro->clear();
    lbTransp->clear();
    btnIncluir->setEnabled(false);
}

// Takes the row out of linhas_ only, after a confirmation. The code in the edit names the carrier,
// not the selected grid row, and the match is made on the carrier's key.
void ClientCommercialEdits::btnDeletarClick()
{
    if (MessageService::question(ui::TKvRegistryForm::nomeModulo(),
                                 QStringLiteral("Deseja APAGAR este registro?")) != MessageButton::Yes)
        return;
    std::optional<ClientCarriers::Linha> t;
    if (!tentar([&] { t = ClientCarriers::porCodigo(MaTr_Registro->text()); }))
        return;
    // The size tells whether a row went: 3 before and 3 after means that the code had no carrier
    // or that its carrier was not in the list, and both end in the same message.
    const int antes = linhas_.size();
    if (t)
        linhas_.removeIf([&](const ClientCarriers::Linha& l) { return l.registro == t->registro; });
    if (linhas_.size() == antes) {
        MessageService::error(ui::TKvRegistryForm::nomeModulo(),
                              QString::fromUtf8("Não foi possível Excluir este registro no momento."));
        return;
    }
    mostrarGrade();
    MaTr_Registro->clear();
    lbTransp->clear();
    btnDeletar->setEnabled(false);
}

// Gives 1 to 4, or 0 for another object, which eventFilter uses as "not a seller slot".
int ClientCommercialEdits::slotDoEdit(QObject* edit) const
{
    for (int n = 1; n <= 4; ++n)
        if (slots_[n - 1].codigo == edit)
            return n;
    return 0;
}

// Focus changes are acted on and then passed on, so the edit still handles its own FocusOut. F2 is
// consumed after opening the search.
bool ClientCommercialEdits::eventFilter(QObject* watched, QEvent* event)
{
    const bool f2 = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2;
    if (const int slot = slotDoEdit(watched)) {
        if (event->type() == QEvent::FocusOut)
            EdVe_RegistroExit(slot);
        else if (f2) {
            SpVendedorClick(slot);
            return true;
        }
    } else if (watched == MaTr_Registro) {
        // When FocusOut arrives, Qt already reports the new focus widget; that is how the exit
        // step learns that the user is heading for cancel or exit.
        if (event->type() == QEvent::FocusOut)
            mkeTranspExit(QApplication::focusWidget());
        else if (f2) {
            SpTranspClick();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kv::registries
